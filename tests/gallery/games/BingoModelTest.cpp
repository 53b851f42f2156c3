// The gold-coin bingo: the card's columns and boxes, the first line coming
// exactly at the planned purchase, the boxes before and after it, the line
// index order, the line and box rewards paid once, gem purchases, and the
// renewal at 04:00 device-local time.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "gallery/GalleryFixture.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "storage/StorageGalleryRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace BingoModelTest_ns {
namespace {

using namespace gallerytest;
using CorvaneKit::Storage::StorageBingo;
// Times here are in milliseconds, the unit of BingoModel::kDayMs.
constexpr std::int64_t kHour = 3600 * 1000;
// A whole multiple of a day, so kDay0 + 4 * kHour reads as 04:00 and kDay0 + 28 * kHour as 04:00
// on the next day.
constexpr std::int64_t kDay0 = 20000 * BingoModel::kDayMs;

// Both draw weights are 1, so a row can be drawn unless its weights are overwritten afterwards, as
// Plan does.
std::shared_ptr<Config::BingoControlConfig> Row(int id, int treasure, int coins = 0) {
  auto row = std::make_shared<Config::BingoControlConfig>();
  row->FromJson(Config::Json{{"Id", id}, {"CoinConsume", coins}, {"TimesProbability", 1},
                             {"TimesProbabilityFree", 1}, {"TreasureTimes", treasure}});
  return row;
}

// Runs the model against a clock and purchase rows that the test controls. Both live outside the
// fixture, so SetUp and TearDown must stay paired or one test's rows and time would leak into the
// next.
class BingoModelTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    // The lambda reads the member on each call, so a test moves time by assigning now. It captures
    // this, so TearDown has to clear the clock before the fixture is destroyed.
    BingoModel::SetClock([this] { return now; });
    shipped = Configs()->BingoControlConfigs;
  }
  void TearDown() override {
    Configs()->BingoControlConfigs = shipped;
    BingoModel::SetClock({});
    GalleryFixture::TearDown();
  }
  static BingoModel* Bingo() { return BingoModel::Instance(); }
  // StorageData() is more than a getter: it replaces a card that is past its renewal time or has
  // the wrong size. Reading through Card() can therefore change the card, and the last two tests
  // rely on that.
  static StorageBingo& Card() { return Bingo()->StorageData(); }
  // Only the row `planned` can be drawn; every purchase costs 10 coins.
  static void Plan(int planned, int treasure) {
    // The rows serve two purposes: their weights decide at which purchase the first line is
    // planned, and their ids and prices describe purchases 1 to 8.
    std::vector<std::shared_ptr<Config::BingoControlConfig>> rows;
    for (int id = 1; id <= 8; ++id) {
      auto row = Row(id, id == planned ? treasure : 0, 10);
      // This second load names just the two weights and relies on the row keeping the Id and price
      // it got from Row.
      if (id != planned) row->FromJson(Config::Json{{"TimesProbability", 0}, {"TimesProbabilityFree", 0}});
      rows.push_back(row);
    }
    // A plan outside 1 to 8 gets its own extra row. All eight normal rows then have weight 0, so
    // this one is still the row drawn.
    if (planned < 1 || planned > 8) rows.push_back(Row(planned, treasure));
    Configs()->BingoControlConfigs = rows;
  }
  // RewardBox maps a card number to whether its box was opened; opened boxes are left out here.
  static std::set<int> Boxes() {
    std::set<int> out;
    for (const auto& [n, opened] : Card().RewardBox)
      if (!opened) out.insert(n);
    return out;
  }
  // Position 12 is the centre of the 5 x 5 card: 2 * 5 + 2.
  static int Mid() { return Card().Cards[12]; }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static void SetGems(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }

  // 10:00 is past the 04:00 renewal, so a card made now is not due until the next day and stays
  // put while a test runs.
  std::int64_t now = kDay0 + 10 * kHour;
  std::vector<std::shared_ptr<Config::BingoControlConfig>> shipped;
};

