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
  // Whether SolidWorks had saved the document before the failure: only its message about the save
  // failed.
  bool DocumentSaved() const { return documentSaved_; }
  // The same failure, after SolidWorks had saved the document.
  SaveError AfterTheDocumentWasSaved() const;
  // One sentence for the user: which step failed and why.
  std::wstring UserText() const;
  // Why it failed, without the step: the description and the code ("No window; error 0x80004005").
  std::wstring Reason() const;

 private:
  SaveStep step_;
  long hresult_;
  std::wstring description_;
  bool documentSaved_ = false;
};

}  // namespace host
