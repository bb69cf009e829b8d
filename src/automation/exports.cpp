// The four functions of a COM server in library form, which the program exports as well. They
// answer whether or not the server is switched on.
#include "automation/com_server.h"

#include <olectl.h>

using automation::ComServer;

STDAPI DllRegisterServer() { return ComServer != nullptr && ComServer->Register() ? S_OK : E_FAIL; }

STDAPI DllUnregisterServer() {
  return ComServer != nullptr && ComServer->Unregister() ? S_OK : E_FAIL;
}

STDAPI DllCanUnloadNow() { return ComServer != nullptr && ComServer->IsInUse() ? S_FALSE : S_OK; }

STDAPI DllGetClassObject(REFCLSID class_id, REFIID interface_id, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (ComServer == nullptr) return CLASS_E_CLASSNOTAVAILABLE;
  return ComServer->GetClassObject(class_id, interface_id, object);
}
