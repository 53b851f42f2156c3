#pragma once
// The wire side of one API request: the request headers' names, the body
// transforms (serialise, gzip above 1024 bytes where the endpoint allows it,
// RC4 under the API secret) and the reading of a finished exchange into one
// result for the caller. No state; the API manager drives it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/error_code.proto.h"
#include "platform/HttpClient.h"
#include "sdk/Ciphers.h"

namespace google::protobuf {
class Message;
}

namespace CorvaneKit::Network::API {

using ErrorCode = Protocol::ErrorCode;
using Message = google::protobuf::Message;

// Bodies longer than this are compressed when the endpoint allows it.
constexpr std::size_t kGzipThreshold = 1024;

// Raised when a reply body cannot be read as the expected reply.
class ReplyReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EncodedBody {
  Bytes bytes;
  bool compressed = false;
};

// Serialises `request`, compresses it when `allowGzip` and it is longer than
// 1024 bytes, and enciphers it with RC4 under `secret`. An empty message gives
// an empty body.
EncodedBody EncodeRequestBody(const Message& request, bool allowGzip, ByteView secret);

// Deciphers a reply body, gunzips it when `gzipped` (and not empty) and parses
// it as the message named `replyName`; empty bytes give a default reply.
// Throws on any failure (ReplyReadError, GzipError), also for a body that
// inflates to more than `maxInflatedBytes` (0: no limit). With `plainOut` the
// plain wire bytes that were parsed are kept there too.
std::unique_ptr<Message> DecodeReplyBody(ByteView body, bool gzipped, ByteView secret, std::string_view replyName,
                                         std::size_t maxInflatedBytes = 0, std::string* plainOut = nullptr);

// "x-errno": the first value as a 32-bit signed number; 1 when missing or not a number.
std::int32_t ParseErrorNumber(const HttpHeaders& headers);
// "x-errmsg": the first value; "Unknow" when missing.
std::string ParseErrorMessage(const HttpHeaders& headers);
// "x-server-time": every value that is an unsigned 64-bit decimal number, in order.
std::vector<std::uint64_t> ParseServerTimes(const HttpHeaders& headers);

// The type name and message of an exception, from the innermost one of a
// nested chain ("CorvaneKit::Network::API::GzipError: gzip: ...").
std::string ExceptionText(const std::exception& error);
std::string ExceptionText(const std::exception_ptr& error);

// What a finished exchange comes to.
struct ReplyOutcome {
  bool success = false;               // reply callback; otherwise error callback
  ErrorCode code = Protocol::SUCCESS;  // the error number when !success
  std::string text;                    // the error text when !success
  std::shared_ptr<const Message> message;  // the parsed reply, when one was read
  std::string plain;                       // its plain wire bytes, when asked for
  std::vector<std::uint64_t> serverTimes;  // syncs to make, in order
  std::exception_ptr readFailure;          // the reply could not be read (to report)

  static ReplyOutcome Error(ErrorCode code, std::string text) {
    ReplyOutcome outcome;
    outcome.code = code;
    outcome.text = std::move(text);
    return outcome;
  }
};

// Reads a transfer that is no longer pending, for the request `requestName`.
// `isReplyType` tells whether a parsed reply is of the caller's reply class.
// A reply refused for its size (the body over the transfer's limit, or
// inflating to more than `maxInflatedBytes`) also writes one warning to the
// log: the request's name, the size seen and the cap.
// Token reactions and server-time syncs are left to the caller. With
// `keepPlain` a read reply's plain wire bytes are kept in the outcome.
ReplyOutcome ReadOutcome(const HttpTransfer& transfer, ByteView secret, std::string_view requestName,
                         const std::function<bool(const Message&)>& isReplyType, std::size_t maxInflatedBytes = 0,
                         bool keepPlain = false);

// One warning for a reply refused by a cap: the request's name, the size seen
// (e.g. "its body of at least 8003 bytes") and the cap with its setting's
// name. Nothing of the request or the reply goes into it.
void LogRefusedReply(std::string_view requestName, const std::string& seen, std::size_t cap,
                     std::string_view setting);

}  // namespace CorvaneKit::Network::API
