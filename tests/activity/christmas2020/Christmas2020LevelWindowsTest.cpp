// The Christmas 2020 windows around its levels: the start window's streak
// hint and lucky-days group, the completed window's streak count and its
// exit after the follow-up, the failed window's broken streak and score, the
// leave warning's conditions, the more-guests offer's streak hint, the
// win-streak window's tree, the floating object, the start notice and the
// lack-of-resources purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Christmas2020Fixture.h"
#include "../easter2020/MissingChildCase.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LackOfResources.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020PauseWindow.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "activity/piggybank/PiggyBank2022Config.h"
#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankInstall.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/MoreguestController.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/robot/BoostBuffModel.h"
#include "storage/StorageCook.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

namespace christmas2020windowstest {
namespace {

using namespace christmas2020test;

// Stands in for the store, so a test can see which tab a window asked for and with what data. Each
// OpenStore call adds one entry to both vectors, so the same index in them means the same call.
class RecordingStore final : public ILevelUiStore {
 public:
  void OpenStore(Tab tab, bool, const BIIAPExtra& extra, Position, int, BoostTypeEnum) override {
    opened.push_back({tab, extra.data2});
    extras.push_back(extra);
  }
  // Purchases do nothing and no localized price is given, so no test here depends on a billing
  // service. The network counts as present, which keeps windows off an offline path.
  void Purchase(int, const BIIAPExtra&) override {}
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
  std::vector<std::pair<Tab, std::string>> opened;
  std::vector<BIIAPExtra> extras;
};

// An event's warning that records when it is asked; it opens when told to.
class RankedWarning final : public ILevelUiEvents {
 public:
  // Several warnings share one vector by reference, so it shows the order across all of them. It
  // has to outlive each warning.
  RankedWarning(int rank, bool opens, std::vector<int>& asked) : rank_(rank), opens_(opens), asked_(asked) {}
  int WarningRank() const override { return rank_; }
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    // The rank is noted before the answer is given, so a warning that declines still shows up in
    // the order.
    asked_.push_back(rank_);
    return opens_;
  }

