// The retry window: the failed level's start panel, its boosts, and the ways
// to play again (in place, through Loading, with a video bonus).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/BaseEvent.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapConfig.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/store/StoreUIModel.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/LevelFailedRetryFixture.h"
#include "ui/NoticeController.h"
#include "world/BoostModel.h"
#include "world/LevelStartModel.h"

namespace levelendtest {
namespace {

using Boosts = std::vector<BoostTypeEnum>;
// Ends in the node name without its number; Prop() adds that.
constexpr const char* kProps = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/__Prop";
constexpr const char* kStars = "ROOT/BgImage/MainGroup/InformationGroup/__LevelStarStates/";
constexpr const char* kTargets = "ROOT/BgImage/MainGroup/GameModeGroup/__Targets/";
// The two play buttons sit in groups that replace each other: with a video on offer the group of
// kAdsRetry is shown and this one is hidden.
constexpr const char* kBottomPlay = "ROOT/BgImage/__BottomGroup/__PlayButton";
constexpr const char* kAdsRetry = "ROOT/BgImage/__ADSButtonGroup/__RetryButton";

// Prop(3) gives the path ending in __Prop3, the boost button itself, and Prop(3, "checked") the
// one ending in __Prop3/checked.
std::string Prop(int n, const std::string& child = "") {
  return kProps + std::to_string(n) + (child.empty() ? "" : "/" + child);
}

class LevelRetryTest : public LevelEndWindowTest {
 protected:
  // The retry window over the loaded failed level, as the failed window opens it.
  LevelRetryController* OpenOver(int levelId) {
    // The order matters: the level must exist before Init receives it, and the flag must be set
    // before the window opens for playing again to reuse that level.
    EnterWorldLevel(levelId);
    GameStaticMemberManager::Instance()->IsRetryUINow = true;
    return OpenRetry();
  }
  // Adds ms milliseconds of unlimited use, counted on the economy clock and hence on clockMs; the
  // number held in the inventory is another matter and stays as it was.
  static void GiveUnlimited(BoostTypeEnum type, int64_t ms) {
    StoreUIModel::Instance()->AddUnlimitedBoost(
        StoreUIModel::UnlimitedBoostId(type), ms,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG), false);
  }
  static int Held(BoostTypeEnum type) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(type)); }
  // Maps a boost to the flag the level's result keeps for it. The four covered here are the boosts
  // of the start panel; another type reads as not chosen.
  static bool Chosen(const LevelResult& result, BoostTypeEnum type) {
    switch (type) {
      case BoostTypeEnum::E_SupperCook: return result.UseSuperCookBoost;
      case BoostTypeEnum::E_DoubleProfit: return result.UseDoubleCoinBoost;
      case BoostTypeEnum::E_InstantCook: return result.UseInstantBoost;
      case BoostTypeEnum::E_AddComboTime: return result.UseAddComboTimeBoost;
      default: return false;
    }
  }
  // Watches the video to the end; the bonus boost it drew.
  BoostTypeEnum WatchBonusVideo(LevelRetryController* window) {
    // The video must have been made available before the window was opened. The check for one
    // shown video makes this usable once per test, as the recorder keeps what it has shown.
    Tap(window, kAdsRetry);
    EXPECT_EQ(ui.ads.shown.size(), 1u);
    ui.ads.Finish(true);
    return static_cast<BoostTypeEnum>(window->boostIdByAds);
  }
};

