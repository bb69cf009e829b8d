/*
 * Implements the automation object through which COM clients load reports, print, pick a printer,
 * move through the pages and place the window. Members hand their body to Get or Do of the base
 * class, which hold the object alive during the call and turn exceptions into error results. Some
 * bodies act through the server's ClientRequests, others on the previewer, its printer or the page
 * geometry, which are themselves reached through requests(). The window bounds are read afresh
 * from the main window at each call. The server counts the object from its constructor to its
 * destructor.
 */
#include "automation/quillmar_x.h"

#include "automation/client_requests.h"
#include "automation/com_server.h"
#include "automation/dual_object.h"
#include "automation/quillmar_x_document.h"
#include "automation/window_bounds.h"
#include "base/rounding.h"
#include "engine/renderer.h"
#include "engine/text/numbers.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/version.h"

namespace automation {
namespace {

using previewer::ScrollAxis;
using win32::FromBstr;

// It has no state of its own: all objects of all clients act on the one previewer.
class TQuillmarX final : public DualObject<IQuillmarX> {
 public:
  explicit TQuillmarX(TComServer& server)
      : DualObject(server.type_library(), server.prog_id()), server_(server) {
    // Counting comes after the base constructor, which throws if the type library lacks the
    // interface. In that case neither this body nor the destructor runs, and the count stays
    // balanced.
    server_.TrackObject(true);
  }

  // Documents and output.

  STDMETHODIMP LoadFile(BSTR path, LONG* loaded) override {
    // The choice of 1 or 0 makes the value an int. A plain bool would select the VARIANT_BOOL
    // overload of ToResult, and the client would read -1 for success.
    return Get(loaded, [&] { return requests().LoadFile(FromBstr(path)) ? 1 : 0; });
  }
  STDMETHODIMP LoadReport(BSTR text, LONG* loaded) override {
    return Get(loaded, [&] { return requests().LoadReport(FromBstr(text)) ? 1 : 0; });
  }
  STDMETHODIMP SaveAsPDF(BSTR path, LONG* result) override {
    // Get has already set the result to 0, so the body puts 100 there before it starts. If the
    // export throws, the assignment in Get never happens, and a client that reads the value
    // despite the error result finds 100 and not 0.
    return Get(result, [&] {
      *result = kNotExported;
      return requests().SaveAsPDF(FromBstr(path));
    });
  }
  STDMETHODIMP get_LastErrorMessage(BSTR* text) override {
    return Get(text, [] { return engine::LastErrorText; });
  }
  // Accepts the assignment without storing it, so a script that sets the property goes on without
  // an error.
  STDMETHODIMP put_LastErrorMessage(BSTR /*ignored*/) override { return S_OK; }
  STDMETHODIMP get_Document(IQuillmarXDocument** document) override {
    return Get(document, [&] { return MakeDocument(server_.type_library()); });
  }
  STDMETHODIMP get_Version(BSTR* version) override {
    return Get(version, previewer::GetVersionNumber);
  }

  // Printing.

  STDMETHODIMP Print() override {
    return Do([&] { requests().Print(); });
  }
  STDMETHODIMP get_NumberOfCopies(LONG* copies) override {
    return Get(copies, [&] { return requests().Copies(); });
  }
  STDMETHODIMP put_NumberOfCopies(LONG copies) override {
    return Do([&] { requests().SetCopies(copies); });
  }
  STDMETHODIMP get_PrintTitle(BSTR* title) override {
    return Get(title, [&] { return requests().Title(); });
  }
  STDMETHODIMP put_PrintTitle(BSTR title) override {
    return Do([&] { requests().SetTitle(FromBstr(title)); });
  }
  STDMETHODIMP get_CloseAfterPrint(VARIANT_BOOL* on) override {
    return Get(on, [&] { return previewer().GetCloseAfterPrint(); });
  }
  STDMETHODIMP put_CloseAfterPrint(VARIANT_BOOL on) override {
    // Anything but VARIANT_FALSE counts as true, so a client that passes 1 instead of the usual -1
    // still switches the option on.
    return Do([&] { previewer().SetCloseAfterPrint(on != VARIANT_FALSE); });
  }
  STDMETHODIMP get_PrintEnabled(VARIANT_BOOL* on) override {
    return Get(on, [&] { return previewer().GetPrintEnabled(); });
  }
  STDMETHODIMP put_PrintEnabled(VARIANT_BOOL on) override {
    return Do([&] { previewer().SetPrintEnabled(on != VARIANT_FALSE); });
  }