TEST_F(BingoModelTest, ACardHoldsFiveNumbersPerColumnRangeTheCentreLitAndFiveBoxesOffTheCentre) {
  Plan(4, 2);
  Bingo()->ResetBingo(false);
  const std::vector<int> cards = Bingo()->BingoCards();
  ASSERT_EQ(cards.size(), 25u);
  EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 25u);
  for (int col = 0; col < 5; ++col)
    for (int row = 0; row < 5; ++row) {
      // Column 0 holds numbers from 1 to 15 and column 4 from 61 to 75.
      const int n = cards[static_cast<std::size_t>(BingoModel::Index(row, col))];
      EXPECT_GE(n, 15 * col + 1);
      EXPECT_LE(n, 15 * col + 15);
    }
  EXPECT_TRUE(Bingo()->IsLottoActived(Mid()));
  // The five columns span 75 numbers; the centre is lit from the start and never needs drawing,
  // which leaves 74.
  EXPECT_EQ(Card().LottoPool.Count(), 74);
  EXPECT_FALSE(Card().LottoPool.Contains(Mid()));
  const std::set<int> boxes = Boxes();
  EXPECT_EQ(boxes.size(), 5u);
  EXPECT_FALSE(boxes.count(Mid()));
  for (int n : boxes) EXPECT_TRUE(Bingo()->IsLottoInCards(n));
}

TEST_F(BingoModelTest, TheFirstLineComesExactlyAtThePlannedPurchaseWithItsBoxesOnTheWay) {
  SetCoins(100000);
  struct Case {
    int planned, treasure;
  };
  for (const Case& c : {Case{2, 1}, Case{3, 5}, Case{4, 0}, Case{5, 2}}) {
    SCOPED_TRACE(c.planned);
    Plan(c.planned, c.treasure);
    Bingo()->ResetBingo(true);
    const std::set<int> boxes = Boxes();
    for (int p = 1; p < c.planned; ++p) {
      ASSERT_TRUE(Bingo()->BuyLottos());
      EXPECT_FALSE(Bingo()->IsCurrentBingoed()) << "a line after purchase " << p;
    }
    ASSERT_TRUE(Bingo()->BuyLottos());
    EXPECT_TRUE(Bingo()->IsCurrentBingoed());
    EXPECT_GE(Bingo()->GetBingoedPos(), 0);
    // Boxes lit by purchase T: exactly the planned ones, drawn from the card numbers the first T purchases
    // bring, the rest from those they do not; either group is left out when the draw holds too few of it.
    int drawn = 0;
    // The centre is lit without being drawn, so it must not count as one of the numbers the
    // purchases brought.
    for (int n : Bingo()->BingoCards()) drawn += n != Mid() && Bingo()->IsLottoActived(n);
    // Each group is placed whole or not at all. For the case {3, 5}, a line through the centre may
    // need just 4 drawn numbers; 4 < 5, so no box goes on the way, and with 0 wanted off it the
    // card has none. For {5, 2} with 22 drawn, 2 boxes go on the way, but the 2 numbers left
    // cannot hold the other 3, so the card has 2 boxes.
    const int offTheWay = 5 - c.treasure;
    const int onTheWay = drawn >= c.treasure ? c.treasure : 0;
    int lit = 0;
    for (int n : boxes) lit += Bingo()->IsLottoActived(n);
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(onTheWay + (24 - drawn >= offTheWay ? offTheWay : 0)));
    EXPECT_EQ(lit, onTheWay);
  }
  // Eight purchases draw all 74 numbers: 7 x 10, then 4.
  Plan(3, 0);
  Bingo()->ResetBingo(false);
  for (int p = 1; p <= 8; ++p) ASSERT_TRUE(Bingo()->BuyLottos());
  EXPECT_EQ(Card().GotIndex.Get(), 74);
  EXPECT_EQ(Bingo()->GetBoughtLottos().size(), 74u);
  EXPECT_FALSE(Bingo()->BuyLottos()) << "no ninth purchase row";
  EXPECT_EQ(Bingo()->GetNextBuyLottoPrice(), -1);
}

TEST_F(BingoModelTest, AnImpossiblePurchaseUsesTheFirstOrderAndPlacesOnlyTheBoxesOffTheWay) {
  Plan(9, 3);
  Bingo()->ResetBingo(false);
  // Treasure 3 leaves 5 - 3 = 2 boxes off the way; the 3 on the way are not placed because no
  // purchase reaches the plan.
  EXPECT_EQ(Boxes().size(), 2u);
  // The simulation itself: purchase 0 or 9 counts as a pass and marks nothing.
  BingoModel::Actives temp;
  std::vector<int> pool(74, 1);
  EXPECT_TRUE(BingoModel::CheckBingo({}, Bingo()->BingoCards(), pool, 0, temp));
  EXPECT_TRUE(BingoModel::CheckBingo({}, Bingo()->BingoCards(), pool, 9, temp));
  EXPECT_TRUE(temp.empty());
}