 private:
  int rank_;
  bool opens_;
  std::vector<int>& asked_;
};

// Holds what the level windows need beside the event itself: a recording store and one level at a
// time. Tests set the player's progress through Record() and build the level afterwards.
class Christmas2020LevelWindowsTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    // The services get the address of a member of this fixture, so TearDown has to take it back
    // before the fixture is destroyed.
    LevelUiServices::SetStore(&store);
  }
  void TearDown() override {
    // The unlock check and the boost table are global. They are reset after every test, including
    // those that never installed boost rows.
    Config::SetLevelUnlockedCheck({});
    GameConfigManager::Instance()->BoostConfigDic.clear();
    LevelUiServices::SetStore(nullptr);
    UIRoot::SetTextLocalizer(nullptr);
    // The windows were opened with a raw pointer to the level, so they are cleared before the
    // level is freed.
    UIManager::Instance()->ClearAllWindows();
    level.reset();
    ActivityUtils::ResetForTests();
    Christmas2020Fixture::TearDown();
  }
  // Event level n (map level n x 10 + 96001) as the level driver builds it.
  LevelCollection& Level(int n) {
    // Assigning a new level frees the one before, so a reference from an earlier call is dead
    // after this line. Loops therefore clear their windows before they come round to the next
    // level. For n = 2 the map level is 2 x 10 + 96001 = 96021.
    level = std::make_unique<LevelCollection>(Christmas2020ActivityModel::MapLevelId(n), std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n, M().ActivityType, false);
    // The result is attached before the reward setup receives the level, so the setup finds a
    // complete level.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    return *level;
  }
  // Boost rows 1 to 9, each unlocked from the first level on; before a level is built.
  static void InstallBoostRows() {
    Config::Rows<Config::BoostConfig> rows;
    for (int id = 1; id <= 9; ++id) {
      auto row = std::make_shared<Config::BoostConfig>();
      row->Id = id;
      row->UnlockLevel = 0;
      rows.push_back(row);
      // The list and the dictionary share the same row object, so a lookup by id and a walk over
      // the list cannot disagree.
      GameConfigManager::Instance()->BoostConfigDic[id] = row;
    }
    GameConfigManager::Instance()->BoostConfigs = rows;
    // Answers yes for any level number, so no boost is locked because of the player's progress.
    Config::SetLevelUnlockedCheck([](int) { return true; });
  }
  // The player has won the event levels before `n`: the streak is open from level 2.
  static void ReachLevel(int n) { Record().FinishedLevelId = n - 1; }
  // Goes through the model's own AddConstantWins, so whatever a win sets off happens too. Tests
  // that need just a count write Record().ConstantWins instead.
  static void Wins(int n) {
    for (int i = 0; i < n; ++i) M().AddConstantWins();
  }
  // Looks at the whole parent chain, so a label inside a hidden group counts as hidden even when
  // its own flag is on.
  static bool Shown(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  static std::string TextOf(UIWindow* w, const std::string& path) {
    engine::GameObject* node = w ? w->gameObject()->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Finds a window by its class. The result is null once the window is destroyed, but a window
  // that was closed and kept is still found; tests below rely on both.
  template <class W>
  static W* Window() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  RecordingStore store;
  // Owned here and not by the test body, so the level is still alive when TearDown clears windows
  // that point at it.
  std::unique_ptr<LevelCollection> level;
};

constexpr const char* kHint = "ROOT/BgImage/MainGroup/GameTextureGroup/__DescriptionText";
constexpr const char* kLucky = "ROOT/BgImage/MainGroup/__DoubleGroup";

// Level 1 comes before the streak opens, and 5 wins complete the day, so both hide the hint.
// Between them the hint names the wins still needed: 5 - 0 = 5 and 5 - 4 = 1.
TEST_F(Christmas2020LevelWindowsTest, TheStartWindowShowsTheStreakHintOnlyWhileTodaysFiveAreOpen) {
  struct Case {
    int level, wins;
    bool hint;
  } cases[] = {{1, 0, false}, {2, 0, true}, {2, 4, true}, {2, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", wins " + std::to_string(c.wins));
    ReachLevel(c.level);
    Record().ConstantWins = c.wins;
    auto* start = Christmas2020StartUIController::Open(false);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Shown(start, kHint), c.hint);
    if (c.hint) {
      EXPECT_NE(TextOf(start, kHint).find(std::to_string(5 - c.wins)), std::string::npos) << TextOf(start, kHint);
    }
    const std::string title = TextOf(start, "ROOT/BgImage/TitleGroup/__TitleText");
    // Compares just the last character with one digit, which is enough because the cases use
    // levels 1 and 2.
    EXPECT_EQ(title.back(), static_cast<char>('0' + c.level)) << title;
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

// Lucky days begin one hour after the event's start, 3,600,000 ms, and the clock is put one second
// past that. The group is decided when the window opens: the open window stays without it, and a
// newly opened one has it.
TEST_F(Christmas2020LevelWindowsTest, TheLuckyGroupFollowsTheOpeningNotLaterChanges) {
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(Shown(start, kLucky));
  At(kStart + 3'600'000 + 1'000);  // lucky days start while it is open
  // Lets 66 frames pass, more than a full second, so a refresh made once a second would have had
  // its turn.
  Seconds(1.1);
  EXPECT_FALSE(Shown(start, kLucky));
  UIManager::Instance()->ClearAllWindows();
  Step();
  start = Christmas2020StartUIController::Open(false);
  EXPECT_TRUE(Shown(start, kLucky));
  EXPECT_EQ(TextOf(start, std::string(kLucky) + "/BGImage/__Text"), "X2");
  EXPECT_FALSE(TextOf(start, std::string(kLucky) + "/__TimeText").empty());
}

// With no energy, play stops before it commits to anything. The energy window opens on top, the
// start window stays, and the flag for going from the game to the map is not set.
TEST_F(Christmas2020LevelWindowsTest, PlayWithoutEnergyOffersEnergyAndKeepsTheFlags) {
  EnergyModel::Instance()->SetEnergy(0, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  start->OnPlayClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  EXPECT_FALSE(M().IsGameToMap);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020StartUIController::kLayout));
}

// Opening the completed window is what counts the win; the test never calls the model for it.
// Level 1 leaves the count at 0 and level 2 raises it to 1, while the request for the streak
// window is set in both.
TEST_F(Christmas2020LevelWindowsTest, AWinCountsForTheStreakPastItsOpeningLevelAndAlwaysAsksForTheStreakWindow) {
  for (int n : {1, 2}) {
    SCOPED_TRACE("event level " + std::to_string(n));
    ReachLevel(n);
    // The count and the request flag are put back in each pass, because the second level would
    // otherwise inherit the first one's results.
    Record().ConstantWins = 0;
    M().needOpenWinStreakUIUp = false;
    LevelCollection& lc = Level(n);
    auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(M().GetConstantWins(), n == 1 ? 0 : 1) << "map level 96011 is the streak's opening level";
    EXPECT_TRUE(M().needOpenWinStreakUIUp);
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

TEST_F(Christmas2020LevelWindowsTest, TheCompletedWindowShowsTheLuckyCoinsAndHidesTheRateWithoutCoins) {
  At(kStart + 3'600'000 + 1'000);
  ASSERT_TRUE(M().luckyDaysActived());
  const std::string target = "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/";
  for (int coins : {0, 15}) {
    SCOPED_TRACE(coins);
    LevelCollection& lc = Level(1);
    // Adds the difference to the present count, so the total is exactly the wanted number whatever
    // the level started with.
    lc.AddCurrentActivityCount(M().ActivityType, coins - lc.GetCurrentActivityCount(M().ActivityType));
    auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
    ASSERT_NE(completed, nullptr);
    // Lucky days double the shown amount: 15 coins read "30". With 0 coins the text is "0", and
    // the rate and its image are hidden.
    EXPECT_EQ(TextOf(completed, target + "__Target1Text"), std::to_string(coins * 2));
    EXPECT_EQ(Shown(completed, target + "__MultipleText"), coins != 0);
    EXPECT_EQ(Shown(completed, target + "__Image"), coins != 0);
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

TEST_F(Christmas2020LevelWindowsTest, TheExitWakesAfterTheFollowUpAndLeavesOnce) {
  ReachLevel(2);
  Record().ConstantWins = 5;  // a sixth win draws no gift
  LevelCollection& lc = Level(2);
  auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
  ASSERT_NE(completed, nullptr);
  // No gift id was drawn, so the follow-up has no box window to wait for. That leaves the exit's
  // own timing as the thing under test.
  EXPECT_EQ(M().lastConstantWinsRewardID, 0);
  EXPECT_FALSE(completed->ExitEnabled());
  // Starts the follow-up directly instead of waiting for the appear clip. Two frames are then
  // enough for the exit to wake.
  completed->end();
  Step(2);
  EXPECT_TRUE(completed->ExitEnabled());
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Christmas2020WinStreaksBoxGetRewardController::kLayout));
  completed->OnClickExit();
  EXPECT_TRUE(completed->IsExit());
  EXPECT_TRUE(M().mNeedOpenEaster);
  // The flag is cleared by hand after the first exit. A second exit that ran again would set it
  // once more, so its staying false shows that the window leaves once.
  M().mNeedOpenEaster = false;
  completed->OnClickExit();
  EXPECT_FALSE(M().mNeedOpenEaster) << "a second tap does nothing";
}

// Without a gift or a piggy-bank window, the exit wakes at the end of the
// frame in which the appear clip's event starts the loop clip.
TEST_F(Christmas2020LevelWindowsTest, TheExitWakesInTheFrameTheLoopClipStarts) {
  ReachLevel(2);
  Record().ConstantWins = 5;
  LevelCollection& lc = Level(2);
  auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
  ASSERT_NE(completed, nullptr);
  engine::Animator* animator = completed->view().Animator.Get();
  ASSERT_NE(animator, nullptr);
  // The limit of 180 frames, 3 seconds, turns a loop clip that never starts into a failed
  // assertion instead of an endless test. The exit is checked before each step, so no frame ahead
  // of the loop goes unseen.
  for (int frame = 0; frame < 180 && !animator->IsInState(Christmas2020LevelCompletedUIController::kLoop); ++frame) {
    EXPECT_FALSE(completed->ExitEnabled()) << "frame " << frame;
    Step();
  }
  ASSERT_TRUE(animator->IsInState(Christmas2020LevelCompletedUIController::kLoop));
  EXPECT_TRUE(completed->ExitEnabled()) << "in the frame the loop started";
}

TEST_F(Christmas2020LevelWindowsTest, ANewStreakGiftGoesIntoTheBoxBeforeTheExitWakes) {
  ReachLevel(2);
  // One win is stored and opening the window adds the second, which is the one that draws a gift.
  // The test checks just that an id of at least 1 was drawn, not which gift it is.
  Record().ConstantWins = 1;
  LevelCollection& lc = Level(2);
  auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
  ASSERT_NE(completed, nullptr);
  ASSERT_GE(M().lastConstantWinsRewardID, 1) << "the second win's gift";
  completed->end();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020WinStreaksBoxGetRewardController::kLayout));
  // While the box window is up, the exit has to stay asleep. Otherwise the player could leave
  // before the gift has gone into the box.
  EXPECT_FALSE(completed->ExitEnabled());
  Seconds(2);
  EXPECT_TRUE(completed->ExitEnabled());
  // The id falls back to 0 once the gift is handled, so a later follow-up does not show the same
  // gift again.
  EXPECT_EQ(M().lastConstantWinsRewardID, 0);
}

// The follow-up asks the first piggy bank only, and only while its releasable
// diamonds are below its cap: the 2022 piggy bank's fill window never opens here.
TEST_F(Christmas2020LevelWindowsTest, TheFollowUpOpensTheFirstPiggyBanksFillWindowOnlyBelowItsCap) {
  struct Case {
    const char* name;
    const char* piggyType;  // "11" the first piggy bank, "16" the 2022 one
    int fill;
    bool opens;
  };
  // Listed in this order: the 2022 piggy bank keeps running once listed.
  const Case cases[] = {
      {"only the 2022 piggy runs", "16", 0, false},
      {"first piggy below its cap", "11", 0, true},
      {"first piggy at its cap", "11", 500, false},
  };
  // Both piggy banks get this same configuration. Its tables are linked by id: PiggyListId 1 names
  // the list row, PiggyConfigId 1 the activity row, and ShopItemId 6101 the shop row added below.
  // The fill of 500 in the last case equals RewardUp.
  const Json piggy = Json::parse(R"({
    "usergroup": [{"Id": 1, "PaymentAmountMin": "-1", "PaymentAmountMax": "100000", "LastPaymentTimeMin": "-1",
                   "LastPaymentTimeMax": "100000", "AvgPaymentMin": "-1", "AvgPaymentMax": "100000",
                   "PiggyListId": 1}],
    "piggylist_v2": [{"Id": 1, "PiggyConfigId": 1, "NextPiggyId": 99}],
    "activityconfig": [{"Id": "1", "UnlockLevel": 1, "OpenType": [], "OpenTypeParam": [], "RewardBegin": 0,
                        "RewardDown": 200, "RewardUp": 500, "ShopItemId": 6101, "CurPrice": "$4.99",
                        "LiveTime": 86400, "IsTimeoutClear": false, "RandomDropDiamond": [5, 10], "Discount": 20}],
    "discount": [{"Id": 1, "LevelNumber": [3, 6], "Time": [3600, 7200], "DiamondNumber": [50, 100],
                  "Discount": [30, 50]}]})");
  auto shop = std::make_shared<Config::ShopConfig>();
  shop->Id = 6101;
  shop->ProductType = 6;
  GameConfigManager::Instance()->ShopConfigsDic[6101] = shop;
  // The player's highest level is put above the configuration's UnlockLevel of 1, so the level
  // does not keep the piggy bank shut.
  Cook().MaxLevel = 5;
  InstallPiggyBank();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each reply names the Christmas event again beside one piggy bank, so the event stays listed
    // while the piggy bank changes from case to case.
    Model().ParseActivityServerData(activitytest::Reply(
        {{.id = "xm-1", .type = "OPS_EVENT_TYPE_CHRISTMAS2020", .start = kStart, .end = kEnd, .rewardEnd = kRewardEnd,
          .config = SampleConfig().dump()},
         {.id = std::string("piggy-") + c.piggyType, .type = c.piggyType, .start = kStart - 3'600'000,
          .end = kEnd, .rewardEnd = kRewardEnd, .config = piggy.dump()}}));
    Step();
    PiggyBankActivityModel* first = PiggyBankActivityModel::Instance();
    // Checks the starting state first. The first piggy bank runs only in the cases of type "11",
    // while the 2022 one runs in all three, so its closed window below is not simply due to an
    // event that is off.
    ASSERT_EQ(first->IsActivityOpened(), std::string(c.piggyType) == "11");
    ASSERT_TRUE(PiggyBank2022ActivityModel::Instance()->IsActivityOpened());
    if (first->IsActivityOpened()) {
      ASSERT_NE(first->GetOneData(), nullptr);
      // The fill is written straight into the model's data, and only where the first piggy bank is
      // open, since the data is asserted to exist only then.
      first->GetOneData()->DiamondData = c.fill;
    }
    ReachLevel(2);
    Record().ConstantWins = 5;  // no streak gift: the exit wakes right after the piggy check
    LevelCollection& lc = Level(2);
    auto* completed = Christmas2020LevelCompletedUIController::Open(&lc);
    ASSERT_NE(completed, nullptr);
    completed->end();
    Step(2);
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen(PiggyBankActivityModel::kRewardAniPath), c.opens);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(PiggyBank2022Define::LAYOUT_WIN_REWARDANI));
    // Where the fill window opens, the exit is still asleep after two frames; in the other cases
    // it is already awake.
    EXPECT_EQ(completed->ExitEnabled(), !c.opens) << "the fill window wakes the exit when its animation is over";
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
  // The piggy bank's installation and the shop row belong to global objects, so they are removed
  // for the tests that follow.
  UninstallPiggyBank();
  GameConfigManager::Instance()->ShopConfigsDic.erase(6101);
}

