// All that reads the update server's texts, and the compressed form that applications store.
#include <cstdlib>

#include "loader/compression.h"
#include "loader/updates.h"
#include "loader/user_messages.h"
#include "loader/xml_tags.h"

namespace {

void RequirePlainName(const std::string& name) {
  // The length is given because the set ends in a zero byte, which would otherwise end the string
  // and be left out.
  if (name.find_first_of(std::string_view("/\\:?#\r\n\0", 8)) != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The input's first bytes double as the installed version; a shorter input is used whole.
  const std::string_view installed = text.substr(0, loader::kVersionTextLength);

  if (const auto version = loader::NewestVersion("App", text, installed)) {
    RequirePlainName(*version);
    // An offered version must be strictly newer than the installed one, so equal versions never
    // count as an update.
    if (!loader::cVerComp(*version, ">", installed)) std::abort();
  }
  for (const std::string& name : loader::MessageNames("App", text, installed)) {
    RequirePlainName(name);
  }
  // The results are ignored, as these two calls only have to survive the input.
  loader::XmlExtractTagContents(text, "auth", 2);
  loader::UnCompressIt(text);
  return 0;
}
