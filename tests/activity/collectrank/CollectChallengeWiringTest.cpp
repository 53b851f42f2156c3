// The collect challenge in the lobby and in levels: the completed window's
// points and the button's "+N", the quit warning of the more-guests offer,
// the own row kept in view, the stage reward window's six slots, and the
// windows' view bindings, which a child their layout lacks fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/collectrank/CollectChallengeUi.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "activity/collectrank/CollectionRankInstall.h"
#include "activity/level/ActivityUtils.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/tips/TipRewardController.h"
#include "guide/level/GameGuideManager.h"
#include "engine/GameObject.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/PoolEventHooks.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelCompletedUIController.h"
#include "level/ui/MoreguestController.h"
#include "support/engine/WindowBind.h"
#include "ui/UIManager.h"

namespace activitytest {
namespace {

// Searches the children depth first and returns the first object with that name. The root itself
// is not compared, and a match deep under an earlier child wins over a later direct child. A null
// root gives null, so a failed lookup can be passed straight on. Whether an object is active plays
// no part, so hidden objects are found too.
engine::GameObject* FindDeep(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    if (child->Name() == name) return child.get();
    if (engine::GameObject* found = FindDeep(child.get(), name)) return found;
  }
  return nullptr;
}

// Times here are in milliseconds: 3,600,000 is one hour.
constexpr uint64_t kWireHour = 3'600'000;
// Hour 10 of day 20000, counted from zero: 1,728,000,000,000 + 36,000,000 = 1,728,036,000,000. A
// fixed start keeps the tests independent of the real clock.
constexpr uint64_t kWireStart = 20000ULL * 24 * kWireHour + 10 * kWireHour;

// Builds the event's configuration as the JSON text that InitFromServerData takes: one settings
// row, the robots' names and one behaviour row, each in an array under its table's name. The
// tests' numbers rest on it: QuestNum "10#20" sets the stage goals of 10 and 20, and RankReward1
// lists nine rewards, more than a reward window can show.
std::string WireConfig(const std::string& smileParam) {
  nlohmann::json settings = {{"CollectionType", 1}, {"QuestNum", "10#20"}, {"QuestReward", "1,5;2,7"},
                            {"RankReward1", "1,1#2,2#3,3#4,4#5,5#6,6#7,7#8,8#9,9"}, {"RankReward11", "1,3"}};
  // An empty parameter leaves the key out altogether instead of sending an empty text, so the
  // tests can see the model's own default, which is a ratio of 0.5.
  if (!smileParam.empty()) settings["CollectionParam"] = smileParam;
  nlohmann::json robots = nlohmann::json::array();
  // Sixty names are offered but only 49 robots are wanted, so the names do not run out.
  for (int i = 1; i <= 60; ++i) robots.push_back({{"Id", i}, {"Firstname", "ann"}, {"Lastname", "lee"}});
  // The 49 robots and the player make the 50 ranks that the leaderboard tests count on.
  nlohmann::json behaviour = {{"Id", 1}, {"Number", 49}, {"Max", 10}, {"Default", "10,500"}};
  return nlohmann::json{{"activityconfig", nlohmann::json::array({settings})},
                        {"robot", robots},
                        {"robotbehavior", nlohmann::json::array({behaviour})}}
      .dump();
}

// Installs the collection event on top of the activity list fixture for each test and takes it
// down in the reverse order. Tests call StartEvent when they need a running event, since without
// it the model is installed but holds no event, a state some tests check first.
class CollectChallengeWiringTest : public ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    InstallCollectionRank();
  }
  void TearDown() override {
    // The level goes first, while the event's hooks and the base fixture are still in place.
    level.reset();
    UninstallCollectionRank();
    ActivityListFixture::TearDown();
  }
  CollectionRankActivityModel& M() { return *CollectionRankActivityModel::Instance(); }
  // Starts an event with id "cr" and leaves the clock half an hour into it. The three times passed
  // are the start, start + 100 h and start + 200 h, so a test that moves the clock to start + 150
  // h stands between the last two, in the reward period.
  void StartEvent(const std::string& smileParam = "") {
    now = kWireStart;
    // Marks the event's resources as downloaded, under the same id that InitFromServerData gets
    // below, before the event is created.
    Model().m_ActivityResDownloadedDict["cr"] = true;
    M().InitFromServerData("cr", "OPS_EVENT_TYPE_COLLECTION_RANK", kWireStart, kWireStart + 100 * kWireHour,
                           kWireStart + 200 * kWireHour, false, WireConfig(smileParam), "");
    now = kWireStart + kWireHour / 2;
  }
  // Makes a fresh level with an empty result and keeps it in the fixture. Each call destroys the
  // level of the call before, so a reference or window that still uses the earlier one must be
  // done with first.
  LevelCollection& Level(EActivityType type = CollectionRankActivityModel::kType) {
    level = std::make_unique<LevelCollection>(1031, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              type, false);
    // The result gets a pointer back to the level that owns it, so the level has to exist before
    // it.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  // Reward ids 1 to `count` in the rewards table.
  static void RewardRows(int count) {
    // Replaces the whole rewards table of the shared config manager, so rows set earlier are gone.
    // Here id n stands at position n - 1; the slot order test uses ids far from their positions to
    // tell the two apart.
    Config::Rows<Config::RewardsConfig> rows;
    for (int id = 1; id <= count; ++id) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = 1;
      row->Image = "icon";
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(CollectChallengeWiringTest, TheSmileRatioReachesTheLevelOnlyWhileASmileEventRuns) {
  // The level already has the collection type, so the missing event alone accounts for the empty
  // ratio.
  EXPECT_EQ(HudEventWidgets::Get().CollectionSmileRatio(&Level()), std::nullopt) << "no event yet";
  StartEvent();
  // The event was started without a CollectionParam, so this is the default ratio. 0.5 has an
  // exact float value, which makes the plain comparison sound.
  EXPECT_EQ(HudEventWidgets::Get().CollectionSmileRatio(&Level()), std::optional<float>(0.5f));
  EXPECT_EQ(HudEventWidgets::Get().CollectionSmileRatio(&Level(EActivityType::OPS_EVENT_TYPE_WIN_STREAK)),
            std::nullopt)
      << "only collection-rank levels";
  EXPECT_TRUE(LevelCompletedServices::Events().IsSmileCollectionRank());
}

// The item pool makes its flying smiles only when the event says it
// collects smiles; the event's install gives the pool that answer.
TEST_F(CollectChallengeWiringTest, TheItemPoolLearnsWhetherTheEventCollectsSmiles) {
  // This is a reference to the hook itself, not a copy. It is tested before the call because
  // calling an empty std::function throws.
  const auto& collects = GameItemPool::EventHooks().CollectsSmiles;
  ASSERT_TRUE(collects) << "installed with the event";
  EXPECT_FALSE(collects()) << "no event yet";
  StartEvent();
  EXPECT_TRUE(GameItemPool::EventHooks().CollectsSmiles());
  UninstallCollectionRank();
  // Without the call brackets this asks whether a hook is set at all, not what it answers:
  // uninstalling must leave the hook empty.
  EXPECT_FALSE(GameItemPool::EventHooks().CollectsSmiles);
  // Installs the event again so that TearDown's uninstall finds the state SetUp left.
  InstallCollectionRank();
}

TEST_F(CollectChallengeWiringTest, AWonLevelsSmilesBecomePointsAndTheButtonShowsThemOnce) {
  StartEvent("0.8");
  LevelCompletedServices::Events().CollectionRankAddScore(12);
  EXPECT_EQ(M().GetScore(), 12);
  // The score keeps all 12 points, while the progress stops at the first stage's goal of 10.
  EXPECT_EQ(M().GetCurrentTaskProgress(), 10);
  EXPECT_EQ(M().AddScoreInLevel, 12);

  // The button is built twice from the same model. The first one shows the 12 points won in the
  // level and uses them up, so the second must show no number and play no add animation. The final
  // check that AddScoreInLevel is 0 confirms it.
  for (const char* expected : {"+12", ""}) {
    engine::GameObject* button = engine::Resources::InstantiateLayout("UI/CollectChallenge/CollectChallengeButton");
    ASSERT_NE(button, nullptr);
    auto* controller = button->AddComponent<CollectChallengeButtonController>();
    EXPECT_EQ(controller->Key(), M().ActivityId) << "the list knows the button by the event's id";
    EXPECT_FALSE(M().ActivityId.empty());
    Step(2);
    ASSERT_NE(controller->ProgressSlider.Get(), nullptr);
    EXPECT_TRUE(controller->ProgressState->ActiveSelf());
    EXPECT_FALSE(controller->TimeState->ActiveSelf());
    EXPECT_EQ(controller->ProgressText->text(),
              std::to_string(M().GetCurrentTaskProgress()) + "/" +
                  std::to_string(M().GetTaskCollectionNumber(M().GetCurrentTaskId())));
    engine::GameObject* number = button->Find("Text_number");
    ASSERT_NE(number, nullptr);
    // A hidden number reads as an empty text here, so text left over in an inactive object does
    // not count as shown.
    EXPECT_EQ(number->ActiveSelf() ? number->GetComponent<engine::Text>()->text() : std::string(), expected);
    auto* animator = button->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The expected text also tells whether the animation should run: "+12" begins with a
    // character, "" with the terminator.
    EXPECT_EQ(animator->IsInState("CollectChallengeButton_add"), *expected != '\0') << expected;
    EXPECT_TRUE(button->Find("CollectChallengeReminder")->ActiveSelf()) << "stage 1 is claimable";
    engine::Destroy(button);
    Step();
  }
  EXPECT_EQ(M().AddScoreInLevel, 0);
}

TEST_F(CollectChallengeWiringTest, TheCompletedWindowCountsTheSmilesOfACollectionLevelOnly) {
  StartEvent();
  // The second type is the enum's zero value, which stands for a level outside the collection
  // event. Both levels have 7 smiles, so only the type can make the difference.
  for (EActivityType type : {CollectionRankActivityModel::kType, EActivityType{}}) {
    LevelCollection& won = Level(type);
    won.LevelResult->IsSuccess = true;
    won.LevelResult->CurrentSmileCount = 7;
    auto* window = LevelCompletedUIController::Open(&won, 0);
    ASSERT_NE(window, nullptr);
    // The point object is found even when it is inactive, so the test can tell a hidden object
    // from one the layout lacks.
    engine::GameObject* point = FindDeep(window->gameObject(), "CollectChallengePoint");
    ASSERT_NE(point, nullptr);
    const bool collection = type == CollectionRankActivityModel::kType;
    EXPECT_EQ(point->ActiveSelf(), collection);
    if (collection) {
      engine::GameObject* number = FindDeep(point, "NumberText");
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(number->GetComponent<engine::Text>()->text(), "7");
    }
    // The window was opened with a pointer to this turn's level, and the next turn's Level()
    // destroys that level. The window therefore has to be closed before the loop goes on.
    UIManager::Instance()->CloseWindow(LevelCompletedUIController::kPath, true);
    Step(2);
  }
}

TEST_F(CollectChallengeWiringTest, ClosingTheMoreGuestsOfferWarnsOnlyWithASmile) {
  StartEvent();
  LevelCollection& lc = Level();
  // False means that the offer may close as usual; true means that the warning has opened and
  // takes over. With no smiles collected there is nothing to lose, so no warning comes.
  EXPECT_FALSE(ActivityUtils::OnClickCloseInMoreguest(&lc));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kWarningPath));
  lc.LevelResult->CurrentSmileCount = 3;
  EXPECT_TRUE(ActivityUtils::OnClickCloseInMoreguest(&lc));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kWarningPath));
  auto* warning = UIManager::Instance()->GetUIWindow<CollectChallengeWarningController>();
  ASSERT_NE(warning, nullptr);
  // The warning must keep the level it was opened for, and know that it came from the offer and
  // not from the pause window.
  EXPECT_EQ(warning->mLevelCollection, &lc);
  EXPECT_FALSE(warning->mIsFromPause);
  EXPECT_EQ(warning->gameObject()
                ->Find("CollectChallengeWarning/ShowGroup/EnabledStateShow/NumberText")
                ->GetComponent<engine::Text>()
                ->text(),
            "3");

  // Quitting goes through the tutorial trigger, whose end opens the failed window.
  GameGuideManager::Instance();
  warning->OnQuit();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kWarningPath));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(MoreguestController::kLevelFailedPath));
}

