#pragma once
// Server and build settings of the deployment: API and resource server
// addresses, the API secret, time-outs, push switches, login permissions,
// build options and the cipher keys. Nothing here is compiled in: the values
// come from the resource "Settings/ConfigurationController" (a JSON object
// with the field names below), then from the JSON file named by the
// environment variable GAME_SECRETS when set, each overriding the defaults
// field by field. Secrets are never logged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

enum class VersionStatus { RELEASE = 0, DEBUG = 1, LOCAL = 2 };

class ConfigurationController {
 public:
  static inline const std::string ConfigurationControllerPath = "Settings/ConfigurationController";

  // The loaded settings, loaded on first use. While the resource is missing or
  // malformed this is the defaults object (the failure is logged) and the next
  // access tries again.
  static const ConfigurationController& Instance();

  // Release values for RELEASE, beta values for DEBUG and LOCAL.
  const std::string& APIServerURL() const;
  const std::string& APIServerSecret() const;
  std::int32_t APIServerTimeout() const;
  const std::string& ResServerURL() const;
  const std::string& ChatAppId() const;
  bool BuildAppBundle() const;
  const std::string& APIConfigClassName() const { return API_Config_Class_Name; }
  // Limits on one API reply: the body as received, and the body once
  // inflated when it comes compressed. A value below 1 counts as the default.
  std::size_t APIReplyMaxBytes() const;
  std::size_t APIReplyMaxInflatedBytes() const;
  bool SocketIOEnabled() const { return Socket_IO_Enabled; }
  bool ServerNotificationEnabled() const { return Server_Notification_Enabled; }

  // Preference cipher (AES-256-CBC) key and vector, decoded from the Base64
  // fields; empty when unset or of the wrong length (logged at load).
  std::vector<std::uint8_t> RijndaelKey() const;
  std::vector<std::uint8_t> RijndaelIV() const;
  // Key text of the enciphered text resources (16 characters).
  const std::string& EncryptDecryptKey() const { return EncryptDecrypt_Key; }

  // Reads the fields present in `json` over the current values. A field of
  // the wrong type keeps its value and is logged by name; false when `json`
  // is not an object. `source` names the origin in log lines.
  bool Apply(const nlohmann::json& json, std::string_view source);

  // Serialized fields, in the asset's order.
  VersionStatus version = VersionStatus::DEBUG;
  std::string API_Config_Class_Name;
  std::string API_Server_URL_Release;
  std::string API_Server_Secret_Release;
  std::int32_t API_Server_Timeout_Release = 15;
  std::string API_Server_URL_Beta;
  std::string API_Server_Secret_Beta;
  std::int32_t API_Server_Timeout_Beta = 15;
  static constexpr std::int32_t kDefaultReplyMaxBytes = 16 << 20;
  static constexpr std::int32_t kDefaultReplyMaxInflatedBytes = 64 << 20;
  std::int32_t API_Reply_Max_Bytes = kDefaultReplyMaxBytes;
  std::int32_t API_Reply_Max_Inflated_Bytes = kDefaultReplyMaxInflatedBytes;
  bool Socket_IO_Enabled = false;
  bool Server_Notification_Enabled = false;
  std::string Res_Server_URL_Release;
  std::string Res_Server_URL_Beta;
  std::string Chat_App_Id_Release;
  std::string Chat_App_Id_Beta;
  bool AndroidKeyStoreUseConfiguration = false;
  std::string AndroidKeyStorePath;
  std::string AndroidKeyStorePass;
  std::string AndroidKeyStoreAlias;
  std::string AndroidKeyStoreAliasPass;
  std::string _AesKey;
  std::string _RC4Key;
  bool kUserPermissionLoginToken = true;
  bool kUserPermissionBasicInfo = true;
  bool kUserPermissionPublish = false;
  bool kUserPermissionFriendList = true;
  bool iOSAddPushNotification = false;
  bool iOSAddSignInWithApple = false;
  std::string AESToolPath;
  std::string UPDATE_URL;
  std::string PrivacyPolicyURL;
  std::string TermsOfServiceURL;
  bool DebugBuildAppBundle = false;
  bool ReleaseBuildAppBundle = false;
  // Cipher settings: Base64 of the 32-byte key and the 16-byte vector of the
  // preference cipher, and the 16-character resource key.
  std::string Rijndael_Key;
  std::string Rijndael_IV;
  std::string EncryptDecrypt_Key;

 private:
  bool IsRelease() const { return version == VersionStatus::RELEASE; }
  // Logs (by field name only) cipher settings that are missing or malformed.
  void CheckSecrets() const;

  static std::unique_ptr<const ConfigurationController> _instance;
  static std::mutex loadLock;
};
