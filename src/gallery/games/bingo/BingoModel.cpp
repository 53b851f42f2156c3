/*
 * Makes, reads and changes the saved bingo card. Queries and purchases reach the record through
 * StorageData, which first replaces a missing, expired or malformed card, so even a simple query
 * can write to the save. ResetBingo settles the whole draw order in advance; BuyLottos then moves
 * GotIndex along it, and ActivedLotto lights single numbers beside it. Both mark ActivedPositions,
 * from which the line and box checks read. The line search is static and works on plain maps, so
 * the simulation and the live card share it.
 */
#include "gallery/games/bingo/BingoModel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "analytics/RMBI.h"
#include "app/CommonUtilsCollections.h"
#include "config/CommonUtilsTime.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCook.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;
using Record = CorvaneKit::Storage::StorageBingo;
constexpr int kCells = BingoModel::Grid * BingoModel::Grid;
// Index(2, 2) = 2 + 2 * 5 = 12, the centre of the column-by-column list.
constexpr int kMid = 12;
constexpr std::int64_t kHourMs = 3600 * 1000;

std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// The record as it stands, without the renewal check. ResetBingo has to use this one: StorageData
// calls ResetBingo, so going back through StorageData before LastResetTime is set would recurse
// without end.
Record& Raw() {
  return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().BingoInfo.Get();
}

GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

bool IsLit(const BingoModel::Actives& actives, int number) {
  auto it = actives.find(number);
  return it != actives.end() && it->second;
}

// The 12 lines as card positions, columns first, then rows, then the diagonals.
const std::vector<std::vector<int>>& Lines() {
  static const std::vector<std::vector<int>> lines = [] {
    std::vector<std::vector<int>> out;
    for (int col = 0; col < BingoModel::Grid; ++col) {
      std::vector<int> line;
      for (int row = 0; row < BingoModel::Grid; ++row) line.push_back(BingoModel::Index(row, col));
      out.push_back(line);
    }
    for (int row = 0; row < BingoModel::Grid; ++row) {
      std::vector<int> line;
      for (int col = 0; col < BingoModel::Grid; ++col) line.push_back(BingoModel::Index(row, col));
      out.push_back(line);
    }
    std::vector<int> main, other;
    for (int k = 0; k < BingoModel::Grid; ++k) {
      main.push_back(BingoModel::Index(k, k));
      other.push_back(BingoModel::Index(k, BingoModel::Grid - 1 - k));
    }
    out.push_back(main);
    out.push_back(other);
    return out;
  }();
  return lines;
}

void OpenStore(BI::MonetizationIAPEventPlacement placement) {
  BIIAPExtra extra;
  extra.placement = placement;
  StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
}

// Treats max as exclusive: 1 to 16 offers 15 numbers, enough for the 5 of the first column. A
// range with fewer than count numbers gives an empty list, as no distinct draw exists.
std::vector<int> Distinct(int count, int min, int max) {
  if (count <= 0 || max - min < count) return {};
  return CommonUtils::GenerateRandom(count, min, max);
}

}  // namespace

// ---- time ----

void BingoModel::SetClock(std::function<std::int64_t()> nowLocalMs) { Clock() = std::move(nowLocalMs); }

std::int64_t BingoModel::NowMs() { return Clock() ? Clock()() : CommonUtils::GetTimeStamp(); }

// Division truncates towards zero, so a negative time with a remainder needs one day less to land
// on its own midnight. A card made at 03:59 is due one minute later; at 04:00 the hour is 4 and
// the card is due a day later.
std::int64_t BingoModel::DueMs(std::int64_t madeLocalMs) {
  std::int64_t day = madeLocalMs / kDayMs;
  if (madeLocalMs % kDayMs < 0) --day;
  if ((madeLocalMs - day * kDayMs) / kHourMs >= 4) ++day;
  return day * kDayMs + 4 * kHourMs;
}

