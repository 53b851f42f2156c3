#include <sstream>
#include "assets/AssetUtils.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace CorvaneKit::Asset {
namespace {

struct Md5 {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;
  void Update(const void* data, std::size_t size) {
    if (ok && size) ok = EVP_DigestUpdate(ctx.get(), data, size) == 1;
  }
  std::string Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return {};
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
      out += digits[digest[i] >> 4];
      out += digits[digest[i] & 15];
    }
    return out;
  }
};

}  // namespace

std::string AssetUtils::BuildFileMd5(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Md5 md5;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    md5.Update(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return {};
  return md5.Hex();
}

std::string AssetUtils::Md5Hex(std::span<const std::uint8_t> bytes) {
  Md5 md5;
  md5.Update(bytes.data(), bytes.size());
  return md5.Hex();
}

void AssetUtils::Empty(const std::string& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove_all(entry.path());
}

std::optional<std::string> AssetUtils::ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace CorvaneKit::Asset
