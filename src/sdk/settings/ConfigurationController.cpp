/*
 * Builds one settings object from JSON, shares it between callers, and answers questions about it
 * by choosing between paired release and beta values. Instance holds a mutex while it applies the
 * resource to a fresh object, lays the optional file named by GAME_SECRETS over it, checks the
 * secrets and only then publishes the result. Apply works from the kFields table, which ties a
 * JSON name to a member pointer, so the member's type decides which JSON values are accepted. A
 * world reset drops the object, and the next call loads it again.
 */
#include "sdk/settings/ConfigurationController.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"

std::unique_ptr<const ConfigurationController> ConfigurationController::_instance;
std::mutex ConfigurationController::loadLock;

namespace {

using Member = std::variant<std::string ConfigurationController::*, std::int32_t ConfigurationController::*,
                            bool ConfigurationController::*>;
struct Field {
  const char* name;
  Member member;
};

using C = ConfigurationController;
// A member can be set from JSON through this table only if it is listed here; other names are
// logged as unknown. "version" is absent because Apply handles it first, as an enum that Assign
// has no case for.
const Field kFields[] = {
    {"API_Config_Class_Name", &C::API_Config_Class_Name},
    {"API_Server_URL_Release", &C::API_Server_URL_Release},
    {"API_Server_Secret_Release", &C::API_Server_Secret_Release},
    {"API_Server_Timeout_Release", &C::API_Server_Timeout_Release},
    {"API_Server_URL_Beta", &C::API_Server_URL_Beta},
    {"API_Server_Secret_Beta", &C::API_Server_Secret_Beta},
    {"API_Server_Timeout_Beta", &C::API_Server_Timeout_Beta},
    {"API_Reply_Max_Bytes", &C::API_Reply_Max_Bytes},
    {"API_Reply_Max_Inflated_Bytes", &C::API_Reply_Max_Inflated_Bytes},
    {"Socket_IO_Enabled", &C::Socket_IO_Enabled},
    {"Server_Notification_Enabled", &C::Server_Notification_Enabled},
    {"Res_Server_URL_Release", &C::Res_Server_URL_Release},
    {"Res_Server_URL_Beta", &C::Res_Server_URL_Beta},
    {"Chat_App_Id_Release", &C::Chat_App_Id_Release},
    {"Chat_App_Id_Beta", &C::Chat_App_Id_Beta},
    {"AndroidKeyStoreUseConfiguration", &C::AndroidKeyStoreUseConfiguration},
    {"AndroidKeyStorePath", &C::AndroidKeyStorePath},
    {"AndroidKeyStorePass", &C::AndroidKeyStorePass},
    {"AndroidKeyStoreAlias", &C::AndroidKeyStoreAlias},
    {"AndroidKeyStoreAliasPass", &C::AndroidKeyStoreAliasPass},
    {"_AesKey", &C::_AesKey},
    {"_RC4Key", &C::_RC4Key},
    {"kUserPermissionLoginToken", &C::kUserPermissionLoginToken},
    {"kUserPermissionBasicInfo", &C::kUserPermissionBasicInfo},
    {"kUserPermissionPublish", &C::kUserPermissionPublish},
    {"kUserPermissionFriendList", &C::kUserPermissionFriendList},
    {"iOSAddPushNotification", &C::iOSAddPushNotification},
    {"iOSAddSignInWithApple", &C::iOSAddSignInWithApple},
    {"AESToolPath", &C::AESToolPath},
    {"UPDATE_URL", &C::UPDATE_URL},
    {"PrivacyPolicyURL", &C::PrivacyPolicyURL},
    {"TermsOfServiceURL", &C::TermsOfServiceURL},
    {"DebugBuildAppBundle", &C::DebugBuildAppBundle},
    {"ReleaseBuildAppBundle", &C::ReleaseBuildAppBundle},
    {"Rijndael_Key", &C::Rijndael_Key},
    {"Rijndael_IV", &C::Rijndael_IV},
    {"EncryptDecrypt_Key", &C::EncryptDecrypt_Key},
};

// The value of `json` as a version: its name or its number.
std::optional<VersionStatus> ParseVersion(const nlohmann::json& json) {
  static const char* const kNames[] = {"RELEASE", "DEBUG", "LOCAL"};
  // The index is also the enum value, so the order of kNames must follow VersionStatus: "DEBUG"
  // and 1 both give the value 1. Names match by exact case, so "debug" gives nothing.
  for (int i = 0; i < 3; ++i)
    if ((json.is_string() && json.get<std::string>() == kNames[i]) || (json.is_number_integer() && json.get<std::int64_t>() == i))
      return static_cast<VersionStatus>(i);
  return std::nullopt;
}

// Stores `json` into the member when it has the member's type.
bool Assign(C& target, const Member& member, const nlohmann::json& json) {
  if (auto* s = std::get_if<std::string C::*>(&member)) {
    if (!json.is_string()) return false;
    target.**s = json.get<std::string>();
  } else if (auto* i = std::get_if<std::int32_t C::*>(&member)) {
    if (!json.is_number_integer()) return false;
    auto v = json.get<std::int64_t>();
    // Checked in 64 bits before narrowing, so 3000000000 is refused and the member keeps its value
    // rather than wrapping to a negative number.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    target.**i = static_cast<std::int32_t>(v);
  } else {
    if (!json.is_boolean()) return false;
    target.*std::get<bool C::*>(member) = json.get<bool>();
  }
  return true;
}

// An empty vector means the text is not Base64 or has the wrong decoded length; callers test for
// empty instead of an error. The length counts decoded bytes, so a 32-byte key is 44 characters of
// padded Base64.
std::vector<std::uint8_t> DecodeSecret(const std::string& base64, std::size_t length) {
  auto bytes = CorvaneKit::Base64::Decode(base64);
  if (!bytes || bytes->size() != length) return {};
  return std::move(*bytes);
}

}  // namespace

