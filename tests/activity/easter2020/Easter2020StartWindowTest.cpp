// The Easter start window and its two panels on the shipped layout: the
// targets (goal pictures, fail rule, time limit, their tips), the boost slots
// by state (the recommended mark, the unlimited marks, selection), taps on
// each state, a store refresh while open, and the bell counter's binding.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Easter2020Fixture.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020StartWindow.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/BuildPaths.h"
#include "config/ConfigSources.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "world/BoostModel.h"

namespace easter2020test {
namespace {

// Opens the real start window, refreshes its target and boost panels with level models built in
// memory, and reads the result back from the layout by node path. SetUp replaces the boost table
// and the level-unlock check, and the tests then change boost counts, win streak buffs or the
// model and refresh again. Taps go through the window's own click handlers, and their effects are
// read from the selection list, the open windows and the recorded store calls. The state lives in
// singletons, so counts are given before opening, or are followed by a refresh that redraws the
// slots. The last test leaves the start window aside and binds the bell counter to its own layout,
// once whole and once with a child removed.
const std::string kTargets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/";
// The slot number is appended to this prefix and counts from 1, while OnClickBoost takes an index
// from 0. Prop3 is therefore tapped with OnClickBoost(2).
const std::string kProps = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";

class Easter2020StartWindowTest : public Easter2020Fixture {
 protected:
  // The whole boost table is replaced, so a test sees just these four rows. The unlock check
  // passes levels up to 1011: a row with UnlockLevel 0 is open and one with 999999 stays locked.
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
    // The four start boosts: super cook unlocks late, the others at once.
    Config::Rows<Config::BoostConfig> rows;
    for (auto [id, unlock] : {std::pair{1, 999999}, {2, 0}, {3, 0}, {9, 0}}) {
      auto row = std::make_shared<Config::BoostConfig>();
      row->Id = id;
      row->UnlockLevel = unlock;
      rows.push_back(row);
    }
    GameConfigManager::Instance()->BoostConfigs = rows;
    Config::SetLevelUnlockedCheck([](int level) { return level <= 1011; });
  }
  // The unlock check is global, so it is emptied here and cannot carry over into the next test.
  void TearDown() override {
    Config::SetLevelUnlockedCheck({});
    Easter2020Fixture::TearDown();
  }
  // Adds to the count already held by the StoreUIModel singleton. A test that calls this while the
  // window is open sends REFRESH_BOOST_STORE itself afterwards to have the slots redrawn.
  static void GiveBoost(int id, int count) {
    StoreUIModel::Instance()->AddBoost(id, count, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  }
  // Builds a level that is in no config table, so a test can pair any goal kind, fail rule and
  // time limit. The value defaults to 12, the number the target text and the goal tips are then
  // checked for. The caller owns the model, which must outlive the Refresh it is passed to.
  static std::unique_ptr<ActivityLevelStartModel> StartModel(int pass, int fail, int timeout, int value = 12) {
    auto row = std::make_shared<ActivityLevelConfig>();
    row->ActivityLevelId = 4;
    row->LevelPassType = pass;
    row->LevelFailType = fail;
    row->LevelPassValue = value;
    row->Timeout = timeout;
    return std::make_unique<ActivityLevelStartModel>(std::make_shared<ActivityLevelModel>(row));
  }
  // Reads the node's own active flag and ignores its parents, so a picture under a hidden target
  // can still count as shown. A path that finds nothing counts as not shown.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    return node && node->ActiveSelf();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  // Tests write winStreakBuffs here to play the part of the win streak, and read store.opened to
  // see which store calls a tap caused.
  testsupport::RecordingLevelUi ui;
};

// One window is refreshed with five models in a row, so a picture or flag left over from the case
// before would show up as a failure.
TEST_F(Easter2020StartWindowTest, TheTargetsShowTheEventLevelsGoalFailRuleAndTimeLimitWithTheirTips) {
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->view().MissingPaths().empty());
  ASSERT_NE(start->LevelTargets(), nullptr);
  engine::GameObject* root = start->gameObject();
  // The goal kind picks the picture: 0 Coin, 1 Dish, 2 Like, 3 Combocoins, and -1 none. The fail
  // kind does the same on the second target: 1 Throw, 2 Scorch, 3 Angry. Fail 0 hides that target,
  // while fail 4 shows it without a picture and with an empty tip.
  struct Case {
    int pass, fail, timeout;
    const char* picture;  // the one goal picture shown, or none
    const char* failPicture;
    bool failShown, timeShown;
    std::string tip1, tip2;
  } cases[] = {
      {0, 1, 60, "Coin", "Throw", true, true,
       LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_coins", 12),
       L("&key.UI_target_goal_no_throw_away")},
      {1, 2, 0, "Dish", "Scorch", true, false,
       LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_dishes", 12),
       L("&key.UI_target_goal_no_burn")},
      {3, 3, 0, "Combocoins", "Angry", true, false,
       LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_combocoins", 12),
       L("&key.UI_target_goal_no_customer_leave")},
      {-1, 0, 0, nullptr, nullptr, false, false, "", ""},  // no goal kind: no picture, an empty tip; no fail rule
      {2, 4, 0, "Like", nullptr, true, false,
       LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_likes", 12), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pass " + std::to_string(c.pass) + " fail " + std::to_string(c.fail));
    auto model = StartModel(c.pass, c.fail, c.timeout);
    start->LevelTargets()->Refresh(*model);
    // The number is drawn even in the case whose goal kind is -1, where no picture stands beside
    // it.
    EXPECT_EQ(TextOf(root, kTargets + "Target1/Text"), "12");
    // Checking all four nodes proves that the expected one is on and the others are off. The null
    // test comes first because a std::string must not be built from a null pointer.
    for (const char* p : {"Coin", "Dish", "Like", "Combocoins"})
      EXPECT_EQ(Shown(root, kTargets + "Target1/" + p), c.picture && std::string(c.picture) == p) << p;
    EXPECT_EQ(Shown(root, kTargets + "Target2"), c.failShown);
    if (c.failShown) {  // a hidden fail node keeps its pictures as they were
      for (const char* p : {"Throw", "Scorch", "Angry"})
        EXPECT_EQ(Shown(root, kTargets + "Target2/" + p), c.failPicture && std::string(c.failPicture) == p) << p;
    }
    EXPECT_EQ(Shown(root, kTargets + "Target3"), c.timeShown);
    // The third target holds two pictures, and a time limit has to show Time and leave Pepole off.
    if (c.timeShown) {
      EXPECT_TRUE(Shown(root, kTargets + "Target3/Time"));
      EXPECT_FALSE(Shown(root, kTargets + "Target3/Pepole"));
    }
    // TipMessage counts targets from 1, unlike the view's TargetButton array, where index 0 is the
    // first target.
    EXPECT_EQ(start->LevelTargets()->TipMessage(1), c.tip1);
    EXPECT_EQ(start->LevelTargets()->TipMessage(2), c.tip2);
    // The third tip does not depend on the model: it is the same text in the cases without a time
    // limit, whose node is hidden.
    EXPECT_EQ(start->LevelTargets()->TipMessage(3), L("&key.UI_target_goal_times"));
  }
  // The egg counter draws over the window's panel.
  ASSERT_TRUE(start->view().Easter2020FloatingObjectTransform);
  auto* counter = start->view().Easter2020FloatingObjectTransform->gameObject()
                      ->GetComponentInChildren<Easter2020FloatingObjectController>();
  ASSERT_NE(counter, nullptr);
  auto* canvas = counter->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas && start->view().Canvas);
  EXPECT_GT(canvas->sortingOrder, start->view().Canvas->sortingOrder);
  // A tap on a target opens the tip box with its text.
  start->view().TargetButton[0]->Press();
  // No frame runs between the press and this check, so the tip box has to open within the tap
  // itself.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipBoxController::kPath));
}