// Works from the clock alone and leaves the record untouched, so a countdown can call it without
// renewing the card. At 03:00 it gives 1 hour, at 05:00 23 hours.
std::int64_t BingoModel::GetLeftTimeToReset() const {
  const std::int64_t now = NowMs();
  std::int64_t day = now / kDayMs;
  if (now % kDayMs < 0) --day;
  const std::int64_t today4 = day * kDayMs + 4 * kHourMs;
  return (now - day * kDayMs) / kHourMs < 4 ? today4 - now : today4 - now + kDayMs;
}

// ---- the card ----

bool BingoModel::Ready() {
  using CorvaneKit::Storage::StorageManager;
  return StorageManager::HasInstance() && StorageManager::Instance()->Inited();
}

Record& BingoModel::StorageData() {
  Record& r = Raw();
  const std::int64_t made = r.LastResetTime.Get();
  // Zero stands for a card never made. The card changes on the first access after its due time,
  // not by a timer, and a paid card expires in the same way as a free one and is followed by a
  // free one.
  if (made == 0) {
    ResetBingo(false);
  } else if (DueMs(made) < NowMs()) {
    ResetBingo(false);
  } else if (r.Cards.Count() != kCells || r.LottoPool.Count() != TotalLottoNum - 1) {
    engine::Debug::LogError("bingo card of " + std::to_string(r.Cards.Count()) + " numbers and a draw order of " +
                            std::to_string(r.LottoPool.Count()) + " in the save; a free card replaces it");
    ResetBingo(false);
  }
  return r;
}

