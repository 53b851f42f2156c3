// The restaurant window: the tab it opens on, the marks on its tabs, the level
// tag, and closing (once, resetting the failure counter).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "RestaurantWindowFixture.h"
#include "app/EventDispatcher.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace restauranttest {
namespace {

// Drives the restaurant window over real world progress and reads back which tab it opens on,
// which marks its tabs carry, when the level tag shows and what closing does. The fixture's SetUp
// gives map 1 just two upgradable items, so a mark can be traced to one of them. A test changes
// failures, experience or won levels, opens the window through the base fixture's Open, then reads
// toggles and transforms. Where the window reacts over several frames, Step has to run before the
// check.
constexpr int kFood = 1;
constexpr int kCooker = 2;

class LevelPropertyWindowTest : public RestaurantWindowFixture {
 protected:
  // The rows go in after the base boot, which must not run later and replace them, and before a
  // test body opens a window that reads them.
  void SetUp() override {
    RestaurantWindowFixture::SetUp();
    // Map 1 sells one food (recommended for level 1021) and one cooker
    // (recommended for 1031).
    Config::Rows<Config::UpgradeConfig> rows;
    // Two items with levels 0 to 2 each, so six rows in all.
    for (int id : {kFood, kCooker})
      for (int level = 0; level < 3; ++level) {
        auto row = std::make_shared<Config::UpgradeConfig>();
        row->Id = id;
        row->Level = level;
        row->Type = id == kFood ? 0 : 1;
        row->UnlockLevelId = 1011;
        row->RecommendLevel = id == kFood ? 1021 : 1031;
        // CookerExp is 25 on levels 0 and 1; level 2 is the last row and carries 0.
        row->CookerExp = level < 2 ? 25 : 0;
        rows.push_back(row);
      }
    MapConfigManager::Instance()->GetMapConfigSet(1)->UpgradeConfigs = rows;
  }
  // Holds a value for both arguments, which is why the tests dereference the result without
  // checking it.
  static std::optional<int> ItemOf(bool food) { return food ? kFood : kCooker; }
  // Experience is keyed by the item id written as a string. 100000 lies far above the 25 of a row,
  // so the item counts as ready whatever its level.
  static void MakeReady(int itemId) { Cook().UpgradeData->MapData(1)->CookerExps.Set(std::to_string(itemId), 100000); }
  // An unset toggle reads as off instead of being dereferenced.
  static bool On(const engine::Ref<engine::Toggle>& t) { return t && t->IsOn(); }
};

// With no upgrade ready, asking for the Food or Cooker tab still lands on the level tab; Upgrade
// alone leads away from it, to the cooker tab.
TEST_F(LevelPropertyWindowTest, OpensOnTheLevelTabUnlessTheUpgradeTabIsAsked) {
  struct Case {
    OpenLevelUIEvent::Tab tab;
    bool level, cooker;
  };
  for (const Case& c : {Case{OpenLevelUIEvent::Tab::Level, true, false}, Case{OpenLevelUIEvent::Tab::Food, true, false},
                        Case{OpenLevelUIEvent::Tab::Cooker, true, false},
                        Case{OpenLevelUIEvent::Tab::Upgrade, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    // The framework has already run SetUp once and will run TearDown after the body, so tearing
    // down first keeps the pairs balanced and gives each case a fresh boot.
    TearDown();
    SetUp();
    Mgr().EnterWorldParm.emplace();
    Mgr().EnterWorldParm->RewardFragment = 1;  // a key flight would clear it
    // 1013 is the third sub-level of level 1011, the one that is worth a key.
    Mgr().EnterWorldParm->RewardCompletedLevelId = 1013;
    auto p = Parm(1);
    p->tab = c.tab;
    auto* w = Open(p);
    ASSERT_NE(w, nullptr);
    // Long enough for the key flight to end and clear EnterWorldParm; on the cooker tab it must
    // still be set after the same wait.
    Step(120);
    EXPECT_EQ(On(w->LevelToggle), c.level);
    EXPECT_EQ(On(w->CookerUpgradeToggle), c.cooker);
    EXPECT_FALSE(On(w->FoodUpgradeToggle));
    EXPECT_EQ(Shown(w, "ROOT/SelectGroup"), c.level);
    // The opening key flight and guides run on the level tab only.
    EXPECT_EQ(!Mgr().EnterWorldParm.has_value(), c.level);
  }
}

// Both conditions are needed: 3 failures with a ready cooker open its tab, 2 failures with the
// same cooker do not, and 5 failures with nothing ready do not either.
TEST_F(LevelPropertyWindowTest, RepeatedFailuresOpenTheTabOfAReadyUpgrade) {
  auto cooker = ItemOf(false);
  struct Case {
    int failures;
    bool ready;
    bool cookerTab;
  };
  for (const Case& c : {Case{3, true, true}, Case{2, true, false}, Case{5, false, false}}) {
    SCOPED_TRACE(std::to_string(c.failures) + (c.ready ? " ready" : " not ready"));
    TearDown();
    SetUp();
    Cook().LevelFailTimes.Set(c.failures);
    if (c.ready) MakeReady(*cooker);
    auto* w = Open(1);
    Step();
    EXPECT_EQ(On(w->CookerUpgradeToggle), c.cookerTab);
    EXPECT_EQ(On(w->LevelToggle), !c.cookerTab);
    // The notice follows readiness alone, so the case with 2 failures shows it while the level tab
    // is open.
    EXPECT_EQ(Shown(w->_view.__UpgradeNoticeCookerTransform), c.ready);
  }
}

TEST_F(LevelPropertyWindowTest, ReadyFoodAndCookerShowBothNoticesAndTheCookerTabWins) {
  auto cooker = ItemOf(false);
  auto food = ItemOf(true);
  MakeReady(*cooker);
  MakeReady(*food);
  auto p = Parm(1);
  p->tab = OpenLevelUIEvent::Tab::Upgrade;
  auto* w = Open(p);
  // Checked without a Step: the tab and its marks are already settled when Open returns from Init.
  EXPECT_TRUE(On(w->CookerUpgradeToggle));
  EXPECT_TRUE(Shown(w->_view.__UpgradeNoticeCookerTransform));
  EXPECT_TRUE(Shown(w->_view.__UpgradeNoticeFoodTransform));
  // A notice takes the place of the red point, so a tab does not carry both.
  EXPECT_FALSE(Shown(w->_view.__RedPointFoodTransform));
  EXPECT_FALSE(Shown(w->_view.__RedPointCookerTransform));
  EXPECT_FALSE(Shown(w->_view.__UpgradeNoticeLevelTransform));
}

TEST_F(LevelPropertyWindowTest, WithNothingReadyTheRedPointFollowsTheSelectedLevelsRecommendation) {
  WinLevel(1011);
  // With one level a round, round 3 opens the rounds up to level 1031, which the second case taps.
  Mgr().SetMaxRoundId(3);
  WinLevel(1021);
  auto* w = Open(1);
  struct Case {
    int levelId;
    bool food, cooker;
  };
  // A recommendation stays in force on later levels: at 1021 only the food (1021) is due, at 1031
  // both the food and the cooker (1031) are.
  for (const Case& c : {Case{1021, true, false}, Case{1031, true, true}}) {
    SCOPED_TRACE(c.levelId);
    auto* cell = CellOf(w, c.levelId);
    ASSERT_NE(cell, nullptr);
    Tap(cell);
    Step();
    EXPECT_EQ(Shown(w->_view.__RedPointFoodTransform), c.food);
    EXPECT_EQ(Shown(w->_view.__RedPointCookerTransform), c.cooker);
    EXPECT_FALSE(Shown(w->_view.__UpgradeNoticeFoodTransform));
    EXPECT_FALSE(Shown(w->_view.__UpgradeNoticeCookerTransform));
  }
}

TEST_F(LevelPropertyWindowTest, TheLevelTagShowsADifficultLevelButNotAReplay) {
  auto p = Parm(1);
  auto row = Mgr().GetLevelModel(1011);
  ASSERT_TRUE(row && row->StaticData);
  // Set before the window opens, so the cell and the tag are built from a difficult level.
  row->StaticData->LevelDifficulty = 2;
  auto* w = Open(p);
  auto* cell = CellOf(w, 1011);
  List(w)->Focus(cell->LevelModel, false);
  // Redraws from the current selection, so each change below needs its own call before the tag is
  // read.
  w->RefreshItem(nullptr);
  EXPECT_TRUE(Shown(w->_view.TagImageTransform));
  cell->LevelModel->LevelState = LevelState::Reunlock;
  w->RefreshItem(nullptr);
  EXPECT_FALSE(Shown(w->_view.TagImageTransform));
  // No selection: no tag.
  cell->LevelModel->LevelState = LevelState::Normal;
  // The state is back to Normal by now, so only the lost selection can account for the hidden tag.
  cell->OnSelected(false);
  w->RefreshItem(nullptr);
  EXPECT_FALSE(Shown(w->_view.TagImageTransform));
}

TEST_F(LevelPropertyWindowTest, ClosingResetsTheFailureCounterAndHappensOnce) {
  // Starts above zero, so that reading 0 later proves a reset.
  Cook().LevelFailTimes.Set(2);
  auto* w = Open(1);
  ASSERT_EQ(LevelPropertyController::Get(), w);
  // The close button and a request on the bus in the same frame.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  // The window is still alive here because closing takes further frames; this second request must
  // find the close under way and do no harm.
  w->_view.closeButton->onClick.Invoke();
  // Read before any Step: the counter is reset by the request itself, not at the end of the
  // closing.
  EXPECT_EQ(Cook().LevelFailTimes(), 0);
  Step(30);
  EXPECT_EQ(LevelPropertyController::Get(), nullptr);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelPropertyController::kPath));
}

TEST_F(LevelPropertyWindowTest, ACloseRequestOnTheBusClosesTheWindow) {
  Cook().LevelFailTimes.Set(4);
  Open(1);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  Step(30);
  EXPECT_EQ(LevelPropertyController::Get(), nullptr);
  EXPECT_EQ(Cook().LevelFailTimes(), 0);
}

TEST_F(LevelPropertyWindowTest, TheTitleIsTheRestaurantsLocalizedName) {
  auto p = Parm(1);
  ASSERT_TRUE(p->restaurantModel && p->restaurantModel->StaticData);
  auto* w = Open(p);
  ASSERT_TRUE(w->TitleText);
  EXPECT_FALSE(w->TitleText->text().empty());
  // A key without a translation would show as its raw text, which holds this prefix.
  EXPECT_EQ(w->TitleText->text().find("&key."), std::string::npos);
}

}  // namespace
}  // namespace restauranttest
