// The Christmas event in levels: an ordinary level collects snowflakes while
// the snow phase is open and keeps them when won; the HUD counter and the
// result panel show them; a bell level collects bells; leaving a bell level
// or retrying a lost one goes back through the bell scene; the lobby plays
// the Christmas music while a phase shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasLevelWidgets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelFailedUIController.h"
#include "world/map/LobbySeams.h"

namespace xmastest {
namespace {

// Adds the level hooks to the event fixture and owns the one level a test plays at a time.
class XmasLevelTest : public XmasFixture {
 protected:
  void SetUp() override {
    // Set before the base `SetUp`, so whatever is loaded from there on comes from the build's
    // resource folder.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    ActivityLevelHooks::Install();
  }
  void TearDown() override {
    // The level goes first, while the event and its models are still installed; the base
    // `TearDown` uninstalls them.
    level.reset();
    ActivityUtils::ResetForTests();
    XmasFixture::TearDown();
  }
  // The defaults make an ordinary level; a bell level passes its event level and type. A second
  // call destroys the level of the first, so a reference from an earlier call must not be used
  // again.
  LevelCollection& Level(int levelId, int activityLevelId = 0,
                         CorvaneKit::Storage::EActivityType type = ActivityTypes::NONE) {
    level = std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, type, false);
    // The result takes a plain pointer to its level, so it can be made only once the level exists,
    // and the level then owns it.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  static std::string TextOf(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(XmasLevelTest, AnOrdinaryLevelCollectsSnowflakesShowsThemAndKeepsThemWhenWon) {
  LevelCollection& lc = Level(1011);
  // Chooses the activity the level collects for; the counter and the saving below rely on that
  // choice.
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), XmasSnowActivityModel::kTypeName);
  engine::GameObject* hud = engine::GameObject::Create("Xmas");
  engine::GameObject* counter =
      HudEventWidgets::Get().CreateGameUI(&lc, hud, ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  ASSERT_NE(counter, nullptr);
  auto* widget = counter->GetComponent<XmasGameUIController>();
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->Bell());
  EXPECT_EQ(widget->ShownCount(), "0");
  // The phase decides which counter exists: in a snow level the request for the bell one gives
  // nothing.
  EXPECT_EQ(HudEventWidgets::Get().CreateGameUI(&lc, hud, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL), nullptr);

  // Two separate paths: the first call adds to the level's own count, which is saved at the end,
  // and the second sends icons flying to the counter. The shown number changes when they land, not
  // when `SetData` is called.
  lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, 7);
  widget->SetData(7, {0, 0});
  Step(30);  // 0.5 s: still in flight
  EXPECT_EQ(widget->ShownCount(), "0");
  Step(30);
  EXPECT_EQ(widget->ShownCount(), "7");
  Step(60);  // the sixth icon lands at 1.7 s
  EXPECT_EQ(counter->transform()->ChildCount(), 2) << "every icon landed and went";
  // The number of icons is not the number collected: one snowflake flies as 2 icons and forty fly
  // as 6.
  EXPECT_EQ(XmasGameUIController::IconCount(1), 2);
  EXPECT_EQ(XmasGameUIController::IconCount(40), 6);

  // Winning adds the 7 collected to the 5 free snowflakes, which gives 12. On day 11 no multiplier
  // applies yet.
  ActivityUtils::SaveResult(&lc);
  EXPECT_EQ(Snow().SnowNumber(), 12);
  engine::Destroy(hud);
}

