// The Christmas event's shortage windows and quit warnings on their layouts:
// the price completed with diamonds (counted again at the tap), the play
// offer, and the warnings that only a level with the phase's currency shows,
// each sending its own level number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasWarnings.h"
#include "app/EColor.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/UIManager.h"

namespace xmastest {
namespace {

// Opens the event's shortage and quit-warning windows on their real layouts and works them as a
// player would. Each test first sets up the event's state and balances, opens a window directly or
// through the level event hook, presses a button by its path and steps frames before it looks at
// the outcome. Outcomes are read from the window's texts, from the reported events that Ops
// returns, and from the balances. The level made by Level() stays in the fixture until TearDown,
// because the windows work on a bare pointer to it.
class XmasWarningsTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    ActivityLevelHooks::Install();
  }
  void TearDown() override {
    level.reset();
    ActivityUtils::ResetForTests();
    XmasFixture::TearDown();
  }
  // Replaces the level held by the fixture, so a reference from an earlier call is dead after the
  // next one. The result object takes the level's pointer and can therefore only be made once the
  // level exists.
  LevelCollection& Level(int levelId, int activityLevelId, CorvaneKit::Storage::EActivityType type) {
    level = std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, type, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  static engine::GameObject* Node(UIWindow* w, std::string_view path) {
    return w ? w->gameObject()->Find(path) : nullptr;
  }
  static std::string TextOf(UIWindow* w, std::string_view path) {
    engine::GameObject* go = Node(w, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The assertion leaves only this helper, not the test that calls it, and gtest allows it here
  // because the helper returns void.
  static void Press(UIWindow* w, std::string_view path) {
    engine::GameObject* go = Node(w, path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::Button>()->Press();
  }
  // Sets the balance and doesn't add to it: the snow shortage test sets 3, later 20, spends 5 and
  // ends with 15.
  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  std::unique_ptr<LevelCollection> level;
};

constexpr const char* kContent = "ROOT/MiddleGroup/ToShop/ContentGroup/";

TEST_F(XmasWarningsTest, TheSnowWarningShowsOnlyWithSnowflakesCollectedAndEachButtonRunsItsOwnAction) {
  LevelCollection& lc = Level(1011, 0, ActivityTypes::NONE);
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  int stayed = 0, left = 0;
  auto stay = [&] { ++stayed; };
  auto leave = [&] { ++left; };
  EXPECT_FALSE(LevelUiServices::Events().TryEventWarning(&lc, stay, leave, "quit")) << "no snowflakes yet";

  // The count of 4 is the only thing changed since the refused call, so it alone brings the
  // warning up, and it is also the number the window shows.
  lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, 4);
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, stay, leave, "quit"));
  auto* warning = UIManager::Instance()->GetUIWindow<XmasDiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(TextOf(warning, "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText"), "4");
  const auto popped = Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0].data1(), "1011");
  EXPECT_EQ(popped[0].data2(), "quit");
  Press(warning, "ROOT/BottomGroup/WarningButton");
  Step(60);
  EXPECT_EQ(stayed, 1);
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Xmas/UI/XmasDiscontinueWarning"));

  // Opened directly and without a stay action; only the exit button is pressed. The single
  // QUIT_YES event counted below also shows that the stay button pressed earlier sent none.
  ASSERT_TRUE(XmasDiscontinueWarningController::Open(nullptr, leave, &lc, "fail"));
  warning = UIManager::Instance()->GetUIWindow<XmasDiscontinueWarningController>();
  Press(warning, "ROOT/BottomGroup/ExitButton");
  Step(60);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_QUIT_YES).size(), 1u);
}

