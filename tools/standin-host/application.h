#pragma once

#include "dispatch_object.h"

namespace standin {

// The host application: its active document and its messages to the user.
class Application final : public DispatchObject {
 public:
  Application(Server& server, std::shared_ptr<Session> session);

 private:
  HRESULT Call(Member member, const DISPPARAMS& parameters, VARIANT* result) override;
  HRESULT ActiveDoc(VARIANT* result);
  HRESULT SendMsgToUser(const DISPPARAMS& parameters);
};

}  // namespace standin