void BingoModel::ResetBingo(bool recharge) {
  const auto started = std::chrono::steady_clock::now();
  Record& r = Raw();
  r.LastResetTime.Set(NowMs());
  r.GotIndex.Set(0);
  r.BoughtTimes.Set(0);
  r.ClaimedBingoReward.Set(false);
  r.ActivedPositions.Clear();
  r.LottoPool.Clear();
  r.Cards.Clear();
  r.RewardBox.Clear();
  r.Recharge.Set(recharge);
  std::vector<int> cards;
  // Numbers are added column by column, which makes the list position row + col * Grid. Column 2
  // draws from 31 to 45.
  for (int col = 0; col < Grid; ++col)
    for (int n : Distinct(Grid, 15 * col + 1, 15 * col + 16)) cards.push_back(n);
  for (int n : cards) r.Cards.Add(n);
  for (int n : cards) r.ActivedPositions.Set(n, false);
  const int mid = cards[kMid];
  // The centre is lit from the start and therefore left out of the draw order below, which holds
  // the other 74 numbers.
  r.ActivedPositions.Set(mid, true);
  std::vector<int> order;
  for (int n = 1; n <= TotalLottoNum; ++n)
    if (n != mid) order.push_back(n);

  // A null row keeps its place with weight 0, so the index drawn from the weights also fits
  // BingoControlConfigs.
  std::vector<int> weights;
  for (const auto& row : Configs()->BingoControlConfigs)
    weights.push_back(row ? (recharge ? row->TimesProbability() : row->TimesProbabilityFree()) : 0);
  const int picked = CommonUtils::RandomSelectIndex(weights);
  int T = 0, B = 0;
  // The row's Id is the number of the purchase that completes the first line. Without a row T
  // stays 0, which CheckBingo passes at once, so the first shuffle is kept.
  if (picked >= 0) {
    T = Configs()->BingoControlConfigs[static_cast<std::size_t>(picked)]->Id();
    B = Configs()->BingoControlConfigs[static_cast<std::size_t>(picked)]->TreasureTimes();
  } else {
    engine::Debug::LogError("bingo: no control row can be drawn; the card has no planned line");
  }
  engine::Debug::LogError("尝试生成 第 " + std::to_string(T) + " 次 Bingo的数据");

  std::map<int, bool> positions;
  for (int n : cards) positions[n] = n == mid;
  Actives temp;
  int tried = 0;
  bool passed = false;
  // Each round starts again from a lit centre, because CheckBingo leaves its marks in temp. When
  // no order fits within kMaxOrders rounds, the last one is used.
  while (!passed && tried < kMaxOrders) {
    CommonUtils::Shuffle(order);
    temp.clear();
    temp[mid] = true;
    ++tried;
    passed = CheckBingo(positions, cards, order, T, temp);
  }
  temp.erase(mid);
  // The card numbers the order brings by purchase T, in draw order.
  std::vector<int> drawnByT;
  for (int n : order)
    if (temp.count(n)) drawnByT.push_back(n);
  // B of the five boxes go on numbers that come up by purchase T and the rest on card numbers
  // outside that set. With B = 2 and nine numbers drawn, two of those nine and three of the other
  // fifteen get a box. A group too small for its share gets none.
  std::vector<int> boxes;
  B = std::clamp(B, 0, kRewardBoxNum);
  if (B > 0 && static_cast<int>(drawnByT.size()) >= B)
    for (int k : Distinct(B, 0, static_cast<int>(drawnByT.size()))) boxes.push_back(drawnByT[static_cast<std::size_t>(k)]);
  const int K = kRewardBoxNum - B;
  std::vector<int> others;
  for (int n : cards)
    if (n != mid && !temp.count(n)) others.push_back(n);
  if (K > 0 && static_cast<int>(others.size()) >= K)
    for (int k : Distinct(K, 0, static_cast<int>(others.size()))) boxes.push_back(others[static_cast<std::size_t>(k)]);
  for (int n : boxes) r.RewardBox.Set(n, false);
  if (!passed) engine::Debug::LogError("9999次数内未能生成合适序列");
  for (int n : order) r.LottoPool.Add(n);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  engine::Debug::LogError("general bingo cost time : " + std::to_string(ms) + "ms, total times: " + std::to_string(tried));
  if (ConfigurationController::Instance().version != VersionStatus::DEBUG) return;
  char buf[16];
  std::string info = std::to_string(T) + "次Bingo\n宝箱数字:";
  for (int n : boxes) {
    std::snprintf(buf, sizeof buf, "%-4d", n);
    info += buf;
  }
  info += "\nBingo卡数字:\n";
  for (int row = 0; row < Grid; ++row) {
    for (int col = 0; col < Grid; ++col) {
      std::snprintf(buf, sizeof buf, "%02d ", cards[static_cast<std::size_t>(Index(row, col))]);
      info += buf;
    }
    info += "\n";
  }
  info += "数字序列:\n";
  for (std::size_t k = 0; k < order.size(); ++k) {
    std::snprintf(buf, sizeof buf, "%02d ", order[k]);
    info += buf;
    if ((k + 1) % 10 == 0) info += "\n";
  }
  DebugInfo = std::move(info);
}

bool BingoModel::CheckBingo(const std::map<int, bool>& positions, const std::vector<int>& cards,
                            const std::vector<int>& lottoPool, int times, Actives& temp) {
  const int count = static_cast<int>(lottoPool.size());
  // 74 numbers in tens make ceil(7.4) = 8 purchases, the last bringing 4. The bound also ends the
  // loop below, which returns at p == times at the latest.
  const int most = static_cast<int>(std::ceil(static_cast<double>(count) / CountEveryTime));
  if (times < 1 || times > most) {
    engine::Debug::LogError("尝试第 " + std::to_string(times) + " 次binggo，这种情况不合理");
    return true;
  }
  for (int p = 1;; ++p) {
    for (int k = (p - 1) * CountEveryTime; k < std::min(p * CountEveryTime, count); ++k)
      if (positions.count(lottoPool[static_cast<std::size_t>(k)])) temp[lottoPool[static_cast<std::size_t>(k)]] = true;
    // A line that comes too early fails the order just as a missing one does: with times = 3, a
    // line after 10 or 20 numbers returns false, and a first line after 30 returns true.
    if (CheckBingo(cards, temp)) return p == times;
    if (p == times) return false;
  }
}

