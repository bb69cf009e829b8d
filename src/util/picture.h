#pragma once

#include <string>
#include <string_view>

// A picture is a text in which the first run of a letter, in either case, is a placeholder exactly
// as wide as what fills it. A picture without the letter comes back unchanged.
namespace util {

// Fills the run with `text`, repeated and cut as needed.
std::string FmtTrans(std::string_view picture, char letter, std::string_view text);

// Fills the run with a whole number: padded with zeros when the run begins in upper case, else with
// blanks. A number that is too long keeps its leading digits.
std::string FmtTrans(std::string_view picture, char letter, double number);

}  // namespace util
