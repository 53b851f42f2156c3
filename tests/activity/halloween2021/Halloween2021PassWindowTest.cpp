// The Halloween 2021 battle pass window on the engine's frame step: the
// level-up show (one fill a second, later cells masked), where the list opens,
// the currency-bar events, the golden pass bought while open, the notch
// placement, the key window's price, the self-close when the pass ends, and
// the first-visit guide (its slide and steps).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021PassGuide.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/UIManager.h"

namespace halloween2021passwindowtest {
namespace {

using namespace halloween2021test;
using W = Halloween2021BattlePassMainUIController;

// A pass of `cells` levels whose level i needs 10 x (i + 1) experience, and
// the four guide rows.
Json LongPass(int cells) {
  // Starts from the fixture's PassConfig() and replaces just the reward line and the guide rows,
  // so prices, times and the shop key stay as that config has them.
  Json pass = PassConfig();
  Json line = Json::array();
  // Row i asks 10 x (i + 1): level 0 needs 10, level 1 needs 20, level 2 needs 30. Reaching level
  // 3 therefore takes 60 experience, and the bar at level 3 counts towards 40.
  for (int i = 0; i < cells; ++i)
    line.push_back({{"Level", i}, {"Coins", 10 * (i + 1)}, {"FreeReward", 2}, {"FreeRewardCount", 5},
                    {"GoldenReward", 1}, {"GoldenRewardCount", 1}});
  pass["rewardline"] = line;
  Json guide = Json::array();
  for (int i = 1; i <= 4; ++i)
    guide.push_back({{"Id", i}, {"ShowHand", i > 1}, {"MaskType", 1}, {"MaskParm1", 100}, {"MaskParm2", 100},
                     {"TextKey", "UI_Halloween_2021_passguide_step" + std::to_string(i)}, {"NpcScale", 1.0}});
  pass["guide"] = guide;
  return pass;
}

// The window is driven by whole frames and read back through node paths, animator states and the
// saved pass record. Tests that are not about the first visit call GuideDone() before opening,
// since the guide would otherwise take over the list and the touches.
class Halloween2021PassWindowTest : public Halloween2021Fixture {
 protected:
  // The time scale is global to the engine and the guide test halves it. Resetting it here also
  // covers a test that returns early from a failed ASSERT, which would leave the next one at half
  // speed.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    Halloween2021Fixture::TearDown();
  }
  // Converts to frames at 60 a second; the added 0.5 rounds to the nearest frame instead of
  // cutting down. 1.2 s gives 72 frames, 0.62 s gives 37.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static W* Window() { return UIManager::Instance()->GetUIWindow<W>(); }
  // The one frame after Open lets the window's first update run, so callers see it laid out rather
  // than merely created.
  static W* OpenWindow() {
    W* w = W::Open(false);
    Step();
    return w;
  }
  // Writes the last step straight into the saved record. It has to come before the window opens,
  // because opening is what starts or resumes the guide.
  static void GuideDone() { PassRecord().GuideStep = CommonBattlePassActivityModel::Step5; }
  // A null root, a missing path and an inactive parent all count as not shown, so a false result
  // alone does not prove that the node exists.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static std::string StateOf(W* w, int level, const char* group) {
    engine::GameObject* cell = w->RewardCell(level);
    engine::GameObject* g = cell ? cell->Find(group) : nullptr;
    auto* animator = g ? g->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->CurrentState() : "<none>";
  }
  static bool Reached(W* w, int level) { return Shown(w->RewardCell(level), "Root/LevelBG/LevelNormal"); }
  // The list moves left as it scrolls on, so the value is zero or negative; with cell 2 at the
  // left edge it is -175 * 2 = -350.
  static float ContentX(W* w) { return w->Content()->LocalPosition().x; }
};