// A loss costs an open streak everything: 3 wins fall to 0 and the hint appears. Once the day's
// reward is claimed, the 5 wins stay and no hint is shown.
TEST_F(Christmas2020LevelWindowsTest, TheFailedWindowBreaksTheStreakUnlessTodaysRewardIsClaimed) {
  const std::string hint = "LevelFailedUI/ui/Levelfloor/__DescriptionText";
  struct Case {
    bool claimed;
    int after;
    bool hint;
  } cases[] = {{false, 0, true}, {true, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed ? "claimed" : "open");
    ReachLevel(2);
    Record().ConstantWins = c.claimed ? 5 : 3;
    M().SetClaimedTodayConstantWins(c.claimed);
    LevelCollection& lc = Level(2);
    lc.LevelResult->CurrentScore = 40;
    lc.LevelResult->NeedScore = 50;
    // All four counters start above zero, so a reset can be told from a count that was never set.
    WinStreakActivityModel::Instance()->CurrentWinCount = 4;
    DessertRushActivityModel::Instance()->CurrentWinCount = 3;
    HamburgerRushActivityModel::Instance()->CurrentWinCount = 2;
    MysteryBoxActivityModel::Instance()->CurrentWinCount = 2;
    // Fails the level through the common entry point and not by opening the window directly. A
    // true result means the event supplied its own failed window.
    ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
    auto* failed = Window<Christmas2020LevelFailedUIController>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(M().GetConstantWins(), c.after);
    // Only the win streak's and the dessert rush's held counts go; the other streak events keep theirs.
    EXPECT_EQ(WinStreakActivityModel::Instance()->CurrentWinCount, 0u);
    EXPECT_EQ(DessertRushActivityModel::Instance()->CurrentWinCount, 0);
    EXPECT_EQ(HamburgerRushActivityModel::Instance()->CurrentWinCount, 2);
    EXPECT_EQ(MysteryBoxActivityModel::Instance()->CurrentWinCount, 2u);
    // These two counts survive the loss, and their models live on after the test, so they are put
    // back to 0 by hand.
    HamburgerRushActivityModel::Instance()->CurrentWinCount = 0;
    MysteryBoxActivityModel::Instance()->CurrentWinCount = 0;
    EXPECT_EQ(Shown(failed, hint), c.hint);
    if (c.hint) {
      EXPECT_NE(TextOf(failed, hint).find('5'), std::string::npos);
    }
    // The score that fell short is coloured and the needed score is plain, so the expected string
    // includes the colour tag.
    EXPECT_EQ(TextOf(failed, "LevelFailedUI/ui/MiddleBG/Target/Target1/Text"), "<color=#D52122>40</color>/50");
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

// Goes through the three possible states of the count: no entry at all, an entry of 0, and 7. Only
// the last one opens the warning. Open reports this as a bool, so the window has to be fetched
// separately.
TEST_F(Christmas2020LevelWindowsTest, TheLeaveWarningOpensOnlyForTheRunningEventsCollectedItems) {
  int stays = 0, leaves = 0;
  auto stay = [&] { ++stays; };
  auto leave = [&] { ++leaves; };
  LevelCollection& lc = Level(1);
  // The erase makes sure there is no entry, whatever building the level may have put there.
  lc.LevelResult->CurrentActivityCount.erase(Christmas2020ActivityModel::kTypeName);
  EXPECT_FALSE(Christmas2020DiscontinueWarningController::Open(stay, leave, &lc, "quit")) << "nothing collected";
  lc.LevelResult->CurrentActivityCount[Christmas2020ActivityModel::kTypeName] = 0;
  EXPECT_FALSE(Christmas2020DiscontinueWarningController::Open(stay, leave, &lc, "quit")) << "a count of 0";
  lc.AddCurrentActivityCount(M().ActivityType, 7);
  ASSERT_TRUE(Christmas2020DiscontinueWarningController::Open(stay, leave, &lc, "quit"));
  auto* warning = Window<Christmas2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(TextOf(warning, Christmas2020DiscontinueWarningController::kCount), "7") << "the level result's count";
  // Closing is the choice to leave, and continuing is the choice to stay. Both are pressed in
  // turn, and only the first one may run its callback.
  warning->OnCloseClick();
  warning->OnContinueClick();
  Seconds(1);
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(stays, 0) << "one choice per warning";
}

// With 2 wins the day's streak is still running and the hint shows; with 5 it is complete and the
// hint is gone. The level is given both as map level "96021" and as event level "2".
TEST_F(Christmas2020LevelWindowsTest, TheOfferShowsTheStreakHintInsteadOfTheBundleWhileTodaysStreakRuns) {
  const std::string hint = "Moreguest/GiftGroup/__BattlePassGroup";
  const std::string bundle = "Moreguest/GiftGroup/__PropsGroup";
  for (int wins : {2, 5}) {
    SCOPED_TRACE(wins);
    ReachLevel(2);
    Record().ConstantWins = wins;
    LevelCollection& lc = Level(2);
    ASSERT_TRUE(Christmas2020LevelWindows::OpenMoreguest(&lc, 6, "96021", "2"));
    auto* offer = Window<Christmas2020NewMoreguestController>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Shown(offer, hint), wins < 5);
    EXPECT_FALSE(Shown(offer, bundle)) << "no bundle row is on sale";
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

// The sound names end in the count before and the count after: 0 to 1 gives "01", and 3 to 0 gives
// "30". A jump such as 2 to 4 has no sound and returns an empty name.
TEST_F(Christmas2020LevelWindowsTest, TheTreeGrowsAndFallsWithTheDaysWins) {
  EXPECT_EQ(Christmas2020WinStreaksController::TreeGrowSound(0, 1), "sfx_christmas_winstreak_growthree01");
  EXPECT_EQ(Christmas2020WinStreaksController::TreeGrowSound(4, 5), "sfx_christmas_winstreak_growthree45");
  EXPECT_EQ(Christmas2020WinStreaksController::TreeGrowSound(3, 0), "sfx_christmas_winstreak_lose30");
  EXPECT_EQ(Christmas2020WinStreaksController::TreeGrowSound(2, 4), "");

  ReachLevel(2);
  auto* fall = Christmas2020WinStreaksController::Open(true, 3, 0, false, {});
  ASSERT_NE(fall, nullptr);
  // Closing is refused while the tree is still changing. The click right after this has to leave
  // the window open, and the same click works once the final clip is playing.
  EXPECT_TRUE(fall->IgnoresClose());
  fall->OnCloseClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020WinStreaksController::kLayout)) << "closing waits";
  Seconds(1.1);
  // The clip between two counts carries both numbers, 3 and 0. About two seconds later the tree
  // rests on the clip of the new count alone.
  EXPECT_EQ(fall->TreeClip(), "christmasLV_3_0");
  Seconds(2);
  EXPECT_EQ(fall->TreeClip(), "christmasLV_0") << "the clip of 0 has no suffix";
  EXPECT_FALSE(fall->IgnoresClose());
  fall->OnCloseClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Christmas2020WinStreaksController::kLayout));
  // Closing the streak window leads on to the event's main window.
  EXPECT_EQ(windows.back(), "main");
}

