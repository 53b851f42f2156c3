#include "net/socketio/Packet.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace CorvaneKit::Network::SocketIO {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces binary values by placeholders, collecting them in order.
void Deconstruct(Json& value, std::vector<Bytes>& out) {
  if (value.is_binary()) {
    const Json::binary_t& bin = value.get_binary();
    out.emplace_back(bin.begin(), bin.end());
    value = Json{{"_placeholder", true}, {"num", out.size() - 1}};
  } else if (value.is_structured()) {
    for (Json& child : value) Deconstruct(child, out);
  }
}

bool IsPlaceholder(const Json& value) {
  if (!value.is_object() || value.size() != 2) return false;
  auto flag = value.find("_placeholder");
  return flag != value.end() && flag->is_boolean() && flag->get<bool>() && value.contains("num");
}

bool WithinNesting(const Json& value, int depth) {
  if (!value.is_structured()) return true;
  if (depth >= kMaxNesting) return false;
  for (const Json& child : value)
    if (!WithinNesting(child, depth + 1)) return false;
  return true;
}

// Puts attachments back in place of their placeholders; false with `error`
// when a placeholder names no attachment. Nesting is checked at parse time.
bool Reconstruct(Json& value, const std::vector<Bytes>& attachments, std::string& error) {
  if (IsPlaceholder(value)) {
    const Json& num = value["num"];
    if (!num.is_number_unsigned() || num.get<std::uint64_t>() >= attachments.size()) {
      error = "placeholder names no attachment";
      return false;
    }
    value = Json::binary(attachments[num.get<std::size_t>()]);
    return true;
  }
  if (value.is_structured())
    for (Json& child : value)
      if (!Reconstruct(child, attachments, error)) return false;
  return true;
}

template <class Int>
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, Int& out) {
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos]) && pos - start < maxDigits) ++pos;
  if (pos == start) return false;
  return std::from_chars(text.data() + start, text.data() + pos, out).ec == std::errc();
}

}  // namespace

EncodedPacket Encode(const Packet& packet) {
  EncodedPacket out;
  Json data = packet.data;
  Deconstruct(data, out.attachments);
  PacketType type = packet.type;
  if (!out.attachments.empty()) {
    if (type == PacketType::Event) type = PacketType::BinaryEvent;
    if (type == PacketType::Ack) type = PacketType::BinaryAck;
  }
  out.text = std::to_string(static_cast<int>(type));
  if (type == PacketType::BinaryEvent || type == PacketType::BinaryAck)
    out.text += std::to_string(out.attachments.size()) + "-";
  if (!packet.nsp.empty() && packet.nsp != "/") out.text += packet.nsp + ",";
  if (packet.id) out.text += std::to_string(*packet.id);
  if (!data.is_null()) out.text += data.dump(-1, ' ', false, Json::error_handler_t::replace);
  return out;
}

Packet MakeEvent(std::string_view name, const Json& args, std::optional<std::int64_t> id, std::string nsp) {
  Packet packet;
  packet.type = PacketType::Event;
  packet.nsp = std::move(nsp);
  packet.id = id;
  packet.data = Json::array({std::string(name)});
  if (args.is_array())
    for (const Json& arg : args) packet.data.push_back(arg);
  else if (!args.is_null())
    packet.data.push_back(args);
  return packet;
}

