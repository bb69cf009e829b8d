// An automation client of the server that its argument names (by default Quillmar's). It does what
// each line of its input says: "Member" calls or reads, "Member argument" calls, and
// "Member=value" sets; a "|" in an argument stands for a line end, which a line cannot hold. It
// answers with a line of the seconds taken, a blank and the result.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "base/ascii.h"
#include "win32/com.h"
#include "win32/error.h"
#include "win32/text.h"

namespace {

std::string Invoke(IDispatch& server, std::string_view command) {
  const std::size_t end = command.find_first_of(" =");
  const bool has_argument = end != std::string_view::npos;
  const bool sets = has_argument && command[end] == '=';

  const win32::UniqueBstr name = win32::ToBstr(command.substr(0, end));
  BSTR names = name.get();
  DISPID member = 0;
  win32::CheckResult(server.GetIDsOfNames(IID_NULL, &names, 1, 0, &member), command);

  std::string text(has_argument ? command.substr(end + 1) : "");
  for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar)) {
    text.replace(bar, 1, "\r\n");
  }
  win32::Variant argument(text);
  DISPID value_marker = DISPID_PROPERTYPUT;
  DISPPARAMS arguments = {&argument, &value_marker, has_argument ? 1U : 0U, sets ? 1U : 0U};
  const WORD kind = sets ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  win32::Variant result;
  win32::CheckResult(
      server.Invoke(member, IID_NULL, 0, kind, &arguments, &result, nullptr, nullptr), command);
  return result.ToText();
}

void Serve(std::string_view prog_id) {
  const win32::Apartment apartment;
  CLSID server_class = {};
  win32::CheckResult(CLSIDFromProgID(win32::Widen(prog_id).c_str(), &server_class),
                     "Finding the server");
  win32::ComPtr<IDispatch> server;
  win32::CheckResult(CoCreateInstance(server_class, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                      reinterpret_cast<void**>(server.GetAddressOf())),
                     "Starting the server");

  std::array<char, 1024> line = {};
  while (std::fgets(line.data(), line.size(), stdin) != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const std::string result = Invoke(*server.Get(), base::Trim(line.data(), "\r\n"));
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::printf("%f %s\n", taken.count(), result.c_str());
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Serve(argc > 1 ? argv[1] : "Quillmar.QuillmarX");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
