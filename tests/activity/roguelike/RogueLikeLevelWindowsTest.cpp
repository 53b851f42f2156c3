// The windows over a rogue-like level, opened from the event's layouts: the
// buff tips panel groups and sums its buffs, the target rows show what the
// level asks (and, after a loss, what failed), the goal card pauses the level
// and waits for its clip before a tap may close it, the chosen buff flies in
// and ends, the pause window lists the owned buffs and leaves through the
// exit question, and the completed window shows and adds the experience of a
// win and gives its energy back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>
#include <vector>

#include "RogueLikeFixture.h"
#include "config/GameTables.h"
#include "config/GameConfig.h"
#include "economy/store/StoreUIModel.h"
#include "level/LevelEconomy.h"
#include "../easter2020/MissingChildCase.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeBuffChoose.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "activity/roguelike/RogueLikeWindows.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/roguelike/RogueLikeLevelEnd.h"
#include "activity/roguelike/RogueLikeLevelGoalCard.h"
#include "activity/roguelike/RogueLikeLevelHud.h"
#include "activity/roguelike/RogueLikeLevelPause.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikeMapTipBox.h"
#include "activity/roguelike/RogueLikePuzzleBuy.h"
#include "config/ConfigLoader.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "support/engine/WindowBind.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/TableGridView.h"

namespace rogueliketest {
namespace rogue_like_level_windows_test {

// The sample buffs and, for these tests, price buffs for two foods (101 twice),
// a cooker-speed buff, a buff without an in-level text and a level-3 buff that
// removes the second target.
Json BuffsWithTips() {
  Json buffs = SampleBuffs();
  // Builds a row with no copy limit (BuffMaxNumber -1), so a test may own several copies. As the
  // tips test shows, suffix 1 ends the cell's text in "%" and suffix 2 in "s".
  auto row = [](int id, int level, int type, double arg1, double arg2, const char* text, int suffix) {
    return Json{{"Id", id},          {"BuffLevel", level},  {"BuffGroup", 9},          {"BuffType", type},
                {"BuffRandomType", 1}, {"Arg1", arg1},       {"Arg2", arg2},           {"BuffGroupWeight", 0},
                {"BuffMaxNumber", -1}, {"BuffDesinGame", text}, {"BuffDesinGameSuffix", suffix}};
  };
  buffs["buff"].push_back(row(11, 1, 1, 101, 10, "RogueLike_buff_tip_game", 1));
  // Same type and food as row 11 but a different amount, so the panel has to add across rows as
  // well as across copies: two of 11 and one of 12 make 10 x 2 + 5 = 25.
  buffs["buff"].push_back(row(12, 1, 1, 101, 5, "RogueLike_buff_tip_game", 1));
  buffs["buff"].push_back(row(13, 1, 1, 102, 2.5, "RogueLike_buff_tip_game", 1));
  buffs["buff"].push_back(row(14, 1, 3, 7, 1.5, "RogueLike_buff_time_game", 2));
  buffs["buff"].push_back(row(15, 1, 4, 30, 0, "", 0));
  // The level-3 row. The goal card test uses it for the removed second target, the pause test for
  // the level-3 cell.
  buffs["buff"].push_back(row(16, 3, 14, 0, 0, "RogueLike_buff_time_game", 0));
  return buffs;
}

// Listens on the event bus and counts calls. The bus is given the object's address and the member
// function, and the same pair is needed to remove it again.
struct Count {
  int n = 0;
  void On() { ++n; }
};

class RogueLikeLevelWindowsTest : public RogueLikeFixture {
 protected:
  void SetUp() override {
    RogueLikeFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Translates texts that begin with "&key" and passes the rest through, so numbers and plain
    // labels reach the checks as they were set.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    ConfigLoader::Load(1);
    InstallRogueLike();
    // The base SetUp has already listed the event with the plain sample buffs; this second call
    // puts the extended table in their place.
    List(SampleConfig(), "rogue-1", BuffsWithTips());
    RogueLikeWindows::Instance().enterActivityScene = [this] { windows.push_back("event scene"); };
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_GamePause, &pauses, &Count::On);
    bus->AddListener(GameEventConst::C_GameResume, &resumes, &Count::On);
  }
  void TearDown() override {
    // The listeners go first: closing the windows below may still send events, and the counters
    // are members that die with the fixture.
    auto* bus = GameEventDispatcher::Instance();
    bus->RemoveListener(GameEventConst::C_GamePause, &pauses, &Count::On);
    bus->RemoveListener(GameEventConst::C_GameResume, &resumes, &Count::On);
    // Windows were handed a raw pointer to the level, so they close before the level is released.
    UIManager::Instance()->CloseAllWindows(true);
    level.reset();
    UIRoot::SetTextLocalizer(nullptr);
    UninstallRogueLike();
    ActivityUtils::ResetForTests();
    RogueLikeFixture::TearDown();
  }