// Changes only the members that `json` names with a usable value, which lets a second call lay
// more settings over the first. Unknown names and wrong types are logged and do not make the
// result false; only a non-object does.
bool ConfigurationController::Apply(const nlohmann::json& json, std::string_view source) {
  const std::string where(source);
  if (!json.is_object()) {
    engine::Debug::LogError(where + ": settings must be a JSON object; keeping the defaults");
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    if (it->is_null()) continue;
    if (key == "version") {
      if (auto v = ParseVersion(*it)) version = *v;
      else engine::Debug::LogWarning(where + ": \"version\" must be RELEASE, DEBUG or LOCAL; keeping its value");
      continue;
    }
    const Field* field = nullptr;
    for (const Field& f : kFields)
      if (key == f.name) field = &f;
    if (!field) {
      engine::Debug::LogWarning(where + ": unknown field \"" + key + "\" ignored");
    } else if (!Assign(*this, field->member, *it)) {
      engine::Debug::LogWarning(where + ": field \"" + key + "\" has the wrong type; keeping its value");
    }
  }
  return true;
}

// Only logs and never stops the load. It has to run after GAME_SECRETS is applied, or keys
// supplied there would be reported as missing.
void ConfigurationController::CheckSecrets() const {
  const std::string where = ConfigurationControllerPath;
  if (APIServerSecret().empty())
    engine::Debug::LogWarning(where + ": no API secret is set for this version; server bodies cannot be enciphered");
  if (DecodeSecret(Rijndael_Key, 32).empty())
    engine::Debug::LogError(where + ": \"Rijndael_Key\" must be the Base64 form of 32 bytes; enciphered preferences are unavailable");
  if (DecodeSecret(Rijndael_IV, 16).empty())
    engine::Debug::LogError(where + ": \"Rijndael_IV\" must be the Base64 form of 16 bytes; enciphered preferences are unavailable");
  if (EncryptDecrypt_Key.size() != 16)
    engine::Debug::LogWarning(where + ": \"EncryptDecrypt_Key\" must be 16 characters; enciphered resources cannot be read");
}

