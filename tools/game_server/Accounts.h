#pragma once
// The outside accounts (Facebook, Sign in with Apple) the loopback server
// accepts. It cannot ask the outside services, so it checks a token against
// its own table, kept as digests: an account is known by its kind and the
// SHA-256 of its token. A person or a test writes them in the accounts file:
//
//   {"accounts": [
//     {"kind": "facebook", "tokenSha256": "<64 hex digits>", "id": "1000100010001",
//      "name": "Local Player", "email": "player@example.com"},
//     {"kind": "apple", "tokenSha256": "<64 hex digits>", "id": "000123.abc"}
//   ]}
//
// "name" and "email" may be left out. The file is re-read whenever an outside
// token is checked and put into the store (Store::PutOutsideAccount), which
// tests may also fill directly. A token it does not know is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Store.h"

namespace Loopback {

inline constexpr std::string_view kFacebookKind = "facebook";
inline constexpr std::string_view kAppleKind = "apple";
inline constexpr std::string_view kEmailKind = "email";

// SHA-256 of a token, lower-case hex: how tokens are kept and looked up.
std::string TokenDigest(std::string_view token);

// The file's accounts; no value with the reason in `error` when the text is
// not such a list (an unknown kind, a digest that is not 64 hex digits, an
// entry without id, a token listed twice).
std::optional<std::vector<Store::OutsideAccount>> ParseOutsideAccounts(std::string_view jsonText, std::string& error);
std::optional<std::vector<Store::OutsideAccount>> LoadOutsideAccounts(const std::string& path, std::string& error);

// A fresh six-digit e-mail code from the cryptographic generator; empty when
// the generator fails.
std::string NewEmailCode();
// A plausible address: one "@" with text on both sides, a dot in the domain,
// no blanks or control characters, at most 254 characters.
bool IsEmailAddress(std::string_view address);

}  // namespace Loopback
