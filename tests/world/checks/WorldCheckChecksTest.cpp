// The checks with logic of their own, the delegating checks and the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "analytics/RMBI.h"
#include "support/game/QueuedAnalytics.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "level/BattleStateModel.h"
#include "ui/UIManager.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/map/RestaurantUtils.h"
#include "world/windows/NewRestaurantController.h"

namespace checktest {
namespace {

// One bus event as the restaurant nodes hear it.
struct Heard {
  std::string name;
  int tab = -1;
  int level = -1;
  bool operator==(const Heard&) const = default;
};

class WorldCheckChecksTest : public CheckFixture {
 protected:
  void SetUp() override {
    CheckFixture::SetUp();
    auto* bus = EventDispatcher::Instance();
    for (const char* name : {"CLOSE_LEVEL_PROPERY_WINDOW", "OPEN_LEVEL_UI"})
      tokens.push_back({name, bus->AddEventListener(name, [this](BaseEvent& e) {
                          Heard h{e.type};
                          // Both event names share this listener, and the cast picks out the
                          // events that have a tab and a level to note.
                          if (auto* open = dynamic_cast<OpenLevelUIEvent*>(&e)) {
                            h.tab = static_cast<int>(open->tab);
                            h.level = open->cellConfigId;
                          }
                          heard.push_back(h);
                        })});
  }
  void TearDown() override {
    // The listeners point into this fixture and must go before it does. The guard avoids creating
    // a bus just to remove them from it.
    if (EventDispatcher::HasInstance())
      for (auto& [name, token] : tokens) EventDispatcher::Instance()->RemoveEventListener(name, token);
    CheckFixture::TearDown();
  }

  std::vector<std::pair<std::string, EventListenerToken>> tokens;
  std::vector<Heard> heard;
};

TEST_F(WorldCheckChecksTest, StartNextLevelOpensTheUpgradeTabAfterALostLevelWhenAsked) {
  OpenLobby();
  Mgr().SetLastFightLevelId(1021);  // not won
  model->OpenFoodCookerWindow = true;
  EXPECT_TRUE(model->CheckStartNextLevel());
  Step();
  // The order counts: the open level window is closed first, then the upgrade tab, number 3, opens
  // on the level that was lost.
  EXPECT_EQ(heard, (std::vector<Heard>{{"CLOSE_LEVEL_PROPERY_WINDOW"}, {"OPEN_LEVEL_UI", 3, 1021}}));

  heard.clear();
  model->OpenFoodCookerWindow = false;
  // With the request switched off the lost level alone is no reason to open anything, and the walk
  // may go on.
  EXPECT_FALSE(model->CheckStartNextLevel());
  Step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(WorldCheckChecksTest, StartNextLevelAfterAWonLevel) {
  WinSubLevels(1011, 1);
  Mgr().SetMaxLevel(1011);
  Mgr().SetLastFightLevelId(1011);
  OpenLobby();

  // Recommending: the restaurant's next level on the level tab.
  model->RecommendLevel = true;
  EXPECT_TRUE(model->CheckStartNextLevel());
  Step();
  // The expected level comes from the restaurant's own lookup, so the test checks that the check
  // uses the same choice and does not fix an id.
  auto next = RestaurantUtils::FindLevel(Mgr().WorldModel()->Restaurants[0]);
  ASSERT_TRUE(next && next->StaticData);
  EXPECT_EQ(heard, (std::vector<Heard>{{"CLOSE_LEVEL_PROPERY_WINDOW"}, {"OPEN_LEVEL_UI", 0, next->StaticData->LevelId()}}));

  // Not recommending: a fresh win is consumed and nothing opens.
  heard.clear();
  model->RecommendLevel = false;
  // Left on deliberately: the win flag has to take precedence over the request for the upgrade
  // tab.
  model->OpenFoodCookerWindow = true;
  Mgr().SetIsLastLevelSuccess(true);
  EXPECT_FALSE(model->CheckStartNextLevel());
  EXPECT_FALSE(Mgr().GetLastLevelSuccess()) << "read once";
  // Without the win flag the upgrade tab opens.
  EXPECT_TRUE(model->CheckStartNextLevel());
}

TEST_F(WorldCheckChecksTest, TheEntryScrollOpensTheStartPanelOrOnlyScrolls) {
  EnterWorldParm parm;
  parm.AutoOpenLevelId = 1021;
  WorldController* lobby = OpenLobby(parm);
  ASSERT_TRUE(lobby->Content());
  EXPECT_TRUE(model->CheckActivityAutoScollAndOpenLevelStartUI());
  Step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"CLOSE_LEVEL_PROPERY_WINDOW"}, {"OPEN_LEVEL_UI", 0, 1021}}));

  heard.clear();
  // -1 means no level. With the opening switched off and a level to navigate to, the check still
  // answers true and so stops the walk, but sends no event.
  lobby->AutoOpenLevelId = -1;
  lobby->NavigateRecommendLevelID = 2011;
  EXPECT_TRUE(model->CheckActivityAutoScollAndOpenLevelStartUI());
  Step();
  EXPECT_TRUE(heard.empty()) << "only a scroll";

  // With both ids at -1 there is neither a panel to open nor a place to scroll to.
  lobby->NavigateRecommendLevelID = -1;
  EXPECT_FALSE(model->CheckActivityAutoScollAndOpenLevelStartUI());
}

