/*
 * Answers API requests over loopback HTTP with replies a test scripts. Each request passes through
 * Answer: Read routes and decodes it, the call is logged, a handler or a default picks the
 * ApiReply, and Encode with Body turns that into headers and wire bytes. HTTP threads and the test
 * share the handler maps and the call log under one mutex, while the secret is set once in the
 * constructor. UseApiServer then writes a settings file naming this server, so it needs a server
 * that is already constructed.
 */
#include "support/game/LoopbackApiServer.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "net/APIConfig.h"
#include "net/Gzip.h"
#include "protocol/MessageRegistry.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"

namespace testsupport {

namespace {

// The request name that the real server would route to: same path and logical method.
std::string RouteOf(const std::string& target, const std::string& method) {
  // Both parts must match, so one path can serve several requests told apart by method. A request
  // without "x-method" arrives here with an empty method.
  for (const auto& [name, entry] : CorvaneKit::Network::API::APIConfig::APIEntries())
    if (entry.uri == target && entry.method == method) return name;
  return {};
}

}  // namespace

// New() makes an empty message of the same concrete type, so the copy keeps its type behind the
// base pointer and the caller's message may be a temporary.
ApiReply ApiReply::With(const google::protobuf::Message& reply) {
  ApiReply answer;
  std::shared_ptr<google::protobuf::Message> copy(reply.New());
  copy->CopyFrom(reply);
  answer.message = std::move(copy);
  return answer;
}

// The body stays the default reply, as message is not set. An empty text leaves "x-errmsg" out
// rather than sending it blank.
ApiReply ApiReply::Error(int number, std::string message) {
  ApiReply answer;
  answer.errnoText = std::to_string(number);
  if (!message.empty()) answer.errmsg = std::move(message);
  return answer;
}

ApiReply ApiReply::Raw(int status, Bytes body, std::vector<HeaderLine> headers) {
  ApiReply answer;
  answer.status = status;
  // errnoText starts as "0", so it has to be cleared to keep "x-errno" off a plain HTTP answer.
  answer.errnoText.reset();
  // Even an empty body counts as set here, which stops Body from building a default reply.
  answer.rawBody = std::move(body);
  answer.extraHeaders = std::move(headers);
  return answer;
}

// The mutex guards the two handler maps and the call log; changed is signalled when the log grows.
struct LoopbackApiServer::Impl {
  std::string secret;
  std::mutex lock;
  std::condition_variable changed;
  std::map<std::string, Handler> byName;
  std::map<std::string, Handler> byPath;
  std::vector<ApiCall> calls;
  // Last, so that its connections stop before the state above goes.
  LoopbackHttpServer http;

  // Undoes the client's steps in reverse: decipher, gunzip, parse. A failure ends up in readError
  // instead of leaving the function, so an unreadable request is still logged and answered.
  ApiCall Read(const HttpCall& request) {
    ApiCall call;
    static_cast<HttpCall&>(call) = request;
    call.requestName = RouteOf(call.target, call.Header("x-method").value_or(""));
    // A path outside the endpoint table is plain HTTP: its body stays as received and is not
    // treated as an error.
    if (call.requestName.empty()) return call;
    try {
      Bytes plain;
      if (!call.body.empty()) {
        auto deciphered = CorvaneKit::RC4::Decrypt(CorvaneKit::AsBytes(secret), call.body);
        if (!deciphered) throw std::runtime_error("RC4: " + deciphered.error);
        plain = std::move(*deciphered.value);
      }
      if (call.Header("x-gzip") && !plain.empty()) plain = CorvaneKit::Network::API::Gunzip(plain);
      // Stored before parsing, so a test can look at the bytes even when the parse fails.
      call.plainBody = plain;
      std::string why;
      auto message = CorvaneKit::Network::API::Protocol::Parse(call.requestName, CorvaneKit::ToString(plain), &why);
      if (!message) throw std::runtime_error(why);
      call.message = std::move(message);
    } catch (const std::exception& error) {
      call.readError = error.what();
    }
    return call;
  }

  // Works from the inside out: serialise, compress, alterPlain, encipher, alterWire. A raw body
  // skips all of these, the two alter hooks included.
  Bytes Body(const ApiCall& call, const ApiReply& reply) {
    if (reply.rawBody) return *reply.rawBody;
    std::string plainText;
    if (reply.message) {
      plainText = reply.message->SerializeAsString();
    } else if (const auto* prototype = CorvaneKit::Network::API::Protocol::FindPrototype(
                   CorvaneKit::Network::API::Protocol::ReplyNameFor(call.requestName))) {
      plainText = prototype->SerializeAsString();  // every field at its default: no bytes
    }
    Bytes plain(plainText.begin(), plainText.end());
    if (reply.compress) plain = CorvaneKit::Network::API::Gzip(plain);
    if (reply.alterPlain) plain = reply.alterPlain(std::move(plain));
    Bytes wire;
    // An empty reply is sent as zero bytes without enciphering; alterWire can still add some
    // afterwards.
    if (!plain.empty()) {
      const std::string& key = reply.cipherKey.value_or(secret);
      wire = std::move(*CorvaneKit::RC4::Encrypt(CorvaneKit::AsBytes(key), plain).value);
    }
    if (reply.alterWire) wire = reply.alterWire(std::move(wire));
    return wire;
  }

