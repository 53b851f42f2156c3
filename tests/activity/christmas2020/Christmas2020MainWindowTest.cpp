// The Christmas 2020 main window: the track's cells (front cell, seven level
// cells and a spare) and their recycling while scrolling, the golden sweep's
// timing, the order of a level-up replay, the guide chain's analytics steps,
// the bundle states, the header's follow-up after bought coins, one tip at a
// time, the stages strip's one gift window per stage, and the shipped layout
// drawn to a picture.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/christmas2020/Christmas2020TrackView.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/ObjectLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/UIParticleOrder.h"
#include "ui/effects/EffectManager.h"

namespace christmas2020mainwindowtest {
namespace {

using namespace Corvane;
using christmas2020test::Christmas2020Fixture;
using christmas2020test::Json;
using Element = Christmas2020MainUIScrollViewElement;

// These are the guide steps the tests mark as done when guides are not their subject. Six numbers
// cover seven steps of the chain, because the level-bundle step and the help step both run as
// 70004.
constexpr int kSteps[] = {70002, 70003, 70004, 70005, 70006, 70007};

// A track of levels 0 to `levels`, 100 coins a level; every third golden reward a chest.
Json TrackConfig(int levels) {
  Json config = christmas2020test::SampleConfig();
  // Rows run from 0 to this value inclusive, so TrackConfig(12) yields 13 reward rows and 13
  // entries in Rewards(). The front cell is not a row and comes on top of them.
  config["activityconfig"][0]["maxLevel"] = levels;
  config["rewards"] = Json::array();
  // Rows are pushed in level order from 0, so a row's index equals its level, which lets a test
  // patch rewards[level] directly. The golden type is 3, a chest, where level % 3 is 2: levels 2,
  // 5, 8 and 11 on a 12-level track.
  for (int level = 0; level <= levels; ++level)
    config["rewards"].push_back({{"level", level},
                                 {"freeRewardType", 1},
                                 {"freeReward", 2},
                                 {"freeRewardCount", 10 * level + 5},
                                 {"goldenRewardType", level % 3 == 2 ? 3 : 1},
                                 {"goldenReward", 1},
                                 {"goldenRewardCount", 1}});
  // The single row for level 0 serves the whole track: the replay from level 4 to 6 also consumes
  // 100 coins per level. The expected "80/100" and "10/100" texts depend on this number.
  config["levelupcoins"] = Json::array({{{"level", 0}, {"coins", 100}}});
  // The tests' expected numbers come from here. Ids 9 and 10 come back as the textConst of the
  // reward and level tips, and 103 and 104 (0.2 and 0.3) add up to the 0.5 s expected between
  // closing the lock line and the new level number. Changing a value here means changing those
  // expectations too.
  config["consts"] = Json::array({{{"id", 1}, {"value", "UI_Christmas_2020_main_max"}},
                                  {{"id", 9}, {"value", "UI_Christmas_2020_main_tip_reward"}},
                                  {{"id", 10}, {"value", "UI_Christmas_2020_main_tip_level"}},
                                  {{"id", 11}, {"value", "UI_Christmas_2020_main_tip_lock"}},
                                  {{"id", 102}, {"value", "0.5"}},
                                  {{"id", 103}, {"value", "0.2"}},
                                  {{"id", 104}, {"value", "0.3"}},
                                  {{"id", 105}, {"value", "0.4"}},
                                  {{"id", 106}, {"value", "0.1"}},
                                  {{"id", 107}, {"value", "0.6"}}});
  return config;
}

// Adds to the shared fixture a counter of the window's ready announcements and helpers that step
// frames, read the window's texts and look up track entries. Tests set the record and the guides
// first, then open the window, because the opening acts on what it finds there.
class Christmas2020MainWindowTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    listeners = std::make_unique<activityui::ListenerSet>();
    listeners->Add(Christmas2020MainUIController::EVENT_PREPARED, EventListener([this](BaseEvent&) { ++preparedCount; }));
  }
  void TearDown() override {
    // The listener captures this fixture, so it is dropped before the base class takes its own
    // state down.
    listeners.reset();
    Christmas2020Fixture::TearDown();
  }
  // Time runs at 60 frames a second. The added 0.5 rounds to the nearest frame, as the cast alone
  // cuts off: 3.493 s is 209.58 frames, which becomes 210 instead of 209.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Called before the window opens, so that the opening finds no step to show and reaches its
  // ready announcement without a touch.
  static void FinishGuides() {
    for (int step : kSteps) WorldGuideManager::Instance()->SaveStep(step);
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(std::string("ROOT/BackgroundImage/") + path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  Christmas2020MainUIController* OpenMain() {
    auto* window = Christmas2020MainUIController::OpenAuto(false, false);
    // A fatal ASSERT cannot be used in a function that returns a value, so this reports the
    // failure and still returns null. That is why callers assert the pointer again before using
    // it.
    EXPECT_NE(window, nullptr);
    return window;
  }
  void UntilPrepared(double seconds = 20) {
    // Stops at the first announcement or after the time limit, 1200 frames by default, without
    // reporting which. Callers that depend on the window being ready check preparedCount
    // afterwards. With the count already above zero the loop does not run at all, so a test that
    // reopens the window sets it back to 0 first.
    for (int i = 0; i < static_cast<int>(seconds * 60) && preparedCount == 0; ++i) Step(1);
  }
  static void Touch(GGTouchMaskEnum where) { WorldGuideManager::Instance()->OnTouchMaskEvent(where, {0, 0}, {0, 0}); }
  static bool UntilGuide(int step) {
    // Waits at most 180 frames, or 3 s. The check comes before the frame, so a step that is
    // already running is accepted at once and no time passes.
    for (int i = 0; i < 180; ++i) {
      if (WorldGuideManager::Instance()->IsRunning && WorldGuideManager::Instance()->CurrentStep == step) return true;
      Step(1);
    }
    return false;
  }
  static Christmas2020MainUIMiddleCellController* CellOf(const Element& e) {
    // Entries outlive their cells: an entry that is scrolled out of the pool's range has no
    // controller, and this returns null for it. A controller of another type gives null as well.
    // Tests that loop over the whole track have to skip such entries.
    return e.valid() ? dynamic_cast<Christmas2020MainUIMiddleCellController*>(e.controller.get()) : nullptr;
  }
  static const Element* EntryOfLevel(Christmas2020MainUIController* w, int level) {
    // Searches by the reward's level and not by index, passing over entries without a reward. The
    // pointer refers to an element the window owns, and it is null when the track has no such
    // level.
    for (const auto& e : w->Rewards())
      if (e->reward() && e->reward()->level() == level) return e.get();
    return nullptr;
  }
  static int ValidCount(Christmas2020MainUIController* w) {
    int n = 0;
    for (const auto& e : w->Rewards()) n += e->valid();
    return n;
  }
  // Every entry's golden state, in track order.
  static std::vector<int> GoldenStates(Christmas2020MainUIController* w) {
    // The state is read from the entries, not from their cells, so levels outside the pool's range
    // are covered too. A 12-level track gives 13 values, although the pool has just eight cells.
    std::vector<int> out;
    for (const auto& e : w->Rewards()) out.push_back(e->gs());
    return out;
  }
  // Golden states with the ticket at level 4 of a 12-level track: reached levels open, level 1 as claimed.
  static std::vector<int> LitToFour(bool levelOneClaimed) {
    std::vector<int> out;
    // The conditions are tried in order: above level 4 gives 1, then a claimed level 1 gives 3,
    // and the rest give 2. With the claim the list is 2, 3, 2, 2, 2 followed by eight times 1.
    for (int level = 0; level <= 12; ++level) out.push_back(level > 4 ? 1 : level == 1 && levelOneClaimed ? 3 : 2);
    return out;
  }
  static bool PurchasedShown(Christmas2020MainUIController* w) {
    engine::GameObject* group =
        w->gameObject()->Find("ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/PurchasedButtonGroup");
    // A missing group counts as not shown. ActiveSelf looks at the group's own switch and not at
    // its parents, so the answer does not depend on whether the window itself is visible.
    return group && group->ActiveSelf();
  }

  // Number of EVENT_PREPARED announcements since the test began or last set it to 0. Besides
  // ending UntilPrepared, it lets tests prove that an opening announces itself once and not twice.
  int preparedCount = 0;
  // Held by pointer so that TearDown can end the subscription at a chosen moment, ahead of the
  // base fixture's own teardown.
  std::unique_ptr<activityui::ListenerSet> listeners;
};

TEST_F(Christmas2020MainWindowTest, TheLevelGroupSitsOnTheUiLayerAndRisesOverAGivenCanvasOnItsSortingLayer) {
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  engine::GameObject* group = window->gameObject()->Find("ROOT/BackgroundImage/LevelProgressGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Layer(), engine::ObjectLayers::UI);
  engine::GameObject* other = engine::GameObject::Create("Other", nullptr, true);
  auto* canvas = other->AddComponent<engine::Canvas>();
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 40;
  // The group gets its own overriding canvas, which takes the sorting layer of the given one and
  // an order one higher: 40 becomes 41. Passing null below ends the override again, while the
  // component stays on the group.
  window->SetLevelGroupLayer(canvas);
  auto* own = group->GetComponent<engine::Canvas>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->overrideSorting);
  EXPECT_EQ(own->sortingLayerName, "UI");
  EXPECT_EQ(own->sortingOrder, 41);
  window->SetLevelGroupLayer(nullptr);
  EXPECT_FALSE(own->overrideSorting);
  engine::Destroy(other);
}

// ---- the track -------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, TheTrackHasAFrontCellSevenLevelCellsASpareAndLaysOutByWidth) {
  List(TrackConfig(20), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Christmas2020MainUIScrollViewController* view = window->TrackView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(window->FrontCell(), nullptr);
  ASSERT_EQ(window->Rewards().size(), 21u) << "levels 0 to 20, the front cell apart";
  EXPECT_EQ(view->childCount(), 22);
  EXPECT_EQ(view->pool().size(), 8u) << "seven level cells and the spare";
  // The pool's eight cells cover positions 0 to 7. Position 0 belongs to the static front cell, so
  // seven positions are left for level cells, and these are entries 0 to 6. The later entries
  // exist without a controller.
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(window->Rewards()[static_cast<size_t>(i)]->controller.get() != nullptr, i <= 6) << "entry " << i;
  Step(2);
  // Level 1 is the current one: the lock line sits on level 2's entry (172 wide), the others are 136.
  float widths = 0;
  for (const auto& e : view->children()) widths += e->width();
  // The 22 children are the front cell with 80, twenty ordinary entries with 136 and the one with
  // the lock line with 172, which makes 2972.
  EXPECT_FLOAT_EQ(widths, 80 + 20 * 136 + 172);
  // The 40 is the padding of both ends, 20 each, and 22 children have 21 gaps of 8 between them.
  // The content is therefore 40 + 2972 + 168 = 3180 wide.
  EXPECT_FLOAT_EQ(view->content()->Size().x, 40 + widths + 8 * 21);
  EXPECT_TRUE(EntryOfLevel(window, 2)->lockTarget);
  // The distance is made of level 1's own width and one gap, 144. The wider lock-line entry grows
  // to its right and so does not move its own left edge, just those of the entries after it.
  EXPECT_FLOAT_EQ(EntryOfLevel(window, 2)->x() - EntryOfLevel(window, 1)->x(), 136 + 8);
  // The front cell sits at the left padding once the track is scrolled to its start.
  view->ScrollTo(0, 0, nullptr);
  Step(1);
  EXPECT_FLOAT_EQ(view->content()->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(view->children()[0]->x(), 20);
  // A target beyond the end stops at the content's limit.
  view->ScrollTo(999, 0, nullptr);
  EXPECT_FLOAT_EQ(view->content()->anchoredPosition.x, view->xLimit());
}

// A chest's box effect masks its glow with sprite masks that sort with the
// canvas the cell draws in.
TEST_F(Christmas2020MainWindowTest, TheBoxEffectsMasksTakeTheSortingOrderOfTheirCanvas) {
  List(TrackConfig(20), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Step(2);
  int masks = 0;
  for (engine::SpriteMask* mask : window->gameObject()->GetComponentsInChildren<engine::SpriteMask>(false)) {
    // The cells carry other sprite masks too, such as Mask_Box2 for cards. The name keeps the
    // check to the chests' masks.
    if (mask->gameObject()->Name() != "Mask_Box1") continue;
    ++masks;
    engine::Canvas* canvas = FindSortingCanvas(mask->gameObject());
    ASSERT_NE(canvas, nullptr);
    // The front order is one above the canvas and the back order equals it, so the mask's range is
    // one order wide and moves along with the canvas. Fixed orders would miss the glow as soon as
    // the window is drawn at another order.
    EXPECT_EQ(mask->frontSortingOrder, canvas->sortingOrder + 1);
    EXPECT_EQ(mask->backSortingOrder, canvas->sortingOrder);
    EXPECT_EQ(mask->gameObject()->Layer(), canvas->gameObject()->Layer());
  }
  // Without this count the test would also pass if the loop found no chest mask and checked
  // nothing.
  EXPECT_GT(masks, 0) << "the chests of levels 2 and 5 show their box effects";
}

// Each side draws what the row's type makes it: the count hides for a chest
// and a card, a card and a golden chest glow (with their own mask), a free
// chest does not, and a tap explains the side (a token with text 23, a
// locked golden side without naming its chest).
TEST_F(Christmas2020MainWindowTest, EachSideShowsItsCountGlowAndTipByItsRewardType) {
  Json config = TrackConfig(6);
  auto side = [&](int level, const char* prefix, int type, int id) {
    // Row index and level agree because TrackConfig writes the rows in order from level 0. The
    // prefix "free" or "golden" selects which side's type and id are replaced, and the side's
    // count stays as it was.
    auto& row = config["rewards"][static_cast<size_t>(level)];
    row[std::string(prefix) + "RewardType"] = type;
    row[std::string(prefix) + "Reward"] = id;
  };
  // Together with the untouched level 1, these rows put types 1 to 4 on the track: 4 is a card, 3
  // a chest and 2 a token. Chests appear on both sides because only the golden one is expected to
  // glow.
  side(2, "free", 4, 0);
  side(2, "golden", 3, 1);
  side(3, "free", 3, 1);
  side(3, "golden", 2, 7);
  side(4, "free", 2, 7);
  List(config, "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  auto shown = [](engine::GameObject* go, const char* path) {
    engine::GameObject* node = go ? go->Find(path) : nullptr;
    return node && node->ActiveSelf();
  };
  // One row per side of a level. The two mask columns have a meaning just where glow is true,
  // since they name the mask inside the glow that fits the reward: the first for a chest, the
  // second for a card.
  const struct {
    int level;
    bool gold;
    bool count, glow, chestMask, cardMask;
  } sides[] = {
      {1, true, true, false, false, false},  {1, false, true, false, false, false},
      {2, true, false, true, true, false},   {2, false, false, true, false, true},
      {3, true, true, false, false, false},  {3, false, false, false, false, false},
      {4, false, true, false, false, false},
  };
  for (const auto& c : sides) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.gold ? " golden" : " free"));
    const Element* entry = EntryOfLevel(window, c.level);
    ASSERT_NE(entry, nullptr);
    auto* cell = CellOf(*entry);
    ASSERT_NE(cell, nullptr);
    const std::string group = c.gold ? "Root/GoldPassGroup/" : "Root/FreePassGroup/";
    EXPECT_EQ(shown(cell->gameObject(), (group + "PropsGroup/QuantityText").c_str()), c.count);
    // Slot 0 is the golden side's effect and slot 1 the free side's. The result may be null, which
    // counts as no glow in the next line, the same as an inactive effect.
    engine::GameObject* glow = cell->BoxEffect(c.gold ? 0 : 1);
    EXPECT_EQ(glow && glow->ActiveSelf(), c.glow);
    if (!c.glow) continue;
    EXPECT_EQ(shown(glow, "Mask/Mask_Box1"), c.chestMask);
    EXPECT_EQ(shown(glow, "Mask/Mask_Box2"), c.cardMask);
  }

  // The expected tip for a tap: its type, the id of its text and the reward it names, 0 for none.
  // With no ticket held, a golden tap gives type 1 whatever the reward is, and the reward still
  // decides between text 9 and text 23.
  const struct {
    int level;
    bool gold;
    int type, text, reward;
  } taps[] = {
      {3, false, 3, 9, 1},   // a random chest's contents
      {4, false, 0, 23, 0},  // a token
      {3, true, 1, 23, 0},   // no ticket: the purchase tip, with the token's text
      {2, true, 1, 9, 0},    // no ticket: the chest is not named
  };
  for (const auto& c : taps) {
    SCOPED_TRACE(testing::Message() << "tap on level " << c.level << (c.gold ? " golden" : " free"));
    // Entry and cell are dereferenced without a check because the loop above has already asserted
    // both for levels 2, 3 and 4, and nothing has scrolled since.
    CellOf(*EntryOfLevel(window, c.level))->OnClickReward(c.gold);
    Christmas2020TipController* tip = Christmas2020TipController::Current();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->type, c.type);
    EXPECT_EQ(tip->textConst, c.text);
    EXPECT_EQ(tip->reward(), c.reward);
    Step(1);
  }
}

