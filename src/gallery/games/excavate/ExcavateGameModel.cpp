/*
 * Runs a digging board kept in the saved record: pictures lie hidden under a square grid, steps
 * bought with coins open its cells, and a picture with all its cells open pays its reward.
 * GetStorage lays out a board first when the save holds none or one of the wrong size, while the
 * layout code takes the record directly. OpenGrid has to come before the reward checks, since they
 * read the open flags and the step count it leaves. A new board replaces the old one when
 * CheckReset finds the reset due, or when the player pays diamonds for it.
 */
#include "gallery/games/excavate/ExcavateGameModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "config/excavate/ExcavateConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

using namespace Config::Excavate;
using BI = RMBI::BiEventRM9;
using Record = CorvaneKit::Storage::StorageExcavate;
constexpr int N = ExcavateGameModel::CELL_NUM;
constexpr int kGrids = ExcavateGameModel::kGrids;

ExcavateConfigManager* Configs() { return ExcavateConfigManager::Instance(); }

// Only the first row of the list counts. Null when the list is missing or empty, so callers need a
// fallback.
const Common* CommonRow() {
  const auto& list = Configs()->CommonList;
  return list && !list->empty() ? &list->front() : nullptr;
}

// A missing list reads as an empty one, so callers can loop without a null check.
const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> none;
  return Configs()->PictureList ? *Configs()->PictureList : none;
}

// The static sits inside the function so that it exists on first use, whatever the order of static
// initialisation. While it is empty, NowMs reads the system time.
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

void Raise(const char* name) { EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name)); }

// Cell k is described by entry k of both lists, so both must have the full length before the board
// is indexed.
bool Valid(const Record& r) { return r.GridValues.Count() == kGrids && r.GridStates.Count() == kGrids; }

}  // namespace

// ---- time ----

void ExcavateGameModel::SetClock(std::function<std::int64_t()> nowMs) { Clock() = std::move(nowMs); }

std::int64_t ExcavateGameModel::NowMs() { return Clock() ? Clock()() : CorvaneKit::Utils::TotalMilliseconds(); }

// The first 04:00 UTC after the given time. A refresh at 03:59 gives 04:00 of the same day; one at
// exactly 04:00 has a whole hour count of 4 and gives 04:00 of the next day.
std::int64_t ExcavateGameModel::NextResetMs(std::int64_t lastRefreshMs) {
  constexpr std::int64_t hourMs = 3600 * 1000;
  std::int64_t day = lastRefreshMs / kDayMs;
  // Division rounds toward zero, so a time before 1970 that is not on midnight needs one day less
  // to get the start of its own day.
  if (lastRefreshMs % kDayMs < 0) --day;
  const std::int64_t sinceMidnight = lastRefreshMs - day * kDayMs;
  if (sinceMidnight / hourMs > 3) ++day;
  return day * kDayMs + 4 * hourMs;
}

CorvaneKit::DateTime ExcavateGameModel::GetNextResetDateTime() {
  const auto last = static_cast<std::int64_t>(GetStorage().LastRefreshTime.Get());
  // The ticks here are microseconds, hence the factor of 1000, which GetLeftTimeToResetCard
  // divides out again.
  return CorvaneKit::DateTime{NextResetMs(last) * 1000, CorvaneKit::DateTimeKind::Utc};
}

std::int64_t ExcavateGameModel::GetLeftTimeToResetCard() {
  return std::max<std::int64_t>(0, GetNextResetDateTime().ticks / 1000 - NowMs());
}

bool ExcavateGameModel::CheckReset() {
  if (!IsTimeToReset()) return false;
  ResetStorage(true);
  return true;
}

// ---- the board ----

bool ExcavateGameModel::Ready() {
  using CorvaneKit::Storage::StorageManager;
  return StorageManager::HasInstance() && StorageManager::Instance()->Inited();
}

Record& ExcavateGameModel::GetStorage() {
  auto& record = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().ExcavateData.Get();
  if (record.GridValues.Count() == 0) {
    ResetStorage(true);
  } else if (!Valid(record)) {
    // A board of the wrong size cannot be played: it is laid out again, the bought steps kept.
    engine::Debug::LogError("excavate board of " + std::to_string(record.GridValues.Count()) + "/" +
                            std::to_string(record.GridStates.Count()) + " cells in the save; laid out again");
    const int left = record.LeftSteps.Get();
    ResetStorage(false);
    record.LeftSteps.Set(left);
  }
  return record;
}

