#include "net/PushSocket.h"

namespace CorvaneKit::Network::API {
namespace {

class DisconnectedPushSocket final : public IPushSocket {
 public:
  bool Connected() const override { return false; }
  void Update() override {}
  void Disconnect() override {}
};

}  // namespace

std::unique_ptr<IPushSocket> CreatePushSocket(std::string /*host*/, Bytes /*secret*/, std::string /*path*/) {
  return std::make_unique<DisconnectedPushSocket>();
}

}  // namespace CorvaneKit::Network::API
