// What clients find in the program file itself.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "automation/server_process.h"
#include "win32/text.h"

namespace automation {
namespace {

// The help string and identifier of a library or a type.
template <typename Described>
std::string Title(Described& described, const GUID& guid) {
  win32::UniqueBstr name;
  win32::UniqueBstr help;
  described.GetDocumentation(-1, name.put(), help.put(), nullptr, nullptr);
  return win32::FromBstr(name.get()) + win32::GuidText(guid) + win32::FromBstr(help.get());
}

// The names of a member's arguments, as "(first,second)"; the result is left out.
std::string ArgumentNames(ITypeInfo& type, const FUNCDESC& member) {
  std::array<BSTR, 8> names{};
  UINT count = 0;
  type.GetNames(member.memid, names.data(), names.size(), &count);
  std::string list;
  for (UINT i = 0; i < count; ++i) {
    const win32::UniqueBstr name(names[i]);
    const bool argument =
        i > 0 && (member.lprgelemdescParam[i - 1].paramdesc.wParamFlags & PARAMFLAG_FRETVAL) == 0;
    if (argument) list += (list.empty() ? "(" : ",") + win32::FromBstr(name.get());
  }
  return list.empty() ? list : list + ")";
}

// The members in the order of the interface table, as "Name:DISPID(arguments)", with "=" for an
// assignment. The library names the arguments of a DISPID once, as its first member has them.
std::string Members(ITypeInfo& dual) {
  HREFTYPE reference = 0;
  win32::ComPtr<ITypeInfo> type;
  dual.GetRefTypeOfImplType(static_cast<UINT>(-1), &reference);
  win32::CheckResult(dual.GetRefTypeInfo(reference, &type), "No interface table");

  std::string members;
  FUNCDESC* member = nullptr;
  for (UINT i = 0; SUCCEEDED(type->GetFuncDesc(i, &member)); ++i) {
    win32::UniqueBstr name;
    type->GetDocumentation(member->memid, name.put(), nullptr, nullptr, nullptr);
    members += member->invkind == INVOKE_PROPERTYPUT
                   ? "="
                   : " " + win32::FromBstr(name.get()) + ":" + std::to_string(member->memid) +
                         ArgumentNames(*type.Get(), *member);
    type->ReleaseFuncDesc(member);
  }
  return members;
}

// The type library as the program file holds it, byte for byte.
std::string_view EmbeddedTypeLibrary(HMODULE program) {
  HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), "TYPELIB");
  HGLOBAL loaded = found != nullptr ? LoadResource(program, found) : nullptr;
  if (loaded == nullptr) return {};
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(program, found)};
}

std::int32_t WordAt(std::string_view bytes, std::size_t at) {
  std::int32_t word = 0;
  if (at + sizeof word <= bytes.size()) std::memcpy(&word, bytes.data() + at, sizeof word);
  return word;
}

// The index that each record of the library's table of types gives itself, in the high half of its
// first word. The loader in Wine goes by the record's place instead, so only the bytes show it.
std::vector<int> IndexesStoredInTypeRecords(std::string_view library) {
  constexpr std::size_t kHeaderSize = 0x54;
  constexpr std::size_t kRecordSize = 0x64;
  constexpr std::size_t kFlagsAt = 0x14;
  constexpr std::size_t kTypeCountAt = 0x20;
  constexpr std::int32_t kHasHelpLibrary = 0x100;
  const auto types = static_cast<std::size_t>(WordAt(library, kTypeCountAt));
  // After the header come a word naming the help library when there is one and an offset for each
  // type; then the directory of segments, whose first entry is the table of types.
  std::size_t directory = kHeaderSize + 4 * types;
  if ((WordAt(library, kFlagsAt) & kHasHelpLibrary) != 0) directory += 4;
  const auto table = static_cast<std::size_t>(WordAt(library, directory));
  const auto length = static_cast<std::size_t>(WordAt(library, directory + 4));

  std::vector<int> indexes;
  for (std::size_t at = table; at < table + length; at += kRecordSize) {
    indexes.push_back(static_cast<int>(static_cast<std::uint32_t>(WordAt(library, at)) >> 16));
  }
  return indexes;
}

