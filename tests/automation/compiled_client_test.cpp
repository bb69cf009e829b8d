// A client that calls through the interface table, as one compiled against the type library does.
#include <gmock/gmock.h>

#include "automation/server_process.h"
#include "support/temp_folder.h"

#include <sddl.h>

#include <array>
#include <string_view>

namespace automation {
namespace {

using testing::HasSubstr;
using win32::ComPtr;
using win32::FromBstr;
using win32::ToBstr;
using win32::UniqueBstr;

class CompiledClient : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ServerProcess("/RegServer").WaitForExit(), 0U); }

  const win32::Apartment apartment_;
  const support::TempFolder folder_;
};

// Takes the right to change a key of HKEY_CLASSES_ROOT from everybody, as a plain user lacks it.
class WriteProtection {
 public:
  explicit WriteProtection(const std::string& key) {
    win32::CheckStatus(RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_ALL_ACCESS, key_.put()),
                       "Cannot open the key");
    Grant("D:P(A;;KR;;;WD)");
  }
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;
  ~WriteProtection() { Grant("D:P(A;;KA;;;WD)"); }

 private:
  void Grant(const char* rights) const {
    win32::Unique<PSECURITY_DESCRIPTOR, LocalFree> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorA(rights, SDDL_REVISION_1, descriptor.put(),
                                                         nullptr);
    EXPECT_EQ(RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, descriptor.get()), 0);
  }

  win32::UniqueKey key_;
};

struct MessageBoxSearch {
  DWORD process_id;
  HWND found;
};

// Windows calls it with its own calling convention, which a lambda does not have on 32-bit x86.
BOOL CALLBACK VisitWindow(HWND window, LPARAM context) {
  auto& wanted = *reinterpret_cast<MessageBoxSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  std::array<char, 16> kind{};
  GetClassNameA(window, kind.data(), kind.size());
  if (owner != wanted.process_id || std::string_view(kind.data()) != "#32770" ||
      !IsWindowVisible(window)) {
    return TRUE;
  }
  wanted.found = window;
  return FALSE;
}