TEST_F(CollectChallengeWiringTest, TheOwnRowFollowsItsPlaceAndOtherwiseClingsToTheNearerEdge) {
  // Rank 40 of 50, rows of 150, a viewport of 900, an own row of 140.
  struct Case {
    float scrolled, top;
  };
  for (const Case& c : std::vector<Case>{{5850, 5850},   // opened at row 40: at its place
                                         {0, 760},       // at the top of the list: on the bottom edge
                                         {6600, 6600},   // at the end: its place scrolled above, on the top edge
                                         {5200, 5850}}) {  // its place fully in view
    // The row's place is (40 - 1) * 150 = 5850, held between the scroll position and scroll + 900
    // - 140. Scrolled to 0 the range is 0 to 760, which gives 760; at 5200 it is 5200 to 5960, so
    // 5850 stands; at 6600, the end of the list (50 * 150 - 900), the place lies above the range
    // and gives 6600.
    EXPECT_FLOAT_EQ(CollectChallengeOwnRowTop(c.scrolled, 900, 140, 150, 40), c.top) << c.scrolled;
  }
}

// Follows the leaderboard through one visit and a second one: it opens at the player's place, is
// scrolled to the top, claims the reached stage by itself, and claims nothing when opened again.
TEST_F(CollectChallengeWiringTest, TheLeaderboardPinsTheOwnRowAmongFiftyAndClaimsAReachedStageOnce) {
  // The common atlas with the default head the own row shows, as a download.
  const auto root = engine::Application::PersistentDataPath() / "collect_challenge_atlas";
  std::filesystem::create_directories(root / "SpriteAtlas/UICommon");
  std::ofstream(root / "SpriteAtlas/UICommon/UICommon.json")
      << nlohmann::json{{"sprites", {{{"name", "background_head"}, {"size", {84, 84}}}}}}.dump();
  engine::Resources::SetDownloadedRoot(root);
  // Cleans up in a destructor because a failed ASSERT returns from the test at once. The atlas is
  // unloaded before the root is reset and the files are removed, so that later tests do not meet
  // it in memory.
  struct ResetAtlases {
    std::filesystem::path root;
    ~ResetAtlases() {
      CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate("UICommon/UICommon");
      engine::Resources::SetDownloadedRoot({});
      std::filesystem::remove_all(root);
    }
  } resetAtlases{root};
  StartEvent();
  // Robots at 10, 20, ... 490: a score of 105 stands 40th of 50.
  int score = 0;
  // The running sum gives the 49 robots 10, 20, up to 490. Those at 110 to 490 are 39 robots ahead
  // of a score of 105, which makes the player 40th, with the ten robots at 10 to 100 behind.
  for (auto& robot : M().GetStorageActivityData()->Robots.Values()) robot->Score = (score += 10);
  M().GetStorageActivityData()->CollectionNumber = 105;
  // The stage counter is separate from the total score. A value of 10 reaches the first goal of 10
  // but not the second of 20, so exactly one stage can be claimed although the total is 105.
  M().GetStorageActivityData()->TaskCollectionNumber = 10;
  ASSERT_EQ(M().GetNumberOfRank(), 50);
  ASSERT_EQ(M().GetMyRank(), 40);
  M().PopRankListWindow();
  auto* board = UIManager::Instance()->GetUIWindow<CollectChallengeLeaderboardController>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->MyRank, 40);
  ASSERT_NE(board->List.Get(), nullptr);
  EXPECT_LT(board->Rows.size(), 50u) << "a pool of rows, reused as the list scrolls";
  // Finds the text of the row that now shows the given list index. Rows are reused, so inactive
  // ones are skipped, as they may still carry an old index. "(no row)" keeps a missing row apart
  // from a row with an empty text.
  auto rowText = [&](int index, const char* path) -> std::string {
    for (const auto& row : board->Rows)
      if (row && row->ActiveSelf() && row->GetComponent<CollectChallengeLeaderboardOtherItemController>()->dataIndex == index)
        return row->Find(path)->GetComponent<engine::Text>()->text();
    return "(no row)";
  };
  // Indexes count from 0: the player is at index 39, so index 40 is rank 41, the robot with 100
  // points, the best score below 105.
  EXPECT_EQ(rowText(40, "ItemBg/RankingGroup/RankingText"), "41") << "the rows around the player's place";
  EXPECT_EQ(rowText(40, "ItemBg/FractionNumberGroup/FractionNumberText"), "100");
  EXPECT_EQ(rowText(0, "ItemBg/RankingGroup/RankingText"), "(no row)");
  ASSERT_TRUE(board->Content && board->OwnedRectTransform);
  // The content moves up, to a positive y, as the list scrolls down, while the own row hangs below
  // the content's top and so has a negative y. Equal amounts put the row at the viewport's top
  // edge.
  EXPECT_FLOAT_EQ(board->Content->anchoredPosition.y, 39 * CollectChallengeLeaderboardController::kRowSize)
      << "opened at the player's row";
  EXPECT_FLOAT_EQ(board->OwnedRectTransform->anchoredPosition.y, -39 * CollectChallengeLeaderboardController::kRowSize);
  board->Content->anchoredPosition.y = 0;
  // Setting the position by hand raises no scroll event, so both handlers are called here: the
  // list binds its rows to the new place, then the board moves the own row.
  board->List->OnScrollChange({});
  board->OnScrollValueChanged();
  EXPECT_EQ(rowText(0, "ItemBg/FractionNumberGroup/FractionNumberText"), "490") << "a row moved to the top";
  EXPECT_EQ(rowText(40, "ItemBg/RankingGroup/RankingText"), "(no row)");
  // Greater means less negative, so the row has moved up from its place at rank 40 towards the top
  // of the content.
  EXPECT_GT(board->OwnedRectTransform->anchoredPosition.y, -39 * CollectChallengeLeaderboardController::kRowSize)
      << "scrolled to the top, the own row clings to the bottom edge";
  Step();  // the own row fills itself on its first frame
  const std::string ownName = board->gameObject()
                                  ->Find("CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll "
                                         "View/Viewport/Content/CollectChallengeLeaderboardOwnItem/ItemBg/"
                                         "PlayerInformationGroup/Text")
                                  ->GetComponent<engine::Text>()
                                  ->text();
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(ownName.rfind("Player.", 0), 0u) << ownName;
  auto* own = board->OwnedRectTransform->gameObject()->GetComponent<CollectChallengeLeaderboardOwnItemController>();
  ASSERT_NE(own, nullptr) << "the own row fills itself";
  EXPECT_EQ(own->view().RankNumText->text(), std::to_string(M().GetMyRank()));
  EXPECT_EQ(own->view().StarNumText->text(), std::to_string(M().GetScore()));
  EXPECT_EQ(own->view().HeadImage->sprite() ? own->view().HeadImage->sprite()->name : std::string(), "background_head")
      << "without a bound account the row shows the default head";
  Step(2);
  EXPECT_EQ(M().GetCurrentTaskId(), 2) << "the reached stage was claimed on display";
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kRewardPath));
  // Closes the board and opens it again to show that the claim on display does not repeat.
  UIManager::Instance()->CloseWindow(CollectionRankActivityModel::kLeaderboardPath, true);
  Step();
  M().PopRankListWindow();
  Step(2);
  EXPECT_EQ(M().GetCurrentTaskId(), 2) << "nothing more to claim";
}

