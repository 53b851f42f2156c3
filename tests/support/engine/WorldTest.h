#pragma once
// Test fixture that gives every test a fresh engine world and steps frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace testsupport {

class WorldTest : public ::testing::Test {
 protected:
  // The boot switches the engine's logger off; every test starts with it on.
  void SetUp() override {
    engine::World::Reset();
    engine::Debug::SetEnabled(true);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Debug::SetEnabled(true);
  }

  // Runs `frames` frames of `seconds` each.
  static void Step(int frames = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) engine::World::Step(seconds);
  }
};

// Captures log entries for assertions.
class CapturingLogHandler : public engine::LogHandler {
 public:
  void LogFormat(engine::LogType type, std::string_view message) override {
    entries.push_back({type, std::string(message)});
  }
  void LogException(const std::exception& ex, std::string_view context) override {
    entries.push_back({engine::LogType::Exception, std::string(ex.what()) + " in " + std::string(context)});
  }
  bool Contains(std::string_view text) const {
    for (auto& e : entries)
      if (e.second.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<engine::LogType, std::string>> entries;
};

}  // namespace testsupport
