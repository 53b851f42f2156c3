#pragma once
// Puts a plug-in configuration where the game reads it: the enciphered text
// as a downloaded resource, searched before the built-in one.
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"

namespace adaptratest {

inline std::filesystem::path DownloadedRoot() { return engine::Application::PersistentDataPath() / "Resources"; }

// Writes `text` as the resource "PluginsConfig"; enciphered unless told not to.
inline void PutPluginsConfig(std::string_view text, bool encipher = true) {
  std::filesystem::create_directories(DownloadedRoot());
  std::string stored(text);
  if (encipher)
    stored = *CorvaneKit::Asset::EncryptDecrypt::Encrypt(ConfigurationController::Instance().EncryptDecryptKey(), text)
                  .value;
  std::ofstream(DownloadedRoot() / "PluginsConfig.txt", std::ios::binary | std::ios::trunc) << stored;
  engine::Resources::SetDownloadedRoot(DownloadedRoot());
  engine::Resources::UnloadUnusedAssets();
}

// No "PluginsConfig" anywhere: the built-in root becomes an empty folder
// (the settings are read before, so they stay loaded).
inline void HideShippedConfig() {
  ConfigurationController::Instance();
  const auto empty = engine::Application::PersistentDataPath() / "EmptyBuiltIn";
  std::filesystem::create_directories(empty);
  engine::Resources::SetBuiltInRoot(empty);
}

}  // namespace adaptratest
