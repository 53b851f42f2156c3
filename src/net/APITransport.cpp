/*
 * Turns a request message into the bytes that are posted and a finished transfer into one
 * ReplyOutcome. The two directions mirror each other: a request is serialised, optionally
 * compressed, then enciphered, while a reply is deciphered, inflated, then parsed. ReadOutcome
 * drives the reply side, first sorting out transport states and HTTP statuses, then decoding the
 * body and reading the headers. The decoding helpers report failure by throwing, and ReadOutcome
 * turns those exceptions into error outcomes. Nothing is kept between calls.
 */
#include "net/APITransport.h"

#include <cxxabi.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <typeinfo>

#include <google/protobuf/message.h>

#include "engine/Log.h"
#include "net/Gzip.h"
#include "protocol/MessageRegistry.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::API {
namespace {

// Readable class name for error texts; falls back to the raw type name when demangling fails. The
// demangler allocates its result with malloc, so it is released with free, which also accepts
// null.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Accepts the text only if all of it is one number in range. For a 32-bit signed type "12" gives
// 12, while "12 ", "+12" and "3000000000" give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The exception class depends on the direction: a request that cannot be enciphered throws a plain
// runtime_error, a reply that cannot be deciphered a ReplyReadError.
Bytes RC4OrThrow(bool encrypt, ByteView secret, ByteView data) {
  CipherResult<Bytes> result = encrypt ? RC4::Encrypt(secret, data) : RC4::Decrypt(secret, data);
  if (!result) {
    const std::string why = "RC4: " + (result.error.empty() ? std::string("no result") : result.error);
    if (encrypt) throw std::runtime_error(why);
    throw ReplyReadError(why);
  }
  return std::move(*result.value);
}

}  // namespace

void LogRefusedReply(std::string_view requestName, const std::string& seen, std::size_t cap,
                     std::string_view setting) {
  CorvaneKit::GameLog::LogWarning("[net] reply to " + std::string(requestName) + " refused: " + seen + ", over the cap of " +
                            std::to_string(cap) + " bytes (" + std::string(setting) + ")");
}

EncodedBody EncodeRequestBody(const Message& request, bool allowGzip, ByteView secret) {
  EncodedBody body;
  std::string plain = request.SerializeAsString();
  if (plain.empty()) return body;
  ByteView bytes = AsBytes(plain);
  // Declared outside the branch because `bytes` is only a view: the compressed data must live
  // until the cipher has read it.
  Bytes compressed;
  // The threshold is exclusive: 1024 serialised bytes go out uncompressed, 1025 are compressed.
  if (allowGzip && plain.size() > kGzipThreshold) {
    compressed = Gzip(bytes);
    bytes = compressed;
    body.compressed = true;
  }
  body.bytes = RC4OrThrow(true, secret, bytes);
  return body;
}

std::unique_ptr<Message> DecodeReplyBody(ByteView body, bool gzipped, ByteView secret, std::string_view replyName,
                                         std::size_t maxInflatedBytes, std::string* plainOut) {
  Bytes plain;
  if (!body.empty()) plain = RC4OrThrow(false, secret, body);
  // An empty body may still carry the gzip flag, and empty data is not a gzip stream, so inflating
  // is skipped.
  if (!plain.empty() && gzipped) plain = Gunzip(plain, maxInflatedBytes);
  std::string why;
  std::string wire = CorvaneKit::ToString(plain);
  auto message = Protocol::Parse(replyName, wire, &why);
  if (!message) throw ReplyReadError(why);
  // Moved out only after parsing succeeded, so a failed parse leaves the caller's string
  // untouched.
  if (plainOut != nullptr) *plainOut = std::move(wire);
  return message;
}

std::int32_t ParseErrorNumber(const HttpHeaders& headers) {
  const auto values = HeaderValues(headers, "x-errno");
  if (values.empty()) return Protocol::UNKNOWN_ERROR;
  return ParseWhole<std::int32_t>(values.front()).value_or(Protocol::UNKNOWN_ERROR);
}

std::string ParseErrorMessage(const HttpHeaders& headers) {
  auto values = HeaderValues(headers, "x-errmsg");
  return values.empty() ? std::string("Unknow") : std::move(values.front());
}

std::vector<std::uint64_t> ParseServerTimes(const HttpHeaders& headers) {
  std::vector<std::uint64_t> times;
  for (const std::string& value : HeaderValues(headers, "x-server-time"))
    if (auto time = ParseWhole<std::uint64_t>(value)) times.push_back(*time);
  return times;
}

