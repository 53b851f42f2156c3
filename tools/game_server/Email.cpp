#include "game_server/Email.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game_server/Accounts.h"
#include "game_server/Handlers.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace Loopback {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;
using CorvaneKit::Hash;

// Cost of the key derivation: 16 MiB and a few tens of milliseconds per try.
constexpr std::uint64_t kScryptN = 1 << 14;
constexpr std::uint64_t kScryptR = 8;
constexpr std::uint64_t kScryptP = 1;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;
// Limits a stored record may ask for, so that a broken one cannot make a check run away.
constexpr std::uint64_t kMaxN = 1 << 20;
constexpr std::uint64_t kMaxRP = 16;
constexpr std::size_t kMaxPasswordBytes = 1024;

std::optional<std::vector<unsigned char>> Derive(std::string_view password, const std::vector<unsigned char>& salt,
                                                 std::uint64_t n, std::uint64_t r, std::uint64_t p,
                                                 std::size_t keyBytes) {
  std::vector<unsigned char> key(keyBytes);
  // Room for the derivation's own memory (128 * N * r bytes) and a little more.
  const std::uint64_t maxMem = 128 * n * r + (1 << 20);
  if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, maxMem, key.data(),
                     key.size()) != 1)
    return std::nullopt;
  return key;
}

std::string Hex(const std::vector<unsigned char>& bytes) {
  return Hash::ToHex(CorvaneKit::ByteView(bytes.data(), bytes.size()));
}

std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> out(hex.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned value = 0;
    const char* first = hex.data() + 2 * i;
    auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    if (ec != std::errc{} || end != first + 2) return std::nullopt;
    out[i] = static_cast<unsigned char>(value);
  }
  return out;
}

std::optional<std::uint64_t> Number(std::string_view text) {
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

template <class T>
const T& As(const Message& message) {
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

}  // namespace

std::string HashEmailPassword(std::string_view password) {
  auto salt = CorvaneKit::RandomBytes(kSaltBytes);
  if (!salt) return {};
  const std::vector<unsigned char> saltBytes(salt->begin(), salt->end());
  auto key = Derive(password, saltBytes, kScryptN, kScryptR, kScryptP, kKeyBytes);
  if (!key) return {};
  return "scrypt$" + std::to_string(kScryptN) + "$" + std::to_string(kScryptR) + "$" + std::to_string(kScryptP) +
         "$" + Hex(saltBytes) + "$" + Hex(*key);
}

bool CheckEmailPassword(std::string_view record, std::string_view password) {
  const auto parts = Split(record, '$');
  if (parts.size() != 6 || parts[0] != "scrypt") return false;
  const auto n = Number(parts[1]), r = Number(parts[2]), p = Number(parts[3]);
  const auto salt = FromHex(parts[4]), expected = FromHex(parts[5]);
  if (!n || !r || !p || !salt || !expected) return false;
  // N must be a power of two above 1.
  if (*n < 2 || *n > kMaxN || (*n & (*n - 1)) != 0 || *r < 1 || *r > kMaxRP || *p < 1 || *p > kMaxRP) return false;
  if (expected->size() > 64) return false;
  auto key = Derive(password, *salt, *n, *r, *p, expected->size());
  return key && CRYPTO_memcmp(key->data(), expected->data(), key->size()) == 0;
}

// A password binding takes the address for the player, as a code binding
// does; binding the player's own address again replaces its password.
Handlers::Outcome Handlers::BindEmail(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CBindEmail>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (!IsEmailAddress(request.email())) return Fail(P::EMAIL_FORMAT_ERROR, "not an e-mail address");
  if (request.password().empty()) return Fail(P::PARAMETER_ERROR, "password missing");
  if (request.password().size() > kMaxPasswordBytes) return Fail(P::PARAMETER_ERROR, "password too long");
  if (auto owner = store.PlayerForOutside(kEmailKind, request.email()); owner && *owner != playerId)
    return Fail(P::EMAIL_ALREADY_BINDED_ERROR, "e-mail address already bound to another player");
  if (auto bound = store.BindingOf(playerId, kEmailKind); bound && bound->outsideId != request.email())
    return Fail(P::PARAMETER_ERROR, "another e-mail address is bound to this player");
  const std::string record = HashEmailPassword(request.password());
  if (record.empty()) return Fail(P::UNKNOWN_ERROR, "the password could not be kept");
  store.UnbindOutside(playerId, kEmailKind);
  switch (store.BindOutside(playerId, kEmailKind, request.email(), record, request.email(), now)) {
    case Store::BindResult::OtherPlayer:
      return Fail(P::EMAIL_ALREADY_BINDED_ERROR, "e-mail address already bound to another player");
    case Store::BindResult::PlayerHasAnother:
      return Fail(P::PARAMETER_ERROR, "another e-mail address is bound to this player");
    case Store::BindResult::Bound:
      break;
  }
  return {P::SUCCESS, {}, std::make_unique<P::SBindEmail>()};
}

std::optional<std::uint64_t> Handlers::EmailPasswordPlayer(std::string_view email, std::string_view password) {
  if (password.empty() || password.size() > kMaxPasswordBytes) return std::nullopt;
  auto owner = store.PlayerForOutside(kEmailKind, email);
  if (!owner) return std::nullopt;
  auto binding = store.BindingOf(*owner, kEmailKind);
  if (!binding || binding->outsideId != email || !CheckEmailPassword(binding->name, password)) return std::nullopt;
  return owner;
}

Handlers::Outcome Handlers::UnbindEmail(const Message& message, std::uint64_t playerId, std::int64_t) {
  As<P::CUnbindEmail>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  store.UnbindOutside(playerId, kEmailKind);
  return {P::SUCCESS, {}, std::make_unique<P::SUnbindEmail>()};
}

}  // namespace Loopback
