#pragma once

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <array>
#include <string>
#include <vector>

#include "journal.h"

namespace standin {

// The calls a script can act on. Create is the creation of the application object.
enum class Member { Create, ActiveDoc, GetType, Save, SendMsgToUser };
inline constexpr std::array<const wchar_t*, 5> kMemberNames = {L"Create", L"ActiveDoc", L"GetType", L"Save",
                                                             L"SendMsgToUser"};
const wchar_t* NameOf(Member member);

// What ActiveDoc answers.
enum class ActiveDocument { Document, Nothing, Empty, Null };

// One GetType answer: a number of a given VARIANT type, a text, or empty / null.
struct Answer {
  VARTYPE type = VT_I4;
  double number = 0;
  std::wstring text;
};

// What the script says about one member; each applies at every call of it.
struct MemberScript {
  DWORD delayMilliseconds = 0;
  std::wstring holdUntil;  // when not empty: the name of an event that the call waits for
  int busyCount = 0;  // the first calls answer busy this many times
  HRESULT busyCode = RPC_E_CALL_REJECTED;
  bool crash = false;
  bool fails = false;
  HRESULT failure = S_OK;
  std::wstring failureDescription;  // when not empty the failure comes as DISP_E_EXCEPTION with it
};

struct Script {
  std::string source;  // the file's text, empty without a file
  ActiveDocument activeDocument = ActiveDocument::Document;
  std::vector<Answer> getTypeAnswers{Answer{VT_I4, 1, {}}};  // one per call; the last repeats
  bool messageBox = true;
  std::array<MemberScript, kMemberNames.size()> members;

  const MemberScript& For(Member member) const { return members[static_cast<size_t>(member)]; }
};

// Reads the script file. A missing file gives the friendly host (a part, saved, its message shown
// in a message box); a file that exists starts from the same but without the message box. Lines
// it cannot read are journalled and skipped.
Script LoadScript(const std::wstring& path, const Journal& journal);

}  // namespace standin