TEST_F(LevelRetryTest, AStar2LevelShowsTheWonStarsAndWhatTheThirdSubLevelGives) {
  ClientMgr::Instance()->EnterWorld(1);
  // Two of the three sub-levels are won, so the loop below expects stars for 1 and 2 and the
  // reward for 3.
  ClientMgr::Instance()->DebugUnlockLevel(1013, 2);
  auto* window = OpenOver(1013);
  ASSERT_NE(window, nullptr);
  // An empty list means that the view found a node for each path it binds, so a renamed layout
  // node shows up here first.
  EXPECT_TRUE(window->_view.MissingPaths().empty());
  const std::string s = kStars;
  // The substring drops the trailing slash, which leaves the path of the star group itself.
  EXPECT_TRUE(Shown(window, s.substr(0, s.size() - 1)));
  EXPECT_FALSE(Shown(window, "ROOT/BgImage/MainGroup/InformationGroup/__LevelExtraGroup"));
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("sub-level " + std::to_string(n));
    const std::string bg = s + "StarBackgroundGroup/Star" + std::to_string(n) + "BG/";
    const bool won = n < 3;
    EXPECT_EQ(Shown(window, bg + "__Star_" + std::to_string(n)), won);
    EXPECT_EQ(Shown(window, bg + "__NormalGem" + std::to_string(n)), !won);
    EXPECT_EQ(Shown(window, s + "__Normal/__ToDoLevelInfoCell_" + std::to_string(n)), !won);
    EXPECT_EQ(Shown(window, s + "__Normal/__DoingLevelInfoCell_" + std::to_string(n)), won);
  }
  // The third row gives 2 diamonds and a key.
  EXPECT_EQ(TextOf(window, s + "StarBackgroundGroup/Star3BG/__NormalText3"), "2");
  EXPECT_TRUE(Shown(window, s + "KeyGroup/__Key3"));
  // Goals: dishes, then coins; no fail rule; a time limit.
  const std::string t = kTargets;
  EXPECT_TRUE(Shown(window, t + "Target1/Dish"));
  EXPECT_FALSE(Shown(window, t + "Target1/Coin"));
  // The second goal is drawn in Target4 and not in Target2, which belongs to the fail rule and
  // stays hidden for this level.
  EXPECT_TRUE(Shown(window, t + "Target4/Coin"));
  const auto row = MapConfigManager::Instance()->GetMapConfigSet(1)->GetCopyConfig(1013);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(window, t + "Target4/Text"), std::to_string(row->SecondLevelPassValue()));
  EXPECT_FALSE(Shown(window, t + "Target2"));
  // One of the two limit icons is shown: a level with a time limit has Time, and the customer icon
  // stays off.
  EXPECT_TRUE(Shown(window, t + "Target3/Time"));
  EXPECT_FALSE(Shown(window, t + "Target3/Pepole"));
}

TEST_F(LevelRetryTest, TheTitleKeepsTheLevelNumberOverItsLayoutTerm) {
  ClientMgr::Instance()->EnterWorld(1);
  auto* window = OpenOver(1012);
  ASSERT_NE(window, nullptr);
  const auto row = MapConfigManager::Instance()->GetMapConfigSet(1)->GetCopyConfig(1012);
  ASSERT_TRUE(row);
  // The expected title is built from the localized prefix and the row's DisplayID, not from the
  // level id 1012.
  const std::string title =
      LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") + row->DisplayID();
  // The title and bonus texts are the layout's localized texts; the title's
  // term is cleared, so its start and a re-enabling keep the number.
  ASSERT_TRUE(window->_view.TitleText);
  EXPECT_TRUE(window->_view.TitleText->GetTerm().empty());
  for (const auto& text : window->_view.NormalText) {
    EXPECT_TRUE(text);
  }
  // Half a second lets the text component start, and the switch off and on enables it again. A
  // term still set could overwrite the number at either point.
  Run(0.5f);
  window->gameObject()->SetActive(false);
  window->gameObject()->SetActive(true);
  Run(0.1f);
  EXPECT_EQ(TextOf(window, "ROOT/BgImage/TitleGroup/__TitleText"), title);
}