  // A level of its own: the row given, a result, and the owned buffs (id, copies) live.
  LevelCollection& Level(std::shared_ptr<Config::CopyConfig> row, const std::vector<std::pair<int, int>>& owned,
                         int activityLevelId = 1) {
    // The new level is built before the old one is destroyed by the assignment, so a reference
    // returned by an earlier call is dead from here on. A window that still holds the old level
    // must be given the new one.
    level = std::make_unique<LevelCollection>(M().GetLevelIdByActivityLevelId(activityLevelId),
                                              std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, static_cast<EActivityType>(36), false);
    // The test's own row replaces whatever the constructor put there, so the goals are the ones
    // written in the test and not those of a generated level.
    level->CopyConfig = std::move(row);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    auto buffs = std::make_unique<BuffManager>();
    buffs->InitBuffs(owned);
    // Runs after the row is in place because a buff may rewrite it: with buff 16 owned,
    // SecondLevelPassType becomes -1 here. A row shared with the test shows that change too.
    buffs->InitLevel(*level);
    level->BuffMgr = std::move(buffs);
    return *level;
  }
  // The run's current level as the level scene builds it (energy, in-level mark, buffs).
  LevelCollection& Build() {
    // The number follows from the save, so after a win on level 1 the next call builds level 2.
    // Level, by contrast, takes any number and leaves energy and the in-level mark alone.
    const int activityLevel = M().GetCurrentActivityLevelId();
    level = std::make_unique<LevelCollection>(M().GetLevelIdByActivityLevelId(activityLevel),
                                              std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevel, static_cast<EActivityType>(36), false);
    // Spends the level's energy and marks the run as in a level; with 1 energy before the call, 0
    // is left after it.
    RogueLikeLevelStart::LevelBuilt(activityLevel);
    ActivityUtils::InitBuff(level.get());
    // Made only if the steps above left none, so an existing result with its counts is kept.
    if (!level->LevelResult) level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  // The numbers as the target rows show them: goals 0 coins, 1 dishes, 2 likes, 3 combo coins,
  // with -1 for no second goal; fail kinds 0 none, 1 throwing away, 2 burning, 3 angry customers,
  // 4 all of them. A timeOut of 0 means the level is limited by customers instead of time.
  static std::shared_ptr<Config::CopyConfig> Row(int pass, int passValue, int second, int secondValue, int fail,
                                                 int timeOut) {
    auto row = std::make_shared<Config::CopyConfig>();
    row->LevelPassType = pass;
    row->LevelPassValue = passValue;
    row->SecondLevelPassType = second;
    row->SecondLevelPassValue = secondValue;
    row->LevelFailType = fail;
    row->TimeOut = timeOut;
    return row;
  }
  // Looks at the object's own active flag and not at its parents', so a child can count as shown
  // under a hidden row. A path that does not exist counts as not shown, so spell hidden paths with
  // care.
  static bool Shown(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Runs the button's click action directly, without a touch or a raycast, so it says nothing
  // about whether something covers the button. False means the window, the path or the button was
  // not there.
  static bool Tap(UIWindow* window, const std::string& path) {
    engine::Transform* t = window ? window->transform()->Find(path) : nullptr;
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    return true;
  }

  // Owns the level that the controllers see through raw pointers; it lives until the next Level or
  // Build call or TearDown.
  std::unique_ptr<LevelCollection> level;
  Count pauses, resumes;
};

TEST_F(RogueLikeLevelWindowsTest, TheTipsPanelGivesPriceAndCookerBuffsOneCellPerItemWithTheirSummedAmounts) {
  // The owned buffs are given out of order on purpose, with 14 before 11 and 12 last, so the order
  // of the cells must come from the panel and not from this list.
  LevelCollection& lc = Level(Row(1, 10, -1, -1, 0, 90), {{14, 2}, {11, 2}, {15, 1}, {13, 1}, {12, 1}});
  engine::GameObject* group = engine::GameObject::Create("TipsGroup", nullptr, true);
  engine::GameObject::Create("__TipsImage", group, true);
  auto* tips = group->AddComponent<RogueLikeGameBuffTipsController>();
  tips->Init(&lc);
  ASSERT_TRUE(tips->IsCanShow());
  // Types by value: the price buffs (1) before the cooker speed (3); food 101 first seen, its two rows
  // summed (10 x 2 + 5); the buff without an in-level text (type 4) has no cell.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Tips", "+25%"}, {"Tips", "+2.5%"}, {"Level time", "-3s"}};
  // "-3s" is the 1.5 of buff 14 times its two copies, shown as a reduction; "+2.5%" is buff 13
  // alone, which also shows that a fraction is kept where there is one and dropped from "+25%".
  EXPECT_EQ(tips->CellTexts(), expected);

  // A level whose buffs have no in-level text: the panel has nothing to open.
  LevelCollection& plain = Level(Row(1, 10, -1, -1, 0, 90), {{15, 1}});
  // Level has just destroyed the level the panel was first given, so the panel gets the new one
  // before it is asked anything.
  tips->Init(&plain);
  EXPECT_FALSE(tips->IsCanShow());
  EXPECT_TRUE(tips->CellTexts().empty()) << "a new level starts from an empty panel";

  // A copied cell keeps its controller and binds its own texts, not the original's.
  auto* cell = RogueLikeGameUITipsCellController::Create(group->transform());
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->View().__NumTextText);
  engine::GameObject* copy = engine::Instantiate(cell->gameObject(), group);
  auto* copied = copy->GetComponent<RogueLikeGameUITipsCellController>();
  ASSERT_NE(copied, nullptr) << "the cell controller is cloned";
  // The level keeps its buffs behind a base type; the cast gets at the list of active buffs.
  auto* buffs = dynamic_cast<BuffManager*>(plain.BuffMgr.get());
  // Calling front() on an empty container is undefined, so the outer list and its first group are
  // checked before the next line reaches in.
  ASSERT_TRUE(buffs && !buffs->ActivedBuffs().empty() && !buffs->ActivedBuffs().front().second.empty());
  // Borrowed from the buff manager, which keeps ownership; the pointer is good as long as this
  // level lives.
  const BaseBuff* first = buffs->ActivedBuffs().front().second.front().second.get();
  copied->Init({first}, static_cast<int>(first->Type()));
  ASSERT_TRUE(copied->View().__NumTextText);
  // Compares parents, because a copy that still pointed at the original's text would also find a
  // non-null one.
  EXPECT_EQ(copied->View().__NumTextText->gameObject()->transform()->Parent(), copy->transform());
  EXPECT_FALSE(copied->View().__NumTextText->text().empty());
  EXPECT_TRUE(cell->View().__NumTextText->text().empty()) << "the original is untouched";
  // Takes the panel, the cell and its copy along, since all of them hang below this object.
  engine::Destroy(group);
}

TEST_F(RogueLikeLevelWindowsTest, TargetRowsShowWhatTheLevelAsksAndAfterALossWhatFailed) {
  struct Case {
    const char* name;
    std::shared_ptr<Config::CopyConfig> row;
    bool failed;
    GameFailedTypeEnum triggered;
    std::vector<std::string> shown, hidden;
    std::string text1, text4;
  };
  // The fail row and the time row trade marks in the lost cases. With no fail kind triggered, the
  // fail row gets Yse and the time row NO; with a burnt dish in a level that forbids all kinds,
  // the fail row gets NO. Goal 9 is unknown, so none of the goal icons shows although the count
  // "7/10" does.
  const std::vector<Case> cases{
      {"one goal, no fail kind, by customers", Row(1, 12, -1, -1, 0, 0), false, GameFailedTypeEnum::E_None,
       {"Target1", "Target1/Dish"}, {"Target2", "Target3", "Target4", "Target1/Coin"}, "12", "<unset>"},
      {"two goals, angry, timed", Row(0, 300, 2, 5, 3, 90), false, GameFailedTypeEnum::E_None,
       {"Target1/Coin", "Target4", "Target4/Like", "Target2", "Target2/Angry", "Target3", "Target3/Time"},
       {"Target2/Throw", "Target3/Pepole", "Target2/Yse", "Target2/NO"}, "300", "5"},
      {"lost untouched fail kind", Row(3, 40, 1, 8, 1, 60), true, GameFailedTypeEnum::E_None,
       {"Target1/Combocoins", "Target4/Dish", "Target2/Throw", "Target2/Yse", "Target3/NO"},
       {"Target2/NO", "Target3/Yse"}, "7/40", "3/8"},
      {"lost by a burnt dish, all kinds, unknown goal", Row(9, 10, -1, -1, 4, 60), true,
       GameFailedTypeEnum::E_Burnt, {"Target2", "Target2/NO"},
       {"Target1/Dish", "Target1/Like", "Target1/Coin", "Target1/Combocoins", "Target2/Angry", "Target2/Scorch",
        "Target2/Throw", "Target2/Yse", "Target4"},
       "7/10", "<unset>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* window = engine::Resources::InstantiateLayout("UI/RogueLike/RogueLikeFailed");
    ASSERT_NE(window, nullptr);
    engine::Transform* targets = window->transform()->Find("Failed/MiddleBG/Targets");
    auto* second = targets->Find("Target4/Text")->gameObject()->GetComponent<engine::Text>();
    // Marks the text before the rows are built, so a case without a second goal can prove that the
    // text was left alone and not merely set to something empty.
    second->SetText("<unset>");
    LevelCollection& lc = Level(c.row, {});
    // These two scores turn up in the lost cases as "7/40" and "3/8". Cases that are not lost show
    // the bare goal, such as "12".
    lc.LevelResult->CurrentScore = 7;
    lc.LevelResult->SecondCurrentScore = 3;
    lc.LevelResult->TriggeredFailedType = c.triggered;
    // The level is passed only for a loss, because the progress counts come from its result;
    // before a level the row alone is enough.
    RogueLikeLevelTargets list(targets, c.row, c.failed ? &lc : nullptr, c.failed);
    for (const std::string& path : c.shown) EXPECT_TRUE(Shown(targets, path)) << path;
    for (const std::string& path : c.hidden) EXPECT_FALSE(Shown(targets, path)) << path;
    EXPECT_EQ(TextAt(targets, "Target1/Text"), c.text1);
    EXPECT_EQ(TextAt(targets, "Target4/Text"), c.text4);
    // Each case gets a new copy of the layout, so icons switched on by one case cannot pass for
    // those of the next.
    engine::Destroy(window);
    Step();
  }
  // Tips: by goal (with its value) and fail kind; the time row always the same; unknown kinds empty.
  RogueLikeLevelTargets tips(nullptr, Row(1, 12, 9, 3, 2, 60), nullptr, false);
  EXPECT_EQ(tips.Target1Tip(), LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_dishes", 12));
  // The check above compares two calls of the same lookup and would hold even if the text dropped
  // its value; this one makes sure the number is really in it.
  EXPECT_NE(tips.Target1Tip().find("12"), std::string::npos);
  EXPECT_EQ(tips.Target2Tip(), LocalizationManager::Instance().GetLocalizedString("&key.UI_target_goal_no_burn"));
  EXPECT_EQ(tips.Target3Tip(), LocalizationManager::Instance().GetLocalizedString("&key.UI_target_goal_times"));
  EXPECT_EQ(tips.Target4Tip(), "");
}

TEST_F(RogueLikeLevelWindowsTest, TheGoalCardPausesShowsTheRemovedTargetAndOnlyTheClipsEndAllowsTheTap) {
  // A dish level with a like second target, which the level-3 buff removes.
  LevelCollection& lc = Level(Row(1, 20, 2, 5, 3, 90), {{16, 1}});
  // The buff has already rewritten the row by the time the card opens. The card must therefore
  // learn of the like target from somewhere other than SecondLevelPassType, and the checks on
  // Target2 below prove that it does.
  ASSERT_EQ(lc.CopyConfig->SecondLevelPassType(), -1);
  int flownIn = 0;
  ASSERT_TRUE(StartGameTargetUI_RLController::OpenFor(&lc, [&] { ++flownIn; }));
  auto* card = UIManager::Instance()->GetUIWindow<StartGameTargetUI_RLController>();
  ASSERT_NE(card, nullptr);
  engine::Transform* rows = card->transform()->Find("Root/TargetGroup/TargetLayout");
  EXPECT_EQ(TextAt(rows, "Target1/QuantityText"), "20");
  EXPECT_TRUE(Shown(rows, "Target1/Dish"));
  EXPECT_TRUE(Shown(rows, "Target2"));
  EXPECT_TRUE(Shown(rows, "Target2/Checked"));
  EXPECT_TRUE(Shown(rows, "Target2/Like")) << "the removed target";
  EXPECT_TRUE(Shown(rows, "Target3/Angry"));
  EXPECT_TRUE(Shown(rows, "Target4/Time"));
  EXPECT_TRUE(card->DisableSkip);
  EXPECT_FLOAT_EQ(card->mTime, 2.0f) << "the appear clip's length";
  EXPECT_EQ(pauses.n, 0) << "the level pauses at the end of the frame";
  // The frame that carries out the delayed pause. Without it the count would still be 0.
  Step();
  EXPECT_EQ(pauses.n, 1);

  // Past the clip's close() event: a removed target keeps the card from being skipped.
  Step(48);
  EXPECT_FALSE(card->CanClose);
  // A tap that comes too early must be dropped and not remembered: the frames after it would
  // otherwise bring the fly-in.
  card->OnClickBtn();
  Step(6);
  EXPECT_EQ(flownIn, 0);
  // Past its end() event: a tap closes the card 0.1 s later and hands over to the fly-in once.
  Step(42);
  ASSERT_TRUE(card->CanClose);
  card->OnClickBtn();
  // The second tap lands while the card is already on its way out and must not start another
  // hand-over.
  card->OnClickBtn();
  Step(8);
  EXPECT_EQ(flownIn, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<StartGameTargetUI_RLController>(), nullptr);
  // Many more frames than closing needs, to catch a hand-over that comes late and twice.
  Step(120);
  EXPECT_EQ(flownIn, 1);
  EXPECT_EQ(resumes.n, 0) << "the card never resumes the level itself";

  // Without the removal buff, row 2 shows the second target, and without one it hides.
  LevelCollection& two = Level(Row(0, 100, 1, 6, 0, 0), {});
  // The first card is gone, as checked above, so the lookup on the next line can only find this
  // new one.
  ASSERT_TRUE(StartGameTargetUI_RLController::OpenFor(&two, [] {}));
  card = UIManager::Instance()->GetUIWindow<StartGameTargetUI_RLController>();
  ASSERT_NE(card, nullptr);
  rows = card->transform()->Find("Root/TargetGroup/TargetLayout");
  EXPECT_TRUE(Shown(rows, "Target2/Dish"));
  EXPECT_FALSE(Shown(rows, "Target2/Checked"));
  EXPECT_FALSE(Shown(rows, "Target3")) << "no fail kind";
  EXPECT_FALSE(Shown(rows, "Target4")) << "limited by customers";
  EXPECT_FALSE(card->DisableSkip);
  // The first card, with its removed target, still refused the tap after 49 frames; this one takes
  // it after 40. The difference is DisableSkip.
  Step(40);
  EXPECT_TRUE(card->CanClose) << "close() allows the tap";
}

TEST_F(RogueLikeLevelWindowsTest, TheChosenBuffFliesToItsPlaceAndEndsSoonAfterTheClipMovesIt) {
  // A child of the UI root, so the buff has a destination within the same UI space as its window.
  engine::GameObject* target = engine::GameObject::Create("Target", UIRoot::Instance()->gameObject(), true);
  target->transform()->SetPosition({300, 400, 0});
  auto row = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffOf(1);
  ASSERT_TRUE(row);
  // Notes the row's id for each end, with 0 standing for "no row", so the final {1, 0} gives the
  // number of ends, their order and what each one carried.
  std::vector<int> ended;
  auto* appear = RogueLikeBuff_AppearController::OpenFor(row, target, [&](std::shared_ptr<Config::RogueLike::Buff> r) {
    ended.push_back(r ? r->Id() : 0);
  });
  ASSERT_NE(appear, nullptr);
  EXPECT_TRUE(appear->_icon->gameObject()->ActiveSelf());
  // The clip calls move() at 0.6 s; the window ends 0.45 s later with the row.
  Step(30);
  EXPECT_TRUE(ended.empty());
  Step(20);
  EXPECT_TRUE(ended.empty()) << "0.45 s after the move";
  // The frame counts bracket the end: 50 frames in all must still be too few, and 70 must be
  // enough.
  Step(20);
  ASSERT_EQ(ended, std::vector<int>{1});
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<RogueLikeBuff_AppearController>(), nullptr);

  // No buff chosen: no icon, and it still flies and ends.
  appear = RogueLikeBuff_AppearController::OpenFor(nullptr, target, [&](std::shared_ptr<Config::RogueLike::Buff> r) {
    ended.push_back(r ? r->Id() : 0);
  });
  ASSERT_NE(appear, nullptr);
  EXPECT_FALSE(appear->_icon->gameObject()->ActiveSelf());
  Step(120);
  EXPECT_EQ(ended, (std::vector<int>{1, 0}));
  // The target is no window, so closing all windows in TearDown would not remove it.
  engine::Destroy(target);
}

TEST_F(RogueLikeLevelWindowsTest, AnEffectWhoseClipNeverCallsItsEventStillEndsSoTheLevelGoesOn) {
  // The buff appearance without its clip's move(): it leaves after its time-out and still ends.
  std::vector<int> ended;
  auto* appear = RogueLikeBuff_AppearController::OpenFor(nullptr, nullptr, [&](std::shared_ptr<Config::RogueLike::Buff>) {
    ended.push_back(0);
  });
  ASSERT_NE(appear, nullptr);
  // With the animator off the clip stands still and its event cannot fire, which leaves the
  // time-out as the only way to end.
  appear->gameObject()->GetComponent<engine::Animator>()->SetEnabled(false);
  Step(100);
  EXPECT_TRUE(ended.empty()) << "the clip had its chance first";
  // Nothing after 100 frames and an end by 160: the time-out has to be longer than the clip needs,
  // or it would cut off a clip that runs as it should.
  Step(60);
  EXPECT_EQ(ended.size(), 1u);

  // The shield effect without its clip's end(): the level goes on after its time-out, once.
  struct Continues {
    int n = 0;
    void On() { ++n; }
  } continued;
  // The shield effect reports through the event bus and not through a callback, so a listener
  // counts how often the level is told to go on.
  GameEventDispatcher::Instance()->AddListener(GameEventConst::C_FreeContinueLife, &continued, &Continues::On);
  auto* shield = Protective_cover_TXController::Open();
  ASSERT_NE(shield, nullptr);
  shield->gameObject()->GetComponent<engine::Animator>()->SetEnabled(false);
  Step(170);
  EXPECT_EQ(continued.n, 0);
  Step(20);
  EXPECT_EQ(continued.n, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Protective_cover_TXController>(), nullptr);
  // Waits longer than the whole time-out once more, so a timer that started over would show up as
  // a second count.
  Step(200);
  EXPECT_EQ(continued.n, 1);
  // `continued` is a local, and the bus would otherwise keep a pointer to it after the test
  // returns.
  GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_FreeContinueLife, &continued, &Continues::On);
}

TEST_F(RogueLikeLevelWindowsTest, TheHudBindsItsLayoutAndTheDoubleCoinCountdownLeavesThroughItsClip) {
  // Owned: the double-coin buff (20 s).
  LevelCollection& lc = Level(Row(1, 10, -1, -1, 1, 90), {{4, 1}});
  // The tablet and the phone layout go through the same steps, so a path that exists in just one
  // of them is caught.
  for (const char* layout : {RogueLikeGameUIController::kLayoutTablet, RogueLikeGameUIController::kLayout}) {
    SCOPED_TRACE(layout);
    RogueLikeGameUIController* hud = RogueLikeGameUIController::Create(std::string("UI/RogueLike") + layout, nullptr);
    ASSERT_NE(hud, nullptr);
    hud->Init(&lc);
    // The message with front() is built only when the check fails, which means the list has an
    // entry by then.
    EXPECT_TRUE(hud->View().MissingPaths().empty()) << hud->View().MissingPaths().front();
    EXPECT_EQ(hud->BuffButton.Get(), hud->View().BuffButtonButton->gameObject());
    engine::GameObject* group = hud->DoubleGroup.Get();
    ASSERT_NE(group, nullptr);
    auto* buff = dynamic_cast<BuffManager*>(lc.BuffMgr.get())
                     ->TryGetBuffByType<DoubleCoinInSecondsBuff>(BuffType::DoubleCoinInSeconds);
    ASSERT_NE(buff, nullptr);
    // Both rounds share this level and its buff, so the time left over from the first layout is
    // overwritten here. 9.8 is chosen to tell cutting off from rounding: the text must read "9",
    // not "10".
    buff->BuffLeftTime = 9.8f;
    hud->UpdateDoubleCoinBuff();
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_EQ(hud->DoubleNumText->text(), "9");
    // Time up: the group plays "disappear", which hides it when it ends, and stays hidden.
    buff->BuffLeftTime = 0;
    hud->UpdateDoubleCoinBuff();
    EXPECT_TRUE(hud->View().DoubleGroupAnimator->IsInState("disappear"));
    EXPECT_TRUE(group->ActiveSelf()) << "hidden by the clip, not at once";
    Step(6);
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_LT(group->transform()->LocalScale().x, 1.0f) << "the clip shrinks it";
    Step(20);
    EXPECT_FALSE(group->ActiveSelf());
    // With the time still at 0, a further update must neither show the group again nor replay the
    // clip.
    hud->UpdateDoubleCoinBuff();
    EXPECT_FALSE(group->ActiveSelf());
    // A countdown shown again starts from the group's resting look.
    buff->BuffLeftTime = 3.5f;
    hud->UpdateDoubleCoinBuff();
    Step();
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_TRUE(hud->View().DoubleGroupAnimator->IsInState("Idle"));
    // The clip has shrunk the group before, so a full scale here proves that the look was reset
    // and not just the visibility.
    EXPECT_FLOAT_EQ(group->transform()->LocalScale().x, 1.0f);
    UIManager::Instance()->CloseAllWindows(true);
    // The HUD was created directly, so it is destroyed here by hand before the next layout gets
    // its turn.
    engine::Destroy(hud->gameObject());
    Step();
  }
}

TEST_F(RogueLikeLevelWindowsTest, TheLevelPoolsEventEffectsShipWithTheEventsLayouts) {
  // What the item pool copies in a rogue-like level, with the children the level writes into.
  const std::vector<std::pair<std::string, std::vector<std::string>>> layouts{
      {"CharacterCoin_effect_RL", {}}, {"RogueLikeFlyCoin_1", {}}, {"Link_TX", {}},
      {"Combo1_effect_RL", {"Number", "Combo/Number_Cmobo", "Combo/Number_Combo_lingt"}},
      {"Combo3_effect_RL", {"Number", "Combo/Number_Cmobo", "Combo/Number_Combo_lingt"}},
      {"Combo5_effect_RL", {"Number", "Combo/Number_Cmobo", "Combo/Number_Combo_lingt"}}};
  for (const auto& [name, children] : layouts) {
    SCOPED_TRACE(name);
    // The folder comes from UiPath in the sample configuration, which makes the first name
    // UI/RogueLike/CharacterCoin_effect_RL.
    engine::GameObject* go = engine::Resources::InstantiateLayout("UI/" + M().GetUiPath() + "/" + name);
    ASSERT_NE(go, nullptr);
    // The paths are spelled as the layouts spell them, "Number_Cmobo" and "lingt" included; a
    // corrected spelling would no longer find the child.
    for (const std::string& child : children) EXPECT_NE(go->Find(child), nullptr) << child;
    engine::Destroy(go);
  }
  Step();
}

TEST_F(RogueLikeLevelWindowsTest, PauseListsTheOwnedBuffsContinueResumesAndLeavingAsksTheExitQuestion) {
  // Owned: a level-3 buff, a level-2 and a level-1 one; listed in the table's order.
  Record().Buffs.Set(16, 1);
  // Stored from the highest id down, so the ascending ids checked below must come from the table's
  // order and not from the order of the save.
  Record().Buffs.Set(4, 1);
  Record().Buffs.Set(1, 2);
  // The level itself gets no buffs: the pause list reads the owned ones from the save. Number 12
  // is there for the title.
  LevelCollection& lc = Level(Row(1, 10, -1, -1, 0, 90), {}, 12);
  auto* pause = RogueLikePauseController::Open();
  ASSERT_NE(pause, nullptr);
  pause->Init(&lc);
  EXPECT_EQ(TextAt(pause->transform(), "Pause/MidUI/BG/__Title"), "Level 12");
  // Counted without a step in between, so Init pauses at once, unlike the goal card, which waits
  // for the end of the frame.
  EXPECT_EQ(pauses.n, 1);
  auto* list = pause->transform()->Find("Pause/MiddleBG/Scroll View")->gameObject()
                   ->GetComponent<RogueLikeBuffListTableViewController>();
  ASSERT_NE(list, nullptr);
  Step();  // the list fills when it first runs
  std::vector<int> ids;
  for (const auto& row : list->BuffList) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 16}));
  // On the recycling table: one cell per row, 180, 180 and 201 long, each of its level's layout and class,
  // opened scrolled to the last (the 561 of rows in a 400 view: to the end).
  ::ui::TableGridView* table = list->Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->CellCount(), 3);
  // Offsets add up the lengths of the cells before: 0, then 180, then 180 + 180 = 360. The last
  // cell's 201 brings the total to 561.
  EXPECT_EQ(table->RowOffsetOfCell(1), 180);
  EXPECT_EQ(table->RowOffsetOfCell(2), 360);
  EXPECT_EQ(list->CellSize(*table, 2), 201);
  // With 561 of rows in a view of 400 there are 161 to scroll, and 0 is the far end of that range.
  EXPECT_NEAR(table->Scroll()->NormalizedPosition().y, 0, 1e-4);
  ASSERT_NE(table->CellAt(2), nullptr);
  auto* last = dynamic_cast<RogueLikePauseBuffLevel3CellController*>(table->CellAt(2));
  ASSERT_NE(last, nullptr) << "a level-3 buff gets the level-3 cell";
  EXPECT_EQ(last->reuseIdentifier, "/RogueLikePauseBuffLevel3Cell");
  ASSERT_NE(last->BuffConfig, nullptr);
  EXPECT_EQ(last->BuffConfig->Id(), 16);
  // A recycling table keeps cells just for rows near the view, so this one is looked at only if it
  // is there.
  if (auto* middle = table->CellAt(1)) {
    EXPECT_NE(dynamic_cast<RogueLikePauseBuffLevel2CellController*>(middle), nullptr);
    // Rules out the level-3 class as well, since the cast above would also accept a cell derived
    // from the level-2 one.
    EXPECT_EQ(dynamic_cast<RogueLikePauseBuffLevel3CellController*>(middle), nullptr);
  }

  // "Cliam" here and "Yse" further down are the names in the layout, so they must stay as they
  // are.
  ASSERT_TRUE(Tap(pause, "Pause/Button/Cliam"));
  EXPECT_EQ(resumes.n, 1);
  Step(2);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<RogueLikePauseController>(), nullptr);

  // Leaving with no warning to show: the exit question opens at once and the level stays paused.
  pause = RogueLikePauseController::Open();
  ASSERT_NE(pause, nullptr);
  pause->Init(&lc);
  // The resume count stays at 1 through the next checks: swapping the pause window for the exit
  // question must not let the level run on in between.
  ASSERT_TRUE(Tap(pause, "Pause/Button/ExitButton"));
  Step(2);
  auto* exit = UIManager::Instance()->GetUIWindow<RoguLikeExitController>();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(resumes.n, 1);
  // Its close button continues as its yes button does, and only once.
  ASSERT_TRUE(Tap(exit, "ExitGroup/TitleGroup/CloseButton"));
  Tap(exit, "ExitGroup/YseButton");
  // Two taps on two different buttons add one resume, from 1 to 2; the first answer settles the
  // question.
  EXPECT_EQ(resumes.n, 2);
  EXPECT_TRUE(windows.empty()) << "continuing stays in the level";

  // The sign-out warning belongs to event levels only.
  LevelCollection normal(1011, {}, {}, 0, ActivityTypes::NONE, false);
  // A level of type NONE and no level at all are both turned down with a null result, so a caller
  // has to expect that no window comes up.
  EXPECT_EQ(RogueLikeSignOutController::Open([] {}, [] {}, &normal), nullptr);
  EXPECT_EQ(RogueLikeSignOutController::Open([] {}, [] {}, nullptr), nullptr);
}

