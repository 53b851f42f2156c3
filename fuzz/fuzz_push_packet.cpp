// Push packets: Engine.IO messages as the push socket receives them, each fed
// to the open-packet reader or the Socket.IO decoder of one connection.
//
// Input: messages separated by 0x1E (the Engine.IO payload separator). A
// message starting with "b" is a binary frame (the rest are its bytes, the
// next attachment); otherwise it is a text frame whose first character is the
// Engine.IO type ("0" open, "4" message, ...).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "net/socketio/Packet.h"
#include "sdk/Ciphers.h"

namespace SIO = CorvaneKit::Network::SocketIO;

namespace {

void Use(const SIO::Decoder::Result& result) {
  if (!result.packet) return;
  const SIO::Packet& packet = *result.packet;
  if (packet.type == SIO::PacketType::Event || packet.type == SIO::PacketType::BinaryEvent) {
    (void)SIO::EventName(packet.data);
    (void)SIO::EventArgs(packet.data);
  }
  // What comes in must go out again the same way (acks, relays, logs).
  (void)SIO::Encode(packet);
  (void)packet.data.dump(-1, ' ', false, SIO::Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  std::string_view input = fuzzsupport::Text(data, size);
  SIO::Decoder decoder;
  while (true) {
    auto end = input.find('\x1e');
    std::string_view message = input.substr(0, end);
    if (!message.empty() && message.front() == 'b') {
      auto bytes = CorvaneKit::AsBytes(message.substr(1));
      Use(decoder.Binary(CorvaneKit::Bytes(bytes.begin(), bytes.end())));
    } else if (!message.empty()) {
      std::string_view rest = message.substr(1);
      switch (message.front()) {
        case '0': (void)SIO::ParseOpen(rest); break;
        case '4': Use(decoder.Text(rest)); break;
        default: break;
      }
    }
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
