#include "util/win/hash.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "win32/windows_api.h"

// Needs the Windows header before it.
#include <wincrypt.h>

namespace util {
namespace {

struct Algorithm {
  std::string_view name;
  ALG_ID id;
};

constexpr auto kAlgorithms = std::to_array<Algorithm>({
    {"MD2", CALG_MD2},
    {"MD4", CALG_MD4},
    {"MD5", CALG_MD5},
    {"SHA", CALG_SHA1},
    {"SHA1", CALG_SHA1},
    {"SHA-1", CALG_SHA1},
    {"MAC", CALG_MAC},
});

constexpr std::string_view kHexSuffix = "-HEX";
constexpr DWORD kLongestDigest = 20;

std::optional<std::string> Digest(std::string_view text, ALG_ID algorithm) {
  HCRYPTPROV provider = 0;
  if (!CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT)) {
    return std::nullopt;
  }
  const base::ScopeExit release([&] { CryptReleaseContext(provider, 0); });
  HCRYPTHASH hash = 0;
  if (!CryptCreateHash(provider, algorithm, 0, 0, &hash)) return std::nullopt;
  const base::ScopeExit destroy([&] { CryptDestroyHash(hash); });

  std::array<BYTE, kLongestDigest> digest{};
  DWORD length = kLongestDigest;
  const auto* bytes = reinterpret_cast<const BYTE*>(text.data());
  if (!CryptHashData(hash, bytes, static_cast<DWORD>(text.size()), 0) ||
      !CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &length, 0)) {
    return std::nullopt;
  }
  return std::string(digest.begin(), digest.begin() + length);
}

}  // namespace

std::string Hash(std::string_view text, std::string_view algorithm) {
  std::string name = base::ToUpper(base::Trim(algorithm));
  const bool as_digits = name.ends_with(kHexSuffix);
  if (as_digits) name.resize(name.size() - kHexSuffix.size());
  const auto* known = std::ranges::find(kAlgorithms, name, &Algorithm::name);
  if (known == kAlgorithms.end()) return "ERROR-INVALID ALGORITHM";

  // Not every provider refuses to start a keyed digest without its key.
  const auto digest = known->id == CALG_MAC ? std::nullopt : Digest(text, known->id);
  if (!digest) return "ERROR";
  return as_digits ? base::ToLower(base::ToHex(*digest)) : *digest;
}

}  // namespace util