// A message box that the process shows, found by its kind of window. The hidden loading window is
// a dialog too.
HWND FindMessageBox(DWORD process_id) {
  MessageBoxSearch search{process_id, nullptr};
  EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The message of a message box, which stands in the control that both Windows and Wine number so.
std::string MessageBoxText(HWND box) {
  constexpr int kMessageControl = 0xFFFF;
  std::array<char, 256> text{};
  GetDlgItemTextA(box, kMessageControl, text.data(), text.size());
  return text.data();
}

// A box is found as soon as it exists, which can be before its text does.
std::string AnswerMessageBox(const ServerProcess& process) {
  for (int tries = 0; tries < 600; ++tries) {
    Sleep(100);
    const HWND box = FindMessageBox(process.id());
    const std::string text = box != nullptr ? MessageBoxText(box) : "";
    if (!text.empty()) {
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return text;
    }
  }
  return "no message box";
}

TEST_F(CompiledClient, PassesEveryKindOfArgument) {
  const ComPtr<IQuillmarX> quillmar = CreateQuillmarX();
  LONG result = -1;
  ASSERT_EQ(quillmar->LoadReport(ToBstr("caf\xE9{PAGE}two").get(), &result), S_OK);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(quillmar->SaveAsPDF(ToBstr(folder_.Path("a.pdf")).get(), &result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_THAT(folder_.Read("a.pdf"), HasSubstr("(two)"));

  VARIANT_BOOL on = VARIANT_FALSE;
  EXPECT_EQ(quillmar->put_CloseAfterPrint(1), S_OK);
  EXPECT_EQ(quillmar->get_CloseAfterPrint(&on), S_OK);
  EXPECT_EQ(on, VARIANT_TRUE);

  double inches = 0;
  EXPECT_EQ(quillmar->get_PrinterNonPrintableX_IN(&inches), S_OK);
  EXPECT_DOUBLE_EQ(inches, 50.0 / 300);

  ComPtr<IQuillmarXDocument> document;
  ComPtr<IQuillmarXSpan> span;
  UniqueBstr text;
  ASSERT_EQ(quillmar->get_Document(&document), S_OK);
  ASSERT_EQ(document->get_Span(-7, &span), S_OK);
  EXPECT_EQ(span->get_Text(text.put()), S_OK);
  EXPECT_EQ(FromBstr(text.get()), "This would be the text in span -7");
}

TEST_F(CompiledClient, TakesNullAndHugeTexts) {
  const ComPtr<IQuillmarX> quillmar = CreateQuillmarX();
  const std::string huge(400'000, 'x');
  LONG result = -1;
  UniqueBstr title;
  for (const UniqueBstr& text : {UniqueBstr(), ToBstr(huge)}) {
    EXPECT_EQ(quillmar->put_PrintTitle(text.get()), S_OK);
    EXPECT_EQ(quillmar->get_PrintTitle(title.put()), S_OK);
    EXPECT_EQ(SysStringLen(title.get()), SysStringLen(text.get()));

    EXPECT_EQ(quillmar->LoadFile(text.get(), &result), S_OK);
    EXPECT_EQ(quillmar->SaveAsPDF(ToBstr(folder_.Path("a.pdf")).get(), &result), S_OK);
    EXPECT_EQ(result, 4);

    EXPECT_EQ(quillmar->LoadReport(text.get(), &result), S_OK);
    EXPECT_EQ(quillmar->SaveAsPDF(text.get(), &result), S_OK);
    EXPECT_EQ(result, 3);
  }
}

TEST_F(CompiledClient, GetsErrorInformation) {
  const ComPtr<IQuillmarX> quillmar = CreateQuillmarX();
  ComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(quillmar.As(&support), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(__uuidof(IQuillmarX)), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(__uuidof(IQuillmarXSpan)), S_FALSE);

  EXPECT_EQ(quillmar->Close(), E_UNEXPECTED);

  // Wine carries the description from one process to another only through IDispatch.
  constexpr DISPID kClose = 9;
  DISPPARAMS no_arguments{};
  EXCEPINFO error{};
  ASSERT_EQ(quillmar->Invoke(kClose, IID_NULL, 0, DISPATCH_METHOD, &no_arguments, nullptr, &error,
                             nullptr),
            DISP_E_EXCEPTION);
  const UniqueBstr source(error.bstrSource);
  const UniqueBstr description(error.bstrDescription);
  EXPECT_EQ(error.scode, E_UNEXPECTED);
  EXPECT_EQ(FromBstr(source.get()), "Quillmar.QuillmarX");
  EXPECT_THAT(FromBstr(description.get()), HasSubstr("Visible"));
}

TEST_F(CompiledClient, AssignsByReferenceThroughDispatch) {
  const ComPtr<IQuillmarX> quillmar = CreateQuillmarX();
  ComPtr<ITypeInfo> type;
  EXPECT_EQ(quillmar->GetTypeInfo(1, 0, &type), DISP_E_BADINDEX);
  EXPECT_EQ(quillmar->GetTypeInfo(0, 0, &type), S_OK);

  win32::Variant value(7);
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS arguments{&value, &put, 1, 1};
  EXPECT_EQ(quillmar->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &arguments, nullptr, nullptr,
                             nullptr),
            S_OK);
  LONG copies = 0;
  EXPECT_EQ(quillmar->get_NumberOfCopies(&copies), S_OK);
  EXPECT_EQ(copies, 7);
}

TEST_F(CompiledClient, IsServedWhenTheRegistrationCannotBeRewritten) {
  const WriteProtection protection("CLSID\\" + win32::GuidText(__uuidof(QuillmarX)));
  const WriteProtection library("TypeLib\\{26E02B6A-5CE6-4298-A7F8-0DC3F4FF9386}\\3.0");
  EXPECT_EQ(ServerProcess("/REGSERVER").WaitForExit(), 1U);

  VARIANT_BOOL visible = VARIANT_TRUE;
  EXPECT_EQ(CreateQuillmarX()->get_Visible(&visible), S_OK);
  EXPECT_EQ(visible, VARIANT_FALSE);

  EXPECT_EQ(ServerProcess("/UNREGSERVER").WaitForExit(), 1U);
}

TEST_F(CompiledClient, SaysWhetherAllOfTheRegistrationWasWritten) {
  const auto outcome = [] {
    const ServerProcess program("/REGSVR");
    std::string text = AnswerMessageBox(program);
    return program.WaitForExit() ? text : "still running";
  };
  EXPECT_EQ(outcome(), "Register Server Successfull!");
  const WriteProtection library("TypeLib\\{26E02B6A-5CE6-4298-A7F8-0DC3F4FF9386}\\3.0");
  EXPECT_EQ(outcome(), "Register Server Not Successfull!");
}

}  // namespace
}  // namespace automation
