#include "util/byte_packing.h"
#include "win32/handles.h"
#include "windows_fixture.h"

namespace util {
namespace {

using Processes = WindowsFixture;

TEST_F(Processes, GiveTheirExitCodes) {
  Expect({
      {"RunExitCode('cmd.exe', folder, '/c echo x>made.txt & exit 3')", 3},
      {"RunExitCode('cmd.exe', .F., '/c exit 259')", 259},
      {"RunExitCode('no such program.exe', '', '')", -1},
  });
  EXPECT_TRUE(folder_.Snapshot().contains("made.txt"));
}

TEST_F(Processes, ExplainWhyAFileDidNotOpen) {
  Set("unknown", folder_.Write("file.no_such_type", "x"));
  Expect({
      {"LaunchAssociatedFile(unknown)", "No application is associated with this file"},
      {"LaunchAssociatedFile(unknown + '.txt')", "File not found"},
      {"ShellExec(unknown + '.txt')", 2},
      {R"(ExecWithPrms('"%1"', '', 'cmd.exe" "/c'))", 5},
  });
}

TEST_F(Processes, ExpandVariablesAndErrorCodes) {
  SetEnvironmentVariableA("UTIL_TEST", "some value");
  Expect({{"ExpEnvStr('<%UTIL_TEST%>')", "<some value>"}, {"ExpEnvStr('%UTIL_TEST%', 5)", ""}});

  const std::string message = Evaluate("WinErrMsg(2)").text();
  EXPECT_EQ(message.size(), 127U);
  EXPECT_NE(message.find("\r\n  "), std::string::npos);
  Expect({{"GetFileAttrib(folder + '\\none') + WinErrMsg()", "error" + message},
          {"WinErrMsg(987654)", std::string(128, ' ')}});

  const std::string record = Evaluate("getStartupInfo()").text();
  EXPECT_EQ(record, "D" + std::string(43, '\0') + num2dword(1) + '\3' + std::string(19, '\0'));
}

TEST_F(Processes, FindWindowsByTitle) {
  Expect({{"FindAppWindow()", -1}, {"BringWindowToTop('no such title')", 0}});
  const auto create = [](const std::string& title, HWND parent) {
    return CreateWindowA("STATIC", title.c_str(), parent ? WS_CHILD : WS_POPUP, 0, 0, 9, 9, parent,
                         nullptr, nullptr, nullptr);
  };
  const std::string caption = screen_.MainWindowCaption();
  const win32::Unique<HWND, DestroyWindow> main_window(create(caption, nullptr));
  HWND direct = create("Direct", main_window.get());
  create("Hidden", direct);
  create("", main_window.get());
  HWND nested = create("Nested", create("", main_window.get()));
  Set("caption", caption);
  Expect({
      {"FindWindow(caption)", HandleToLong(main_window.get())},
      {"FindAppWindow()", HandleToLong(main_window.get())},
      {"FindAppWindow('Direct')", HandleToLong(direct)},
      {"FindAppWindow('Nested')", HandleToLong(nested)},
      {"FindAppWindow('Hidden')", 0},
      {"BringWindowToTop(caption) > 0 AND BringWindowToTop(FindAppWindow('Nested')) > 0", true},
  });
}

TEST_F(Processes, KeepTextsInTheRegistry) {
  Set("root", Evaluate("util_HKEY_CURRENT_USER()"));
  Set("key", "Software\\UtilTest" + std::to_string(GetCurrentProcessId()));
  Set("longest", std::string(255, 'x'));
  Expect({
      {R"(WriteRegistryString(root, key + '\sub', 'name', longest))", true},
      {R"(ReadRegistryString(2147483649, key + '\sub', 'name') == longest)", true},
      {R"(WriteRegistryString(root, key, 'long', longest + 'x'))", true},
      {R"(ReadRegistryString(root, key, 'long'))", Value::Null()},
      {R"(WriteRegistryString(root, key, 'empty', ''))", true},
      {R"(ReadRegistryString(CreateRegistryKey(root, key), '', 'empty'))", ""},
      {R"(DeleteRegistryValue(root, key, 'empty'))", true},
      {R"(ReadRegistryString(root, key, 'empty'))", Value::Null()},
      {R"(DeleteRegistryValue(root, key, 'empty'))", Value::Null()},
      {"_util_error", ERROR_FILE_NOT_FOUND},
      {R"(DeleteRegistryKey(root, key))", Value::Null()},
      {R"(DeleteRegistryKey(root, key + '\sub') AND DeleteRegistryKey(root, key))", true},
      {"_util_error", 0},
      {R"(WriteRegistryString(12345, key, 'name', 'text'))", Value::Null()},
  });
}

}  // namespace
}  // namespace util