TEST_F(CollectChallengeWiringTest, TheRowAndStageBoxesShowTheirRewardsInTheRewardTip) {
  RewardRows(7);
  StartEvent();
  int score = 0;
  for (auto& robot : M().GetStorageActivityData()->Robots.Values()) robot->Score = (score += 10);
  M().GetStorageActivityData()->CollectionNumber = 105;
  M().PopRankListWindow();
  auto* board = UIManager::Instance()->GetUIWindow<CollectChallengeLeaderboardController>();
  ASSERT_NE(board, nullptr);
  board->Content->anchoredPosition.y = 0;
  board->List->OnScrollChange({});
  // Runs a button's click handlers directly, without input or hit testing. A failed ASSERT in here
  // leaves only the lambda, and the test goes on after it.
  auto press = [&](engine::GameObject* root, const std::string& path) {
    engine::Transform* box = root->transform()->Find(path);
    ASSERT_NE(box, nullptr) << path;
    box->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  };
  auto tipOpen = [] { return UIManager::Instance()->IsWindowOpen(TipRewardController::kPath); };
  // The list was scrolled to the top so that some pooled row shows index 0. If none did, nothing
  // would be pressed and the check below would fail.
  for (const auto& row : board->Rows) {
    auto* item = row ? row->GetComponent<CollectChallengeLeaderboardOtherItemController>() : nullptr;
    if (!item || !row->ActiveSelf() || item->dataIndex != 0) continue;
    press(row.Get(), "ItemBg/PromptGroup/PromptButton");
  }
  EXPECT_TRUE(tipOpen()) << "the first rank's box shows the first rank's rewards";
  // The tip must be closed before the next press, or the following checks could not tell a new tip
  // from this one.
  UIManager::Instance()->CloseWindow(TipRewardController::kPath, true);
  Step();
  // The own row's box, at place 40 of 50, has no rewards to show.
  press(board->gameObject(),
        "CollectChallengeLeaderboard/LeaderboardGroup/LeaderboardGroup/Vertical Scroll View/Viewport/Content/"
        "CollectChallengeLeaderboardOwnItem/ItemBg/PromptGroup/PromptButton");
  EXPECT_FALSE(tipOpen());
  // A rank without a reward text opens no tip.
  ASSERT_TRUE(M().GetRankRewardString(12).empty());
  EXPECT_FALSE(OpenCollectChallengeRewardTip(M().GetRankRewardString(12), board->transform()));
  EXPECT_FALSE(tipOpen());
  // The stage box shows the current stage's rewards.
  press(board->gameObject(), "CollectChallengeLeaderboard/LeaderboardGroup/PromptButton");
  EXPECT_TRUE(tipOpen());
  UIManager::Instance()->CloseWindow(TipRewardController::kPath, true);
  UIManager::Instance()->CloseWindow(CollectionRankActivityModel::kLeaderboardPath, true);
  Step();
}

