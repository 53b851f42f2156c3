#pragma once
// Points the game client at a loopback game server: the shipped settings with
// the server's address, secret and a short time-out, written as a downloaded
// resource (which the settings load ahead of the built-in one).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "sdk/settings/ConfigurationController.h"

namespace testsupport {

inline void PointClientAtServer(int port, const std::string& secret) {
  auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
  ASSERT_TRUE(settings);
  (*settings)["version"] = "DEBUG";
  (*settings)["API_Server_URL_Beta"] = "http://127.0.0.1:" + std::to_string(port);
  (*settings)["API_Server_Secret_Beta"] = secret;
  (*settings)["API_Server_Timeout_Beta"] = 5;
  const auto root = engine::Application::PersistentDataPath() / "downloaded";
  std::filesystem::create_directories(root / "Settings");
  std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
  engine::Resources::SetDownloadedRoot(root);
}

}  // namespace testsupport
