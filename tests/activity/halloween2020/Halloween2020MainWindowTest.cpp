// The Halloween 2020 main window: the opening order after won levels (old
// header, guides, level-up, ready once), the track's cell layout and
// recycling as it scrolls, the golden unlock's stagger, the header texts, the
// info tips and the guide chain's saves and skips.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "Halloween2020Fixture.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020TrackView.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"

namespace halloween2020mainwindowtest {
namespace {

using namespace Corvane;
using halloween2020test::Halloween2020Fixture;
using halloween2020test::Json;
using Element = Halloween2020MainUIScrollViewElement;

// The guide steps of the window's opening chain, in the order they come up. FinishGuides saves
// them all.
constexpr int kSteps[] = {60002, 60003, 60004, 60005, 60006};

// A track of `levels` levels (and the level-0 record first), 100 coins a level.
Json TrackConfig(int levels) {
  // Starts from the sample sheet and replaces only the parts the track depends on, so the other
  // sections stay as in the sample.
  Json config = halloween2020test::SampleConfig();
  config["activityconfig"][0]["maxLevel"] = levels;
  config["rewards"] = Json::array();
  // Includes both ends: 8 levels give 9 records, 0 to 8. Every third level has -1 as its golden
  // reward, a chest, so levels 3 and 6 are the chest levels.
  for (int level = 0; level <= levels; ++level)
    config["rewards"].push_back({{"level", level},
                                 {"freeReward", 2},
                                 {"freeRewardCount", 10 * level},
                                 {"goldenReward", level % 3 == 0 ? -1 : 1},
                                 {"goldenRewardCount", 1}});
  // A row holds from its level until the next row: leaving level 1 or 2 costs 100 coins, leaving
  // level 3 or a later one costs 300.
  config["levelupcoins"] = Json::array({{{"level", 1}, {"coins", 100}}, {{"level", 3}, {"coins", 300}}});
  config["consts"] = Json::array({{{"id", 1}, {"value", "UI_Halloween_2020_main_max"}},
                                  {{"id", 9}, {"value", "UI_Halloween_2020_main_tip_reward"}},
                                  {{"id", 102}, {"value", "0.5"}},
                                  {{"id", 103}, {"value", "0.2"}},
                                  {{"id", 104}, {"value", "0.3"}},
                                  {{"id", 105}, {"value", "0.4"}},
                                  {{"id", 106}, {"value", "0.1"}},
                                  {{"id", 107}, {"value", "0.6"}}});
  return config;
}

// Opens the real window over the base fixture's event and counts its ready announcements. Most
// tests save the guides or touch through them, run frames until the window is ready, then look at
// the nodes.
class Halloween2020MainWindowTest : public Halloween2020Fixture {
 protected:
  void SetUp() override {
    Halloween2020Fixture::SetUp();
    Halloween2020WindowsInstall::Install();
    listeners = std::make_unique<activityui::ListenerSet>();
    // The listener captures this fixture, so the set that holds it must be gone before the fixture
    // is.
    listeners->Add(Halloween2020MainUIController::kPrepared, EventListener([this](BaseEvent&) { ++preparedCount; }));
  }
  void TearDown() override {
    // Dropping the set unregisters the listener first, so nothing the base teardown closes can
    // still reach it.
    listeners.reset();
    Halloween2020Fixture::TearDown();
  }
  // Adding 0.5 rounds to the nearest frame at 60 a second: 3 x 0.261 s is 46.98, so 47 frames,
  // where plain truncation would run 46.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // With every step saved the chain has nothing to show, and the window gets ready without any
  // touch.
  static void FinishGuides() {
    for (int step : kSteps) WorldGuideManager::Instance()->SaveStep(step);
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(std::string("ROOT/BackgroundImage/") + path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Asks whether the node can really be seen: a hidden parent counts, unlike with ActiveSelf. A
  // missing node gives false too, so only true proves that the path is right.
  static bool ActiveAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(std::string("ROOT/BackgroundImage/") + path);
    return node && node->ActiveInHierarchy();
  }
  // Uses EXPECT because a fatal assertion can't stand in a function that returns a value. Callers
  // assert the pointer again before they use it.
  Halloween2020MainUIController* OpenMain() {
    auto* window = Halloween2020MainUIController::OpenAuto(false);
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Runs frames until the window announces it is ready (at most `seconds`).
  void UntilPrepared(double seconds = 20) {
    // Stops as soon as the counter is not 0, so a test that opens the window twice must reset it
    // in between or this returns at once. Running out of time isn't reported here; the caller
    // checks the counter.
    for (int i = 0; i < static_cast<int>(seconds * 60) && preparedCount == 0; ++i) Step(1);
  }
  // Goes straight to the guide's mask handler. Only the kind of touch matters to these tests, so
  // both positions are zero.
  static void Touch(GGTouchMaskEnum where) { WorldGuideManager::Instance()->OnTouchMaskEvent(where, {0, 0}, {0, 0}); }
  // Runs frames until the guide shows `step` (at most two seconds).
  static bool UntilGuide(int step) {
    // Looks before it steps, so a guide already on screen is found without losing a frame. Both
    // conditions are needed, since the step number alone doesn't say that a guide is showing.
    for (int i = 0; i < 120; ++i) {
      if (WorldGuideManager::Instance()->IsRunning && WorldGuideManager::Instance()->CurrentStep == step) return true;
      Step(1);
    }
    return false;
  }

  int preparedCount = 0;
  std::unique_ptr<activityui::ListenerSet> listeners;
};

// ---- the opening ---------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, AfterThreeWinsTheHeaderStartsOldThenGuidesThenLevelUpThenReadyOnce) {
  // Eight levels leave room above level 3, so the lock and the refilled bar have somewhere to go
  // after the wins.
  List(TrackConfig(8), "hw-2");
  Record().Level = 1;
  Record().Coins = 50;
  // 50 + 250 makes 300 coins. Level 1 takes 100, level 2 takes 100, and the last 100 stay at level
  // 3, where the bar goes to 300. The result is the number of levels gained.
  ASSERT_EQ(M().AddCoin(250), 2) << "three wins worth 250 coins: level 1 (50/100) to level 3";
  // Leaves only the first two guides to show.
  for (int step : {60004, 60005, 60006}) WorldGuideManager::Instance()->SaveStep(step);
  std::vector<std::string> rewardWindows;
  // Takes the place of the reward window: it notes the claim and opens nothing. Nobody will close
  // a window then, so the test has to send the closing event itself further down.
  Halloween2020Windows::Instance().openGetReward = [&](int, int level, bool gold, int, const std::map<int, int>&) {
    rewardWindows.push_back(std::to_string(level) + (gold ? " gold" : " free"));
  };

  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  engine::GameObject* go = window->gameObject();
  // The model already stands at level 3. The header must start from the old values, so that the
  // level-up has something to play.
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "1") << "the level before the wins";
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"), "50/100");
  EXPECT_FALSE(window->inputState()) << "input stays off until the start-up routine ends";
  Step(2);
  EXPECT_EQ(window->TrackView()->content()->anchoredPosition.x, 0) << "scrolled to level 0: the row's start";

