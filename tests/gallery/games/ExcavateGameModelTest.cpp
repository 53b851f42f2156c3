// The dig-site game: the configuration's price ladder and its refusal of
// pictures that cannot always be placed, the layout of a board, steps bought
// and spent until a picture pays, the bonus rule, bought boards and the daily
// layout at 04:00 UTC, a board of the wrong size in the save.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/excavate/ExcavateConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Random.h"
#include "gallery/GalleryFixture.h"
#include "gallery/games/excavate/ExcavateGameModel.h"
#include "storage/StorageGalleryRecords.h"

namespace ExcavateGameModelTest_ns {
namespace {

using namespace gallerytest;
using Config::Excavate::ExcavateConfigManager;
using CorvaneKit::Storage::StorageExcavate;
constexpr std::int64_t kHour = 3600 * 1000;
// Times in these tests are milliseconds since the epoch. 20000 whole days make kDay0 a midnight,
// so kDay0 + 4 * kHour is 04:00 that day and kDay0 + 28 * kHour is 04:00 the day after.
constexpr std::int64_t kDay0 = 20000 * ExcavateGameModel::kDayMs;  // a midnight UTC

// Pictures: 1 (2x2, coins), 2 (1x3, coins), 3 (1x1, gems), 4 (1x1, coins).
const char* kFile = R"({
  "common": [{"Id": 1, "Bonustimes": 36, "NewCardPrice": 20, "StepExtra": 5},
             {"Id": 2, "Bonustimes": 0, "NewCardPrice": 1, "StepExtra": 1}],
  "config": [{"Id": 1, "Step": 2, "CoinConsume": 100}, {"Id": 2, "Step": 3, "CoinConsume": 200},
             {"Id": 3, "Step": 4, "CoinConsume": 300}],
  "picture": [
    {"Id": 1, "PictureName": "p1", "Row": 2, "Col": 2, "RewardType": [2], "RewardCount": [500]},
    {"Id": 2, "PictureName": "p2", "Row": 1, "Col": 3, "RewardType": [2, 2], "RewardCount": [40, 40]},
    {"Id": 3, "PictureName": "p3", "Row": 1, "Col": 1, "RewardType": [1], "RewardCount": [20]},
    {"Id": 4, "PictureName": "p4", "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [7]}]})";

// Runs the model against the small file above and a clock the test moves by hand. The
// configuration and the model are singletons, so whatever SetUp changes in them has to be undone
// in TearDown or the next test would inherit it.
class ExcavateGameModelTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    // The fixed seed makes the drawn layout repeatable. The tests still look positions up through
    // CellsOf and EmptyCell, so they do not depend on where this seed puts a picture.
    engine::Random::InitState(99);
    ASSERT_TRUE(Configs()->InitConfigFromText(kFile));
    // The lambda reads the member each time it is called, so assigning to now moves the model's
    // time at once.
    ExcavateGameModel::SetClock([this] { return now; });
    for (const char* name : {ExcavateGameModel::kStepsUpdate, ExcavateGameModel::kResetCard})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) { heard.push_back(e.type); });
  }
  void TearDown() override {
    // The clock holds a pointer to this fixture and must go before the fixture does; otherwise a
    // later read of the time would use a destroyed object.
    ExcavateGameModel::SetClock({});
    // Loads the shipped configuration again, so that kFile does not leak into other tests.
    Configs()->InitConfig();
    GalleryFixture::TearDown();
  }
  static ExcavateConfigManager* Configs() { return ExcavateConfigManager::Instance(); }
  static ExcavateGameModel* Game() { return ExcavateGameModel::Instance(); }
  // Goes through GetStorage, which lays the board out when it is absent or has the wrong size.
  // Even a plain read through this helper can therefore change the save.
  static StorageExcavate& Board() { return Game()->GetStorage(); }
  // A cell's value holds the picture's Id in its low half and the piece number in its high half,
  // and 0 means empty. The indices come back in ascending order, which is also piece order: the
  // last piece of the 2x2 picture has Low 1 and High 3. Opened cells are included.
  static std::vector<int> CellsOf(int picture) {
    std::vector<int> cells;
    for (int k = 0; k < ExcavateGameModel::kGrids; ++k)
      if (Board().GridValues[k] > 0 && ExcavateGameModel::Low(Board().GridValues[k]) == picture) cells.push_back(k);
    return cells;
  }
  // Finds the first cell that has no picture and is still covered. The four pictures take 4 + 3 +
  // 1 + 1 = 9 of the 36 cells, so 27 empty ones are there to start with; -1 means all of them are
  // open.
  static int EmptyCell() {
    for (int k = 0; k < ExcavateGameModel::kGrids; ++k)
      if (Board().GridValues[k] == 0 && !Game()->IsOpened(k)) return k;
    return -1;
  }
  // Opens a cell as a tap does.
  static void Tap(int index) {
    // Opening and paying are two separate calls. The claim comes second because it has to see the
    // cell just opened, which may be a picture's last piece.
    Game()->OpenGrid(index);
    Game()->CheckClaimReward();
  }
  // Writes the steps straight into the save, so no coins are spent and the purchase ladder does
  // not move.
  static void GiveSteps(int n) { Board().LeftSteps.Set(n); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static void SetGems(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }

  // 10:00 is past that day's 04:00, so the next daily layout is 18 hours away and does not
  // interfere unless a test moves the time that far.
  std::int64_t now = kDay0 + 10 * kHour;
};

// A refused picture is dropped on its own and the rest of the file still loads, so each case
// compares the Ids that remain, in file order. Whether a picture is kept depends on those accepted
// before it: it must fit wherever they happen to lie.
TEST_F(ExcavateGameModelTest, TheLoadRefusesPicturesThatCannotAlwaysBePlacedOrDoNotFitSixteenBits) {
  struct Case {
    const char* pictures;
    std::vector<int> kept;
  };
  // In the last list each row but one breaks a single rule: Id 0, an Id above 65535, seven rows on
  // a six-row board, no reward, two types for one count, a count of 65536. Id 7 sits exactly on
  // the limit with 65535 and stays. In the list before it, the 6x6 picture fills the board and
  // leaves no cell for the second.
  const std::vector<Case> cases{
      // A 4x4 picture off the corners leaves only a one-cell border: no 3x3 and no 2x2 fit, a 1x2 does.
      {R"([{"Id": 1, "Row": 4, "Col": 4, "RewardType": [2], "RewardCount": [1]},
           {"Id": 2, "Row": 3, "Col": 3, "RewardType": [2], "RewardCount": [1]},
           {"Id": 4, "Row": 2, "Col": 2, "RewardType": [2], "RewardCount": [1]},
           {"Id": 3, "Row": 1, "Col": 2, "RewardType": [2], "RewardCount": [1]}])",
       {1, 3}},
      // Four single cells leave 58,905 boards, each with no room for a full-board picture;
      // five leave 376,992, past the check's budget, so the pictures after them are kept unchecked.
      {R"([{"Id": 1, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 2, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 3, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 4, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 5, "Row": 6, "Col": 6, "RewardType": [2], "RewardCount": [1]}])", {1, 2, 3, 4}},
      {R"([{"Id": 1, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 2, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 3, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 4, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 5, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 6, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}, {"Id": 7, "Row": 6, "Col": 6, "RewardType": [2], "RewardCount": [1]}])", {1, 2, 3, 4, 5, 6, 7}},
      {R"([{"Id": 1, "Row": 6, "Col": 6, "RewardType": [2], "RewardCount": [1]},
           {"Id": 2, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]}])",
       {1}},
      {R"([{"Id": 0, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]},
           {"Id": 70000, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [1]},
           {"Id": 3, "Row": 7, "Col": 1, "RewardType": [2], "RewardCount": [1]},
           {"Id": 4, "Row": 1, "Col": 1, "RewardType": [], "RewardCount": []},
           {"Id": 5, "Row": 1, "Col": 1, "RewardType": [2, 1], "RewardCount": [1]},
           {"Id": 6, "Row": 1, "Col": 1, "RewardType": [2], "RewardCount": [65536]},
           {"Id": 7, "Row": 1, "Col": 2, "RewardType": [2], "RewardCount": [65535]}])",
       {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pictures);
    // The load succeeds even when pictures are refused, so the return value alone says nothing
    // about them.
    ASSERT_TRUE(Configs()->InitConfigFromText(std::string(R"({"common": [{"Id": 1}], "config": [], "picture": )") +
                                              c.pictures + "}"));
    std::vector<int> kept;
    for (const auto& p : *Configs()->PictureList) kept.push_back(p.Id());
    EXPECT_EQ(kept, c.kept);
  }
  // A missing or empty file changes nothing.
  EXPECT_FALSE(Configs()->InitConfigFromText(""));
  // The one picture is Id 7 from the last case, still there after the failed load.
  EXPECT_EQ(Configs()->PictureList->size(), 1u);
  Configs()->InitConfig();
  EXPECT_TRUE(Configs()->PictureList && !Configs()->PictureList->empty()) << "the shipped file loads";
}

