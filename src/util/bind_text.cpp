#include "runtime/binding/bind.h"
#include "runtime/binding/class_binder.h"
#include "util/arrays.h"
#include "util/library.h"
#include "util/md5.h"
#include "util/proper_case.h"
#include "util/split.h"
#include "util/state_names.h"
#include "util/text.h"
#include "util/url_text.h"

namespace util {

void BindText(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "StrDel", &StrDel);
  Bind(library, "Reverse", &Reverse);
  Bind(library, "EndsWith", &EndsWith);
  Bind(library, "EndsWithC", &EndsWithC);
  Bind(library, "AtcCnt", &AtcCnt);
  Bind(library, "StrTranC", &StrTranC);
  Bind(library, "StrTranInsideQuotes",
       [](std::string_view text, std::string_view raw, std::string_view replacement,
          std::optional<std::string_view> quotes) {
         return StrTranInsideQuotes(text, raw, replacement, quotes.value_or(""));
       });
  Bind(library, "QuoteSplit", [](runtime::Array& array, std::string_view list) {
    return StoreTexts(array, QuoteSplit(list));
  });
  Bind(library, "Split", &SplitIntoArray);
  Bind(library, "JustFName", &JustFName);
  Bind(library, "TrueProper", &TrueProper);
  Bind(library, "FullState", &FullState);
  Bind(library, "URLencode", &URLencode);
  Bind(library, "URLunencode", &URLunencode);
  runtime::BindClass<MD5>(library, "MD5").Method("Hash", &MD5::Hash);
}

}  // namespace util