TEST_F(LevelRetryTest, BoostTapsSelectInTapOrderBuyOrNameTheUnlockLevel) {
  // Set before the window opens, so that the fourth boost is already drawn with its lock.
  Config::SetLevelUnlockedCheck([](int levelId) { return levelId != 1033; });  // combo time stays locked
  // Gives the props one case each: two held of the first, none of the second, one of the third,
  // and the fourth locked. A count of zero is drawn as a plus sign.
  HoldBoost(BoostTypeEnum::E_SupperCook, 2);
  HoldBoost(BoostTypeEnum::E_InstantCook, 1);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window, Prop(1, "Number/Text")), "2");
  EXPECT_EQ(TextOf(window, Prop(2, "Number/Text")), "+");
  EXPECT_TRUE(Shown(window, Prop(4, "BoostLock")));

  // Tapped as 3 then 1, against the layout order, so the expected list shows that selection keeps
  // the order of the taps.
  Tap(window, Prop(3));
  Tap(window, Prop(1));
  EXPECT_EQ(window->GetActivedBoosts(), (Boosts{BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_SupperCook}));
  EXPECT_TRUE(Shown(window, Prop(3, "checked")));
  EXPECT_FALSE(Shown(window, Prop(3, "Number")));
  // A second tap takes the boost out again; the other one stays selected and the number comes back
  // in place of the check mark.
  Tap(window, Prop(3));
  EXPECT_EQ(window->GetActivedBoosts(), (Boosts{BoostTypeEnum::E_SupperCook}));
  EXPECT_FALSE(Shown(window, Prop(3, "checked")));
  EXPECT_TRUE(Shown(window, Prop(3, "Number")));

  // None held: the boost store, on the boost tab, for this level and boost.
  Tap(window, Prop(2));
  ASSERT_EQ(ui.store.opened.size(), 1u);
  const auto& opened = ui.store.opened[0];
  EXPECT_EQ(opened.tab, ILevelUiStore::Tab::Boost);
  EXPECT_TRUE(opened.popup);
  EXPECT_EQ(opened.levelId, 1011);
  EXPECT_EQ(opened.boostType, BoostTypeEnum::E_DoubleProfit);
  EXPECT_EQ(opened.extra.data1, "1011");
  EXPECT_EQ(opened.extra.data2, "1");
  // Opening the store does not select the boost: the list still holds just the one chosen before.
  EXPECT_EQ(window->GetActivedBoosts(), (Boosts{BoostTypeEnum::E_SupperCook}));

  // A purchase redraws the boosts; the selected one keeps its look.
  HoldBoost(BoostTypeEnum::E_DoubleProfit, 3);
  CommonEvent<>::DispatchEvent("REFRESH_BOOST_STORE");
  // The step lets the window take in the event before its texts are read.
  Step();
  EXPECT_EQ(TextOf(window, Prop(2, "Number/Text")), "3");
  EXPECT_TRUE(Shown(window, Prop(1, "checked")));
  EXPECT_FALSE(Shown(window, Prop(1, "Number")));

  // Locked: the notice naming its unlock level.
  Tap(window, Prop(4));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice3"));
}

TEST_F(LevelRetryTest, AnEventDescriptionHidesTheWindowUntilItCloses) {
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  // The show event of one activity is paired with the hide event of another, so the window must
  // react to any of the two kinds and may not wait for the matching one.
  CommonEvent<>::DispatchEvent("WIN_STREAK_DES_UI_SHOW");
  Step();
  EXPECT_FALSE(window->ROOT->ActiveSelf());
  // ActivityGroup is checked on its own because ActiveSelf of ROOT says nothing about it.
  EXPECT_FALSE(window->ActivityGroup->ActiveSelf());
  CommonEvent<>::DispatchEvent("COMBO_MASTER_DES_UI_HIDE");
  Step();
  EXPECT_TRUE(window->ROOT->ActiveSelf());
  EXPECT_TRUE(window->ActivityGroup->ActiveSelf());
}

TEST_F(LevelRetryTest, AnUnlimitedBoostShowsTheNoticeAndIsNeverSelected) {
  // Filled before the opening, since the window asks the events for their buffs while it draws the
  // boosts.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_DoubleProfit};
  HoldBoost(BoostTypeEnum::E_DoubleProfit, 3);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window, Prop(2, "checked")));
  EXPECT_FALSE(Shown(window, Prop(2, "Number")));
  // A buff from an event has no running time, so the countdown stays hidden although the boost
  // looks active.
  EXPECT_FALSE(Shown(window, Prop(2, "UnlimitedState/TimeGroup")));

  Tap(window, Prop(2));
  Tap(window, Prop(2));
  EXPECT_TRUE(window->SelectBoost.empty());
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  const std::string noNeed = LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_tip_boost_noneed");
  // Makes sure that the term has a text, so the comparison below is not met by the bare key.
  EXPECT_NE(noNeed, "UI_winstreak_tip_boost_noneed");
  EXPECT_EQ(notice->view.DescText->text(), noNeed);
  EXPECT_FALSE(notice->view.CloseButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(notice->view.CancelButton->gameObject()->ActiveSelf());
  // The buff's boost goes to the next play once, from the buff.
  EXPECT_EQ(window->GetActivedBoosts(), (Boosts{BoostTypeEnum::E_DoubleProfit}));
}

