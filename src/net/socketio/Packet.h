#pragma once
// Socket.IO packets as Socket.IO 3 and 4 speak them (wire protocol revision 5)
// inside Engine.IO 4 messages, for the WebSocket transport.
//
// Text form of a packet: <type>[<attachments>-][<namespace>,][<id>][<JSON>].
// Binary values travel as attachments, one binary WebSocket frame each, right
// after the text frame; the JSON holds {"_placeholder":true,"num":<n>} where
// attachment n belongs. In the Json values here a binary value is a Json
// binary value (Json::binary), in its place among the arguments.
//
// Everything here is pure and bounded: malformed text, a payload nested too
// deep or a bad placeholder gives an error text, never an exception.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/Ciphers.h"

namespace CorvaneKit::Network::SocketIO {

using Json = nlohmann::json;

// Engine.IO packet types: the first character of a text frame.
enum class EngineType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

enum class PacketType : int {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

// Limits on what a peer may send.
constexpr std::size_t kMaxAttachments = 256;
constexpr int kMaxNesting = 32;  // arrays and objects inside a payload

struct Packet {
  PacketType type = PacketType::Event;
  std::string nsp = "/";
  std::optional<std::int64_t> id;
  Json data;  // null when the packet has no payload
};

struct EncodedPacket {
  std::string text;  // the Socket.IO text, without the Engine.IO message type
  std::vector<Bytes> attachments;
};

// Binary values in `data` become attachments; an Event or Ack with any turns
// into its binary form.
EncodedPacket Encode(const Packet& packet);

// An event packet: [name, args...].
Packet MakeEvent(std::string_view name, const Json& args, std::optional<std::int64_t> id = {},
                 std::string nsp = "/");

// Reassembles packets from the Engine.IO message payloads of one connection.
class Decoder {
 public:
  struct Result {
    std::optional<Packet> packet;    // a complete packet
    std::vector<Bytes> attachments;  // its attachments in order (also in place in its data)
    std::string error;               // why input was dropped (may come with a packet)
  };
  // A text message (after the Engine.IO "4"). A binary packet waits for its
  // attachments; a text message that comes while one waits drops the waiting one.
  Result Text(std::string_view text);
  // A binary message: the next attachment of the waiting packet.
  Result Binary(Bytes data);
  bool Waiting() const { return pending.has_value(); }

 private:
  std::optional<Packet> pending;
  std::size_t expected = 0;
  std::vector<Bytes> attachments;
};

// Parses one packet's text (no attachments are joined here).
// `attachments` receives the announced attachment count.
std::optional<Packet> ParseText(std::string_view text, std::size_t& attachments, std::string& error);

// The event name of an Event packet's data, and its arguments after the name.
std::string EventName(const Json& data);
Json EventArgs(const Json& data);

// The Engine.IO open packet's content. The ping values are clamped to
// [1, kMaxPingMillis] each, so that their sum and the timer set from it stay
// in range whatever the server sends.
constexpr std::int64_t kMaxPingMillis = 3'600'000;
struct OpenInfo {
  std::string sid;
  std::int64_t pingInterval = 25'000;  // milliseconds
  std::int64_t pingTimeout = 20'000;   // milliseconds
  std::int64_t maxPayload = 1'000'000;
};
std::optional<OpenInfo> ParseOpen(std::string_view json);

}  // namespace CorvaneKit::Network::SocketIO