TEST_F(RogueLikeLevelWindowsTest, AWinShowsAndAddsTheFirstClearExperienceAndGivesTheLevelsEnergyBack) {
  // Exactly one energy, so that spending it (0) and getting it back (1) can each be seen in the
  // value.
  ASSERT_TRUE(M().SetEnergy(1, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP)));
  LevelCollection& lc = Build();
  EXPECT_EQ(Energy().Energy(), 0);
  // Three different numbers, so a row that shows the wrong counter cannot pass by chance.
  lc.LevelResult->CurrentScore = 33;
  lc.LevelResult->ComboCoin = 4;
  lc.LevelResult->TipCoin = 9;
  // The win is already saved when the window opens: the checks below find the new progress in the
  // save before a button is tapped.
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* done = UIManager::Instance()->GetUIWindow<RogueLikeCompletedController>();
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->Saved());
  engine::Transform* rows = done->transform()->Find("Completed/MiddleBG/Target");
  EXPECT_EQ(TextAt(rows, "TargetNormal/__Text"), "33");
  EXPECT_EQ(TextAt(rows, "TargetCombo/__Text"), "4");
  EXPECT_EQ(TextAt(rows, "TargetCoin/__Text"), "9");
  // The 120 is FirstEx of the "levelex" row for level 1. A repeated clear would be worth PassEx,
  // which is 60.
  EXPECT_EQ(TextAt(rows, "TargetEaster/__Text"), "120") << "level 1's first clear";
  EXPECT_EQ(Energy().Energy(), 1) << "the level's energy comes back";
  EXPECT_FALSE(Record().InLevel());
  EXPECT_EQ(Record().LastFinishedLevel(), 1);

  // Play and close do the same, once.
  ASSERT_TRUE(Tap(done, "Completed/Button/PlayButton"));
  // A second way out of the same window. The energy check below would read 2 if the win were given
  // back again.
  Tap(done, "Completed/Title/CloseButton");
  EXPECT_EQ(windows, std::vector<std::string>{"event scene"});
  EXPECT_EQ(Energy().Energy(), 1);
  EXPECT_EQ(Record().LastFinishedLevel(), 1);

  // A loss saves nothing: the run stays in level for the revive and the energy stays spent.
  windows.clear();
  // The save now says level 1 is finished, so this builds level 2 and releases the level that was
  // won. It spends the energy the win returned.
  LevelCollection& lost = Build();
  EXPECT_EQ(Energy().Energy(), 0);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lost));
  auto* failed = UIManager::Instance()->GetUIWindow<RogueLikeFailedController>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(TextAt(failed->transform(), "Failed/MidUI/BG/Title/__Title"), "Level 2");
  ASSERT_TRUE(Tap(failed, "Failed/Button/ExitButton"));
  // As with the win, two buttons bring a single change of scene; `windows` was emptied above, so
  // the list holds only what the loss added.
  Tap(failed, "Failed/CloseButton");
  EXPECT_EQ(windows, std::vector<std::string>{"event scene"});
  EXPECT_TRUE(Record().InLevel());
  // Possible because the in-level mark is still set. Clearing it when the window closes would take
  // the revive away.
  EXPECT_TRUE(M().IsCanRevive());
  EXPECT_EQ(Energy().Energy(), 0);
}