// Walks the slots through locked, owned, to buy and unlimited by refreshing the panel directly.
// The recommended mark moves with the state: it sits on slot 4 for this level and goes away once a
// buff is running.
TEST_F(Easter2020StartWindowTest, TheSlotsFollowTheBoostStatesAndOnlyTheRecommendedOneIsMarked) {
  GiveBoost(3, 2);
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  engine::GameObject* root = start->gameObject();
  // A timed coin level recommends combo time, owned or not.
  auto model = StartModel(0, 0, 60);
  start->LevelBoosts()->Refresh(*model);
  // A locked slot swaps its Boost node for the BoostLock node, so one is checked on and the other
  // off.
  EXPECT_TRUE(Shown(root, kProps + "1/BoostLock")) << "super cook unlocks later";
  EXPECT_FALSE(Shown(root, kProps + "1/Boost"));
  EXPECT_FALSE(Shown(root, kProps + "1/recommend"));
  EXPECT_EQ(TextOf(root, kProps + "3/Number/Text"), "2");
  EXPECT_TRUE(Shown(root, kProps + "3/Number/Text"));
  // With none owned the count text becomes a plus sign instead of a zero.
  EXPECT_EQ(TextOf(root, kProps + "4/Number/Text"), "+");
  EXPECT_TRUE(Shown(root, kProps + "4/recommend")) << "a boost to buy keeps its recommended mark";
  for (int slot : {1, 2, 3}) EXPECT_FALSE(Shown(root, kProps + std::to_string(slot) + "/recommend")) << slot;

  // A boost the win streak gives is unlimited: its marks, and no slot is recommended.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_InstantCook};
  start->LevelBoosts()->Refresh(*model);
  start->LevelBoosts()->Refresh(*model);  // the unlimited state takes the marks from the next refresh on
  EXPECT_TRUE(Shown(root, kProps + "3/checked"));
  EXPECT_TRUE(Shown(root, kProps + "3/UnlimitedState"));
  EXPECT_FALSE(Shown(root, kProps + "3/Number/Image"));
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(Shown(root, kProps + std::to_string(slot) + "/recommend")) << slot;
  // A tap on it explains it is not needed; it is not selected.
  start->OnClickBoost(2);
  // The unlimited notice uses another layout than the one for a locked boost, which is
  // Common/Notice3.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice"));
  EXPECT_TRUE(start->LevelBoosts()->SelectedBoosts.empty());
}