  // Together with the two frames above this is 56 frames, just under the one second that the
  // opening waits.
  Seconds(0.9);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning) << "one second before the guides";
  ASSERT_TRUE(UntilGuide(60002));
  Touch(GGTouchMaskEnum::Within);
  ASSERT_TRUE(UntilGuide(60003)) << "the reward track guide leads to the first free reward";
  Touch(GGTouchMaskEnum::Within);
  ASSERT_EQ(rewardWindows, std::vector<std::string>{"1 free"}) << "the guide's tap claims level 1's free reward";
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(60003));
  EXPECT_EQ(preparedCount, 0);
  EXPECT_TRUE(window->PlayingLevelup()) << "the level-up waits for the reward window";

  // The level-up is held until the reward window reports its closing, and the recorder above
  // opened none.
  activityui::Dispatch(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, {std::any(0), std::any(1), std::any(false)});
  Seconds(0.3);  // the level-up buy guide's short input lock; its step is saved, so it ends the chain
  EXPECT_FALSE(window->PlayingLevelup()) << "saved guides skipped; the level-up routine runs";
  // The cached level-up is gone once its routine runs, so a later opening would not play it again.
  EXPECT_FALSE(engine::Preferences::HasKey(Halloween2020ActivityModel::CACHE_ANIMATION_LEVELUP));
  EXPECT_FALSE(window->inputState());
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  EXPECT_TRUE(window->inputState());
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "3");
  // The level-0 record gets no element, so index i stands for level i + 1: below, [1] is level 2
  // and [3] is level 4.
  ASSERT_EQ(window->Rewards().size(), 8u);
  EXPECT_EQ(window->Rewards()[1]->fs, 2) << "level 2's free reward became claimable";
  EXPECT_TRUE(window->Rewards()[3]->lockTarget) << "the lock now sits before level 4";
  // Waits on after the window is ready, because a second announcement could come late.
  Seconds(3);
  EXPECT_EQ(preparedCount, 1) << "ready once per opening";
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"), "100/300") << "counted up to the coins at level 3";
}

TEST_F(Halloween2020MainWindowTest, ThePreparedEventComesOncePerOpeningAndTheFirstOpeningIsRecorded) {
  FinishGuides();
  EXPECT_FALSE(Record().OpenedWindow());
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->FirstOpen());
  // Saved as soon as the window opens, before it is ready, so closing it early still counts as the
  // first opening.
  EXPECT_TRUE(Record().OpenedWindow());
  // Opening the window also finishes the guide step of the event's button, which no longer needs
  // to point the way here.
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(Halloween2020ButtonController::kGuideStep));
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  window->CloseWindowWithinUIMgr(false, false);
  Step(1);
  // UntilPrepared returns at once on a counter that isn't 0, and the second opening must be
  // counted on its own.
  preparedCount = 0;
  window = OpenMain();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->FirstOpen());
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
}

TEST_F(Halloween2020MainWindowTest, InTheRewardPeriodNoGuideRunsTheEndGroupShowsAndPlayOpensTheEndNotice) {
  // The guides are left unsaved on purpose: that none of them runs must come from the event's
  // state alone.
  now = kEnd + 10;
  Step();
  ASSERT_EQ(M().state(), 2);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsFinished(60002)) << "no guide ran";
  EXPECT_TRUE(ActiveAt(window->gameObject(), "PassBuyAreaGroup/BattlePassEndGroup"));
  auto* buy = window->gameObject()->Find("ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/BuyButton");
  ASSERT_NE(buy, nullptr);
  // The button stays in place but can't be pressed, since the ticket is no longer for sale in this
  // state.
  EXPECT_FALSE(buy->GetComponent<engine::Button>()->interactable);
  // The same button that starts a level during the event leads to the notice here.
  window->OnPlayClick(nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020EndNoticeController::kPath));
}

