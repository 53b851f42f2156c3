#pragma once
// The plug-in configuration: which plug-ins are used and their records. It is
// read once from the text resource "PluginsConfig" (Base64 of the AES-128-ECB
// enciphered JSON {"m_Map": {name: record}}), deciphered with the resource key
// of the settings (ConfigurationController "EncryptDecrypt_Key", overridable
// through GAME_SECRETS). A missing or undecipherable resource is logged and
// leaves no configuration: every plug-in reads as not used. A text that is not
// a JSON object, or a record that does not read as its class, stops the load:
// Instance throws PluginConfigError and keeps nothing, so the next call loads
// again.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plugins/adaptra/PluginConfigRecords.h"

namespace Adaptra {

// A configuration text or record that does not read; the message names it.
struct PluginConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PluginsInfoManager {
 public:
  static inline const std::string kResourcePath = "PluginsConfig";

  // Created on first use, which loads the configuration; a world reset drops
  // it. A bad configuration throws PluginConfigError and keeps no instance.
  static PluginsInfoManager& Instance();

  bool UsePlugin(std::string_view pluginName) const;
  // The record under that name as a T; null when absent (logged) or of another class.
  template <class T>
  std::shared_ptr<T> GetPluginConfig(std::string_view pluginName) const {
    return std::dynamic_pointer_cast<T>(FindRecord(pluginName));
  }
  // The loaded configuration; null when none could be loaded.
  const PluginConfigInfo* ConfigInfo() const { return m_ConfigInfo.get(); }

  // Reads and parses the resource; null when it is missing or undecipherable;
  // throws PluginConfigError as ParsePluginConfig does.
  static std::shared_ptr<PluginConfigInfo> LoadPluginConfig(bool autoDecrypt);
  // Parses deciphered JSON text; throws PluginConfigError for text that is not
  // a JSON object or a record that does not read as its class.
  static std::shared_ptr<PluginConfigInfo> ParsePluginConfig(std::string_view json);
  // The configuration as JSON text ({"m_Map": {...}}).
  static std::string ToJson(const PluginConfigInfo& info);
  // Authoring tool: writes the enciphered configuration to
  // "<data folder>/Resources/PluginsConfig.txt"; false when it cannot.
  static bool SaveToResourceJson(const PluginConfigInfo& info);

 private:
  PluginsInfoManager();
  std::shared_ptr<PluginsInfoBase> FindRecord(std::string_view pluginName) const;

  std::shared_ptr<PluginConfigInfo> m_ConfigInfo;
};

}  // namespace Adaptra