TEST_F(WorldCheckChecksTest, NewWorldBoundsAnnounceTheWorldsFirstMapOnce) {
  AddWorld(2, {3, 4});
  Mgr().CurrWorldId = 1;
  EXPECT_FALSE(model->CheckNewWorldBounds()) << "never in world 1";

  Mgr().CurrWorldId = 2;
  // The limit includes 5050 itself: 5051 is refused and 5050 is accepted below.
  Mgr().SetMaxLevel(5051);
  EXPECT_FALSE(model->CheckNewWorldBounds()) << "world 2 after level 5050";

  Mgr().SetMaxLevel(5050);
  EXPECT_TRUE(model->CheckNewWorldBounds());
  auto* window = UIManager::Instance()->GetUIWindow<NewRestaurantController>(NewRestaurantController::kPath);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->mIsOpen);

  UIManager::Instance()->CloseWindow(NewRestaurantController::kPath, true, false);
  // The marker is kept per world under its id as text. It is set by hand here, and the window is
  // closed first, so the refusal that follows rests on the marker.
  Cook().NewWorldBounds.Set("2", true);
  EXPECT_FALSE(model->CheckNewWorldBounds()) << "announced already";
}

TEST_F(WorldCheckChecksTest, OncePerRunNoticesOpenOnlyOnTheFirstArrival) {
  features.answers = {{"rogueLike", true}, {"tvButton", true}};
  auto& battle = BattleStateModel::Instance()->BattleStateData;
  // Conditions stay the same for both rounds of calls, so the two run-wide flags are what turns
  // the second answers to false.
  battle.LevelId = 1021;
  battle.IsSuccess = false;
  EXPECT_TRUE(model->CheckRogueLikeNotice());
  EXPECT_TRUE(WorldCheckModel::RogueLikeNoticeAutoOpened());
  EXPECT_TRUE(model->CheckTVReward());
  EXPECT_FALSE(model->CheckRogueLikeNotice());
  EXPECT_FALSE(model->CheckTVReward());
  EXPECT_EQ(features.opened, (std::vector<std::string>{"rogueLikeNotice", "tvReward"}));

  // A later lobby entry of the same run: the walk passes both by.
  SetTable({MakeRow("CheckRogueLikeNotice", 1), MakeRow("CheckTVReward", 2), MakeRow("CheckIDFA", 3)});
  Arrive();
  Step();
  // The index counts from zero, so 3 is one past the last of the three rows: the walk reached the
  // end without stopping.
  EXPECT_EQ(model->CurrentCheckIndex(), 3);
}

TEST_F(WorldCheckChecksTest, TheKeyGuidePointsAtTheSecondMapsShownLock) {
  OpenLobby();
  Mgr().SetMaxLevel(1151);
  RestaurantController* second = Node(2);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(second->LockTransform);
  EXPECT_EQ(second->LockTransform->gameObject()->Name(), "lock");
  EXPECT_EQ(second->LockTransform->Parent()->gameObject()->Name(), "restaurant");

  // The lock hidden: nothing to point at.
  second->LockTransform->gameObject()->SetActive(false);
  EXPECT_FALSE(model->CheckFindFragment());
  EXPECT_TRUE(guides.worldGuides.empty());

  second->LockTransform->gameObject()->SetActive(true);
  EXPECT_TRUE(model->CheckFindFragment());
  ASSERT_EQ(guides.worldGuides.size(), 1u);
  EXPECT_EQ(guides.worldGuides[0].step, 10152);
  EXPECT_EQ(guides.worldGuides[0].target, second->LockTransform->gameObject());
  // Counts over the whole test so far. Exactly one event also shows that the refused call before
  // sent none.
  int sent = 0;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_game_event() && m.game_event().game_event_type() == RMBI::BiEventRM9::GAME_EVENT_FTE_TAP_KEY_MAP2_1)
      ++sent;
  EXPECT_EQ(sent, 1);

  // Below level 1151 or with the step done: no guide.
  guides.worldGuides.clear();
  // 1151 is the first level that qualifies, and 1150 falls just short.
  Mgr().SetMaxLevel(1150);
  EXPECT_FALSE(model->CheckFindFragment());
  // Back to a level that qualifies, so that the finished step alone explains the refusal.
  Mgr().SetMaxLevel(1151);
  guides.finishedSteps.insert(10152);
  EXPECT_FALSE(model->CheckFindFragment());
  EXPECT_TRUE(guides.worldGuides.empty());
}