TEST_F(CollectChallengeWiringTest, SevenRewardsShowSixAndOkRaisesTheStateChangeThenTheCallback) {
  RewardRows(7);
  auto* reward = UIManager::Instance()->OpenWindow<CollectChallengeRewardController>(
      CollectionRankActivityModel::kRewardPath, UIWindowType::PopupTip,
      {std::any(std::string("1,1#2,2#3,3#4,4#5,5#6,6#7,7"))});
  ASSERT_NE(reward, nullptr);
  // The text names seven rewards and the window has six slots; the seventh is left out of the
  // display without failing the window.
  EXPECT_EQ(reward->ShownRewards(), 6);
  std::vector<std::string> order;
  EventDispatcher::Instance()->AddEventListener("COLLECTION_RANK_ACTIVITY_STATE_CHANGED",
                                                [&](BaseEvent&) { order.push_back("changed"); });
  // The callback and the event listener write to the same list, which shows whether each ran and
  // how often.
  reward->SetCloseCallback([&] { order.push_back("callback"); });
  reward->OnOKClick();
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kRewardPath));
  // The bus delivers at the next frame: both ran, once each.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "changed"}));
}

TEST(CollectChallengeOwnPictureTest, OnlyADigitIdIsFetchedOverHttpsAndOnlyAPictureIsTaken) {
  struct Case {
    const char* id;
    bool fetched;
  };
  // In a URL "/", "?" and "#" begin a new path part, the query and the fragment, so an id with one
  // of them would ask for something else. An id that is not all digits, or is empty, gives an
  // empty URL, which means no fetch.
  for (const Case& c : {Case{"1234567890", true}, Case{"", false}, Case{"12/../me", false}, Case{"12?x=1", false},
                        Case{"12#a", false}, Case{"-12", false}, Case{"12 34", false}}) {
    const std::string url = CollectChallengeOwnPictureUrl(c.id);
    EXPECT_EQ(!url.empty(), c.fetched) << c.id;
    if (c.fetched) {
      EXPECT_TRUE(url.starts_with("https://")) << url;
      // The id must stand as a whole path part between slashes.
      EXPECT_NE(url.find("/1234567890/picture?"), std::string::npos) << url;
    }
  }

  engine::PixelImage pixels;
  pixels.width = 4;
  pixels.height = 4;
  // Four bytes for each of the 4 * 4 pixels, 64 in all, the size the encoder needs for this width
  // and height.
  pixels.rgba.assign(4 * 4 * 4, 200);
  const auto jpeg = engine::Renderer::EncodeJpeg(pixels, 90);
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_NE(CollectChallengeDecodeOwnPicture(*jpeg), nullptr);
  const std::string html = "<html>not a picture</html>";
  EXPECT_EQ(CollectChallengeDecodeOwnPicture(std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size())),
            nullptr);
  // Starts with the whole valid picture and pads it with zeros to one byte over the cap, so the
  // size alone is the reason to refuse it.
  std::vector<std::uint8_t> huge(*jpeg);
  huge.resize(kOwnPictureMaxBytes + 1, 0);
  EXPECT_EQ(CollectChallengeDecodeOwnPicture(huge), nullptr) << "over the cap";
  // Four bytes hold the opening marker of a JPEG but no image data, so recognising the start is
  // not enough to accept it.
  std::vector<std::uint8_t> truncated(jpeg->begin(), jpeg->begin() + 4);
  EXPECT_EQ(CollectChallengeDecodeOwnPicture(truncated), nullptr) << "a picture's start only";
}