// ---- header --------------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, TheHeaderRoundsHalvesToEvenAndShowsTheTopLevelText) {
  // Four levels make 4 the top level, with level 3 on the second coin row, which covers both
  // prices and the maximum.
  List(TrackConfig(4), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  engine::GameObject* go = window->gameObject();
  struct Case {
    int level;
    float progress;
    std::string text;
  };
  // 100 coins to leave level 2: 0.125 -> 12.5 -> 12, 0.135 -> 13.5 -> 14; 300 from level 3.
  for (const Case& c : {Case{2, 0.125f, "12/100"}, Case{2, 0.135f, "14/100"}, Case{3, 0.5f, "150/300"}}) {
    // Sets the header directly, without any animation, so the text can be read in the same frame.
    window->UpdateLevelProgress(c.level, c.progress);
    EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"), c.text) << c.progress;
  }
  // Level 9 doesn't exist on this track. The header falls back to level 4 and a full bar, and the
  // 0.2 passed in has no effect.
  window->UpdateLevelProgress(9, 0.2f);
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "4") << "never above the top level";
  // The expected text goes through the same lookup and formatting as the window's, so the test
  // does not depend on the language.
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"),
            ExtendMethods::FormatText(LocalizationManager::Instance().GetLocalizedString("UI_Halloween_2020_main_max"),
                                      "MAX"))
      << "the text of constant 1 with MAX";
  EXPECT_FLOAT_EQ(window->CurrentProgress(), 1.f);
}

TEST_F(Halloween2020MainWindowTest, TheGoldenTicketEventWithFalseWaitsAndWithTrueUnlocksStaggered) {
  List(TrackConfig(12), "hw-2");
  FinishGuides();
  // Three reached levels, so exactly three golden rewards can turn claimable at the end.
  Record().Level = 3;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // The opening itself keeps input off. Only once it is over does the input state tell whether the
  // unlock is playing.
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  Record().GoldenTicketState = 4;  // bought; the window hears of it through the events below
  // The event's argument decides: false only announces the purchase, true starts the unlock
  // animation.
  activityui::Dispatch(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {std::any(false)});
  Step(1);
  EXPECT_TRUE(window->inputState()) << "false: the golden notice is open; nothing plays yet";
  activityui::Dispatch(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {std::any(true)});
  Step(1);
  EXPECT_FALSE(window->inputState());
  // The unlock is remembered while it plays.
  EXPECT_EQ(engine::Preferences::GetInt(Halloween2020ActivityModel::CACHE_ANIMATION_UNLOCK, 0), 1);
  auto* purchased = window->gameObject()->Find(
      "ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/PurchasedButtonGroup");
  ASSERT_NE(purchased, nullptr);
  auto* glow = window->gameObject()->Find(
      "ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/LevelChargeButtonGroup/Effects");
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->ActiveSelf()) << "hidden on opening";
  // Five cells show elements: the loop takes 5 x 0.261 s after 0.2 s, the
  // button group follows 0.261 x 2 s later, input 0.261 x 5 s later.
  Seconds(0.2 + 5 * 0.261 + 2 * 0.261 - 0.1);
  // The group is due at 0.2 + 7 x 0.261, about 2.03 s, and this check stands at about 1.93 s.
  EXPECT_FALSE(purchased->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(purchased->ActiveSelf());
  EXPECT_TRUE(glow->ActiveSelf()) << "the group's appearing shows the unlock glow";
  EXPECT_FALSE(window->inputState());
  // Input is due at 0.2 + 10 x 0.261, about 2.81 s. The waits now add up to about 2.91 s, just
  // past it.
  Seconds(3 * 0.261);
  EXPECT_TRUE(window->inputState());
  EXPECT_FALSE(glow->ActiveSelf()) << "hidden when the appearing ends";
  // Counts only reached levels whose golden state is 2, claimable.
  int unlocked = 0;
  for (const auto& e : window->Rewards())
    if (e->reward()->level() <= 3) unlocked += e->gs() == 2;
  EXPECT_EQ(unlocked, 3) << "golden rewards of the reached levels turn claimable";
}

