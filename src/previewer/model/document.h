#pragma once

#include <set>
#include <string>
#include <string_view>

namespace previewer {

// True for a document that is to be fetched over HTTP.
bool IsWebAddress(std::string_view path);

// A document of the previewer, with the files that go when the previewer is done with it.
class Document {
 public:
  Document() = default;
  Document(std::string path, bool delete_afterwards);

  // The local copy of a web address, which is always deleted afterwards.
  static Document Fetched(std::string path);

  // A file's path, a web address, or empty.
  const std::string& DocPath() const { return path_; }
  bool IsFile() const { return !path_.empty() && !IsWebAddress(path_); }
  bool IsFetched() const { return fetched_; }
  bool DeleteDocument() const { return delete_document_; }

  // A relative path is resolved now, since the current folder may be another by the clean-up.
  void DeleteAfterwards(const std::string& path);

  // Takes over the clean-up of `earlier` if that is the same file. False when it is another.
  bool Continues(Document& earlier);

  // A file that cannot be deleted stays, without a message.
  void CleanUpFiles();

 private:
  std::string path_;
  std::string full_path_;
  bool delete_document_ = false;
  bool fetched_ = false;
  std::set<std::string> files_to_delete_;
};

}  // namespace previewer