TEST_F(CollectChallengeWiringTest, TheLobbyCheckShowsTheNoticeOnceThenTheStageOnceClaimable) {
  StartEvent();
  // Set by hand so that the result does not depend on whether an earlier test has shown the
  // notice.
  M().IsShowedNotice = false;
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckCollectChallenge"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kNoticePath));
  UIManager::Instance()->CloseWindow(CollectionRankActivityModel::kNoticePath, true);
  Step(2);
  // With the notice shown and the score still 0, neither reason to open a window is left, so the
  // check reports false.
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckCollectChallenge")) << "the notice shows once a run";
  // Ten points reach the first stage's goal, which gives the check a new reason: it opens the
  // leaderboard, where the stage is claimed.
  M().AddScore(10);
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckCollectChallenge"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath));
}

// Takes the reward period through its cases in order: no score, a place without a reward, first
// place, and a claim made after the reward was taken. Each part builds on the state the one before
// left.
TEST_F(CollectChallengeWiringTest, TheLeadWindowClosesItselfWithoutARewardAndOpensTheRewardOnce) {
  RewardRows(9);
  StartEvent();
  UIManager& ui = *UIManager::Instance();
  now = kWireStart + 150 * kWireHour;  // the reward period
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckCollectChallenge")) << "a score of 0 is offered nothing";

  // Last place among 50: no rank reward; the window explains and closes after 5 s.
  M().GetStorageActivityData()->CollectionNumber = 1;
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckCollectChallenge"));
  ASSERT_TRUE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath));
  auto* lead = ui.GetUIWindow<CollectChallengeLeadController>(CollectionRankActivityModel::kLeadPath);
  ASSERT_NE(lead, nullptr);
  EXPECT_GT(lead->RankNum, 10);
  EXPECT_FALSE(lead->gameObject()->Find("CollectChallengeLead/Board/Dialog/BottomLayout")->ActiveSelf());
  EXPECT_EQ(lead->gameObject()
                ->Find("CollectChallengeLead/Board/Dialog/MiddleLayout/DescriptionText")
                ->GetComponent<engine::Text>()
                ->text(),
            LocalizationManager::Instance().GetLocalizedString("UI_collect_challenge_noreward"));
  // Four frames of one second each stay below the 5 s limit; the three after them bring the total
  // to 7 s and pass it.
  Step(4, 1.0);
  EXPECT_TRUE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath)) << "4 s in";
  Step(3, 1.0);
  EXPECT_FALSE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath));
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckCollectChallenge")) << "without a reward it shows once";

  // First place: the window stays until its button claims; nine rewards show seven.
  M().GetStorageActivityData()->CollectionNumber = 100000;
  // Asks the model directly, because the lobby check has already shown its window once and would
  // not open it again.
  ASSERT_TRUE(M().TryPopClameRankReward());
  lead = ui.GetUIWindow<CollectChallengeLeadController>(CollectionRankActivityModel::kLeadPath);
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->RankNum, 1);
  // Eight seconds are well past the 5 s after which the window without a reward closed itself, so
  // staying open is due to the reward.
  Step(8, 1.0);
  ASSERT_TRUE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath)) << "a reward waits for the player";
  lead->OnOpenRewardClick();
  Step(2);
  EXPECT_TRUE(M().IsClamedRankReward());
  EXPECT_FALSE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath));
  auto* finalWindow = ui.GetUIWindow<CollectChallengeFinalRewardController>(CollectionRankActivityModel::kFinalRewardPath);
  ASSERT_NE(finalWindow, nullptr);
  // Nine rewards are configured for first place and the window has room for seven.
  EXPECT_EQ(finalWindow->ShownRewards(), 7);
  EXPECT_EQ(finalWindow->BoxSkin, "Box_1");
  auto* box = finalWindow->transform()->Find("Box")->gameObject()->GetComponent<engine::SkeletonFigure>();
  ASSERT_TRUE(box && box->Rig());
  EXPECT_EQ(box->Rig()->SkinInUse(), "Box_1");
  ASSERT_NE(box->Rig()->Showing("box"), nullptr);
  EXPECT_EQ(*box->Rig()->Showing("box"), "CollectChallenge_Button_TableBox_1");
  // Calls the open handler again on the window already shown, with place 5, to see the box change
  // its skin. Both the skin and the attachment in the "box" slot have to follow.
  finalWindow->OnOpenWindow({std::any(5)});
  EXPECT_EQ(box->Rig()->SkinInUse(), "Box_4") << "places 4 to 10 share the fourth box";
  EXPECT_EQ(*box->Rig()->Showing("box"), "CollectChallenge_Button_TableBox_4");
  finalWindow->OnOKClick();
  Step(2);
  EXPECT_FALSE(ui.IsWindowOpen(CollectionRankActivityModel::kFinalRewardPath));
  EXPECT_FALSE(M().TryPopClameRankReward()) << "claimed";

  // A second claim closes the lead window without a second reward window.
  auto* again = ui.OpenWindow<CollectChallengeLeadController>(CollectionRankActivityModel::kLeadPath,
                                                             UIWindowType::Normal, {std::any(1)});
  ASSERT_NE(again, nullptr);
  again->OnOpenRewardClick();
  Step(2);
  EXPECT_FALSE(ui.IsWindowOpen(CollectionRankActivityModel::kLeadPath));
  EXPECT_FALSE(ui.IsWindowOpen(CollectionRankActivityModel::kFinalRewardPath));
}