TEST_F(Halloween2020MainWindowTest, ABoughtBundlesHeaderLevelUpReportsTheBadgesEndAndTheRefillsEnd) {
  List(TrackConfig(6), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  // The first 100 coins leave level 1 and the other 50 stay at level 2, hence the "50/100" at the
  // end.
  ASSERT_EQ(M().AddCoin(150, false, true), 1) << "a bundle's coins: level 1 to 2";
  int followUps = 0;
  std::string progressAtFirst;
  // The callback runs more than once, so the header text is noted at the first call only. By the
  // end of the wait the bar has refilled and the text no longer tells the two moments apart.
  window->PlayProgressAndLevelUp([&] {
    if (++followUps == 1) progressAtFirst = TextAt(window->gameObject(), "LevelProgressGroup/ProgressText");
  });
  // Long enough for both reports and for a third one to show up, should there be one.
  Seconds(4);
  EXPECT_EQ(followUps, 2) << "once after the badge's animation, once after the refill";
  EXPECT_NE(progressAtFirst, "50/100") << "the first report comes before the bar has refilled";
  EXPECT_EQ(TextAt(window->gameObject(), "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "2");
  EXPECT_EQ(TextAt(window->gameObject(), "LevelProgressGroup/ProgressText"), "50/100");
}

TEST_F(Halloween2020MainWindowTest, ABoughtBundlesHeaderFillWithoutLevelUpReportsOnce) {
  List(TrackConfig(6), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  // 50 of the 100 coins that level 1 needs: the bar moves, the badge doesn't, so only the fill is
  // left to report.
  ASSERT_EQ(M().AddCoin(50, false, true), 0) << "half a level's coins";
  int followUps = 0;
  window->PlayProgressAndLevelUp([&] { ++followUps; });
  Seconds(4);
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(TextAt(window->gameObject(), "LevelProgressGroup/ProgressText"), "50/100");
}

TEST_F(Halloween2020MainWindowTest, TheFirstClaimableStageOpensItsGiftOnceTheWindowIsReady) {
  FinishGuides();
  // One saved card makes the first stage claimable before the window opens.
  ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(30001, false));
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // The window is not ready yet. A claim at this point would mean that the refresh opened the gift
  // by itself.
  Seconds(0.5);
  EXPECT_FALSE(M().IsStageClaimed(1)) << "the refresh only shows the stage claimable";
  ASSERT_NE(window->Stages(), nullptr);
  EXPECT_EQ(window->Stages()->Stages().front()->shownState, 1);
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  // The waits stand at 0.3 and 0.5 s and so enclose the 0.4 s delay before the gift opens.
  Seconds(0.3);
  EXPECT_FALSE(M().IsStageClaimed(1)) << "0.4 s after the check began";
  Seconds(0.2);
  EXPECT_TRUE(M().IsStageClaimed(1)) << "the gift window opened and claimed the stage";
  EXPECT_NEAR(window->Stages()->Progress()->Value(), 0.5f, 1e-4) << "one card of the album's two";
}

TEST_F(Halloween2020MainWindowTest, AStageTipShowsItsItemRewardsAndTheCardFromTheAlbumsAtlas) {
  // The album's pictures live in the album's own atlas, not in the event's.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({
    "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicType": 1030, "CardType": 1030,
                        "CardChipType": 1030, "PicActType": 1030, "DownloadRes": [],
                        "Atlas": "GalleryActivityHalloween2020Atlas/GalleryActivityHalloween2020Atlas"}],
    "cardconfig": [{"CardId": 30001, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicActType": 1030},
                   {"CardId": 30002, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicActType": 1030,
                    "ImageName": "halloween2020_card_frame"}]})");
  // Makes the album's model take in the sheet set just above, with its own atlas and the second
  // card's picture.
  GalleryActivityModelManager::Instance()->Init();
  Json config = halloween2020test::SampleConfig();
  // Two items and a card make three tips: indexes 0 and 1 are the items, index 2 is the card.
  config["stage"][0]["RewardType"] = Json::array({1, 2});
  config["stage"][0]["RewardCount"] = Json::array({5, 30});
  config["stage"][0]["RewardCard"] = 30002;
  List(config, "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_NE(window->Stages(), nullptr);
  ASSERT_FALSE(window->Stages()->Stages().empty());
  auto& cell = *window->Stages()->Stages().front();
  // The tip's view is made by the tap, so it is checked only afterwards.
  cell.OnClick();
  ASSERT_TRUE(cell.RewardView);
  EXPECT_TRUE(cell.RewardView->gameObject()->ActiveSelf()) << "the first tap shows the tip";
  const auto& view = cell.RewardView->view();
  EXPECT_TRUE(view.MissingPaths().empty());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(view.Tip(i).MissingPaths().empty()) << i;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(view.TipTransform(i)->gameObject()->ActiveSelf()) << i;
  EXPECT_EQ(view.Tip(0).__QuantityTextTextMesh->text(), "5");
  EXPECT_FALSE(view.Tip(0).__MultipleStateGameObject->ActiveSelf());
  const auto& card = view.Tip(2);
  // The sheet gives no count for the card; it shows as a single one.
  EXPECT_EQ(card.__QuantityTextTextMesh->text(), "1");
  auto sprite = card.__IconImageImage->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "halloween2020_card_frame");
  EXPECT_FALSE(sprite->placeholder) << "taken from the album's atlas";
  cell.OnClick();
  EXPECT_FALSE(cell.RewardView->gameObject()->ActiveSelf()) << "a second tap hides it";
}

TEST_F(Halloween2020MainWindowTest, ATappedStageGiftKeepsItsTipAndTheNextTapOutsideClosesIt) {
  // Injected taps travel through the real input path, which needs a known screen size and an event
  // system to find what lies under them.
  engine::Screen::SetResolution(1080, 1920);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_NE(window->Stages(), nullptr);
  auto& cell = *window->Stages()->Stages().front();
  auto* rect = cell.transform->gameObject()->rectTransform();
  ASSERT_NE(rect, nullptr);
  // A tap as a finger gives it: down and up within one frame.
  auto tap = [](engine::Vector2 at) {
    // The press and the release share one frame; the further frames let the tip react to both.
    engine::Input::InjectTap(at);
    Step(3);
  };
  // Turns the centre of the gift's rectangle into a screen point, so the tap hits it wherever the
  // layout puts it.
  tap(engine::LocalToScreenPoint(rect, rect->GetRect().center()));
  ASSERT_TRUE(cell.RewardView);
  EXPECT_TRUE(cell.RewardView->gameObject()->ActiveSelf()) << "the opening tap's release does not close it";
  // A point near the corner of the screen, away from the gift.
  tap({2, 2});
  EXPECT_FALSE(cell.RewardView->gameObject()->ActiveSelf()) << "a tap elsewhere closes it";
}