std::optional<Packet> ParseText(std::string_view text, std::size_t& attachments, std::string& error) {
  attachments = 0;
  if (text.empty() || text[0] < '0' || text[0] > '6') {
    error = "unknown packet type";
    return std::nullopt;
  }
  Packet packet;
  packet.type = static_cast<PacketType>(text[0] - '0');
  std::size_t pos = 1;
  if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
    if (!ReadNumber(text, pos, 6, attachments) || pos >= text.size() || text[pos] != '-' ||
        attachments > kMaxAttachments) {
      error = "bad attachment count";
      return std::nullopt;
    }
    ++pos;
  }
  if (pos < text.size() && text[pos] == '/') {
    std::size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) comma = text.size();
    packet.nsp = std::string(text.substr(pos, comma - pos));
    pos = comma < text.size() ? comma + 1 : comma;
  }
  if (pos < text.size() && IsDigit(text[pos])) {
    std::int64_t id = 0;
    if (!ReadNumber(text, pos, 18, id) || (pos < text.size() && IsDigit(text[pos]))) {
      error = "bad packet id";
      return std::nullopt;
    }
    packet.id = id;
  }
  if (pos < text.size()) {
    packet.data = Json::parse(text.substr(pos), nullptr, false);
    if (packet.data.is_discarded()) {
      error = "payload is not JSON";
      return std::nullopt;
    }
  }
  switch (packet.type) {
    case PacketType::Connect:
      if (!packet.data.is_null() && !packet.data.is_object()) error = "connect payload is not an object";
      break;
    case PacketType::Event:
    case PacketType::BinaryEvent:
      if (!packet.data.is_array() || packet.data.empty() || !packet.data[0].is_string())
        error = "event payload is not [name, ...]";
      break;
    case PacketType::Ack:
    case PacketType::BinaryAck:
      if (!packet.id) error = "acknowledgement without id";
      else if (!packet.data.is_array()) error = "acknowledgement payload is not an array";
      break;
    case PacketType::Disconnect:
    case PacketType::ConnectError:
      break;
  }
  if (!error.empty()) return std::nullopt;
  if (!WithinNesting(packet.data, 0)) {
    error = "payload nested too deep";
    return std::nullopt;
  }
  return packet;
}

Decoder::Result Decoder::Text(std::string_view text) {
  Result result;
  if (pending) {
    result.error = "binary packet lost its attachments";
    pending.reset();
    attachments.clear();
  }
  std::string error;
  std::size_t count = 0;
  std::optional<Packet> packet = ParseText(text, count, error);
  if (!packet) {
    result.error = result.error.empty() ? error : result.error + "; " + error;
    return result;
  }
  if (count == 0) {
    result.packet = std::move(packet);
    return result;
  }
  pending = std::move(packet);
  expected = count;
  return result;
}

Decoder::Result Decoder::Binary(Bytes data) {
  Result result;
  if (!pending) {
    result.error = "binary message without a packet";
    return result;
  }
  attachments.push_back(std::move(data));
  if (attachments.size() < expected) return result;
  Packet packet = std::move(*pending);
  pending.reset();
  std::vector<Bytes> parts = std::move(attachments);
  attachments.clear();
  if (!Reconstruct(packet.data, parts, result.error)) return result;
  result.packet = std::move(packet);
  result.attachments = std::move(parts);
  return result;
}

std::string EventName(const Json& data) {
  return data.is_array() && !data.empty() && data[0].is_string() ? data[0].get<std::string>() : std::string();
}

Json EventArgs(const Json& data) {
  Json args = Json::array();
  if (data.is_array())
    for (std::size_t i = 1; i < data.size(); ++i) args.push_back(data[i]);
  return args;
}

std::optional<OpenInfo> ParseOpen(std::string_view json) {
  Json value = Json::parse(json, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  OpenInfo info;
  auto sid = value.find("sid");
  if (sid == value.end() || !sid->is_string() || sid->get<std::string>().empty()) return std::nullopt;
  info.sid = sid->get<std::string>();
  // A positive integer; one beyond `max` (also beyond int64) reads as `max`.
  auto number = [&](const char* key, std::int64_t& out, std::int64_t max) {
    auto it = value.find(key);
    if (it == value.end()) return true;
    if (it->is_number_unsigned()) {
      const auto given = it->get<std::uint64_t>();
      if (given == 0) return false;
      out = given > static_cast<std::uint64_t>(max) ? max : static_cast<std::int64_t>(given);
      return true;
    }
    if (!it->is_number_integer() || it->get<std::int64_t>() <= 0) return false;
    out = std::min(it->get<std::int64_t>(), max);
    return true;
  };
  constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();
  if (!number("pingInterval", info.pingInterval, kMaxPingMillis) ||
      !number("pingTimeout", info.pingTimeout, kMaxPingMillis) || !number("maxPayload", info.maxPayload, kNoLimit))
    return std::nullopt;
  return info;
}

}  // namespace CorvaneKit::Network::SocketIO
