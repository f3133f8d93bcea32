#pragma once

#include "dispatch_object.h"

namespace standin {

// The active document: its kind and its save.
class Document final : public DispatchObject {
 public:
  Document(Server& server, std::shared_ptr<Session> session);

 private:
  HRESULT Call(Member member, const DISPPARAMS& parameters, VARIANT* result) override;
  HRESULT GetType(VARIANT* result);

  size_t getTypeCalls_ = 0;
};

}  // namespace standin