TEST_F(Christmas2020MainWindowTest, ScrollingMovesOnlyTheCellsThatWrapAndAJumpRebindsThemAll) {
  List(TrackConfig(30), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Christmas2020MainUIScrollViewController* view = window->TrackView();
  view->ScrollTo(0, 0, nullptr);
  Step(2);
  ASSERT_EQ(view->firstIndex(), 0);
  auto bound = [&](int position) { return view->children()[static_cast<size_t>(position)]->valid(); };
  // This is a copy of the pool's order, not a reference. The cells are reordered in place while
  // scrolling, and the comparisons below need to know which cell was where at the start.
  const auto before = view->pool();
  // Two positions forward (entry 3 at the left padding: the first shown is 2):
  // the first two pool cells move to the end and show positions 8 and 9.
  view->ScrollTo(3, 0, nullptr);
  Step(1);
  // The target's left edge comes to rest at the padding of 20, and the gap takes up 8 of that. The
  // last 12 units of the entry before it are still in view, so the first shown position is the
  // target minus one.
  ASSERT_EQ(view->firstIndex(), 2);
  EXPECT_TRUE(view->pool()[6] == before[0]);
  EXPECT_TRUE(view->pool()[7] == before[1]);
  EXPECT_TRUE(view->pool()[0] == before[2]);
  // A cell's index is the first shown position plus its place in the pool: 2 + 6 = 8, and 9 for
  // the next one. The six cells in between keep their positions and need no new data.
  EXPECT_EQ(view->pool()[6].get()->index(), 8);
  EXPECT_EQ(view->pool()[7].get()->index(), 9);
  for (int p = 2; p <= 9; ++p) EXPECT_TRUE(bound(p)) << p;
  // One back: the last cell comes to the front and shows position 1.
  view->ScrollTo(2, 0, nullptr);
  Step(1);
  // before[1] was last in the pool after the previous move, so it is the one to wrap round. It
  // returns to position 1, which it had shown at the start.
  EXPECT_TRUE(view->pool()[0] == before[1]);
  EXPECT_EQ(view->pool()[0].get()->index(), 1);
  // A jump past the pool's length rebinds every cell in pool order.
  view->ScrollTo(21, 0, nullptr);
  Step(1);
  ASSERT_EQ(view->firstIndex(), 20);
  // The first position moves from 1 to 20, further than the eight cells reach, so no cell can keep
  // its entry. Positions 20 to 27 fit on the track, which has 32: the front cell and levels 0 to
  // 30.
  for (int j = 0; j < 8; ++j) EXPECT_EQ(view->pool()[static_cast<size_t>(j)].get()->index(), 20 + j) << j;
  EXPECT_FALSE(bound(2));
  // Back at the start the first pool cell meets the static front entry and shows nothing.
  view->ScrollTo(0, 0, nullptr);
  Step(1);
  // Position 0 has its own static cell, so the pool cell that falls on it is unbound, with index
  // -1, and switched off. Otherwise two cells would lie on top of each other there.
  EXPECT_EQ(view->pool()[0].get()->index(), -1);
  EXPECT_FALSE(view->pool()[0].get()->cellObject()->ActiveSelf());
  EXPECT_TRUE(view->children()[0]->valid()) << "the front cell keeps its own entry";
}

// ---- animations ------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, TheGoldenSweepTakesNineStepsTheButtonFollowsAfterFourAndInputAfterNine) {
  List(TrackConfig(20), "xm-2");
  FinishGuides();
  Record().Level = 3;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  // Two more pool cells, then a jump away and back: positions 1-9 (levels 0-8) show nine level cells.
  Christmas2020MainUIScrollViewController* view = window->TrackView();
  auto layout = window->LoadUIResource(Christmas2020MainUIMiddleCellController::resName);
  ASSERT_TRUE(layout);
  // The sweep's length follows the number of cells bound at the time. Ten pool cells cover
  // positions 0 to 9, and without the front position nine level cells remain, which gives the nine
  // steps in the test's name.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = activityui::InstantiateLayout(*layout, view->transform());
    auto* cell = Christmas2020MainUIMiddleCellController::CreateWithTemplate(view->transform(), go, false, true, false);
    ASSERT_NE(cell, nullptr);
    view->AddPoolElement(cell, cell, true);
  }
  // The jump away is longer than the pool, so on the way back the cells are bound afresh, the two
  // new ones included. Each jump gets a frame of its own before the count is checked.
  view->ScrollTo(20, 0, nullptr);
  Step(1);
  view->ScrollTo(0, 0, nullptr);
  Step(1);
  ASSERT_EQ(ValidCount(window), 9);

  // The record is changed before the event goes out. The event carries just a flag, so whoever
  // handles it finds the ticket's state in the record.
  Record().GoldenTicketState = 4;
  activityui::Dispatch(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {std::any(true)});
  Step(1);
  EXPECT_FALSE(window->inputState());
  // The preference turns to 1 when the sweep starts, not when it ends. Another test uses it to
  // prove that no sweep has begun yet.
  EXPECT_EQ(engine::Preferences::GetInt(Christmas2020ActivityModel::CACHE_ANIMATION_UNLOCK, 0), 1);
  engine::GameObject* purchased =
      window->gameObject()->Find("ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/PurchasedButtonGroup");
  ASSERT_NE(purchased, nullptr);
  // A start delay of 0.2 s and nine steps of 0.261 s make 2.549 s. The button is due 1.044 s
  // later, at 3.593 s, and input at 4.898 s. The waits below look about 0.1 s before and after
  // each moment: 3.493, 3.693, 4.798 and 4.998 s.
  const double sweep = 0.2 + 9 * 0.261;
  Seconds(sweep + 4 * 0.261 - 0.1);
  EXPECT_FALSE(purchased->ActiveSelf()) << "the button group waits 4 x 0.261 s after the sweep";
  Seconds(0.2);
  EXPECT_TRUE(purchased->ActiveSelf());
  EXPECT_FALSE(window->inputState());
  Seconds(5 * 0.261 - 0.2);
  EXPECT_FALSE(window->inputState()) << "input returns 9 x 0.261 s after the sweep";
  Seconds(0.2);
  EXPECT_TRUE(window->inputState());
  auto* first = CellOf(*window->Rewards()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->goldState->state(), 3) << "the first entry's golden badge ends claimed";
  EXPECT_EQ(CellOf(*EntryOfLevel(window, 2))->goldState->state(), 2) << "a reached level's golden reward opens";
  // The record is at level 3, so level 2 opens with state 2 while level 6 stays at 1. Both are
  // among the nine bound levels, 0 to 8, so their cells can be read directly.
  EXPECT_EQ(CellOf(*EntryOfLevel(window, 6))->goldState->state(), 1) << "an unreached one waits";
}

