#pragma once

#include <objbase.h>
#include <oaidl.h>

#include <array>
#include <memory>
#include <string_view>

#include "journal.h"
#include "script.h"

namespace standin {

// One application object's script and what it has used up of it (busy answers), shared with the
// documents it hands out. Busy answers to the creation itself are the server's to count, as they
// come before there is an application object.
class Session {
 public:
  Session(Script script, const Journal& journal);

  const Script& GetScript() const { return script_; }
  const Journal& GetJournal() const { return journal_; }

  // Plays what the script says about this call before it does its work: a delay, a hold until the
  // test lets the call go on, a busy answer, a crash or a failure, each journalled. S_OK means the call goes on.
  HRESULT Enter(Member member, std::wstring_view object, EXCEPINFO* exception);
  // Journals a busy answer to the call and returns the script's busy code.
  HRESULT AnswerBusy(Member member, std::wstring_view object) const;

 private:
  Script script_;
  const Journal& journal_;
  std::array<int, kMemberNames.size()> busyLeft_{};
};

}  // namespace standin
