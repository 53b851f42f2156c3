// The device components: back-button callbacks, the advertising id asked for
// before the first scene, and the quality rule that picks frame rate and
// atlas definition from the device's speed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/Device.h"
#include "sdk/QualityManager.h"
#include "sdk/SystemInfomation.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;

namespace {

class DeviceComponentsTest : public testsupport::WorldTest {
 protected:
  // The atlas definition as the resources manager would take it.
  void SetUp() override {
    WorldTest::SetUp();
    Quality::QualityManager::SetAtlasDefinitionSink([this](bool useSd) { sdAtlas = useSd; });
  }
  void TearDown() override {
    Quality::QualityManager::SetAtlasDefinitionSink(nullptr);
    WorldTest::TearDown();
  }
  std::optional<bool> sdAtlas;
};

struct Screen {
  std::vector<std::string>* log;
  std::string name;
  void OnBack() { log->push_back(name); }
  void OnOther() { log->push_back(name + " other"); }
};

std::vector<std::string>* gFreeLog = nullptr;
void FreeBack() { gFreeLog->push_back("free"); }

void PressBack() {
  engine::Input::PressKey(engine::KeyCode::Escape);
  engine::World::Step(1.0 / 60);
}

TEST_F(DeviceComponentsTest, TheBackKeyRunsEveryCallbackOnceInOrderOfRegistration) {
  std::vector<std::string> log;
  gFreeLog = &log;
  Device* device = Device::Instance();
  PressBack();  // nothing registered: nothing happens

  Screen lobby{&log, "lobby"}, hud{&log, "hud"};
  device->AddBackButtonCallback(BackButtonCallback::Bind(&lobby, &Screen::OnBack));
  device->AddBackButtonCallback(BackButtonCallback::Bind(&hud, &Screen::OnBack));
  device->AddBackButtonCallback(BackButtonCallback::Of(&FreeBack));
  device->AddBackButtonCallback(BackButtonCallback::Bind(&lobby, &Screen::OnBack));  // twice: runs twice
  engine::World::Step(1.0 / 60);
  EXPECT_TRUE(log.empty()) << "no key, no callback";
  PressBack();
  EXPECT_EQ(log, (std::vector<std::string>{"lobby", "hud", "free", "lobby"}));
  log.clear();
  engine::World::Step(1.0 / 60);
  EXPECT_TRUE(log.empty()) << "one press, one frame";

  // Removal takes the most recent equal one (same object and method) only.
  device->RemoveBackButtonCallback(BackButtonCallback::Bind(&lobby, &Screen::OnOther));
  device->RemoveBackButtonCallback(BackButtonCallback::Bind(&hud, &Screen::OnBack));
  device->RemoveBackButtonCallback(BackButtonCallback::Bind(&lobby, &Screen::OnBack));
  PressBack();
  EXPECT_EQ(log, (std::vector<std::string>{"lobby", "free"}));
  EXPECT_EQ(device->BackButtonCallbacks().size(), 2u);
}

TEST_F(DeviceComponentsTest, TheAdvertisingIdIsKeptFromTheFirstSuccessfulAnswer) {
  // No id on this machine: the answer fails and nothing is kept.
  SystemInfomation::BeforeFirstScene();
  EXPECT_EQ(SystemInfomation::GetADID(), "");

  engine::World::Reset();  // a new process whose platform has an id
  engine::SystemInfo::SetAdvertisingIdentifier("ad-1234");
  SystemInfomation::BeforeFirstScene();
  EXPECT_EQ(SystemInfomation::GetADID(), "ad-1234");
  engine::SystemInfo::SetAdvertisingIdentifier("ad-later");
  SystemInfomation::BeforeFirstScene();
  EXPECT_EQ(SystemInfomation::GetADID(), "ad-1234") << "asked once per process";
}

TEST_F(DeviceComponentsTest, QualityFollowsProcessorSpeedThenMemoryOnAndroid) {
  struct Case {
    int mhz, megabytes;
    bool lowPower;
  } cases[] = {
      {0, 1000, true},      // memory rule
      {1200, 4000, true},   // frequency rule
      {0, 0, false},        // nothing known
      {1250, 1200, false},  // both at their bounds
      {2000, 1199, true},   // a fast processor with little memory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mhz) + " MHz, " + std::to_string(c.megabytes) + " MB");
    engine::World::Reset();
    sdAtlas.reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::SystemInfo::SetProcessorFrequency(c.mhz);
    engine::SystemInfo::SetSystemMemorySize(c.megabytes);
    // The scene data places it by name; its rule runs when the object is created.
    engine::GameObject* holder = engine::GameObject::Create("Quality");
    ASSERT_NE(engine::ComponentRegistry::AddTo(holder, "QualityManager"), nullptr);
    const bool low = c.lowPower;
    EXPECT_EQ(Quality::QualityManager::IsSDTexture(), low);
    EXPECT_EQ(Quality::QualityManager::IsLowPowerDevice(), low);
    EXPECT_EQ(engine::Time::TargetFrameRate(), low ? 30 : 60);
    EXPECT_EQ(sdAtlas, low);
  }
  // Once low, always low within the process.
  engine::SystemInfo::SetProcessorFrequency(3000);
  engine::SystemInfo::SetSystemMemorySize(8000);
  Quality::QualityManager::MatchQuality();
  EXPECT_TRUE(Quality::QualityManager::IsSDTexture());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

TEST_F(DeviceComponentsTest, QualityMakesNoTestOffAndroid) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  engine::SystemInfo::SetProcessorFrequency(800);
  engine::SystemInfo::SetSystemMemorySize(512);
  Quality::QualityManager::MatchQuality();
  EXPECT_FALSE(Quality::QualityManager::IsSDTexture());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_EQ(sdAtlas, false);
}

}  // namespace
