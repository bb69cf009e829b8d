/*
 * Turns client requests into calls on the previewer, which may be hidden, busy or not yet
 * activated. A document goes to the previewer at once, but its loading waits behind a flag until
 * Show or Print needs it. A title or a number of copies waits in an optional until there is a
 * renderer to take it. Show ties these together: it loads, makes visible, then applies the
 * settings, since the first activation may only just have created the renderer.
 */
#include "automation/client_requests.h"

#include <stdexcept>
#include <utility>

#include "base/file_system.h"
#include "base/scope_guard.h"
#include "engine/renderer.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/model/document.h"
#include "previewer/model/names.h"
#include "previewer/print_options/print_options_window.h"

namespace automation {
namespace {

constexpr int kMostCopies = 99;
constexpr int kRenderingFailed = 2;
constexpr int kDocumentDidNotOpen = 4;
constexpr const char* kBusy = "Quillmar is busy. Try again when it has finished.";

// Leaves the reason in the engine's global error text and passes the code through, so that a
// caller can return both in one statement.
int ExportFailure(int result, const std::string& reason) {
  engine::LastErrorText = "MakePDF: " + reason;
  return result;
}

int NoDocumentToExport() {
  return ExportFailure(kDocumentDidNotOpen, "Render Returned Error (error opening document)");
}

bool MightLoad(const std::string& document) {
  try {
    // A web address is taken at its word, without a connection. A file is opened for reading and
    // closed again at once.
    return previewer::IsWebAddress(document) ||
           base::Files().Open(document, base::OpenMode::kRead) != nullptr;
  } catch (const base::FileError&) {
    return false;
  }
}

}  // namespace

engine::tRenderer& ClientRequests::Renderer() const {
  if (!IsActivated()) {
    throw std::runtime_error("The previewer has not been shown yet. Set Visible to True first.");
  }
  return *previewer_.Renderer();
}

bool ClientRequests::LoadFile(const std::string& path) {
  return !previewer_.IsBusy() && Load(path, /*delete_afterwards=*/false);
}

bool ClientRequests::LoadReport(std::string_view text) {
  if (previewer_.IsBusy()) return false;
  const std::string path = previewer::MakeTempFileName();
  // Deletes the temporary file if opening or writing it throws. Once the text is written, the
  // guard is dismissed, because Load passes the duty of deletion on to the previewer.
  base::ScopeExit remove([&] { base::TryRemove(path); });
  base::Files().Open(path, base::OpenMode::kReadWrite)->WriteAt(0, text);
  remove.Dismiss();
  return Load(path, /*delete_afterwards=*/true);
}

int ClientRequests::SaveAsPDF(const std::string& path) {
  if (previewer_.IsBusy()) return ExportFailure(kRenderingFailed, kBusy);
  // Left to the previewer, this would end in a dialog that an unattended client waits on for ever.
  if (!MightLoad(previewer_.DocumentPath())) return NoDocumentToExport();

  // Noted before Show, which makes the previewer visible in any case; a previewer that was hidden
  // is hidden again even when the export failed.
  const bool was_visible = IsVisible();
  const int result = Show() ? Export(path) : NoDocumentToExport();
  if (!was_visible) previewer_.SetVisible(false);
  return result;
}

void ClientRequests::Print() {
  if (!IsActivated()) return;
  // Comes before the settings and the document are touched, so that a refused request leaves both
  // waiting.
  RequireIdle();
  ApplyWaitingSettings();
  if (LoadWaitingDocument()) previewer_.DoPrint();
}

bool ClientRequests::IsVisible() const { return IsWindowVisible(previewer_.MainWindow()) != FALSE; }

void ClientRequests::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    previewer_.SetVisible(false);
  }
}

void ClientRequests::Close() {
  // Called only for its exception, which refuses to close a previewer that has not been activated.
  Renderer();
  previewer_.QuitQuillmar();
}

void ClientRequests::SelectPrinter(int index) {
  RequireIdle();
  previewer_.Printer().SetPrinterIndex(index);
}

int ClientRequests::Copies() const {
  // A waiting number wins over the one in the print window, so a client reads back what it has
  // just set.
  return waiting_copies_.value_or(IsActivated() ? previewer_.PrintWindow()->Copies() : 1);
}

void ClientRequests::SetCopies(int copies) {
  if (copies < 1 || copies > kMostCopies) return;
  // Stored first in every case; with a renderer present, the next call takes it out again at once.
  waiting_copies_ = copies;
  ApplyWaitingSettings();
}

std::string ClientRequests::Title() const {
  return waiting_title_.value_or(IsActivated() ? Renderer().JobTitle : "");
}

void ClientRequests::SetTitle(std::string title) {
  waiting_title_ = std::move(title);
  ApplyWaitingSettings();
}

void ClientRequests::RequireIdle() const {
  if (previewer_.IsBusy()) throw std::runtime_error(kBusy);
}

bool ClientRequests::Load(const std::string& path, bool delete_afterwards) {
  previewer_.StoreDocument(path, delete_afterwards);
  document_waits_ = true;
  // While hidden, this reports success without loading, and the flag stays set for a later Show or
  // Print.
  return !IsVisible() || LoadWaitingDocument();
}

// False when the document that was waiting did not load.
bool ClientRequests::Show() {
  // The first activation loads the document itself.
  if (!IsActivated()) document_waits_ = false;
  // A busy previewer is not asked to load: the flag stays set and the document keeps waiting.
  const bool loaded = previewer_.IsBusy() || LoadWaitingDocument();
  previewer_.SetVisible(true);
  ApplyWaitingSettings();
  return loaded && IsActivated();
}

bool ClientRequests::LoadWaitingDocument() {
  // True when nothing waits. The flag is cleared before the load, so a document that fails is not
  // tried again by the next request.
  return !std::exchange(document_waits_, false) || previewer_.LoadFile();
}

void ClientRequests::ApplyWaitingSettings() {
  if (!IsActivated()) return;
  // The exchange empties the optional as it reads it, so each setting is applied once and does not
  // later overwrite what the user has changed.
  if (const auto title = std::exchange(waiting_title_, std::nullopt)) Renderer().JobTitle = *title;
  if (const auto copies = std::exchange(waiting_copies_, std::nullopt)) {
    // The number goes to both the window and the renderer, which each hold their own.
    previewer_.PrintWindow()->SetCopies(*copies);
    Renderer().CopyCount = *copies;
  }
}

int ClientRequests::Export(const std::string& path) {
  try {
    return previewer_.MakePDF(path);
  } catch (const std::exception& failure) {
    return ExportFailure(kRenderingFailed, failure.what());
  }
}

}  // namespace automation