TEST_F(LevelRetryTest, AnUnlimitedInTimeBoostTurnsNormalAtTheNextTick) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 2);
  // 90'500 ms is a minute and a half plus half a second, which shows how the countdown rounds.
  GiveUnlimited(BoostTypeEnum::E_SupperCook, 90'500);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window, Prop(1, "UnlimitedStateBgGroup")));
  EXPECT_TRUE(Shown(window, Prop(1, "UnlimitedState/TimeGroup")));
  EXPECT_FALSE(Shown(window, Prop(1, "Number")));
  Run(1.0f);
  // Running frames does not move clockMs, so 90.5 s are still left after this second; the half is
  // dropped and the text reads 00:01:30.
  EXPECT_EQ(TextOf(window, Prop(1, "UnlimitedState/TimeGroup/TimeText")), "00:01:30");
  Tap(window, Prop(1));
  EXPECT_TRUE(window->SelectBoost.empty());

  // Moves the clock 500 ms past the end of the unlimited time. The window notices at its next
  // tick, so another second of frames has to run before the normal look is back.
  clockMs += 91'000;
  Run(1.0f);
  EXPECT_FALSE(Shown(window, Prop(1, "UnlimitedState")));
  EXPECT_FALSE(Shown(window, Prop(1, "UnlimitedStateBgGroup")));
  EXPECT_TRUE(Shown(window, Prop(1, "Number")));
  EXPECT_EQ(TextOf(window, Prop(1, "Number/Text")), "2");
  // The same tap that was refused above now selects the boost, so the window has dropped the
  // unlimited state itself and not just its picture.
  Tap(window, Prop(1));
  EXPECT_EQ(window->GetActivedBoosts(), (Boosts{BoostTypeEnum::E_SupperCook}));
}

TEST_F(LevelRetryTest, PlayingAgainInPlaceGivesABoostWithUnlimitedTimeFree) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  GiveUnlimited(BoostTypeEnum::E_InstantCook, 3'600'000);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  Tap(window, Prop(1));
  Tap(window, kBottomPlay);

  // The tapped boost comes first and the unlimited one is added behind it without a tap. The free
  // list names just the unlimited one, which is how the level knows not to take it from the
  // inventory.
  EXPECT_EQ(Level()->BoostIds, (Boosts{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_InstantCook}));
  EXPECT_EQ(Level()->FreeBoostIds, (Boosts{BoostTypeEnum::E_InstantCook}));
  EXPECT_TRUE(Level()->LevelResult->UseSuperCookBoost);
  EXPECT_TRUE(Level()->LevelResult->UseInstantBoost);
  // One was held and one is used, so none is left; the unlimited boost costs nothing.
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 0);
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
  Run(0.1f);
  // An empty list after a few frames shows that the loaded level was restarted without passing
  // through the Loading state.
  EXPECT_TRUE(loadingEntries.empty());
}

TEST_F(LevelRetryTest, TheVideoBonusRestartsTheLevelFourSecondsLaterWithTheBonusFree) {
  // Has to come before OpenOver: the window chooses between the video group and the plain play
  // button when it is opened.
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->showAdsButton);
  EXPECT_TRUE(Shown(window, "ROOT/BgImage/__ADSButtonGroup"));
  EXPECT_FALSE(Shown(window, "ROOT/BgImage/__BottomGroup"));

  Tap(window, kAdsRetry);
  // The flag goes down as soon as the video starts, which is why the second tap adds no entry to
  // ads.shown.
  EXPECT_FALSE(window->_buttonEnabled);
  Tap(window, kAdsRetry);  // no second video while one plays
  EXPECT_EQ(ui.ads.shown.size(), 1u);
  ui.ads.Finish(true);
  const auto bonus = static_cast<BoostTypeEnum>(window->boostIdByAds);
  // Which boost is drawn is not fixed, so the test accepts any of the four and goes on with the
  // one it got.
  const Boosts candidates{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit, BoostTypeEnum::E_InstantCook,
                          BoostTypeEnum::E_AddComboTime};
  ASSERT_NE(std::find(candidates.begin(), candidates.end(), bonus), candidates.end());
  EXPECT_EQ(window->_freeBoosts, (Boosts{bonus}));

  // Brackets the four seconds: at 3.8 s nothing has reached the level and the window is open, at
  // 4.2 s in total the level has restarted and the window is gone.
  Run(3.8f);
  EXPECT_TRUE(Level()->FreeBoostIds.empty());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
  Run(0.4f);
  EXPECT_EQ(Level()->FreeBoostIds, (Boosts{bonus}));
  // The bonus stands in the free list alone, unlike an unlimited boost, which is in both lists,
  // and the level still has to switch it on.
  EXPECT_TRUE(Level()->BoostIds.empty());
  EXPECT_TRUE(Chosen(*Level()->LevelResult, bonus));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
}

