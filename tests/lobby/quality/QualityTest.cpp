// The quality choice for device classes (atlas definition, lowered
// resolution, the pools' low-capacity flag) and the diagnostic overlays,
// which act only outside release builds and follow the debug switches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "lobby/quality/AppInfo.h"
#include "lobby/quality/DiagnosticSources.h"
#include "lobby/quality/QualityMgr.h"
#include "lobby/quality/ShowFPS.h"
#include "lobby/quality/ShowNetwork.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace Corvane;
using engine::RuntimePlatform;

class QualityTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

// On Android the processor speed decides whether a device is weak, and memory counts only when the
// speed is unknown: 2000 MHz with 1024 MB is not weak, 0 MHz with 1024 MB is. On iPhone memory
// alone decides, and the desktop is not weak even with 512 MB. The pools' flag follows memory on
// every platform, and a memory size of 0 means unknown, not low.
TEST_F(QualityTest, TheChoiceFollowsTheDeviceClass) {
  struct Case {
    const char* what;
    RuntimePlatform platform;
    int mhz, memory;
    int width, height;
    bool weak;
    // Only weak devices change, and a screen below the design size stays as it is. The numbers
    // agree with fitting the screen to 956 by 538 and then moving the width by one. For 1280 by
    // 720, 538 * 1280 / 720 gives 956, which becomes 957. For the tablet shape the width is the
    // limit: 956 * 1536 / 2048 = 717.
    int setWidth, setHeight;  // the screen afterwards
    bool lowCap;
  } cases[] = {
      {"Android, speed unknown, 1024 MB", RuntimePlatform::Android, 0, 1024, 2340, 1080, true, 1164, 538, true},
      {"Android, nothing known", RuntimePlatform::Android, 0, 0, 2340, 1080, false, 2340, 1080, false},
      {"Android, slow processor, much memory", RuntimePlatform::Android, 1000, 8192, 1280, 720, true, 957, 538, false},
      {"Android, fast processor, 1024 MB", RuntimePlatform::Android, 2000, 1024, 2340, 1080, false, 2340, 1080, true},
      {"Android, fast, 3 GB", RuntimePlatform::Android, 2400, 3072, 2340, 1080, false, 2340, 1080, false},
      {"iPhone, 2048 MB", RuntimePlatform::IPhonePlayer, 0, 2048, 2436, 1125, false, 2436, 1125, true},
      {"iPhone, 1024 MB, tablet shape", RuntimePlatform::IPhonePlayer, 0, 1024, 2048, 1536, true, 957, 717, true},
      {"iPhone, 1024 MB, screen smaller than the design", RuntimePlatform::IPhonePlayer, 0, 1024, 800, 450, true, 800,
       450, true},
      {"desktop, little memory", RuntimePlatform::LinuxPlayer, 800, 512, 1920, 1080, false, 1920, 1080, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reduced size is computed once and kept, so without the reset a later weak device would
    // get the size of the first one. The resource root has to be set again afterwards.
    engine::World::Reset();  // a new process
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // The device is posed before the component exists, so that its choice is made from these
    // values.
    engine::Application::SetPlatform(c.platform);
    engine::SystemInfo::SetProcessorFrequency(c.mhz);
    engine::SystemInfo::SetSystemMemorySize(c.memory);
    engine::Screen::SetResolution(c.width, c.height);
    engine::GameObject::Create("Quality")->AddComponent<QualityMgr>();
    Step();
    EXPECT_EQ(QualityMgr::IsSDTexture, c.weak);
    EXPECT_EQ(CorvaneKit::Asset::ResourcesManager::Instance()->IsSdVariant(), c.weak);
    EXPECT_EQ(engine::Screen::Width(), c.setWidth);
    EXPECT_EQ(engine::Screen::Height(), c.setHeight);
    EXPECT_EQ(ObjectPoolManager::Instance().lowCap(), c.lowCap);
  }
  engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
}

// 538 * 2340 / 1080 is 1165.67. The whole part 1165 is odd and goes down to 1164, and the next
// call takes it up to 1165 again.
TEST_F(QualityTest, TheReducedSizeIsComputedOnceAndTheWidthAlternates) {
  engine::Screen::SetResolution(2340, 1080);
  QualityMgr::SetDesignContentScale(956, 538);
  EXPECT_EQ(QualityMgr::scaleWidth, 1164);
  EXPECT_EQ(QualityMgr::scaleHeight, 538);
  // Later calls keep the computed size and only toggle the width.
  engine::Screen::SetResolution(3000, 1000);
  // Fitting the new screen to this design size would give 300 by 100. The result of 1165 by 538
  // shows that neither is looked at any more.
  QualityMgr::SetDesignContentScale(100, 100);
  EXPECT_EQ(engine::Screen::Width(), 1165);
  EXPECT_EQ(engine::Screen::Height(), 538);
}

TEST_F(QualityTest, AppInfoHasItsDefaults) {
  EXPECT_EQ(AppInfo::Instance().JenkinsBuildNumber, "-1");
  EXPECT_EQ(AppInfo::Instance().GitBranchName, "");
}

// Answers the overlays' questions from plain fields, which a test flips between frames. True means
// closed, so the defaults leave diagnostics allowed but the frame-rate overlay off. The status
// strings and the 7 are distinctive, so they can be found again in the network text.
class Switches : public IDiagnosticSources {
 public:
  bool CloseDebug() override { return closeDebug; }
  bool CloseFPS() override { return closeFps; }
  std::string RewardVideoStatus() override { return "rv-unit ready\n"; }
  std::string InterstitialStatus() override { return "int-unit ready\n"; }
  int ValidShowTotalCount() override { return 7; }
  std::string RogueLikeDebugInfo() override { return "shield"; }
  bool closeDebug = false;
  bool closeFps = true;
};

class OverlayTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // Only a pointer to the fixture's member is registered, so TearDown takes it out before the
    // fixture goes away.
    DiagnosticSources::Set(&switches);
  }
  void TearDown() override {
    DiagnosticSources::Set(nullptr);
    engine::Resources::SetDownloadedRoot({});
    std::error_code ignored;
    // Stays empty in a test that did not call UseBuild. The error code form keeps a failed removal
    // from throwing out of TearDown.
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    WorldTest::TearDown();
  }
  // Settings of the given build kind, read before anything else reads them.
  void UseBuild(const char* version) {
    // The process id and test name keep tests that run side by side out of each other's settings.
    root_ = std::filesystem::temp_directory_path() /
            ("overlay_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Settings");
    auto settings = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(build_paths::ResourcesDir()) / "Settings" / "ConfigurationController.json"));
    // Only the version differs from the built-in settings; the rest is kept, so the build kind is
    // the one thing that varies.
    settings["version"] = version;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the new root is set.
    std::ofstream(root_ / "Settings" / "ConfigurationController.json") << settings.dump();
    engine::Resources::SetDownloadedRoot(root_);
    engine::Resources::UnloadUnusedAssets();
  }
  engine::Text* NewText(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* text = go->AddComponent<engine::Text>();
    // A known starting text lets a test tell an overlay that never wrote from one that wrote and
    // was hidden.
    text->SetText(std::string("initial ") + name);
    return text;
  }
  // An inactive holder, so the overlays wake once their texts are set.
  void Build() {
    holder = engine::GameObject::Create("Overlays");
    holder->SetActive(false);
    fps = holder->AddComponent<ShowFPS>();
    fps->mFpsText = NewText(holder, "fps");
    fps->mAndroidIDText = NewText(holder, "android");
    fps->mDeviceIDText = NewText(holder, "device");
    fps->mInfoText = NewText(holder, "info");
    network = holder->AddComponent<ShowNetwork>();
    network->mNetworkText = NewText(holder, "network");
    holder->SetActive(true);
  }
  // Looks at the text object's own active flag and not at its parents. A missing text counts as
  // hidden.
  static bool Shown(engine::Text* t) { return t && t->gameObject()->ActiveSelf(); }
  // One digit per text in the order frame rate, Android id, device id, info, network. For example,
  // 00010 means that only the info text is shown.
  std::string Visible() {
    std::string out;
    for (engine::Text* t : {fps->mFpsText.Get(), fps->mAndroidIDText.Get(), fps->mDeviceIDText.Get(),
                            fps->mInfoText.Get(), network->mNetworkText.Get()})
      out += Shown(t) ? "1" : "0";
    return out;
  }

  Switches switches;
  engine::GameObject* holder = nullptr;
  ShowFPS* fps = nullptr;
  ShowNetwork* network = nullptr;

 private:
  std::filesystem::path root_;
};