// The golden reward window of a delivery in the lobby hides the main window
// (in the middle of its sweep when the ticket's notice did not show) and
// opens it again: the same window comes back with what the ticket unlocked.
TEST_F(Christmas2020MainWindowTest, HiddenInTheMiddleOfItsGoldenSweepTheWindowComesBackWithTheRewardsUnlocked) {
  List(TrackConfig(12), "xm-2");
  FinishGuides();
  Record().Level = 4;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  Record().GoldenTicketState = 5;
  activityui::Dispatch(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {std::any(true)});
  // This stops 0.772 s into the sweep, after the delay and two of its steps. Level 4 is the fifth
  // entry and has not had its turn, so hiding the window now interrupts the sweep with reached
  // rewards still unlit.
  Seconds(0.2 + 2 * 0.261 + 0.05);
  ASSERT_TRUE(window->Busy()) << "the sweep is under way";
  EXPECT_EQ(EntryOfLevel(window, 4)->gs(), 0) << "not swept yet";
  ASSERT_TRUE(Christmas2020Windows::Instance().hideMain);
  Christmas2020Windows::Instance().hideMain();
  Step(2);
  ASSERT_FALSE(window->mIsOpen);

  // Without this reset UntilPrepared would return at once on the first opening's announcement, and
  // the checks would look at a window that is still opening.
  preparedCount = 0;
  ASSERT_EQ(Christmas2020MainUIController::OpenAuto(true, false), window) << "the hidden window, shown again";
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  EXPECT_TRUE(window->inputState());
  // The entries of the whole track are compared, including those without a cell. The loop below
  // then checks that the cells that are bound show the same states as their entries.
  EXPECT_EQ(GoldenStates(window), LitToFour(false));
  for (const auto& e : window->Rewards()) {
    auto* cell = CellOf(*e);
    if (!cell) continue;
    EXPECT_EQ(cell->goldState->state(), e->gs()) << "level " << e->reward()->level();
  }
  EXPECT_TRUE(PurchasedShown(window));
}

