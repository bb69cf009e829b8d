#include "engine/text/str_funcs.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/environment.h"

namespace engine {
namespace {

constexpr bool IsTrimmed(char c) { return c == ' ' || c == '\r' || c == '\xFF'; }

}  // namespace

std::string_view StrRight(std::string_view text, std::size_t count) {
  return text.substr(text.size() - std::min(count, text.size()));
}

std::string_view StrLeft(std::string_view text, std::size_t count) { return text.substr(0, count); }

std::string_view StrTrimRight(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view StrTrimLeft(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view StrTrim(std::string_view text) { return StrTrimLeft(StrTrimRight(text)); }

bool StrIsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::size_t StrAt(std::string_view pattern, std::string_view text) {
  const std::size_t index = pattern.empty() ? std::string_view::npos : text.find(pattern);
  return index == std::string_view::npos ? 0 : index + 1;
}

std::size_t StrAtI(std::string_view pattern, std::string_view text) {
  const std::size_t index =
      pattern.empty() ? std::string_view::npos : base::FindIgnoreCase(text, pattern);
  return index == std::string_view::npos ? 0 : index + 1;
}

std::string StrReplaceAll(std::string_view text, std::string_view pattern,
                          std::string_view replacement) {
  return base::ReplaceAll(text, pattern, replacement);
}

std::string StrReplaceAllI(std::string_view text, std::string_view pattern,
                           std::string_view replacement) {
  std::string result;
  while (const std::size_t position = StrAtI(pattern, text)) {
    result.append(text.substr(0, position - 1)).append(replacement);
    text.remove_prefix(position - 1 + pattern.size());
  }
  return result.append(text);
}

std::string StrRepeat(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result.append(text);
  return result;
}

std::string StrInsertAt(std::string_view text, std::string_view insertion,
                        std::ptrdiff_t position) {
  const std::ptrdiff_t index = std::clamp<std::ptrdiff_t>(position, 1, std::ssize(text) + 1) - 1;
  return std::string(text).insert(static_cast<std::size_t>(index), insertion);
}

std::string PathAddSlash(std::string_view path) {
  return std::string(path).append(path.ends_with('\\') ? "" : "\\");
}

std::string EnvValue(const std::string& name) {
  return std::string(StrTrim(base::EnvironmentValue(name)));
}

}  // namespace engine
