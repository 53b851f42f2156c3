// Link tiles: boards of side 3, 5 and 7, taps that clear pairs anywhere, the
// next level with the timer carried over, revives through the continue window
// and the time-out that ends the game, and the chest of the last cleared level
// drawn without replacement into the reward window. The games here run without
// their game window.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"

namespace LinkGameLogicTest_ns {
namespace {

using namespace gallerytest;
using State = LinkGameCellData::State;
using Continue = GallerySameConnectionContinueUIController;
using Reward = GallerySameConnectionRewardController;

// Builds one level row from plain lists. The three lists run in parallel: entry k of the chest has
// item id ids[k], amount nums[k] and draw weight weights[k], while count is how many entries a
// chest pays out.
std::shared_ptr<Config::LinkGameControlConfig> Level(int id, int side, int count, std::vector<int> ids,
                                                      std::vector<int> nums, std::vector<int> weights) {
  auto row = std::make_shared<Config::LinkGameControlConfig>();
  row->FromJson(Config::Json{{"Id", id},
                             {"SideLength", side},
                             {"ChestReawrdCount", count},
                             {"ChestReawrd", ids},
                             {"ChestReawrdNumber", nums},
                             {"ChestReawrdProbability", weights}});
  return row;
}

// Swaps the configured levels for three small ones and works on the logic component directly. With
// no window to take a payment, each test that plays clears Pause itself and sets Time to bring a
// time-out close.
class LinkGameLogicTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    // Kept before the assignment below replaces the rows; TearDown puts the same row objects back.
    shipped = Configs()->LinkGameControlConfigs;
    // Levels 1 and 2 have a single chest entry, so their draw has one possible result. Level 3
    // draws three from four entries, of which one weighs 0, so the other three must all come out,
    // whatever the random order.
    Configs()->LinkGameControlConfigs = {Level(1, 3, 1, {2}, {100}, {1}), Level(2, 3, 1, {2}, {200}, {1}),
                                         Level(3, 5, 3, {2, 1, 21, 3}, {300, 7, 9, 4}, {5, 0, 5, 5})};
  }
  void TearDown() override {
    Configs()->LinkGameControlConfigs = shipped;
    GalleryFixture::TearDown();
  }
  // Callers get a borrowed pointer: the component sits on the new game object, and no test deletes
  // it.
  static LinkGameLogic* NewGame() {
    auto* go = engine::GameObject::Create("LinkGame");
    return go->AddComponent<LinkGameLogic>();
  }
  // Returns null while the window is closed, so the pointer also serves as the test for whether it
  // is open.
  static Continue* ContinueWindow() {
    return UIManager::Instance()->IsWindowOpen(Continue::kPath)
               ? UIManager::Instance()->GetUIWindow<Continue>(Continue::kPath)
               : nullptr;
  }
  static Reward* RewardWindow() {
    return UIManager::Instance()->IsWindowOpen(Reward::kPath) ? UIManager::Instance()->GetUIWindow<Reward>(Reward::kPath)
                                                              : nullptr;
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Counts the continue windows a run of frames opens.
  void StepAndCount(int frames) {
    // Counts the change from closed to open across one frame. A window that stays up for thirty
    // frames adds 1, and the total runs on over several calls within a test.
    for (int k = 0; k < frames; ++k) {
      const bool before = ContinueWindow() != nullptr;
      Step();
      if (!before && ContinueWindow()) ++continues;
    }
  }
  // The continue window's revive, as its free button gives it.
  static void Revive() {
    Continue* popup = ContinueWindow();
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(popup);
    popup->OnFreeClick();
  }
  // Clears the whole board pair by pair.
  static void ClearBoard(LinkGameLogic* logic) {
    // The indices are collected before the first tap because the last pair replaces the board with
    // the next level's. Taps are ignored during a pause, so Pause must be false on entry.
    std::map<int, std::vector<int>> byKind;
    for (const auto& cell : logic->Cells())
      if (cell.CellState == State::Init) byKind[cell.Data].push_back(cell.Index);
    // Takes neighbours in each kind's list: four tiles of a kind would go as 0 with 1, then 2 with
    // 3. Testing k + 1 against the size keeps the unsigned index inside the list.
    for (const auto& [kind, cells] : byKind)
      for (std::size_t k = 0; k + 1 < cells.size(); k += 2) {
        logic->Link(cells[k]);
        logic->Link(cells[k + 1]);
      }
  }
  // Without this saved step the first revive is also the last, so tests that need several revives
  // call it before the game starts.
  static void FinishReviveGuide() { WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_LinkGameGuideRevive)); }

  std::vector<std::shared_ptr<Config::LinkGameControlConfig>> shipped;
  int continues = 0;
};