// The player's way with the hub's own pop-ups: the window's ticket button, the
// notice, a delivery in the lobby, the golden reward window's two taps. The
// reopened window sweeps once; when it reports ready the sweep is over.
TEST_F(Christmas2020MainWindowTest, AfterTheGoldenRewardWindowTheReopenedWindowIsReadyOnlyOnceItsSweepHasLitTheRewards) {
  List(TrackConfig(12), "xm-2");
  // The order matters: the hub's windows are installed first and the main window after them, so
  // that the entries concerning the main window end up pointing at the real one.
  Christmas2020HubWindows::Install();
  Christmas2020MainUIController::Install();  // the fixture's recorder gives way to the real window
  EnterLobby();
  FinishGuides();
  Record().Level = 4;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  engine::GameObject* buy = window->gameObject()->Find("ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/BuyButton");
  ASSERT_NE(buy, nullptr);
  buy->GetComponent<engine::Button>()->Press();
  Step(2);
  ASSERT_NE(UIManager::Instance()->GetUIWindow<Christmas2020GoldenCouponActiveNoticeController>(), nullptr);
  // The purchase goes through the model here, where other tests set the record and send the event
  // by hand. That way the delivery itself has to bring up the golden reward window and hide the
  // main one.
  M().OnBuyGoldenTicket(Shop(911), "t-1");
  Step(2);
  auto* reward = UIManager::Instance()->GetUIWindow<Christmas2020GetRewardController>();
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->type(), 2);
  EXPECT_FALSE(window->mIsOpen) << "hidden under the golden rewards";

  std::vector<int> atReady;
  bool inputAtReady = false;
  // The states are taken inside the listener, at the very moment of the announcement. Reading them
  // after the loop could not show whether the sweep was over when the window reported ready or
  // finished a little later.
  listeners->Add(Christmas2020MainUIController::EVENT_PREPARED, EventListener([&](BaseEvent&) {
                   atReady = GoldenStates(window);
                   inputAtReady = window->inputState();
                 }));
  // UntilPrepared would not wait here because the count is already 1 from the first opening, so
  // the loop runs up to the second announcement. It presses the golden quit button in whichever
  // frames it is active, and this covers both taps without knowing when the window accepts them.
  for (int i = 0; i < 60 * 20 && preparedCount < 2; ++i) {
    // The window can still be found by its type after it has closed, so mIsOpen is checked as
    // well. The button counts as ready only when it and its parents are active.
    if (auto* open = UIManager::Instance()->GetUIWindow<Christmas2020GetRewardController>(); open && open->mIsOpen)
      if (engine::GameObject* quit = open->gameObject()->Find(Christmas2020GetRewardController::kGoldenQuit);
          quit && quit->ActiveInHierarchy())
        quit->GetComponent<engine::Button>()->Press();
    Step(1);
  }
  ASSERT_EQ(preparedCount, 2) << "the reopened window never reported ready";
  EXPECT_EQ(Christmas2020MainUIController::Get(), window);
  EXPECT_EQ(atReady, LitToFour(true));
  EXPECT_TRUE(inputAtReady);
  // These extra five seconds would be enough for a second sweep to run and announce itself, which
  // the unchanged count rules out.
  Seconds(5);
  EXPECT_EQ(preparedCount, 2) << "one sweep, one announcement";
  EXPECT_EQ(GoldenStates(window), LitToFour(true));
  EXPECT_TRUE(PurchasedShown(window));
}