// Takes the record from the storage manager, because GetStorage calls this method on an empty
// board and the two would recurse. With resetTime false the refresh time stays, so the daily reset
// does not move. The left steps drop to 0 either way; a caller that wants some must set them
// afterwards.
void ExcavateGameModel::ResetStorage(bool resetTime) {
  auto& r = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().ExcavateData.Get();
  r.GridValues.Clear();
  r.GridStates.Clear();
  // Both lists are filled before any picture is placed, since CanInsertMatrix and SetValue refuse
  // a board of the wrong size.
  for (int k = 0; k < kGrids; ++k) {
    r.GridValues.Add(0);
    r.GridStates.Add(0);
  }
  // Pictures are placed one at a time, and each search sees the cells taken by those before it, so
  // they cannot overlap. The place is drawn evenly from all the free ones.
  for (const Picture& p : Pictures()) {
    std::vector<std::pair<int, int>> candidates;
    for (int row = 0; row < N; ++row)
      for (int col = 0; col < N; ++col)
        if (CanInsertMatrix(row, p.Row(), col, p.Col())) candidates.emplace_back(row, col);
    if (candidates.empty()) {
      // The configuration check keeps this from happening; the picture is left off this board.
      engine::Debug::LogError("excavate picture " + std::to_string(p.Id()) + " finds no place; left off the board");
      continue;
    }
    const auto& [row, col] = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    SetValue(row, p.Row(), col, p.Col(), p.Id());
  }
  r.ClaimedPictures.Clear();
  r.Steps.Set(0);
  r.ActiveTimesToday.Set(0);
  r.BoughtTimes.Set(0);
  r.LeftSteps.Set(0);
  const Common* common = CommonRow();
  const int floor = common ? std::clamp(common->Bonustimes(), 0, kGrids) : kGrids;
  // The upper bound of Range is exclusive, so the result lies between floor and kGrids, both
  // included. The clamp keeps that range from being empty; without a common row the result is
  // kGrids.
  r.BonusStep.Set(engine::Random::Range(floor, kGrids + 1));
  r.PictureRewards.Clear();
  for (const Picture& p : Pictures()) {
    const auto& types = p.RewardType();
    const auto& counts = p.RewardCount();
    if (types.empty() || counts.size() < types.size()) continue;
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(types.size())));
    // One reward is drawn per picture at layout time and saved, so it stays the same until the
    // next layout. High gives back the type and Low the count.
    r.PictureRewards.Set(p.Id(), Pack(types[k], counts[k]));
  }
  // A negative time would wrap to a huge value in the unsigned field, so it is held at 0.
  if (resetTime) r.LastRefreshTime.Set(static_cast<std::uint64_t>(std::max<std::int64_t>(0, NowMs())));
}

bool ExcavateGameModel::CanInsertMatrix(int startRow, int rows, int startCol, int cols) {
  if (startRow < 0 || startCol < 0 || startRow + rows > N || startCol + cols > N) return false;
  auto& r = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().ExcavateData.Get();
  if (!Valid(r)) return false;
  for (int row = startRow; row < startRow + rows; ++row)
    for (int col = startCol; col < startCol + cols; ++col)
      if (r.GridValues[GetIndex(row, col)] > 0) return false;
  return true;
}

// Numbers the cells row by row from 0 and packs that number with the picture's id. A picture of 2
// rows and 3 columns placed at row 1, column 2 gives the cell at row 2, column 3 the number 4.
void ExcavateGameModel::SetValue(int startRow, int rows, int startCol, int cols, int value) {
  auto& r = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().ExcavateData.Get();
  if (!Valid(r)) return;
  int k = 0;
  for (int row = std::max(0, startRow); row < startRow + rows && row < N; ++row)
    for (int col = std::max(0, startCol); col < startCol + cols && col < N; ++col)
      r.GridValues.Set(GetIndex(row, col), Pack(k++, value));
}

bool ExcavateGameModel::IsOpened(int index) {
  auto& r = GetStorage();
  return index >= 0 && index < kGrids && r.GridStates[index] == 1;
}

// An index off the board gives 0, the same as a cell without a picture.
int ExcavateGameModel::GetGridValue(int index) {
  auto& r = GetStorage();
  return index >= 0 && index < kGrids ? r.GridValues[index] : 0;
}

int ExcavateGameModel::LeftSteps() { return GetStorage().LeftSteps.Get(); }

// With no steps left or an index off the board, nothing changes and no event is raised. Steps
// counts up for the comparison with BonusStep, while LeftSteps is what the player can still spend.
void ExcavateGameModel::OpenGrid(int index) {
  auto& r = GetStorage();
  if (r.LeftSteps.Get() <= 0 || index < 0 || index >= kGrids) return;
  r.GridStates.Set(index, 1);
  r.Steps.Set(r.Steps.Get() + 1);
  r.LeftSteps.Set(r.LeftSteps.Get() - 1);
  Raise(kStepsUpdate);
}

