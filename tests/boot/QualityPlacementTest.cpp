// The first scene carries the quality components and the diagnostic
// overlays: booting it on a weak phone gets the standard-definition atlases,
// 30 frames a second, a lower resolution and the pools' low-capacity flag; a
// strong device keeps everything as it was; the overlays outlive the scene
// loads and follow the debug switches.
#include <gtest/gtest.h>

#include <string>

#include "LoginSceneFixture.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "lobby/quality/QualityMgr.h"
#include "lobby/quality/ShowFPS.h"
#include "lobby/quality/ShowNetwork.h"
#include "sdk/QualityManager.h"
#ifndef NDEBUG
#include "debug/DebugModel.h"
#endif

namespace quality_placement_test {
namespace {

class QualityPlacementTest : public logintest::LoginSceneFixture {
 protected:
  // Null when either the entry object or its overlay child is missing. The lookup needs the first
  // scene loaded, so tests call it after BootToLogin.
  static engine::GameObject* Overlay() {
    engine::GameObject* main = engine::GameObject::FindInScene("GameMain");
    return main ? main->Find("DebugOverlay") : nullptr;
  }
  // Counts a text as shown only if all its parents are active too, so switching off a parent
  // object is enough to hide it.
  static bool Shown(engine::Text* text) { return text && text->gameObject()->ActiveInHierarchy(); }
};

TEST_F(QualityPlacementTest, AWeakPhoneGetsTheLowQualityFromTheFirstScene) {
  // The device is described after SetUp, which resets the application state, and before the boot,
  // because the quality is chosen while the first scene starts.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetProcessorFrequency(0);
  engine::SystemInfo::SetSystemMemorySize(1024);
  engine::Screen::SetResolution(1080, 1920);
  ASSERT_NE(BootToLogin(), nullptr);
  EXPECT_TRUE(CorvaneKit::Quality::QualityManager::IsSDTexture());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30) << "set after the entry object's 60";
  // One decision is read back from several holders: the two quality classes, the resource manager
  // and the object pools. If one missed it, the game would mix low and full quality.
  EXPECT_TRUE(Corvane::QualityMgr::IsSDTexture);
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsSdVariant());
  EXPECT_TRUE(::ObjectPoolManager::Instance().lowCap());
  // 956 x 538 stretched to the portrait shape, the width one off.
  EXPECT_EQ(engine::Screen::Width(), 957);
  // The height fits the narrower width: 956 * 1920 / 1080 is 1699.56, cut to 1699.
  EXPECT_EQ(engine::Screen::Height(), 1699);
  // The platform setting is global, so it goes back to the Linux player for the tests that follow.
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// Platform and resolution are the same as for the weak phone; only processor frequency and memory
// differ, so these two alone make the difference in outcome.
TEST_F(QualityPlacementTest, AStrongDeviceKeepsTheFullQuality) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::SystemInfo::SetProcessorFrequency(2400);
  engine::SystemInfo::SetSystemMemorySize(8192);
  engine::Screen::SetResolution(1080, 1920);
  ASSERT_NE(BootToLogin(), nullptr);
  EXPECT_FALSE(CorvaneKit::Quality::QualityManager::IsSDTexture());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_FALSE(CorvaneKit::Asset::ResourcesManager::Instance()->IsSdVariant());
  EXPECT_FALSE(::ObjectPoolManager::Instance().lowCap());
  EXPECT_EQ(engine::Screen::Width(), 1080);
  EXPECT_EQ(engine::Screen::Height(), 1920);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// BootToLogin returns after the game has gone from the first scene to the login screen, so finding
// the overlay afterwards already shows that it survived the loads.
TEST_F(QualityPlacementTest, TheOverlaysOutliveTheSceneLoadsAndFollowTheDebugSwitches) {
  ASSERT_NE(BootToLogin(), nullptr);
  engine::GameObject* overlay = Overlay();
  ASSERT_NE(overlay, nullptr) << "the first scene places the overlays";
  auto* fps = overlay->GetComponent<Corvane::ShowFPS>();
  auto* network = overlay->GetComponent<Corvane::ShowNetwork>();
  ASSERT_NE(fps, nullptr);
  ASSERT_NE(network, nullptr);
  // The linked texts are asserted first because the checks below dereference them.
  ASSERT_TRUE(fps->mFpsText && fps->mAndroidIDText && fps->mDeviceIDText && fps->mInfoText);
  ASSERT_TRUE(network->mNetworkText) << "the scene links the texts";
  EXPECT_FALSE(Shown(fps->mFpsText.Get())) << "the frame-rate switch starts off";
  EXPECT_FALSE(Shown(network->mNetworkText.Get()));
#ifndef NDEBUG
  // The debug panel's switch turns them on.
  Corvane::DebugModel::Instance()->CloseFPS = false;
  // Switching on gets 40 frames, so the overlays have time to appear and fill their texts;
  // switching off below has to work within a single step.
  Step(40);
  EXPECT_TRUE(Shown(fps->mFpsText.Get()));
  // rfind with position 0 tests for a prefix. The rest of the text depends on the run and is left
  // out of the comparison.
  EXPECT_EQ(fps->mFpsText->text().rfind("FPS:", 0), 0u) << fps->mFpsText->text();
  EXPECT_EQ(fps->mDeviceIDText->text().rfind("DEVICEID:", 0), 0u);
  EXPECT_TRUE(Shown(network->mNetworkText.Get()));
  EXPECT_NE(network->mNetworkText->text().find("PLAYERID: "), std::string::npos);
  Corvane::DebugModel::Instance()->CloseFPS = true;
  Step();
  EXPECT_FALSE(Shown(fps->mFpsText.Get()));
  EXPECT_FALSE(Shown(network->mNetworkText.Get()));
#endif
}

}  // namespace
}  // namespace quality_placement_test