TEST_F(Christmas2020MainWindowTest, ATicketDeliveredWhileALevelUpPlaysGetsItsSweepAfterIt) {
  List(TrackConfig(12), "xm-2");
  FinishGuides();
  Record().Level = 4;
  Record().Coins = 80;
  // The coins are added before the window exists: 80 + 200 is 280, which passes two levels. The
  // window then has a level-up to replay when it opens, and the ticket can arrive in the middle of
  // it.
  ASSERT_EQ(M().AddCoin(200), 2);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Seconds(1.5);
  ASSERT_TRUE(window->Busy()) << "the level-up replay plays";
  ASSERT_EQ(engine::Preferences::GetInt(Christmas2020ActivityModel::CACHE_ANIMATION_UNLOCK, 0), 0);
  Record().GoldenTicketState = 7;
  activityui::Dispatch(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, {std::any(true)});
  Step(2);
  EXPECT_EQ(engine::Preferences::GetInt(Christmas2020ActivityModel::CACHE_ANIMATION_UNLOCK, 0), 0)
      << "no sweep over the level-up";
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  EXPECT_EQ(engine::Preferences::GetInt(Christmas2020ActivityModel::CACHE_ANIMATION_UNLOCK, 0), 1) << "swept after it";
  EXPECT_TRUE(window->inputState());
  EXPECT_TRUE(PurchasedShown(window));
  // The model stands at level 6 after the gain, so levels 0 to 6 open and 7 to 12 wait. This
  // covers entries without a cell, too, so the late sweep has to update the track's data and not
  // just what is in view.
  for (const auto& e : window->Rewards()) EXPECT_EQ(e->gs(), e->reward()->level() <= 6 ? 2 : 1) << e->reward()->level();
}

TEST_F(Christmas2020MainWindowTest, ALevelUpFromFourAtEightTenthsToSixRunsItsStepsInOrder) {
  List(TrackConfig(12), "xm-2");
  FinishGuides();
  Record().Level = 4;
  Record().Coins = 80;
  ASSERT_EQ(M().AddCoin(200), 2) << "280 coins from 4 at 80/100: level 6 with 80";
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  engine::GameObject* go = window->gameObject();
  // The record is already at level 6, but the header begins with the level from before the gain.
  // The replay leads it from the old values to the new ones.
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "4");
  auto* bar = go->Find("ROOT/BackgroundImage/LevelProgressGroup/ProgressBar")->GetComponent<engine::Slider>();
  EXPECT_NEAR(bar->Value(), 0.8f, 1e-4);
  // The lock line sits on the level after the current one: level 5 for the shown level 4 and later
  // level 7 for level 6. Entries stay the same objects while cells are rebound, so both pointers
  // can be kept for the whole replay.
  const Element* lock5 = EntryOfLevel(window, 5);
  const Element* lock7 = EntryOfLevel(window, 7);
  ASSERT_TRUE(lock5 && lock7);
  EXPECT_TRUE(lock5->lockTarget);
  Christmas2020MainUIScrollViewController* view = window->TrackView();
  // Position 5 is level 4, since the front cell takes position 0. It lies before the entry with
  // the lock line, so its x does not change when that entry goes back from 172 to 136, and the
  // target can be worked out before the replay starts.
  const float target5 = 20 - view->children()[5]->x();

  // Frame by frame: when each step is first seen.
  double t = 0, full = -1, open5 = -1, scrollStart = -1, scrolled = -1, close7 = -1, six = -1, refill = -1;
  float openX = 0;
  bool scrollingSeen = false;
  // A time of -1 means that the step has not been seen, and the assertions after the loop fail on
  // it. The loop ends with the ready announcement or after 12 s.
  for (int i = 0; i < 60 * 12 && preparedCount == 0; ++i) {
    Step(1);
    t += 1.0 / 60;
    if (full < 0 && bar->Value() >= 0.999f) full = t;
    const float x = view->content()->anchoredPosition.x;
    if (open5 < 0 && !lock5->lockTarget) {
      open5 = t;
      openX = x;
    }
    // The position is compared with the one noted when the lock line opened, so an earlier
    // placement of the track does not count as the start of this scroll.
    if (open5 >= 0 && !scrollingSeen && x != openX) {
      scrollingSeen = true;
      scrollStart = t;
    }
    if (scrollingSeen && scrolled < 0 && std::abs(x - target5) < 0.5f) scrolled = t;
    // Looked for only once the scroll has arrived. Both can be noted in the same frame, because
    // this check follows the one for the scroll, and so the assertion below allows equal times.
    if (close7 < 0 && scrolled >= 0 && lock7->lockTarget) close7 = t;
    if (six < 0 && TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText") == "6") six = t;
    // A full bar is also expected before the number changes, so the refill is recognised by the
    // value falling below half after the 6 is shown.
    if (six >= 0 && refill < 0 && bar->Value() < 0.5f) refill = t;
  }
  ASSERT_EQ(preparedCount, 1);
  ASSERT_GT(full, 0) << "the bar fills";
  ASSERT_GT(open5, full) << "the lock line on level 5 opens after the fill and the star";
  ASSERT_GT(scrolled, open5) << "then the track scrolls to position 5";
  // The tolerance of 0.05 s is three frames, which allows for the start and the end each being
  // noticed on a frame boundary.
  EXPECT_NEAR(scrolled - scrollStart, 0.65, 0.05);
  ASSERT_GE(close7, scrolled) << "the lock line on level 7 closes after the scroll";
  EXPECT_NEAR(six - close7, 0.3 + 0.2, 0.05) << "the number shows 6 constants 104 + 103 after the close starts";
  ASSERT_GT(refill, six) << "then the bar empties and refills";
  Seconds(1);  // the coin count finishes after the bar
  EXPECT_NEAR(bar->Value(), 0.8f, 1e-3) << "refilled to 80/100 at level 6";
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"), "80/100");
  EXPECT_TRUE(window->inputState());
  // The cached level-up is gone after its replay, so the next opening has nothing to replay.
  EXPECT_FALSE(engine::Preferences::HasKey(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP));
}