TEST_F(Christmas2020LevelWindowsTest, TheFifthWinPaysTheBoxOutAndCountsDownToTheNextDay) {
  ReachLevel(2);
  // The five wins are added through the model so that the reward can really be claimed. Writing
  // the count alone would skip what the wins set off.
  Wins(5);
  ASSERT_TRUE(M().IsCanClaimWinsRewardsToday());
  auto* grow = Christmas2020WinStreaksController::Open(true, 4, 5, false, {});
  ASSERT_NE(grow, nullptr);
  // The window works through its steps over time, so the payout is checked after about five
  // seconds. Before the window opens the reward can be claimed, and afterwards it is marked as
  // claimed.
  Seconds(1.1);  // the tree's loop, then the box opens
  Seconds(2);    // the box's clip, then the appear clip of 5
  Seconds(2);
  EXPECT_TRUE(M().IsClaimedTodayConstantWins()) << "the gifts were paid out";
  engine::GameObject* vfx = grow->gameObject()->Find("ROOT/MiddleGroup/TreeGroup/vfx_level5");
  ASSERT_NE(vfx, nullptr);
  EXPECT_TRUE(vfx->ActiveSelf());
}

// One label has two uses: the day's progress as "0/5" until the reward is claimed, and the event's
// remaining time after that. UpdateTime is called directly, so the test need not wait for the
// object's own refresh.
TEST_F(Christmas2020LevelWindowsTest, TheFloatingObjectShowsTodaysWinsThenTheTimeLeft) {
  ReachLevel(2);
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  engine::GameObject* node = start->gameObject()->Find("ActivityGroup/Christmas2020FloatingObject");
  ASSERT_NE(node, nullptr);
  // The controller may sit on the node itself or below it, and the search covers both.
  auto* object = node->GetComponentInChildren<Christmas2020FloatingObjectController>();
  ASSERT_NE(object, nullptr);
  object->UpdateTime();
  EXPECT_EQ(object->ShownText(), "0/5");
  M().SetClaimedTodayConstantWins(true);
  object->UpdateTime();
  EXPECT_EQ(object->ShownText(), M().GetActivityLeftTimeString());
  // A click opens the start notice with type 1, the mode in which play only closes it. When the
  // notice is gone the type has to be 0 again, or the next opening could take over the wrong mode.
  object->OnClick();
  Step();
  auto* notice = Window<Christmas2020StartNoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(Christmas2020StartNoticeController::Type(), 1);
  notice->OnPlayClick();
  Seconds(1);
  EXPECT_TRUE(windows.empty()) << "from the object the notice only closes";
  EXPECT_EQ(Christmas2020StartNoticeController::Type(), 0);
}