// Recurses to the innermost exception and drops the outer texts: for A wrapping B wrapping C only
// C is described.
std::string ExceptionText(const std::exception& error) {
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& inner) {
    return ExceptionText(inner);
  } catch (...) {
    return TypeName(typeid(error)) + ": " + error.what() + " (inner exception of unknown type)";
  }
  return TypeName(typeid(error)) + ": " + error.what();
}

// A null pointer gives an empty text.
std::string ExceptionText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ExceptionText(e);
  } catch (...) {
    return "unknown exception";
  }
  return {};
}

ReplyOutcome ReadOutcome(const HttpTransfer& transfer, ByteView secret, std::string_view requestName,
                         const std::function<bool(const Message&)>& isReplyType, std::size_t maxInflatedBytes,
                         bool keepPlain) {
  switch (transfer.State()) {
    case HttpState::Finished: break;
    case HttpState::Error: {
      if (const auto refused = transfer.RefusedBody())
        LogRefusedReply(requestName, "its body of at least " + std::to_string(refused->seenBytes) + " bytes",
                        refused->limitBytes, "API_Reply_Max_Bytes");
      std::string why = transfer.Error();
      return ReplyOutcome::Error(Protocol::UNKNOWN_ERROR, why.empty() ? "http request error withou exception" : why);
    }
    case HttpState::Aborted: return ReplyOutcome::Error(Protocol::HTTP_ERROR, "http request aborted");
    case HttpState::ConnectionTimedOut:
    case HttpState::TimedOut: return ReplyOutcome::Error(Protocol::HTTP_TIMEOUT_ERROR, "http request timeout");
    default: return ReplyOutcome::Error(Protocol::UNKNOWN_ERROR, std::string("http state = ") + ToString(transfer.State()));
  }
  const HttpResponse* response = transfer.Response();
  if (response == nullptr) return ReplyOutcome::Error(Protocol::HTTP_ERROR, "empty response");
  // 304 is let through with the 2xx range; with an empty body it decodes to a default reply.
  if ((response->status < 200 || response->status > 299) && response->status != 304)
    return ReplyOutcome::Error(Protocol::HTTP_ERROR, std::to_string(response->status));

  ReplyOutcome outcome;
  try {
    // The reply class follows from the request's name, not from the caller's type, hence the
    // separate check below. An empty `isReplyType` accepts any class.
    std::shared_ptr<const Message> reply = DecodeReplyBody(
        response->body, HasHeader(response->headers, "x-gzip"), secret, Protocol::ReplyNameFor(requestName),
        maxInflatedBytes, keepPlain ? &outcome.plain : nullptr);
    if (isReplyType && !isReplyType(*reply))
      throw ReplyReadError("reply " + Protocol::BareName(*reply->GetDescriptor()) +
                           " is not of the requested reply type");
    outcome.serverTimes = ParseServerTimes(response->headers);
    const std::int32_t number = ParseErrorNumber(response->headers);
    // Set before the error number is judged, so an error outcome also carries the parsed reply.
    outcome.message = std::move(reply);
    // Zero and negative numbers count as success. A missing or unreadable "x-errno" became
    // UNKNOWN_ERROR (1), so such a reply takes the error branch.
    if (number < 1) {
      outcome.success = true;
    } else {
      outcome.code = static_cast<ErrorCode>(number);
      outcome.text = ParseErrorMessage(response->headers);
    }
  } catch (const GzipLimitError& error) {
    LogRefusedReply(requestName, "it inflates to at least " + std::to_string(error.inflatedBytes) + " bytes",
                    error.limitBytes, "API_Reply_Max_Inflated_Bytes");
    outcome = ReplyOutcome::Error(Protocol::UNKNOWN_ERROR, ExceptionText(std::current_exception()));
    outcome.readFailure = std::current_exception();
  } catch (...) {
    // Replaces the whole outcome, so plain bytes stored before a failed class check are dropped.
    // `readFailure` stays null for transport and status errors, which lets the caller tell an
    // unreadable reply from those.
    outcome = ReplyOutcome::Error(Protocol::UNKNOWN_ERROR, ExceptionText(std::current_exception()));
    outcome.readFailure = std::current_exception();
  }
  return outcome;
}

}  // namespace CorvaneKit::Network::API