// Opening the window must bind its video button once, with the retry position, so that the ad
// rules can watch that button.
TEST_F(LevelRetryTest, TheVideoButtonGetsTheAdRulesMonitorOfTheRetryPosition) {
  // The ad rules' binder, kept for this test only.
  struct Binder {
    Binder() {
      LevelAdPlacements::SetBinder([this](engine::GameObject* button, RewardedVideoPositionEnum pos) {
        bound.emplace_back(button, pos);
      });
    }
    // The binder captures this object, so it is removed here; that also happens when an ASSERT
    // leaves the test early.
    ~Binder() { LevelAdPlacements::SetBinder(nullptr); }
    std::vector<std::pair<engine::GameObject*, RewardedVideoPositionEnum>> bound;
  } rules;
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(rules.bound.size(), 1u);
  EXPECT_EQ(rules.bound[0].first, window->_view.AdsRetryButton->gameObject());
  EXPECT_EQ(rules.bound[0].second, RewardedVideoPositionEnum::E_LevelRetry);
}

TEST_F(LevelRetryTest, AVideoNotWatchedToTheEndGivesNoBonus) {
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  Tap(window, kAdsRetry);
  ui.ads.Finish(false);
  // A broken-off video makes the button usable again, so the player can try once more, and the
  // bonus id stays 0.
  EXPECT_TRUE(window->_buttonEnabled);
  EXPECT_EQ(window->boostIdByAds, 0);
  // Longer than the four seconds after a watched video, so a restart begun by mistake would have
  // closed the window by now.
  Run(5.0f);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
}

TEST_F(LevelRetryTest, AllFourBoostsActiveTheBonusIsOneOfThemAndNothingIsAdded) {
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  // The two kinds of buff together cover all four candidates, so no inactive boost is left to draw
  // from.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit};
  ui.events.mysteryBoxBuffs = {BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  const BoostTypeEnum bonus = WatchBonusVideo(window);
  const Boosts active = window->GetActivedBoosts();
  EXPECT_NE(std::find(active.begin(), active.end(), bonus), active.end());
  // The drawn boost is active already, so putting it into the free boosts as well would give it
  // twice.
  EXPECT_TRUE(window->_freeBoosts.empty());
}

TEST_F(LevelRetryTest, PlayingAgainThroughLoadingKeepsTheVideoBonusFree) {
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  EnterWorldLevel(1011);
  // With the flag off, the window may not restart the loaded level and has to send a Game entry
  // through Loading.
  GameStaticMemberManager::Instance()->IsRetryUINow = false;  // not opened over a loaded level
  auto* window = OpenRetry();
  ASSERT_NE(window, nullptr);
  const BoostTypeEnum bonus = WatchBonusVideo(window);
  // Waits out the four seconds between the watched video and the restart, with a little to spare.
  Run(4.2f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].LevelID, 1011);
  // The bonus travels in FreeBoostIds alone, so the next level can tell it from a boost that the
  // player pays for.
  EXPECT_TRUE(entries[0].BoostIds.empty());
  EXPECT_EQ(entries[0].FreeBoostIds, (Boosts{bonus}));

  // The new level gets the bonus without taking one from the inventory.
  state->Exit();
  state = std::make_unique<SceneFsmGame>();
  // The recorded entry is handed to a fresh Game state, so the check covers the whole way from the
  // window to the new level's result.
  state->Enter({SceneType::Game, entries[0]});
  Step();
  ASSERT_TRUE(state->IsInit());
  EXPECT_TRUE(Chosen(*Level()->LevelResult, bonus));
  // Nothing was held before and nothing is held now: the level used the bonus without needing one
  // in stock.
  EXPECT_EQ(Held(bonus), 0);
}