TEST_F(Christmas2020LevelWindowsTest, TheLackWindowSellsTheCardForTheShortfallOnly) {
  // Price 5 for each card, exchange rate 1.5.
  Json config = SampleConfig();
  for (auto& card : config["cardconfig"]) card["RedeemPrice"] = 5;
  // The changed configuration is listed under a new id, so the price of 5 applies before the
  // window is opened.
  List(config, "xm-2");
  Record().Bell = 2;
  auto* lack = Christmas2020LackOfResourcesController::Open(40001);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->Price(), 5);
  EXPECT_EQ(lack->Balance(), 2);
  // The card costs 5 and the player has 2, so 3 are missing. 3 x 1.5 = 4.5 is rounded up to 5
  // diamonds.
  EXPECT_EQ(lack->Diamonds(), 5) << "ceil(3 x 1.5)";
  // Four diamonds are one short of the five needed. The purchase has to turn to the store and
  // leave both the 2 bells and the card as they were.
  DiamondModel::Instance()->SetDiamondNumber(4, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  lack->OnBuyClick();
  Seconds(1);
  ASSERT_EQ(store.opened.size(), 1u) << "diamonds short: the store";
  EXPECT_EQ(store.opened[0].second, "40001");
  EXPECT_EQ(M().Bell(), 2);
  EXPECT_FALSE(GalleryActivityModelManager::Instance()->IsMyCard(40001));

  DiamondModel::Instance()->SetDiamondNumber(20, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  lack = Christmas2020LackOfResourcesController::Open(40001);
  lack->OnBuyClick();
  // The second click must not buy again: 20 - 5 = 15 diamonds remain, where two purchases would
  // leave 10.
  lack->OnBuyClick();
  Seconds(1);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 15);
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(40001));

  // A balance that grew past the price pays the price only.
  Record().Bell = 9;
  // Uses another card, because the first one already belongs to the player. With 9 bells against a
  // price of 5 nothing is missing, so 4 bells remain and the diamonds stay at 15.
  lack = Christmas2020LackOfResourcesController::Open(40002);
  lack->OnBuyClick();
  Seconds(1);
  EXPECT_EQ(M().Bell(), 9 - 5);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 15);
}

// At a rate of 0 the missing 3 bells cost 0 diamonds. The store is not opened, the 2 bells are
// used up, the 3 diamonds are kept, and the card is handed over.
TEST_F(Christmas2020LevelWindowsTest, WithoutAnExchangeRateTheLackWindowSellsTheCardForTheBalanceAlone) {
  Json config = SampleConfig();
  for (auto& card : config["cardconfig"]) card["RedeemPrice"] = 5;
  config["activityconfig"][0]["ExchangeRate"] = 0;
  List(config, "xm-2");
  Record().Bell = 2;
  DiamondModel::Instance()->SetDiamondNumber(3, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  auto* lack = Christmas2020LackOfResourcesController::Open(40001);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->Diamonds(), 0);
  lack->OnBuyClick();
  Seconds(1);
  EXPECT_TRUE(store.opened.empty());
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 3);
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(40001));
}

}  // namespace
}  // namespace christmas2020windowstest

