#include "runtime/binding/bind.h"
#include "util/byte_packing.h"
#include "util/library.h"
#include "util/number_text.h"

namespace util {

void BindNumbers(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "cNum", &cNum);
  Bind(library, "CommaStr", &CommaStr);
  Bind(library, "aStr",
       [](std::optional<double> number, std::optional<int> width, std::optional<int> decimals) {
         return number ? aStr(*number, width.value_or(kDefaultWidth), decimals.value_or(0)) : "";
       });
  Bind(library, "Int2Hex", &Int2Hex);
  Bind(library, "UnHex", &UnHex);
  Bind(library, "BinaryStr", &BinaryStr);
  Bind(library, "BinaryToInt", &BinaryToInt);
  Bind(library, "Odd", &Odd);
  Bind(library, "IsOdd", &IsOdd);
  Bind(library, "Even", &Even);
  Bind(library, "IsEven", &IsEven);
  Bind(library, "Inc", &Inc);

  Bind(library, "num2dword", &num2dword);
  Bind(library, "num2Long", &num2Long);
  Bind(library, "num2word", &num2word);
  Bind(library, "buf2dword", &buf2dword);
  Bind(library, "buf2Long", &buf2Long);
  Bind(library, "buf2word", &buf2word);
}

}  // namespace util