TEST_F(OverlayTest, AReleaseBuildNeverShowsTheOverlaysWhateverTheSwitches) {
  UseBuild("RELEASE");
  // Makes sure the written settings were the ones read; otherwise the checks below would say
  // nothing about a release build.
  ASSERT_EQ(ConfigurationController::Instance().version, VersionStatus::RELEASE);
  Build();
  // The switch changes on each round, so both opening and closing are tried. Forty frames of 1/60
  // s are about 0.67 s, longer than the half second after which the network text would be rebuilt.
  for (bool closeFps : {true, false, true, false}) {
    switches.closeFps = closeFps;
    switches.closeDebug = false;
    Step(40);
    EXPECT_EQ(Visible(), "00000");
  }
  // The texts still hold their starting values, so the overlays did not merely hide but wrote
  // nothing.
  EXPECT_EQ(fps->mFpsText->text(), "initial fps") << "no reading is taken";
  EXPECT_EQ(network->mNetworkText->text(), "initial network");
  EXPECT_EQ(fps->mAndroidIDText->text(), "initial android");
}

// The steps build on each other, so their order matters. The network text needs both switches open
// and follows each at once. The frame-rate texts react to a change of CloseFPS, and only then does
// CloseDebug have a say.
TEST_F(OverlayTest, ADebugBuildFollowsTheSwitchesFrameByFrame) {
  UseBuild("DEBUG");
  Build();
  Step();
  EXPECT_EQ(Visible(), "00010") << "the frame-rate overlay starts off; the info text stays";
  // A search from the end limited to position 0 succeeds only if the text begins with this prefix.
  EXPECT_EQ(fps->mAndroidIDText->text().rfind("ANDROID_ID:", 0), 0u);
  EXPECT_EQ(fps->mDeviceIDText->text().rfind("DEVICEID:", 0), 0u);

  switches.closeFps = false;
  Step();
  EXPECT_EQ(Visible(), "11111");
  EXPECT_EQ(fps->mInfoText->text(), "PId:0");
  EXPECT_EQ(fps->mFpsText->text().rfind("FPS:", 0), 0u) << "the starting counters give a reading at once";

  // One reading per second of frame time: 60 frames of 1/60 s read 60.0.
  Step(61);
  EXPECT_EQ(fps->mFpsText->text(), "FPS:60.0");

  // The network text is rebuilt once more than half a second has passed.
  const std::string text = network->mNetworkText->text();
  EXPECT_NE(text.find("PLAYERID: 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("LOGIN: LOGOUT\n"), std::string::npos) << text;
  // Checked as one piece, so the order of the version line, the two ad statuses and the
  // interstitial countdown is fixed as well. The NaN belongs to the expected output.
  EXPECT_NE(text.find("REMOTE_VERSION_LOCAL: 0\n\n奖励视频:\nrv-unit ready\n插屏广告情况:\nint-unit ready\n插屏CD:NaN\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("广告位曝光次数:7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("bufflist:shield\n"), std::string::npos) << text;

  switches.closeDebug = true;
  Step();
  EXPECT_EQ(Visible(), "11110") << "the network text hides at once; the frame-rate texts change only with CloseFPS";
  switches.closeFps = true;
  Step();
  EXPECT_EQ(Visible(), "00010");
  switches.closeFps = false;
  Step();
  // CloseFPS has opened, but the change was met while CloseDebug was on, so the texts were not
  // shown.
  EXPECT_EQ(Visible(), "00010") << "CloseDebug keeps them hidden";
  // Opening CloseDebug alone is not relied on to bring the texts back. CloseFPS is closed for one
  // frame and opened again, so that a new change is seen with CloseDebug off.
  switches.closeDebug = false;
  switches.closeFps = true;
  Step();
  switches.closeFps = false;
  Step();
  EXPECT_EQ(Visible(), "11111");
}

// At 1024 by 768 the text's x goes from -300 to 100 while y and z stay. The position is set after
// the overlays have woken and is still changed, so the move happens in the first frame and not on
// waking.
TEST_F(OverlayTest, TheNetworkTextMovesRightOnWideScreens) {
  UseBuild("DEBUG");
  engine::Screen::SetResolution(1024, 768);
  Build();
  network->mNetworkText->transform()->SetLocalPosition({-300, 50, 2});
  Step();
  const auto p = network->mNetworkText->transform()->LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 100);
  EXPECT_FLOAT_EQ(p.y, 50);
  EXPECT_FLOAT_EQ(p.z, 2);
}

}  // namespace