const ConfigurationController& ConfigurationController::Instance() {
  std::lock_guard lock(loadLock);
  if (_instance) return *_instance;
  // Returned when the resource cannot be used. It is not put into _instance, so later calls try
  // again until a load succeeds; GAME_SECRETS is not read in that case.
  static const ConfigurationController defaults;

  auto json = engine::Resources::LoadJson(ConfigurationControllerPath);
  auto loaded = std::make_unique<ConfigurationController>();
  if (!json || !loaded->Apply(*json, ConfigurationControllerPath)) {
    engine::Debug::LogError("ConfigurationController: cannot load \"" + ConfigurationControllerPath +
                            "\"; using the defaults until it can be loaded");
    return defaults;
  }
  // A deployment may keep its secrets outside the shipped resources.
  if (const char* secrets = std::getenv("GAME_SECRETS"); secrets && *secrets) {
    std::ifstream in(secrets);
    // With exceptions off, bad JSON comes back as a discarded value instead of a throw; the
    // settings from the resource then stay in use.
    auto extra = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || extra.is_discarded())
      engine::Debug::LogError(std::string("ConfigurationController: cannot read the settings file named by GAME_SECRETS"));
    else
      loaded->Apply(extra, "GAME_SECRETS");
  }
  loaded->CheckSecrets();
  _instance = std::move(loaded);
  // Tests start from a fresh world and reload the settings with it.
  engine::World::AddResetHook([] {
    // Instance uses the same mutex, so a reset waits for a load in progress. References taken
    // before the reset must not be used after it.
    std::lock_guard relock(loadLock);
    _instance.reset();
  });
  return *_instance;
}

// The reference points into this object, so it is good only as long as the object lives.
const std::string& ConfigurationController::APIServerURL() const {
  return IsRelease() ? API_Server_URL_Release : API_Server_URL_Beta;
}
const std::string& ConfigurationController::APIServerSecret() const {
  return IsRelease() ? API_Server_Secret_Release : API_Server_Secret_Beta;
}
std::int32_t ConfigurationController::APIServerTimeout() const {
  return IsRelease() ? API_Server_Timeout_Release : API_Server_Timeout_Beta;
}

// Zero or a negative setting selects the default. Without the test, -1 would turn into a huge
// size_t and in effect remove the maximum.
std::size_t ConfigurationController::APIReplyMaxBytes() const {
  return static_cast<std::size_t>(API_Reply_Max_Bytes > 0 ? API_Reply_Max_Bytes : kDefaultReplyMaxBytes);
}

std::size_t ConfigurationController::APIReplyMaxInflatedBytes() const {
  return static_cast<std::size_t>(API_Reply_Max_Inflated_Bytes > 0 ? API_Reply_Max_Inflated_Bytes
                                                                   : kDefaultReplyMaxInflatedBytes);
}
const std::string& ConfigurationController::ResServerURL() const {
  return IsRelease() ? Res_Server_URL_Release : Res_Server_URL_Beta;
}
const std::string& ConfigurationController::ChatAppId() const {
  return IsRelease() ? Chat_App_Id_Release : Chat_App_Id_Beta;
}
bool ConfigurationController::BuildAppBundle() const { return IsRelease() ? ReleaseBuildAppBundle : DebugBuildAppBundle; }

// Decoded anew on each call. A bad setting gives an empty vector, which the caller has to check
// for before using it as a key.
std::vector<std::uint8_t> ConfigurationController::RijndaelKey() const { return DecodeSecret(Rijndael_Key, 32); }
std::vector<std::uint8_t> ConfigurationController::RijndaelIV() const { return DecodeSecret(Rijndael_IV, 16); }
