#include "util/self_tests.h"

#include "util/message_box.h"
#include "util/proper_case.h"
#include "util/text.h"
#include "util/zip_file.h"

namespace util {
namespace {

bool ZipWriterWorks(runtime::Runtime& runtime) {
  try {
    return zipFile(runtime).UnitTest();
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace

void TestTrueProper(runtime::Screen& screen) {
  for (const char* sentence : {"the lord of the manor and his dog", "mary smith-jones is at home",
                               "made in the u.s.a. for export", "o'brien doesn't play"}) {
    screen.ShowMessageBox(Proper(sentence) + "\r\n" + TrueProper(sentence), mbxok, "");
  }
}

bool UnitTest_Util(runtime::Runtime& runtime) {
  std::string report;
  const auto check = [&](bool passed, std::string_view complaint) {
    if (!passed) report.append(complaint).append("\r\n");
  };
  check(StrTranInsideQuotes(R"(a,"b,c",d)", ",", ";") == R"(a,"b;c",d)",
        "Error in StrTranInsideQuotes with default quotes.");
  check(StrTranInsideQuotes("a,[b,c],d", ",", ";", "[]") == "a,[b;c],d",
        "Error in StrTranInsideQuotes with custom brackets.");
  check(StrTranInsideQuotes("a,[b,c],d", ",", " and ", "[]") == "a,[b and c],d",
        "Error in StrTranInsideQuotes with custom brackets and longer replacement.");
  check(ZipWriterWorks(runtime), "Error in ZipFile class.");
  if (!report.empty()) runtime.screen().ShowMessageBox(report, mbxok, "");
  return report.empty();
}

}  // namespace util
