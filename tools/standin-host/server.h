#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "class_factory.h"
#include "journal.h"
#include "session.h"

namespace standin {

// Everything the stand-in holds for the life of its process: where its script and journal are, how
// many objects (and server locks) are alive, and the registered class.
class Server {
 public:
  Server(std::wstring scriptPath, std::wstring journalPath);

  const Journal& GetJournal() const { return journal_; }
  // Makes an application object (IClassFactory::CreateInstance), with the script as the file says
  // now, so a running server can be re-scripted between creations.
  HRESULT CreateApplication(REFIID iid, void** object);
  // A number that names an object in the journal, unique within this process.
  int NextObjectNumber() { return nextObjectNumber_++; }

  void ObjectCreated();
  void ObjectGone();

  // Registers the class, answers calls until nothing has been held for a little while, then
  // revokes the class and returns the process's exit code.
  int Serve();

 private:
  void StartIdleTimer(UINT milliseconds);
  void StopIdleTimer();

  Journal journal_;
  std::wstring scriptPath_;
  // Busy answers to creations are counted across them, as long as the script stays the same.
  std::string creationScript_;
  int creationBusyLeft_ = 0;
  ClassFactory factory_;
  int objects_ = 0;
  int nextObjectNumber_ = 1;
  UINT_PTR idleTimer_ = 0;
};

}  // namespace standin