TEST_F(Easter2020StartWindowTest, EachSlotShowsItsOwnBoostsPictureFromTheShippedBoostTable) {
  // The shipped boost rows name each boost's picture; a slot drawn with a
  // shared placeholder would show the same picture four times.
  std::ifstream in(std::string(build_paths::ResourcesDir()) + "/Configs/CommonConfig/game.json");
  ASSERT_TRUE(in.good());
  // Parsing runs without exceptions, so a malformed file gives a discarded value. That value
  // contains no "boosts", and the next assertion stops the test instead of a throw.
  const nlohmann::json game = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(game.contains("boosts") && game["boosts"].is_array());
  std::map<int, std::string> pictureOf;
  // The map is keyed by boost id, and a row without an Image stores an empty name. SetUp's own
  // rows carry no Image, which is why the expected names are read from the file.
  for (const auto& row : game["boosts"]) pictureOf[row.value("Id", 0)] = row.value("Image", "");
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  std::set<std::string> seen;
  for (int slot = 0; slot < 4; ++slot) {
    const std::string path = kProps + std::to_string(slot + 1) + "/Boost";
    engine::GameObject* boost = start->gameObject()->Find(path);
    auto* image = boost ? boost->GetComponent<engine::Image>() : nullptr;
    ASSERT_NE(image, nullptr) << path;
    const int id = static_cast<int>(Halloween2020LevelBoosts::kSlots[slot]);
    // Indexing the map adds an empty string for an unknown id, so this one assertion catches both
    // a missing row and a row without a picture.
    ASSERT_FALSE(pictureOf[id].empty()) << "boost " << id;
    EXPECT_EQ(image->SpriteName(), pictureOf[id]) << path;
    seen.insert(image->SpriteName());
  }
  // Four distinct names are needed. The check on each slot alone would still pass if the table
  // gave two boosts the same picture.
  EXPECT_EQ(seen.size(), 4u);
}

