/*
 * Makes the objects that COM asks this process for. The factory keeps no state beyond a reference
 * to the server, which must outlive it: the server is asked whether it is stopping before each
 * object is made, and is told of each lock.
 */
#include "automation/class_factory.h"

#include "automation/com_object.h"
#include "automation/com_server.h"
#include "automation/quillmar_x.h"

namespace automation {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
 public:
  explicit ClassFactory(TComServer& server) : server_(server) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    if (server_.IsStopping()) return CO_E_SERVER_STOPPING;
    try {
      return MakeQuillmarX(server_)->QueryInterface(id, object);
    } catch (...) {
      // No C++ exception may cross a COM call, so it leaves as a result code.
      return win32::ResultOfCurrentException();
    }
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    server_.TrackLock(lock != FALSE);
    return S_OK;
  }

 private:
  TComServer& server_;
};

}  // namespace

win32::ComPtr<IClassFactory> MakeClassFactory(TComServer& server) {
  return new ClassFactory(server);
}

}  // namespace automation
