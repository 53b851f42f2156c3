#pragma once
// A raw client for the loopback game server's tests: it builds requests the
// way the game client does (endpoint table, headers, body = message bytes,
// gzip when asked, RC4 under the secret) with its own code, so the server's
// codec is checked against an independent peer.
#include <httplib.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/APIConfig.h"
#include "net/Gzip.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace GameServerTesting {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::AsBytes;

inline std::string Rc4(const std::string& key, const std::string& data) {
  auto out = CorvaneKit::RC4::Encrypt(AsBytes(key), AsBytes(data));
  EXPECT_TRUE(out) << out.error;
  return out ? CorvaneKit::ToString(*out) : std::string();
}

struct Reply {
  int status = 0;
  std::optional<int> code;  // "x-errno"
  bool hasErrmsg = false;
  std::string errmsg, serverTime;
  bool gzipped = false;
  std::string message;  // deciphered (and decompressed) message bytes

  template <class T>
  T As() const {
    T parsed;
    EXPECT_TRUE(parsed.ParseFromString(message)) << "reply is no " << parsed.GetTypeName();
    return parsed;
  }
};

class RawClient {
 public:
  RawClient(int port, std::string secret) : http("127.0.0.1", port), secret(std::move(secret)) {
    http.set_connection_timeout(5);
    http.set_read_timeout(5);
  }

  // Sends `request` to its endpoint, with its logical method, as the game does;
  // `gzipBody` compresses the body and flags it, `acceptGzip` sends
  // "x-accept-gzip: 1" (the game always does).
  Reply Send(const google::protobuf::Message& request, const std::string& token = {}, bool gzipBody = false,
             bool acceptGzip = true) {
    const auto* entry = CorvaneKit::Network::API::APIConfig::Find(request.GetDescriptor()->name());
    EXPECT_NE(entry, nullptr) << request.GetDescriptor()->name();
    if (!entry) return {};
    std::string body = request.SerializeAsString();
    httplib::Headers headers = {{"x-type", "protobuf"}, {"x-method", entry->method}, {"x-device-id", "test"}};
    if (acceptGzip) headers.emplace("x-accept-gzip", "1");
    if (!token.empty()) headers.emplace("x-token", token);
    if (gzipBody) {
      body = CorvaneKit::ToString(CorvaneKit::Network::API::Gzip(AsBytes(body)));
      headers.emplace("x-gzip", "1");
    }
    if (!body.empty()) body = Rc4(secret, body);
    return Post(entry->uri, headers, body);
  }

  // Posts a body exactly as given.
  Reply Post(const std::string& path, const httplib::Headers& headers, const std::string& body) {
    auto res = http.Post(path, headers, body, "application/octet-stream");
    Reply reply;
    EXPECT_TRUE(res) << "no response for " << path;
    if (!res) return reply;
    reply.status = res->status;
    if (res->has_header("x-errno")) reply.code = std::stoi(res->get_header_value("x-errno"));
    reply.hasErrmsg = res->has_header("x-errmsg");
    reply.errmsg = res->get_header_value("x-errmsg");
    reply.serverTime = res->get_header_value("x-server-time");
    reply.gzipped = res->has_header("x-gzip");
    if (!res->body.empty()) {
      reply.message = Rc4(secret, res->body);
      if (reply.gzipped)
        reply.message = CorvaneKit::ToString(CorvaneKit::Network::API::Gunzip(AsBytes(reply.message)));
    }
    return reply;
  }

  httplib::Client http;

 private:
  std::string secret;
};

inline std::string Checksum(const std::string& deviceId, const std::string& secret) {
  return CorvaneKit::Hash::ToHex(CorvaneKit::Hash::SHA1(AsBytes(deviceId + secret)));
}

inline P::CLogin DeviceLogin(const std::string& deviceId, const std::string& secret) {
  P::CLogin login;
  login.set_device_id(deviceId);
  login.set_checksum(Checksum(deviceId, secret));
  login.set_platform(P::PLATFORM_GOOGLE);
  return login;
}

}  // namespace GameServerTesting