const Picture* ExcavateGameModel::FindPicture(int id) {
  for (const Picture& p : Pictures())
    if (p.Id() == id) return &p;
  return nullptr;
}

// Counts the open cells of each unclaimed picture and keeps those that reach rows times columns: a
// 2 by 3 picture needs 6. The ids come in the order their first open cell appears on the board.
// Nothing is written here.
std::vector<int> ExcavateGameModel::CompletePictures() {
  auto& r = GetStorage();
  std::vector<std::pair<int, int>> counted;  // picture id, open cells
  for (int k = 0; k < kGrids; ++k) {
    const int value = r.GridValues[k];
    if (value <= 0) continue;
    const int id = Low(value);
    if (r.ClaimedPictures.Contains(id) || r.GridStates[k] != 1) continue;
    auto it = std::find_if(counted.begin(), counted.end(), [id](const auto& c) { return c.first == id; });
    if (it == counted.end())
      counted.emplace_back(id, 1);
    else
      ++it->second;
  }
  std::vector<int> complete;
  for (const auto& [id, cells] : counted) {
    const Picture* p = FindPicture(id);
    // An id in the save that the configuration no longer has is passed over.
    if (p && cells >= p->Row() * p->Col()) complete.push_back(id);
  }
  return complete;
}

// Callers add the pictures to ClaimedPictures first, so that the analytics texts built here
// include the claim being paid.
void ExcavateGameModel::Grant(const std::vector<std::pair<int, int>>& rewards) {
  RMBI::ItemChangeReasonArgs args(BI::ITEM_CHANGE_REASON_EXCAVATE_GET_REWARD);
  args.data1 = ClaimedPicturesBI();
  args.data2 = ClaimedRewardsBI();
  args.data3 = CardStateBI();
  CommonGetRewardController::RewardDic shown;
  for (const auto& [type, count] : rewards) {
    CommonUtils::AddRewardById(type, static_cast<std::uint32_t>(std::max(0, count)), args);
    shown[type] += count;
  }
  CommonGetRewardController::Open(shown);
}

// Pays one picture per call; if two are complete, the second waits for the next call. Marking it
// claimed takes it out of CompletePictures, so it is not paid twice.
void ExcavateGameModel::CheckClaimReward() {
  const std::vector<int> complete = CompletePictures();
  if (complete.empty()) return;
  auto& r = GetStorage();
  const int id = complete.front();
  r.ClaimedPictures.Add(id);
  int packed = 0;
  r.PictureRewards.TryGetValue(id, packed);
  Grant({{High(packed), Low(packed)}});
}

// Once Steps has reached BonusStep, a cell without a picture uncovers the cells of all pictures.
// With a BonusStep of 5, the fourth step still returns false. This only opens the cells;
// ClaimSpecialReward pays for them.
bool ExcavateGameModel::CheckSpecialReward(int index) {
  auto& r = GetStorage();
  if (r.Steps.Get() < r.BonusStep.Get()) return false;
  if (index < 0 || index >= kGrids || r.GridValues[index] > 0) return false;
  for (int k = 0; k < kGrids; ++k)
    if (r.GridValues[k] > 0) r.GridStates.Set(k, 1);
  return true;
}

// Pays all complete pictures in one grant, adding up equal types: rewards of 50 and 30 of the same
// type become one entry of 80. Returns false when there is nothing to claim.
bool ExcavateGameModel::ClaimSpecialReward() {
  const std::vector<int> complete = CompletePictures();
  if (complete.empty()) return false;
  auto& r = GetStorage();
  std::vector<std::pair<int, int>> totals;
  for (int id : complete) {
    r.ClaimedPictures.Add(id);
    int packed = 0;
    r.PictureRewards.TryGetValue(id, packed);
    const int type = High(packed);
    auto it = std::find_if(totals.begin(), totals.end(), [type](const auto& t) { return t.first == type; });
    if (it == totals.end())
      totals.emplace_back(type, Low(packed));
    else
      it->second += Low(packed);
  }
  Grant(totals);
  return true;
}

bool ExcavateGameModel::IsAllRewardsClaimed() {
  auto& r = GetStorage();
  return r.ClaimedPictures.Count() > 0 && r.ClaimedPictures.Count() >= r.PictureRewards.Count();
}