// Spells the column names in mixed case in all three sheets, then buys a board to show which
// common row the model uses: the second row's price of 1 would leave 8 of the 9 diamonds.
TEST_F(ExcavateGameModelTest, ColumnsAreReadWithoutRegardToCaseAndOnlyTheFirstCommonRowCounts) {
  ASSERT_TRUE(Configs()->InitConfigFromText(R"({
    "common": [{"id": 1, "BONUSTIMES": 30, "newCardPrice": 9, "stepextra": 2}, {"Id": 2, "NewCardPrice": 1}],
    "config": [{"ID": 1, "step": 4, "coinconsume": 50}],
    "picture": [{"id": 7, "picturename": "x", "ROW": 1, "col": 2, "rewardType": [2], "REWARDCOUNT": [3]}]})"));
  ASSERT_EQ(Configs()->CommonList->size(), 2u);
  const auto& common = Configs()->CommonList->front();
  EXPECT_EQ(common.Bonustimes(), 30);
  EXPECT_EQ(common.NewCardPrice(), 9);
  EXPECT_EQ(common.StepExtra(), 2);
  ASSERT_EQ(Configs()->ConfigList->size(), 1u);
  EXPECT_EQ(Configs()->ConfigList->front().Step(), 4);
  EXPECT_EQ(Configs()->ConfigList->front().CoinConsume(), 50);
  ASSERT_EQ(Configs()->PictureList->size(), 1u);
  const auto& picture = Configs()->PictureList->front();
  EXPECT_EQ(picture.Id(), 7);
  EXPECT_EQ(picture.PictureName(), "x");
  EXPECT_EQ(picture.Col(), 2);
  EXPECT_EQ(picture.RewardCount(), std::vector<int>{3});
  // A bought board costs the first common row's price and gives its steps.
  SetGems(9);
  ASSERT_TRUE(Game()->BuyCard());
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Game()->LeftSteps(), 2);
  // Bonustimes is a lower bound for the drawn step, not its exact value, so 30 allows only a
  // comparison. With 36, as in kFile, the layout test can ask for equality.
  EXPECT_GE(Board().BonusStep.Get(), 30);
  // A file without a sheet holds nothing for it.
  ASSERT_TRUE(Configs()->InitConfigFromText(R"({"common": [{"Id": 1}]})"));
  // The earlier load had filled this list, so a sheet absent from the new file drops the old rows.
  // The optional is then without a value and has to be tested before it is dereferenced.
  EXPECT_FALSE(Configs()->ConfigList.has_value());
  EXPECT_FALSE(Configs()->PictureList.has_value());
}

