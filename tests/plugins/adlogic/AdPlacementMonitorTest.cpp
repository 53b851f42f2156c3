// Placement monitors driven by the ad rules' loop on the engine's frame step:
// one exposure per appearance of a usable, visible button while the ad may play.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "plugins/adlogic/AdRulesFixture.h"

namespace adlogictest {
namespace {

// Watches when a bound button reports an exposure to analytics. SetUp builds a screen, a UI camera
// and a window with one button; a test binds a monitor to the button, changes one condition and
// steps frames so that the rules' loop visits the monitor. Exposures then counts the queued
// events, which add up over the whole test. A change must last through a Run to be noticed,
// because monitors look only during a pass.
class AdPlacementMonitorTest : public AdRulesFixture {
 protected:
  // The button hangs under the window, so a test can hide or destroy it through its parent without
  // touching the button itself.
  void SetUp() override {
    AdRulesFixture::SetUp();
    SetPassed(1011);
    engine::Screen::SetResolution(1080, 1920);
    auto* cameraObject = engine::GameObject::Create("UICamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    AdRewardedVideoPlacementMonitor::BindUICamera(camera);
    window = engine::GameObject::Create("Window");
    buttonObject = engine::GameObject::Create("VideoButton", window);
    buttonObject->AddComponent<engine::Button>();
  }

  // The count is a running total for one placement: a second appearance gives 2, not another 1.
  int Exposures(const char* placement) {
    int n = 0;
    for (const auto& e : CommonAdEvents())
      if (e.type == 1 && e.placement == placement) ++n;
    return n;
  }
  // Half a second of frames: enough for several monitor passes.
  static void Run() { Step(15, 1.0 / 30); }

  engine::Camera* camera = nullptr;
  engine::GameObject* window = nullptr;
  engine::GameObject* buttonObject = nullptr;
};

TEST_F(AdPlacementMonitorTest, OneExposurePerAppearance) {
  ASSERT_TRUE(AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin"));
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 1);
  // 300 frames of 1/30 s make 10 s of unbroken visibility.
  Step(300, 1.0 / 30);
  EXPECT_EQ(Exposures("E_GameWin"), 1) << "staying visible sends nothing more";
  window->SetActive(false);
  // This run between hiding and showing lets a pass see the button hidden; without it the two
  // changes could go unnoticed.
  Run();
  window->SetActive(true);
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 2) << "hidden and shown again";
  EXPECT_EQ(Rules()->ValidShouleTotalCnt, 2);
}

TEST_F(AdPlacementMonitorTest, WaitsForTheVideoTheScreenAndTheFeature) {
  playback.rewardReady = false;
  bool featureWants = false;
  // The check captures featureWants by reference, so changing the variable later changes the
  // monitor's answer without a new Bind.
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_MainScene", [&] { return featureWants; });
  Run();
  EXPECT_EQ(Exposures("E_MainScene"), 0) << "no video ready";
  playback.rewardReady = true;
  Run();
  EXPECT_EQ(Exposures("E_MainScene"), 0) << "the feature's own check says no";
  featureWants = true;
  // The conditions are released one at a time, so each zero has a single cause. Here the video and
  // the feature are ready and only the position is wrong.
  buttonObject->transform()->SetPosition({1000, 0, 0});
  Run();
  EXPECT_EQ(Exposures("E_MainScene"), 0) << "scrolled off the screen";
  buttonObject->transform()->SetPosition({0, 0, 0});
  Run();
  EXPECT_EQ(Exposures("E_MainScene"), 1);
  buttonObject->GetComponent<engine::Button>()->interactable = false;
  Run();
  buttonObject->GetComponent<engine::Button>()->interactable = true;
  Run();
  EXPECT_EQ(Exposures("E_MainScene"), 2) << "a button that was disabled counts again";
}

TEST_F(AdPlacementMonitorTest, AnInactiveParentHidesTheButton) {
  auto* list = engine::GameObject::Create("List", window);
  buttonObject->SetParent(list, false);
  list->SetActive(false);
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin");
  // The button's own active flag is untouched; the inactive list above it is enough to make this
  // false.
  EXPECT_FALSE(AdPlacementMonitorBase::IsActiveWithParents(buttonObject));
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 0);
  list->SetActive(true);
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 1);
}

TEST_F(AdPlacementMonitorTest, BindingTwiceKeepsTheFirstPlacement) {
  auto* first = AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin");
  auto* second = AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_MainScene");
  // Bind returns the monitor already on the object, and the second placement name is dropped.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->PlacementId(), "E_GameWin");
  EXPECT_EQ(Rules()->MonitorCount(), 1u);
}

TEST_F(AdPlacementMonitorTest, BrokenBindingsNeverReport) {
  auto* bare = engine::GameObject::Create("NoButton", window);
  AdRewardedVideoPlacementMonitor::Bind(bare, "E_GameWin");
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "");
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 0);
  // The total also covers the monitor with the empty placement, which the count by name above
  // would miss.
  EXPECT_EQ(Rules()->ValidShouleTotalCnt, 0);
}

TEST_F(AdPlacementMonitorTest, RewardedMonitorsWaitForTheCamera) {
  AdRewardedVideoPlacementMonitor::BindUICamera(nullptr);
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin");
  auto* wallButton = engine::GameObject::Create("WallButton", window);
  wallButton->AddComponent<engine::Button>();
  AdOfferWallPlacementMonitor::Bind(wallButton, "Wall");
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 0);
  int walls = 0;
  for (const auto& e : CommonAdEvents())
    if (e.type == 17 && e.placement == "Wall") ++walls;
  EXPECT_EQ(walls, 1) << "offer-wall monitors need no camera";
  // The monitor bound without a camera stayed in the loop, so it reports as soon as a camera
  // arrives and needs no second Bind.
  AdRewardedVideoPlacementMonitor::BindUICamera(camera);
  Run();
  EXPECT_EQ(Exposures("E_GameWin"), 1);
}

TEST_F(AdPlacementMonitorTest, DestroyedMonitorsLeaveTheLoop) {
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin");
  ASSERT_EQ(Rules()->MonitorCount(), 1u);
  // Destroying the window takes its child button along, and the monitor with it.
  engine::Destroy(window);
  Run();
  EXPECT_EQ(Rules()->MonitorCount(), 0u);
}

// A monitor whose check throws is dropped for that pass; the others go on.
class ThrowingMonitor final : public AdPlacementMonitor {
 public:
  void Check() override {
    ++calls;
    throw std::runtime_error("broken");
  }
  int calls = 0;
};

TEST_F(AdPlacementMonitorTest, AThrowingMonitorDoesNotStopTheOthers) {
  ThrowingMonitor broken;
  // The rules are handed the address of a local object, so it has to be unregistered before the
  // test returns.
  Rules()->RegisterPlacementMonitor(&broken);
  AdRewardedVideoPlacementMonitor::Bind(buttonObject, "E_GameWin");
  Run();
  // More than one call shows that a throw costs the monitor that pass but not its registration.
  EXPECT_GT(broken.calls, 1);
  EXPECT_EQ(Exposures("E_GameWin"), 1);
  Rules()->UnregisterPlacementMonitor(&broken);
}

}  // namespace
}  // namespace adlogictest