TEST_F(Christmas2020MainWindowTest, BundleStatesKeepTheHighestAndANoCacheBundleStillEndsTheOpening) {
  List(TrackConfig(6), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CurrentLevel(), 1);
  // The model's level after each purchase, and the state the window keeps.
  struct Case {
    int level, expected;
  };
  // The window stands at level 1 on a 6-level track: model level 1 gives state 1, level 3 gives 2
  // and the top level 6 gives 3. The third and fifth cases go back to a lower level and must leave
  // the state as it was.
  for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{1, 2}, Case{6, 3}, Case{3, 3}}) {
    Record().Level = c.level;
    activityui::Dispatch(Christmas2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE);
    Step(1);
    EXPECT_EQ(window->LevelBundleState(), c.expected) << "level " << c.level;
  }
  // Before the opening ends, a bought level-up without a cached one still
  // frees input and announces the window ready.
  ASSERT_EQ(preparedCount, 0);
  window->inputState(false);
  ASSERT_TRUE(window->TryPlayUnlockStageAnimations());
  EXPECT_EQ(window->LevelBundleState(), 0);
  // The state is back at 0 and the window counts as prepared as soon as the call returns. The
  // announcement and the input are checked one frame later.
  EXPECT_TRUE(window->IsPrepared());
  Step(1);
  EXPECT_EQ(preparedCount, 1);
  EXPECT_TRUE(window->inputState());
}

TEST_F(Christmas2020MainWindowTest, TheHeaderLevelUpAfterBoughtCoinsReportsAtTheBadgesEndAndAgainAfterTheRefill) {
  List(TrackConfig(6), "xm-2");
  FinishGuides();
  Record().Level = 2;
  Record().Coins = 50;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  // 50 + 60 is 110 coins, so one level is gained and 10 remain: the header has to end at level 3
  // with "10/100".
  ASSERT_EQ(M().AddCoin(60), 1);
  int calls = 0;
  ASSERT_TRUE(Christmas2020Windows::Instance().mainPlayProgressAndLevelUp);
  std::string barAtFirst;
  // The bar's text is kept from the first call alone, because by the second call the refill has
  // ended and the two reports could not be told apart.
  Christmas2020Windows::Instance().mainPlayProgressAndLevelUp([&] {
    if (++calls == 1) barAtFirst = TextAt(window->gameObject(), "LevelProgressGroup/ProgressText");
  });
  Seconds(4);
  EXPECT_EQ(calls, 2) << "the badge's end, then the refill's end (the pop-up acts on the first)";
  EXPECT_NE(barAtFirst, "10/100") << "the first report comes before the refill";
  EXPECT_EQ(TextAt(window->gameObject(), "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "3");
  EXPECT_EQ(TextAt(window->gameObject(), "LevelProgressGroup/ProgressText"), "10/100");
}

TEST_F(Christmas2020MainWindowTest, BoughtCoinsFlyToTheMainWindowsIconInOnePointTwoSeconds) {
  List(TrackConfig(6), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_TRUE(Christmas2020Windows::Instance().mainCurrencyIcon);
  engine::Transform* icon = Christmas2020Windows::Instance().mainCurrencyIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon, window->Christmas2020Icon());
  int landed = 0;
  // Declared after the counter it changes, so at the end of the test the subscription goes before
  // the counter does.
  activityui::ListenerSet heard;
  heard.Add("EventChristmas2020CoinsFly", EventListener([&](BaseEvent&) { ++landed; }));
  bool done = false;
  // 100 coins: five sprites, the event after 5 x 0.5 x 0.04 s + 1.2 s.
  ASSERT_TRUE(ui::EffectManager::Instance()->FlyChristmas2020Coins({0, 0}, 1.2f, 100, icon, [&] { done = true; }));
  // The end is due at 0.1 + 1.2 = 1.3 s. This wait stops at 1.25 s, or frame 75, and the next one
  // leads to 1.35 s, or frame 81. The event is expected once for the whole flight and not once per
  // sprite.
  Seconds(1.2 + 0.1 - 0.05);
  EXPECT_FALSE(done);
  Seconds(0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(landed, 1);
}

// ---- guides ----------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, TheGuideChainReportsAnalyticsStepsTwoToEight) {
  List(TrackConfig(6), "xm-2");
  At(kStart + 700'000);  // the level bundles are on sale: their step shows
  Record().OpenedWindow = true;  // not the first opening: the golden and tree steps may show
  Record().ConstantWins = 5;
  Record().ConstantWinsTimeStamp = static_cast<int64_t>(now);
  auto& w = Christmas2020Windows::Instance();
  w.openLevelUpBuyThen = [](engine::Transform*, std::function<void()> onClose) {
    if (onClose) onClose();
    return true;
  };
  w.openHelp = [](std::function<void()> onClose) {
    if (onClose) onClose();
    return true;
  };
  w.openGoldenCouponNotice = [] {};
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // Every step's outside touch ends it (70003 only by a touch inside: its tap claims level 0's free reward).
  ASSERT_TRUE(UntilGuide(70002));
  Touch(GGTouchMaskEnum::Outside);
  ASSERT_TRUE(UntilGuide(70003));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(windows.back(), "reward 0 0 free") << "the claim step claims level 0's free reward";
  // The claim has only been recorded and no reward window is on screen to close, so the test sends
  // the closing event itself. Its values repeat the claim: 0, 0 and not golden.
  activityui::Dispatch(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI, {std::any(0), std::any(0), std::any(false)});
  ASSERT_TRUE(UntilGuide(70004)) << "closing level 0's free reward starts the level-bundle step";
  Touch(GGTouchMaskEnum::Outside);
  ASSERT_TRUE(UntilGuide(70004)) << "the help step shares the number";
  Touch(GGTouchMaskEnum::Outside);
  ASSERT_TRUE(UntilGuide(70005));
  Touch(GGTouchMaskEnum::Outside);
  ASSERT_TRUE(UntilGuide(70006));
  Touch(GGTouchMaskEnum::Outside);
  // The tree step belongs to the chain only while the winning streak counts as just finished. The
  // same question is asked again for the expected list, so the steps touched and the steps
  // expected agree in both cases.
  if (M().IsJustFinishedConstantWins()) {
    ASSERT_TRUE(UntilGuide(70007));
    Touch(GGTouchMaskEnum::Outside);
  }
  UntilPrepared();
  std::vector<std::string> steps;
  for (const auto& e : Ops(36)) steps.push_back(e.data1());
  // Analytics counts steps, not guide numbers: 70002 and 70003 report 2 and 3, the two steps under
  // 70004 report 4 and 5, and 70005, 70006 and 70007 report 6, 7 and 8.
  std::vector<std::string> expected{"2", "3", "4", "5", "6", "7"};
  if (M().IsJustFinishedConstantWins()) expected.push_back("8");
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(70004)) << "only the help step saves 70004";
}

// A touch inside the golden-ticket step opens the notice with no follow-up of
// its own: the destroyed notice asks for the next step, so the tree step
// still comes in the same opening.
TEST_F(Christmas2020MainWindowTest, TheTreeStepFollowsTheGoldenTicketNoticeOnceItIsDestroyed) {
  List(TrackConfig(6), "xm-2");
  for (int step : {70002, 70003, 70004, 70005}) WorldGuideManager::Instance()->SaveStep(step);
  Record().OpenedWindow = true;
  Record().FinishedLevelId = 1;
  ASSERT_TRUE(M().IsJustFinishedConstantWins());
  auto& w = Christmas2020Windows::Instance();
  int opened = 0;
  // Starts as true, so the false expected later can only come from the call itself having passed
  // an empty function.
  bool followUp = true;
  w.openGoldenCouponNoticeThen = [&](std::function<void()> onClose) {
    ++opened;
    followUp = static_cast<bool>(onClose);
    // True says that the notice opened, but nothing here closes it. The chain therefore has to
    // stand still until the test asks for the next step.
    return true;
  };
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UntilGuide(70006));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(followUp) << "the notice's destroy goes on with the chain";
  EXPECT_EQ(preparedCount, 0) << "the window waits for the notice";
  w.mainTryStartGuide();  // what the notice does when destroyed
  ASSERT_TRUE(UntilGuide(70007));
}

TEST_F(Christmas2020MainWindowTest, ALevelBundleStepWhosePopUpDoesNotOpenGoesOnToTheHelpStep) {
  List(TrackConfig(6), "xm-2");
  At(kStart + 700'000);
  for (int step : {70002, 70003}) WorldGuideManager::Instance()->SaveStep(step);
  int opened = 0;
  Christmas2020Windows::Instance().openLevelUpBuyThen = [&](engine::Transform*, std::function<void()>) {
    ++opened;
    // False says that the pop-up did not open, so no close will follow and the callback is not
    // kept. The chain has to go on by itself, or the opening would wait for good.
    return false;
  };
  Christmas2020Windows::Instance().openHelp = [](std::function<void()>) { return false; };
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UntilGuide(70004));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(opened, 1);
  // The number is the same as before, but a different step is running. That it is the help step
  // shows in the next touch, which leads on to 70005 and not to another pop-up.
  ASSERT_TRUE(UntilGuide(70004)) << "the help step, at once";
  Touch(GGTouchMaskEnum::Within);
  ASSERT_TRUE(UntilGuide(70005)) << "the help window did not open either: the Play step";
}

TEST_F(Christmas2020MainWindowTest, OnTheFirstOpeningTheGoldenAndTreeStepsNeverShow) {
  List(TrackConfig(6), "xm-2");
  for (int step : {70002, 70003, 70004, 70005}) WorldGuideManager::Instance()->SaveStep(step);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->FirstOpen());
  UntilPrepared();
  EXPECT_EQ(preparedCount, 1);
  // The four earlier steps were saved beforehand and the two remaining ones do not show, so there
  // is no step to report. Step 70006 also stays unsaved, which lets it come up in a later opening.
  EXPECT_TRUE(Ops(36).empty());
  EXPECT_FALSE(WorldGuideManager::Instance()->IsFinished(70006)) << "left for a later opening";
}

