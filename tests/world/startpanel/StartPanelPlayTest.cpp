// The play button and the rewarded video: what a level is entered with, the
// energy check, the level tips detour, the in-place restart, the guide marks,
// the event entries, and the video's free boost that starts the level itself.
#include <algorithm>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "assets/VersionManager.h"
#include "config/MapTables.h"
#include "economy/GameStaticMemberManager.h"
#include "ui/UIManager.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "world/UiLoadingController.h"
#include "world/restaurant/LevelStart2PlaySeams.h"
#include "world/startpanel/StartPanelFixture.h"

namespace startpaneltest {
namespace {

// Put into ui.ads.available before Open to have the video offered.
constexpr auto kLevelStartVideo = static_cast<RewardedVideoPositionEnum>(10);
constexpr const char* kPlay = "PlayButton";
// Second play button, shown beside the watch button while the video is offered; kPlay is hidden
// then.
constexpr const char* kAdsPlay = "__NonPaymentButtonGroup/PlayButton";
constexpr const char* kWatch = "__NonPaymentButtonGroup/WatchButton";
// The boosts the video can grant. The pick among them is not fixed, so tests check membership and
// not one exact value.
const Boosts kCandidates{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit, BoostTypeEnum::E_InstantCook,
                         BoostTypeEnum::E_AddComboTime};

bool Has(const Boosts& list, BoostTypeEnum type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// The level in play as the panel restarts it.
struct ResetListener {
  // Both lists grow together: index i in `resets` and `frees` belongs to the same restart.
  void OnReset(const std::vector<BoostTypeEnum>& boosts, const std::vector<BoostTypeEnum>& freeBoosts) {
    resets.push_back(boosts);
    frees.push_back(freeBoosts);
  }
  std::vector<Boosts> resets, frees;
};

class StartPanelPlayTest : public StartPanelTest {
 protected:
  // Does not check for null as Tap does, so the path must exist.
  engine::Button* Button(const std::string& path) { return Node(path)->GetComponent<engine::Button>(); }
};

TEST_F(StartPanelPlayTest, PlayEntersTheLevelWithTheBoostsInOrderAndTheTimedOnesFree) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  GiveUnlimited(BoostTypeEnum::E_InstantCook, 3'600'000);
  // The three boosts come from three sources: one held and tapped, one with unlimited time, one
  // from the win streak. Only the held one needs a tap on its slot.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_DoubleProfit};
  ASSERT_NE(Open(1011), nullptr);
  Tap(Prop(1));
  Tap(kPlay);
  // Checked before a frame runs: the button goes off within the tap itself, so a second tap cannot
  // start the level again while the scene changes.
  EXPECT_FALSE(Button(kPlay)->interactable);
  Run(0.1f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].LevelID, 1011);
  EXPECT_EQ(entries[0].BoostIds,
            (Boosts{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit, BoostTypeEnum::E_InstantCook}));
  // A timed boost is in both lists, in BoostIds as in use and here as free. The win streak's
  // E_DoubleProfit is in BoostIds only.
  EXPECT_EQ(entries[0].FreeBoostIds, (Boosts{BoostTypeEnum::E_InstantCook}));
  EXPECT_EQ(static_cast<int>(entries[0].ActivityType), 0);
  EXPECT_FALSE(entries[0].HasUnUpgradeCookerFood);
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Common/World1Loading");
  // The tips window was asked with the boosts present and the level's difficulty.
  ASSERT_EQ(services.tipsAsked.size(), 1u);
  EXPECT_EQ(services.tipsAsked[0].levelId, 1011);
  EXPECT_EQ(services.tipsAsked[0].difficulty, 0);
  EXPECT_TRUE(services.tipsAsked[0].hasBoost);
}

TEST_F(StartPanelPlayTest, TheWindowMarksTheLeaderboardAndTheExpressRaceGoIntoTheEntry) {
  services.leaderboardNewPlayer = true;
  lobby.needCheck = true;
  services.recommendedLevel = 1011;
  ASSERT_NE(Open(1011), nullptr);
  // The race's icon node is shown on the play button of its level only.
  EXPECT_TRUE(Shown("PlayButton/ActivityNode"));
  // Changing the answer alone does not redraw anything; selecting the level again makes the panel
  // ask anew.
  services.recommendedLevel = 1021;
  Select(1011);
  EXPECT_FALSE(Shown("PlayButton/ActivityNode"));
  services.recommendedLevel = 1011;

  // Turned on after the selection and read at play. With the marks untouched, the test above
  // expects the same flag to be false.
  window->Find("ROOT/ToggleGroup/CookerToggle/__UpgradeNoticeCooker")->SetActive(true);
  Tap(kPlay);
  Run(0.1f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(static_cast<int>(entries[0].ActivityType), 1);
  EXPECT_TRUE(entries[0].HasUnUpgradeCookerFood);
  // The recommended level is the one being played, so the race counts the start and remembers the
  // level, once each.
  EXPECT_EQ(services.enterTimes, (std::vector<int>{1011}));
  EXPECT_EQ(services.rememberedLevels, (std::vector<int>{1011}));
}

// A main level is played as the league's level when the league counts it;
// no other event marks an ordinary level start.
TEST_F(StartPanelPlayTest, OnlyTheLeagueMarksTheLevel) {
  for (const bool league : {false, true}) {
    SCOPED_TRACE(league);
    services.leaderboardNewPlayer = league;
    // Gives both passes the same energy, whatever the first start used up.
    SetEnergy(3);
    ASSERT_NE(Open(1011), nullptr);
    Tap(kPlay);
    Run(0.1f);
    const auto entries = GameEntries();
    ASSERT_FALSE(entries.empty());
    // Entries of both passes share one list, so the last one is this pass's. If the second start
    // were lost, back() would still be the first entry with type 0, and the expected 1 would fail.
    EXPECT_EQ(static_cast<int>(entries.back().ActivityType), league ? 1 : 0);
    // Removed at once, without a frame in between, so the next pass opens its window with the old
    // one gone.
    if (window) engine::DestroyImmediate(window);
    window = nullptr;
  }
}

TEST_F(StartPanelPlayTest, ALeaderboardTagTakesTheActivityNodeFirst) {
  services.leaderboardTag = true;
  lobby.needCheck = true;
  services.recommendedLevel = 1021;  // would hide the node
  ASSERT_NE(Open(1011), nullptr);
  // The service turns the node on and reports true. The recommended level is another one, so the
  // node stays visible only if the race's check does not run after the tag.
  EXPECT_TRUE(Shown("PlayButton/ActivityNode"));
}

TEST_F(StartPanelPlayTest, WithoutEnergyTheEnergyStoreOpensThePlayButtonWorksAndTheGuideStepIsSaved) {
  auto kept = std::make_shared<KeptLog>();
  ASSERT_NE(Open(1021), nullptr);
  // Energy is taken away after the panel is drawn, which shows that it is checked at the tap.
  SetEnergy(0);
  engine::Debug::SetHandler(kept);
  Tap(kPlay);
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  EXPECT_TRUE(Corvane::UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  // The level did not start, so the button has to come back for another try once energy is bought.
  EXPECT_TRUE(Button(kPlay)->interactable);
  // The guide step is saved even though the start was refused.
  EXPECT_EQ(services.savedSteps, (std::vector<int>{1021}));
  // A start that was merely delayed would show up within these frames.
  Run(0.1f);
  EXPECT_TRUE(GameEntries().empty());
}

TEST_F(StartPanelPlayTest, GuideStepsAreSavedOnlyForTheirLevelAndOnlyOnce) {
  // Level 1031 has a guide step, but it is already finished; 1011 has none to save. The test above
  // covers a step still open, that of 1021.
  ui.guides.finishedSteps.insert(1031);
  ASSERT_NE(Open(1031), nullptr);
  Tap(kPlay);
  EXPECT_TRUE(services.savedSteps.empty());
  Select(1011);
  Tap(kPlay);
  EXPECT_TRUE(services.savedSteps.empty());
}

TEST_F(StartPanelPlayTest, TheLevelTipsWindowOpensInsteadOfTheLevelAndKeepsThePlayButtonOff) {
  services.canOpenTips = true;
  ASSERT_NE(Open(1021), nullptr);
  Tap(kPlay);
  Run(0.1f);
  EXPECT_TRUE(GameEntries().empty());
  ASSERT_EQ(services.tipsOpened.size(), 1u);
  EXPECT_EQ(services.tipsOpened[0].first, 1021);
  // The window's own argument, now aimed at this level.
  EXPECT_EQ(services.tipsOpened[0].second, parm);
  ASSERT_TRUE(parm->targetLevelModel);
  EXPECT_EQ(parm->targetLevelModel, world->GetLevelModel(1021));
  EXPECT_FALSE(services.tipsAsked[0].hasBoost);
  // The tips window has taken over, so the button stays off, unlike the energy case where it is
  // given back.
  EXPECT_FALSE(Button(kPlay)->interactable);
  // The guide marks do not run on this path.
  EXPECT_TRUE(services.savedSteps.empty());
}

TEST_F(StartPanelPlayTest, OverAFailedLevelPlayRestartsItInPlace) {
  ResetListener listener;
  // The lambda refers to the local listener; TearDown clears the hook.
  LevelRestart::Set([&listener](const Boosts& boosts, const Boosts& frees) { listener.OnReset(boosts, frees); });
  int closes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("CLOSE_LEVEL_PROPERY_WINDOW", [&](BaseEvent&) { ++closes; });
  GiveUnlimited(BoostTypeEnum::E_DoubleProfit, 3'600'000);
  ASSERT_NE(Open(1011), nullptr);
  // This flag sends play to the in-place restart. It is used up by the tap: the check below finds
  // it false again.
  GameStaticMemberManager::Instance()->IsRetryUINow = true;
  Tap(kPlay);
  Run(0.1f);
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
  // The restart changes no scene, so the panel itself must ask the window to close, exactly once.
  EXPECT_EQ(closes, 1);
  ASSERT_EQ(listener.resets.size(), 1u);
  EXPECT_EQ(listener.resets[0], (Boosts{BoostTypeEnum::E_DoubleProfit}));
  // A boost with unlimited time left is not taken from the inventory.
  EXPECT_EQ(listener.frees[0], (Boosts{BoostTypeEnum::E_DoubleProfit}));
  EXPECT_TRUE(GameEntries().empty());
  // The restart branch comes before the tips question, so the service is not even asked.
  EXPECT_TRUE(services.tipsAsked.empty());
  EventDispatcher::Instance()->RemoveEventListener("CLOSE_LEVEL_PROPERY_WINDOW", token);
}

TEST_F(StartPanelPlayTest, ALevelPastTheFirstMapEndsTheUpdatersProtectMode) {
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  versions->ProtectMode = true;
  ASSERT_NE(Open(1011), nullptr);
  Tap(kPlay);
  EXPECT_TRUE(versions->ProtectMode) << "map 1 keeps it";
  // MapId is text in the level's row. Rewriting it on the selected model makes the same level
  // count as map 2 without opening another restaurant.
  panel->_model->TheLevelModel->StaticData->MapId = "2";
  // The tap above left the button off, so the handler is called directly.
  panel->LevelPlayButton.OnBtnPlay();
  EXPECT_FALSE(versions->ProtectMode);
}

TEST_F(StartPanelPlayTest, PlayWithoutASelectedLevelDoesNothing) {
  // Built by hand because the fixture's Open always selects a level. The panel is initialised but
  // never refreshed, so it has no level to play.
  world = Enter();
  window = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/Common/LevelProperty", nullptr);
  ASSERT_NE(window, nullptr);
  view.FindChildren(window->transform(), true);
  panel = window->Find(kState1)->AddComponent<LevelStart2PlayStateView>();
  panel->Init(view, EnterRestaurantParm{});
  // PlayAction() returns a callable, hence the second pair of brackets. The action and the button
  // are both tried, and neither may start anything or turn the button off.
  panel->PlayAction()();
  Tap(kPlay);
  Run(0.1f);
  EXPECT_TRUE(GameEntries().empty());
  EXPECT_TRUE(Button(kPlay)->interactable);
}

// ---- the rewarded video -----------------------------------------------------------

TEST_F(StartPanelPlayTest, TheVideoIsOfferedUnlessTheBoostGuideRuns) {
  // Has to come before Open, since selecting the level already decides which button group is
  // shown.
  ui.ads.available.insert(kLevelStartVideo);
  {
    SCOPED_TRACE("offered");
    ASSERT_NE(Open(1011), nullptr);
    EXPECT_FALSE(Shown(kPlay));
    EXPECT_TRUE(Shown("__NonPaymentButtonGroup"));
    EXPECT_TRUE(panel->LevelPlayButton.IsShowAdsPlay);
    EXPECT_EQ(panel->PlayButton(), Button(kAdsPlay));
    EXPECT_EQ(services.placements, (std::vector<std::string>{"E_LevelStart"}));
    // The hats go to the anchor inside the visible group; the other anchor would be hidden along
    // with its group.
    ASSERT_EQ(services.hatAnchors.size(), 1u);
    EXPECT_EQ(services.hatAnchors[0], Node("__NonPaymentButtonGroup/__WinStreakPointPosition")->transform());
    engine::Destroy(window);
    // Lets the destruction finish before the second window is opened.
    Step();
  }
  {
    SCOPED_TRACE("the boost guide will run");
    // The video is still available; only the guide flag differs from the first half.
    services.boostGuide = true;
    // The recorded pointer belongs to the destroyed window, and the count below is meant for the
    // second opening alone.
    services.hatAnchors.clear();
    ASSERT_NE(Open(1011), nullptr);
    EXPECT_TRUE(Shown(kPlay));
    EXPECT_FALSE(Shown("__NonPaymentButtonGroup"));
    EXPECT_EQ(panel->_adsButton, nullptr);
    ASSERT_EQ(services.hatAnchors.size(), 1u);
    EXPECT_EQ(services.hatAnchors[0], Node("__WinStreakPointPosition")->transform());
  }
}

TEST_F(StartPanelPlayTest, AWatchedVideoGrantsAnInactiveBoostAndStartsTheLevelFourSecondsLater) {
  ui.ads.available.insert(kLevelStartVideo);
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  ASSERT_NE(Open(1011), nullptr);
  // Activates E_SupperCook, which leaves three candidates the video can grant.
  Tap(Prop(1));
  Tap(kWatch);
  EXPECT_FALSE(Button(kWatch)->interactable);
  EXPECT_FALSE(Button(kAdsPlay)->interactable);
  Tap(kWatch);  // no second video while one plays
  ASSERT_EQ(ui.ads.shown.size(), 1u);
  ui.ads.Finish(true);
  const auto granted = static_cast<BoostTypeEnum>(panel->LevelPlayButton.BoostIdByAds);
  EXPECT_TRUE(Has(kCandidates, granted));
  EXPECT_NE(granted, BoostTypeEnum::E_SupperCook) << "already active";
  EXPECT_EQ(panel->LevelPlayButton._freeBoosts, (Boosts{granted}));

  // The two runs bracket the delay: 3.8 s is 228 frames, still short of the 240 that make 4 s, and
  // another 24 frames bring it to 252.
  Run(3.8f);
  EXPECT_TRUE(GameEntries().empty());
  Run(0.4f);
  const auto entries = GameEntries();
  ASSERT_EQ(entries.size(), 1u);
  // The granted boost travels in FreeBoostIds only, unlike a boost with unlimited time, which is
  // in both lists.
  EXPECT_EQ(entries[0].BoostIds, (Boosts{BoostTypeEnum::E_SupperCook}));
  EXPECT_EQ(entries[0].FreeBoostIds, (Boosts{granted}));
  EXPECT_TRUE(services.tipsAsked.at(0).hasBoost);
}

TEST_F(StartPanelPlayTest, AllFourActiveTheVideoGrantsOneOfThemAndAddsNothingFree) {
  ui.ads.available.insert(kLevelStartVideo);
  // Win streak and mystery box together activate all four candidates, so no inactive one is left
  // to choose.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit};
  ui.events.mysteryBoxBuffs = {BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  ASSERT_NE(Open(1011), nullptr);
  Tap(kWatch);
  ui.ads.Finish(true);
  EXPECT_TRUE(Has(kCandidates, static_cast<BoostTypeEnum>(panel->LevelPlayButton.BoostIdByAds)));
  // The boost picked is already active, so it is not added a second time as a free one.
  EXPECT_TRUE(panel->LevelPlayButton._freeBoosts.empty());
}

TEST_F(StartPanelPlayTest, AVideoNotWatchedOrInterruptedGivesTheButtonsBack) {
  ui.ads.available.insert(kLevelStartVideo);
  ASSERT_NE(Open(1011), nullptr);
  Tap(kWatch);
  ui.ads.Finish(false);
  EXPECT_TRUE(Button(kWatch)->interactable);
  EXPECT_TRUE(Button(kAdsPlay)->interactable);
  // Zero stands for no boost granted.
  EXPECT_EQ(panel->LevelPlayButton.BoostIdByAds, 0);
  // Longer than the 4 s delay, so a start wrongly scheduled after the unwatched video would be
  // seen.
  Run(5.0f);
  EXPECT_TRUE(GameEntries().empty());

  // A video left running: coming back to the app enables both again.
  Tap(kWatch);
  EXPECT_FALSE(Button(kWatch)->interactable);
  // False means the app is resuming. The video is never finished here, so only this call can
  // enable the buttons again.
  panel->OnApplicationPause(false);
  EXPECT_TRUE(Button(kWatch)->interactable);
  EXPECT_TRUE(Button(kAdsPlay)->interactable);
}

TEST_F(StartPanelPlayTest, WithoutEnergyTheVideoButtonOpensTheEnergyStoreInstead) {
  auto kept = std::make_shared<KeptLog>();
  ui.ads.available.insert(kLevelStartVideo);
  ASSERT_NE(Open(1011), nullptr);
  SetEnergy(0);
  engine::Debug::SetHandler(kept);
  Tap(kWatch);
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  EXPECT_TRUE(Corvane::UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  // Energy is checked before the video, so nobody watches one for a level that cannot be started.
  EXPECT_TRUE(ui.ads.shown.empty());
  EXPECT_TRUE(Button(kWatch)->interactable);
}

TEST_F(StartPanelPlayTest, ClosingTheWindowBeforeTheDelayedStartStartsNothing) {
  ui.ads.available.insert(kLevelStartVideo);
  ASSERT_NE(Open(1011), nullptr);
  Tap(kWatch);
  ui.ads.Finish(true);
  // The delayed start is pending at this moment and has to be dropped together with the panel.
  engine::Destroy(window);
  // Runs past the 4 s at which the level would have started.
  Run(5.0f);
  EXPECT_TRUE(GameEntries().empty());
  // The destroyed panel no longer hears the store.
  CommonEvent<>::DispatchEvent("REFRESH_BOOST_STORE");
  Step();
}

}  // namespace
}  // namespace startpaneltest
