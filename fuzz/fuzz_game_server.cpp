// The loopback game server's request handling: a session of requests as its
// HTTP front passes them on (body opened under the API secret, gunzipped when
// flagged, parsed as the route's request, served by the handlers), against a
// fresh in-memory database with one logged-in player.
//
// Input: requests, each a header byte, a two-byte little-endian length and
// that many body bytes (the message bytes; the target enciphers them the way
// the client does).
//   header bits 0-2  the request: CLogin, CGetProfile, CCreateProfile,
//                    CUpdateProfile, CHeartBeat, CSendEvents (6, 7: an
//                    unknown request)
//   header bit 6     the body is gzipped ("x-gzip")
//   header bit 5     the body is also tried as an access token
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include "FuzzSupport.h"
#include "protocol/account.proto.h"
#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "game_server/Wire.h"
#include "protocol/MessageRegistry.h"
#include "sdk/Ciphers.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kRequests[] = {"CLogin",     "CGetProfile", "CCreateProfile", "CUpdateProfile",
                                     "CHeartBeat", "CSendEvents", "CGetMails",      "CNoSuchRequest"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  // The protobuf library logs every malformed text field; nobody reads that here.
  static auto* const protobufLog = google::protobuf::SetLogHandler(nullptr);
  (void)protobufLog;
  Loopback::Settings settings;
  settings.apiSecret = "fuzz-api-secret";
  settings.databasePath = ":memory:";
  std::string error;
  auto store = Loopback::Store::Open(settings.databasePath, error);
  if (!store) return 0;
  Loopback::Handlers handlers(*store, settings);
  const auto secret = CorvaneKit::AsBytes(settings.apiSecret);
  std::int64_t now = 1'700'000'000'000;

  // The player every later request runs as.
  P::CLogin login;
  login.set_device_id("fuzz-device");
  login.set_checksum(Loopback::Handlers::DeviceChecksum("fuzz-device", settings.apiSecret));
  auto session = handlers.Handle("CLogin", login, 0, now);
  const auto* reply = dynamic_cast<const P::SLogin*>(session.reply.get());
  const std::uint64_t playerId = reply ? reply->player_id() : 0;

  std::string_view input = fuzzsupport::Text(data, size);
  while (input.size() >= 3) {
    const std::uint8_t header = static_cast<std::uint8_t>(input[0]);
    const std::size_t length = static_cast<std::uint8_t>(input[1]) | (static_cast<std::uint8_t>(input[2]) << 8);
    input.remove_prefix(3);
    std::string_view body = input.substr(0, length);
    input.remove_prefix(body.size());
    now += 1000;

    const std::string name = kRequests[header & 7];
    if (header & 0x20) (void)handlers.Authenticate(body, now);
    auto sealed = CorvaneKit::RC4::Encrypt(secret, CorvaneKit::AsBytes(body));
    const std::string wire = sealed ? CorvaneKit::ToString(*sealed) : std::string();
    try {
      auto plain = Loopback::OpenBody(wire, header & 0x40, secret, error);
      if (!plain) continue;
      auto request = P::Parse(name, *plain, &error);
      if (!request) continue;
      auto outcome = handlers.Handle(name, *request, name == "CLogin" ? 0 : playerId, now);
      bool gzipped = false;
      if (outcome.reply) (void)Loopback::SealBody(outcome.reply->SerializeAsString(), true, secret, gzipped);
    } catch (const std::exception&) {
      // The HTTP front answers these with an internal error.
    }
  }
  return 0;
}
