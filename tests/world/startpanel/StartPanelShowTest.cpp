// The start panel shows the selected level: title and star rows by the
// level's state, the goal nodes, their tips and the second-goal guide.
#include <string>
#include <vector>

#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "world/LevelStartModel.h"
#include "world/startpanel/StartPanelFixture.h"

namespace startpaneltest {
namespace {

// Both prefixes are relative to the panel's root and end in a slash, so a child's name can be
// added directly.
constexpr const char* kStars = "InformationGroup/LevelStarStates/";
constexpr const char* kTargets = "GameModeGroup/Targets/";

// Names carry the row number twice: Bg(2, "__Star_") ends in
// "StarBackgroundGroup/Star2BG/__Star_2".
std::string Bg(int n, const std::string& child) {
  return std::string(kStars) + "StarBackgroundGroup/Star" + std::to_string(n) + "BG/" + child + std::to_string(n);
}

TEST_F(StartPanelTest, TheWindowBindingFindsEveryNodeOfThePanel) {
  ASSERT_NE(Open(1011), nullptr);
  size_t bound = 0;
  // The bool counts as 0 or 1, so this adds up the bound paths that lie under the panel's root.
  for (const std::string& path : view.BoundPaths()) bound += path.starts_with(kState1);
  // Guards the loop below, which would pass without checking anything if the binding listed no
  // paths. Missing paths elsewhere in the window are left out on purpose.
  EXPECT_GT(bound, 30u);
  for (const std::string& path : view.MissingPaths()) EXPECT_FALSE(path.starts_with(kState1)) << path;
}

TEST_F(StartPanelTest, StarRowsFollowTheLevelState) {
  struct Case {
    const char* name;
    int won;  // sub-levels of level 1 won
    bool reunlock;
  };
  const Case cases[] = {{"Normal", 0, false}, {"Star2", 2, false}, {"Star3", 3, false}, {"Reunlock", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WinSubLevels(1011, c.won);
    // The reunlock state needs the three sub-levels won and the last one's id, kept as text, in
    // this list.
    if (c.reunlock) Cook().ReunlockLevelIds.Add("1013");
    ASSERT_NE(Open(1011), nullptr);
    EXPECT_EQ(Shown("InformationGroup/LevelExtraGroup"), c.reunlock);
    EXPECT_EQ(Shown("InformationGroup/LevelStarStates"), !c.reunlock);
    // Shown ignores parents, so this checks that the row group itself is switched off and not
    // merely covered by its hidden parent.
    EXPECT_EQ(Shown(std::string(kStars) + "__Normal"), !c.reunlock);
    if (!c.reunlock) {
      for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("sub-level " + std::to_string(n));
        // With two wins, rows 1 and 2 are won and row 3 is open: the first two show a star, the
        // third its gem, amount and key.
        const bool won = n <= c.won;
        const std::string cell = std::string(kStars) + "__Normal/__";
        EXPECT_EQ(Shown(Bg(n, "__Star_")), won);
        EXPECT_EQ(Shown(Bg(n, "__NormalGem")), !won);
        EXPECT_EQ(Shown(Bg(n, "__NormalText")), !won);
        EXPECT_EQ(Shown(cell + "ToDoLevelInfoCell_" + std::to_string(n)), !won);
        EXPECT_EQ(Shown(cell + "DoingLevelInfoCell_" + std::to_string(n)), won);
        // Only the third row of level 1 gives a key (and 2 diamonds).
        EXPECT_EQ(Shown(std::string(kStars) + "KeyGroup/__Key" + std::to_string(n)), !won && n == 3);
        // The amount is written for won rows too, although their text node is hidden; TextOf reads
        // hidden nodes as well.
        EXPECT_EQ(TextOf(Bg(n, "__NormalText")), n == 3 ? "2" : "0");
      }
    }
    // Reset for the next case.
    engine::Destroy(window);
    Step();
    // Results live in storage and not in the window, so they would carry over into the next case.
    for (int id = 1011; id <= 1013; ++id) SetResult(id, false);
    Cook().ReunlockLevelIds.Remove("1013");
  }
}

TEST_F(StartPanelTest, TheTitleNamesTheLevelAndTheSubLevelAtPlay) {
  // With 1021 won, 1022 is next: the second sub-level of level 2, hence "2-2" below.
  WinSubLevels(1021, 1);
  ASSERT_NE(Open(1021), nullptr);
  // Taken from the localization table, so the test does not depend on the wording.
  const std::string prefix = LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty");
  EXPECT_EQ(TextOf("InformationGroup/TitleText"), prefix + "2-2");
  // A level selected later redraws the title in place.
  Select(1011);
  EXPECT_EQ(TextOf("InformationGroup/TitleText"), prefix + "1-1");
}

TEST_F(StartPanelTest, GoalsShowBothGoalsTheLimitAndGuideTheSecondGoalOnce) {
  WinSubLevels(1011, 2);  // 1013: dishes, then coins; timed; no fail rule
  ASSERT_NE(Open(1011), nullptr);
  const LevelStartModel& m = *panel->_model;
  // Both values must be above zero, otherwise the text checks could pass on two zeros.
  ASSERT_GT(m.LevelPassValue, 0);
  ASSERT_GT(m.SecondLevelPassValue, 0);
  const std::string t = kTargets;
  EXPECT_TRUE(Shown(t + "Target1/Dish"));
  EXPECT_FALSE(Shown(t + "Target1/Coin"));
  EXPECT_EQ(TextOf(t + "Target1/Text"), std::to_string(m.LevelPassValue));
  EXPECT_TRUE(Shown(t + "Target4"));
  EXPECT_TRUE(Shown(t + "Target4/Coin"));
  EXPECT_EQ(TextOf(t + "Target4/Text"), std::to_string(m.SecondLevelPassValue));
  EXPECT_FALSE(Shown(t + "Target2"));
  EXPECT_TRUE(Shown(t + "Target3/Time"));
  EXPECT_FALSE(Shown(t + "Target3/Pepole"));

  // The second-goal guide points at the node 0.1 s later.
  EXPECT_TRUE(ui.guides.worldGuides.empty());
  // Nine frames, just past the 0.1 s delay, which is six. The check before it shows that the guide
  // does not start during Open.
  Run(0.15f);
  ASSERT_EQ(ui.guides.worldGuides.size(), 1u);
  const WorldGuideData& guide = ui.guides.worldGuides[0];
  EXPECT_EQ(guide.step, 720014);
  EXPECT_EQ(guide.tutorialId, 20009);
  EXPECT_FLOAT_EQ(guide.radiusScale, 0.6f);
  EXPECT_TRUE(guide.hasCircle);
  EXPECT_EQ(guide.target, Node(t + "Target4"));

  // Finished: no guide on later selections.
  ui.guides.finishedSteps.insert(720014);
  // Without an argument the current level is drawn again. The 0.2 s that follow are twice the
  // delay, so a repeated guide would be caught.
  panel->Refresh();
  Run(0.2f);
  EXPECT_EQ(ui.guides.worldGuides.size(), 1u);
}

TEST_F(StartPanelTest, ALevelWithoutSecondGoalOrTimeHidesThoseNodes) {
  auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
  ASSERT_TRUE(set);
  // Changed before Open, so the first draw already sees a level without a time limit.
  set->GetCopyConfig(1011)->TimeOut = 0;
  ASSERT_NE(Open(1011), nullptr);  // 48 coins, no second goal
  const std::string t = kTargets;
  EXPECT_TRUE(Shown(t + "Target1/Coin"));
  EXPECT_FALSE(Shown(t + "Target4"));
  EXPECT_FALSE(Shown(t + "Target3"));
  // Five times the guide's delay, enough to show that none was scheduled.
  Run(0.5f);
  EXPECT_TRUE(ui.guides.worldGuides.empty());
}

TEST_F(StartPanelTest, GoalTapsOpenTheirTips) {
  WinSubLevels(1031, 1);  // 1032: combo coins, burnt food fails it
  ASSERT_NE(Open(1031), nullptr);
  const std::string t = kTargets;
  EXPECT_TRUE(Shown(t + "Target1/ComboCoins"));
  EXPECT_TRUE(Shown(t + "Target2/Scorch"));
  EXPECT_FALSE(Shown(t + "Target2/Throw"));
  LocalizationManager& loc = LocalizationManager::Instance();
  // The amount is filled into the first message, so it is read from the model the panel is
  // showing.
  const int coins = panel->_model->LevelPassValue;
  const struct {
    const char* target;
    std::string message;
  } cases[] = {{"Target1", loc.GetLocalizedStringWithFormat("&key.UI_target_goal_combocoins", coins)},
               {"Target2", loc.GetLocalizedString("&key.UI_target_goal_no_burn")},
               {"Target3", loc.GetLocalizedString("&key.UI_target_goal_times")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Tap(t + c.target);
    EXPECT_EQ(ShownTip(), c.message);
    EXPECT_TRUE(TipOnScreen()) << "the bubble is cut off by the screen's edge";
    CloseTip();
  }
  // Makes sure the amount really got into the text. If formatting left the placeholder untouched,
  // both sides of the comparison above would be equally wrong and still match.
  EXPECT_NE(cases[0].message.find(std::to_string(coins)), std::string::npos);
}

TEST_F(StartPanelTest, UnknownGoalKindsHideTheGoalAndGiveAnEmptyTip) {
  auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
  ASSERT_TRUE(set);
  // Neither this goal kind nor the fail kind below is one the panel has a mark or a message for.
  set->GetCopyConfig(1011)->LevelPassType = 9;
  set->GetCopyConfig(1011)->LevelFailType = 7;
  ASSERT_NE(Open(1011), nullptr);
  const std::string t = kTargets;
  EXPECT_FALSE(Shown(t + "Target1"));
  // An unknown fail rule shows the node with none of its three marks.
  EXPECT_TRUE(Shown(t + "Target2"));
  for (const char* mark : {"Throw", "Scorch", "Angry"}) EXPECT_FALSE(Shown(t + "Target2/" + mark)) << mark;
  // The handlers are called directly because the first goal's node is hidden. A tip still opens,
  // with an empty message; ShownTip would also fail if none were open.
  panel->LevelTargets.OnClickTarget1();
  EXPECT_EQ(ShownTip(), "");
  CloseTip();
  panel->LevelTargets.OnClickTarget2();
  EXPECT_EQ(ShownTip(), "");
  CloseTip();
}

}  // namespace
}  // namespace startpaneltest
