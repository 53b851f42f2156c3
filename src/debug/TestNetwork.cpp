/*
 * Exercises login, profile, storage and social binding one step at a time, and reports through the
 * log. Awake has to run first, since it starts the storages and the account manager that the steps
 * use. A good login reply keeps the refresh token, passes the tokens to the account manager and
 * goes on to the profile; a missing profile leads on to one sample upload. The storage, Facebook
 * and player-id steps stand alone.
 */
#include "debug/TestNetwork.h"

#ifndef NDEBUG

#include <cstdlib>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "app/Sha1.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "net/APIManager.h"
#include "plugins/adaptra/SDK.h"
#include "protocol/EnumText.h"
#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"
#include "sdk/Utils.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TestNetwork, TestNetwork);

namespace Corvane {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageManager;

std::string CodeName(CorvaneKit::Network::API::ErrorCode code) { return P::EnumValueText(code); }

// Shared by Awake and StorageTest, so both ask for the same pair of storages.
void InitStorage() {
  StorageManager::Instance()->Init(
      {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
}

}  // namespace

TestNetworkSettings TestNetworkSettings::FromDeployment() {
  TestNetworkSettings settings;
  settings.checksumSecret = ConfigurationController::Instance().APIServerSecret();
  // An unset variable and an empty one are treated alike: facebookToken stays empty, which
  // FacebookTest takes as "not set".
  if (const char* token = std::getenv("CORVANE_SOCIAL_USER_TOKEN"); token && *token) settings.facebookToken = token;
  return settings;
}

void TestNetwork::Awake() {
  Adaptra::SDK::GetInstance().Initialize(false);
  InitStorage();
  CorvaneKit::Account::AccountManager::Instance()->Init();
}

void TestNetwork::Note(const std::string& line) { engine::Debug::Log("TestNetwork: " + line); }

void TestNetwork::Login() {
  P::CLogin request;
  request.set_device_id(kDeviceId);
  // The digest covers the device id followed directly by the secret, with no separator. The order
  // and the exact device id sent above both matter, since any difference gives another checksum.
  request.set_checksum(Sha1::HashEx(std::string(kDeviceId) + settings_.checksumSecret));
  request.set_platform(P::PLATFORM_FACEBOOK);
  // The reply handlers hold a plain `this`, so the behaviour must still exist when the reply
  // arrives.
  APIManager::Instance()->Send(
      request, [this](const Message& reply) { onLoginResult(reply); },
      [this](ErrorCode code, const std::string& text, const Message* reply) { onLoginError(code, text, reply); });
}

// Sends no device id or checksum; the refresh token stands in for them. That token is empty until
// a login has succeeded, unless it is set by hand. The reply takes the same path as Login, so a
// success replaces the token and fetches the profile again.
void TestNetwork::RefreshLogin() {
  P::CLogin request;
  request.set_refresh_token(refreshToken);
  request.set_platform(P::PLATFORM_FACEBOOK);
  APIManager::Instance()->Send(
      request, [this](const Message& reply) { onLoginResult(reply); },
      [this](ErrorCode code, const std::string& text, const Message* reply) { onLoginError(code, text, reply); });
}

void TestNetwork::onLoginResult(const Message& reply) {
  // The pointer form of dynamic_cast gives null for another message type, so a wrong reply is
  // noted by its name and the stored token is not touched.
  const auto* login = dynamic_cast<const P::SLogin*>(&reply);
  if (!login) {
    Note("the login reply is not an SLogin: " + P::BareName(*reply.GetDescriptor()));
    return;
  }
  refreshToken = login->refresh_token();
  // The transport sends the account manager's token: the session's requests carry this login.
  CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(*login);
  Note("logged in");
  // Must stay after AdoptTokens: the profile request is to go out under the login just received.
  GetProfile();
}

// A failed login ends the chain: the refresh token keeps its old value and no profile is asked
// for.
void TestNetwork::onLoginError(ErrorCode, const std::string&, const Message*) {}

void TestNetwork::GetProfile() {
  APIManager::Instance()->Send(
      P::CGetProfile(), [this](const Message& reply) { onGetProfileResult(reply); },
      [this](ErrorCode code, const std::string& text, const Message* reply) { onGetProfileError(code, text, reply); });
}

void TestNetwork::onGetProfileResult(const Message&) { Note("profile fetched"); }

void TestNetwork::onGetProfileError(ErrorCode code, const std::string&, const Message*) {
  // Only a missing profile leads to the upload. On any other error the server may well hold a
  // profile, and the sample must not be written over it.
  if (code != P::PROFILE_NOT_EXISTS_ERROR) return;
  Note("no profile on the server: uploading the sample");
  UpdateProfile();
}

void TestNetwork::UpdateProfile() {
  P::CUpdateProfile request;
  request.mutable_profile()->set_json(R"({"hello":"world"})");
  APIManager::Instance()->Send(
      request, [this](const Message& reply) { onUpdateProfileResult(reply); },
      [this](ErrorCode code, const std::string& text, const Message* reply) {
        onUpdateProfileError(code, text, reply);
      });
}

// The chain ends here without another fetch, so fetch and upload cannot loop.
void TestNetwork::onUpdateProfileResult(const Message&) { Note("profile uploaded"); }

void TestNetwork::onUpdateProfileError(ErrorCode, const std::string&, const Message*) {}

void TestNetwork::StorageTest() {
  // Registered at creation already: this changes nothing.
  InitStorage();
  auto* cook = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) {
    Note("the save is not loaded");
    return;
  }
  Note("coins " + std::to_string(cook->GetCoinBalance()));
  // The records by name and size only: their values hold account data
  // (tokens, player and device ids), which stays out of the log.
  const nlohmann::json records = nlohmann::json::parse(StorageManager::Instance()->ToJson(), nullptr, false);
  // Text that does not parse gives a discarded value, which also fails this test.
  if (!records.is_object()) {
    Note("the save records do not read");
    return;
  }
  // For an object, size() is its number of keys; other values count as 0. A save of
  // {"a":{"x":1,"y":2},"b":5} logs "record a: 2 fields" and "record b: 0 fields".
  for (const auto& [name, record] : records.items())
    Note("record " + name + ": " + std::to_string(record.is_object() ? record.size() : 0) + " fields");
}

void TestNetwork::FacebookTest() {
  if (settings_.facebookToken.empty()) {
    Note("no social access token is set; the binding is not sent");
    return;
  }
  P::CBindFacebook request;
  request.set_facebook_token(settings_.facebookToken);
  APIManager::Instance()->Send(
      request, [this](const Message& reply) { Note("Facebook bound (" + P::BareName(*reply.GetDescriptor()) + ")"); },
      [this](ErrorCode code, const std::string& text, const Message*) {
        Note("Facebook binding failed: " + CodeName(code) + " " + text);
      });
}

std::string TestNetwork::PlayerIdTest() {
  const std::string text = CorvaneKit::Utils::PlayerIdToString(kPlayerId);
  const auto back = CorvaneKit::Utils::StringToPlayerId(text);
  // The text is converted back so that both numbers stand side by side in the log; a text that
  // does not convert shows as "none".
  const std::string line =
      std::to_string(kPlayerId) + " " + text + " " + (back ? std::to_string(*back) : std::string("none"));
  // Logged without the prefix that Note adds, so the log and the returned line are the same.
  engine::Debug::Log(line);
  return line;
}

}  // namespace Corvane

#endif  // NDEBUG