TEST_F(LevelRetryTest, WithoutEnergyThePlayButtonsOpenTheEnergyStore) {
  auto kept = std::make_shared<KeptLog>();
  // The handler keeps what is logged during the two calls and is replaced by the default one
  // directly after them, ahead of the checks.
  engine::Debug::SetHandler(kept);
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  // Emptied after the opening, so it is the play handlers that must notice the lack of energy.
  SetEnergy(0);
  // Both handlers are called directly, so either way to play is tried whichever button group is
  // shown.
  window->OnPlayAgain();
  window->OnPlayAgainByAds();
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  // The button must stay usable, so that the player can play once energy has been bought.
  EXPECT_TRUE(window->_view.BottomPlayButton->interactable);
  // Energy is checked before the video starts; otherwise a player could watch it to the end and
  // still be unable to play.
  EXPECT_TRUE(ui.ads.shown.empty());
  EXPECT_TRUE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
  Run(0.1f);
  EXPECT_TRUE(loadingEntries.empty());
}

TEST_F(LevelRetryTest, TheUpgradeGuideAboutToStartHidesTheVideoAndThePendants) {
  ui.ads.available.insert(RewardedVideoPositionEnum::E_LevelRetry);
  // The guide needs both conditions: it may start, and there is something to upgrade. They are set
  // before the opening because the window decides on the video button there.
  ui.guides.canStartFailedGuide = true;
  ui.guides.hasAnything2Upgrade = true;
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  // The video is available and still not offered, so the guide takes precedence and the plain play
  // button is shown.
  EXPECT_FALSE(window->showAdsButton);
  EXPECT_TRUE(Shown(window, "ROOT/BgImage/__BottomGroup"));
  Run(0.1f);
  // Checked after the same 0.1 s in which a window without a guide has already asked for its
  // pendants.
  EXPECT_TRUE(ui.events.pendantLevels.empty());

  // Tapping the guide leads to the restaurant's upgrades.
  ASSERT_TRUE(ui.guides.retryGuideTap);
  ui.guides.retryGuideTap();
  Run(0.2f);
  ASSERT_EQ(WorldEntries().size(), 1u);
  // Unlike the failed window's upgrade button, the guide asks the world to open the food and
  // cooker window on arrival.
  EXPECT_TRUE(WorldEntries()[0].OpenFoodCookerWindow);
  EXPECT_EQ(WorldEntries()[0].WorldId, 1);
  EXPECT_EQ(ui.guides.currentStep, 111061);
  EXPECT_TRUE(ClientMgr::Instance()->IsBackFromUpgrade());
  // Leaving for the world ends the retry, so the flag must be off or a later retry window would
  // take the level for a loaded one.
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
}

TEST_F(LevelRetryTest, WithoutAGuideThePendantsOpenAndCloseLeavesForTheMap) {
  auto* window = OpenOver(1011);
  ASSERT_NE(window, nullptr);
  Run(0.1f);
  EXPECT_EQ(ui.events.pendantLevels, (std::vector<int>{1011}));
  // The events are told it is the retry window and show only its pendants.
  EXPECT_EQ(ui.events.pendantLevelComplete, (std::vector<bool>{false}));
  Tap(window, "ROOT/BgImage/MainGroup/UsePropsGroup/GroupBg/HelpButton");
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/PropTip"));
  // Close does the same housekeeping as on the failed window: the guides are reset once, the ads
  // are told of the return to the map, and the level counts as just finished and lost.
  Tap(window, "ROOT/BgImage/TitleGroup/__CloseButton");
  Run(0.1f);
  ASSERT_EQ(WorldEntries().size(), 1u);
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_EQ(ui.guides.resets, 1);
  EXPECT_TRUE(ui.ads.returnChooseSceneState);
  EXPECT_FALSE(ClientMgr::Instance()->IsLastLevelSuccess());
  EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());
}

}  // namespace
}  // namespace levelendtest

