#pragma once
// The gold-coin bingo: one 5x5 card of numbers 1 to 75 (column c holds five
// of 15c+1..15c+15, the centre lit from the start), draws of ten numbers
// bought with coins from a pre-shuffled order of the other 74, single numbers
// lit for gems, five reward boxes on card numbers, and the line reward of the
// first complete line. When a card is made, a weighted control row names the
// purchase T that brings the first line, and the order is reshuffled (at most
// 9,999 orders) until simulated draws give the first line exactly at T. The
// card is replaced by a free one at 04:00 device-local time. Everything lives
// in the save record. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageBingo;
}

namespace engine {
class Transform;
}

namespace Corvane {

class BINGO_completionController;

class BingoModel : public Manager<BingoModel> {
 public:
  enum class BingoRewardType { Bingo = 1, Box = 2 };
  static constexpr int CountEveryTime = 10;
  static constexpr int Grid = 5;
  static constexpr int TotalLottoNum = 75;
  static constexpr int kRewardBoxNum = 5;
  static constexpr int kMaxOrders = 9999;
  static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
  using Actives = std::map<int, bool>;

  // Local wall-clock ms since local 1970-01-01 (tests set their own clock).
  static void SetClock(std::function<std::int64_t()> nowLocalMs);
  static std::int64_t NowMs();
  // The renewal moment of a card made at `madeLocalMs`: 04:00 that day, or the next day from 04:00 on.
  static std::int64_t DueMs(std::int64_t madeLocalMs);

  // The save is loaded: before that no card can be read.
  static bool Ready();
  // Applies the daily renewal, then returns the record.
  CorvaneKit::Storage::StorageBingo& StorageData();
  void ResetBingo(bool recharge);
  // The debug tools make a free card and show DebugInfo.
  void Debug_ResetBingo() { ResetBingo(false); }
  // A printout of the last card made, filled only in a build whose version is DEBUG.
  std::string DebugInfo;
  // Draws purchases 1, 2, ... of `lottoPool` marking card numbers in `temp`; true when the
  // first line comes exactly at purchase `times` (an impossible `times` counts as a pass).
  static bool CheckBingo(const std::map<int, bool>& positions, const std::vector<int>& cards,
                         const std::vector<int>& lottoPool, int times, Actives& temp);
  // Some line of `cards` is lit in `actives`.
  static bool CheckBingo(const std::vector<int>& cards, const Actives& actives);
  static int Index(int row, int col) { return row + col * Grid; }
  // The first complete line: columns 0-4, rows 5-9, diagonals 10 and 11; -1 for none.
  static int BingoedPos(const std::vector<int>& cards, const Actives& actives);

  // The saved card itself, in list-position order.
  const std::vector<int>& BingoCards();
  bool IsLottoActived(int lotto);
  bool IsLottoHasRewardBox(int lotto);
  bool IsLottoInCards(int lotto);
  bool BuyLottos();
  int GetNextBuyLottoPrice();
  std::vector<int> GetBoughtLottos();
  std::map<int, int> GenaralBingoRewards(BingoRewardType rType);
  // Pays the line reward once and shows the completion effect under `bingoParent`, kept in the
  // caller's `completion`; the effect opens the reward pop-up 3 s later, whose closing runs `callback`.
  bool CheckBingoAndCliamReward(engine::Transform* bingoParent, engine::Ref<BINGO_completionController>& completion,
                                std::function<void()> callback = {});
  bool IsCanClaimBingoReward();
  bool IsCurrentBingoed();
  bool CheckClaimLottoRewardBox(int lotto, std::function<void()> callBack = {});
  bool BuyOnceBingoCard();
  bool ActivedLotto(int lotto);
  int GetBingoedPos();
  std::int64_t GetLeftTimeToReset() const;

 private:
  Actives Lit();
};

}  // namespace Corvane