TEST_F(ExcavateGameModelTest, TheFirstReadLaysTheBoardOutWithEveryPictureInPiecesAndStampsNow) {
  StorageExcavate& r = Board();
  // The first Board() call in this test is what lays out and stamps the board; nothing else asked
  // for it.
  EXPECT_EQ(r.LastRefreshTime.Get(), static_cast<std::uint64_t>(now));
  ASSERT_EQ(r.GridValues.Count(), 36);
  ASSERT_EQ(r.GridStates.Count(), 36);
  for (const auto& p : *Configs()->PictureList) {
    const std::vector<int> cells = CellsOf(p.Id());
    // Has to be an ASSERT, since the loop below reads cells[0] and indexes by piece number.
    ASSERT_EQ(static_cast<int>(cells.size()), p.Row() * p.Col());
    // Pieces counted row by row from the top-left cell, in a Row x Col rectangle.
    for (std::size_t k = 0; k < cells.size(); ++k) {
      EXPECT_EQ(ExcavateGameModel::High(r.GridValues[cells[k]]), static_cast<int>(k));
      // For a 2x2 picture at cells 14, 15, 20 and 21, piece 3 is cell 21: one row down (3 - 2 = 3
      // / 2) and one column right (3 - 2 = 3 % 2).
      EXPECT_EQ(cells[k] / 6 - cells[0] / 6, static_cast<int>(k) / p.Col());
      EXPECT_EQ(cells[k] % 6 - cells[0] % 6, static_cast<int>(k) % p.Col());
    }
    int packed = 0;
    ASSERT_TRUE(r.PictureRewards.TryGetValue(p.Id(), packed));
    // The high half of a packed reward is its type, the low half its count. Comparing with the
    // first type works whichever option was drawn, because both options of picture 2 are coins.
    EXPECT_EQ(ExcavateGameModel::High(packed), p.RewardType()[0]);
  }
  EXPECT_EQ(r.BonusStep.Get(), 36) << "the first common row's floor of 36";
  EXPECT_EQ(std::count(r.GridStates.begin(), r.GridStates.end(), 1), 0);
  // Rewards beyond 15 bits read back positive.
  EXPECT_EQ(ExcavateGameModel::High(ExcavateGameModel::Pack(65535, 65535)), 65535);
  EXPECT_EQ(ExcavateGameModel::Low(ExcavateGameModel::Pack(65535, 65535)), 65535);
}