TEST_F(XmasWarningsTest, TheBellWarningNamesTheEventsOwnLevelNumberAndStayingOnlyClosesIt) {
  CompleteSnow();
  At(14 * kDay);
  // The two level numbers differ on purpose of the check below: a report carrying 99011 instead of
  // 1 would be told apart at once.
  LevelCollection& lc = Level(99011, 1, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 3);
  // Both actions are empty functions, so the stay button has nothing to run and must still close
  // the window.
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, {}, {}, "quit"));
  auto* warning = UIManager::Instance()->GetUIWindow<XmasDiscontinueWarning2Controller>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(TextOf(warning, "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText"), "3");
  const auto popped = Ops(XmasBellActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0].data1(), "1") << "the event level, not the map level";
  Press(warning, "ROOT/BottomGroup/WarningButton");
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Xmas/UI/XmasDiscontinueWarning2")) << "staying only closes it";
}

TEST_F(XmasWarningsTest, TheSnowShortageCompletesThePriceWithDiamondsCountedAgainAtTheTap) {
  // The card costs 10, so 7 snowflakes leave 3 missing; at 1.5 diamonds each that is 4.5, rounded
  // up to 5.
  Record().Snow = 7;
  SetDiamonds(3);
  auto* lack = XmasLackOfResourcesController::Open(20001);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE).size(), 1u);
  EXPECT_EQ(TextOf(lack, std::string(kContent) + "__LackOfQuantityText1"), "10");
  EXPECT_EQ(TextOf(lack, std::string(kContent) + "__QuantityText2"), "7");
  EXPECT_EQ(TextOf(lack, std::string(kContent) + "__QuantityText3"), "5") << "ceil(1.5 x 3)";
  auto* gems = Node(lack, std::string(kContent) + "__QuantityText3")->GetComponent<engine::Text>();
  EXPECT_FLOAT_EQ(gems->color.g, EColor::NOT_HAS_COINS.g) << "3 diamonds are too few";
  EXPECT_TRUE(Node(lack, "ROOT/MiddleGroup/__ToLevel")->ActiveSelf()) << "the snow phase is open";
  Press(lack, "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Xmas/UI/XmasLackOfResources"));
  EXPECT_FALSE(Albums().IsMyCard(20001)) << "too few diamonds: nothing bought";
  EXPECT_EQ(Snow().SnowNumber(), 7);

  lack = XmasLackOfResourcesController::Open(20001);
  // The window was opened with 3 diamonds and the balance rises only afterwards. A purchase that
  // went by the balance at opening would still be refused here.
  SetDiamonds(20);
  auto* buy = Node(lack, "ROOT/MiddleGroup/ToShop/ButtonBuy")->GetComponent<engine::Button>();
  buy->Press();
  // Checked before any frame runs: the button is already locked within the press, so a second tap
  // during the closing can't pay twice.
  EXPECT_FALSE(buy->interactable) << "one tap buys";
  Step(60);
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(Snow().SnowNumber(), 0) << "the whole balance";
  // 20 diamonds less the 5 for the three missing snowflakes.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 15) << "plus the diamonds of the shortfall";
}

TEST_F(XmasWarningsTest, ABellShortageFromTheBuildPanelUnlocksTheDecorationWithDiamonds) {
  CompleteSnow();
  At(14 * kDay);
  SetDiamonds(100);
  // Decoration 3 costs 10 bells; the phase gives 3.
  auto* lack = XmasLackOfResources2Controller::Open(3);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->DecorationId(), 3);
  EXPECT_EQ(lack->Price(), 10);
  EXPECT_EQ(lack->Balance(), 3);
  // 10 bells less the 3 in hand leave 7 missing, at 2 diamonds each.
  EXPECT_EQ(lack->Diamonds(), 14) << "2 a bell";
  Press(lack, "ROOT/MiddleGroup/ToShop/ButtonBuy");
  Step(60);
  EXPECT_TRUE(Bell().IsDecorationUnlocked(3));
  EXPECT_EQ(Bell().GetBellNum(), 0);
  // 100 less 14. The 3 bells are spent as well, which is why the bell balance above is 0.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 86);
}

}  // namespace
}  // namespace xmastest
