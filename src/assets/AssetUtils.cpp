/*
 * Computes md5 digests of files and byte spans, writes them as hex text, reads whole files and
 * empties folders. Hashing goes through one small OpenSSL wrapper that remembers its first
 * failure, so callers feed it without checks and a failed digest comes out empty at the end.
 */
#include <sstream>
#include "assets/AssetUtils.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/Log.h"

namespace CorvaneKit::Asset {
namespace {

struct Md5 {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
  // Initialised from ctx, so it must stay declared after it.
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;
  void Update(const void* data, std::size_t size) {
    if (ok && size) ok = EVP_DigestUpdate(ctx.get(), data, size) == 1;
  }
  std::vector<std::uint8_t> Digest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return {};
    return {digest, digest + length};
  }
  std::string Hex() { return AssetUtils::FormatMD5(Digest()); }
};

}  // namespace

std::string AssetUtils::BuildFileMd5(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  auto failed = [&path](const std::string& why) {
    engine::Debug::LogError("BuildFileMd5 " + path + ": " + why);
    return std::string();
  };
  if (std::filesystem::is_directory(path, ec)) return failed("is a directory");
  // Cleared so that an older error is not given as the reason.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return failed(errno ? std::strerror(errno) : "cannot be opened");
  Md5 md5;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last block usually comes up short and ends the loop, but gcount still tells how many of
    // its bytes to hash.
    md5.Update(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return failed("read error");
  return md5.Hex();
}

std::string AssetUtils::FormatMD5(std::span<const std::uint8_t> data) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (std::uint8_t b : data) {
    // High half first: 0x3F gives "3f".
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<std::uint8_t> AssetUtils::CreateMD5(std::span<const std::uint8_t> data) {
  Md5 md5;
  md5.Update(data.data(), data.size());
  return md5.Digest();
}

std::string AssetUtils::Md5Hex(std::span<const std::uint8_t> bytes) { return FormatMD5(CreateMD5(bytes)); }

void AssetUtils::Empty(const std::string& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove_all(entry.path());
}

std::optional<std::string> AssetUtils::ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Only a real read error counts: an empty file sets the fail bit on the text stream, not on the
  // input, and gives an empty text.
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace CorvaneKit::Asset