TEST_F(ExcavateGameModelTest, StepsAreBoughtOnTheLadderAndSpentOnePerCellUntilAPicturePays) {
  SetCoins(2000);
  struct Buy {
    int coinsAfter, steps;
  };
  // Rows 1 to 3, then the last row for every later purchase.
  for (const Buy& b : {Buy{1900, 2}, Buy{1700, 5}, Buy{1400, 9}, Buy{1100, 13}, Buy{800, 17}}) {
    ASSERT_TRUE(Game()->BuySteps());
    EXPECT_EQ(CoinModel::Instance()->CoinNumber(), b.coinsAfter);
    EXPECT_EQ(Game()->LeftSteps(), b.steps);
  }
  // 100 coins would pay for the first row but not for the last, so a refusal also shows that the
  // ladder has not gone back to its start.
  SetCoins(100);
  EXPECT_FALSE(Game()->BuySteps());
  EXPECT_EQ(Game()->LeftSteps(), 17);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 100);

  const std::vector<int> big = CellsOf(1);
  const int coins = CoinModel::Instance()->CoinNumber();
  // Taps all pieces but the last. Writing k + 1 < size avoids subtracting from an unsigned size,
  // which would wrap around if the list were empty.
  for (std::size_t k = 0; k + 1 < big.size(); ++k) Tap(big[k]);
  EXPECT_EQ(Board().ClaimedPictures.Count(), 0) << "three of four pieces pay nothing";
  Tap(big.back());
  EXPECT_EQ(Board().ClaimedPictures.Items(), std::vector<int>{1});
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 500);
  // Steps counts the cells opened on this board while LeftSteps counts down, so four taps give 4
  // and 17 - 4 = 13.
  EXPECT_EQ(Board().Steps.Get(), 4);
  EXPECT_EQ(Game()->LeftSteps(), 13);
  Tap(CellsOf(3).front());
  EXPECT_EQ(Board().ClaimedPictures.Items(), (std::vector<int>{1, 3}));
  // Each claimed picture adds its type and count in the order of payment, here coins 500 and then
  // 20 gems.
  EXPECT_EQ(Game()->ClaimedRewardsBI(), "2,500;1,20;");
  EXPECT_EQ(Game()->ClaimedPicturesBI(), "1,3");
  // No step left: nothing opens.
  GiveSteps(0);
  const int empty = EmptyCell();
  Game()->OpenGrid(empty);
  EXPECT_FALSE(Game()->IsOpened(empty));
}