// The 65 experience passes the rows of 10, 20 and 30 and leaves 5. The model queues the three
// levels in LevelUpList; the window empties that list on opening and plays them from its own
// PendingLevels.
TEST_F(Halloween2021PassWindowTest, LevelsReachedWhileClosedFillOneASecondAndKeepTheLaterCellsMasked) {
  Reload(EventConfig(), LongPass(12));
  GuideDone();
  Pass().AddExp(10 + 20 + 30 + 5);  // levels 1, 2 and 3, 5 experience on
  ASSERT_EQ(Pass().LevelUpList(), (std::vector<int>{1, 2, 3}));
  W* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Pass().LevelUpList().empty()) << "the window took the pending levels";
  // The first pending level's cell shows reached at once; the two later ones stay masked.
  EXPECT_TRUE(Reached(w, 1));
  EXPECT_FALSE(Reached(w, 2));
  EXPECT_FALSE(Reached(w, 3));
  EXPECT_EQ(StateOf(w, 2, "Root/FreePassGroup"), "normal");
  Seconds(0.5);
  // The bar counts towards the Coins of the row of the level reached (level 1: 20).
  const std::string during = TextOf(w->gameObject(), "Root/TopGroup/LevelProgressGroup/__ProgressText");
  // Just the text from the slash on is compared, because the number before it is still counting up
  // half a second into the fill.
  EXPECT_EQ(during.substr(during.find('/')), "/20") << during;
  // At 1.1, 2.1 and 3.1 s: one more cell opened each time.
  for (int opened = 1; opened <= 3; ++opened) {
    // The first wait is 0.6 s because 0.5 s has already run, which puts the checks at 1.1, 2.1 and
    // 3.1 s, a tenth of a second after each fill ends.
    Seconds(opened == 1 ? 0.6 : 1.0);
    for (int level = 1; level <= 3; ++level) {
      // After the first fill level 1 is claimable while 2 and 3 still look unreached; after the
      // third nothing is masked.
      EXPECT_EQ(Reached(w, level), level <= opened) << opened << " fills done, level " << level;
      EXPECT_EQ(StateOf(w, level, "Root/FreePassGroup"), level <= opened ? "AvailableState" : "normal")
          << opened << " fills done, level " << level;
    }
    // A level leaves the queue when its fill ends, so the sizes seen are 2, 1 and 0.
    EXPECT_EQ(w->PendingLevels().size(), static_cast<size_t>(3 - opened));
  }
  // Then the bar fills to the experience held (5 of level 3's 40).
  Seconds(1);
  EXPECT_EQ(TextOf(w->gameObject(), "Root/TopGroup/LevelProgressGroup/__ProgressText"), "5/40");
  EXPECT_EQ(TextOf(w->gameObject(), "Root/TopGroup/LevelProgressGroup/LevelGroup/LevelBG/__LevelText"), "3");
}

// The list opens at -175 times the index of the first waiting cell, or of the last claimed one if
// none waits. Index 10 of 12 is expected at 7 cells, the limit of the opening position on that
// track, and the 3-cell track stays at 0.
TEST_F(Halloween2021PassWindowTest, TheListOpensAtTheFirstWaitingRewardOrTheLastClaimedOne) {
  struct Case {
    const char* what;
    int cells;
    int claimable;     // first CANGET cell (-1: none)
    int lastClaimed;   // last GETFINISH cell (-1: none)
    float x;
  };
  for (const Case& c : {Case{"reward at 10 of 12", 12, 10, 9, -175 * 7}, Case{"reward at 2 of 12", 12, 2, 1, -175 * 2},
                        Case{"none waiting, 4 claimed", 12, -1, 3, -175 * 3}, Case{"nothing yet", 12, -1, -1, 0},
                        Case{"reward at 2 of a 3-cell track", 3, 2, 1, 0}}) {
    Reload(EventConfig(), LongPass(c.cells));
    GuideDone();
    auto& cells = PassRecord().RewardLineCell;
    // Cells up to lastClaimed are claimed, the claimable one waits and the rest are locked; -1
    // matches no index. The golden side stays locked throughout, so the free rewards alone decide
    // the position.
    for (int i = 0; i < cells.Count(); ++i) {
      cells[i]->FreeRewardState = i <= c.lastClaimed ? CommonBattlePassActivityModel::GETFINISH
                                  : i == c.claimable ? CommonBattlePassActivityModel::CANGET
                                                     : CommonBattlePassActivityModel::LOCK;
      cells[i]->GoldenRewardState = CommonBattlePassActivityModel::LOCK;
    }
    // The capturing handler is in place just while the window opens. The saved one goes back
    // before the ASSERT below, which could otherwise return with the capture still installed.
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    auto saved = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
    W* w = OpenWindow();
    engine::Debug::SetHandler(saved);
    ASSERT_NE(w, nullptr) << c.what;
    Step(30);  // and it stays there
    EXPECT_FLOAT_EQ(ContentX(w), c.x) << c.what;
    // A track shorter than the list's window is a configuration error, not a scroll past its start.
    EXPECT_EQ(log->Contains("configuration error"), c.cells < W::kVisibleCells) << c.what;
    // Closes the window and gives it two frames to go, so the next case opens a new one on its own
    // reward line.
    w->OnCloseClick();
    Step(2);
  }
}