bool BingoModel::CheckBingo(const std::vector<int>& cards, const Actives& actives) {
  return BingoedPos(cards, actives) >= 0;
}

// The size check protects the indexing by line positions, which reach 24. When several lines are
// complete the lowest index wins, so a column is reported before a row.
int BingoModel::BingoedPos(const std::vector<int>& cards, const Actives& actives) {
  if (cards.size() != static_cast<std::size_t>(kCells)) return -1;
  const auto& lines = Lines();
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (std::all_of(lines[k].begin(), lines[k].end(),
                    [&](int pos) { return IsLit(actives, cards[static_cast<std::size_t>(pos)]); }))
      return static_cast<int>(k);
  return -1;
}

// Copies the saved marks into the plain map that the static line checks take.
BingoModel::Actives BingoModel::Lit() {
  Actives out;
  for (const auto& [n, on] : StorageData().ActivedPositions) out[n] = on;
  return out;
}

const std::vector<int>& BingoModel::BingoCards() { return StorageData().Cards.Items(); }

bool BingoModel::IsLottoActived(int lotto) {
  bool on = false;
  return StorageData().ActivedPositions.TryGetValue(lotto, on) && on;
}

// True just while a box is still closed: a number without a box and one already opened both give
// false.
bool BingoModel::IsLottoHasRewardBox(int lotto) {
  bool opened = true;
  return StorageData().RewardBox.TryGetValue(lotto, opened) && !opened;
}

bool BingoModel::IsLottoInCards(int lotto) { return StorageData().Cards.Contains(lotto); }

int BingoModel::GetNextBuyLottoPrice() {
  auto row = Configs()->GetBingoControlConfigById(StorageData().BoughtTimes.Get() + 1);
  return row ? row->CoinConsume() : -1;
}

bool BingoModel::BuyLottos() {
  Record& r = StorageData();
  auto row = Configs()->GetBingoControlConfigById(r.BoughtTimes.Get() + 1);
  if (!row) return false;
  auto* coins = CoinModel::Instance();
  if (coins->CoinNumber() < row->CoinConsume()) {
    engine::Debug::LogError("金币不足");
    return false;
  }
  if (row->CoinConsume() >= 1)
    coins->CostCoin(row->CoinConsume(), RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_BINGO_BUY_BALL));
  r.BoughtTimes.Set(r.BoughtTimes.Get() + 1);
  // After seven purchases GotIndex is 70, and the eighth stops at 74 instead of 80. Numbers off
  // the card are marked as well, so IsLottoActived alone does not say that a number is on the
  // card.
  const int end = std::min(r.GotIndex.Get() + CountEveryTime, r.LottoPool.Count());
  for (int k = std::max(0, r.GotIndex.Get()); k < end; ++k) r.ActivedPositions.Set(r.LottoPool[k], true);
  r.GotIndex.Set(end);
  return true;
}

std::vector<int> BingoModel::GetBoughtLottos() {
  Record& r = StorageData();
  std::vector<int> out;
  for (int k = 0; k < std::min(r.GotIndex.Get(), r.LottoPool.Count()); ++k) out.push_back(r.LottoPool[k]);
  return out;
}

std::map<int, int> BingoModel::GenaralBingoRewards(BingoRewardType rType) {
  const bool recharge = StorageData().Recharge.Get();
  std::vector<std::shared_ptr<Config::BingoRewardConfig>> rows;
  std::vector<int> weights;
  // Rows and weights grow together, so the drawn index fits both. A bought card uses
  // RewardProbability and a free one RewardProbabilityFree.
  for (const auto& row : Configs()->BingoRewardConfigs)
    if (row && row->RewardType() == static_cast<int>(rType)) {
      rows.push_back(row);
      weights.push_back(recharge ? row->RewardProbability() : row->RewardProbabilityFree());
    }
  const int k = CommonUtils::RandomSelectIndex(weights);
  if (k < 0) {
    engine::Debug::LogError("bingo: no reward row of type " + std::to_string(static_cast<int>(rType)) + " can be drawn");
    return {};
  }
  return {{rows[static_cast<std::size_t>(k)]->Reward(), rows[static_cast<std::size_t>(k)]->RewardNum()}};
}

