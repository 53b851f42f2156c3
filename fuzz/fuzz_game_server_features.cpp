// The loopback game server's feature handlers (segmentation, personas, client
// configuration, test groups, live events, payments, messaging, mail,
// coupons, deletion, support, gifts, outside-account binding, e-mail) and the
// files some of them re-read on every request, against a fresh in-memory
// database with two logged-in players.
//
// Input: one byte choosing a feature file, the file's text (two-byte
// little-endian length, then the bytes), then requests, each a header byte,
// a two-byte little-endian length and that many message bytes.
//   file byte % 6     none, activities, mails, coupons, gifts, accounts
//   header bits 0-4   the request (kRequests; past its end: an unknown one)
//   header bit 5      sent by the second player
//   header bit 6      the body is gzipped ("x-gzip")
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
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

constexpr const char* kRequests[] = {
    "CGetSegmentationConfig", "CGetPersonas",        "CUpdatePersonas",  "CGetConfig",
    "CGetTestGroups",         "CGetResActivities",   "CPreparePayment",  "CFulfillPayment",
    "CListUnfulfilledPayments", "CBindFirebase",     "CListMail",        "CClaimMail",
    "CClaimCoupon",           "CCheckDeleteAccount", "CDeleteAccount",   "CAutoSendUserComplainMessage",
    "CListGifts",             "CSendGifts",          "CAskGifts",        "CClaimGifts",
    "CReplyGifts",            "CBindFacebook",       "CUnbindFacebook",  "CBindApple",
    "CUnbindApple",           "CSendEmailVerify",    "CBindEmailVerify", "CUnbindEmailVerify",
};
constexpr std::size_t kRequestCount = sizeof(kRequests) / sizeof(kRequests[0]);

std::uint64_t LogIn(Loopback::Handlers& handlers, const Loopback::Settings& settings, const char* device,
                    std::int64_t now) {
  P::CLogin login;
  login.set_device_id(device);
  login.set_checksum(Loopback::Handlers::DeviceChecksum(device, settings.apiSecret));
  auto session = handlers.Handle("CLogin", login, 0, now);
  const auto* reply = dynamic_cast<const P::SLogin*>(session.reply.get());
  return reply ? reply->player_id() : 0;
}

// The feature file in a folder of this process's own.
std::filesystem::path FeatureFile(const char* name) {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("fuzz_server_features_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder / name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  static auto* const protobufLog = google::protobuf::SetLogHandler(nullptr);
  (void)protobufLog;
  std::string_view input = fuzzsupport::Text(data, size);
  if (input.size() < 3) return 0;

  Loopback::Settings settings;
  settings.apiSecret = "fuzz-api-secret";
  settings.databasePath = ":memory:";
  const std::uint8_t fileKind = static_cast<std::uint8_t>(input[0]) % 6;
  const std::size_t fileLength = static_cast<std::uint8_t>(input[1]) | (static_cast<std::uint8_t>(input[2]) << 8);
  input.remove_prefix(3);
  const std::string_view fileText = input.substr(0, fileLength);
  input.remove_prefix(fileText.size());
  if (fileKind != 0) {
    static const char* const kNames[] = {"", "activities.json", "mails.json", "coupons.json", "gifts.json",
                                         "accounts.json"};
    const auto file = FeatureFile(kNames[fileKind]);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(fileText.data(), static_cast<std::streamsize>(fileText.size()));
    std::string* targets[] = {nullptr, &settings.activitiesFile, &settings.mailsFile, &settings.couponsFile,
                              &settings.giftsFile, &settings.accountsFile};
    *targets[fileKind] = file.string();
  }

  std::string error;
  auto store = Loopback::Store::Open(settings.databasePath, error);
  if (!store) return 0;
  Loopback::Handlers handlers(*store, settings);
  const auto secret = CorvaneKit::AsBytes(settings.apiSecret);
  std::int64_t now = 1'700'000'000'000;
  const std::uint64_t players[] = {LogIn(handlers, settings, "fuzz-device-1", now),
                                   LogIn(handlers, settings, "fuzz-device-2", now)};

  while (input.size() >= 3) {
    const std::uint8_t header = static_cast<std::uint8_t>(input[0]);
    const std::size_t length = static_cast<std::uint8_t>(input[1]) | (static_cast<std::uint8_t>(input[2]) << 8);
    input.remove_prefix(3);
    std::string_view body = input.substr(0, length);
    input.remove_prefix(body.size());
    now += 60'000;

    const std::size_t index = header & 0x1F;
    const std::string name = index < kRequestCount ? kRequests[index] : "CNoSuchFeature";
    auto sealed = CorvaneKit::RC4::Encrypt(secret, CorvaneKit::AsBytes(body));
    const std::string wire = sealed ? CorvaneKit::ToString(*sealed) : std::string();
    try {
      auto plain = Loopback::OpenBody(wire, header & 0x40, secret, error);
      if (!plain) continue;
      auto request = P::Parse(name, *plain, &error);
      if (!request) continue;
      auto outcome = handlers.Handle(name, *request, players[(header >> 5) & 1], now);
      bool gzipped = false;
      if (outcome.reply) (void)Loopback::SealBody(outcome.reply->SerializeAsString(), true, secret, gzipped);
    } catch (const std::exception&) {
      // The HTTP front answers these with an internal error.
    }
  }
  return 0;
}
