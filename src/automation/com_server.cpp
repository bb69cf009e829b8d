/*
 * Runs the program's side of COM automation, from registration to the end of service. The command
 * line fixes a mode in the constructor, which also prepares the factory and the type library's
 * description. StartServer then writes or removes the registration, and Serve, which depends on
 * its outcome, opens the class to clients. From there the count of live objects decides: in
 * automation mode, the release of the last one ends the process. StopServing cuts clients off from
 * the previewer while their objects may live on.
 */
#include "automation/com_server.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "automation/class_factory.h"
#include "automation/client_requests.h"
#include "automation/interfaces.h"
#include "win32/error.h"

namespace automation {
namespace {

StartMode StartModeOf(previewer::Parameters parameters) {
  // The first of these that is present wins.
  constexpr std::array<std::pair<std::string_view, StartMode>, 5> kSwitches{{
      {"NOREGSERVER", StartMode::kOff},
      {"AUTOMATION", StartMode::kAutomation},
      {"EMBEDDING", StartMode::kAutomation},
      {"REGSERVER", StartMode::kRegister},
      {"UNREGSERVER", StartMode::kUnregister},
  }};
  for (const auto& [name, mode] : kSwitches) {
    // The order of the table decides, not that of the command line: with both REGSERVER and
    // AUTOMATION given, the mode is automation.
    if (previewer::HasSwitch(parameters, name)) return mode;
  }
  return StartMode::kNormal;
}

constexpr const char* kCloseQuestion =
    "This application has been launched via Automation, and one or more clients currently have "
    "references to this application.  This application should be closed from a client, and "
    "manually closing this application will likely cause your client application(s) to fail."
    "\r\n\r\nAre you sure you want to close this application?";

}  // namespace

TComServer::TComServer(previewer::Parameters parameters) : mode_(StartModeOf(parameters)) {
  try {
    // The shell and its dialogs need the apartment even when the server is off.
    apartment_.emplace();
    // Leaves the description empty, which is what later makes registering, serving and handing out
    // class objects do nothing.
    if (mode_ == StartMode::kOff) return;
    ComServer = this;
    const TypeLibrary library;
    factory_ = MakeClassFactory(*this);
    description_ = std::make_unique<Description>(
        Description{library, ClassRegistration(library, __uuidof(QuillmarX))});
    ready_ = true;
  } catch (const std::exception&) {
    // The failure goes no further, so the program can still run without automation.
    ready_ = false;
  }
}

TComServer::~TComServer() {
  StopServing();
  ComServer = nullptr;
  description_.reset();
  // Leaving the apartment releases the objects that clients still hold, and they report back here.
  apartment_.reset();
}

std::optional<int> TComServer::StartServer() {
  // Every mode but removal registers, so an ordinary start renews the keys too.
  const bool done = mode_ == StartMode::kUnregister ? Unregister() : Register();
  // No value means that the program should carry on; a value is the exit code of a run that was
  // only meant to register or unregister.
  if (mode_ != StartMode::kRegister && mode_ != StartMode::kUnregister) return std::nullopt;
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}

void TComServer::Serve(previewer::PreviewerControl& previewer) {
  // When COM has started the process, an earlier registration is evidently in place.
  const bool for_client = mode_ == StartMode::kAutomation;
  if (!description_ || !(class_keys_written_ || for_client)) return;

  // Must exist before the class is registered, since clients can arrive from then on and their
  // calls need it.
  requests_ = std::make_unique<ClientRequests>(previewer);
  DWORD cookie = 0;
  if (FAILED(CoRegisterClassObject(__uuidof(QuillmarX), factory_.Get(), CLSCTX_LOCAL_SERVER,
                                   REGCLS_MULTIPLEUSE, &cookie))) {
    return;
  }
  class_object_ = cookie;
  if (for_client) ready_ = started_for_client_ = true;
}

void TComServer::StopServing() {
  // Revoked first, so that no new client comes in while the requests go away.
  RevokeClassObject();
  requests_.reset();
}

bool TComServer::ConfirmCloseWhileAutomated() {
  // Only a process started for automation that still has objects out needs to ask.
  if (mode_ != StartMode::kAutomation || objects_ == 0) return true;
  // No is the default button, so a stray Enter keeps the application open.
  return MessageBoxA(nullptr, kCloseQuestion, "Automation Warning",
                     MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING | MB_TASKMODAL) != IDNO;
}

bool TComServer::Register() {
  if (!description_) return false;
  const bool library_registered = description_->library.RegisterTypeLibrary();
  if (!library_registered) ready_ = false;
  try {
    description_->registration.Write();
  } catch (const std::exception&) {
    return false;
  }
  // Set even when the type library failed to register, because Serve needs only the class keys.
  class_keys_written_ = true;
  return library_registered;
}

bool TComServer::Unregister() {
  if (!description_) return false;
  const bool library_gone = description_->library.UnregisterTypeLibrary();
  if (!library_gone) ready_ = false;
  // Remove stands first in the condition, so the keys are deleted even when the library could not
  // be unregistered.
  return description_->registration.Remove() && library_gone;
}

HRESULT TComServer::GetClassObject(REFCLSID class_id, REFIID interface_id, void** object) {
  if (!description_ || class_id != __uuidof(QuillmarX)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory_->QueryInterface(interface_id, object);
}

void TComServer::TrackObject(bool created) {
  objects_ += created ? 1 : -1;
  if (objects_ == 0) OnLastObjectReleased();
}

ClientRequests& TComServer::requests() {
  // A client may hold its object longer than the previewer lives; its calls then fail with this
  // error instead of reaching a previewer that has gone.
  if (!requests_) throw win32::Error("Quillmar has been closed", RPC_E_DISCONNECTED);
  return *requests_;
}

void TComServer::OnLastObjectReleased() {
  // In the other modes the application does not depend on its clients, and stays open when they
  // leave.
  if (mode_ != StartMode::kAutomation) return;
  // From now on a new client gets a new process, not this one in its last moments.
  RevokeClassObject();
  PostQuitMessage(EXIT_SUCCESS);
}

void TComServer::RevokeClassObject() {
  // Emptying the cookie makes a second call harmless: the last release and StopServing both come
  // through here.
  if (const auto cookie = std::exchange(class_object_, std::nullopt)) CoRevokeClassObject(*cookie);
}

}  // namespace automation
