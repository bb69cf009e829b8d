#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "automation/class_registration.h"
#include "automation/type_library.h"
#include "previewer/automation_link.h"
#include "previewer/model/command_line.h"

namespace automation {

class ClientRequests;

enum class StartMode : std::uint8_t { kNormal, kAutomation, kRegister, kUnregister, kOff };

// Makes the program a local COM server. `main` creates the one server before any window, calls
// StartServer, and has it serve the previewer for as long as the message loop runs.
//
// No failure here is reported to the user or keeps the previewer from starting.
class TComServer final : public previewer::AutomationServerLink {
 public:
  explicit TComServer(previewer::Parameters parameters);
  TComServer(const TComServer&) = delete;
  TComServer& operator=(const TComServer&) = delete;
  ~TComServer() override;

  // Writes the registration, or removes it when asked to. If that is all that the command line
  // wants, the result is the exit code with which the process is to end at once.
  std::optional<int> StartServer();

  // Lets clients at the previewer, which must live until StopServing. Objects that clients still
  // hold after that fail every call.
  void Serve(previewer::PreviewerControl& previewer);
  void StopServing();

  bool ServerReady() const override { return ready_; }
  bool StartedForClient() const override { return started_for_client_; }
  int ObjectCount() const override { return objects_; }
  bool ConfirmCloseWhileAutomated() override;
  bool Register() override;
  bool Unregister() override;

  // For the exported functions.
  bool IsInUse() const { return objects_ != 0 || locks_ != 0; }
  HRESULT GetClassObject(REFCLSID class_id, REFIID interface_id, void** object);

  // For the factory and its objects.
  bool IsStopping() const { return started_for_client_ && !class_object_; }
  void TrackObject(bool created);
  void TrackLock(bool locked) { locks_ += locked ? 1 : -1; }
  const TypeLibrary& type_library() const { return description_->library; }
  const std::string& prog_id() const { return description_->registration.prog_id(); }
  ClientRequests& requests();

 private:
  struct Description {
    TypeLibrary library;
    ClassRegistration registration;
  };

  void OnLastObjectReleased();
  void RevokeClassObject();

  const StartMode mode_;
  bool ready_ = false;
  bool class_keys_written_ = false;
  bool started_for_client_ = false;
  int objects_ = 0;
  int locks_ = 0;

  std::optional<win32::Apartment> apartment_;
  std::unique_ptr<Description> description_;  // Null when the server is off or did not come up.
  win32::ComPtr<IClassFactory> factory_;
  std::optional<DWORD> class_object_;
  std::unique_ptr<ClientRequests> requests_;
};

// The server of this process; null when it is switched off.
inline TComServer* ComServer = nullptr;

}  // namespace automation
