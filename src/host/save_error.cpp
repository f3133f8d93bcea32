/*
 * Composes the user's sentence for a failed save from a fixed phrase for the step, the description
 * and the HRESULT in hex, and stores that sentence in UTF-8 as the exception's what() text.
 */
#include "host/save_error.h"

#include <cwchar>

#include "wintext/utf8.h"

namespace host {
namespace {

const wchar_t* WhatFailed(SaveStep step) {
  switch (step) {
    case SaveStep::Create: return L"SolidWorks could not be reached";
    case SaveStep::ActiveDoc: return L"SolidWorks did not tell which document is active";
    case SaveStep::GetType: return L"SolidWorks did not tell what kind of document is active";
    case SaveStep::Save: return L"SolidWorks did not save the document";
    case SaveStep::SendMsgToUser: return L"SolidWorks did not show its message about the save";
  }
  // Reached only for a value outside the enum's named steps.
  return L"SolidWorks failed";
}

std::wstring ComposeReason(long hresult, const std::wstring& description) {
  wchar_t code[32];
  // The long is printed as unsigned so that negative HRESULTs show as eight hex digits, E_FAIL as
  // 0x80004005.
  std::swprintf(code, sizeof code / sizeof code[0], L"error 0x%08lX", static_cast<unsigned long>(hresult));
  std::wstring text;
  if (!description.empty()) {
    text += description;
    // The system's texts end in a full stop; inside a sentence it would stand before our own.
    if (text.back() == L'.') text.pop_back();
    text += L"; ";
  }
  return text + code;
}

std::wstring ComposeUserText(SaveStep step, long hresult, const std::wstring& description) {
  // Save with "Access is denied." and 0x80070005 ends in "did not save the document (Access is
  // denied; error 0x80070005)."
  return std::wstring(WhatFailed(step)) + L" (" + ComposeReason(hresult, description) + L").";
}

}  // namespace

SaveError::SaveError(SaveStep step, long hresult, std::wstring description)
    : std::runtime_error(wintext::ToUtf8(ComposeUserText(step, hresult, description))), step_(step),
      hresult_(hresult), description_(std::move(description)) {}

SaveError SaveError::AfterTheDocumentWasSaved() const {
  // A copy with the flag set; the what() text and everything else are unchanged.
  SaveError saved = *this;
  saved.documentSaved_ = true;
  return saved;
}

std::wstring SaveError::UserText() const { return ComposeUserText(step_, hresult_, description_); }

std::wstring SaveError::Reason() const { return ComposeReason(hresult_, description_); }

}  // namespace host
