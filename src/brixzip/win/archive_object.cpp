/*
 * Builds the automation objects through which a client opens an archive, walks its entries and
 * extracts them. The client's calls lead from Archive to Files, from there to an EntryEnumerator,
 * and from that to one Entry at a time. Archive alone keeps the ZipArchive between calls; the
 * others hold weak links and turn them into a shared pointer through Opened when they need the
 * archive itself.
 */
#include "brixzip/win/archive_object.h"

#include <algorithm>
#include <memory>

#include "brixzip/win/com_object.h"
#include "brixzip/zip_archive.h"
#include "win32/error.h"

namespace brixzip {
namespace {

using win32::Variant;

// Closing the archive lets go of its file even while a client still holds entries.
using ArchiveLink = std::weak_ptr<ZipArchive>;

// The returned pointer keeps the archive alive for the caller's whole expression, even if its
// owner lets go meanwhile.
std::shared_ptr<ZipArchive> Opened(const ArchiveLink& link) {
  std::shared_ptr<ZipArchive> archive = link.lock();
  if (!archive) throw ArchiveError("The archive is not open.");
  return archive;
}

// The object's reference passes to `result`, and the client releases it. `result` must be empty,
// as an old value would not be freed.
void Store(win32::ComPtr<IDispatch> object, VARIANT& result) {
  result.vt = VT_DISPATCH;
  result.pdispVal = object.Detach();
}

void Store(const Variant& value, VARIANT& result) {
  win32::CheckResult(VariantCopy(&result, const_cast<Variant*>(&value)), "Cannot return a value");
}

// A character that the code page lacks becomes "?", which no name may hold: a look-alike could be a
// separator.
std::string NameFromUtf8(std::string_view utf8) {
  // UTF-16 never needs more units than UTF-8 has bytes, so this buffer is large enough. A failed
  // conversion returns 0 and so gives an empty name, which SafeRelativePath refuses.
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                  wide.data(), static_cast<int>(wide.size())));
  std::string name(utf8.size() * 2, '\0');
  // Windows rejects the no-best-fit flag for UTF-8, so it is left out when that is the system's
  // code page.
  name.resize(WideCharToMultiByte(CP_ACP, GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS,
                                  wide.data(), static_cast<int>(wide.size()), name.data(),
                                  static_cast<int>(name.size()), nullptr, nullptr));
  return name;
}

class Entry final : public DispatchObject {
 public:
  Entry(const ArchiveLink& archive, size_t index) {
    AddMember(1, "FullPath", Form::kNoArgument,
              [this](const Variant&, Variant& result) { Store(Variant(full_path_), result); });
    AddMember(1, "FullPath", Form::kAssignment,
              [this](const Variant& value, Variant&) { full_path_ = value.ToBool(); });
    // The link is resolved at the call, not when the entry is made, so an entry kept past Close
    // raises an error here.
    AddMember(2, "Extract", Form::kOneArgument,
              [this, archive, index](const Variant& folder, Variant& result) {
                Store(Variant(Opened(archive)->Extract(index, folder.ToText(), full_path_)),
                      result);
              });
  }

 private:
  // Unless the client sets this, an entry is written straight into the target folder, without its
  // stored folders.
  bool full_path_ = false;
};

// Walks the indexes from `next_` up to `size_`, which is taken once at creation. `next_` never
// exceeds `size_`, and Skip relies on that for its subtraction.
class EntryEnumerator final : public ComObject<IEnumVARIANT> {
 public:
  EntryEnumerator(ArchiveLink archive, size_t size, size_t next)
      : archive_(std::move(archive)), size_(size), next_(next) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* entries, ULONG* fetched) override try {
    if (entries == nullptr) return E_POINTER;
    ULONG count = 0;
    while (count < wanted && next_ < size_) Store(Make<Entry>(archive_, next_++), entries[count++]);
    if (fetched != nullptr) *fetched = count;
    // S_FALSE tells the client that the entries ran out: with one left and five wanted, it gets
    // one and S_FALSE.
    return count == wanted ? S_OK : S_FALSE;
  } catch (const std::exception&) {
    return win32::ResultOfCurrentException();
  }

  HRESULT STDMETHODCALLTYPE Skip(ULONG wanted) override {
    const size_t count = std::min<size_t>(wanted, size_ - next_);
    next_ += count;
    return count == wanted ? S_OK : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override try {
    if (copy == nullptr) return E_POINTER;
    *copy = Make<EntryEnumerator>(archive_, size_, next_).Detach();
    return S_OK;
  } catch (const std::exception&) {
    return win32::ResultOfCurrentException();
  }

 private:
  ArchiveLink archive_;
  size_t size_;
  size_t next_;
};

class Files final : public DispatchObject {
 public:
  explicit Files(const ArchiveLink& archive) {
    AddMember(
        DISPID_NEWENUM, "_NewEnum", Form::kNoArgument, [archive](const Variant&, Variant& result) {
          // The type is set last, so that `result` is still empty if making the enumerator throws.
          result.punkVal = Make<EntryEnumerator>(archive, Opened(archive)->size(), 0).Detach();
          result.vt = VT_UNKNOWN;
        });
  }
};

class Archive final : public DispatchObject {
 public:
  Archive() {
    AddMember(1, "Open", Form::kOneArgument, [this](const Variant& path, Variant&) {
      // The old archive is closed first, so a failed Open leaves none open. Entries of the old
      // archive stay dead, as their links do not lead to the new one.
      archive_.reset();
      archive_ = std::make_shared<ZipArchive>(path.ToText(), NameFromUtf8);
    });
    AddMember(2, "Files", Form::kNoArgument, [this](const Variant&, Variant& result) {
      Store(Make<Files>(Opened(archive_)), result);
    });
    AddMember(3, "Close", Form::kNoArgument,
              [this](const Variant&, Variant&) { archive_.reset(); });
  }

 private:
  std::shared_ptr<ZipArchive> archive_;
};

}  // namespace

win32::ComPtr<IDispatch> MakeArchiveObject() { return Make<Archive>(); }

}  // namespace brixzip