TEST(ProgramFile, TypeLibraryKeepsWhatCompiledClientsRelyOn) {
  win32::ComPtr<ITypeLib> library;
  ASSERT_EQ(LoadTypeLibEx(win32::Widen(ProgramPath()).c_str(), REGKIND_NONE, &library), S_OK);
  TLIBATTR* attributes = nullptr;
  library->GetLibAttr(&attributes);
  EXPECT_EQ(
      Title(*library.Get(), attributes->guid),
      "Quillmar{26E02B6A-5CE6-4298-A7F8-0DC3F4FF9386}Quillmar Print Preview Automation Server");
  EXPECT_EQ(attributes->lcid, 0x0409U);
  EXPECT_EQ(attributes->syskind, SYS_WIN32);
  library->ReleaseTLibAttr(attributes);

  std::set<std::string> types;
  std::string order;  // The names, by index.
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    win32::ComPtr<ITypeInfo> type;
    TYPEATTR* about = nullptr;
    library->GetTypeInfo(i, &type);
    type->GetTypeAttr(&about);
    const bool dual = (about->wTypeFlags & TYPEFLAG_FDUAL) != 0;
    types.insert(Title(*type.Get(), about->guid) + (dual ? Members(*type.Get()) : ""));
    type->ReleaseTypeAttr(about);
    win32::UniqueBstr name;
    library->GetDocumentation(static_cast<INT>(i), name.put(), nullptr, nullptr, nullptr);
    order += win32::FromBstr(name.get()) + " ";
  }
  EXPECT_EQ(order,
            "IQuillmarX QuillmarX IQuillmarXSpan QuillmarXSpan IQuillmarXDocument "
            "QuillmarXDocument ");
  const std::string quillmar_x =
      "IQuillmarX{08A21F6A-A347-47B3-9AF7-281A54A3FFB8}Dispatch interface for QuillmarX Object "
      "Print:1 NumberOfCopies:2= PrinterName:3 PrinterIndex:4= Printers:5(nIndex) PrintTitle:6= "
      "Close:9 Visible:10= PrinterCount:7 LoadFile:8(cFileName) Pages:11 CurrentPage:12= "
      "Zoom:13= Top:14= Left:15= Height:16= Width:17= VerticalScrollPosition:18= "
      "HorizontalScrollPosition:19= PrinterPageWidth:20 PrinterPageHeight:21 "
      "PrinterPageWidth_IN:22 PrinterPageHeight_IN:23 PrinterNonPrintableX:24 "
      "PrinterNonPrintableY:25 PrinterNonPrintableX_IN:26 PrinterNonPrintableY_IN:27 "
      "LoadReport:28(TextReport) CloseAfterPrint:29= PrintEnabled:30= Version:31 Document:32 "
      "SaveAsPDF:33(TextReport) LastErrorMessage:34=";
  const std::string span =
      "IQuillmarXSpan{A3633C62-27DC-4CAB-AAF4-E7EE8BF69079}Dispatch interface for QuillmarXSpan "
      "Object Text:1=";
  const std::string document =
      "IQuillmarXDocument{59624232-7488-4629-841C-FDD77D303864}Dispatch interface for "
      "QuillmarXDocument Object Span:1(index)";
  const std::set<std::string> expected{
      quillmar_x,
      span,
      document,
      "QuillmarX{5F6FE4ED-247A-4B4F-B9C7-F757DA638FD7}QuillmarXObject",
      "QuillmarXSpan{486002C4-CF5A-420B-A006-EFF187BB1730}QuillmarXSpanObject",
      "QuillmarXDocument{D1AE90CB-359C-4BAB-A90F-DB2814E5DAEF}QuillmarXDocumentObject"};
  EXPECT_EQ(types, expected);
}

// A loader may find a type by the index that its record holds rather than by the record's place,
// so the two agree for every type.
TEST(ProgramFile, EveryTypeRecordHoldsTheIndexItStandsAt) {
  const win32::UniqueModule program(
      LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  ASSERT_TRUE(program);
  const std::string_view library = EmbeddedTypeLibrary(program.get());
  ASSERT_FALSE(library.empty());
  EXPECT_EQ(IndexesStoredInTypeRecords(library), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// Loaded as a library the program never starts, so this is how they answer without a server.
TEST(ProgramFile, ExportsAnswerUnderTheirOrdinals) {
  const win32::UniqueModule program(LoadLibraryA(ProgramPath().c_str()));
  ASSERT_TRUE(program);
  const std::array names{"DllUnregisterServer", "DllRegisterServer", "DllCanUnloadNow",
                         "DllGetClassObject"};
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_NE(GetProcAddress(program.get(), names[i]), nullptr) << names[i];
    EXPECT_EQ(GetProcAddress(program.get(), names[i]),
              GetProcAddress(program.get(), MAKEINTRESOURCEA(i + 1)));
  }

  using Plain = HRESULT WINAPI();
  EXPECT_EQ(win32::FindExport<Plain>(program.get(), names[0])(), E_FAIL);
  EXPECT_EQ(win32::FindExport<Plain>(program.get(), names[1])(), E_FAIL);
  EXPECT_EQ(win32::FindExport<Plain>(program.get(), names[2])(), S_OK);
  void* object = &object;
  EXPECT_EQ(win32::FindExport<decltype(DllGetClassObject)>(program.get(), names[3])(
                __uuidof(QuillmarX), IID_IClassFactory, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
}

}  // namespace
}  // namespace automation