// ---- track ---------------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, TheTrackLaysOutCellsOfTwoWidthsAndRecyclesItsPoolInOrder) {
  List(TrackConfig(20), "hw-2");
  FinishGuides();
  // Puts the lock target at level 5, the one element with the greater width.
  Record().Level = 4;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  Halloween2020MainUIScrollViewController* view = window->TrackView();
  ASSERT_EQ(view->childCount(), 20) << "levels 1 to 20, the level-0 record has no element";
  ASSERT_EQ(view->pool().size(), 5u) << "cells for levels 1 to 5 (i <= 5 counting the level-0 record)";
  int shown = 0;
  // Adds up the elements that have a cell; valid() is true only for these.
  for (const auto& e : view->children()) shown += e->valid();
  EXPECT_EQ(shown, 5) << "only the pooled cells exist; the other levels are plain records";

  // Padding 20, spacing 8, 136 a level and 172 for the lock target (level 5).
  float x = 20;
  // Walks the row and rebuilds each place from the widths before it: level 1 starts at 20, level 2
  // at 164.
  for (const auto& e : view->children()) {
    EXPECT_FLOAT_EQ(e->x(), x) << "level " << e->reward()->level();
    EXPECT_FLOAT_EQ(e->width(), e->reward()->level() == 5 ? 172.f : 136.f) << "level " << e->reward()->level();
    x += e->width() + 8;
  }
  // Takes off the spacing after the last element and adds the right padding: 20 + 19 x 136 + 172 +
  // 19 x 8 + 20 = 2948. The row can then move left by 2948 - 860, so the limit is -2088.
  const float total = x - 8 + 20;
  EXPECT_FLOAT_EQ(view->content()->Size().x, total);
  EXPECT_FLOAT_EQ(view->xLimit(), 860.f - total);

  // Lists the cells in pool order, not sorted, so the checks also see which end of the pool was
  // recycled.
  auto poolIndices = [&] {
    std::vector<int> out;
    for (const auto& c : view->pool()) out.push_back(c.get()->index());
    return out;
  };
  // Returns to the start of the row, wherever the opening left it, so that the steps below count
  // from index 0.
  window->ScrollToLevel(0, 0, false, nullptr);
  Step(1);
  EXPECT_EQ(view->firstIndex(), 0);
  // Scrolling right by two elements: the first two cells move to the end.
  view->content()->anchoredPosition.x = -(view->children()[2]->x() + 1);
  // Moving the content alone changes no cell; the recycling happens in the frame that follows.
  Step(1);
  EXPECT_EQ(view->firstIndex(), 2);
  EXPECT_EQ(poolIndices(), (std::vector<int>{2, 3, 4, 5, 6}));
  for (const auto& c : view->pool()) {
    auto* cell = dynamic_cast<Halloween2020MainUIMiddleCellController*>(c.get());
    ASSERT_NE(cell, nullptr);
    // A recycled cell must take over all three things of its new element: the index, the reward
    // and the place in the row.
    EXPECT_EQ(cell->Reward()->level(), cell->index() + 1);
    EXPECT_FLOAT_EQ(cell->rectTransform()->anchoredPosition.x, view->children()[static_cast<size_t>(cell->index())]->x());
  }
  // Back by one: the last cell moves to the front.
  view->content()->anchoredPosition.x = -(view->children()[1]->x() + 1);
  Step(1);
  EXPECT_EQ(poolIndices(), (std::vector<int>{1, 2, 3, 4, 5}));
  // A jump of the pool's size or more rebinds every cell.
  view->content()->anchoredPosition.x = -(view->children()[12]->x() + 1);
  // From index 1 to 12 is a jump of 11, more than the 5 cells, so none of them can be kept.
  Step(1);
  EXPECT_EQ(poolIndices(), (std::vector<int>{12, 13, 14, 15, 16}));
  // At the row's end, in the first half's search: the last cells stay inside the row.
  view->ScrollTo(19, 0, nullptr);
  Step(1);
  EXPECT_EQ(view->content()->anchoredPosition.x, view->xLimit());
  std::vector<int> expected;
  // Builds the expectation from the first index found: a slot that would pass index 19, the last
  // element, is empty and reads -1.
  for (int i = 0; i < 5; ++i) expected.push_back(view->firstIndex() + i < 20 ? view->firstIndex() + i : -1);
  EXPECT_EQ(poolIndices(), expected);
}