// Lowers the drawn bonus step to 3 so that a few taps reach it. CheckSpecialReward is asked after
// each tap, because the tap is what raises the step count it is compared with.
TEST_F(ExcavateGameModelTest, TheBonusFiresOnAnEmptyCellOnceTheStepsReachItAndPaysTheRestTogether) {
  Board().BonusStep.Set(3);
  GiveSteps(10);
  const int coins = CoinModel::Instance()->CoinNumber();
  // Step 1 and 2 on empty cells: too early.
  for (int k = 0; k < 2; ++k) {
    const int cell = EmptyCell();
    Tap(cell);
    EXPECT_FALSE(Game()->CheckSpecialReward(cell));
  }
  // Step 3 on a picture cell: pays nothing and fires no bonus.
  const int piece = CellsOf(1).front();
  Tap(piece);
  EXPECT_FALSE(Game()->CheckSpecialReward(piece));
  // Step 4 on an empty cell fires it: every picture cell opens, no step is spent for them.
  const int cell = EmptyCell();
  Tap(cell);
  ASSERT_TRUE(Game()->CheckSpecialReward(cell));
  for (int p : {1, 2, 3, 4})
    for (int k : CellsOf(p)) EXPECT_TRUE(Game()->IsOpened(k));
  // The picture cells opened by the bonus leave both counters alone: four taps were counted, and
  // 10 - 4 = 6 steps remain.
  EXPECT_EQ(Board().Steps.Get(), 4);
  EXPECT_EQ(Game()->LeftSteps(), 6);
  const int gems = Gems();
  ASSERT_TRUE(Game()->ClaimSpecialReward());
  EXPECT_TRUE(Game()->IsAllRewardsClaimed());
  // Pictures 1, 2 and 4 pay coins together: 500 + 40 + 7.
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 547);
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_FALSE(Game()->ClaimSpecialReward()) << "nothing is left to pay";
}

TEST_F(ExcavateGameModelTest, TheDailyLayoutComesAtTheFirstFourOClockUtcAfterTheLastOne) {
  struct Case {
    std::int64_t stamp, next;
  };
  // The next layout is strictly later than the stamp. One millisecond before 04:00 gives 04:00 the
  // same day, while exactly 04:00 gives the next day's, so a board laid out on the hour is not due
  // again at once.
  for (const Case& c : {Case{kDay0 + 4 * kHour - 1, kDay0 + 4 * kHour}, Case{kDay0 + 4 * kHour, kDay0 + 28 * kHour},
                        Case{kDay0, kDay0 + 4 * kHour}, Case{kDay0 + 23 * kHour, kDay0 + 28 * kHour}}) {
    SCOPED_TRACE(c.stamp - kDay0);
    EXPECT_EQ(ExcavateGameModel::NextResetMs(c.stamp), c.next);
  }
  // Board() has already stamped the new board with 10:00 by the time Set runs, so the stamp can
  // now be moved back before the daily time.
  Board().LastRefreshTime.Set(static_cast<std::uint64_t>(kDay0 + 4 * kHour - 1));
  GiveSteps(4);
  now = kDay0 + 4 * kHour - 1;
  const CorvaneKit::DateTime next = Game()->GetNextResetDateTime();
  EXPECT_EQ(next.kind, CorvaneKit::DateTimeKind::Utc);
  EXPECT_EQ(next.Hour(), 4);
  EXPECT_EQ(next.Minute() + next.Second() + next.Millisecond(), 0);
  // A DateTime's ticks are microseconds here, hence the factor of 1000 on the milliseconds.
  EXPECT_EQ(next.ticks, (kDay0 + 4 * kHour) * 1000);
  EXPECT_EQ(Game()->GetLeftTimeToResetCard(), 1);
  EXPECT_FALSE(Game()->CheckReset());
  EXPECT_EQ(Game()->LeftSteps(), 4);
  now = kDay0 + 4 * kHour;
  EXPECT_TRUE(Game()->CheckReset());
  // The daily layout drops the steps that were left, unlike the repair of a damaged board, which
  // keeps them.
  EXPECT_EQ(Game()->LeftSteps(), 0);
  EXPECT_EQ(Board().LastRefreshTime.Get(), static_cast<std::uint64_t>(now));
  EXPECT_EQ(Game()->GetLeftTimeToResetCard(), ExcavateGameModel::kDayMs);
}

