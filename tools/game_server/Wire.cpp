/*
 * Turns a request's path and method into its route, and a body into message bytes and back. The
 * route map is filled once on construction and only read afterwards. OpenBody undoes the cipher
 * and then the gzip; SealBody applies gzip and then the cipher, so a change to one side needs its
 * counterpart in the other.
 */
#include "game_server/Wire.h"

#include <zlib.h>

#include "net/APIConfig.h"
#include "net/Gzip.h"

namespace Loopback {
namespace {

using CorvaneKit::AsBytes;
using CorvaneKit::ByteView;
using CorvaneKit::RC4;

// Storing and looking up both build their keys here, so they agree on the form, as in "POST /x";
// matching is exact, case included.
std::string Key(std::string_view method, std::string_view path) {
  std::string key(method);
  key += ' ';
  key += path;
  return key;
}

// RC4 is its own inverse, so the one Encrypt call serves both opening and sealing.
std::string Cipher(ByteView secret, ByteView data) {
  auto result = RC4::Encrypt(secret, data);
  if (!result) throw std::runtime_error("RC4 failed: " + result.error);
  return CorvaneKit::ToString(*result);
}

// Gunzip with a ceiling on the output, so a small hostile body cannot make the
// server allocate without bound.
std::optional<std::string> BoundedGunzip(std::string_view data, std::string& error) {
  z_stream stream{};
  // 15 is the largest window; adding 16 makes zlib take a gzip header only.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) {
    error = "cannot start decompression";
    return std::nullopt;
  }
  std::string out;
  char chunk[64 * 1024];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - stream.avail_out);
    // Checked after each chunk, so the text passes the limit by at most 64 KiB.
    if (out.size() > kMaxMessageBytes) {
      error = "gzip body expands past " + std::to_string(kMaxMessageBytes) + " bytes";
      break;
    }
    if (rc == Z_STREAM_END) {
      if (stream.avail_in == 0) break;
      inflateReset(&stream);  // a further gzip member follows
      continue;
    }
    if (rc == Z_OK) continue;
    error = rc == Z_BUF_ERROR ? "gzip body ends before its end marker" : "body is not valid gzip";
    break;
  }
  inflateEnd(&stream);
  // The text doubles as the failure flag, so callers must pass `error` in empty.
  if (!error.empty()) return std::nullopt;
  return out;
}

}  // namespace

Routes::Routes() {
  // For entries with the same method and path, try_emplace keeps the first.
  for (const auto& [name, entry] : CorvaneKit::Network::API::APIConfig::APIEntries())
    byKey.try_emplace(Key(entry.method, entry.uri), Route{name, !entry.ignoreAuth});
}

const Route* Routes::Find(std::string_view path, std::string_view method) const {
  auto it = byKey.find(Key(method, path));
  return it == byKey.end() ? nullptr : &it->second;
}

std::optional<std::string> OpenBody(std::string_view body, bool gzipped, ByteView secret, std::string& error) {
  if (body.empty()) return std::string();
  if (body.size() > kMaxRequestBody) {
    error = "body larger than " + std::to_string(kMaxRequestBody) + " bytes";
    return std::nullopt;
  }
  std::string plain = Cipher(secret, AsBytes(body));
  if (!gzipped) return plain;
  return BoundedGunzip(plain, error);
}

std::string SealBody(std::string_view message, bool acceptGzip, ByteView secret, bool& gzipped) {
  // 1024 bytes go out plain, 1025 are packed; an empty message always reports false.
  gzipped = acceptGzip && message.size() > kGzipAbove;
  if (message.empty()) return {};
  if (!gzipped) return Cipher(secret, AsBytes(message));
  const auto packed = CorvaneKit::Network::API::Gzip(AsBytes(message));
  return Cipher(secret, packed);
}

}  // namespace Loopback
