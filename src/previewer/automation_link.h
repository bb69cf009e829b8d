// The two directions in which the previewer and the automation server know each other.
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace engine {
class tRenderer;
}

namespace previewer {

class SpoolerPrinter;
class TfrmPrintWindow;

// What the previewer asks of the automation server. `main` supplies it.
class AutomationServerLink {
 public:
  virtual ~AutomationServerLink() = default;

  // The server is switched on and came up cleanly.
  virtual bool ServerReady() const = 0;

  // COM started this process for a client: the previewer stays hidden until the client shows it,
  // and closing the previewer leaves the process running until the last client lets go.
  virtual bool StartedForClient() const = 0;

  // The automation objects that clients hold.
  virtual int ObjectCount() const = 0;

  // To be asked before the application terminates; false means that the user wants it to go on.
  virtual bool ConfirmCloseWhileAutomated() = 0;

  // Write or remove the registration. True when all of it succeeded.
  virtual bool Register() = 0;
  virtual bool Unregister() = 0;
};

enum class ScrollAxis { kHorizontal, kVertical };

// What automation clients do to the previewer. Any of it may be called in the middle of a pass,
// except where a member says otherwise.
class PreviewerControl {
 public:
  virtual ~PreviewerControl() = default;

  virtual HWND MainWindow() const = 0;
  virtual SpoolerPrinter& Printer() = 0;

  // The document that is shown, or stored to be loaded; empty when there is none.
  virtual std::string DocumentPath() const = 0;

  // The first showing runs the first activation, which loads the stored document, before it
  // returns.
  virtual void SetVisible(bool visible) = 0;

  // Both are null before the first activation.
  virtual engine::tRenderer* Renderer() = 0;
  virtual TfrmPrintWindow* PrintWindow() = 0;

  // A pass or a load is running further up the stack.
  virtual bool IsBusy() const = 0;

  // None of these four is called while the previewer is busy.
  // Cleans up after the present document and stores the path of the next, without loading it.
  virtual void StoreDocument(const std::string& path, bool delete_afterwards) = 0;
  // Loads the stored document; false when that failed.
  virtual bool LoadFile() = 0;
  virtual void DoPrint() = 0;
  // Exports the loaded document without a message, and returns the renderer's result code.
  virtual int MakePDF(const std::string& path) = 0;

  virtual void QuitQuillmar() = 0;

  virtual int TotalPages() const = 0;
  virtual int ShownPage() const = 0;

  // The texts of the page and zoom boxes; setting one acts as typing it would.
  virtual void SetPageText(const std::string& text) = 0;
  virtual std::string ZoomText() const = 0;
  virtual void SetZoomText(const std::string& text) = 0;

  virtual int ScrollPosition(ScrollAxis axis) const = 0;
  virtual void SetScrollPosition(ScrollAxis axis, int position) = 0;

  virtual bool GetCloseAfterPrint() const = 0;
  virtual void SetCloseAfterPrint(bool on) = 0;
  virtual bool GetPrintEnabled() const = 0;
  virtual void SetPrintEnabled(bool on) = 0;
};

}  // namespace previewer