// ---- tips ------------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, OneTipAtATimeAndASecondTapOnTheSameNodeOpensNoSecond) {
  List(TrackConfig(8), "xm-2");
  FinishGuides();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  auto* cell = CellOf(*EntryOfLevel(window, 5));
  ASSERT_NE(cell, nullptr);
  cell->OnClickLevel();
  Christmas2020TipController* first = Christmas2020TipController::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type, 0);
  EXPECT_EQ(first->textConst, 10);
  cell->OnClickLevel();
  EXPECT_EQ(Christmas2020TipController::Current(), first) << "the open tip stays";
  cell->OnClickReward(true);  // golden, no ticket: the purchase tip
  Christmas2020TipController* second = Christmas2020TipController::Current();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->type, 1);
  // The tip may be destroyed while it closes, and a plain pointer would not notice. The Ref turns
  // empty in that case, so the check below accepts a destroyed tip as well as one that is merely
  // inactive.
  engine::Ref<Christmas2020TipController> firstRef = first;
  Seconds(1);
  EXPECT_TRUE(!firstRef || !firstRef->gameObject()->ActiveInHierarchy()) << "the first tip closed";
  // A random chest on the golden side with a ticket shows its possible rewards.
  Record().GoldenTicketState = 4;
  // Level 2 carries a golden chest in this track. With the ticket now held, the golden tap gives
  // the chest's contents, type 3, in place of the purchase tip from before.
  auto* chestCell = CellOf(*EntryOfLevel(window, 2));
  ASSERT_NE(chestCell, nullptr);
  chestCell->OnClickReward(true);
  ASSERT_NE(Christmas2020TipController::Current(), nullptr);
  EXPECT_EQ(Christmas2020TipController::Current()->type, 3);
}