TEST_F(RogueLikeLevelWindowsTest, AnalyticsCountTheEndlessStretchAgainAndReadTheCoupon) {
  // The number of levels before the endless stretch, which begins at finite + 1. The cases are
  // written relative to it, so they hold for a configuration of another length.
  const int finite = M().GetActivityLevelCount();
  ASSERT_GT(finite, 0);
  struct Case {
    int last;
    bool gold;
    int position;
    std::string endless, state;
  };
  // The current level is the last finished one plus 1, and positions start over after the finite
  // ones. A last level of finite - 1 gives position finite, finite gives 1, and finite + 4 gives
  // 5. GetMaxLevelId does not start over and stays at last + 1.
  for (const Case& c : {Case{0, false, 1, "limited", "free"}, Case{finite - 1, false, finite, "limited", "free"},
                        Case{finite, true, 1, "Endless", "purchased"}, Case{finite + 4, true, 5, "Endless", "purchased"}}) {
    SCOPED_TRACE(c.last);
    Record().LastFinishedLevel = c.last;
    Record().MaxFinishedLevel = c.last;
    Record().GoldenCouponState = c.gold;
    EXPECT_EQ(RogueLikeActivityBI::GetLevelId(), c.position);
    EXPECT_EQ(RogueLikeActivityBI::IsEndless(), c.endless);
    EXPECT_EQ(RogueLikeActivityBI::GlodState(), c.state);
    EXPECT_EQ(RogueLikeActivityBI::GetMaxLevelId(), c.last + 1);
  }
  // Both sides of the border: level finite still counts as limited and the one after it as
  // endless.
  EXPECT_EQ(RogueLikeActivityBI::ItemChangePlayLevel(finite + 1).data2, "endless");
  EXPECT_EQ(RogueLikeActivityBI::ItemChangePlayLevel(finite).data2, "limited");

  // The queue may hold events from earlier steps, so its length is noted first and only what comes
  // after it is read.
  const size_t seen = testsupport::QueuedRm9Events().size();
  RogueLikeActivityBI::RoguelikeActivityClaimRewards("key");
  RogueLikeActivityBI::PopEventPromotion();
  std::vector<BiEventRM9::OpsEvent> ops;
  const auto queued = testsupport::QueuedRm9Events();
  for (size_t i = seen; i < queued.size(); ++i)
    if (queued[i].has_ops_event()) ops.push_back(queued[i].ops_event());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].event_type(), BiEventRM9::OPS_EVENT_TYPE_ROGUELIKE);
  EXPECT_EQ(ops[0].event_action(), BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_ACTIVITY_CLAIM_REWARDS);
  // The save still has the last case, finite + 4 finished. The claim event therefore carries
  // finite + 5, the running number, and not the position 5 that GetLevelId gives.
  EXPECT_EQ(ops[0].data1(), std::to_string(finite + 5));
  EXPECT_EQ(ops[0].data2(), "purchased");
  EXPECT_EQ(ops[0].data3(), "key");
  EXPECT_FALSE(ops[0].is_auto());
  EXPECT_TRUE(ops[1].is_auto()) << "the notice pops by itself";
  EXPECT_EQ(RogueLikeActivityBI::ClickBuyGoldenCouponMonetization().placement, BiEventRM9::PLACEMENT_ROGUELIKE_KEY);
  EXPECT_EQ(RogueLikeActivityBI::ClickEnergyBundleBuyMonetization().placement,
            BiEventRM9::PLACEMENT_ROGUELIKE_ENERGY_BUNDLE);
}

