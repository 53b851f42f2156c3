/*
 * Creates the concrete SocketIOManager behind IPushSocket, so callers depend on the interface
 * alone.
 */
#include "net/PushSocket.h"

#include "net/SocketIOManager.h"

namespace CorvaneKit::Network::API {

std::unique_ptr<IPushSocket> CreatePushSocket(std::string host, Bytes secret, std::string path) {
  return std::make_unique<SocketIOManager>(std::move(host), std::move(secret), std::move(path));
}

}  // namespace CorvaneKit::Network::API
