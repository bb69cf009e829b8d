#include "runtime/binding/bind.h"
#include "util/win/scrambler_setting.h"
#include "util/win/windows_library.h"

namespace util {

void BindScrambler(runtime::Library& library) {
  const auto bind = [&, scrambler = ConfiguredScrambler()](std::string_view name, auto operation) {
    runtime::Bind(library, name, [scrambler, operation](std::string_view text) {
      return (scrambler.*operation)(text);
    });
  };
  bind("Scram", &Scrambler::Scram);
  bind("UnScram", &Scrambler::UnScram);
  bind("ValScram", &Scrambler::ValScram);
  bind("pwd", &Scrambler::pwd);
  bind("unpwd", &Scrambler::unpwd);
  bind("valPwd", &Scrambler::valPwd);
}

}  // namespace util
