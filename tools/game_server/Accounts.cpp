/*
 * Supplies the checks and values that account handling rests on: it reads the list of outside
 * accounts, digests tokens, draws email codes and tests the form of email addresses.
 * LoadOutsideAccounts reads the file and leaves the checking to ParseOutsideAccounts, which
 * accepts the list whole or not at all. The functions share no state.
 */
#include "game_server/Accounts.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "sdk/Ciphers.h"

namespace Loopback {

// SHA-256 yields 32 bytes, hence 64 hexadecimal digits, the length ParseOutsideAccounts demands of
// "tokenSha256". A failed digest throws, so no caller gets an empty or partial one.
std::string TokenDigest(std::string_view token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return CorvaneKit::Hash::ToHex(CorvaneKit::ByteView(digest, size));
}

// Stops at the first bad entry and names it by its position, counted from 0. On failure the list
// is dropped and error is set.
std::optional<std::vector<Store::OutsideAccount>> ParseOutsideAccounts(std::string_view jsonText, std::string& error) {
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("accounts") || !root["accounts"].is_array()) {
    error = "the accounts file is not an object with an \"accounts\" list";
    return std::nullopt;
  }
  std::vector<Store::OutsideAccount> list;
  std::set<std::pair<std::string, std::string>> tokens;
  int index = 0;
  for (const auto& item : root["accounts"]) {
    const std::string where = "account " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    // Refusing unknown keys reports a misspelled optional key instead of losing its value.
    // Checking here that each value is a string also keeps the item.value calls below from
    // throwing a type error.
    for (const auto& [key, value] : item.items()) {
      if (key != "kind" && key != "tokenSha256" && key != "id" && key != "name" && key != "email") {
        error = where + ": unknown key \"" + key + "\"";
        return std::nullopt;
      }
      if (!value.is_string()) {
        error = where + ": \"" + key + "\" must be a text";
        return std::nullopt;
      }
    }
    Store::OutsideAccount account;
    account.kind = item.value("kind", "");
    if (account.kind != kFacebookKind && account.kind != kAppleKind) {
      error = where + ": \"kind\" must be \"facebook\" or \"apple\"";
      return std::nullopt;
    }
    std::string digest = item.value("tokenSha256", "");
    // Folding comes before the digit check, so upper-case digests are accepted, and the same
    // digest in two spellings counts as one in the duplicate test.
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
      error = where + ": \"tokenSha256\" must be 64 hexadecimal digits";
      return std::nullopt;
    }
    account.tokenDigest = digest;
    account.outsideId = item.value("id", "");
    if (account.outsideId.empty()) {
      error = where + ": \"id\" is missing";
      return std::nullopt;
    }
    account.name = item.value("name", "");
    account.email = item.value("email", "");
    // The kind is part of the key, so the same digest may appear once under each kind.
    if (!tokens.insert({account.kind, account.tokenDigest}).second) {
      error = where + ": its token is listed twice";
      return std::nullopt;
    }
    list.push_back(std::move(account));
  }
  return list;
}

std::optional<std::vector<Store::OutsideAccount>> LoadOutsideAccounts(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read accounts file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto list = ParseOutsideAccounts(text.str(), error);
  if (!list) error = path + ": " + error;
  return list;
}

// The code is a text, so leading zeros count: "004217" is a valid result. An empty text means that
// no random bytes were available, which callers have to check for.
std::string NewEmailCode() {
  std::string code;
  while (code.size() < 6) {
    // If too many of the 16 bytes are dropped, the loop draws again and keeps the digits found so
    // far. A byte of 247 gives the digit 7.
    auto bytes = CorvaneKit::RandomBytes(16);
    if (!bytes) return {};
    // Bytes from 250 up are drawn again, so every digit is equally likely.
    for (auto b : *bytes)
      if (static_cast<unsigned>(b) < 250 && code.size() < 6) code.push_back(static_cast<char>('0' + b % 10));
  }
  return code;
}

// Tests the form only, not whether the address exists.
bool IsEmailAddress(std::string_view address) {
  if (address.empty() || address.size() > 254) return false;
  // As unsigned values, bytes from 0x80 up compare above the space, so non-ASCII characters pass
  // while spaces and control characters do not.
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) return false;
  const std::string_view domain = address.substr(at + 1);
  const auto dot = domain.find('.');
  return !domain.empty() && dot != std::string_view::npos && dot != 0 && dot != domain.size() - 1;
}

}  // namespace Loopback
