#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Vibrator.h"
#include "sdk/HapticsAndroid.h"
#include "sdk/HapticsDemo.h"
#include "sdk/HapticsManager.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace Corvane::Haptics;
using platform::Vibrator;
using Kind = Vibrator::Kind;

class HapticsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  static void OnApi(int level) {
    engine::SystemInfo::SetOperatingSystem("Android OS 11 / API-" + std::to_string(level) + " (RP1A.200720.012)");
  }
  static const std::vector<Vibrator::Request>& Played() { return Vibrator::Played(); }
  std::shared_ptr<testsupport::CapturingLogHandler> capture;
};

TEST_F(HapticsTest, NothingVibratesBeforeInit) {
  OnApi(30);
  EXPECT_FALSE(HapticsManager::Avaiable());  // does not create the handler
  EXPECT_FALSE(HapticsManager::IsHapticsSupported());
  HapticsManager::Vibrate(100);
  HapticsManager::Haptics(HapticTypes::Heavy);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(HapticsManager::Active());
  // A handler that exists but was never initialised reaches no vibrator.
  HapticsManager::Handler()->Haptics(HapticTypes::Heavy);
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(HapticsManager::IsHapticsSupported());
  EXPECT_FALSE(HapticsManager::Avaiable());
}

TEST_F(HapticsTest, FromApiLevel26EveryPatternPlaysAsAWaveformOnce) {
  OnApi(30);
  HapticsManager::Init();
  ASSERT_TRUE(HapticsManager::Avaiable());
  struct Case {
    HapticTypes type;
    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
  };
  const Case cases[] = {
      {HapticTypes::Selection, {20}, {40}},
      {HapticTypes::Success, {0, 20, 20, 80}, {0, 40, 0, 255}},
      {HapticTypes::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}},
      {HapticTypes::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
      {HapticTypes::Light, {0, 20}, {0, 40}},
      {HapticTypes::Medium, {0, 40}, {0, 120}},
      {HapticTypes::Heavy, {0, 80}, {0, 255}},
  };
  for (const Case& c : cases) {
    Vibrator::Reset();
    HapticsManager::Haptics(c.type);
    ASSERT_EQ(Played().size(), 1u) << static_cast<int>(c.type);
    EXPECT_EQ(Played()[0].kind, Kind::Waveform);
    EXPECT_EQ(Played()[0].timings, c.timings);
    EXPECT_EQ(Played()[0].amplitudes, c.amplitudes);
    EXPECT_EQ(Played()[0].repeat, -1);
  }
  Vibrator::Reset();
  HapticsManager::Haptics(HapticTypes::None);
  EXPECT_TRUE(Played().empty());
  HapticsManager::Vibrate(500);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].kind, Kind::OneShot);
  EXPECT_EQ(Played()[0].OnMilliseconds(), 500);
}

TEST_F(HapticsTest, BelowApiLevel26PatternsAlternateOffAndOnWithoutAmplitudes) {
  struct Case {
    int api;
    Kind kind;
    std::int64_t onMs;
  };
  // A single 20 ms timing is an off time for the old call: nothing vibrates.
  for (const Case& c : {Case{25, Kind::Pattern, 0}, Case{26, Kind::Waveform, 20}}) {
    engine::World::Reset();
    OnApi(c.api);
    HapticsManager::Init();
    HapticsManager::Haptics(HapticTypes::Selection);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].kind, c.kind) << c.api;
    EXPECT_EQ(Played()[0].OnMilliseconds(), c.onMs) << c.api;
  }
  engine::World::Reset();
  OnApi(23);
  HapticsManager::Init();
  HapticsManager::Haptics(HapticTypes::Success);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].kind, Kind::Pattern);
  EXPECT_EQ(Played()[0].timings, (std::vector<std::int64_t>{0, 20, 20, 80}));
  EXPECT_TRUE(Played()[0].amplitudes.empty());
  EXPECT_EQ(Played()[0].OnMilliseconds(), 100);
}

