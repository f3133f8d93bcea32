#include "server.h"

#include <wrl/client.h>

#include "application.h"
#include "class_id.h"

namespace standin {
namespace {

// How long the server waits for its first object, and lingers after its last one is released: a
// client that creates the next object right away then finds this server still registered instead
// of racing with its exit.
constexpr UINT kFirstObjectWait = 10'000;
constexpr UINT kLinger = 2'000;

class ClassRegistration {
 public:
  explicit ClassRegistration(IClassFactory& factory)
      : result_(CoRegisterClassObject(kClassId, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie_)) {}
  ~ClassRegistration() {
    if (SUCCEEDED(result_)) CoRevokeClassObject(cookie_);
  }
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;
  HRESULT Result() const { return result_; }

 private:
  DWORD cookie_ = 0;
  HRESULT result_;
};

}  // namespace

Server::Server(std::wstring scriptPath, std::wstring journalPath)
    : journal_(std::move(journalPath)), scriptPath_(std::move(scriptPath)), factory_(*this) {}

HRESULT Server::CreateApplication(REFIID iid, void** object) {
  // A creation is activity, whether it succeeds or not: a client whose creations the script makes
  // fail keeps this server, as one whose creations succeed does, instead of starting a new one
  // whenever the wait for a first object has run out.
  if (objects_ == 0) StartIdleTimer(kFirstObjectWait);
  auto session = std::make_shared<Session>(LoadScript(scriptPath_, journal_), journal_);
  const Script& script = session->GetScript();
  if (script.source != creationScript_) {
    creationScript_ = script.source;
    creationBusyLeft_ = script.For(Member::Create).busyCount;
  }
  if (creationBusyLeft_ > 0) {
    --creationBusyLeft_;
    return session->AnswerBusy(Member::Create, L"Server");
  }
  if (const HRESULT entered = session->Enter(Member::Create, L"Server", nullptr); FAILED(entered)) return entered;
  const Microsoft::WRL::ComPtr<Application> application(new Application(*this, std::move(session)));
  return application->QueryInterface(iid, object);
}

void Server::ObjectCreated() {
  ++objects_;
  StopIdleTimer();
}

void Server::ObjectGone() {
  if (--objects_ == 0) StartIdleTimer(kLinger);
}

void Server::StartIdleTimer(UINT milliseconds) {
  StopIdleTimer();
  idleTimer_ = SetTimer(nullptr, 0, milliseconds, nullptr);
}

void Server::StopIdleTimer() {
  if (idleTimer_) KillTimer(nullptr, idleTimer_);
  idleTimer_ = 0;
}

int Server::Serve() {
  journal_.Write(L"server start");
  int exitCode = 0;
  {
    const ClassRegistration registration(factory_);
    if (FAILED(registration.Result())) {
      journal_.Write(L"server cannot register its class");
      exitCode = 1;
    } else {
      StartIdleTimer(kFirstObjectWait);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == idleTimer_) {
          if (objects_ == 0) break;
          continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      StopIdleTimer();
    }
  }
  journal_.Write(L"server exit");
  return exitCode;
}

}  // namespace standin
