// The more-guests offer inside a running level: which boost it offers and
// with which texts, when the video shows, the four ways to take the boost,
// the close that goes on to the warnings and the failed window, and a boost
// that cannot be applied, which keeps the offer rather than leave a paused
// level without a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/BuildPaths.h"
#include "MoreguestTestSupport.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Resources.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/MoreguestBundleController.h"

namespace moreguesttest {
namespace {

using Pos = RewardedVideoPositionEnum;
using testing::ElementsAre;

constexpr const char* kBuyText = "Moreguest/MinUI/BuyAndOk/Text";
constexpr const char* kVideoText = "Moreguest/MinUI/WatchVideo/Text";
constexpr const char* kTitle = "Moreguest/Title/Title";

class MoreguestControllerTest : public MoreguestTest {
 protected:
  // Enters level 1011 (timed) and loses it once: the driver opens the offer.
  MoreguestController* LoseOnce(int timeOut = 110) {
    GameBIManager::Instance()->EnterLevel(1011, false);
    EnterLevel(1011);
    SetTimeOut(timeOut);
    Frames(4);
    Lose();
    return Offer();
  }
};

TEST_F(MoreguestControllerTest, OffersTheBoostThatCanSaveTheLevelWithItsTexts) {
  // Fixes the duration that the timed texts are built from: the full 10 for buying, and a third in
  // whole numbers for the video, 10 / 3 = 3. The customer case divides the same way, 3 / 3 = 1.
  GameConfigManager::Instance()->BoostConfigDic.at(5)->Duration = 10;
  struct Case {
    const char* name;
    int timeOut;
    GameFailedTypeEnum triggered;
    BoostTypeEnum boost;
    const char* icon;
    std::string title, buyText, videoText;
    Pos video;
  } cases[] = {
      {"timed", 110, GameFailedTypeEnum::E_None, BoostTypeEnum::E_AddTime, "time", "&key.Game_more_time_title={0}",
       "&key.Game_more_time_tips=10", "&key.Game_more_time_tips=3", Pos::E_GameBoost},
      {"customers", 0, GameFailedTypeEnum::E_None, BoostTypeEnum::E_AddCustomer, "pepole",
       "&key.Game_more_customer_title={0}", "&key.Game_more_customer_tips=3", "&key.Game_more_customer_tips=1",
       Pos::E_GameBoost},
      // A triggered fail offers resurgence, also without a time limit.
      {"burnt", 0, GameFailedTypeEnum::E_Burnt, BoostTypeEnum::E_Resurgence, "resurgence",
       "&key.Game_more_secondchance_title={0}", "&key.Game_more_secondchance_tips={0}",
       "&key.Game_more_secondchance_tips={0}", Pos::E_MoreChance},
  };
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTimeOut(c.timeOut);
    // The triggered fail comes before the time limit when the boost is chosen. It is written in
    // each case, so a burnt fail cannot carry over.
    Level()->LevelResult->TriggeredFailedType = c.triggered;
    auto* offer = UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath);
    ASSERT_NE(offer, nullptr);
    // Init is called directly instead of losing the level, so each case depends only on the two
    // values set above.
    offer->Init(Level());
    EXPECT_EQ(offer->BoostType, c.boost);
    EXPECT_EQ(offer->VideoPosition(), c.video);
    // Exactly one of the three icons may be on in each group, so a leftover icon fails as well as
    // a missing one. The node names must match the layout letter for letter, "pepole" included.
    for (const char* group : {"Moreguest/MinUI/BuyAndOk/Boost/", "Moreguest/MinUI/WatchVideo/Boost/"})
      for (const char* icon : {"resurgence", "time", "pepole"})
        EXPECT_EQ(Node(offer, std::string(group) + icon)->ActiveSelf(), std::string(icon) == c.icon) << group << icon;
    EXPECT_EQ(TextOf(offer, kTitle), c.title);
    EXPECT_EQ(TextOf(offer, kBuyText), c.buyText);
    EXPECT_EQ(TextOf(offer, kVideoText), c.videoText);
    // Closed here so that the next case opens and fills an offer of its own.
    offer->CloseWindowWithinUIMgr(true);
  }
}

