#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "previewer/automation_link.h"

namespace automation {

// Carries out what clients ask of the previewer, and keeps what it cannot take yet: a document
// given while it is hidden, and print settings given before its first activation.
//
// What cannot be done throws, unless the operation has a result for it.
class ClientRequests {
 public:
  explicit ClientRequests(previewer::PreviewerControl& previewer) : previewer_(previewer) {}

  previewer::PreviewerControl& previewer() const { return previewer_; }

  // Throws before the first activation.
  engine::tRenderer& Renderer() const;

  // A hidden previewer loads the document when it is next needed. False when a visible one could
  // not load it, or when the previewer is busy; then the present document stays.
  bool LoadFile(const std::string& path);
  bool LoadReport(std::string_view text);

  // Gives the renderer's result code, and leaves the previewer as visible as it was.
  int SaveAsPDF(const std::string& path);

  // Does nothing before the first activation.
  void Print();

  bool IsVisible() const;
  void SetVisible(bool visible);
  void Close();

  void SelectPrinter(int index);

  // A number outside 1 to 99 is ignored.
  int Copies() const;
  void SetCopies(int copies);

  std::string Title() const;
  void SetTitle(std::string title);

 private:
  bool IsActivated() const { return previewer_.Renderer() != nullptr; }
  void RequireIdle() const;
  bool Load(const std::string& path, bool delete_afterwards);
  bool Show();
  bool LoadWaitingDocument();
  void ApplyWaitingSettings();
  int Export(const std::string& path);

  previewer::PreviewerControl& previewer_;
  bool document_waits_ = false;
  std::optional<int> waiting_copies_;
  std::optional<std::string> waiting_title_;
};

}  // namespace automation
