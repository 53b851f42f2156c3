#pragma once
// What the API manager's frame step and request routing need of a push
// socket. The push channel itself is not in this build: every socket made
// here answers "not connected", so all requests go over HTTP.
#include <memory>
#include <string>

#include "sdk/Ciphers.h"

namespace CorvaneKit::Network::API {

class IPushSocket {
 public:
  virtual ~IPushSocket() = default;
  virtual bool Connected() const = 0;
  virtual void Update() = 0;  // the socket's per-frame step
  virtual void Disconnect() = 0;
};

// A socket for host + path, enciphering with `secret`.
std::unique_ptr<IPushSocket> CreatePushSocket(std::string host, Bytes secret, std::string path);

}  // namespace CorvaneKit::Network::API