TEST_F(HapticsTest, AnUnreachableVibratorMakesHapticsUnavailableWithAWarning) {
  struct Case {
    std::string os;
    bool vibrator;
  };
  const Case cases[] = {
      {"Linux 6.1 x86_64", true},           // no "-"
      {"Android OS 11 / API-xy (R)", true},  // not a number
      {"Android OS 11 / API-30 (R)", false},  // no vibrator service
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    capture->entries.clear();
    engine::SystemInfo::SetOperatingSystem(c.os);
    Vibrator::SetDeviceHasVibrator(c.vibrator);
    HapticsManager::Init();
    EXPECT_FALSE(HapticsManager::Avaiable()) << c.os;
    EXPECT_FALSE(HapticsManager::IsHapticsSupported()) << c.os;
    ASSERT_FALSE(capture->entries.empty()) << c.os;
    EXPECT_EQ(capture->entries[0].first, engine::LogType::Warning);
    EXPECT_EQ(capture->entries[0].second.rfind("cannot init haptics:", 0), 0u) << capture->entries[0].second;
    HapticsManager::Vibrate(100);
    HapticsManager::Haptics(HapticTypes::Heavy);
    EXPECT_TRUE(Played().empty()) << c.os;
  }
}

TEST_F(HapticsTest, InitTwiceReadsNothingAgainAndReleaseDropsTheVibrator) {
  OnApi(30);
  HapticsAndroid android;
  EXPECT_EQ(android.SdkVersion, -1);
  EXPECT_TRUE(android.Init());
  EXPECT_EQ(android.SdkVersion, 30);
  OnApi(24);
  EXPECT_TRUE(android.Init());
  EXPECT_EQ(android.SdkVersion, 30);
  EXPECT_TRUE(android.Release());
  EXPECT_FALSE(android.Avaiable);
  EXPECT_EQ(android.SdkVersion, -1);
  EXPECT_TRUE(android.Release());
  android.Haptics(HapticTypes::Heavy);
  android.Vibrate(10);
  EXPECT_TRUE(Played().empty());
  // Initialised again, it reads the new level.
  EXPECT_TRUE(android.Init());
  EXPECT_EQ(android.SdkVersion, 24);
}

TEST_F(HapticsTest, AfterReleaseTheSwitchStaysOnButNothingVibrates) {
  OnApi(30);
  HapticsManager::Init();
  HapticsManager::Release();
  EXPECT_TRUE(HapticsManager::Active());
  EXPECT_FALSE(HapticsManager::Avaiable());
  HapticsManager::Haptics(HapticTypes::Heavy);
  HapticsManager::Vibrate(100);
  EXPECT_TRUE(Played().empty());
}

TEST_F(HapticsTest, TheBaseFallsBackToTheGenericVibration) {
  HapticsBase base;
  EXPECT_TRUE(base.Init());
  EXPECT_FALSE(base.Init());
  base.Vibrate(1234);
  base.Haptics(HapticTypes::Heavy);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].kind, Kind::Generic);
  EXPECT_EQ(Played()[0].OnMilliseconds(), Vibrator::kGenericMilliseconds);
  EXPECT_TRUE(base.Release());
  EXPECT_FALSE(base.Release());
}

TEST_F(HapticsTest, TheDemoComponentSwitchesHapticsOnAndPlaysItsButtons) {
  OnApi(29);
  auto* go = engine::GameObject::Create("demo");
  auto* demo = dynamic_cast<Corvane::HapticsDemo*>(go->AddComponentByName("HapticsDemo"));
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(HapticsManager::Active());
  EXPECT_TRUE(HapticsManager::Avaiable());
  demo->OnClickVibrate();
  demo->OnClickHaptics(HapticTypes::Medium);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].timings, (std::vector<std::int64_t>{500}));
  EXPECT_EQ(Played()[1].kind, Kind::Waveform);
  engine::DestroyImmediate(go);
  EXPECT_FALSE(HapticsManager::Avaiable());
}

}  // namespace
