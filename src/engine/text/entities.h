// Character entities: &amp; &lt; &gt; &quot; &lbrace; &rbrace;, the Latin-1 names from &nbsp; to
// &yuml;, and decimal codes such as &#233;. Names are case-sensitive.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with every entity replaced. An unknown entity that ends in ";" disappears. An "&" stays
// as written when a blank or another "&" comes before any ";", and when the text ends in an unknown
// name ("AT&T").
std::string DecodeEntities(std::string_view text);

// What an entity's name or decimal code stands for (a leading "&" is ignored); empty when unknown.
std::string EntityChar(std::string_view name);

// Codes 32 to 255 give their character and 9 gives eight spaces; others give the empty text.
std::string CharCodeText(int code);

}  // namespace engine