namespace christmas2020windowstest {
namespace {

// The chef skin follows the event when the window is made: the Christmas
// skin while the event runs, the normal one once it has ended; the layouts'
// animation components drive the chef as well.
TEST_F(Christmas2020LevelWindowsTest, TheChefOfTheLevelEndWindowsWearsTheEventSkinWhileTheEventRuns) {
  // The cases are sorted by time, so the test clock only moves forward: first one millisecond
  // after the start, then one after the end.
  struct Case {
    const char* name;
    bool failed;
    uint64_t at;
    const char* skin;
  } cases[] = {{"completed, event open", false, kStart + 1, "Christmas"},
               {"failed, event open", true, kStart + 1, "Christmas"},
               {"completed, event over", false, kEnd + 1, "Normal"},
               {"failed, event over", true, kEnd + 1, "Normal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    At(c.at);
    ASSERT_EQ(M().IsActivityOpened(), c.at < kEnd);
    ReachLevel(2);
    LevelCollection& lc = Level(2);
    UIWindow* window = nullptr;
    if (c.failed) {
      window = Christmas2020LevelFailedUIController::Open(&lc);
    } else {
      window = Christmas2020LevelCompletedUIController::Open(&lc);
    }
    ASSERT_NE(window, nullptr);
    Step(2);
    // The two layouts spell the folder above the chef differently, "ui" and "UI", so the path is
    // chosen for each window.
    const std::string chefPath = c.failed ? "LevelFailedUI/ui/Chef" : "LevelCompletedUI/UI/Chef";
    engine::GameObject* chef = window->gameObject()->Find(chefPath);
    ASSERT_NE(chef, nullptr);
    auto* figure = chef->GetComponent<engine::SkeletonFigure>();
    // The rig is checked along with the component, since the skin and the track checks below go
    // through the figure.
    ASSERT_TRUE(figure && figure->Rig());
    EXPECT_NE(chef->GetComponent<ChefAvatar>(), nullptr);
    EXPECT_EQ(figure->Rig()->SkinInUse(), c.skin);
    // The failed window's chef talks by its layout's index; the completed
    // window's idles until its appear clip tells it to talk.
    ASSERT_TRUE(figure->Tracks()->OnTrack(0));
    EXPECT_EQ(figure->Tracks()->OnTrack(0)->Name(), c.failed ? "talk" : "idle");
    if (!c.failed) {
      // 36 frames give the appear clip time to reach the point where it switches the chef from
      // idle to talk.
      Seconds(0.6);
      EXPECT_EQ(figure->Tracks()->OnTrack(0)->Name(), "talk");
    }
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

TEST_F(Christmas2020LevelWindowsTest, EveryWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // Each row names a layout, one child that its window binds, and the function that attaches the
  // window. A child renamed in a layout has to be renamed in its row here too.
  const windowbindtest::MissingChildCase cases[] = {
      {"Christmas2020/Christmas2020Notice", "ROOT/BottomGroup/PlayButton/Label", Attach<Christmas2020StartNoticeController>},
      {"Christmas2020/Christmas2020DoubleRewardNotice", "ROOT/TimerGroup/UIBG/__TimerText",
       Attach<Christmas2020ChaseNoticeController>},
      {"Christmas2020/Christmas2020ShowtimeNotice", "WinStreakNotice/UI_BOTTOM/PlayButton",
       Attach<Christmas2020EndNoticeController>},
      {"Christmas2020/Christmas2020WinStreaksHelp", "Root/BottomGroup/DescriptionText",
       Attach<Christmas2020WinStreaksHelpController>},
      {"Christmas2020/Christmas2020DiscontinueWarning", "ROOT/BottomGroup/WarningButton",
       Attach<Christmas2020DiscontinueWarningController>},
      {"Christmas2020/Christmas2020LevelFailedUI", "LevelFailedUI/ui/close", Attach<Christmas2020LevelFailedUIController>},
      {"Christmas2020/Christmas2020GoldenCouponActiveNotice", "Root/BottomGroup/__AlreadyActivatedButton",
       Attach<Christmas2020GoldenCouponActiveNoticeController>},
      {"Christmas2020/Christmas2020Buy", "Root/ButtonGroup/PurchasedGroup", Attach<Christmas2020BuyController>},
      {"Christmas2020/Christmas2020BuyIllustrate", "Root/IllustrateGroup/ContentText1",
       Attach<Christmas2020BuyIllustrateController>},
      {"Christmas2020/Christmas2020GiftReward", "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell2",
       Attach<Christmas2020GiftRewardController>},
      {"Christmas2020/Christmas2020PuzzleBuy", "__ROOT/BottomGroup/__CheckButton", Attach<Christmas2020PuzzleBuyController>},
  };
  // Runs the shared check for each row, so one broken layout does not hide behind another.
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
}

TEST_F(Christmas2020LevelWindowsTest, TheStartWindowBindsItsGoalsBoostsAndTheFloatingObjectWhereItSits) {
  ReachLevel(2);
  Record().ConstantWins = 3;
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  const Christmas2020StartUIView& view = start->view();
  // An empty list means that every path the view binds was found. The floating object has a view
  // of its own, so it is checked separately.
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(view.Christmas2020FloatingObjectView.MissingPaths(), std::vector<std::string>{});
  for (const auto* button : {view.Target1Button.Get(), view.Target3Button.Get(), view.Prop1Button.Get(),
                             view.Prop4Button.Get()})
    EXPECT_NE(button, nullptr);
  // The streak's object lives on the start layout's own node: no second copy is made.
  engine::Transform* node = view.Christmas2020FloatingObjectTransform.Get();
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->gameObject()->GetComponent<Christmas2020FloatingObjectController>(), nullptr);
  // Exactly one child shows that the object already in the layout was used. A copy created at run
  // time would make it two.
  EXPECT_EQ(node->ChildCount(), 1);
  ASSERT_NE(view.Christmas2020FloatingObjectView.__QuantityTextTextMesh.Get(), nullptr);
  EXPECT_EQ(view.Christmas2020FloatingObjectView.__QuantityTextTextMesh->text(), "3/5");
}

// Stock that arrives while the window is open has to change the numbers without undoing what the
// player has picked. Boost 3 is picked first, then boosts 1 and 3 both gain stock.
TEST_F(Christmas2020LevelWindowsTest, ABoostBoughtWhileTheStartWindowIsOpenShowsItsCountAndAChoiceStays) {
  InstallBoostRows();
  CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel.Set(1011);
  auto give = [](int id, int n) {
    StoreUIModel::Instance()->AddBoost(id, n, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  };
  // One boost 3 is owned before the window opens, so the press below picks it and has no need of
  // the store.
  give(3, 1);
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  // The press takes a position counted from 0, while the selection holds boost ids: position 2 is
  // boost 3.
  start->LevelBoosts()->OnClickBoost(2, false);
  ASSERT_EQ(start->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
  const std::string before = TextOf(start, props + "1/Number/Text");
  give(1, 2);
  give(3, 4);
  // The window learns of new stock through this event, so the test sends it after both additions
  // and then gives one frame.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_BOOST_STORE"));
  Step();
  EXPECT_NE(TextOf(start, props + "1/Number/Text"), before) << "the new stock shows at once";
  EXPECT_EQ(start->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
  EXPECT_TRUE(Shown(start, props + "3/checked")) << "a chosen boost keeps its chosen look";
  // The picked id also has to reach the list used on play, where boost 3 is E_InstantCook.
  EXPECT_EQ(start->PlayBoosts(), std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});
}

TEST_F(Christmas2020LevelWindowsTest, ClosingTheFailedWindowStopsTheRetryButtonShaking) {
  ReachLevel(2);
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Window<Christmas2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  engine::Transform* retry = failed->failedView().RetryButtonTransform.Get();
  ASSERT_NE(retry, nullptr);
  EXPECT_TRUE(failed->DoesRetryBtnShake);
  Seconds(2.5);  // the first shake runs
  // The window is closed but not destroyed, so the button's scale can still be read during the
  // next three seconds.
  failed->CloseWindowWithinUIMgr(false, false);
  EXPECT_FALSE(failed->DoesRetryBtnShake);
  // A copy of the scale, taken after the close. It may be caught in the middle of a shake, so the
  // test asks only that it no longer changes and not that it is back at 1.
  const engine::Vector3 held = retry->LocalScale();
  Seconds(3);
  EXPECT_EQ(retry->LocalScale().x, held.x) << "the running shake is paused, and no new one starts";
  EXPECT_EQ(retry->LocalScale().y, held.y);
}

TEST_F(Christmas2020LevelWindowsTest, TheFailedWindowsSpareCloseLeavesWithoutTheEventArtAndKeepsTheWindow) {
  ReachLevel(2);
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Window<Christmas2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  // Each value is set to the opposite of what the close should write, so the checks below cannot
  // pass on leftovers. The loading art is the exception: it starts empty and has to stay empty.
  UiLoadingController::CurrLoadingPrefab.clear();
  ClientMgr::Instance()->SetIsLastLevelSuccess(true);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(false);
  M().mNeedOpenEaster = false;
  failed->OnClickClose();
  EXPECT_FALSE(failed->mIsOpen);
  // The manager still returns the same window, although its open flag is already off.
  EXPECT_EQ(Window<Christmas2020LevelFailedUIController>(), failed) << "closed, not destroyed";
  EXPECT_FALSE(ClientMgr::Instance()->IsLastLevelSuccess());
  EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());
  EXPECT_TRUE(M().mNeedOpenEaster) << "the event's main window opens in the lobby";
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "") << "the common loading art";
}

// The event's own warning has to stand between rank 1 and the default rank. Both lower ranks
// decline and pass the question on; the last one would accept, so its absence from the record
// shows that the event answered first.
TEST_F(Christmas2020LevelWindowsTest, TheLeaveWarningIsAskedAfterTheLeaderboardsAndRogueLikesAndBeforeTheOthers) {
  std::vector<int> asked;
  RankedWarning later(ILevelUiEvents::kDefaultWarningRank, true, asked);
  RankedWarning leaderboard(0, false, asked);
  RankedWarning rogueLike(1, false, asked);
  // Installed in the opposite order of their ranks.
  LevelUiServices::AddEvents(&later);
  LevelUiServices::AddEvents(&rogueLike);
  LevelUiServices::AddEvents(&leaderboard);
  LevelCollection& lc = Level(1);
  // Gives the event something to lose, since its warning declines without collected items.
  lc.AddCurrentActivityCount(M().ActivityType, 4);
  // What the HUD asks first before a quit or a fail.
  const bool opened = LevelUiServices::Events().TryEventWarning(&lc, [] {}, [] {}, "quit");
  // The services hold pointers to these three locals, so they are removed before the test returns.
  LevelUiServices::RemoveEvents(&later);
  LevelUiServices::RemoveEvents(&rogueLike);
  LevelUiServices::RemoveEvents(&leaderboard);
  EXPECT_TRUE(opened);
  EXPECT_EQ(asked, (std::vector<int>{0, 1})) << "this event's warning opened before the later one was asked";
  EXPECT_NE(Window<Christmas2020DiscontinueWarningController>(), nullptr);
}

// Records the level bus's pause and resume.
struct PauseRecorder {
  // Both listeners are bound to this object's address, so the destructor removes the same two
  // pairs. Without that, the bus would call into an object that no longer exists.
  PauseRecorder() {
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GamePause, this, &PauseRecorder::Paused);
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameResume, this, &PauseRecorder::Resumed);
  }
  ~PauseRecorder() {
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GamePause, this, &PauseRecorder::Paused);
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameResume, this, &PauseRecorder::Resumed);
  }
  void Paused() { ++pauses; }
  void Resumed() { ++resumes; }
  // Counts only what is sent after the recorder was made, so the place where a test creates it
  // decides what is included.
  int pauses = 0, resumes = 0;
};

