// The error information that a failing member leaves for its client.
#include <gtest/gtest.h>

#include <stdexcept>

#include "automation/dual_object.h"
#include "automation/interfaces.h"
#include "win32/error.h"

namespace automation {
namespace {

struct Report {
  HRESULT result;
  std::string description;
  GUID interface_id;
  std::string source;
  std::string help_file;
};

template <typename Exception>
Report ReportOf(const Exception& exception, const IID& interface_id, const std::string& source) {
  Report report{};
  try {
    throw exception;
  } catch (...) {
    report.result = ReportCurrentException(interface_id, source);
  }
  win32::ComPtr<IErrorInfo> error;
  if (GetErrorInfo(0, &error) != S_OK) return report;
  win32::UniqueBstr description;
  win32::UniqueBstr from;
  win32::UniqueBstr help_file;
  error->GetDescription(description.put());
  error->GetGUID(&report.interface_id);
  error->GetSource(from.put());
  error->GetHelpFile(help_file.put());
  report.description = win32::FromBstr(description.get());
  report.source = win32::FromBstr(from.get());
  report.help_file = win32::FromBstr(help_file.get());
  return report;
}

TEST(ErrorReport, CarriesTheMessageTheInterfaceAndTheSource) {
  const win32::Apartment apartment;
  const Report main =
      ReportOf(std::runtime_error("Not shown yet"), __uuidof(IQuillmarX), "Quillmar.QuillmarX");
  EXPECT_EQ(main.result, E_UNEXPECTED);
  EXPECT_EQ(main.description, "Not shown yet");
  EXPECT_EQ(main.interface_id, __uuidof(IQuillmarX));
  EXPECT_EQ(main.source, "Quillmar.QuillmarX");
  EXPECT_EQ(main.help_file, "");

  const Report span = ReportOf(std::runtime_error("x"), __uuidof(IQuillmarXSpan), "");
  EXPECT_EQ(span.interface_id, __uuidof(IQuillmarXSpan));
  EXPECT_EQ(span.source, "");
}

// An error that carries a failure code passes it on; any other code means nothing to a client.
TEST(ErrorReport, GivesTheFailureCodeThatTheErrorCarries) {
  const win32::Apartment apartment;
  const IID& id = __uuidof(IQuillmarX);
  EXPECT_EQ(ReportOf(win32::Error("Gone", RPC_E_DISCONNECTED), id, "").result, RPC_E_DISCONNECTED);
  EXPECT_EQ(ReportOf(win32::Error("Denied", ERROR_ACCESS_DENIED), id, "").result, E_UNEXPECTED);
  EXPECT_EQ(ReportOf(std::bad_alloc(), id, "").result, E_UNEXPECTED);
}

}  // namespace
}  // namespace automation