TEST_F(RogueLikeLevelWindowsTest, ABoostUsedInAnEventLevelCarriesTheLevelsRealIdAndStretch) {
  const int finite = M().GetActivityLevelCount();
  ASSERT_GT(finite, 0);
  auto& boosts = GameConfigManager::Instance()->BoostConfigDic;
  // The boost table is shared by the whole process. The row is added only if it is missing and
  // taken out again at the end, so the table is left as it was found.
  const bool hadRow = boosts.count(3) > 0;
  if (!hadRow) boosts[3] = std::make_shared<Config::BoostConfig>();
  // Two boosts, one for each case below; the second use would fail with fewer.
  StoreUIModel::Instance()->AddBoost(3, 2, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP),
                                     false);
  struct Case {
    int activityLevelId;
    // The level after the finite ones is sent under its restarted id, while a finite level such as
    // 2 keeps its own number.
    std::string realId, stretch;
  } cases[] = {{2, "2", "limited"}, {finite + 5, std::to_string(M().GetRealLevelId(finite + 5)), "endless"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activityLevelId);
    const size_t seen = testsupport::QueuedRm9Events().size();
    ASSERT_TRUE(LevelEconomy::UseBoost(3, std::to_string(c.activityLevelId), 36, c.activityLevelId));
    const auto queued = testsupport::QueuedRm9Events();
    std::vector<BiEventRM9::ItemChange> used;
    // Using a boost may queue other events too, so only item changes for the boost item are kept,
    // and there must be exactly one.
    for (size_t i = seen; i < queued.size(); ++i)
      if (queued[i].has_item_change() && queued[i].item_change().item() == BiEventRM9::ITEM_BOOST)
        used.push_back(queued[i].item_change());
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].reason(), BiEventRM9::ITEM_CHANGE_REASON_ROGUELIKE_PLAY_LEVEL);
    EXPECT_EQ(used[0].data1(), c.realId);
    EXPECT_EQ(used[0].data2(), c.stretch);
  }
  // Makes the endless case mean something: if both numbers were equal, sending the plain level
  // number would pass as well.
  EXPECT_NE(std::to_string(M().GetRealLevelId(finite + 5)), std::to_string(finite + 5)) << "the endless id restarts";
  if (!hadRow) boosts.erase(3);
}

