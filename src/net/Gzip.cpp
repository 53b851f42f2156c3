#include "net/Gzip.h"

#include <zlib.h>

#include <climits>
#include <string>

namespace CorvaneKit::Network::API {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's switch for the gzip wrapper
constexpr std::size_t kChunk = 64 * 1024;

std::string ZlibText(const char* what, int code, const z_stream& stream) {
  std::string text = std::string("gzip: ") + what + " (" + std::to_string(code);
  if (stream.msg != nullptr) text += ", " + std::string(stream.msg);
  return text + ")";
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
  Bytes out;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  // A gzip stream is a series of members; each must be complete.
  while (true) {
    const std::size_t before = out.size();
    out.resize(before + kChunk);
    stream.next_out = out.data() + before;
    stream.avail_out = static_cast<uInt>(kChunk);
    rc = inflate(&stream, Z_NO_FLUSH);
    out.resize(before + (kChunk - stream.avail_out));
    if (maxBytes != 0 && out.size() > maxBytes) {
      inflateEnd(&stream);
      throw GzipLimitError("gzip: the data inflates to more than " + std::to_string(maxBytes) + " bytes", out.size(),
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
  return out;
}

}  // namespace CorvaneKit::Network::API
