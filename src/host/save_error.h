#pragma once

#include <stdexcept>
#include <string>

namespace host {

// The call into SolidWorks at which a save failed.
enum class SaveStep { Create, ActiveDoc, GetType, Save, SendMsgToUser };

// A save that did not complete: the step, the COM result and the host's own description of the
// failure when it gave one (else the system's text for the result). what() is UserText() in UTF-8.
class SaveError : public std::runtime_error {
 public:
  SaveError(SaveStep step, long hresult, std::wstring description);
  SaveStep Step() const { return step_; }
  long Code() const { return hresult_; }
  const std::wstring& Description() const { return description_; }
  // One sentence for the user: which step failed and why.
  std::wstring UserText() const;

 private:
  SaveStep step_;
  long hresult_;
  std::wstring description_;
};

}  // namespace host