TEST_F(RogueLikeLevelWindowsTest, TheLevelRecordCountsProtectionsOnlyForALevelWithShields) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> owned;
    bool shields;
  } cases[] = {{"no buffs", {}, false}, {"a tip buff", {{2, 1}}, false}, {"a shield", {{1, 1}, {2, 1}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelCollection& lc = Level(Row(0, 100, 0, 0, 0, 90), c.owned);
    const auto data = nlohmann::json::parse(ActivityUtils::GeneralActivityLevelDatas(&lc));
    // Asks whether the key exists at all. A level without shields leaves it out instead of writing
    // 0, while a level with an unused shield does write 0.
    EXPECT_EQ(data.contains("protectedtime"), c.shields);
    if (c.shields) {
      EXPECT_EQ(data["protectedtime"], 0);
    }
    // The number comes from Level's default activityLevelId of 1, and it is there with or without
    // buffs.
    EXPECT_EQ(data["roguelikelevelid"], 1);
  }
}

TEST_F(RogueLikeLevelWindowsTest, EveryWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // Each entry names a layout, the child to take out and the function that attaches the
  // controller. Paths must match the layouts to the letter: the blanks at the end of "NoButton "
  // and "HelpButton " and the stars in "**Cell2" are part of the names.
  const windowbindtest::MissingChildCase cases[] = {
      {"RogueLike/RogueLikeCompleted", "Completed/MiddleBG/Target/TargetEaster/__Text",
       Attach<RogueLikeCompletedController>},
      {"RogueLike/RogueLikeFailed", "Failed/MiddleBG/Targets", Attach<RogueLikeFailedController>},
      {"RogueLike/RogueLikeSignOut", "ROOT/BGGroup/BottomGroup/PlayButton", Attach<RogueLikeSignOutController>},
      {"RogueLike/RoguLikeExit", "ExitGroup/YseButton", Attach<RoguLikeExitController>},
      {"RogueLike/RogueLikeDiamondKey", "ROOT/MiddleGroup/__PropGroup", Attach<RogueLikeDiamondKeyController>},
      {"RogueLike/RogueLikeFixedGetReward", "Root/QuitButton", Attach<RogueLikeFixedGetRewardController>},
      {"RogueLike/RogueLikeGiveUp", "notice/ButtonObject/RetryButton", Attach<RogueLikeGiveUpController>},
      {"RogueLike/RogueLikeNotice", "ROOT/MiddleGroup/TimeGroup/__TimeText", Attach<RogueLikeNoticeController>},
      {"RogueLike/RogueLikePhysicalStrengthPurchase", "ROOT/BGGroup/MiddleGroup/__RightWindowGroup/**Cell2",
       Attach<RogueLikePhysicalStrengthPurchaseController>},
      {"RogueLike/RogueLikeScheduleReservation", "ROOT/BgGroup/BottomGroup/NoButton ",
       Attach<RogueLikeScheduleReservationController>},
      {"RogueLike/RogueLikeBuffBook", "ROOT/BGGroup/MiddleGroup/GalleryBuffWindow",
       Attach<RogueLikeBuffBookController>},
      {"RogueLike/RogueLikeBuffChoose", "ROOT/BGGroup/BottomGroup/HelpButton ", Attach<RogueLikeBuffChooseController>},
      {"RogueLike/RogueLikeRefreshUI", "ROOT/BG/ButtonGroup/__DownGroup", Attach<RogueLikeRefreshUIController>},
      {"RogueLike/RogueLikeUnLockUI", "ROOT/BG/ButtonGroup/TopGroup/DiamondBuyButton",
       Attach<RogueLikeUnLockUIController>},
      {"RogueLike/RogueLikeStart", "Start/MiddleBG/Targets", Attach<RogueLikeStartController>},
      {"RogueLike/RogueLikePause", "Pause/MiddleBG/Scroll View", Attach<RogueLikePauseController>},
  };
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
}

}  // namespace rogue_like_level_windows_test
}  // namespace rogueliketest