// Row ids are purchase numbers counted from 1, so BoughtTimes 0 looks for id 1. Past the end the
// last row goes on applying: with ids 1 to 3 and 5 purchases made, id 6 is not found and row 3 is
// returned.
const Corvane::Config::Excavate::Config* ExcavateGameModel::GetNextBuyConfig() {
  const auto& list = Configs()->ConfigList;
  if (!list || list->empty()) return nullptr;
  const int next = GetStorage().BoughtTimes.Get() + 1;
  for (const auto& row : *list)
    if (row.Id() == next) return &row;
  return &list->back();
}

bool ExcavateGameModel::BuySteps() {
  const Corvane::Config::Excavate::Config* row = GetNextBuyConfig();
  if (!row) {
    engine::Debug::LogError("excavate: no step price row; nothing bought");
    return false;
  }
  auto* coins = CoinModel::Instance();
  if (coins->CoinNumber() < row->CoinConsume()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1");
    data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return false;
  }
  // A row with a price of 0 gives its steps without a coin transaction.
  if (row->CoinConsume() >= 1)
    coins->CostCoin(row->CoinConsume(), RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_EXCAVATE_PLAY));
  auto& r = GetStorage();
  r.LeftSteps.Set(r.LeftSteps.Get() + row->Step());
  r.BoughtTimes.Set(r.BoughtTimes.Get() + 1);
  Raise(kStepsUpdate);
  return true;
}

bool ExcavateGameModel::BuyCard() {
  const Common* common = CommonRow();
  if (!common) {
    engine::Debug::LogError("excavate: no common row; no board bought");
    return false;
  }
  const int price = common->NewCardPrice();
  auto* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < price) {
    BIIAPExtra extra;
    extra.placement = BI::PLACEMENT_EXCAVATE_REVIVE;
    extra.data1 = ClaimedPicturesBI();
    extra.data2 = ClaimedRewardsBI();
    extra.data3 = CardStateBI();
    StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                        StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    return false;
  }
  if (price >= 1) diamonds->CostDiamond(price, RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_EXCAVATE_REFRESH), true);
  // The refresh time is kept, so a bought board still ends at the same daily reset. BoughtTimes
  // returns to 0, which brings step prices back to the first row.
  ResetStorage(false);
  auto& r = GetStorage();
  // Must follow the reset, which would otherwise wipe the extra steps.
  r.LeftSteps.Set(r.LeftSteps.Get() + common->StepExtra());
  Raise(kResetCard);
  return true;
}

// Lists the possible rewards of all pictures, not the ones drawn for this board. Only an equal
// type and count is a duplicate; the same type with another count gets its own entry.
std::vector<int> ExcavateGameModel::GetShowRewards() const {
  std::vector<int> out;
  for (const Picture& p : Pictures()) {
    const auto& types = p.RewardType();
    const auto& counts = p.RewardCount();
    for (std::size_t k = 0; k < types.size() && k < counts.size(); ++k) {
      const int value = Pack(types[k], counts[k]);
      if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    }
  }
  return out;
}

// ---- analytics texts ----

std::string ExcavateGameModel::ClaimedPicturesBI() {
  std::string out;
  for (int id : GetStorage().ClaimedPictures) out += (out.empty() ? "" : ",") + std::to_string(id);
  return out;
}

// Writes "type,count;" per claimed picture, so rewards of 50 of type 1 and 2 of type 3 give
// "1,50;3,2;". A picture without a saved reward is left out.
std::string ExcavateGameModel::ClaimedRewardsBI() {
  auto& r = GetStorage();
  std::string out;
  for (int id : r.ClaimedPictures) {
    int packed = 0;
    if (r.PictureRewards.TryGetValue(id, packed))
      out += std::to_string(High(packed)) + "," + std::to_string(Low(packed)) + ";";
  }
  return out;
}

// One 0 or 1 per cell in board order, where 1 is open.
std::string ExcavateGameModel::CardStateBI() {
  std::string out;
  for (int state : GetStorage().GridStates) out += (out.empty() ? "" : ",") + std::to_string(state);
  return out;
}

#ifndef NDEBUG
// Debug builds only: lays out a fresh board, restarts its refresh time and logs the packed cell
// values row by row.
void ExcavateGameModel::ClearStorage() {
  ResetStorage(true);
  auto& r = GetStorage();
  std::string text = "挖堡卡内容 : ";
  for (int row = 0; row < N; ++row) {
    text += "\n";
    for (int col = 0; col < N; ++col) text += std::to_string(r.GridValues[GetIndex(row, col)]) + "  ";
  }
  engine::Debug::LogError(text);
}
#endif

}  // namespace Corvane
