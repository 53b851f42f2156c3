#include "support/game/LoopbackApiServer.h"

#include "support/game/LoopbackListener.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/vector_body.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "net/APIConfig.h"
#include "net/Gzip.h"
#include "protocol/MessageRegistry.h"
#include "sdk/settings/ConfigurationController.h"

namespace testsupport {
namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The request name that the real server would route to: same path and logical method.
std::string RouteOf(const std::string& target, const std::string& method) {
  for (const auto& [name, entry] : CorvaneKit::Network::API::APIConfig::APIEntries())
    if (entry.uri == target && entry.method == method) return name;
  return {};
}

}  // namespace

std::optional<std::string> ApiCall::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return std::nullopt;
}

std::vector<std::string> ApiCall::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& header : headers) names.push_back(header.first);
  return names;
}

ApiReply ApiReply::With(const google::protobuf::Message& reply) {
  ApiReply answer;
  std::shared_ptr<google::protobuf::Message> copy(reply.New());
  copy->CopyFrom(reply);
  answer.message = std::move(copy);
  return answer;
}

ApiReply ApiReply::Error(int number, std::string message) {
  ApiReply answer;
  answer.errnoText = std::to_string(number);
  if (!message.empty()) answer.errmsg = std::move(message);
  return answer;
}

ApiReply ApiReply::Raw(int status, Bytes body, std::vector<HeaderLine> headers) {
  ApiReply answer;
  answer.status = status;
  answer.errnoText.reset();
  answer.rawBody = std::move(body);
  answer.extraHeaders = std::move(headers);
  return answer;
}

struct LoopbackApiServer::Impl {
  std::string secret;
  LoopbackListener listener;
  std::mutex& lock = listener.lock;
  std::condition_variable& changed = listener.changed;
  std::map<std::string, Handler> byName;
  std::map<std::string, Handler> byPath;
  std::vector<ApiCall> calls;
  std::size_t repliesSent = 0;

  bool Delay(std::chrono::milliseconds delay) { return listener.Delay(delay); }

  ApiCall Read(const http::request<http::vector_body<std::uint8_t>>& request) {
    ApiCall call;
    call.method = std::string(request.method_string());
    call.target = std::string(request.target());
    for (const auto& field : request) call.headers.emplace_back(field.name_string(), field.value());
    call.body = request.body();
    call.requestName = RouteOf(call.target, call.Header("x-method").value_or(""));
    if (call.requestName.empty()) return call;
    try {
      Bytes plain;
      if (!call.body.empty()) {
        auto deciphered = CorvaneKit::RC4::Decrypt(CorvaneKit::AsBytes(secret), call.body);
        if (!deciphered) throw std::runtime_error("RC4: " + deciphered.error);
        plain = std::move(*deciphered.value);
      }
      if (call.Header("x-gzip") && !plain.empty()) plain = CorvaneKit::Network::API::Gunzip(plain);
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

  std::string Body(const ApiCall& call, const ApiReply& reply, bool* gzipFlag) {
    *gzipFlag = reply.gzipHeader.value_or(reply.compress);
    if (reply.rawBody) return CorvaneKit::ToString(*reply.rawBody);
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
    if (!plain.empty()) {
      const std::string& key = reply.cipherKey.value_or(secret);
      wire = std::move(*CorvaneKit::RC4::Encrypt(CorvaneKit::AsBytes(key), plain).value);
    }
    if (reply.alterWire) wire = reply.alterWire(std::move(wire));
    return CorvaneKit::ToString(wire);
  }

  // Writes the reply; false when the connection is to be closed.
  bool Answer(tcp::socket& socket, const ApiCall& call, const ApiReply& reply) {
    if (reply.delay.count() > 0 && !Delay(reply.delay)) return false;
    if (reply.cut == ApiReply::Cut::CloseWithoutReply) return false;
    bool gzipFlag = false;
    std::string body = reply.status == 304 ? std::string() : Body(call, reply, &gzipFlag);
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) + "\r\n";
    if (reply.status != 304) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (reply.errnoText) head += "x-errno: " + *reply.errnoText + "\r\n";
    if (reply.errmsg) head += "x-errmsg: " + *reply.errmsg + "\r\n";
    for (const std::string& time : reply.serverTimes) head += "x-server-time: " + time + "\r\n";
    if (gzipFlag) head += "x-gzip: 1\r\n";
    for (const auto& [name, value] : reply.extraHeaders) head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (reply.cut == ApiReply::Cut::TruncateBody) body.resize(body.size() / 2);
    boost::system::error_code ec;
    asio::write(socket, std::vector<asio::const_buffer>{asio::buffer(head), asio::buffer(body)}, ec);
    if (!ec && reply.cut == ApiReply::Cut::None) {
      {
        std::lock_guard guard(lock);
        ++repliesSent;
      }
      changed.notify_all();
      return true;
    }
    return false;
  }

  void Serve(tcp::socket socket) {
    boost::beast::flat_buffer buffer;
    while (true) {
      http::request_parser<http::vector_body<std::uint8_t>> parser;
      parser.body_limit(64 * 1024 * 1024);
      boost::system::error_code ec;
      http::read(socket, buffer, parser, ec);
      if (ec) break;
      ApiCall call = Read(parser.get());
      Handler handler;
      {
        std::lock_guard guard(lock);
        if (listener.stopping) break;
        calls.push_back(call);
        if (auto found = byName.find(call.requestName); !call.requestName.empty() && found != byName.end())
          handler = found->second;
        else if (auto path = byPath.find(call.target); call.requestName.empty() && path != byPath.end())
          handler = path->second;
      }
      changed.notify_all();
      ApiReply reply;
      if (handler) reply = handler(call);
      else if (call.requestName.empty()) reply = ApiReply::Raw(404, {});
      if (!Answer(socket, call, reply)) break;
    }
    listener.Close(socket);
  }
};

LoopbackApiServer::LoopbackApiServer(std::string secret) : impl(std::make_unique<Impl>()) {
  impl->secret = std::move(secret);
  impl->listener.Start([this](tcp::socket socket) { impl->Serve(std::move(socket)); });
  port = impl->listener.Port();
}

LoopbackApiServer::~LoopbackApiServer() { impl->listener.Stop(); }

const std::string& LoopbackApiServer::Secret() const { return impl->secret; }

std::string LoopbackApiServer::Url() const { return "http://127.0.0.1:" + std::to_string(port); }

void LoopbackApiServer::On(const std::string& requestName, Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->byName[requestName] = std::move(handler);
}

void LoopbackApiServer::OnPath(const std::string& target, Handler handler) {
  std::lock_guard guard(impl->lock);
  impl->byPath[target] = std::move(handler);
}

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
  return impl->changed.wait_for(guard, limit, [&] { return impl->calls.size() >= count; });
}

bool LoopbackApiServer::WaitForReplies(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock guard(impl->lock);
  return impl->changed.wait_for(guard, limit, [&] { return impl->repliesSent >= count; });
}

void UseApiServer(const LoopbackApiServer& server, int timeoutSeconds) {
  auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
  if (!settings) throw std::runtime_error("no built-in settings resource");
  (*settings)["version"] = "DEBUG";
  (*settings)["API_Server_URL_Beta"] = server.Url();
  (*settings)["API_Server_Secret_Beta"] = server.Secret();
  (*settings)["API_Server_Timeout_Beta"] = timeoutSeconds;
  const std::filesystem::path root = engine::Application::PersistentDataPath() / "downloaded";
  std::filesystem::create_directories(root / "Settings");
  std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
  engine::Resources::SetDownloadedRoot(root);
}

}  // namespace testsupport