TEST_F(MoreguestControllerTest, TheVideoButtonGetsTheAdRulesMonitorOfItsPosition) {
  // The ad rules' binder, kept for this test only.
  struct Binder {
    Binder() {
      LevelAdPlacements::SetBinder([this](engine::GameObject* button, Pos pos) { bound.emplace_back(button, pos); });
    }
    ~Binder() { LevelAdPlacements::SetBinder(nullptr); }
    std::vector<std::pair<engine::GameObject*, Pos>> bound;
  } rules;
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  for (auto [triggered, video] : {std::pair{GameFailedTypeEnum::E_None, Pos::E_GameBoost},
                                  std::pair{GameFailedTypeEnum::E_Burnt, Pos::E_MoreChance}}) {
    Level()->LevelResult->TriggeredFailedType = triggered;
    auto* offer = UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath);
    ASSERT_NE(offer, nullptr);
    // Cleared after the window opens, so the single binding counted below is the one Init makes.
    // Binding twice in one fill would fail the size check.
    rules.bound.clear();
    offer->Init(Level());
    ASSERT_EQ(rules.bound.size(), 1u);
    EXPECT_EQ(rules.bound[0].first, offer->_view.VideoButtonButton->gameObject());
    EXPECT_EQ(rules.bound[0].second, video);
    offer->CloseWindowWithinUIMgr(true);
  }
}

TEST_F(MoreguestControllerTest, TheVideoShowsOnTheFirstTwoOffersOfAnAttemptOnly) {
  // Set before the first loss, because whether the video group shows is decided when the offer is
  // filled.
  ui.ads.available = {Pos::E_GameBoost};
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  // All four losses belong to one attempt, so the counter runs from 1 to 4. Offers 1 and 2 show
  // the video, 3 and 4 do not, although the ad stays ready throughout.
  for (int offerNumber = 1; offerNumber <= 4; ++offerNumber) {
    Lose();
    MoreguestController* offer = Offer();
    ASSERT_NE(offer, nullptr) << offerNumber;
    EXPECT_EQ(Counter(), offerNumber) << "raised before the window opened";
    EXPECT_EQ(offer->VideoGroupShown(), offerNumber <= 2) << offerNumber;
    offer->CloseWindowWithinUIMgr(true);
  }
  // No ad ready: no video group even on a first offer.
  ui.ads.available.clear();
  // Back to a first offer, so the counter cannot be what hides the video; only the missing ad can.
  GameStaticMemberManager::Instance()->SecondChanceBoostTime = 0;
  Lose();
  ASSERT_NE(Offer(), nullptr);
  EXPECT_FALSE(Offer()->VideoGroupShown());
}

TEST_F(MoreguestControllerTest, TheHundredthFailOfAnAttemptGetsNoOffer) {
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  // Starts one below the cap. The first loss raises the counter to 99 and still gets its offer;
  // the next finds it at the cap, so no offer opens and it stays at 99.
  GameStaticMemberManager::Instance()->SecondChanceBoostTime = GameCommonConst::C_MaxSecondChanceBoostTime - 1;
  Lose();
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Counter(), 99);
  Offer()->CloseWindowWithinUIMgr(true);
  // Empties the call log, so the failed window seen at the end must come from the second loss.
  Take();
  Lose();
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(Counter(), 99);
  EXPECT_TRUE(Has(Take(), "windows.LevelFailed"));
}

TEST_F(MoreguestControllerTest, AnOwnedBoostIsUsedAndResumesTheLevel) {
  // Owned before the loss, so the offer is filled with the OK button from the start.
  HoldBoost(BoostTypeEnum::E_AddTime, 2);
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK"));
  EXPECT_FALSE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));
  EXPECT_EQ(TextOf(offer, "Moreguest/MinUI/BuyAndOk/YouHave_Number/Number"), "2");
  EXPECT_FALSE(Shown(offer, "Moreguest/__PropsGroup")) << "an owned boost hides the bundle";
  ASSERT_TRUE(state->IsPause);
  // Read before the press, which changes it.
  const float elapsed = state->SceneTotalElapseTime();
  offer->_view.ButtonOKButton->Press();
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 1);
  EXPECT_FALSE(state->IsPause);
  EXPECT_EQ(Offer(), nullptr) << "the offer closed";
  // More time works by turning the elapsed time back 30 seconds, never below zero. After 12
  // seconds of play, for example, it would land on 0 and not on -18.
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), std::max(0.0f, elapsed - 30));
}

TEST_F(MoreguestControllerTest, BuyingWithExactlyEnoughDiamondsBuysAndUsesOneBoost) {
  // Exactly the price, so a check that asked for more than 25 would wrongly send the player to the
  // store.
  SetDiamonds(25);  // one more-time boost: ceil(25 / 1)
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK"));
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));
  EXPECT_EQ(TextOf(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy/NumberText"), "25");
  offer->_view.ButtonBuyButton->Press();
  EXPECT_EQ(Diamonds(), 0);
  // The bought count goes up while the owned count ends at 0: the boost passes through the
  // player's stock and is used in the same press.
  EXPECT_EQ(StoreUIModel::Instance()->BoostBuyCount(5), 1);
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 0) << "bought and used at once";
  EXPECT_FALSE(state->IsPause);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(ui.store.opened.empty());
}