// Opening sends the flag false and closing sends it true, next to one close event. The bus
// delivers on a later frame, hence the Step calls before each comparison.
TEST_F(Halloween2021PassWindowTest, TheMainWindowsCurrencyBarHidesWhileThePassIsOpenAndTheSceneHearsItClose) {
  GuideDone();
  std::vector<bool> states;
  int closes = 0;
  auto* bus = EventDispatcher::Instance();
  auto a = bus->AddEventListener(W::kCurrencyEvent, [&](BaseEvent& e) {
    // The main window reads the flag as the event's one datum.
    ASSERT_EQ(e.datas.size(), 1u);
    // The pointer form of any_cast yields null for a datum of another type instead of throwing, so
    // a wrong type shows up as a failed check. An ASSERT in here leaves the handler, not the test.
    const bool* on = std::any_cast<bool>(&e.datas[0]);
    ASSERT_NE(on, nullptr);
    states.push_back(*on);
  });
  auto b = bus->AddEventListener(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE, [&](BaseEvent&) { ++closes; });
  W* w = OpenWindow();
  Step();
  EXPECT_EQ(states, (std::vector<bool>{false}));
  w->OnCloseClick();
  w->OnCloseClick();  // a second press while closing sends nothing more
  Step(2);
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Window(), nullptr);
  // Both handlers capture locals of this test by reference, and the dispatcher outlives it, so
  // they have to be removed before the test returns.
  bus->RemoveEventListener(W::kCurrencyEvent, a);
  bus->RemoveEventListener(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE, b);
}

TEST_F(Halloween2021PassWindowTest, TheGoldenPassBoughtWhileOpenHidesTheBuyButtonAndUnlocksTheReachedGoldenRewards) {
  GuideDone();
  Pass().AddExp(10);  // level 1 reached
  // Dropping the pending level keeps the level-up show from running, which would mask cells and
  // change the animator states read below.
  Pass().LevelUpList().clear();
  W* w = OpenWindow();
  ASSERT_FALSE(w->IsHasGolden());
  EXPECT_TRUE(Shown(w->gameObject(), "Root/PassBuyAreaGroup/ButtonGroup/BuyButton"));
  EXPECT_EQ(StateOf(w, 1, "Root/GoldPassGroup"), "LockedState");
  // A tap on a golden claim without the pass does nothing.
  w->OnGetGoldenReward(*PassRecord().RewardLineCell[1], nullptr);
  // The record already says claimable while the cell shows LockedState: reaching the level sets
  // the golden state, and owning the pass is checked at the claim.
  EXPECT_EQ(CellState(1, true), CommonBattlePassActivityModel::CANGET);
  // The store delivers the key to the model; the window only hears of it.
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  Step(2);
  EXPECT_TRUE(w->IsHasGolden());
  EXPECT_FALSE(Shown(w->gameObject(), "Root/PassBuyAreaGroup/ButtonGroup/BuyButton"));
  // Two frames after the purchase the cell is still in its unlock clip; a second later it has
  // settled in AvailableState. Level 2 was not reached, so it goes to neither.
  EXPECT_EQ(StateOf(w, 1, "Root/GoldPassGroup"), "unlock");
  Seconds(1);
  EXPECT_EQ(StateOf(w, 1, "Root/GoldPassGroup"), "AvailableState");
  EXPECT_EQ(StateOf(w, 2, "Root/GoldPassGroup"), "normal");
  w->OnGetGoldenReward(*PassRecord().RewardLineCell[1], w->RewardCell(1)->Find("Root/GoldPassGroup"));
  EXPECT_EQ(CellState(1, true), CommonBattlePassActivityModel::GETFINISH);
  ASSERT_FALSE(shownRewards.empty());
  EXPECT_EQ(shownRewards.back(), (std::vector<std::pair<int, int>>{{2, 7}}));
}