// The lobby and level windows bound through their views: each binds its whole
// shipped layout with the root moved to its local zero, and a child the layout
// lacks fails the bind naming the layout and the path while the window goes on.
namespace rogueliketest {
namespace rogue_like_window_bindings_test {

using testsupport::WindowOn;

// Adds nothing to the fixture; it gives these tests a suite name of their own, without the level
// and listeners of the class above.
class RogueLikeWindowBindingsTest : public RogueLikeFixture {};

TEST_F(RogueLikeWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using Tip = RogueLikeMainUITipBoxController;
  // The target rows share this prefix and differ in a digit, so goals + "3" is the fail row.
  const std::string goals = "Root/TargetGroup/TargetLayout/Target";
  // Each entry has a name, the way to open the window, the child to remove and the full list of
  // paths the bind must then miss. Removing a parent takes its children along: without Target3,
  // its Angry, Scorch and Throw icons are missed too, which makes four paths.
  const std::vector<testsupport::WindowCase> cases = {
      // The coupon button's price tag is optional: only the button is missed.
      {"RogueLikeMainUI", WindowOn<RogueLikeMainUIController>("UI/RogueLike/RogueLikeMainUI"),
       "PlayButtonGroup/PlayButton", {"PlayButtonGroup/PlayButton"}},
      // The level layer's scroll goes with its content.
      {"WorldScrollMap", WindowOn<RogueLikeWorldScrollMapController>("UI/RogueLike/WorldScrollMap"), "MapLevel",
       {"MapLevel", "MapLevel/Viewport/Content"}},
      {"RogueLikeMainUITipBox", WindowOn<Tip>("UI/RogueLike/RogueLikeMainUITipBox"), Tip::kCouponButton,
       {Tip::kCouponButton}},
      {"RogueLikePuzzleBuy", WindowOn<RogueLikePuzzleBuyController>("UI/RogueLike/RogueLikePuzzleBuy"),
       "__ROOT/BottomGroup/__ShareButton",
       {"__ROOT/BottomGroup/__ShareButton", "__ROOT/BottomGroup/__ShareButton/__ButtonText"}},
      // The fail row goes with its three icons.
      {"StartGameTargetUI_RL", WindowOn<StartGameTargetUI_RLController>("UI/RogueLike/StartGameTargetUI_RL"),
       goals + "3", {goals + "3", goals + "3/Angry", goals + "3/Scorch", goals + "3/Throw"}},
      {"RogueLikeBuff_Appear", WindowOn<RogueLikeBuff_AppearController>("UI/RogueLike/RogueLikeBuff_Appear"),
       "Root/Icon", {"Root/Icon"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(RogueLikeWindowBindingsTest, TheTipBoxRowBindsItsAmountAndIconAndNamesWhatItsLayoutLacks) {
  using Cell = RogueLikeMainUITipBoxCellController;
  // The row is no window of its own, so its view is bound directly on the object and the outcome
  // copied into `out`.
  auto setUp = [](engine::GameObject* go, testsupport::WindowBind& out) {
    Cell::View view;
    view.FindChildren(go->transform(), false);
    // Qualified because the fixture has a Record of its own, which returns the save.
    testsupport::Record(view, out);
  };
  // The empty path takes nothing out, so this run shows what a complete layout binds; the second
  // run differs from it only in the removed amount text.
  const auto whole = testsupport::BindLayout(Cell::View::AssetPath, "", false, setUp);
  EXPECT_EQ(whole.bound, (std::vector<std::string>{Cell::kNumText, "__IconImage"}));
  EXPECT_EQ(whole.missing, std::vector<std::string>{});
  const auto broken = testsupport::BindLayout(Cell::View::AssetPath, Cell::kNumText, false, setUp);
  EXPECT_EQ(broken.missing, std::vector<std::string>{Cell::kNumText});
  // A missing child has to appear in the log too, under the layout's name and its path, and not
  // just in the view's own list.
  EXPECT_TRUE(broken.log->Contains(testsupport::WindowBind::Lacks(Cell::kLayout, Cell::kNumText)));
}

}  // namespace rogue_like_window_bindings_test
}  // namespace rogueliketest