TEST_F(MoreguestControllerTest, TooFewDiamondsOpenTheGiftBagStoreOverTheOffer) {
  // One short of the price of 25. The press must take nothing and must not close the offer, since
  // the level is still paused.
  SetDiamonds(24);
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  offer->_view.ButtonBuyButton->Press();
  EXPECT_EQ(Diamonds(), 24);
  ASSERT_EQ(ui.store.opened.size(), 1u);
  const auto& opened = ui.store.opened[0];
  EXPECT_EQ(opened.tab, ILevelUiStore::Tab::Giftbag);
  EXPECT_FALSE(opened.popup);
  EXPECT_EQ(opened.extra.placement, CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LEVEL_FAIL);
  EXPECT_EQ(opened.extra.data1, "1011");
  EXPECT_EQ(opened.position, ILevelUiStore::Position::level);
  EXPECT_EQ(opened.levelId, 1011);
  EXPECT_EQ(opened.boostType, BoostTypeEnum::E_None);
  EXPECT_EQ(Offer(), offer) << "the offer stays under the store";
  EXPECT_TRUE(state->IsPause);

  // A boost bought in the store turns the buy button into the use button.
  StoreUIModel::Instance()->AddBoost(5, 1, GetWay::Paid,
                                     RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_IAP),
                                     true);
  Step();
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK"));
  EXPECT_FALSE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));
}

TEST_F(MoreguestControllerTest, UseWithNoneOwnedDoesNothing) {
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  // The OK button is hidden when nothing is owned, so the handler is called directly to test its
  // own guard.
  offer->OnClickOk();
  EXPECT_EQ(Offer(), offer);
  EXPECT_TRUE(state->IsPause);
}

// The store cannot supply the boost (its row went from the boost table after
// the offer was filled): the driver applies nothing, so the offer must stay
// rather than close over a level that stays paused.
TEST_F(MoreguestControllerTest, ABoostTheDriverCannotApplyKeepsTheOfferOpen) {
  HoldBoost(BoostTypeEnum::E_AddTime, 1);
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  // Erased only now, after the offer has been filled, so the fault appears at the moment of use.
  GameConfigManager::Instance()->BoostConfigDic.erase(5);
  offer->_view.ButtonOKButton->Press();
  EXPECT_TRUE(state->IsPause);
  EXPECT_EQ(Offer(), offer);
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 1) << "nothing was taken";
  // The player can still give up: the fail path runs.
  Take();
  offer->_view.closeButton->Press();
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(Has(Take(), "windows.LevelFailed"));
}

TEST_F(MoreguestControllerTest, ABoughtBoostTheDriverCannotApplyStaysOwned) {
  SetDiamonds(25);
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  GameConfigManager::Instance()->BoostConfigDic.erase(5);
  // Buying and using are separate steps here: the payment goes through and the use then fails. The
  // 25 diamonds are not returned, so the boost itself must stay with the player.
  offer->_view.ButtonBuyButton->Press();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 1) << "the paid boost is kept";
  EXPECT_EQ(Offer(), offer);
  // No Step runs in between, so the press itself has to refresh the offer's buttons.
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK")) << "and can be used from the offer";
}

TEST_F(MoreguestControllerTest, AVideoWatchedToTheEndAppliesAThirdOfTheBoost) {
  ui.ads.available = {Pos::E_GameBoost};
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  const float elapsed = state->SceneTotalElapseTime();
  offer->_view.VideoButtonButton->Press();
  ASSERT_THAT(ui.ads.shown, ElementsAre(Pos::E_GameBoost));
  EXPECT_EQ(Offer(), offer) << "open while the video plays";
  // Reports a video watched to its end. The reward arrives inside this call, since no Step follows
  // before the checks.
  ui.ads.Finish(true);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_FALSE(state->IsPause);
  // A third of the 30 seconds that an owned boost gives, again with zero as the floor.
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), std::max(0.0f, elapsed - 10));
}