TEST_F(Halloween2020MainWindowTest, ScrollToClampsToTheRowsEnds) {
  List(TrackConfig(20), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  Halloween2020MainUIScrollViewController* view = window->TrackView();
  struct Case {
    int index;
    float expected;
  };
  const float last = view->xLimit();
  // The row must be wider than the view. Otherwise both ends would be 0 and the cases below would
  // prove nothing.
  ASSERT_LT(last, 0);
  // An element inside the row comes to rest 20, the padding, from the left edge. Indexes before
  // the start stop at 0, and those near or past the end stop at the limit.
  for (const Case& c : {Case{-4, 0}, Case{0, 0}, Case{3, 20 - view->children()[3]->x()}, Case{19, last}, Case{40, last}}) {
    bool done = false;
    // With a duration of 0 the move is done and the callback has run before the call returns, so
    // no frame is needed.
    view->ScrollTo(c.index, 0, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(view->content()->anchoredPosition.x, c.expected) << c.index;
  }
  bool done = false;
  // With a duration the callback must wait for the end of the move; 0.7 s covers the 0.65 s.
  view->ScrollTo(5, 0.65f, [&] { done = true; });
  EXPECT_FALSE(done);
  Seconds(0.7);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(view->content()->anchoredPosition.x, 20 - view->children()[5]->x());
}

TEST_F(Halloween2020MainWindowTest, ARowNarrowerThanTheViewKeepsTheViewsWidth) {
  FinishGuides();  // the sample track: three levels
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Step(2);
  Halloween2020MainUIScrollViewController* view = window->TrackView();
  EXPECT_EQ(view->childCount(), 3);
  // Three elements take at most 3 x 172 + 2 x 8 + 2 x 20 = 572, less than the 860 of the view. The
  // content is widened to the view and there is nothing to scroll.
  EXPECT_FLOAT_EQ(view->xLimit(), 0);
  EXPECT_FLOAT_EQ(view->content()->Size().x, 860);
}

TEST_F(Halloween2020MainWindowTest, AnElementWithoutACellCompletesItsAnimationAtOnce) {
  List(TrackConfig(20), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  // Index 15 is level 16, far beyond the five pooled cells, so the element is a plain record.
  const auto& far = window->Rewards()[15];
  ASSERT_FALSE(far->valid());
  int done = 0;
  // The callback has to come even with nothing to animate, or a caller waiting for it would never
  // go on. No frame runs before the check.
  far->PlayAnimation(true, 0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(far->lockTarget);
}

// ---- cells and tips ------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, TappingRewardsClaimsOrShowsOneTipAtATime) {
  List(TrackConfig(6), "hw-2");
  FinishGuides();
  // Levels 1 and 2 are reached, 3 to 6 are not: the taps below need both kinds.
  Record().Level = 2;
  std::vector<int> claimed;
  // Notes each claim in place of opening the reward window, which would cover the track.
  Halloween2020Windows::Instance().openGetReward = [&](int, int level, bool, int, const std::map<int, int>&) {
    claimed.push_back(level);
  };
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  // Level n sits at index n - 1. The result is null for a level that no cell shows at the moment,
  // so use it only for the first levels.
  auto cellOf = [&](int level) {
    return dynamic_cast<Halloween2020MainUIMiddleCellController*>(
        window->Rewards()[static_cast<size_t>(level - 1)]->controller.get());
  };
  cellOf(1)->OnClickReward(false);
  EXPECT_EQ(claimed, std::vector<int>{1});
  // The first tap has already marked the reward claimed, without waiting for a reward window to
  // close.
  cellOf(1)->OnClickReward(false);
  EXPECT_EQ(claimed, std::vector<int>{1}) << "a claimed reward does nothing";

  cellOf(4)->OnClickReward(false);
  Step(1);
  // Held as a Ref, so that it can be tested after the tip is gone; a plain pointer would dangle
  // there.
  engine::Ref<Halloween2020TipController> first = Halloween2020TipController::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type, 0);
  cellOf(4)->OnClickReward(false);
  EXPECT_EQ(Halloween2020TipController::Current(), first.Get()) << "the same tip stays";
  // The other side of the same level needs another tip, which replaces the first.
  cellOf(4)->OnClickReward(true);
  Halloween2020TipController* golden = Halloween2020TipController::Current();
  ASSERT_NE(golden, nullptr);
  EXPECT_EQ(golden->type, 1) << "no golden ticket: the ticket tip";
  // Gives the replaced tip time to finish closing.
  Seconds(0.5);
  EXPECT_FALSE(first) << "the first tip closed";
  cellOf(2)->OnClickLevel();
  EXPECT_EQ(Halloween2020TipController::Current(), golden) << "a reached level shows no level tip";
  // Types outside the known range, at either end, make no tip at all.
  EXPECT_EQ(Halloween2020TipController::Create(window->transform(), 6, 0, 0), nullptr);
  EXPECT_EQ(Halloween2020TipController::Create(window->transform(), -1, 0, 0), nullptr);
}

// Each side draws what its reward id makes it: the count hides for a chest
// only (a card shows its count), only a golden chest glows, and the locked
// golden side's tip names its chest.
TEST_F(Halloween2020MainWindowTest, EachSideShowsItsCountGlowAndTipByItsRewardId) {
  Json config = TrackConfig(6);
  // Index 2 is level 2, as the level-0 record comes first. Its free side becomes a chest and its
  // golden side a card; level 3 keeps the golden chest from TrackConfig.
  config["rewards"][2]["freeReward"] = -1;
  config["rewards"][2]["goldenReward"] = Halloween2020ActivityModel::kCardRewardId;
  List(config, "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  auto cellOf = [&](int level) {
    return dynamic_cast<Halloween2020MainUIMiddleCellController*>(
        window->Rewards()[static_cast<size_t>(level - 1)]->controller.get());
  };
  const struct {
    int level;
    bool gold;
    bool count, glow;
  } sides[] = {
      {1, true, true, false}, {1, false, true, false},  // items
      {2, true, true, false}, {2, false, false, false},  // a card, a free chest
      {3, true, false, true},                            // a golden chest
  };
  // The missing-node checks below count as not shown, so a row expecting true also proves that the
  // node exists.
  for (const auto& c : sides) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.gold ? " golden" : " free"));
    auto* cell = cellOf(c.level);
    ASSERT_NE(cell, nullptr);
    const std::string group = c.gold ? "Root/GoldPassGroup/" : "Root/FreePassGroup/";
    engine::GameObject* count = cell->gameObject()->Find(group + "PropsGroup/QuantityText");
    EXPECT_EQ(count && count->ActiveSelf(), c.count);
    // The box effect's index is 0 for the golden side and 1 for the free side.
    engine::GameObject* glow = cell->BoxEffect(c.gold ? 0 : 1);
    EXPECT_EQ(glow && glow->ActiveSelf(), c.glow);
  }

  const struct {
    int level;
    bool gold;
    int type, reward;
  } taps[] = {
      {2, false, 3, 1},  // a random chest's contents
      {3, true, 1, 1},   // no ticket: the purchase tip names the chest
      {2, true, 1, 0},   // no ticket on a card
  };
  // The player has no golden ticket and has not reached these levels, so every tap ends in a tip
  // and none claims.
  for (const auto& c : taps) {
    SCOPED_TRACE(testing::Message() << "tap on level " << c.level << (c.gold ? " golden" : " free"));
    // Each tap replaces the tip of the one before, so the current tip belongs to this row.
    cellOf(c.level)->OnClickReward(c.gold);
    Halloween2020TipController* tip = Halloween2020TipController::Current();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->type, c.type);
    EXPECT_EQ(tip->textConst, 9);
    // The chest's number for a chest, 0 for a card: the chest id is the reward id without its
    // sign, so -1 names chest 1.
    EXPECT_EQ(tip->reward(), c.reward);
    Step(1);
  }
}