TEST_F(Halloween2021PassWindowTest, OnANotchedScreenThePartsMove60RightExceptInLandscapeRight) {
  GuideDone();
  W* w = OpenWindow();
  engine::GameObject* front = w->gameObject()->Find("Root/Halloween2021BattlePassMainUIFrontCell");
  engine::GameObject* step1 = w->gameObject()->Find("Root/GameGuide/__Step1");
  // The starting positions are read once, before the first placement. Each orientation is then
  // checked against them, so a shift added to the current position would fail on the second pass
  // with 120 instead of 60.
  const engine::Vector3 front0 = front->transform()->LocalPosition();
  const engine::Vector3 step0 = step1->transform()->LocalPosition();
  for (int orientation : {1, 2, 3, 4, 0}) {
    w->PlaceForOrientation(orientation);
    const float dx = orientation == 4 ? 0 : W::kNotchShift;
    EXPECT_FLOAT_EQ(front->transform()->LocalPosition().x, front0.x + dx) << orientation;
    EXPECT_FLOAT_EQ(step1->transform()->LocalPosition().x, step0.x + dx) << orientation;
    EXPECT_FLOAT_EQ(front->transform()->LocalPosition().y, front0.y) << orientation;
  }
}

TEST_F(Halloween2021PassWindowTest, TheKeyPriceFallsBackToTheShopRowsPriceAndBuyingClosesTheWindow) {
  // The price is changed in the shop row before the window opens, so the text "$9.99" can come
  // from that row alone.
  GameConfigManager::Instance()->ShopConfigsDic[9101]->Price = 9.99f;
  auto* key = Halloween2021DiamondKeyController::Open(false);
  ASSERT_NE(key, nullptr);
  Step();
  EXPECT_TRUE(key->View().MissingPaths().empty()) << "the key window binds every child it names";
  ASSERT_TRUE(key->View().__PriceTextText);
  EXPECT_EQ(key->View().__PriceTextText->text(), "$9.99");
  ASSERT_TRUE(key->View().OkButtonButton);
  // Runs the button's own listeners, so the check covers the binding as well as the handler behind
  // it.
  key->View().OkButtonButton->onClick.Invoke();
  Step(2);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Halloween2021DiamondKeyController>(), nullptr);
  EXPECT_FALSE(PassRecord().IsBuyGoldenRoll()) << "the store delivers the key, never the window";
}

TEST_F(Halloween2021PassWindowTest, ThePassWindowClosesItselfOnceWithinASecondOfThePassEnding) {
  GuideDone();
  int closes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE,
                                                             [&](BaseEvent&) { ++closes; });
  OpenWindow();
  // Two seconds with the pass still running show that the window does not close on its own before
  // the end.
  Seconds(2);
  ASSERT_NE(Window(), nullptr);
  now = kEnd + 1;
  // The fixture's clock jumped past the end at once, but the window notices on its own periodic
  // check; 63 frames cover a full second of it.
  Seconds(1.05);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(closes, 1);
  EventDispatcher::Instance()->RemoveEventListener(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE, token);
}

