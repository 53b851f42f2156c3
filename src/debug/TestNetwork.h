#pragma once
// A self-test of the server API and the save storage for a test scene (debug
// builds only; nothing in the game creates it): a device login with its
// checksum, a login by refresh token, the profile fetch with a first upload
// for an account without one, a Facebook binding, a read-back of the save and
// the player-id text round trip. It checks nothing itself; what it learns goes
// to the log, never a token, the secret or the save itself.
//
// The checksum secret and the access token are settings: by default the API
// secret of the deployment settings (GAME_SECRETS) and the environment
// setting "CORVANE_SOCIAL_USER_TOKEN". Every request goes through APIManager;
// callbacks run on the main thread.
#ifndef NDEBUG

#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "engine/Component.h"
#include "net/APITransport.h"

namespace Corvane {

struct TestNetworkSettings {
  std::string checksumSecret;  // appended to the device id before hashing; the server's secret
  std::string facebookToken;   // a user access token of the social network
  // The deployment's API secret and the environment's access token.
  static TestNetworkSettings FromDeployment();
};

class TestNetwork : public engine::Behaviour {
 public:
  using ErrorCode = CorvaneKit::Network::API::ErrorCode;
  using Message = google::protobuf::Message;

  static constexpr const char* kDeviceId = "hello";
  static constexpr std::uint64_t kPlayerId = 123456;

  // Starts the plug-in layer, the storage (empty records, once per process)
  // and the account manager.
  void Awake() override;

  // Replaces the settings (before the steps run).
  void SetSettings(TestNetworkSettings settings) { settings_ = std::move(settings); }

  void Login();
  void RefreshLogin();
  void GetProfile();
  void UpdateProfile();
  void onLoginResult(const Message& reply);
  void onLoginError(ErrorCode code, const std::string& message, const Message* reply);
  void onGetProfileResult(const Message& reply);
  void onGetProfileError(ErrorCode code, const std::string& message, const Message* reply);
  void onUpdateProfileResult(const Message& reply);
  void onUpdateProfileError(ErrorCode code, const std::string& message, const Message* reply);

  // Logs the stored coin count (not the save).
  void StorageTest();
  void FacebookTest();
  // Logs "123456 <text> <back>"; returns the line.
  std::string PlayerIdTest();

  std::string refreshToken;

 private:
  void Note(const std::string& line);
  TestNetworkSettings settings_ = TestNetworkSettings::FromDeployment();
};

}  // namespace Corvane

#endif  // NDEBUG
