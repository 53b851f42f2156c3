// The color and the dessert rush's main windows in the lobby, on the engine's
// frame step: the color window's catch-up shows the parts seen before fully
// coloured and lets a part its trail colours play its "appear"; the dessert
// window runs its start steps on its first frame, whoever opened it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../list/ActivityListFixture.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace seasonal_rush_main_windows_test {
namespace {

using namespace Corvane;
using activitytest::Reply;

// Rounds of three stages (thresholds 1, 2, 3), one picture per stage.
std::string RushConfig(int rounds) {
  std::string rows;
  // Each pass appends one round object, with a comma before all but the first so that the array
  // stays valid JSON. The std::string is needed because two string literals cannot be joined with
  // +.
  for (int r = 1; r <= rounds; ++r)
    rows += (r > 1 ? "," : "") + std::string(R"({"Id": )") + std::to_string(r) +
            R"(, "Stage": [1, 2, 3], "RewardId": [[2], [2], [1]], "RewardNum": [[100], [150], [2]],
               "Image": ["p0", "p1", "p2"]})";
  // The activity's "Round" is the same number as the rows just built, so the count and the list
  // always agree.
  return R"({"activityconfig": [{"Id": 1, "Round": )" + std::to_string(rounds) +
         R"(, "NormalCardId": 1, "ExtraCardId": 1}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "ShopId": 999}],
    "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 6, "Type": 2}]})";
}

class SeasonalRushMainWindowsTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    RegisterModel<ColorRushActivityModel>(ColorRushActivityModel::kType);
    RegisterModel<DessertRushActivityModel>(DessertRushActivityModel::kType);
    InstallSeasonalRushWindows();
    ClientMgr::Instance()->SetMaxLevel(1012);
    Config::Rows<Config::RewardsConfig> rows;
    // Ids 1 and 2 are the reward ids that RushConfig writes into its rounds and cards, so each of
    // them finds a row here.
    for (int id : {1, 2}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = static_cast<int>(Config::RewardType::Gem);
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // The color rush gets three rounds because its test finishes the first and catches up in the
    // second. The dessert test stays within one.
    Model().ParseActivityServerData(Reply({{.id = "color-1", .type = "40", .config = RushConfig(3)},
                                           {.id = "dessert-1", .type = "38", .config = RushConfig(1)}}));
    // The lobby is held in an optional so that it can be built this late, once the models,
    // windows, reward rows and activities are in place, and be destroyed at a chosen point in
    // TearDown.
    lobby.emplace();
    Step(3);
    ASSERT_TRUE(lobby->Current());
  }
  void TearDown() override {
    // Teardown goes roughly backwards: open windows close while the lobby still stands, then the
    // lobby goes, and only then are the rush windows uninstalled.
    UIManager::Instance()->ClearAllWindows();
    lobby.reset();
    UninstallSeasonalRushWindows();
    ColorRushActivityModel::Instance()->ResetSaveWinCount();
    DessertRushActivityModel::Instance()->ResetSaveWinCount();
    GameConfigManager::Instance()->RewardsConfigs.reset();
    ActivityListFixture::TearDown();
  }
  template <class Pred>
  static bool StepUntil(Pred done, int frames = 1200) {
    // The condition is tested before each frame, so one that already holds costs no step, and
    // again after the loop, so the last frame counts too. It runs more than once per call and
    // should have no side effects. The frame limit ends a wait that would never finish.
    for (int f = 0; f < frames && !done(); ++f) Step();
    return done();
  }
  std::optional<testsupport::PlainLobbyScene> lobby;
};

TEST_F(SeasonalRushMainWindowsTest, TheColorCatchUpShowsSeenPartsColouredAndATrailsPartPlaysItsAppear) {
  ASSERT_TRUE(ColorRushActivityModel::Instance()->IsActivityOpened());
  // One round finished (its three parts seen), two stages of the next claimed and never shown.
  auto& r = ColorRushActivityModel::Instance()->GetStorageActivityData();
  // Parts are numbered from 0 across rounds, three to a round. One finished round covers parts 0
  // to 2, and two claimed stages of the next add parts 3 and 4. Part 5 belongs to the unclaimed
  // third stage and must stay hidden.
  r.FinishedRound.Set(1);
  r.ClaimedState.Set(2);
  r.PassLevelNum.Set(2);
  // The gap between 0 shown and 2 passed is what the catch-up has to play.
  r.LastShowPassLevelNum.Set(0);
  r.PopedHelp.Set(true);
  auto* w = ColorRushMainUIController::Open(false, false);
  ASSERT_NE(w, nullptr);
  Step();
  const engine::Ref<engine::Animator> seen = w->view().__TailAnimator;  // part 2
  const engine::Ref<engine::Animator> drawn = w->view().__LeftHandAnimator;  // part 3
  ASSERT_TRUE(seen && drawn);
  EXPECT_TRUE(w->PartShown(2));
  EXPECT_TRUE(seen->IsInState("appear"));
  // A normalized time of 1 or more means the clip has reached its end. After a single frame that
  // is only possible if it was placed there instead of being played.
  EXPECT_GE(seen->NormalizedTime(), 1.f) << "a part seen before shows fully coloured at once";
  EXPECT_FALSE(w->PartShown(3));
  EXPECT_TRUE(w->Locked());
  ASSERT_TRUE(StepUntil([w] { return w->PartShown(3); }));
  Step();
  EXPECT_TRUE(drawn->IsInState("appear"));
  EXPECT_LT(drawn->NormalizedTime(), 0.5f) << "the trail's part plays its appear from the start";
  EXPECT_FALSE(w->view().xxGiftCell1View.__IconTransform->gameObject()->ActiveSelf()) << "its stage's icon goes";
  // Both conditions are needed: part 4 is the last one the trail colours, and the window may still
  // be locked at the moment it shows.
  ASSERT_TRUE(StepUntil([w] { return w->PartShown(4) && !w->Locked(); }));
  Step(60);
  EXPECT_GE(drawn->NormalizedTime(), 1.f);
  EXPECT_EQ(r.LastShowPassLevelNum.Get(), 2);
  EXPECT_FALSE(w->PartShown(5));
}

// Opened as from the level-completed window's badge while the lobby shows:
// the steps wait for the first frame, and the lobby's claim still runs.
TEST_F(SeasonalRushMainWindowsTest, TheDessertWindowRunsItsStartStepsOnItsFirstFrame) {
  ASSERT_TRUE(DessertRushActivityModel::Instance()->IsActivityOpened());
  auto& r = DessertRushActivityModel::Instance()->GetStorageActivityData();
  // One passed level meets the first stage's threshold of 1, so exactly one stage can be claimed
  // and ClaimedState should go from 0 to 1.
  r.PassLevelNum.Set(1);
  auto* w = DessertRushMainUIController::Open(false, true);
  ASSERT_NE(w, nullptr);
  // The button text is read before any frame has run, so Open itself must set it, unlike the help
  // window and the claim, which wait for the step below.
  EXPECT_EQ(w->view().__PlayTextTextMesh->text(),
            LocalizationManager::Instance().GetLocalizedString("&key.UI_button_continue"));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(DessertRushHelpUIController::kPath)) << "not inside Open";
  EXPECT_EQ(r.ClaimedState.Get(), 0);
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(DessertRushHelpUIController::kPath)) << "the rules, the first time";
  EXPECT_EQ(r.ClaimedState.Get(), 1) << "the reached stage is claimed";
  EXPECT_TRUE(w->Locked());
}

}  // namespace
}  // namespace seasonal_rush_main_windows_test