  // The printers.

  STDMETHODIMP get_PrinterCount(LONG* count) override {
    // The cast is needed to choose among the ToResult overloads: an unsigned size converts equally
    // well to int, double and bool, which would be ambiguous.
    return Get(count, [&] { return static_cast<int>(printer().Printers().size()); });
  }
  STDMETHODIMP Printers(LONG index, BSTR* name) override {
    // An index outside the list gives an empty name and success, not an error.
    return Get(name, [&] { return IsPrinter(index) ? printer().Printers()[index] : ""; });
  }
  STDMETHODIMP get_PrinterName(BSTR* name) override {
    return Get(name, [&] { return printer().PrinterName(); });
  }
  STDMETHODIMP get_PrinterIndex(LONG* index) override {
    return Get(index, [&] { return printer().PrinterIndex(); });
  }
  STDMETHODIMP put_PrinterIndex(LONG index) override {
    return Do([&] {
      // An index outside the list leaves the selection alone, and the client still gets S_OK.
      if (IsPrinter(index)) requests().SelectPrinter(index);
    });
  }
  STDMETHODIMP get_PrinterPageWidth(LONG* dots) override {
    return Get(dots, [&] { return printer().PageWidth(); });
  }
  STDMETHODIMP get_PrinterPageHeight(LONG* dots) override {
    return Get(dots, [&] { return printer().PageHeight(); });
  }
  STDMETHODIMP get_PrinterPageWidth_IN(double* inches) override {
    // The sizes in inches come from the renderer's page geometry, whereas those in dots above are
    // asked of the printer itself.
    return Get(inches, [&] { return page().PageWidthIn; });
  }
  STDMETHODIMP get_PrinterPageHeight_IN(double* inches) override {
    return Get(inches, [&] { return page().PageHeightIn; });
  }
  STDMETHODIMP get_PrinterNonPrintableX(LONG* dots) override {
    return Get(dots, [&] { return base::Truncate(page().OffsetXPx); });
  }
  STDMETHODIMP get_PrinterNonPrintableY(LONG* dots) override {
    return Get(dots, [&] { return base::Truncate(page().OffsetYPx); });
  }
  STDMETHODIMP get_PrinterNonPrintableX_IN(double* inches) override {
    return Get(inches, [&] { return page().OffsetXIn; });
  }
  STDMETHODIMP get_PrinterNonPrintableY_IN(double* inches) override {
    return Get(inches, [&] { return page().OffsetYIn; });
  }

  // The view.

  STDMETHODIMP get_Pages(LONG* pages) override {
    return Get(pages, [&] { return previewer().TotalPages(); });
  }
  STDMETHODIMP get_CurrentPage(LONG* number) override {
    return Get(number, [&] { return previewer().ShownPage(); });
  }
  STDMETHODIMP put_CurrentPage(LONG number) override {
    // The number is passed on as text and is not checked here, so what happens to one outside the
    // document is up to SetPageText.
    return Do([&] { previewer().SetPageText(std::to_string(number)); });
  }
  STDMETHODIMP get_Zoom(LONG* percent) override {
    // The previewer holds the zoom as text; 100 is the default handed to the parser.
    return Get(percent, [&] { return engine::ParseIntDef(previewer().ZoomText(), 100); });
  }
  STDMETHODIMP put_Zoom(LONG percent) override {
    return Do([&] { previewer().SetZoomText(std::to_string(percent)); });
  }
  STDMETHODIMP get_VerticalScrollPosition(LONG* pixels) override {
    return Get(pixels, [&] { return previewer().ScrollPosition(ScrollAxis::kVertical); });
  }
  STDMETHODIMP put_VerticalScrollPosition(LONG pixels) override {
    return Do([&] { previewer().SetScrollPosition(ScrollAxis::kVertical, pixels); });
  }
  STDMETHODIMP get_HorizontalScrollPosition(LONG* pixels) override {
    return Get(pixels, [&] { return previewer().ScrollPosition(ScrollAxis::kHorizontal); });
  }
  STDMETHODIMP put_HorizontalScrollPosition(LONG pixels) override {
    return Do([&] { previewer().SetScrollPosition(ScrollAxis::kHorizontal, pixels); });
  }