TEST_F(ExcavateGameModelTest, ABoughtBoardStartsAfreshWithItsExtraStepsAndKeepsTheDailyStamp) {
  SetCoins(1000);
  ASSERT_TRUE(Game()->BuySteps());
  ASSERT_TRUE(Game()->BuySteps());
  Tap(CellsOf(3).front());
  const auto stamp = Board().LastRefreshTime.Get();
  // Moves to 15:00, so that a stamp renewed by the purchase would differ from the saved one, yet
  // the next daily layout is not due.
  now += 5 * kHour;
  // One diamond short of the price of 20.
  SetGems(19);
  EXPECT_FALSE(Game()->BuyCard());
  EXPECT_EQ(Board().ClaimedPictures.Count(), 1) << "too few diamonds change nothing";
  SetGems(25);
  // Forgets the events of the earlier purchases and the tap, so the count at the end belongs to
  // this board alone.
  heard.clear();
  ASSERT_TRUE(Game()->BuyCard());
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Board().LastRefreshTime.Get(), stamp);
  EXPECT_EQ(Board().Steps.Get(), 0);
  EXPECT_EQ(Board().BoughtTimes.Get(), 0);
  EXPECT_EQ(Board().ClaimedPictures.Count(), 0);
  // The extra steps replace what was left and are not added to it: 2 + 3 bought minus one spent
  // left 4, and the result is 5, not 9.
  EXPECT_EQ(Game()->LeftSteps(), 5);
  EXPECT_EQ(std::count(Board().GridStates.begin(), Board().GridStates.end(), 1), 0);
  EXPECT_EQ(Game()->GetNextBuyConfig()->Id(), 1) << "the ladder starts again";
  Deliver();
  EXPECT_EQ(Heard(ExcavateGameModel::kResetCard).size(), 1u);
}

TEST_F(ExcavateGameModelTest, ABoardOfTheWrongSizeInTheSaveIsLaidOutAgainKeepingTheBoughtSteps) {
  // Takes the record from the save directly, because Board() would lay it out before the damage is
  // done. The first Board() call further down is the one that repairs it.
  StorageExcavate& r = Cook().ExcavateData.Get();
  r.GridValues.Clear();
  for (int k = 0; k < 10; ++k) r.GridValues.Add(1);
  r.GridStates.Clear();
  r.LeftSteps.Set(7);
  EXPECT_EQ(Board().GridValues.Count(), 36);
  EXPECT_EQ(Board().GridStates.Count(), 36);
  EXPECT_EQ(Game()->LeftSteps(), 7);
  // Indices outside the board are answered, not looked up: such a cell counts as closed and as
  // empty.
  EXPECT_FALSE(Game()->IsOpened(99));
  EXPECT_EQ(Game()->GetGridValue(-1), 0);
}

// Options follow the order of the pictures in the file. Two are the same only if both type and
// count match, so picture 2's two rewards of 40 coins become one entry while the other coin
// rewards of 500 and 7 stay.
TEST_F(ExcavateGameModelTest, TheShownRewardsListEachOptionOnce) {
  std::vector<int> expected{ExcavateGameModel::Pack(2, 500), ExcavateGameModel::Pack(2, 40),
                            ExcavateGameModel::Pack(1, 20), ExcavateGameModel::Pack(2, 7)};
  EXPECT_EQ(Game()->GetShowRewards(), expected);
}

}  // namespace
}  // namespace ExcavateGameModelTest_ns