bool BingoModel::CheckClaimLottoRewardBox(int lotto, std::function<void()> callBack) {
  if (!IsLottoActived(lotto) || !IsLottoHasRewardBox(lotto)) return false;
  const std::vector<int> drawn = GetBoughtLottos();
  // A number that was lit for gems and also drawn counts as a ball, since the draw list alone
  // decides.
  const bool ball = std::find(drawn.begin(), drawn.end(), lotto) != drawn.end();
  // Marking the box before paying makes a second call for the same number return false.
  StorageData().RewardBox.Set(lotto, true);
  const auto rewards = GenaralBingoRewards(BingoRewardType::Box);
  RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_BINGO_HOLE_BONUS);
  args.data1 = ball ? "ball" : "hole";
  for (const auto& [id, amount] : rewards)
    CommonUtils::AddRewardById(id, static_cast<std::uint32_t>(std::max(0, amount)), args, nullptr, true, GetWay::Free);
  CommonGetRewardController::Open(rewards, std::move(callBack));
  return true;
}

bool BingoModel::IsCurrentBingoed() {
  Record& r = StorageData();
  return CheckBingo(r.Cards.Items(), Lit());
}

bool BingoModel::IsCanClaimBingoReward() { return IsCurrentBingoed() && !StorageData().ClaimedBingoReward.Get(); }

int BingoModel::GetBingoedPos() { return BingoedPos(StorageData().Cards.Items(), Lit()); }

bool BingoModel::CheckBingoAndCliamReward(engine::Transform* bingoParent,
                                          engine::Ref<BINGO_completionController>& completion,
                                          std::function<void()> callback) {
  if (!IsCanClaimBingoReward()) return false;
  // The claim is marked and the reward credited before the effect starts, so the effect and the
  // pop-up after it show what has been paid. The mark stays until ResetBingo, so later lines on
  // the same card pay nothing.
  StorageData().ClaimedBingoReward.Set(true);
  const auto rewards = GenaralBingoRewards(BingoRewardType::Bingo);
  RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_BINGO_WIN);
  for (const auto& [id, amount] : rewards)
    CommonUtils::AddRewardById(id, static_cast<std::uint32_t>(std::max(0, amount)), args, nullptr, true, GetWay::Free);
  completion = BINGO_completionController::Open(
      bingoParent, [rewards, callback = std::move(callback)] { CommonGetRewardController::Open(rewards, callback); });
  return true;
}

bool BingoModel::BuyOnceBingoCard() {
  if (!IsCurrentBingoed()) return false;
  const int price = Configs()->BingoOncePrice();
  auto* gems = DiamondModel::Instance();
  if (gems->DiamondNumber() < price) {
    OpenStore(BI::PLACEMENT_BINGO_CARD);
    engine::Debug::LogError("钻石不够");
    return false;
  }
  if (price >= 1) gems->CostDiamond(price, RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_BINGO_BUY_CARD), true);
  // The reset also restarts the renewal time: a card bought at 03:50 is due at 04:00, ten minutes
  // later.
  ResetBingo(true);
  return true;
}

// Returns false both for a number already lit and for too few gems; only the second case opens the
// store.
bool BingoModel::ActivedLotto(int lotto) {
  if (IsLottoActived(lotto)) return false;
  const int price = Configs()->ActiveBingoLottoPrice();
  auto* gems = DiamondModel::Instance();
  if (gems->DiamondNumber() >= price) {
    if (price >= 1) gems->CostDiamond(price, RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_BINGO_HOLE), true);
    StorageData().ActivedPositions.Set(lotto, true);
    return true;
  }
  OpenStore(BI::PLACEMENT_BINGO_HOLE);
  engine::Debug::LogError("钻石不够");
  return false;
}

}  // namespace Corvane
