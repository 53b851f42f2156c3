// Reply decoding: the transport's body transforms (RC4, gunzip) and the
// protobuf reply envelope, plus the reply headers the client reads.
//
// Input: one flags byte, the reply type's name (any message type of the
// protocol, "SGetProfile") and a line break, then the body.
//   flags bit 0  the body is gzipped ("x-gzip")
//   flags bit 1  the body is plain: the target enciphers it first, so the
//                fuzzer reaches the gzip and protobuf layers directly
//   flags bit 2  the body is also read as reply headers, one "name: value"
//                per line
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include "FuzzSupport.h"
#include "net/APITransport.h"
#include "sdk/Ciphers.h"

namespace {

namespace API = CorvaneKit::Network::API;

constexpr std::string_view kSecret = "fuzz-api-secret";

CorvaneKit::Network::HttpHeaders HeaderLines(std::string_view text) {
  CorvaneKit::Network::HttpHeaders headers;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    auto value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  return headers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  // The protobuf library logs every malformed text field; nobody reads that here.
  static auto* const protobufLog = google::protobuf::SetLogHandler(nullptr);
  (void)protobufLog;
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  std::string_view rest = fuzzsupport::Text(data + 1, size - 1);
  const auto newline = rest.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string_view replyName = rest.substr(0, newline);
  const std::string_view body = rest.substr(newline + 1);
  const auto secret = CorvaneKit::AsBytes(kSecret);

  CorvaneKit::Bytes wire(body.begin(), body.end());
  if (flags & 2) {
    auto sealed = CorvaneKit::RC4::Encrypt(secret, wire);
    if (sealed) wire = *sealed;
  }
  try {
    auto reply = API::DecodeReplyBody(wire, flags & 1, secret, replyName);
    if (reply) (void)reply->ByteSizeLong();
  } catch (const std::exception& error) {
    (void)API::ExceptionText(error);
  }

  if (flags & 4) {
    auto headers = HeaderLines(body);
    (void)API::ParseErrorNumber(headers);
    (void)API::ParseErrorMessage(headers);
    (void)API::ParseServerTimes(headers);
  }
  return 0;
}