TEST_F(Halloween2020MainWindowTest, AChestFromTheSheetOutsideTheResourcesGetsNoSprite) {
  Json config = TrackConfig(4);
  // Redefines chest 1, the one the golden -1 of level 3 stands for, with an atlas path that climbs
  // out of the resources.
  config["chests"] = Json::array({{{"id", 1}, {"rewards", {1}}, {"rewardCount", {2}}, {"type", 1},
                                   {"atlas", "../../etc/atlas"}, {"icon", "chest"}}});
  List(config, "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Step(2);
  auto* cell = dynamic_cast<Halloween2020MainUIMiddleCellController*>(window->Rewards()[2]->controller.get());
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->Reward()->goldenReward(), -1);
  auto* icon = cell->gameObject()->Find("Root/GoldPassGroup/PropsGroup/IconImage")->GetComponent<engine::Image>();
  // The picture is left out, yet the rest of the slot is still filled in: the count below shows as
  // usual.
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_EQ(cell->gameObject()->Find("Root/GoldPassGroup/PropsGroup/QuantityText")->GetComponent<engine::Text>()->text(),
            "x1");
}

// ---- reward states -------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, ARewardSlotShowsOneNodePerStateAndTransitionsThroughTheFirst) {
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Step(2);
  auto* cell = dynamic_cast<Halloween2020MainUIMiddleCellController*>(window->Rewards()[0]->controller.get());
  ASSERT_NE(cell, nullptr);
  Halloween2020RewardStateController* slot = cell->goldState.Get();
  ASSERT_NE(slot, nullptr);
  // A missing node reads as not shown, so a true in the table also proves that the node is there.
  auto shown = [&](const char* node) {
    engine::Transform* t = slot->transform()->Find(node);
    return t && t->gameObject()->ActiveSelf();
  };
  struct Case {
    int state;
    bool locked, available, claimed;
  };
  // State 1, open but not yet claimable, shows none of the three nodes; each of the others shows
  // exactly its own.
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, false, false}, Case{2, false, true, false},
                        Case{3, false, false, true}}) {
    slot->state(c.state);
    EXPECT_EQ(shown("LockedState"), c.locked) << c.state;
    EXPECT_EQ(shown("AvailableState"), c.available) << c.state;
    EXPECT_EQ(shown("ClaimedState"), c.claimed) << c.state;
  }
  slot->state(0);
  EXPECT_EQ(slot->transform()->Parent(), cell->gold->transform()) << "locked: under its button";
  // Going from 1 to 2 with no clip to play must not leave the slot between states: -1 as the end
  // state means that no change is pending.
  slot->Transition(1, 2);
  EXPECT_EQ(slot->state(), 2) << "without a clip the end state follows at once";
  EXPECT_EQ(slot->endState(), -1);
  EXPECT_EQ(slot->transform()->Parent(), window->gameObject()
                                             ->Find("ROOT/BackgroundImage/SubBackground/CardsGroup/FakeView/Content")
                                             ->transform())
      << "not locked: on the mirrored content";
  // The place on the overlay is the one in the track content's coordinates:
  // an overlay lagging behind the content does not shift it.
  slot->ValidatePosition(2);
  // The place with the overlay in step with the content, taken as the reference for the shifted
  // case.
  const engine::Vector3 settled = slot->transform()->LocalPosition();
  engine::Transform* overlay = slot->transform()->Parent();
  const engine::Vector3 at = overlay->LocalPosition();
  // Moves the overlay aside by 50, as if it were lagging. Validating again must give the same
  // local place; one worked out in world space would be off by the 50.
  overlay->SetLocalPosition({at.x + 50, at.y, at.z});
  slot->ValidatePosition(2);
  EXPECT_NEAR(slot->transform()->LocalPosition().x, settled.x, 0.01);
  EXPECT_NEAR(slot->transform()->LocalPosition().y, settled.y, 0.01);
  // Puts the overlay back, as the window still uses it.
  overlay->SetLocalPosition(at);
}

TEST_F(Halloween2020MainWindowTest, APressOnAClaimableRewardPlaysItsPressAnimation) {
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Step(2);
  auto* cell = dynamic_cast<Halloween2020MainUIMiddleCellController*>(window->Rewards()[0]->controller.get());
  ASSERT_NE(cell, nullptr);
  Halloween2020RewardStateController* slot = cell->goldState.Get();
  ASSERT_NE(slot, nullptr);
  auto* badge = slot->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(badge, nullptr);
  engine::PointerEventData press;
  // The unclaimable state goes first: the same press must do nothing here and play in state 2.
  slot->state(1);
  Step(1);  // the hook is bound at the end of a frame
  cell->gold->OnPointerDown(press);
  cell->gold->OnPointerUp(press);
  EXPECT_FALSE(badge->Enabled()) << "out of reach: no press animation";
  slot->state(2);
  Step(1);
  cell->gold->OnPointerDown(press);
  // The badge's animator is off at rest and is switched on only for the press, so Enabled() tells
  // whether one is playing.
  EXPECT_TRUE(badge->Enabled());
  EXPECT_TRUE(badge->IsInState("Avaliable_Press"));
  cell->gold->OnPointerUp(press);
  // Long enough for the press clip to end; the reward must still be claimable, since a press alone
  // claims nothing.
  Seconds(0.5);
  EXPECT_FALSE(badge->Enabled()) << "switched off again once it has played";
  EXPECT_EQ(slot->state(), 2);
}