// Taps the slots in turn as locked, to buy, owned and selected, carrying the selection from step
// to step. The order of the taps matters, since later checks expect the list the earlier ones
// left.
TEST_F(Easter2020StartWindowTest, TapsSelectOnlyOwnedUnlockedBoostsAndSendTheRestToTheStoreOrTheUnlockNotice) {
  GiveBoost(3, 1);
  GiveBoost(1, 4);  // owned, but locked
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(start->LevelStartModel(), nullptr);
  engine::GameObject* root = start->gameObject();
  // The panel belongs to the window, so this reference is used only up to the close near the end.
  Easter2020LevelBoosts& boosts = *start->LevelBoosts();

  start->OnClickBoost(0);  // locked though owned: its unlock notice
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice3"));
  EXPECT_TRUE(boosts.SelectedBoosts.empty());
  boosts.OnClickBoost(1, true);  // to buy, in a guide: nothing
  EXPECT_TRUE(ui.store.opened.empty());
  start->OnClickBoost(1);  // to buy: the boost store, from the start window
  // Exactly one call also proves that the guide tap just before it opened nothing.
  ASSERT_EQ(ui.store.opened.size(), 1u);
  EXPECT_EQ(ui.store.opened[0].tab, ILevelUiStore::Tab::Boost);
  EXPECT_EQ(ui.store.opened[0].position, ILevelUiStore::Position::lobby);
  EXPECT_EQ(ui.store.opened[0].extra.placement, 4);
  EXPECT_EQ(ui.store.opened[0].extra.data2, "0");
  start->OnClickBoost(2);  // owned: selected
  // SelectedBoosts holds boost ids, not slot indices: the tap on index 2 adds id 3.
  EXPECT_EQ(boosts.SelectedBoosts, std::vector<int>{3});
  EXPECT_TRUE(Shown(root, kProps + "3/checked"));
  // The check mark takes the place of the count on a selected slot.
  EXPECT_FALSE(Shown(root, kProps + "3/Number/Text"));

  // Bought while the window is open: the store's refresh redraws the count,
  // and the selected slot keeps its look.
  GiveBoost(2, 3);
  auto refresh = std::make_shared<BaseEvent>("REFRESH_BOOST_STORE");
  // The immediate dispatch runs the listeners within the call, so the new count can be read
  // without stepping a frame.
  EventDispatcher::Instance()->DispatchEventImmediate(refresh);
  EXPECT_EQ(TextOf(root, kProps + "2/Number/Text"), "3");
  EXPECT_TRUE(Shown(root, kProps + "3/checked"));
  start->OnClickBoost(1);
  // Ids are appended in the order of the taps, so 3 comes before 2 although its slot lies further
  // right.
  EXPECT_EQ(boosts.SelectedBoosts, (std::vector<int>{3, 2}));
  ui.events.winStreakBuffs = {BoostTypeEnum::E_AddComboTime, BoostTypeEnum::E_InstantCook};
  // Ids 3 and 2 give InstantCook and DoubleProfit, then the two buffs follow in their own order.
  // InstantCook appears twice, as the two lists are joined without removing duplicates.
  EXPECT_EQ(start->PlayBoosts(), (std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_DoubleProfit,
                                                             BoostTypeEnum::E_AddComboTime, BoostTypeEnum::E_InstantCook}))
      << "the selected ones in their order, then every buff of the streak, also one already chosen";
  start->OnClickBoost(2);  // selected again: released
  EXPECT_EQ(boosts.SelectedBoosts, std::vector<int>{2});

  // Once closed, a refresh reaches it no more.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  GiveBoost(2, 1);
  // There is no expectation after this: the test passes if the event goes through without reaching
  // the closed window or its panel.
  EventDispatcher::Instance()->DispatchEventImmediate(refresh);  // the closed window listens no more
}