TEST_F(WorldCheckChecksTest, TheSaleCheckStampsTheDueBundlesBeforeItOpensTheOffer) {
  // Two ids are offered, and later just bundle 1 may open by itself, so the check has to pick it
  // and not simply take the first.
  features.bundleIds = {0, 1};
  EXPECT_FALSE(model->CheckSaleBag()) << "no bundle may open by itself";
  EXPECT_TRUE(features.opened.empty());

  features.answers["bundle1"] = true;
  EXPECT_TRUE(model->CheckSaleBag());
  // One list holds both entries in order, with the time stamped before the offer opens.
  EXPECT_EQ(features.opened, (std::vector<std::string>{"saleStamp", "sale1"}));

  features.opened.clear();
  // Bundle 1 could still open by itself, yet neither a stamp nor an offer follows while the
  // starter pack can open.
  features.answers["starterPack"] = true;
  EXPECT_FALSE(model->CheckSaleBag()) << "the starter pack goes first";
  EXPECT_TRUE(features.opened.empty());
}

TEST_F(WorldCheckChecksTest, TheAdvertAfterALevelNeverStopsTheWalkUnlessTheRewardBoxOpens) {
  auto& battle = BattleStateModel::Instance()->BattleStateData;
  battle.LevelId = 1021;
  ads.returnChooseSceneState = true;
  ads.interstitials = {InterstitialEnumeration::E_ReturnChooseScene};
  // An advert is shown, but the answer is false, so the walk goes on to the next check.
  EXPECT_FALSE(model->CheckLevelFailedAd());
  EXPECT_FALSE(ads.returnChooseSceneState) << "the returned-to-lobby marker is cleared";
  EXPECT_EQ(ads.interstitialsShown, (std::vector<InterstitialEnumeration>{InterstitialEnumeration::E_ReturnChooseScene}));

  features.answers["seeAdsBox"] = true;
  EXPECT_TRUE(model->CheckLevelFailedAd());
  // The reward box took the advert's place: the count is still one.
  EXPECT_EQ(ads.interstitialsShown.size(), 1u);

  // No level played: only a return from the upgrade scene counts, once.
  battle.LevelId = 0;
  features.answers["seeAdsBox"] = false;
  // This flag is used up by the first call. That call raises the count to two, and the second
  // finds no reason to show another.
  Mgr().SetIsBackFromUpgrade(true);
  EXPECT_FALSE(model->CheckLevelFailedAd());
  EXPECT_EQ(ads.interstitialsShown.size(), 2u);
  EXPECT_FALSE(model->CheckLevelFailedAd());
  EXPECT_EQ(ads.interstitialsShown.size(), 2u);
}

TEST_F(WorldCheckChecksTest, DelegatingChecksAskTheirFeatureAndAnswerFalseWithoutOne) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Just the middle row gets a delegate below, so the first row shows what a check without one
  // does, and the third must not be reached.
  SetTable({MakeRow("CheckLevelRush", 1), MakeRow("CheckWeeklyDiamonds", 2), MakeRow("CheckLeaderBoard", 3)});
  RegisterDelegate("CheckWeeklyDiamonds", true);
  Arrive();
  Step();
  engine::Debug::SetHandler(nullptr);
  // Index 1 is the second row, counted from zero.
  EXPECT_EQ(model->CurrentCheckIndex(), 1) << "the unfilled one answers false, the registered one stops the walk";
  EXPECT_TRUE(log->Contains("LobbyFeatureChecks::Register(CheckLevelRush) is not connected"));
}

TEST_F(WorldCheckChecksTest, AMisspelledNameInTheGamesTableIsSkippedAndLogged) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  RegisterDelegate("CheckLeaderBoard", true);
  SetTable({MakeRow("CheckLeaderBord", 1), MakeRow("StartCheck", 2), MakeRow("CheckLeaderBoard", 3)});
  Arrive();
  Step();
  engine::Debug::SetHandler(nullptr);
  // The two unknown names keep their places in the table, so the registered check in the third row
  // stands at index 2.
  EXPECT_EQ(model->CurrentCheckIndex(), 2);
  EXPECT_TRUE(log->Contains("no check named 'CheckLeaderBord'"));
  EXPECT_TRUE(log->Contains("no check named 'StartCheck'")) << "only checks can be named";
}