TEST_F(Halloween2020MainWindowTest, TheLastBundleSetsTheBundleStateAndANoCacheReplayLeavesTheOpeningRunning) {
  List(TrackConfig(6), "hw-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CurrentLevel(), 1);
  // The model's level after each purchase, and the state the window keeps:
  // unlike Christmas 2020's, the last purchase wins.
  struct Case {
    int level, expected;
  };
  // Level 1 is the window's own level, 3 lies above it and 6 is the top, giving 1, 2 and 3. The
  // order steps down twice, from 3 to 1 and from 6 to 3, to show that a higher state does not
  // stick.
  for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{1, 1}, Case{6, 3}, Case{3, 2}}) {
    Record().Level = c.level;
    activityui::Dispatch(Halloween2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE);
    Step(1);
    EXPECT_EQ(window->LevelBundleState(), c.expected) << "level " << c.level;
  }
  // Without a cached level-up the replay clears the state and does nothing
  // else: the opening's own routine frees input and ends it.
  window->inputState(false);
  // Reports true although there is nothing to replay, and must leave input and readiness alone:
  // the opening is still running and will set both itself.
  ASSERT_TRUE(window->TryPlayUnlockStageAnimations());
  EXPECT_EQ(window->LevelBundleState(), 0);
  EXPECT_FALSE(window->IsPrepared());
  EXPECT_FALSE(window->inputState());
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  EXPECT_TRUE(window->inputState());
}

// ---- guides --------------------------------------------------------------------------------------

TEST_F(Halloween2020MainWindowTest, TheGuideChainSavesAndSkipsByItsRules) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  guide.SaveStep(60002);
  // With that reward claimed, the guide that points to it has no purpose, so its step is saved
  // unseen.
  Record().ClaimedRewards.Add(1);  // level 1's free reward already claimed
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UntilGuide(60004)) << "60003 is saved without showing";
  EXPECT_TRUE(guide.IsFinished(60003));
  Touch(GGTouchMaskEnum::Outside);
  // Both guides use step 60004, so the number can't tell them apart. The saved mark does: still
  // missing after the first touch, set after the second.
  ASSERT_TRUE(UntilGuide(60004)) << "then the help guide, on the same step";
  EXPECT_FALSE(guide.IsFinished(60004)) << "the level-up buy guide does not save";
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_TRUE(guide.IsFinished(60004)) << "the help guide saves it";
  ASSERT_TRUE(UntilGuide(60005));
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_TRUE(guide.IsFinished(60005));
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  EXPECT_FALSE(guide.IsFinished(60006)) << "no golden ticket guide on the first opening, and not saved";

  window->CloseWindowWithinUIMgr(false, false);
  Step(1);
  // Needed so that UntilPrepared waits for the second opening instead of returning on the first
  // one's count.
  preparedCount = 0;
  window = OpenMain();
  ASSERT_TRUE(UntilGuide(60006)) << "a later opening shows it";
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_TRUE(guide.IsFinished(60006));
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
}

TEST_F(Halloween2020MainWindowTest, AFirstRewardGuideWithNoCellForLevelOneGoesOnToTheLevelUpBuyStep) {
  List(TrackConfig(6), "hw-2");
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  guide.SaveStep(60002);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // Level 1's reward is claimable, but no cell shows it when its guide looks.
  for (const auto& element : window->Rewards())
    if (element->reward() && element->reward()->level() == 1) element->controller = {};
  // The cells were taken away in the frame the window opened, while the guides start about a
  // second later, so the chain meets the empty element.
  ASSERT_TRUE(UntilGuide(60004)) << "the first reward's step is passed over, not shown with no target";
  EXPECT_FALSE(guide.IsFinished(60003)) << "and stays for a later opening";
  EXPECT_EQ(preparedCount, 0) << "the chain goes on";
}

TEST_F(Halloween2020MainWindowTest, AGuideLeftAloneTimesOutSavesAndEndsTheChain) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  // Leaves 60002 as the only guide, so the chain ends with it.
  for (int step : {60003, 60004, 60005, 60006}) guide.SaveStep(step);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UntilGuide(60002));
  // Nobody touches the screen. The guide must give up by itself within these 31 s, or the window
  // would never become ready.
  Seconds(31);
  EXPECT_TRUE(guide.IsFinished(60002));
  EXPECT_EQ(preparedCount, 1);
}

TEST_F(Halloween2020MainWindowTest, TheTrackTakesTheModelsReadyMadeCellsFirst) {
  FinishGuides();
  // Fills the model's stock before the window opens, so that the track finds it ready.
  Halloween2020ActivityModel::Instance()->PreloadResources();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  int cells = 0;
  for (const auto& element : window->Rewards())
    if (element && element->controller.get()) ++cells;
  ASSERT_GT(cells, 0);
  // Each call hands out one cell and takes it from the stock, so counting until null gives what
  // the track left behind.
  int left = 0;
  while (Halloween2020ActivityModel::Instance()->GetPreloadCell()) ++left;
  // The stock minus the cells in use, but not below 0: with more cells than stock the track has to
  // make the rest itself.
  EXPECT_EQ(left, std::max(0, Halloween2020ActivityModel::MAIN_UI_CELL_POOL_COUNT - cells))
      << "each track cell took one of the model's ready-made cells first";
}


}  // namespace
}  // namespace halloween2020mainwindowtest
