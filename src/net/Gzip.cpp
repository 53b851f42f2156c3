#include "net/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace CorvaneKit::Network::API {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's switch for the gzip wrapper
constexpr std::size_t kMinCapacity = 4 * 1024;
// Deflate packs at most about 1032 bytes into one, so a trailer stating more
// than that of the input is not believed (nor allowed to reserve gigabytes).
constexpr std::size_t kMaxDeflateRatio = 1032;

std::string ZlibText(const char* what, int code, const z_stream& stream) {
  std::string text = std::string("gzip: ") + what + " (" + std::to_string(code);
  if (stream.msg != nullptr) text += ", " + std::string(stream.msg);
  return text + ")";
}

// The length the last member's trailer states (the input's size modulo 2^32),
// bounded by what the input can hold and by the limit; at least a small block.
std::size_t InitialCapacity(ByteView data, std::size_t maxBytes) {
  std::size_t stated = 0;
  if (data.size() >= 18) {
    const std::uint8_t* tail = data.data() + data.size() - 4;
    stated = static_cast<std::size_t>(tail[0]) | static_cast<std::size_t>(tail[1]) << 8 |
             static_cast<std::size_t>(tail[2]) << 16 | static_cast<std::size_t>(tail[3]) << 24;
  }
  stated = std::min(stated, data.size() * kMaxDeflateRatio);
  if (maxBytes != 0) stated = std::min(stated, maxBytes);
  return std::max(stated, std::min(kMinCapacity, maxBytes != 0 ? maxBytes : kMinCapacity));
}

}  // namespace

Bytes Gzip(ByteView data) {
  if (data.size() > UINT_MAX) throw GzipError("gzip: input too large");
  z_stream stream{};
  int rc = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
  if (rc != Z_OK) throw GzipError(ZlibText("cannot start compression", rc, stream));
  Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  rc = deflate(&stream, Z_FINISH);
  const std::size_t written = stream.total_out;
  deflateEnd(&stream);
  if (rc != Z_STREAM_END) throw GzipError(ZlibText("compression failed", rc, stream));
  out.resize(written);
  return out;
}

Bytes Gunzip(ByteView data, std::size_t maxBytes) {
  if (data.size() > UINT_MAX) throw GzipError("gzip: input too large");
  z_stream stream{};
  int rc = inflateInit2(&stream, kGzipWindowBits);
  if (rc != Z_OK) throw GzipError(ZlibText("cannot start decompression", rc, stream));
  auto fail = [&](const std::string& why) {
    inflateEnd(&stream);
    throw GzipError(why);
  };
  // One buffer of the size the trailer states, so that a whole reply inflates
  // in one pass; it grows (doubling, never past the limit plus one byte) only
  // when the trailer understates, as in a stream of several members.
  Bytes out(InitialCapacity(data, maxBytes));
  std::size_t used = 0;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  // A gzip stream is a series of members; each must be complete.
  while (true) {
    if (used == out.size()) {
      std::size_t grown = std::max(out.size() * 2, kMinCapacity);
      if (maxBytes != 0) grown = std::min(grown, maxBytes + 1);
      out.resize(grown);
    }
    const std::size_t room = std::min<std::size_t>(out.size() - used, UINT_MAX);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(room);
    rc = inflate(&stream, Z_NO_FLUSH);
    used += room - stream.avail_out;
    if (maxBytes != 0 && used > maxBytes) {
      inflateEnd(&stream);
      throw GzipLimitError("gzip: the data inflates to more than " + std::to_string(maxBytes) + " bytes", used,
                           maxBytes);
    }
    if (rc == Z_STREAM_END) {
      if (stream.avail_in == 0) break;
      inflateReset(&stream);
      continue;
    }
    if (rc == Z_OK) continue;
    // Z_BUF_ERROR with output room left: no input remains, the member is cut short.
    if (rc == Z_BUF_ERROR && stream.avail_out != 0) fail("gzip: the stream ends before its end marker");
    if (rc != Z_BUF_ERROR) fail(ZlibText("not valid gzip data", rc, stream));
  }
  inflateEnd(&stream);
  out.resize(used);
  return out;
}

}  // namespace CorvaneKit::Network::API