TEST_F(Christmas2020LevelWindowsTest, ThePauseIsTheEventsOwnWindowWithTheLevelNumberBoostsContinueAndExitOnly) {
  InstallBoostRows();
  LevelCollection& lc = Level(2);
  PauseRecorder bus;
  // The recorder already exists at this point, so the pause sent on opening is counted, and the
  // resume after continue as well.
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->view().MissingPaths().empty());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Christmas2020/Christmas2020Pause"));
  EXPECT_EQ(bus.pauses, 1);
  EXPECT_EQ(pause->TitleText->text(),
            LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") + "2");
  // No boost help, music, sound or discard settings, and no boost marks or plates.
  for (const char* path :
       {"Pause/HelpButton", "Pause/CookingSetGroup", "Pause/Boost/Boost1/mark", "Pause/Boost/Boost1/plate"})
    EXPECT_EQ(pause->gameObject()->Find(path), nullptr) << path;
  // Passes both when the layout has no such button and when the button is there but switched off.
  EXPECT_FALSE(pause->CakeButton && pause->CakeButton->ActiveSelf());
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_EQ(bus.resumes, 1);
  EXPECT_EQ(Window<Christmas2020PauseController>(), nullptr) << "continue destroys the window";
}

TEST_F(Christmas2020LevelWindowsTest, ThePauseOpensTheBoostStoreForABoostNotOwnedWithOnlyItsPlacement) {
  InstallBoostRows();
  CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel.Set(1011);
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(Christmas2020LevelWindows::Open(ActivityLevelWindow::Pause, &lc));
  auto* pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  // A precondition: with none of this boost owned, pressing it has to lead to the store. The press
  // must also leave the boost unchosen, since nothing has been bought yet.
  ASSERT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_InstantCook), 0);
  pause->OnClickInstantCook();
  ASSERT_EQ(store.extras.size(), 1u);
  EXPECT_EQ(store.opened[0].first, ILevelUiStore::Tab::Boost);
  EXPECT_EQ(static_cast<int>(store.extras[0].placement), 8);
  // data1 stays empty: the request carries its placement, and no level information is put there.
  EXPECT_EQ(store.extras[0].data1, "");
  EXPECT_FALSE(pause->chooseInstantCook);
}

