#pragma once
// What the API manager's frame step and request routing need of a push
// socket. The sockets are made only while the settings switch the push
// channel on; a request goes over one only while it is connected.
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