  // The reply as it goes on the wire: the API headers, then the extra ones.
  HttpReply Encode(const ApiCall& call, const ApiReply& reply) {
    HttpReply out;
    out.status = reply.status;
    out.delay = reply.delay;
    out.cut = reply.cut;
    // A 304 answer carries no body in HTTP, so its body and "x-gzip" are both left out, whatever
    // the reply asks for.
    if (reply.status != 304) out.body = Body(call, reply);
    if (reply.errnoText) out.headers.emplace_back("x-errno", *reply.errnoText);
    if (reply.errmsg) out.headers.emplace_back("x-errmsg", *reply.errmsg);
    for (const std::string& time : reply.serverTimes) out.headers.emplace_back("x-server-time", time);
    // An explicit gzipHeader wins over compress: compress true with gzipHeader false sends zipped
    // bytes without the header, and the reverse flags bytes that are not zipped.
    if (reply.status != 304 && reply.gzipHeader.value_or(reply.compress)) out.headers.emplace_back("x-gzip", "1");
    for (const HeaderLine& header : reply.extraHeaders) out.headers.push_back(header);
    return out;
  }

  HttpReply Answer(const HttpCall& request) {
    ApiCall call = Read(request);
    Handler handler;
    {
      // The handler is copied out and run after the lock is released, so it may itself call On or
      // Calls without deadlock. The call is logged first, so WaitForCalls can return while the
      // handler is still working.
      std::lock_guard guard(lock);
      calls.push_back(call);
      // Path handlers serve only requests without a name. A named request with no handler of its
      // own goes on to the default reply, even if its path was given to OnPath.
      if (auto found = byName.find(call.requestName); !call.requestName.empty() && found != byName.end())
        handler = found->second;
      else if (auto path = byPath.find(call.target); call.requestName.empty() && path != byPath.end())
        handler = path->second;
    }
    changed.notify_all();
    ApiReply reply;
    if (handler) reply = handler(call);
    else if (call.requestName.empty()) reply = ApiReply::Raw(404, {});
    return Encode(call, reply);
  }
};

LoopbackApiServer::LoopbackApiServer(std::string secret) : impl(std::make_unique<Impl>()) {
  impl->secret = std::move(secret);
  // The lambda holds the heap address of Impl, not this. The secret is stored before the handler
  // is installed, since Answer reads it without the lock.
  impl->http.OnAnyPath([impl = impl.get()](const HttpCall& request) { return impl->Answer(request); });
  port = impl->http.Port();
}

LoopbackApiServer::~LoopbackApiServer() = default;

const std::string& LoopbackApiServer::Secret() const { return impl->secret; }

std::string LoopbackApiServer::Url() const { return impl->http.Url(); }

// A second handler for the same name replaces the first; a call already being answered goes on
// with its own copy.
void LoopbackApiServer::On(const std::string& requestName, Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->byName[requestName] = std::move(handler);
}

void LoopbackApiServer::OnPath(const std::string& target, Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->byPath[target] = std::move(handler);
}

// Returns a snapshot; the entries share their parsed messages with the log.
std::vector<ApiCall> LoopbackApiServer::Calls() const {
  std::lock_guard guard(impl->lock);
  return impl->calls;
}

std::size_t LoopbackApiServer::CallCount() const {
  std::lock_guard guard(impl->lock);
  return impl->calls.size();
}

bool LoopbackApiServer::WaitForCalls(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock guard(impl->lock);
  // The count is tested before waiting, so calls that came earlier satisfy it at once; false means
  // the limit ran out.
  return impl->changed.wait_for(guard, limit, [&] { return impl->calls.size() >= count; });
}

bool LoopbackApiServer::WaitForReplies(std::size_t count, std::chrono::milliseconds limit) const {
  return impl->http.WaitForReplies(count, limit);
}

// Settings other than the four replaced here keep their built-in values. Throws when the built-in
// resource cannot be loaded.
void UseApiServer(const LoopbackApiServer& server, int timeoutSeconds) {
  auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
  if (!settings) throw std::runtime_error("no built-in settings resource");
  (*settings)["version"] = "DEBUG";
  (*settings)["API_Server_URL_Beta"] = server.Url();
  (*settings)["API_Server_Secret_Beta"] = server.Secret();
  (*settings)["API_Server_Timeout_Beta"] = timeoutSeconds;
  const std::filesystem::path root = engine::Application::PersistentDataPath() / "downloaded";
  std::filesystem::create_directories(root / "Settings");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // resource root is switched to it.
  std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
  engine::Resources::SetDownloadedRoot(root);
}

}  // namespace testsupport