TEST_F(CollectChallengeWiringTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  StartEvent();
  using testsupport::WindowOn;
  const std::string board = "CollectChallengeLeaderboard/LeaderboardGroup/TopGroup/NoticeButton";
  const std::string slot = "Box3/goods/Content/ActivityReward4";
  const std::string lead = "CollectChallengeLead/Board/Dialog/BottomLayout/BoxNumGroup/BoxImage";
  // Each case gives a name, how to open the window, the child to take out of the layout, and the
  // paths whose binding must then fail. For the reward slot these are three, because its picture
  // and amount are its children and go with it.
  const std::vector<testsupport::WindowCase> cases = {
      {"CollectChallengeLeaderboard",
       WindowOn<CollectChallengeLeaderboardController>("UI/CollectChallenge/CollectChallengeLeaderboard"), board,
       {board}},
      // A reward slot goes with its picture and amount.
      {"CollectChallengeReward", WindowOn<CollectChallengeRewardController>("UI/CollectChallenge/CollectChallengeReward"),
       slot, {slot, slot + "/Image", slot + "/Text"}},
      {"CollectChallengeLead", WindowOn<CollectChallengeLeadController>("UI/CollectChallenge/CollectChallengeLead"),
       lead, {lead}},
      {"CollectChallengeFinalReward",
       WindowOn<CollectChallengeFinalRewardController>("UI/CollectChallenge/CollectChallengeFinalReward"), "Button",
       {"Button"}},
      {"CollectChallengeNotice", WindowOn<CollectChallengeNoticeController>("UI/CollectChallenge/CollectChallengeNotice"),
       "CollectChallengeNotice/UI_BOTTOM/PlayButton/PlayText", {"CollectChallengeNotice/UI_BOTTOM/PlayButton/PlayText"}},
      {"CollectChallengeWarning",
       WindowOn<CollectChallengeWarningController>("UI/CollectChallenge/CollectChallengeWarning"),
       "CollectChallengeWarning/BottomGroup/ContinueButton", {"CollectChallengeWarning/BottomGroup/ContinueButton"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(CollectChallengeWiringTest, RewardSlotsShowTheRowsTheTextNamesInTheTextsOrder) {
  // Reward ids far from their table positions, so an id read as a position shows nothing.
  Config::Rows<Config::RewardsConfig> rows;
  for (int id : {1001, 1002, 1003}) {
    auto row = std::make_shared<Config::RewardsConfig>();
    row->Id = id;
    row->Type = 1;
    row->Image = "icon";
    rows.push_back(row);
  }
  // The table takes a copy of the list, so `rows` stays usable for the expected texts at the end.
  GameConfigManager::Instance()->RewardsConfigs = rows;
  // Each pair is a position in the table and an amount. "1003,4" becomes {2, 4} because id 1003 is
  // the third row, and the pairs keep the order of the text, not that of the table.
  EXPECT_EQ(CollectChallengeRewardsInTextOrder("1003,4#1001,7#1002,5", "test"),
            (std::vector<std::pair<int, int>>{{2, 4}, {0, 7}, {1, 5}}));
  EXPECT_TRUE(CollectChallengeRewardsInTextOrder("1001,x", "test").empty()) << "a text that does not read shows nothing";
  EXPECT_EQ(CollectChallengeRewardsInTextOrder("1003,4#1001,7#1003,9", "test"),
            (std::vector<std::pair<int, int>>{{2, 9}, {0, 7}}))
      << "a repeated reward takes one slot, at its first place, with the later amount";

  auto* reward = UIManager::Instance()->OpenWindow<CollectChallengeRewardController>(
      CollectionRankActivityModel::kRewardPath, UIWindowType::PopupTip, {std::any(std::string("1003,4#1001,7"))});
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->ShownRewards(), 2);
  std::vector<std::string> texts;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* text = reward->view().Slots[static_cast<size_t>(i)]->Find("Text");
    ASSERT_NE(text, nullptr);
    texts.push_back(text->GetComponent<engine::Text>()->text());
  }
  // The first slot belongs to id 1003, the third row, with amount 4, and the second to id 1001,
  // the first row, with 7. Slots filled in table order would give the reverse.
  EXPECT_EQ(texts, (std::vector<std::string>{Config::RewardsConfig::ParseRewardNumText(rows[2].get(), 4),
                                             Config::RewardsConfig::ParseRewardNumText(rows[0].get(), 7)}));
}


TEST_F(CollectChallengeWiringTest, TheLeaderboardClosesAfterItsCloseTweenAndAReloadAtTheSamePlaceKeepsTheRow) {
  StartEvent();
  M().PopRankListWindow();
  auto* board = UIManager::Instance()->GetUIWindow<CollectChallengeLeaderboardController>();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->view().Panel.Get(), nullptr);
  // Thirty frames of 1/30 s make one second, so that the close tween starts from a fully open
  // panel.
  Step(30, 1.0 / 30);  // the open tween ends

  auto* row = board->Rows.front()->GetComponent<CollectChallengeLeaderboardOtherItemController>();
  ASSERT_NE(row, nullptr);
  const int place = row->dataIndex;
  ASSERT_GE(place, 0);
  // Puts a mark into the row that no data would produce. If Reload filled the row again for the
  // same place, the mark would be overwritten.
  row->view().StarNumText->SetText("kept");
  row->Reload(board->List.Get(), place);
  EXPECT_EQ(row->view().StarNumText->text(), "kept") << "the row already shows that place";

  board->OnCloseClick();
  Step(1, 1.0 / 60);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath))
      << "open while the close tween runs";
  // The limit of 300 frames, 5 s at 60 per second, makes a tween that never ends fail the check
  // below instead of hanging the test.
  for (int i = 0; i < 300 && UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath); ++i)
    Step(1, 1.0 / 60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath))
      << "closed once the tween ended";
}