TEST_F(MoreguestControllerTest, TheLevelsOwnMoreTimeRowGivesTheTextsAndTheTime) {
  // An event may give the level its own boost rows: the offer and the driver
  // both read the level's row 5, not the shared table's.
  ui.ads.available = {Pos::E_GameBoost};
  // The shared row keeps 30 while the level's copy gets 20, so each text and time shows which of
  // the two was read: 6 is a third of 20, 10 a third of 30.
  GameConfigManager::Instance()->BoostConfigDic.at(5)->Duration = 30;
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  SetTimeOut(110);
  for (auto& row : Level()->BoostConfigs)
    if (row && row->Id() == 5) {
      // Copied before the change because the level holds shared pointers. Writing through the old
      // one could change the shared table as well, and the two sources would no longer differ.
      row = std::make_shared<Config::BoostConfig>(*row);
      row->Duration = 20;
    }
  // With less time played, both results could stop at zero and look alike. From 12 seconds, the
  // level's row leads to 6 and the shared row to 2.
  Frames(12, 1.0f);  // 12 s played: a third of 20 or of 30 leaves different times
  Lose();
  MoreguestController* offer = Offer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(TextOf(offer, kBuyText), "&key.Game_more_time_tips=20");
  EXPECT_EQ(TextOf(offer, kVideoText), "&key.Game_more_time_tips=6");
  const float elapsed = state->SceneTotalElapseTime();
  offer->_view.VideoButtonButton->Press();
  ui.ads.Finish(true);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), std::max(0.0f, elapsed - 6));
}

TEST_F(MoreguestControllerTest, AVideoClosedEarlyReopensTheSameOffer) {
  ui.ads.available = {Pos::E_GameBoost};
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  offer->_view.VideoButtonButton->Press();
  // The video ended early, so no boost is applied. The Step after it gives the offer time to open
  // again.
  ui.ads.Finish(false);
  Step();
  MoreguestController* again = Offer();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, offer) << "a new window";
  EXPECT_EQ(again->BoostType, BoostTypeEnum::E_AddTime);
  EXPECT_TRUE(again->VideoGroupShown());
  // Reopening must not use up one of the two offers that may show a video, which is also why the
  // video group is still there.
  EXPECT_EQ(Counter(), 1) << "not raised again";
  EXPECT_TRUE(state->IsPause);
}

TEST_F(MoreguestControllerTest, NoVideoReadyLeavesTheOfferAsItIs) {
  ui.ads.available = {Pos::E_GameBoost};
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  // The ad goes away after the offer was filled with its video button, so the press finds none
  // ready. The offer must not close for a video that never plays.
  ui.ads.available.clear();
  offer->OnClickVideo();
  EXPECT_EQ(Offer(), offer);
  EXPECT_TRUE(state->IsPause);
}

TEST_F(MoreguestControllerTest, ClosingGoesOnToTheFailedWindowUnlessAnEventTakesItOver) {
  MoreguestController* offer = LoseOnce();
  ASSERT_NE(offer, nullptr);
  Take();
  offer->_view.closeButton->Press();
  EXPECT_EQ(Offer(), nullptr);
  // Exactly one entry: the close leads to the failed window once and calls up nothing else.
  EXPECT_THAT(Take(), ElementsAre("windows.LevelFailed"));
  EXPECT_TRUE(state->IsPause);

  // An event that takes the close over stops the walk.
  MoreguestController::SetEventHooks({[](LevelCollection*) { return true; }, nullptr});
  Lose();
  ASSERT_NE(Offer(), nullptr);
  Take();
  Offer()->_view.closeButton->Press();
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(Take().empty());

  // An event's own fail window replaces the level-failed window.
  MoreguestController::SetEventHooks({nullptr, [](LevelCollection*) { return true; }});
  // The level was never resumed after the close before, yet a new loss still opens an offer.
  Lose();
  ASSERT_NE(Offer(), nullptr);
  Take();
  Offer()->_view.closeButton->Press();
  EXPECT_TRUE(Take().empty());
}

// Without its layout the offer cannot open: the paused level goes on to the
// failed window instead of waiting under no window.
TEST_F(MoreguestControllerTest, AnOfferThatCannotOpenLeavesTheLevelToTheFailedWindow) {
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("moreguest-empty-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  // The empty root is in force for the loss only and is put back before the checks, so a failed
  // check cannot leave later tests without their resources.
  engine::Resources::SetBuiltInRoot(empty.string());
  Lose();
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  std::filesystem::remove_all(empty);
  EXPECT_EQ(Offer(), nullptr);
  // Take empties the log, so the result is kept and both checks read the same calls.
  const CallLog calls = Take();
  EXPECT_TRUE(Has(calls, "windows.LevelFailed"));
  EXPECT_FALSE(Has(calls, "windows.Moreguest"));
  // The counter goes up before the window is tried, so an offer that fails to open still counts as
  // one.
  EXPECT_EQ(Counter(), 1);
}

}  // namespace
}  // namespace moreguesttest
