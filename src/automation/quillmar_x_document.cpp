/*
 * Lets a client go from a document to a span and on to its text, which the span composes from its
 * index alone.
 */
#include "automation/quillmar_x_document.h"

#include "automation/dual_object.h"

namespace automation {
namespace {

class TQuillmarXSpan final : public DualObject<IQuillmarXSpan> {
 public:
  TQuillmarXSpan(const TypeLibrary& library, LONG index) : DualObject(library), index_(index) {}

  STDMETHODIMP get_Text(BSTR* text) override {
    return Get(text, [&] { return "This would be the text in span " + std::to_string(index_); });
  }
  STDMETHODIMP put_Text(BSTR /*ignored*/) override { return S_OK; }

 private:
  LONG index_;
};

class TQuillmarXDocument final : public DualObject<IQuillmarXDocument> {
 public:
  explicit TQuillmarXDocument(const TypeLibrary& library)
      : DualObject(library), library_(library) {}

  STDMETHODIMP get_Span(LONG index, IQuillmarXSpan** span) override {
    // The index is not checked, and each call makes a new span: asking twice for 3 gives two
    // objects with equal texts.
    return Get(span,
               [&] { return win32::ComPtr<IQuillmarXSpan>(new TQuillmarXSpan(library_, index)); });
  }

 private:
  // A copy that shares the loaded library, so spans can still be made whatever becomes of the
  // caller's TypeLibrary.
  TypeLibrary library_;
};

}  // namespace

win32::ComPtr<IQuillmarXDocument> MakeDocument(const TypeLibrary& library) {
  return new TQuillmarXDocument(library);
}

}  // namespace automation
