// The Halloween 2021 lucky-days badge on the engine's frame step (its rate,
// its countdown once a second of unscaled time, its appear animation once per
// showing, its canvas off when lucky days end, when it is made at all), the
// start and retry windows that carry it, and the countdown tag their layout
// holds (bound in place, its tip opening the pass from the start window only).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021LevelViews.h"
#include "activity/halloween2021/Halloween2021LevelWidgets.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"

namespace halloween2021badgetest {
namespace {

using namespace halloween2021test;
using Badge = Halloween2021LuckyDaysIconController;

constexpr const char* kAppear = "Halloween2021Double_appear";
constexpr const char* kIdle = "Halloween2021Double_idle";
constexpr uint64_t kLuckyOn = 3601;    // seconds after the start: the first lucky days run
constexpr uint64_t kLuckyOff = 10800;  // they are over

// Counts how often the badge's animator enters its appear state.
class AppearCounter : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo& info) override {
    if (info.shortNameHash == engine::Animator::StateHash(kAppear)) ++entered;
  }
  int entered = 0;
};

class Halloween2021LuckyDaysBadgeTest : public Halloween2021Fixture {
 protected:
  void At(uint64_t secondsAfterStart) {
    now = kStart + secondsAfterStart * 1000;
    M().UpdateLuckyDaysState();
  }
  // The badge's node as the start window's layout holds it: an animator with
  // the appear state, the rate and the time left; built hidden.
  static engine::GameObject* BadgeNode() {
    const nlohmann::json layout = {
        {"name", "DoubleGroup"},
        {"active", false},
        {"rect", {{"sizeDelta", {170, 120}}}},
        {"components",
         {{{"type", "Animator"},
           {"controller",
            {{"clips", {{{"name", kAppear}, {"length", 0.5}}, {{"name", kIdle}, {"length", 1}}}},
             {"defaultState", kIdle},
             {"states", {{{"name", kIdle}}, {{"name", kAppear}}}}}}}}},
        {"children",
         {{{"name", "BGImage"},
           {"rect", {{"sizeDelta", {170, 70}}}},
           {"children", {{{"name", "Text"}, {"rect", {{"sizeDelta", {170, 70}}}}, {"components", {{{"type", "Text"}}}}}}}},
          {{"name", "__TimeText"}, {"rect", {{"sizeDelta", {200, 40}}}}, {"components", {{{"type", "Text"}}}}}}}};
    engine::GameObject* node = engine::Layout::Build(layout);
    node->AddComponent<AppearCounter>();
    return node;
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static bool CanvasOn(engine::GameObject* node) {
    auto* canvas = node->GetComponent<engine::Canvas>();
    return canvas && canvas->Enabled();
  }
  static int Appeared(engine::GameObject* node) { return node->GetComponent<AppearCounter>()->entered; }
  template <class W>
  static W* Window() {
    return Corvane::UIManager::Instance()->GetUIWindow<W>();
  }
  static engine::GameObject* DoubleGroup(Corvane::UIWindow* w) {
    return w->gameObject()->Find("ROOT/BgImage/MainGroup/DoubleGroup");
  }
};

TEST_F(Halloween2021LuckyDaysBadgeTest, WhileLuckyDaysRunTheBadgeShowsTheRateAndCountdownAndAnimatesInOnce) {
  At(kLuckyOn);
  engine::GameObject* node = BadgeNode();
  Badge* badge = Badge::CreateWithNode(node->transform(), true, false);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_EQ(TextOf(node, "BGImage/Text"), "X3");
  EXPECT_EQ(TextOf(node, "__TimeText"), M().GetLuckyDaysLastTimeString());
  EXPECT_TRUE(CanvasOn(node));
  EXPECT_TRUE(node->GetComponent<engine::Animator>()->IsInState(kAppear));
  const std::string first = TextOf(node, "__TimeText");
  // Server time runs on; the text follows only once a second of unscaled time
  // passed, also while the game stands still.
  engine::Time::SetTimeScale(0);
  At(kLuckyOn + 30);
  Step(30);
  EXPECT_EQ(TextOf(node, "__TimeText"), first);
  Step(31);
  EXPECT_EQ(TextOf(node, "__TimeText"), M().GetLuckyDaysLastTimeString());
  EXPECT_NE(TextOf(node, "__TimeText"), first);
  engine::Time::SetTimeScale(1);
  Step(120);
  EXPECT_EQ(Appeared(node), 1) << "it animates in once while the days run";
  engine::Destroy(node);
}

TEST_F(Halloween2021LuckyDaysBadgeTest, LuckyDaysBeginningLaterAnimateItThenAndTheirEndSwitchesTheCanvasOff) {
  At(60);
  engine::GameObject* node = BadgeNode();
  ASSERT_NE(Badge::CreateWithNode(node->transform(), true, false), nullptr);
  Step();
  EXPECT_TRUE(node->ActiveSelf()) << "the event runs: the node shows, its canvas is off";
  EXPECT_FALSE(CanvasOn(node));
  EXPECT_EQ(Appeared(node), 0);
  EXPECT_EQ(TextOf(node, "__TimeText"), "") << "no countdown while the days are off";
  At(kLuckyOn);
  Step();
  EXPECT_TRUE(CanvasOn(node));
  EXPECT_EQ(Appeared(node), 1);
  EXPECT_EQ(TextOf(node, "__TimeText"), M().GetLuckyDaysLastTimeString());
  Step(90);
  EXPECT_EQ(Appeared(node), 1);
  At(kLuckyOff);
  Step();
  EXPECT_FALSE(CanvasOn(node));
  EXPECT_TRUE(node->ActiveSelf());
  engine::Destroy(node);
}

TEST_F(Halloween2021LuckyDaysBadgeTest, HidingTheNodeLetsTheBadgeAnimateInAgainWhenShown) {
  At(kLuckyOn);
  engine::GameObject* node = BadgeNode();
  ASSERT_NE(Badge::CreateWithNode(node->transform(), true, false), nullptr);
  Step();
  ASSERT_EQ(Appeared(node), 1);
  node->SetActive(false);
  Step();
  node->SetActive(true);
  Step();
  EXPECT_EQ(Appeared(node), 2);
  EXPECT_TRUE(CanvasOn(node));
  engine::Destroy(node);
}

TEST_F(Halloween2021LuckyDaysBadgeTest, OnlyARunningEventGetsABadgeAndAMissingNodeIsLogged) {
  // The reward period: hidden and none, unless the reward period is asked for.
  now = kEnd + 500;
  engine::GameObject* node = BadgeNode();
  node->SetActive(true);
  EXPECT_EQ(Badge::CreateWithNode(node->transform(), true, false), nullptr);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_EQ(node->GetComponent<Badge>(), nullptr);
  node->SetActive(true);
  EXPECT_EQ(Badge::CreateWithNode(node->transform(), false, false), nullptr);
  EXPECT_TRUE(node->ActiveSelf()) << "without setNodeState the node is left alone";
  EXPECT_NE(Badge::CreateWithNode(node->transform(), true, true), nullptr);
  EXPECT_TRUE(node->ActiveSelf());
  engine::Destroy(node);

  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  EXPECT_EQ(Badge::CreateWithNode(nullptr, true, false), nullptr);
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(log->Contains("Halloween2021LuckyDaysIconController]</b>, node is null."));
}

TEST_F(Halloween2021LuckyDaysBadgeTest, TheStartAndRetryWindowsCarryTheBadgeOnTheirDoubleGroup) {
  At(kLuckyOn);
  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step();
  ASSERT_NE(start->LuckyDaysIcon(), nullptr);
  EXPECT_EQ(start->LuckyDaysIcon()->gameObject(), DoubleGroup(start));
  EXPECT_TRUE(DoubleGroup(start)->ActiveInHierarchy());
  EXPECT_EQ(TextOf(DoubleGroup(start), "BGImage/Text"), "X3");
  EXPECT_EQ(TextOf(DoubleGroup(start), "__TimeText"), M().GetLuckyDaysLastTimeString());
  EXPECT_TRUE(DoubleGroup(start)->GetComponent<engine::Animator>()->IsInState(kAppear));
  // The retry window opens on the same layout once the start window is gone.
  Corvane::UIManager::Instance()->CloseWindow(Halloween2021LevelStartWindow::kLayout, true);
  Step();

  auto* retry = Halloween2021LevelRetryController::Open(nullptr);
  ASSERT_NE(retry, nullptr);
  Step();
  ASSERT_NE(retry->LuckyDaysIcon(), nullptr);
  EXPECT_EQ(retry->LuckyDaysIcon()->gameObject(), DoubleGroup(retry));
  EXPECT_TRUE(CanvasOn(DoubleGroup(retry)));
}

TEST_F(Halloween2021LuckyDaysBadgeTest, TheWindowHidesTheBadgeForGoodOnceItIsShownWithoutLuckyDays) {
  // Opened with lucky days off: it hides at once, and lucky days beginning
  // while the window is open do not bring it back.
  At(60);
  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step();
  engine::GameObject* group = DoubleGroup(start);
  EXPECT_FALSE(group->ActiveSelf());
  At(kLuckyOn);
  Step(2);
  EXPECT_TRUE(M().luckyDaysActived());
  EXPECT_FALSE(group->ActiveSelf());
  Corvane::UIManager::Instance()->CloseWindow(Halloween2021LevelStartWindow::kLayout, true);
  Step();

  // Opened with lucky days on: the badge stays while they last, then hides
  // for good when they end.
  start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step();
  group = DoubleGroup(start);
  EXPECT_TRUE(group->ActiveSelf());
  At(kLuckyOff);
  Step();
  EXPECT_FALSE(group->ActiveSelf());
  At(90001);
  Step(2);
  EXPECT_FALSE(group->ActiveSelf()) << "the next lucky days do not bring it back in this window";
}

TEST_F(Halloween2021LuckyDaysBadgeTest, WithTheEventOverTheWindowsHideTheBadgeNode) {
  now = kEnd + 500;
  auto* retry = Halloween2021LevelRetryController::Open(nullptr);
  ASSERT_NE(retry, nullptr);
  Step();
  EXPECT_EQ(retry->LuckyDaysIcon(), nullptr);
  EXPECT_FALSE(DoubleGroup(retry)->ActiveSelf());
}

TEST_F(Halloween2021LuckyDaysBadgeTest, TheCountdownTagIsBoundWhereItSitsAndOpensThePassFromTheStartWindowOnly) {
  // The binding moves the window's root to zero but leaves the nested tag in place.
  engine::GameObject* layout = engine::Resources::InstantiateLayout(std::string("UI/") + Halloween2021LevelStartWindow::kLayout);
  ASSERT_NE(layout, nullptr);
  layout->transform()->SetLocalPosition({3, 4, 0});
  engine::GameObject* tag = layout->Find("ActivityGroup/Halloween2021FloatingObject");
  ASSERT_NE(tag, nullptr);
  tag->transform()->SetLocalPosition({5, 6, 0});
  Halloween2021StartUIView view;
  EXPECT_TRUE(view.FindChildren(layout->transform()));
  EXPECT_TRUE(view.MissingPaths().empty());
  EXPECT_TRUE(view.Halloween2021FloatingObjectView.MissingPaths().empty());
  EXPECT_EQ(layout->transform()->LocalPosition().x, 0);
  EXPECT_EQ(tag->transform()->LocalPosition().x, 5);
  EXPECT_EQ(tag->transform()->LocalPosition().y, 6);
  EXPECT_EQ(view.Halloween2021FloatingObjectView.transform.Get(), tag->transform());
  EXPECT_EQ(view.Halloween2021FloatingObjectView.TipButtonButton->gameObject(), tag->Find("Root/BgImage/TipButton"));
  engine::Destroy(layout);

  // The retry window's tag does nothing on a tap; the start window's opens the pass.
  auto* retry = Halloween2021LevelRetryController::Open(nullptr);
  ASSERT_NE(retry, nullptr);
  Step();
  const auto& retryTag = retry->View().Halloween2021FloatingObjectView;
  ASSERT_TRUE(retryTag.TipButtonButton);
  EXPECT_EQ(TextOf(retryTag.gameObject.Get(), "Root/__QuantityGroup/__QuantityText"), M().GetStateLastTimeString());
  EXPECT_EQ(retryTag.gameObject->Find("Halloween2021FloatingObject(Clone)"), nullptr) << "one tag, the layout's own";
  retryTag.TipButtonButton->onClick.Invoke();
  Step();
  EXPECT_EQ(Window<Halloween2021BattlePassMainUIController>(), nullptr);
  Corvane::UIManager::Instance()->CloseWindow(Halloween2021LevelStartWindow::kLayout, true);
  Step();
  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step();
  ASSERT_TRUE(start->View().Halloween2021FloatingObjectView.TipButtonButton);
  start->View().Halloween2021FloatingObjectView.TipButtonButton->onClick.Invoke();
  Step();
  EXPECT_NE(Window<Halloween2021BattlePassMainUIController>(), nullptr);
}

}  // namespace
}  // namespace halloween2021badgetest