TEST_F(Halloween2021PassWindowTest, TheFirstVisitGuideSlidesTheListAfterARealTimePauseThenClaimsLevelZero) {
  Reload(EventConfig(), LongPass(12));
  W* w = OpenWindow();
  EXPECT_TRUE(w->View().MissingPaths().empty()) << "the pass window binds every child it names";
  auto& guide = Halloween2021GuideController::Instance();
  ASSERT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step1);
  EXPECT_EQ(CellState(0, false), CommonBattlePassActivityModel::CANGET) << "the first visit opens cell 0";
  ASSERT_NE(guide.Mask(), nullptr);
  EXPECT_TRUE(guide.Mask()->gameObject()->ActiveInHierarchy());
  EXPECT_FALSE(Pass().IsHasReward()) << "no waiting reward before the guide ends";
  // Any touch at step 1; the pause runs on real time, the slide on game time.
  engine::Time::SetTimeScale(0.5f);
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Outside, {}, {});
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step2);
  Seconds(1.1);
  // At half speed a pause on game time would last 2.4 s. Still waiting at 1.1 s and sliding at 1.3
  // s therefore pins it to 1.2 s of real time.
  EXPECT_EQ(guide.PositionIndex(), -1);
  Seconds(0.2);
  EXPECT_EQ(guide.PositionIndex(), 0) << "the slide starts after 1.2 s of real time";
  engine::Time::SetTimeScale(1);
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});  // a touch during the slide changes nothing
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step2);
  // Legs 0 -> -1225 -> -2275 -> 0, 1.2 s of game time each (the first began at half speed).
  struct Sample {
    double after;
    float x;
    int leg;
  };
  // The slide has run for 0.1 s at half speed, which is 0.05 s of game time, so 1.15 s remain of
  // the first leg.
  Seconds(1.2 - 0.1 * 0.5);
  EXPECT_NEAR(ContentX(w), -1225, 80);
  // Each sample waits on from the one before: halfway through the second leg (-1750), its end,
  // halfway back (-1137.5), then the start. The tolerance of 80 covers about two frames of the
  // last leg, which averages 2275 / 72 = 32 units a frame; the extra 0.02 s lets it finish.
  for (const Sample& s : {Sample{0.6, (-1225 - 2275) / 2.f, 1}, Sample{0.6, -2275, 2}, Sample{0.6, -2275 / 2.f, 2},
                          Sample{0.62, 0, 3}}) {
    Seconds(s.after);
    EXPECT_NEAR(ContentX(w), s.x, 80) << "leg " << s.leg;
  }
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step3);
  EXPECT_FALSE(guide.Scrolling());
  // Step 3: only a touch inside the hole claims level 0's free reward.
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Outside, {}, {});
  EXPECT_EQ(CellState(0, false), CommonBattlePassActivityModel::CANGET);
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  EXPECT_EQ(CellState(0, false), CommonBattlePassActivityModel::GETFINISH);
  ASSERT_EQ(shownRewards.size(), 1u);
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step4) << "the reward window's close moves on";
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Outside, {}, {});
  Step();
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step5);
  auto* closing = UIManager::Instance()->GetUIWindow<Halloween2021GuideUIController>();
  ASSERT_NE(closing, nullptr);
  EXPECT_FALSE(guide.Mask()->gameObject()->ActiveInHierarchy());
  // The closing window binds every child it names; its OK closes it.
  EXPECT_TRUE(closing->View().MissingPaths().empty());
  ASSERT_TRUE(closing->View().OKButtonButton);
  closing->View().OKButtonButton->onClick.Invoke();
  Step(30);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021GuideUIController::kLayout));
}

TEST_F(Halloween2021PassWindowTest, AWindowOpenedWithTheSlideCutShortSkipsToTheClaim) {
  Reload(EventConfig(), LongPass(12));
  // The step is written after InitGuideData(), so Step2 stands whatever that call leaves there. A
  // saved Step2 means the slide had begun but not finished.
  Pass().InitGuideData();
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step2;
  OpenWindow();
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step3);
  // Level 0 claimed before: a touch inside the hole goes straight on.
  PassRecord().RewardLineCell[0]->FreeRewardState = CommonBattlePassActivityModel::GETFINISH;
  Halloween2021GuideController::Instance().OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step4);
  // With level 0 already claimed there is no reward window whose close could advance the guide, so
  // the touch itself has to do it.
  EXPECT_TRUE(shownRewards.empty());
}

}  // namespace
}  // namespace halloween2021passwindowtest
