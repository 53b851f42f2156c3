// Diamonds flying to the lobby top bar (or a given target), and the confirm pop-up helper.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/BuildPaths.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectFly.h"
#include "ui/effects/EffectManager.h"

namespace aotu_fly_diamonds_test {

namespace {

using engine::GameObject;
using ui::EffectManager;

// Sends diamonds through `CommonUtils::AotuFlyDiamonds` in a small hand-built scene and watches
// three results: the `EffectDiamond` objects under the effect layer, the "DIAMOND_CHANGED" events
// and the callback. The effect manager asks the fixture for its root and for the lobby's targets
// through lambdas that read the fixture's fields when called, so a test can change `lobby` or
// `lobbyOpen` after setup. The second fixture covers the confirm pop-up, which needs only the
// resources and a screen size.
class AotuFlyDiamondsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Corvane::GameConfigManager::Instance()->InitConfigs();
    uiRoot = GameObject::Create("UIRoot");
    GameObject* canvas = GameObject::Create("Canvas", uiRoot, true);
    effectLayer = GameObject::Create("UIEffect", canvas, true);
    // Flying diamonds are looked for under this object, see `Diamonds`.
    effectLayer->AddComponent<engine::Canvas>();
    EffectManager::SetEffectRootSource([this] { return uiRoot; });
    lobby.hasTopBar = true;
    lobby.DiamondIcon = Place("DiamondIcon", 100, 200);
    EffectManager::SetLobbyTargetsSource([this]() -> std::optional<ui::LobbyFlyTargets> {
      // An empty answer stands for a lobby that is not open. That differs from an open lobby whose
      // `hasTopBar` is false, and the last flight test tries both.
      if (!lobbyOpen) return std::nullopt;
      return lobby;
    });
    token = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [this](BaseEvent& e) {
      auto* d = dynamic_cast<DiamondChangeEvent*>(&e);
      ASSERT_NE(d, nullptr);
      announced.push_back(d->ChangedNumber);
    });
    start = Place("Start", 0, 0);
  }
  void TearDown() override {
    // The listener captures this fixture while the dispatcher is a singleton that outlives it, so
    // a listener left behind would write into a destroyed object.
    EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", token);
    WorldTest::TearDown();
  }
  engine::Transform* Place(const char* name, float x, float y) {
    GameObject* go = GameObject::Create(name, uiRoot, true);
    go->transform()->SetPosition({x, y, 0});
    return go->transform();
  }
  // Counts the diamonds still in use. Inactive ones are included, and those already marked for
  // destruction are left out because they stay in the tree until they are removed.
  int Diamonds() const {
    int n = 0;
    for (auto* d : effectLayer->GetComponentsInChildren<ui::EffectDiamond>(true))
      if (!d->gameObject()->IsDestroyPending()) ++n;
    return n;
  }
  void RunUntilCalledBack() {
    // Gives up after 500 steps of 0.01 s, five seconds, so a callback that never comes fails the
    // test and does not hang it.
    for (int i = 0; i < 500 && !calledBack; ++i) Step(1, 0.01);
    for (int i = 0; i < 5; ++i) Step(1, 0.01);  // the bus delivers queued events on its frame
  }

  EventListenerToken token;
  GameObject* uiRoot = nullptr;
  GameObject* effectLayer = nullptr;
  engine::Transform* start = nullptr;
  ui::LobbyFlyTargets lobby;
  bool lobbyOpen = true;
  bool calledBack = false;
  // The `ChangedNumber` of every event heard, in order of arrival.
  std::vector<int> announced;
};

TEST_F(AotuFlyDiamondsTest, FliesToTheTopBarThenAnnouncesTheCountAndCallsBack) {
  CommonUtils::AotuFlyDiamonds(start, 3, nullptr, [this] { calledBack = true; }, 0.5f);
  // The diamonds exist as soon as the call returns, before any step.
  EXPECT_GT(Diamonds(), 0);
  RunUntilCalledBack();
  EXPECT_TRUE(calledBack);
  // Three diamonds were sent, yet the expected list is a single 1: the number in the event is not
  // the count that flew.
  EXPECT_EQ(announced, std::vector<int>{1}) << "one announcement, changed number 1";
}

TEST_F(AotuFlyDiamondsTest, AGivenTargetNeedsNoLobby) {
  // With the lobby closed the source has nothing to offer, so the flight can only use the target
  // passed in.
  lobbyOpen = false;
  CommonUtils::AotuFlyDiamonds(start, 2, Place("Target", -50, 10), [this] { calledBack = true; }, 0.3f);
  EXPECT_GT(Diamonds(), 0);
  RunUntilCalledBack();
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(AotuFlyDiamondsTest, NoTargetAndNoLobbyDoesNothingAtAll) {
  for (bool topBar : {false, true}) {
    // The first pass has no lobby at all; the second has one that is open but lacks a top bar.
    lobbyOpen = topBar;  // open lobby without a top bar, or no lobby
    lobby.hasTopBar = false;
    CommonUtils::AotuFlyDiamonds(start, 4, nullptr, [this] { calledBack = true; }, 0.2f);
    EXPECT_EQ(Diamonds(), 0);
    // One second of frames gives a late callback or a queued event the time to show up before both
    // are ruled out.
    for (int i = 0; i < 100; ++i) Step(1, 0.01);
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(announced.empty());
  }
}

class OpenCommonConfirmWindowTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
};

TEST_F(OpenCommonConfirmWindowTest, OpensTheNoticeAsAPopUpFilledFromTheRecord) {
  NoticeUIData data;
  data.DescString = "Leave the restaurant?";
  data.HasCancelButton = true;
  CommonUtils::OpenCommonConfirmWindow(data);
  // Fetches the window by its path after the call, as the helper's result is not used here.
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_WindowType, Corvane::UIWindowType::PopupTip);
  EXPECT_EQ(notice->view.DescText->text(), "Leave the restaurant?");
  EXPECT_TRUE(notice->view.CancelButton->gameObject()->ActiveSelf());
}

}  // namespace

}  // namespace aotu_fly_diamonds_test