TEST_F(BingoModelTest, TheLineIndexTriesColumnsThenRowsThenTheDiagonals) {
  std::vector<int> cards(25);
  // Position p holds number p + 1, so expected lines can be written as positions.
  for (int k = 0; k < 25; ++k) cards[static_cast<std::size_t>(k)] = k + 1;
  auto lit = [&](std::vector<int> positions) {
    BingoModel::Actives a;
    for (int p : positions) a[cards[static_cast<std::size_t>(p)]] = true;
    return a;
  };
  auto column = [](int col) {
    std::vector<int> out;
    for (int row = 0; row < 5; ++row) out.push_back(BingoModel::Index(row, col));
    return out;
  };
  auto row = [](int r) {
    std::vector<int> out;
    for (int col = 0; col < 5; ++col) out.push_back(BingoModel::Index(r, col));
    return out;
  };
  std::vector<int> both = column(3);
  for (int p : row(1)) both.push_back(p);
  struct Case {
    std::vector<int> positions;
    int line;
  };
  // Columns give 0 to 4, rows 5 to 9 and the diagonals 10 and 11, so row 4 is 5 + 4 = 9. With
  // column 3 and row 1 both full the answer is 3, not 6, because columns are tried first. Four
  // cells of a line give -1.
  for (const Case& c : {Case{column(2), 2}, Case{row(4), 9}, Case{both, 3}, Case{{0, 6, 12, 18, 24}, 10},
                        Case{{20, 16, 12, 8, 4}, 11}, Case{{0, 1, 2, 3}, -1}}) {
    EXPECT_EQ(BingoModel::BingoedPos(cards, lit(c.positions)), c.line);
  }
  // A false entry is not lit.
  BingoModel::Actives off = lit(column(0));
  off[cards[0]] = false;
  EXPECT_EQ(BingoModel::BingoedPos(cards, off), -1);
}

TEST_F(BingoModelTest, TheLineRewardPaysOnceAtOnceAndItsPopUpWaitsForTheEffect) {
  UIRoot::Instance();
  SetCoins(100000);
  Plan(2, 0);
  Bingo()->ResetBingo(false);
  engine::Ref<BINGO_completionController> completion;
  EXPECT_FALSE(Bingo()->CheckBingoAndCliamReward(nullptr, completion)) << "no line yet";
  EXPECT_FALSE(completion);
  SetGems(100);
  // A new card cannot be bought before the current one has a line, and the refusal costs no gems.
  EXPECT_FALSE(Bingo()->BuyOnceBingoCard());
  EXPECT_EQ(Gems(), 100);
  ASSERT_TRUE(Bingo()->BuyLottos());
  ASSERT_TRUE(Bingo()->BuyLottos());
  ASSERT_TRUE(Bingo()->IsCanClaimBingoReward());
  // Taken after the purchases, so the coins spent on them cannot hide the reward.
  const int coins = CoinModel::Instance()->CoinNumber();
  const int gems = Gems();
  bool closed = false;
  ASSERT_TRUE(Bingo()->CheckBingoAndCliamReward(nullptr, completion, [&] { closed = true; }));
  ASSERT_TRUE(completion) << "the caller keeps the completion effect";
  EXPECT_TRUE(completion->Pending());
  // The reward may be coins or gems, so a rise in either one proves the payment.
  EXPECT_TRUE(CoinModel::Instance()->CoinNumber() > coins || Gems() > gems) << "granted before the pop-up";
  engine::Ref<BINGO_completionController> second;
  EXPECT_FALSE(Bingo()->CheckBingoAndCliamReward(nullptr, second));
  EXPECT_FALSE(second);
  EXPECT_FALSE(Bingo()->IsCanClaimBingoReward());
  // The reward pop-up opens 3 s after the effect shows; its closing runs the callback.
  auto* ui = UIManager::Instance();
  // At 60 steps a second the two checks fall at 2 s and 4 s, on either side of the 3 s delay.
  Step(60 * 2);
  EXPECT_FALSE(ui->IsWindowOpen(CommonGetRewardController::kPath));
  Step(60 * 2);
  ASSERT_TRUE(ui->IsWindowOpen(CommonGetRewardController::kPath));
  EXPECT_FALSE(completion->Pending());
  EXPECT_FALSE(closed);
  ui->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath)->OnCloseClick();
  Step(60);
  EXPECT_TRUE(closed);
  // A new card for gems, after the line.
  const int before = Gems();
  ASSERT_TRUE(Bingo()->BuyOnceBingoCard());
  EXPECT_EQ(Gems(), before - Configs()->BingoOncePrice());
  EXPECT_TRUE(Card().Recharge.Get());
  EXPECT_EQ(Card().BoughtTimes.Get(), 0);
}

