/*
 * Checks the Socket.IO packet codec and the address helpers on plain strings, without a
 * connection. Encode turns one packet into a text and a list of attachments. Decoder goes the
 * other way and keeps state between calls: a text that announces attachments leaves it waiting,
 * and Binary then supplies them one by one until the packet is whole. Bad input has to come back
 * as an error text or an empty optional, since it arrives from the network and must not throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/socketio/Packet.h"
#include "net/socketio/Url.h"

using namespace CorvaneKit::Network::SocketIO;
using CorvaneKit::Bytes;

namespace {

// What stands in the JSON text in place of the first attachment; num counts from 0.
const Json kPlaceholder0 = Json{{"_placeholder", true}, {"num", 0}};

// Builds the packets that are not events. An id of {} means none is written, and null data leaves
// the payload off the text.
Packet Make(PacketType type, std::string nsp, std::optional<std::int64_t> id, Json data) {
  Packet p;
  p.type = type;
  p.nsp = std::move(nsp);
  p.id = id;
  p.data = std::move(data);
  return p;
}

}  // namespace

// The wire texts of the public protocol, as a server reads them.
TEST(SocketIOPacketTest, EncodesTheWireForm) {
  struct Case {
    Packet packet;
    std::string text;
    std::vector<Bytes> attachments;
  };
  // The parts come in a fixed order: type, attachment count with '-', namespace with ',' unless it
  // is "/", id, JSON. So "62-/admin,15[...]" is type 6, two attachments, namespace /admin, id 15.
  // Binary data turns an event from type 2 into 5 and an acknowledgement from 3 into 6. Empty
  // binary still counts as an attachment, and an event named "/ping" is not taken for a namespace
  // because its name sits inside the JSON.
  const std::vector<Case> cases = {
      {Make(PacketType::Connect, "/", {}, nullptr), "0", {}},
      {Make(PacketType::Connect, "/admin", {}, nullptr), "0/admin,", {}},
      {Make(PacketType::Disconnect, "/admin", {}, nullptr), "1/admin,", {}},
      {MakeEvent("hello", Json::array({1})), R"(2["hello",1])", {}},
      {MakeEvent("hello", Json::array({1}), 12), R"(212["hello",1])", {}},
      {MakeEvent("hello", Json::array({1}), 13, "/admin"), R"(2/admin,13["hello",1])", {}},
      {Make(PacketType::Ack, "/admin", 13, Json::array({"bar"})), R"(3/admin,13["bar"])", {}},
      {MakeEvent("/ping", Json::array()), R"(2["/ping"])", {}},
      {MakeEvent("hello", Json::array({Json::binary({1, 2, 3})})),
       R"(51-["hello",{"_placeholder":true,"num":0}])",
       {{1, 2, 3}}},
      {MakeEvent("CLogin", Json::array({Json::binary({}), false}), 4),
       R"(51-4["CLogin",{"_placeholder":true,"num":0},false])",
       {{}}},
      {Make(PacketType::Ack, "/admin", 15, Json::array({Json::binary({9}), Json{{"b", Json::binary({8})}}})),
       R"(62-/admin,15[{"_placeholder":true,"num":0},{"b":{"_placeholder":true,"num":1}}])",
       {{9}, {8}}},
  };
  for (const Case& c : cases) {
    EncodedPacket encoded = Encode(c.packet);
    EXPECT_EQ(encoded.text, c.text);
    EXPECT_EQ(encoded.attachments, c.attachments) << c.text;
  }
}

TEST(SocketIOPacketTest, DecodesWhatServersSend) {
  // One decoder serves all the texts: a packet without attachments is complete at once and leaves
  // nothing waiting.
  Decoder decoder;
  auto one = [&](std::string_view text) {
    Decoder::Result r = decoder.Text(text);
    EXPECT_TRUE(r.error.empty()) << text << ": " << r.error;
    // An empty packet stands in after a failure, so the checks that follow fail normally instead
    // of reading an empty optional.
    return r.packet.value_or(Packet{});
  };
  Packet connect = one(R"(0{"sid":"abc"})");
  EXPECT_EQ(connect.type, PacketType::Connect);
  EXPECT_EQ(connect.data["sid"], "abc");

  Packet event = one(R"(2/admin,456["push",{"a":1}])");
  EXPECT_EQ(event.type, PacketType::Event);
  EXPECT_EQ(event.nsp, "/admin");
  EXPECT_EQ(event.id, 456);
  // The data keeps the whole array; the name is its first element and the arguments are the rest.
  EXPECT_EQ(EventName(event.data), "push");
  EXPECT_EQ(EventArgs(event.data), Json::array({Json{{"a", 1}}}));

  // Digits after the type are the id: "37" is type 3, id 7, not type 37.
  Packet ack = one(R"(37[0,"ok"])");
  EXPECT_EQ(ack.type, PacketType::Ack);
  EXPECT_EQ(ack.id, 7);

  Packet refused = one(R"(44{"message":"Not authorized"})");
  EXPECT_EQ(refused.type, PacketType::ConnectError);
  EXPECT_EQ(one("1").type, PacketType::Disconnect);
}

TEST(SocketIOPacketTest, ReassemblesBinaryPacketsFromTheirAttachments) {
  Decoder decoder;
  // The placeholders are deliberately out of order: num 1 comes first in the text. Attachments are
  // numbered by arrival, so {1, 2} is 0 and lands in "x", while {3} is 1 and becomes the second
  // argument.
  EXPECT_FALSE(decoder.Text(R"(52-["/push","SHeartBeat",{"_placeholder":true,"num":1},{"x":{"_placeholder":true,"num":0}}])").packet);
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_FALSE(decoder.Binary({1, 2}).packet);
  Decoder::Result r = decoder.Binary({3});
  ASSERT_TRUE(r.packet) << r.error;
  EXPECT_FALSE(decoder.Waiting());
  const Json args = EventArgs(r.packet->data);
  EXPECT_EQ(args[0], "SHeartBeat");
  EXPECT_EQ(args[1], Json::binary({3}));
  EXPECT_EQ(args[2]["x"], Json::binary({1, 2}));
  // The flat list keeps the order of arrival, whatever the order of the placeholders.
  EXPECT_EQ(r.attachments, (std::vector<Bytes>{{1, 2}, {3}}));
}

TEST(SocketIOPacketTest, BinaryMessagesOutOfPlaceAreDropped) {
  Decoder decoder;
  EXPECT_FALSE(decoder.Binary({1}).error.empty());  // no packet waits

  // A placeholder naming a missing attachment.
  EXPECT_TRUE(decoder.Text(R"(51-["a",{"_placeholder":true,"num":3}])").error.empty());
  // The text alone raised no error; the number is only checked when the packet is complete. With
  // one attachment only num 0 exists, so 3 fails here.
  Decoder::Result bad = decoder.Binary({1});
  EXPECT_FALSE(bad.packet);
  EXPECT_FALSE(bad.error.empty());

  // A text packet while attachments are awaited: the waiting packet is lost, the new one is read.
  EXPECT_TRUE(decoder.Text(R"(51-["a",{"_placeholder":true,"num":0}])").error.empty());
  Decoder::Result next = decoder.Text(R"(2["b"])");
  // One result can hold both an error, for the lost packet, and a good packet. A caller that stops
  // at the error would lose the new one as well.
  EXPECT_FALSE(next.error.empty());
  ASSERT_TRUE(next.packet);
  EXPECT_EQ(EventName(next.packet->data), "b");
  EXPECT_FALSE(decoder.Waiting());

  // Placeholders in a packet that announces no attachments stay plain objects.
  Decoder::Result plain = decoder.Text(R"(2["c",{"_placeholder":true,"num":0}])");
  ASSERT_TRUE(plain.packet);
  // Type 2 has no attachments, so a server may send such an object as ordinary data and it must
  // arrive unchanged.
  EXPECT_EQ(EventArgs(plain.packet->data)[0], kPlaceholder0);
}

TEST(SocketIOPacketTest, MalformedTextIsAnErrorNeverAThrow) {
  // Well-formed JSON, so only the nesting can be the reason to refuse it: 41 levels with the outer
  // array.
  const std::string deep = "2[\"a\"," + std::string(40, '[') + std::string(40, ']') + "]";
  // Code that called itself once per level could use up the stack here, which ends the process
  // rather than throwing.
  const std::string veryDeep = "2[\"a\"," + std::string(100000, '[') + std::string(100000, ']') + "]";
  // In the text with the long id, the 19 digits after the type would still fit an int64, so it is
  // the length that is refused, not an overflow. "5999-" is type 5 with a count of 999.
  const std::vector<std::string> bad = {
      "",
      "7",
      "x",
      "2",                            // an event needs [name, ...]
      "2{}",
      "2[1]",
      "2[]",
      "2[\"a\"",                      // not JSON
      "3[]",                          // an ack needs an id
      "37{}",
      "0[]",                          // connect payload must be an object
      "5-[\"a\"]",                    // no attachment count
      "51[\"a\"]",                    // no '-'
      "5999-[\"a\"]",                 // more attachments than allowed
      "21234567890123456789[\"a\"]",  // id too long
      deep,
      veryDeep,
  };
  for (const std::string& text : bad) {
    // A new decoder each time, so a text that left one waiting could not cause the next error.
    Decoder decoder;
    Decoder::Result r;
    EXPECT_NO_THROW(r = decoder.Text(text));
    // Only the start is printed, as the longest text has over 200,000 characters.
    EXPECT_FALSE(r.packet) << text.substr(0, 40);
    EXPECT_FALSE(r.error.empty()) << text.substr(0, 40);
  }
}

TEST(SocketIOPacketTest, ReadsTheEngineOpenPacket) {
  auto info = ParseOpen(R"({"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sid, "s1");
  EXPECT_EQ(info->pingInterval, 300);
  EXPECT_EQ(info->pingTimeout, 200);
  EXPECT_EQ(info->maxPayload, 1000);
  // Refused in turn: no JSON, no object, no sid, an empty sid, a negative time and a time that is
  // not a number.
  for (const char* bad : {"", "[]", R"({"pingInterval":1})", R"({"sid":""})", R"({"sid":"s","pingInterval":-5})",
                          R"({"sid":"s","pingTimeout":"x"})"})
    EXPECT_FALSE(ParseOpen(bad)) << bad;
}

TEST(SocketIOPacketTest, ClampsHugePingValuesOfTheOpenPacket) {
  struct Case {
    // Kept as text because the last two values do not fit an int64, and the parser has to meet
    // them as a server would write them.
    std::string given;  // JSON number text
    std::int64_t read;
  };
  // The limit cuts off rather than refuses: 3600000 ms is one hour, and one millisecond more still
  // reads as kMaxPingMillis. Values beyond int64 must not wrap to a negative number on the way.
  const Case cases[] = {
      {"1", 1},
      {"3600000", kMaxPingMillis},
      {"3600001", kMaxPingMillis},
      {"9223372036854775807", kMaxPingMillis},   // INT64_MAX
      {"9223372036854775808", kMaxPingMillis},   // beyond int64, read as unsigned
      {"18446744073709551615", kMaxPingMillis},  // UINT64_MAX
  };
  for (const Case& c : cases) {
    auto info = ParseOpen(R"({"sid":"s","pingInterval":)" + c.given + R"(,"pingTimeout":)" + c.given + "}");
    ASSERT_TRUE(info) << c.given;
    EXPECT_EQ(info->pingInterval, c.read) << c.given;
    EXPECT_EQ(info->pingTimeout, c.read) << c.given;
  }
  // Only large whole numbers are cut to the limit. Zero, negative numbers and a floating-point
  // value such as 1e300 make the whole packet invalid.
  for (const char* bad : {R"({"sid":"s","pingInterval":0})", R"({"sid":"s","pingTimeout":-9223372036854775808})",
                          R"({"sid":"s","pingInterval":1e300})"})
    EXPECT_FALSE(ParseOpen(bad)) << bad;
}

TEST(SocketIOUrlTest, ParsesServerAddresses) {
  struct Case {
    std::string url;
    bool secure;
    std::string host, port, path, query;
  };
  // Among the rules shown: https without a port gets 443, the scheme may be in capitals, a missing
  // path becomes "/", a fragment is dropped, and an IPv6 host loses its brackets.
  const std::vector<Case> cases = {
      {"https://api.example.com/socket.io/", true, "api.example.com", "443", "/socket.io/", ""},
      {"http://127.0.0.1:8080/api/notification/socket.io/", false, "127.0.0.1", "8080",
       "/api/notification/socket.io/", ""},
      {"WSS://h:9/p?a=1#frag", true, "h", "9", "/p", "a=1"},
      {"ws://[::1]:81", false, "::1", "81", "/", ""},
  };
  for (const Case& c : cases) {
    auto ep = ParseEndpoint(c.url);
    ASSERT_TRUE(ep) << c.url;
    EXPECT_EQ(ep->secure, c.secure);
    EXPECT_EQ(ep->host, c.host);
    EXPECT_EQ(ep->port, c.port);
    EXPECT_EQ(ep->path, c.path);
    EXPECT_EQ(ep->query, c.query);
  }
  // Refused in turn: empty, no scheme, a foreign scheme, no host, a user and password, a port
  // above 65535, a port with a letter, and a bracket left open.
  for (const char* bad : {"", "api.example.com/socket.io/", "ftp://h/", "https:///p", "https://u:p@h/",
                          "https://h:99999/", "https://h:8x/", "ws://[::1/"})
    EXPECT_FALSE(ParseEndpoint(bad)) << bad;
}

TEST(SocketIOUrlTest, QueryIsEscapedInOrderAndNeverInTheLoggableAddress) {
  const QueryParams params{{"x-token", "a b&c=d/é"}, {"x-type", "protobuf"}, {"User-Agent", "Game/Google/1.0"}};
  // Left unescaped, the '&' and '=' in the token would read as a further parameter c. The é
  // becomes two escapes because it is two bytes in UTF-8, C3 A9.
  EXPECT_EQ(BuildQuery(params), "x-token=a%20b%26c%3Dd%2F%C3%A9&x-type=protobuf&User-Agent=Game%2FGoogle%2F1.0");
  auto ep = ParseEndpoint("https://api.example.com:8443/socket.io/?v=2");
  ASSERT_TRUE(ep);
  // The query already in the address stays in front and the new one is joined to it with '&'.
  EXPECT_EQ(RequestTarget(*ep, "EIO=4&x-token=secret"), "/socket.io/?v=2&EIO=4&x-token=secret");
  // https is shown as wss, and the query is left out whole, so neither its own v=2 nor a token can
  // reach a log this way.
  EXPECT_EQ(LoggableAddress(*ep), "wss://api.example.com:8443/socket.io/");
}