// A chest's tip sizes each icon to its sprite; the rotating tip keeps the
// layout's icon size (80 x 80) for the same rewards.
TEST_F(Christmas2020MainWindowTest, TheRotatingTipKeepsItsIconSizeWhereTheChestTipTakesTheSprites) {
  // The icon gets a sprite whose size differs from the layout's 80 x 80. With equal sizes the test
  // could not tell which of the two a tip has used.
  for (const auto& row : *GameConfigManager::Instance()->RewardsConfigs)
    if (row->Id() == 2) {
      row->AtlasPath = std::string("SpriteAtlas/UIGalleryCommonAtlas/UIGalleryCommonAtlas");
      row->Image = std::string("gallery_tab_bingo");  // 160 x 160
    }
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->AddComponent<engine::RectTransform>();
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  anchor->AddComponent<engine::RectTransform>();
  anchor->transform()->SetParent(holder->transform(), false);
  auto iconWidth = [](Christmas2020TipController* tip) {
    engine::Transform* icon = tip->transform()->Find("ContentGroup/PropsGroup/IconGroup/PropsIcon");
    auto* rect = icon ? dynamic_cast<engine::RectTransform*>(icon) : nullptr;
    // A missing icon gives -1, which matches neither expected width, so a wrong path shows up as a
    // failed comparison.
    return rect ? rect->Size().x : -1.f;
  };
  Christmas2020TipController* chestTip = Christmas2020TipController::Create(anchor->transform(), 2, 0, 1);
  ASSERT_NE(chestTip, nullptr);
  EXPECT_FLOAT_EQ(iconWidth(chestTip), 160);
  Christmas2020TipController* rotating = Christmas2020TipController::Create(anchor->transform(), 4, 0, 0);
  ASSERT_NE(rotating, nullptr);
  engine::GameObject* group = rotating->gameObject()->Find("ContentGroup/PropsGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->ActiveSelf()) << "no chests: no reward group";
  // The tip was created without chests to rotate through, so its list is filled by hand and the
  // text and reward are set again. This makes the reward group appear with one entry.
  rotating->m_rewardList = {1};
  rotating->SetTextConstAndReward(0, 0);
  Step(2);
  EXPECT_TRUE(group->ActiveSelf());
  EXPECT_FLOAT_EQ(iconWidth(rotating), 80);
  engine::Destroy(holder);
  Step();
}

// ---- claim badge -----------------------------------------------------------------------------

// Off its button the badge sits at its reward's point in the list content's
// coordinates, so an overlay one frame behind a scrolling content still puts
// it on the reward once the overlay catches up.
TEST_F(Christmas2020MainWindowTest, TheClaimBadgeOnTheOverlayTakesItsPlaceInTheContentsCoordinates) {
  auto rect = [](const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
  };
  engine::GameObject* list = rect("List", nullptr, {0, 0, 0});
  engine::GameObject* content = rect("Content", list, {0, 300, 0});
  engine::GameObject* overlay = rect("Overlay", list, {0, 250, 0});  // not yet moved with the content
  engine::GameObject* button = rect("Reward", content, {100, 200, 0});
  // The badge lies at (10, 20) in a button at (100, 200), which is (110, 220) in the content. The
  // overlay is 50 behind the content, so keeping the world position would give a y of 220 + 300 -
  // 250 = 270. Expecting 220 tells the two ways apart.
  engine::GameObject* badgeNode = rect("State", button, {10, 20, 0});
  auto* badge = badgeNode->AddComponent<Christmas2020RewardStateController>();
  ASSERT_NE(badge, nullptr);
  badge->SetFakeNode(dynamic_cast<engine::RectTransform*>(button->transform()),
                     dynamic_cast<engine::RectTransform*>(overlay->transform()),
                     dynamic_cast<engine::RectTransform*>(content->transform()));
  badge->state(2);
  EXPECT_EQ(badgeNode->transform()->Parent(), overlay->transform());
  const engine::Vector3 at = badgeNode->transform()->LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 110);
  EXPECT_FLOAT_EQ(at.y, 220) << "the content's point, not the overlay's own";
  // State 0 takes the badge off the overlay and back into its button. Its own offset of 20 must
  // come back with it, or the badge would be misplaced after each such change.
  badge->state(0);
  EXPECT_EQ(badgeNode->transform()->Parent(), button->transform()) << "locked: back in its button";
  EXPECT_FLOAT_EQ(badgeNode->transform()->LocalPosition().y, 20);
  engine::Destroy(list);
  Step();
}

// ---- stages ----------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, OverlappingStageChecksOpenEachStagesGiftWindowOnce) {
  std::vector<int> gifts;
  Christmas2020Windows::Instance().openStageGift = [&](int stage) { gifts.push_back(stage); };
  FinishGuides();
  auto album = M().GetGalleryActivityModel();
  ASSERT_TRUE(album);
  // The card is saved before the window opens, so stage 1 is already reached when the opening runs
  // its own check. The two calls further down come on top of that one.
  ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(40001, false));
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  Christmas2020StagesController* stages = window->Stages();
  ASSERT_NE(stages, nullptr);
  UntilPrepared();
  Seconds(1);
  // Two checks start in the same frame, so the second begins while the first still waits. Each
  // finds stage 1 reached, and the gift must still open once.
  stages->CheckStages(true, true);
  stages->CheckStages(true, true);
  Seconds(2);
  EXPECT_EQ(gifts, std::vector<int>{1}) << "stage 1 reached: one gift window however many checks ran";
}

// The window closed (kept for reuse) while a check waits stops that check;
// the checks of the next opening still open the reached stage's gift.
TEST_F(Christmas2020MainWindowTest, AStageCheckCutShortByTheClosedWindowLeavesTheNextOpeningsChecksFree) {
  std::vector<int> gifts;
  Christmas2020Windows::Instance().openStageGift = [&](int stage) { gifts.push_back(stage); };
  FinishGuides();
  ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(40001, false));
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  ASSERT_EQ(preparedCount, 1);
  EXPECT_TRUE(gifts.empty()) << "the check waits 0.4 s before the gift";
  window->Hide(false, false);
  // One second is well past the 0.4 s the check waits, so a check that had survived the closing
  // would have opened its gift by now.
  Seconds(1);
  EXPECT_TRUE(gifts.empty()) << "the closed window's check stopped";
  preparedCount = 0;
  EXPECT_EQ(OpenMain(), window) << "the hidden window is reused";
  UntilPrepared();
  Seconds(1);
  // Exactly one gift: the check that was cut short has neither opened its window late nor marked
  // the stage as done.
  EXPECT_EQ(gifts, std::vector<int>{1});
}

// ---- the layout ------------------------------------------------------------------------------

TEST_F(Christmas2020MainWindowTest, TheShippedLayoutDrawsTheTrackAndTheHeader) {
  engine::Screen::SetResolution(1080, 1920);
  List(TrackConfig(12), "xm-2");
  FinishGuides();
  Record().Level = 3;
  Record().Coins = 40;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UntilPrepared();
  engine::GameObject* go = window->gameObject();
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/ProgressText"), "40/100");
  EXPECT_EQ(TextAt(go, "LevelProgressGroup/LevelGroup/LevelBG/LevelText"), "3");
  auto* level0 = CellOf(*EntryOfLevel(window, 0));
  ASSERT_NE(level0, nullptr);
  // Level 0 has an icon in place of its number, so exactly one of the two nodes may be active.
  EXPECT_TRUE(level0->transform()->Find("Root/LevelBG/LevelNormal/IconImage")->gameObject()->ActiveSelf());
  EXPECT_FALSE(level0->transform()->Find("Root/LevelBG/LevelNormal/LevelText")->gameObject()->ActiveSelf());
  const auto file = engine::Application::PersistentDataPath() / "christmas2020_main.png";
  ASSERT_TRUE(engine::Screen::CaptureToFile(file));
  // The size limit just proves that a picture with some content was written. It does not compare
  // the drawing with a reference.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
}  // namespace christmas2020mainwindowtest