// A choice is taken from the inventory only on continue, once per level, with
// the pause reason and the event level's number; a store refresh drops a
// choice not yet confirmed; the timed buffs keep running.
TEST_F(Christmas2020LevelWindowsTest, ContinueTakesEachChosenBoostOnceAndARefreshDropsAnUnconfirmedChoice) {
  InstallBoostRows();
  StoreUIModel::Instance()->AddBoost(2, 1, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  LevelCollection& lc = Level(2);
  // A timed buff for the same boost runs through the whole test, so it can be seen that neither
  // pausing nor using the boost ends it.
  BoostBuffModel::Instance()->CreateBoostBuff(2, 30);
  const std::string boost2 = "Pause/Boost/Boost2/";
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickDoubleCoin();
  EXPECT_TRUE(pause->chooseDoubleCoin);
  EXPECT_TRUE(Shown(pause, boost2 + "checked"));
  // The check mark takes the place of the stock number while the boost is chosen.
  EXPECT_FALSE(Shown(pause, boost2 + "number"));
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_BOOST_STORE"));
  Step();
  EXPECT_FALSE(pause->chooseDoubleCoin) << "the refresh drops the choice";
  EXPECT_FALSE(Shown(pause, boost2 + "checked"));
  // Nothing is chosen any more at this point, so continue must leave the one boost in stock and
  // the level's flag unset.
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_FALSE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 1);

  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickDoubleCoin();
  pause->OnClickContinue();
  Seconds(1);
  // This time the choice is confirmed: the level remembers the use, and the stock goes from 1 to
  // 0.
  EXPECT_TRUE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 0);
  const auto items = Items(BiEventRM9::ITEM_BOOST);
  ASSERT_FALSE(items.empty());
  // The last record belongs to the newest change, so it is the one written for this use of the
  // boost.
  EXPECT_EQ(items.back().reason(), BiEventRM9::ITEM_CHANGE_REASON_PAUSE_LEVEL);
  EXPECT_EQ(items.back().data1(), "2") << "the event level's number";
  EXPECT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit))
      << "the event's pause leaves the timed buffs alone";

  // Used already: shown checked, and pressing it takes nothing more.
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(Shown(pause, boost2 + "checked"));
  pause->OnClickDoubleCoin();
  // The level already counts this boost as used, so it stays chosen after a press. Continue must
  // not charge for it again, and the stock remains 0.
  EXPECT_TRUE(pause->chooseDoubleCoin);
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 0);
  // The buff model outlives the test, so its buffs are removed here.
  BoostBuffModel::Instance()->ClearBuffs();
}

// Exit asks the leave warnings, then the quit window: with no event item
// collected the quit window opens at once; with items the event's warning
// comes with "quit", and going back resumes the level.
TEST_F(Christmas2020LevelWindowsTest, ExitOnThePauseOpensTheQuitWindowOrTheWarningWhoseGoBackResumes) {
  InstallBoostRows();
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickExit();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
  EXPECT_EQ(Window<Christmas2020DiscontinueWarningController>(), nullptr);
  // Closes the quit window from the first half. Left open, it would make the later check that no
  // quit window is there fail.
  UIManager::Instance()->CloseAllWindows(true);
  Step(2);

  // The same level now has 3 items collected, and this alone decides that exit leads to the
  // warning instead of the quit window.
  lc.AddCurrentActivityCount(M().ActivityType, 3);
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Window<Christmas2020PauseController>();
  ASSERT_NE(pause, nullptr);
  // Made after the pause has opened, so it sees just what exit and the warning's buttons send.
  PauseRecorder bus;
  pause->OnClickExit();
  Step(2);
  auto* warning = Window<Christmas2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
  const auto popups = Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP);
  // Exit was pressed twice, but only the second press brought up a warning, so there is one popup
  // record.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].data2(), "quit");
  warning->OnContinueClick();
  Seconds(1);
  // Going back resumes the level exactly once, and the quit window never appears.
  EXPECT_EQ(bus.resumes, 1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
}

TEST_F(Christmas2020LevelWindowsTest, ABundleBoughtInTheOfferLightsTheBoostsStar) {
  InstallBoostRows();
  ReachLevel(2);
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(Christmas2020LevelWindows::OpenMoreguest(&lc, 6, "96021", "2"));
  auto* offer = Window<Christmas2020NewMoreguestController>();
  ASSERT_NE(offer, nullptr);
  engine::GameObject* star = offer->view().EffectStar.Get();
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->ActiveSelf()) << "hidden until a purchase";
  // The boosts are added to the stock before the purchase effect is played, as after a real
  // purchase. That stock is what turns the buy button into OK.
  StoreUIModel::Instance()->AddBoost(static_cast<int>(offer->BoostType), 2, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  // A static call without a window argument: it reaches the open offer by itself, so the offer has
  // to be open first.
  MoreguestController::PlayAnim();
  EXPECT_TRUE(star->ActiveSelf());
  EXPECT_TRUE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonOK")) << "the bought boosts turn buy into OK";
  EXPECT_FALSE(Shown(offer, "Moreguest/MinUI/BuyAndOk/ButtonBuy"));
}

}  // namespace
}  // namespace christmas2020windowstest