namespace levelendtest {
namespace {

// The events put their pendants into the window's activity group one a
// frame; whatever their number, the window lays them side by side inside its
// panel, clear of the boosts and of the play buttons, none over another.
TEST_F(LevelRetryTest, EventPendantsStayInABandClearOfTheBoostsAndButtons) {
  // Sizes of the shipped retry pendants: streak progress, timed streak, mystery box, express.
  const engine::Vector2 sizes[] = {{736, 448}, {300, 150}, {736, 448}, {300, 150}, {936, 474}};
  // Goes from one pendant to five because the width to be shared grows each time: one is 736 wide
  // as built, all five together 3008.
  for (int count = 1; count <= 5; ++count) {
    SCOPED_TRACE(std::to_string(count) + " pendants");
    auto* window = OpenOver(1011);
    ASSERT_NE(window, nullptr);
    engine::GameObject* group = window->ActivityGroup.Get();
    ASSERT_NE(group, nullptr);
    // Works on a copy of the list, because destroying a child changes the list of its parent.
    // Pendants already there would spoil the count and the order.
    for (const auto& child : std::vector<std::shared_ptr<engine::GameObject>>(group->Children()))
      engine::DestroyImmediate(child.get());
    std::vector<engine::RectTransform*> pendants;
    for (int i = 0; i < count; ++i) {
      auto* pendant = engine::GameObject::Create("Pendant" + std::to_string(i), group, true);
      // Each pendant gets its full size; fitting it into the band is left to the window.
      pendant->rectTransform()->sizeDelta = sizes[i];
      pendants.push_back(pendant->rectTransform());
      // The window has to lay the group out again after every arrival and not just once when it
      // opens.
      Frames(1);  // one a frame, as the events add them
    }
    Run(1);
    struct Box {
      float left, right, low, high;
    };
    auto box = [&](engine::RectTransform* rect) {
      // Corners 0 and 2 lie opposite each other, so they are enough for the box; taking the
      // smaller and the larger value keeps it right for a flipped or scaled rectangle.
      const auto c = rect->GetWorldCorners();
      return Box{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                 std::max(c[0].y, c[2].y)};
    };
    auto boxAt = [&](const char* path) {
      engine::GameObject* go = Node(window, path);
      EXPECT_NE(go, nullptr) << path;
      return go ? box(go->rectTransform()) : Box{};
    };
    const Box panel = boxAt("ROOT/BgImage");
    const Box boosts = boxAt("ROOT/BgImage/MainGroup/UsePropsGroup");
    const Box buttons = boxAt("ROOT/BgImage/__BottomGroup");
    // Starts at the panel's left edge and then follows the right edge of the pendant before, so a
    // single comparison covers both the border and the overlap.
    float lastRight = panel.left;
    for (engine::RectTransform* rect : pendants) {
      const Box b = box(rect);
      const std::string name = rect->gameObject()->Name();
      // The checks allow half a unit for rounding in the layout. Upwards is the larger y, so the
      // band runs from the top of the buttons to the bottom of the boosts.
      EXPECT_GE(b.left, panel.left - 0.5f) << name;
      EXPECT_LE(b.right, panel.right + 0.5f) << name;
      EXPECT_LE(b.high, boosts.low + 0.5f) << name << " over the boosts";
      EXPECT_GE(b.low, buttons.high - 0.5f) << name << " over the buttons";
      EXPECT_GE(b.left, lastRight - 0.5f) << name << " over the one before";
      // Shrinking the pendants to almost nothing would meet all the other checks, so a least width
      // is asked for as well.
      EXPECT_GT(b.right - b.left, 50) << name << " still to be seen";
      lastRight = b.right;
    }
    // The window is closed and two frames run before the next pass, which opens a new one and so
    // starts with a fresh activity group.
    window->CloseWindowWithinUIMgr(true, false);
    Frames(2);
  }
}

TEST_F(LevelRetryTest, ALevelOffTheCurrentMapShowsNoBoostsButCanStillBePlayedAgain) {
  // EnterWorldLevel is left out on purpose here: without the world the window has no
  // LevelStartModel and must cope with the null.
  EnterLevel(1011);  // no world model built
  GameStaticMemberManager::Instance()->IsRetryUINow = true;
  auto* window = OpenRetry();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->LevelStartModel, nullptr);
  // Tapping a boost without the model must do nothing, neither select it nor fail.
  Tap(window, Prop(1));
  EXPECT_TRUE(window->GetActivedBoosts().empty());
  // Playing again does not depend on the model: the window closes and the retry flag is cleared as
  // for any other level.
  Tap(window, kBottomPlay);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
}

}  // namespace
}  // namespace levelendtest
