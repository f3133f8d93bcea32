#pragma once

#include <stdexcept>
#include <string>

namespace host {

// The call into SolidWorks at which a save failed.
enum class SaveStep { Create, ActiveDoc, GetType, Save, SendMsgToUser };

// A save that did not complete: the step, the COM result and the host's own description of the
// failure when it gave one. what() is UTF-8.
class SaveError : public std::runtime_error {
 public:
  SaveError(SaveStep step, long hresult, std::wstring description);
  SaveStep Step() const { return step_; }
  long Code() const { return hresult_; }
  const std::wstring& Description() const { return description_; }
  // One or two sentences for the user: which step failed and why.
  std::wstring UserText() const;

 private:
  SaveStep step_;
  long hresult_;
  std::wstring description_;
};

// Reaches SolidWorks by its ProgID "SldWorks.Application", saves the active document when it is a
// part (1), an assembly (2) or a drawing (3), and has SolidWorks tell the user what was saved, or
// that nothing was. Throws SaveError; holds no reference into SolidWorks once it returns or throws.
void SaveActiveDocument();

// COM for the window thread, a single-threaded apartment, for the life of the object.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

}  // namespace host