// The stars are re-read for an entry that brought arguments; once the level
// list has cleared them (after its key flight) the lobby raises none.
TEST_F(WorldCheckChecksTest, LevelStarsAreRaisedOnlyWhileTheEntryArgumentsExist) {
  OpenLobby();
  Step();
  int stars = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("LEVEL_STARS", [&](BaseEvent&) { ++stars; });
  Mgr().EnterWorldParm.reset();
  model->UpdateLevelStarsAchievements();
  EXPECT_FALSE(model->FlyLevelCompletedRewards());
  Step();
  EXPECT_EQ(stars, 0) << "no entry arguments";

  // Empty arguments are enough: their presence decides, not what they contain.
  Mgr().EnterWorldParm.emplace();
  model->UpdateLevelStarsAchievements();
  Step();
  EXPECT_GT(stars, 0) << "one for each available restaurant";
  // The listener counts into a local variable, so it has to be removed before the test returns.
  EventDispatcher::Instance()->RemoveEventListener("LEVEL_STARS", token);
}

TEST_F(WorldCheckChecksTest, IdfaAndAnEmptyRewardFlightNeverStopTheWalk) {
  // The reward is in place before the lobby opens, so an early use of it would show in the final
  // check as well.
  Mgr().EnterWorldParm.emplace();
  Mgr().EnterWorldParm->RewardCoins = 120;
  Mgr().EnterWorldParm->RewardDiamond = 0;
  Mgr().EnterWorldParm->MapId = 1;
  Mgr().EnterWorldParm->RewardCompletedLevelId = 1011;
  OpenLobby();
  EXPECT_FALSE(model->CheckIDFA());
  EXPECT_FALSE(model->FlyLevelCompletedRewards());
  EXPECT_EQ(Mgr().EnterWorldParm->RewardCoins, 120) << "nothing flew, nothing consumed";
}

// ---- the table ----

TEST_F(WorldCheckChecksTest, TheLoaderKeepsTheLastGoodTableAndSkipsBadRows) {
  auto* config = Config::WorldCheck::WorldCheckConfigManager::Instance();
  // Row 2 has a number for its name and row 3 a text for its order, so both are dropped and two of
  // the four rows remain. Row 4 merely lacks fields and is kept with defaults, such as 0 for the
  // level.
  ASSERT_TRUE(config->LoadFromText(R"({"worldcheck": [
      {"Id": 1, "FunctionName": "CheckDailyBonus", "SortOrder": 2, "ForceCheck": true, "CanBreak": false, "MinFinishedLevel": 1011},
      {"Id": 2, "FunctionName": 7, "SortOrder": 1},
      {"Id": 3, "FunctionName": "CheckIDFA", "SortOrder": "late"},
      {"Id": 4, "FunctionName": "CheckNewEvent"}]})"));
  ASSERT_TRUE(config->WorldCheckList);
  ASSERT_EQ(config->WorldCheckList->size(), 2u);
  const auto& first = (*config->WorldCheckList)[0];
  EXPECT_EQ(first.FunctionName, "CheckDailyBonus");
  EXPECT_EQ(first.SortOrder, 2);
  EXPECT_TRUE(first.ForceCheck);
  EXPECT_FALSE(first.CanBreak);
  EXPECT_EQ(first.MinFinishedLevel, 1011);
  EXPECT_EQ((*config->WorldCheckList)[1].FunctionName, "CheckNewEvent");
  EXPECT_EQ((*config->WorldCheckList)[1].MinFinishedLevel, 0);

  // One text for each way to fail: empty, not JSON, an array at the top, the expected key missing,
  // and an object where the rows' array belongs. After each of them the two rows loaded above must
  // still be there.
  for (const char* bad : {"", "not json", "[1, 2]", R"({"rows": []})", R"({"worldcheck": {}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(config->LoadFromText(bad));
    EXPECT_EQ(config->WorldCheckList->size(), 2u) << "kept";
  }
}

TEST_F(WorldCheckChecksTest, TheGamesTableNamesEveryKnownCheckOnce) {
  auto* config = Config::WorldCheck::WorldCheckConfigManager::Instance();
  config->InitConfig();
  ASSERT_TRUE(config->WorldCheckList);
  std::vector<std::string> names;
  std::set<int> orders;
  for (const auto& row : *config->WorldCheckList) {
    names.push_back(row.FunctionName);
    orders.insert(row.SortOrder);
  }
  std::vector<std::string> known = WorldCheckRegistry::Known().Names();
  std::sort(names.begin(), names.end());
  // Comparing the sorted lists finds a missing check, an unknown name and a name listed twice. It
  // relies on Names() returning its names in sorted order.
  EXPECT_EQ(names, known);
  // The set drops repeated values, so it would be smaller than the list of names if two rows had
  // the same SortOrder.
  EXPECT_EQ(orders.size(), names.size()) << "no two rows share a place";
}

}  // namespace
}  // namespace checktest