TEST_F(XmasLevelTest, TheResultPanelCountsUpOnItsSignalAndTellsTheMultiplier) {
  struct Case {
    const char* name;
    uint64_t at;
    int multiplier;
    bool badge;
  };
  // The badge needs both conditions. A multiplier of 3 on day 11 shows nothing because the period
  // starts on day 12, and a multiplier of 1 inside the period shows nothing either.
  const Case cases[] = {{"before the period", 11 * kDay, 3, false},
                        {"in the period, x1", 12 * kDay + 1, 1, false},
                        {"in the period, x3", 12 * kDay + 1, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json config = SampleConfig();
    config["multiplierconfig"][0]["Multiplier"] = c.multiplier;
    // The previous round may have left the clock on day 12, so it goes back before the new entry
    // is listed. The name in the id makes each round a different entry.
    At(11 * kDay);
    List(config, std::string("xmas-") + c.name);
    At(c.at);
    LevelCollection& lc = Level(1011);
    ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
    lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, 9);
    engine::GameObject* parent = engine::GameObject::Create("Result");
    auto* panel = XmasFloatingObjectController::Create(parent, &lc, 40, false);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* root = panel->gameObject();
    // The level already holds 9, yet the panel opens at 0. After the count-up it shows 9 in all
    // three rounds: the multiplier appears in the badge and is not applied to this number.
    EXPECT_EQ(TextOf(root, "XmasFloatingObject/QuantityGroup/__QuantityText"), "0");
    EXPECT_EQ(root->Find("XmasFloatingObject/__DoubleGroup")->ActiveSelf(), c.badge);
    if (c.badge) {
      EXPECT_EQ(TextOf(root, "XmasFloatingObject/__DoubleGroup/Image/__DoubleText"), "x3");
    }
    // The appear clip raises the count-up; nothing else does.
    Step(60);
    EXPECT_EQ(TextOf(root, "XmasFloatingObject/QuantityGroup/__QuantityText"), "9");
    windows.clear();
    panel->OnClick();
    EXPECT_EQ(windows, (std::vector<std::string>{"notice"}));
    engine::Destroy(parent);
  }
}

TEST_F(XmasLevelTest, ABellLevelCollectsBellsAndItsWaysOutLeadBackToTheBellScene) {
  CompleteSnow();
  // The snow phase was completed on day 11; day 14 then lies past the bell start on day 13.
  At(14 * kDay);
  ASSERT_EQ(Now(), State::Bell);
  // 99011 is the map level and 1 the event level it stands for.
  LevelCollection& lc = Level(99011, 1, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), XmasBellActivityModel::kTypeName);
  engine::GameObject* hud = engine::GameObject::Create("Xmas");
  engine::GameObject* counter =
      HudEventWidgets::Get().CreateGameUI(&lc, hud, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ASSERT_NE(counter, nullptr);
  auto* widget = counter->GetComponent<XmasGameUIController>();
  EXPECT_TRUE(widget->Bell());
  ASSERT_NE(counter->Find("__Bell"), nullptr);
  ASSERT_NE(widget->view(), nullptr);
  EXPECT_EQ(widget->view()->TargetImage->gameObject(), counter->Find("__Bell")) << "items fly to the bell icon";
  EXPECT_EQ(widget->ShownCount(), "0");

  // Three ways out in order: leaving the level changes the scene, the retry request opens the
  // retry window, and entering the scene with `false` changes the scene without asking for a level
  // start afterwards.
  windows.clear();
  EXPECT_TRUE(ActivityUtils::OnClickExit(&lc));
  ILevelFailedEvents::Get().OpenXmasBellRetry(&lc);
  ILevelFailedEvents::Get().EnterBellActivityScene(false);
  EXPECT_EQ(windows, (std::vector<std::string>{"bell scene", "retry", "bell scene"}));
  EXPECT_FALSE(XmasActivityModelHelper::PendingLevelStart());

  lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 8);
  // The 3 free bells and the 8 collected make 11, and the win moves the next bell level from 1 to
  // 2.
  ActivityUtils::SaveResult(&lc);
  EXPECT_EQ(Bell().GetBellNum(), 11);
  EXPECT_EQ(Bell().GetLevel()->ActivityLevelId(), 2);
  engine::Destroy(hud);
}

TEST_F(XmasLevelTest, TheLobbyPlaysTheChristmasMusicWhileAPhaseShows) {
  EXPECT_TRUE(LobbyServices::Platform().IsXmasActive());
  // Day 23 is past the reward end on day 22, so no phase is left to show.
  At(23 * kDay);
  EXPECT_FALSE(LobbyServices::Platform().IsXmasActive());
}

}  // namespace
}  // namespace xmastest