  // The window.

  STDMETHODIMP Close() override {
    return Do([&] { requests().Close(); });
  }
  STDMETHODIMP get_Visible(VARIANT_BOOL* visible) override {
    return Get(visible, [&] { return requests().IsVisible(); });
  }
  STDMETHODIMP put_Visible(VARIANT_BOOL visible) override {
    return Do([&] { requests().SetVisible(visible != VARIANT_FALSE); });
  }
  STDMETHODIMP get_Top(LONG* pixels) override { return GetBound(&WindowBounds::top, pixels); }
  STDMETHODIMP put_Top(LONG pixels) override { return PutBound(&WindowBounds::top, pixels); }
  STDMETHODIMP get_Left(LONG* pixels) override { return GetBound(&WindowBounds::left, pixels); }
  STDMETHODIMP put_Left(LONG pixels) override { return PutBound(&WindowBounds::left, pixels); }
  STDMETHODIMP get_Height(LONG* pixels) override { return GetBound(&WindowBounds::height, pixels); }
  STDMETHODIMP put_Height(LONG pixels) override { return PutBound(&WindowBounds::height, pixels); }
  STDMETHODIMP get_Width(LONG* pixels) override { return GetBound(&WindowBounds::width, pixels); }
  STDMETHODIMP put_Width(LONG pixels) override { return PutBound(&WindowBounds::width, pixels); }

 private:
  static constexpr LONG kNotExported = 100;

  // Private, so that outside code can neither delete an object that clients still refer to nor
  // create one on the stack.
  ~TQuillmarX() override { server_.TrackObject(false); }

  // This and the helpers below may throw, so call them only inside a body given to Get or Do.
  // Outside one, the exception would leave the COM method.
  ClientRequests& requests() { return server_.requests(); }
  previewer::PreviewerControl& previewer() { return requests().previewer(); }
  previewer::SpoolerPrinter& printer() { return previewer().Printer(); }
  const engine::PageGeometry& page() { return requests().Renderer(); }

  // Valid indexes are 0-based: with three printers, 0 to 2 pass, while -1 and 3 do not.
  bool IsPrinter(LONG index) { return index >= 0 && index < std::ssize(printer().Printers()); }

  HRESULT GetBound(int WindowBounds::* bound, LONG* pixels) {
    return Get(pixels, [&] { return WindowBounds::Of(previewer().MainWindow()).*bound; });
  }
  // ApplyTo sets position and size together, so the other three bounds are read first and written
  // back. For a window at left 10, top 20 that is 300 wide and 200 high, putting a width of 500
  // applies 10, 20, 500 and 200. ApplyTo also limits the values, so reading a bound back may give
  // another number than was put.
  HRESULT PutBound(int WindowBounds::* bound, LONG pixels) {
    return Do([&] {
      WindowBounds bounds = WindowBounds::Of(previewer().MainWindow());
      bounds.*bound = pixels;
      bounds.ApplyTo(previewer().MainWindow());
    });
  }

  // Must outlive the object, since even the destructor calls it.
  TComServer& server_;
};

}  // namespace

win32::ComPtr<IQuillmarX> MakeQuillmarX(TComServer& server) { return new TQuillmarX(server); }

}  // namespace automation
