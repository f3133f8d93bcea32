#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "support/unique_handle.h"

// A script for a host that saves a part and shows no box of its own for its message ("messagebox
// off"): whatever box a test finds is the program's.
inline const std::string kQuietPart = "document part\nmessagebox off\n";

// The stand-in host as a test drives it: its script and journal are the files beside the
// executables (standin-host.script, standin-host.journal), which every stand-in process uses
// whoever started it.
class StandIn {
 public:
  // The first in a test program ends any stand-in server still running from an earlier program.
  StandIn();
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // Starts a case: the script for the next application object, and an empty journal.
  void Script(const std::string& text) const;
  std::vector<std::string> Journal() const;
  // The journal once every object is released (or the wait is over, for the check to report).
  std::vector<std::string> JournalWhenAllReleased(std::chrono::milliseconds wait = std::chrono::seconds(10)) const;

  // Runs standin-host.exe with the argument ("-RegServer", ...) and returns its exit code.
  static unsigned long Run(const std::wstring& argument);

 private:
  std::wstring scriptPath_;
  std::wstring journalPath_;
};

// Takes the stand-in's registration away for the life of the object.
class StandInUnregistered {
 public:
  StandInUnregistered();
  ~StandInUnregistered();
  StandInUnregistered(const StandInUnregistered&) = delete;
  StandInUnregistered& operator=(const StandInUnregistered&) = delete;
};

// One call of the stand-in held until the test lets it go, as a host that works on a long save, or
// shows a message of its own, holds its caller. The script line ScriptLine("Save") makes every Save
// wait for this object's event; the journal notes "hold ..." as the call starts waiting.
class StandInHold {
 public:
  StandInHold();
  // Lets any held call go on, so that no server is left waiting after the test.
  ~StandInHold();
  StandInHold(const StandInHold&) = delete;
  StandInHold& operator=(const StandInHold&) = delete;

  std::string ScriptLine(const std::string& member) const;
  void LetGo() const;

 private:
  std::wstring name_;
  support::UniqueHandle event_;
};