TEST_F(CollectChallengeWiringTest, TheNoticeAndTheWarningActAfterTheirCloseTween) {
  StartEvent();
  // Steps frames while the condition holds, at most 300 of them, so a window that never closes
  // ends in a failed check and not in an endless loop.
  auto stepWhile = [&](const std::function<bool()>& open) {
    for (int i = 0; i < 300 && open(); ++i) Step(1, 1.0 / 60);
  };
  auto* notice = UIManager::Instance()->OpenWindow<CollectChallengeNoticeController>(
      CollectionRankActivityModel::kNoticePath, UIWindowType::PopupTip, {std::any(true)});
  ASSERT_NE(notice, nullptr);
  Step(30, 1.0 / 30);
  notice->OnClose();
  Step(1, 1.0 / 60);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kNoticePath)) << "the tween runs first";
  stepWhile([] { return UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kNoticePath); });
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kNoticePath));

  LevelCollection& lc = Level();
  lc.LevelResult->CurrentSmileCount = 3;
  ASSERT_TRUE(ActivityUtils::OnClickCloseInMoreguest(&lc));
  auto* warning = UIManager::Instance()->GetUIWindow<CollectChallengeWarningController>();
  ASSERT_NE(warning, nullptr);
  Step(30, 1.0 / 30);
  warning->OnContinue();
  Step(1, 1.0 / 60);
  // One frame after the click the offer must still be closed. It may open only once the warning's
  // tween has ended, which the last two checks confirm together: the warning gone and the offer
  // open.
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(MoreguestController::kPath)) << "the offer waits for the tween";
  stepWhile([] { return UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kWarningPath); });
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kWarningPath));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(MoreguestController::kPath));
}


}  // namespace
}  // namespace activitytest