// Here the buff arrives after the selection. The tap that would normally release the boost shows
// the notice instead and leaves the selection alone.
TEST_F(Easter2020StartWindowTest, ASelectedBoostThatTurnsUnlimitedStaysSelectedAndExplainsItIsNotNeeded) {
  GiveBoost(3, 1);
  auto* start = Easter2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  start->OnClickBoost(2);
  ASSERT_EQ(start->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
  ui.events.winStreakBuffs = {BoostTypeEnum::E_InstantCook};
  // The handler is called directly, without the dispatcher. The temporary event lives until the
  // end of the statement, so the reference stays valid during the call.
  start->OnRefreshBoostStoreEvent(*std::make_unique<BaseEvent>("REFRESH_BOOST_STORE"));
  start->OnClickBoost(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice"));
  EXPECT_EQ(start->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
}

// The static IsRecommend follows another rule than the mark that Refresh puts on the slots. A
// timed coin level, (0, 0, 60), marks slot 4 there but gets no recommendation here.
TEST_F(Easter2020StartWindowTest, TheOtherRecommendationRuleNamesOneBoostPerGoal) {
  // The first row shows which rule wins: its goal is an untimed coin goal, which alone would give
  // DoubleProfit, yet the scorch rule turns the answer into super cook.
  struct Case {
    int pass, fail, timeout;
    std::vector<BoostTypeEnum> recommended;
  } cases[] = {
      {0, 2, 0, {BoostTypeEnum::E_SupperCook}},    // a scorch rule: super cook only
      {2, 0, 0, {BoostTypeEnum::E_InstantCook}},   // a like goal
      {1, 0, 0, {}},                               // a dish goal: none
      {0, 0, 0, {BoostTypeEnum::E_DoubleProfit}},  // an untimed coin goal
      {0, 0, 60, {}},                              // a timed one: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pass " + std::to_string(c.pass) + " fail " + std::to_string(c.fail));
    auto model = StartModel(c.pass, c.fail, c.timeout);
    std::vector<BoostTypeEnum> got;
    // All four slots are asked and the hits collected, so a second, unexpected recommendation
    // fails the comparison as well.
    for (BoostTypeEnum bt : Halloween2020LevelBoosts::kSlots)
      if (Easter2020LevelBoosts::IsRecommend(static_cast<int>(bt), *model)) got.push_back(bt);
    EXPECT_EQ(got, c.recommended);
  }
}

TEST_F(Easter2020StartWindowTest, TheBellCounterBindsItsLayoutAndALayoutWithoutTheCountLogsIt) {
  engine::GameObject* parent = engine::GameObject::Create("Xmas");
  engine::GameObject* go = engine::Resources::InstantiateLayout(Easter2020GameUIView::AssetPath, parent);
  ASSERT_NE(go, nullptr);
  auto* counter = go->AddComponent<Easter2020GameUIController>();
  EXPECT_TRUE(counter->View().MissingPaths().empty());
  EXPECT_TRUE(counter->View().Animator);
  EXPECT_EQ(counter->ShownCount(), "0");

  engine::GameObject* bare = engine::Resources::InstantiateLayout(Easter2020GameUIView::AssetPath, parent);
  ASSERT_NE(bare, nullptr);
  // The controller binds while it is being added, so the child has to be gone before that. A
  // deferred destroy would leave it there to be found.
  engine::DestroyImmediate(bare->Find("__QuantityText"));
  auto logs = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  // The log handler is global. It is swapped just around the one call that should log and put back
  // before the expectations run.
  engine::Debug::SetHandler(logs);
  auto* lacking = bare->AddComponent<Easter2020GameUIController>();
  engine::Debug::SetHandler(previous);
  EXPECT_EQ(lacking->View().MissingPaths(), std::vector<std::string>{"__QuantityText"});
  EXPECT_TRUE(logs->Contains("lacks \"__QuantityText\""));
  // Without its text the counter reports an empty string, where a bound one starts at "0".
  EXPECT_EQ(lacking->ShownCount(), "");
  // Both copies hang under this parent, so destroying it removes them together.
  engine::Destroy(parent);
}

}  // namespace
}  // namespace easter2020test