TEST_F(BingoModelTest, ABoxPaysOnceWhenItsNumberIsLitAndANumberLitForGemsCountsAsLit) {
  Plan(3, 0);
  Bingo()->ResetBingo(false);
  const int box = *Boxes().begin();
  EXPECT_FALSE(Bingo()->CheckClaimLottoRewardBox(box)) << "not lit yet";
  SetGems(0);
  // With no gems, lighting may succeed only if the configured price is 0, so the check holds for a
  // free price as well.
  EXPECT_FALSE(Bingo()->ActivedLotto(box) && Configs()->ActiveBingoLottoPrice() > 0);
  SetGems(1000);
  // If the price was 0 the number is already lit by the call above, and a second ActivedLotto
  // would return false; hence the first half of the condition.
  ASSERT_TRUE(Bingo()->IsLottoActived(box) || Bingo()->ActivedLotto(box));
  EXPECT_FALSE(Bingo()->ActivedLotto(box)) << "lit already";
  EXPECT_TRUE(Bingo()->CheckClaimLottoRewardBox(box));
  EXPECT_FALSE(Bingo()->IsLottoHasRewardBox(box));
  EXPECT_FALSE(Bingo()->CheckClaimLottoRewardBox(box));
  // A drawn number off the card is lit but not on the card.
  SetCoins(1000);
  ASSERT_TRUE(Bingo()->BuyLottos());
  int offCard = 0;
  for (int n : Bingo()->GetBoughtLottos()) {
    EXPECT_TRUE(Bingo()->IsLottoActived(n));
    offCard += !Bingo()->IsLottoInCards(n);
  }
  EXPECT_GT(offCard, 0) << "ten draws of 74 numbers, 24 of them on the card";
}

TEST_F(BingoModelTest, TheCardIsRenewedAtFourOClockLocalTime) {
  struct Case {
    std::int64_t made, due;
  };
  // The due time is the first 04:00 strictly after the card was made: 03:59 gives 04:00 the same
  // day, while 04:00 itself and 23:00 both give 04:00 the next day.
  for (const Case& c : {Case{kDay0 + 4 * kHour - 60000, kDay0 + 4 * kHour}, Case{kDay0 + 4 * kHour, kDay0 + 28 * kHour},
                        Case{kDay0 + 23 * kHour, kDay0 + 28 * kHour}})
    EXPECT_EQ(BingoModel::DueMs(c.made), c.due);
  now = kDay0 + 4 * kHour - 60000;  // 03:59
  Bingo()->ResetBingo(false);
  const std::int64_t made = Card().LastResetTime.Get();
  now = kDay0 + 4 * kHour;
  EXPECT_EQ(Card().LastResetTime.Get(), made) << "due at 04:00, replaced only after it";
  // One millisecond past the due time is enough. The read on the next line makes the replacement,
  // which is stamped with the current time.
  now += 1;
  EXPECT_EQ(Card().LastResetTime.Get(), now);
  now = kDay0 + 27 * kHour;
  EXPECT_EQ(Card().LastResetTime.Get(), kDay0 + 4 * kHour + 1) << "a card made from 04:00 lives to the next 04:00";
  // Time to the renewal.
  now = kDay0 + 3 * kHour;
  // The answer follows the clock, not the card: this card is due at hour 28, which would be 25
  // hours away, yet at 03:00 the result is 1 hour.
  EXPECT_EQ(Bingo()->GetLeftTimeToReset(), kHour);
  now = kDay0 + 5 * kHour;
  EXPECT_EQ(Bingo()->GetLeftTimeToReset(), 23 * kHour);
}

TEST_F(BingoModelTest, ACardOfTheWrongSizeInTheSaveIsReplaced) {
  Plan(3, 0);
  Bingo()->ResetBingo(false);
  // Goes to the save directly, since Card() would check the card on the way.
  StorageBingo& raw = Cook().BingoInfo.Get();
  raw.Cards.Clear();
  raw.Cards.Add(3);
  // This read finds 1 number instead of 25 and puts a new card in place, so the check after it
  // sees a card without a line.
  EXPECT_EQ(Card().Cards.Count(), 25);
  EXPECT_FALSE(Bingo()->IsCurrentBingoed());
}

}  // namespace
}  // namespace BingoModelTest_ns