TEST_F(LinkGameLogicTest, BoardsOfSideThreeFiveAndSevenHoldTheirPairsAroundTheCentreBox) {
  struct Case {
    int side, pairs, kinds;
  };
  // Leaving out the centre, side 3 has 8 tiles or 4 pairs, side 5 has 24 or 12 pairs, and side 7
  // has 48 or 24 pairs. There are 20 kinds, so only side 7 has to repeat some.
  for (const Case& c : {Case{3, 4, 4}, Case{5, 12, 12}, Case{7, 24, 20}}) {
    SCOPED_TRACE(c.side);
    const std::vector<int> board = LinkGameModel::GanerateLinkGameDatas(c.side);
    ASSERT_EQ(static_cast<int>(board.size()), c.side * c.side);
    // The centre index is 4, 12 or 24 for the three sides, and -1 marks it as holding no kind.
    EXPECT_EQ(board[static_cast<std::size_t>((c.side * c.side - 1) / 2)], -1);
    EXPECT_EQ(std::count(board.begin(), board.end(), -1), 1);
    std::map<int, int> counts;
    for (int kind : board)
      if (kind != -1) ++counts[kind];
    EXPECT_EQ(static_cast<int>(counts.size()), c.kinds);
    int pairs = 0;
    for (const auto& [kind, n] : counts) {
      EXPECT_GE(kind, 1);
      EXPECT_LE(kind, 20);
      EXPECT_EQ(n % 2, 0);
      pairs += n / 2;
    }
    EXPECT_EQ(pairs, c.pairs);
    if (c.side == 7) {
      // 24 pairs over 20 kinds leave 4 kinds with a second pair: 16 x 2 + 4 x 4 = 48 tiles.
      EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const auto& kv) { return kv.second == 4; }), 4);
    }
  }
  EXPECT_EQ(LinkGameModel::CellIconName(7), "LinkGameCards_Fruit07");
}

TEST_F(LinkGameLogicTest, PairsClearAnywhereAndOtherTapsOnlyMoveTheSelection) {
  LinkGameLogic* logic = NewGame();
  ASSERT_EQ(logic->LinkGameId(), 1);
  ASSERT_EQ(logic->Dimension(), 3);
  EXPECT_TRUE(logic->Pause) << "waiting for payment";
  const auto& cells = logic->Cells();
  logic->Link(0);
  EXPECT_EQ(logic->LastTouchIndex, -1) << "no taps while paused";
  logic->Pause = false;
  // Find two kinds.
  int a = -1, b = -1, other = -1;
  // Looks for the twin of tile 0, leaving out tile 0 itself. The Init check in both loops keeps
  // out the box, which is not counted among the 8 open tiles.
  for (const auto& c : cells)
    if (c.CellState == State::Init && c.Index != 0 && c.Data == cells[0].Data) a = c.Index;
  for (const auto& c : cells)
    if (c.CellState == State::Init && c.Data != cells[0].Data) other = c.Index;
  b = 0;
  ASSERT_GE(a, 0);
  ASSERT_GE(other, 0);
  logic->Link(4);  // the box
  EXPECT_EQ(logic->LastTouchIndex, -1);
  logic->Link(b);
  // The second tap has the same kind as the selection because it is the same tile, so it must not
  // count as a pair.
  logic->Link(b);
  EXPECT_EQ(logic->LastTouchIndex, b) << "the selected tile stays selected";
  logic->Link(other);
  EXPECT_EQ(logic->LastTouchIndex, other);
  logic->Link(b);
  logic->Link(a);
  EXPECT_EQ(logic->GetCellData(a).CellState, State::Linked);
  EXPECT_EQ(logic->GetCellData(b).CellState, State::Linked);
  EXPECT_EQ(logic->LastTouchIndex, -1);
  // 8 open tiles less the linked pair.
  EXPECT_EQ(logic->GetLeftInitedCellsNum(), 6);
  logic->Link(a);
  EXPECT_EQ(logic->LastTouchIndex, -1) << "a cleared tile takes no tap";
  // An index outside the board yields a cell with Data 0, which is neither a kind (1 to 20) nor
  // the box (-1).
  EXPECT_EQ(logic->GetCellData(99).Data, 0);
}

TEST_F(LinkGameLogicTest, AClearedBoardBringsTheNextLevelWithTheTimerCarriedOver) {
  LinkGameLogic* logic = NewGame();
  logic->Pause = false;
  logic->Time = 12.3f;
  ClearBoard(logic);
  EXPECT_EQ(logic->LinkGameId(), 2);
  EXPECT_TRUE(logic->Pause);
  EXPECT_FLOAT_EQ(logic->Time, 12.3f);
  EXPECT_EQ(logic->GetLeftInitedCellsNum(), 8);
  // The two steps fall on either side of the pause: at sixty frames a second, 20 frames are about
  // 0.33 s and 50 are about 0.83 s.
  Step(20);
  EXPECT_TRUE(logic->Pause) << "paused for 0.55 s";
  EXPECT_FLOAT_EQ(logic->Time, 12.3f);
  Step(30);
  EXPECT_FALSE(logic->Pause);
}

