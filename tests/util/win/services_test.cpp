#include "base/ascii.h"
#include "base/bytes.h"
#include "runtime/statements/statement.h"
#include "util/win/file_lines.h"
#include "win32/handles.h"
#include "windows_fixture.h"

namespace util {
namespace {

using Services = WindowsFixture;

TEST_F(Services, ChangeOnlyTheAttributesNamed) {
  const std::string path = folder_.Write("file.txt", "x");
  Set("path", path);
  Expect({
      {"SetFileAttrib(path, 'h+ s+ d+') AND SetFileAttrib(path, 'r+h-')", true},
      {"GetFileAttrib(path)", "RSA"},
      {"SetFileAttrib(path, 'R- R+ S-')", true},
      {"GetFileAttrib(path) + GetFileAttrib(folder)", "AD"},
      {"SetFileAttrib(path + 'x', 'R+')", false},
  });
}

TEST_F(Services, ConvertBetweenLongAndShortNames) {
  CreateDirectoryA(folder_.Path("Long Folder Name").c_str(), nullptr);
  const std::string path = folder_.Write("Long Folder Name\\Long File Name.text", "x");
  Set("short", Evaluate("lfn2sfn('" + path + "')"));
  EXPECT_TRUE(base::Contains(Evaluate("short").text(), "~"));
  EXPECT_TRUE(
      Evaluate("Fn2Lfn(short)").text().ends_with(R"(\Long Folder Name\Long File Name.text)"));
  Expect({
      {R"(Fn2Lfn('C:\WINDOWS\..\New Folder\'))", R"(C:\windows\..\New Folder\)"},
      {R"(Fn2Lfn('C:\') + Fn2Lfn('No Folder'))", R"(C:\No Folder)"},
      {"lfn2sfn(folder + '\\none')", ""},
  });
}

TEST_F(Services, ReadLinesOfAnyLength) {
  const std::vector<std::string> lines = {
      std::string(20000, 'a'), std::string(7999, 'b'), std::string(8000, 'c'), "", "d", "e", "f"};
  const std::string path = folder_.Write(
      "lines.txt", lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n\r\nd\ne\rf");
  const win32::UniqueHandle file(
      CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  for (const std::string& line : lines) EXPECT_EQ(fGetLongS(HandleToLong(file.get())), line);
  EXPECT_EQ(fGetLongS(HandleToLong(file.get())), "");
}

TEST_F(Services, ListAndMapDrives) {
  SetArray("drives", {false});
  Expect({
      {"ListDrives(.F.)", 0},
      {"ListDrives(@drives) = ALen(drives) AND aScanRow(drives, 'C') > 0", true},
      {"NetGetUse('C:')", Value::Null()},
      {"NetUseDisk('Q:', 'no share', '', '') > 0", true},
  });
}

TEST_F(Services, DescribeTheNetworkAdapter) {
  const std::string list = Evaluate("GetNicInfo()").text();
  if (list.empty()) GTEST_SKIP() << "This machine has no network adapter.";
  EXPECT_EQ(screen_.browsed.size(), list.size() + 1);
  const std::string address = Evaluate("GetNicInfo('ip address')").text();
  EXPECT_EQ(base::Split(address, '.').size(), 4U);
  EXPECT_TRUE(base::Contains(screen_.output, "Current IP address: " + address + '\n'));
  const std::string hardware = Evaluate("GetNicInfo('MAC')").text();
  EXPECT_TRUE(hardware.empty() || hardware.size() % 3 == 2) << hardware;
  EXPECT_TRUE(Evaluate("GetNicInfo('DHCPON')").is_logical());
  EXPECT_EQ(Evaluate("GetNicInfo('unknown')").text().size(), list.size());
}

TEST_F(Services, Digest) {
  Expect({
      {"Hash('abc')", "900150983cd24fb0d6963f7d28e17f72"},
      {"Hash('', 'md2-hex')", "8350e5a3e24c153df2275c9f80692773"},
      {"Hash('abc', 'MD4-HEX')", "a448017aaf21d8525fc10ae87aa6729d"},
      {"Hash('abc', 'SHA-1-HEX')", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"Hash('abc', 'SHA256')", "ERROR-INVALID ALGORITHM"},
      {"Hash('abc', 'MAC')", "ERROR"},
  });
  EXPECT_EQ(base::ToHex(Evaluate("Hash('abc', 'SHA')").text()),
            "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST_F(Services, PassTheirOwnChecks) {
  CreateDirectoryA(R"(c:\temp)", nullptr);
  Expect({{"UnitTest_Util()", true}, {"TestTrueProper()", true}});
  EXPECT_EQ(screen_.messages.size(), 4U);

  DeleteFileA(R"(c:\temp\test.zip)");
  if (!RemoveDirectoryA(R"(c:\temp)")) return;
  Expect({{"UnitTest_Util()", false}});
  EXPECT_EQ(screen_.messages.back().text, "Error in ZipFile class.\r\n");
}

TEST_F(Services, MarshalRecordsThroughGlobalMemory) {
  for (const char* statement : {
           "inner = CreateObject('Struct')",
           "inner.AddField('a', 'WORD', 1)",
           "outer = CreateObject('Struct')",
           "outer.AddField('head', 'BYTE', 9)",
           "outer.AddField('inner', 'STRUCT', inner)",
           "outer.fld('inner.a') = 258",
           "resource = CreateObject('Struct_NETRESOURCE')",
           "resource.fld('dwType') = 1",
           "resource.fld('lpLocalName') = 'Q:' + CHR(0)",
       }) {
    runtime::Execute(runtime_, statement);
  }
  Expect({
      {"outer.structure == CHR(9) + CHR(2) + CHR(1)", true},
      {"outer.fld('INNER.A') + outer.fieldcount + ALEN(outer.arrfields)", 258 + 2 + 10},
      {"ASC(SUBSTR(resource.structure, 5, 1)) + LEN(resource.structure)", 1 + 32},
      {"resource.fld('lpLocalName') == 'Q:' + CHR(0)", true},
  });
  runtime::Execute(runtime_, "resource.bypassstructureprotection = .T.");
  runtime::Execute(runtime_, "resource.structure = 'ab'");
  Expect({{"resource.structure", "ab"}});
}

// What the system reads at an address that a record placed in memory, and whether it may.
std::optional<std::string> ReadThroughTheSystem(double address, size_t size) {
  std::string bytes(size, '\0');
  SIZE_T read = 0;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): records hand addresses over as numbers.
  const auto* at = reinterpret_cast<const void*>(static_cast<uintptr_t>(address));
  if (!ReadProcessMemory(GetCurrentProcess(), at, bytes.data(), size, &read)) return std::nullopt;
  return bytes.substr(0, read);
}

TEST_F(Services, PlaceRecordsWhereTheSystemReadsThem) {
  for (const char* statement : {
           "record = CreateObject('Struct')",
           "record.AddField('count', 'DWORD', 67305985)",  // 0x04030201
           "record.AddField('name', '@STRING', 'Tessa')",
           "address = record.StructureToPtr()",
       }) {
    runtime::Execute(runtime_, statement);
  }
  const double address = Evaluate("address").number();
  ASSERT_GT(address, 0);
  ASSERT_LT(address, 0x100000000);  // The record's 4-byte field holds it, on either build.
  const std::optional<std::string> record = ReadThroughTheSystem(address, 8);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->substr(0, 4), "\x01\x02\x03\x04");
  const double name = base::LoadLittleEndian<uint32_t>(*record, 4);
  EXPECT_EQ(ReadThroughTheSystem(name, 5), "Tessa");

  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  *reinterpret_cast<uint32_t*>(static_cast<uintptr_t>(address)) = 77;
  runtime::Execute(runtime_, "record.PtrToStructure(address)");
  Expect({{"record.fld('count')", 77}});
  runtime::Execute(runtime_, "record.FreePtr(address)");
}

TEST_F(Services, MeasureScreenFontsAndPaper) {
  Expect({
      {"ColorDepth() >= 8", true},
      {"TextWidth('iiiii', 'Courier New', 12)", 50},
      {"TextWidth('iiiii') = TextWidth('WWWWW', 'Courier New')", true},
      {"TextWidth('bold text', 'Arial', 20, 'B') > TextWidth('bold text', 'Arial', 20)", true},
      {"FontSizeCols('Courier New', 800, 80)", 13},
      {"FontSizeCols('Courier New', 50, 'iiiii')", 13},
      {"FontSizeRows('Courier New', 600, 30) < FontSizeRows('Courier New', 600, 20)", true},
      {"PrtCaps(' high') + PrtCaps(3)", 22},
      {"PrtCaps('wd') + PrtCaps(4)", 17},
      {"PrtCaps('height')", true},
  });
}

}  // namespace
}  // namespace util