TEST_F(LinkGameLogicTest, RevivesAddTheirTimeUntilTheCountIsUsedAndTheNextTimeOutEndsTheGame) {
  // The message is compared in English below, so the language is set before the window opens.
  LocalizationManager::Instance().SetCurrentLocale("en");
  Config::LocaleConfigManager::Instance()->InitConfigs();
  FinishReviveGuide();
  LinkGameLogic* logic = NewGame();
  logic->Pause = false;
  logic->Time = 0.5f;
  // Half a second takes about 30 frames at sixty a second; the remaining frames show that the open
  // window is not opened again.
  StepAndCount(40);
  ASSERT_EQ(continues, 1);
  EXPECT_TRUE(logic->Pause);
  EXPECT_EQ(logic->Time, 0);
  // The message names the tiles left and the seconds a revive adds.
  EXPECT_EQ(TextAt(ContinueWindow()->transform(), "Root/ShowGroup/__DescribeText"),
            "8 tiles are left. Revive for " + std::to_string(Configs()->LinkGameReviveTime()) + " more seconds?");
  Revive();
  EXPECT_FALSE(ContinueWindow());
  EXPECT_FLOAT_EQ(logic->Time, static_cast<float>(Configs()->LinkGameReviveTime()) + 0.1f);
  EXPECT_EQ(logic->ReviveTimes, 1);
  // The steps that follow are written for exactly two revives, so another configured count stops
  // the test here.
  ASSERT_EQ(Configs()->LinkGameReviveTimes(), 2);
  logic->Time = 0.1f;
  StepAndCount(10);
  ASSERT_EQ(continues, 2);
  Revive();
  logic->Time = 0.1f;
  StepAndCount(10);
  EXPECT_EQ(continues, 2) << "the third time-out ends the game";
  // Ended in level 1: no chest, the game is reset at once.
  EXPECT_FALSE(RewardWindow());
  EXPECT_EQ(logic->LinkGameId(), 1);
  // The reset gives back the used revives and the full time, and the game waits for a payment
  // again.
  EXPECT_EQ(logic->ReviveTimes, 0);
  EXPECT_FLOAT_EQ(logic->Time, static_cast<float>(Configs()->LinkGameTime()) + 0.1f);
  EXPECT_TRUE(logic->Pause);
}

TEST_F(LinkGameLogicTest, AnUnfinishedReviveGuideMakesTheFirstReviveTheLast) {
  LinkGameLogic* logic = NewGame();
  logic->Pause = false;
  // The revive guide is left unfinished here, so one revive uses up the whole allowance although
  // the config grants two.
  logic->Time = 0.1f;
  StepAndCount(10);
  ASSERT_EQ(continues, 1);
  Revive();
  logic->Time = 0.1f;
  StepAndCount(10);
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(logic->LinkGameId(), 1);
}

TEST_F(LinkGameLogicTest, TheChestOfTheLastClearedLevelIsDrawnWithoutReplacement) {
  FinishReviveGuide();
  LinkGameLogic* logic = NewGame();
  logic->Pause = false;
  ClearBoard(logic);
  // Outlasts the 0.55 s pause after a cleared board; otherwise the next taps would be ignored.
  Step(40);
  ClearBoard(logic);
  Step(40);
  ASSERT_EQ(logic->LinkGameId(), 3);
  // Ended in level 3: the chest of level 2.
  logic->OnGameEnd();
  Reward* reward = RewardWindow();
  ASSERT_TRUE(reward);
  EXPECT_EQ(TextAt(reward->transform(), "GiftGroup/BoxImage/__LevelText"), "2");
  // A reward packs the item id above the low 16 bits and the amount into them: 2 x 65536 + 200 =
  // 131272.
  EXPECT_EQ(reward->Rewards, std::vector<int>{(2 << 16) | 200});
  EXPECT_EQ(logic->LinkGameId(), 3) << "the game resets when the window closes";
  reward->OnCloseClick();
  EXPECT_EQ(logic->LinkGameId(), 1);

  // Clearing the last level draws from its own row: three entries of weights 5, 0, 5, 5.
  logic->Pause = false;
  ClearBoard(logic);
  Step(40);
  ClearBoard(logic);
  Step(40);
  // The result is dropped: the call matters for what it does to the queue before the last board
  // adds its events.
  testsupport::QueuedRm9Events();
  const int coins = CoinModel::Instance()->CoinNumber();
  // No level follows the third, so its last pair ends the game without a call to OnGameEnd.
  ClearBoard(logic);
  reward = RewardWindow();
  ASSERT_TRUE(reward);
  EXPECT_EQ(TextAt(reward->transform(), "GiftGroup/BoxImage/__LevelText"), "3");
  std::vector<int> got = reward->Rewards;
  // The draw order is random, so a sorted copy is compared. Item 1 has weight 0 and must be
  // absent.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{(2 << 16) | 300, (3 << 16) | 4, (21 << 16) | 9}));
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 300) << "granted before the window shows";
  bool tagged = false;
  // There is no break, so if several events carry this reason the last one decides.
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_item_change() && m.item_change().reason() == RMBI::BiEventRM9::ITEM_CHANGE_REASON_LINKGAME_WIN)
      tagged = m.item_change().data1() == "0" && m.item_change().data2() == "0";
  EXPECT_TRUE(tagged) << "revives used and tiles left";
}

}  // namespace
}  // namespace LinkGameLogicTest_ns
