/*
 * Turns experience into levels of a reward track, pays out the rewards of those levels and spends
 * leftover experience on prize draws. InitFromServerData loads the tables first, then the record,
 * then a stored golden purchase; later calls reach the record through GetActivityStorage and give
 * up when it is null. AddExp leads to CheckLevelUp, which spends Exp, raises Level and opens
 * cells; a claim moves a cell from CANGET to GETFINISH and hands the reward to GrantReward. With n
 * reward rows, Level n marks a finished track, and spins wait for it.
 */
#include "activity/battlepass/CommonBattlePassActivityModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "protocol/Protocol.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookCommonBattlePassActivity;
using CorvaneKit::Storage::StorageCookCommonBattlePassRewardCell;
using Cell = StorageCookCommonBattlePassRewardCell;

// A golden pass paid for before this run knew the pass's settings: its shop id.
constexpr const char* kPendingGoldenKey = "CommonBattlePassPendingGolden";
constexpr int kClaimEventReward = 33;

// Limits a 64-bit sum to the 32-bit range, so adding 1 to 2147483647 stays at 2147483647 instead
// of overflowing. Callers must widen an operand before they add, or the sum overflows before it
// gets here.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsRewardItem(int id) {
  return GameConfigManager::Instance()->GetRewardConfig(id) != nullptr;
}

}  // namespace

CommonBattlePassWindows& CommonBattlePassWindows::Instance() {
  static CommonBattlePassWindows windows;
  return windows;
}

void CommonBattlePassActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                       uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                       bool manualEnd, const std::string& configJson,
                                                       const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  _subActivityType = activitySubType;
  // The tables must be loaded before the record is touched: a new record gets its cells from the
  // reward line, and an old one is matched against it.
  Config().InitConfigs(configJson);
  GetActivityStorage();
  // Matching the cells to a longer line can raise levels and add them to this list. Clearing it
  // after the record is loaded drops those entries along with the ones from before the load.
  levelUpList_.clear();
  restoreTried_ = false;
  ApplyPendingGolden();
}

bool CommonBattlePassActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable();
}

bool CommonBattlePassActivityModel::IsActivityAvailable() const { return Config().GetActivityConfig() != nullptr; }

// Finds or creates the record of the current ActivityId. An existing record is matched to the
// reward line on each call, not just at load, so callers can expect the cells to follow the line
// whenever it has rows.
std::shared_ptr<StorageCookCommonBattlePassActivity> CommonBattlePassActivityModel::GetActivityStorage() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook || ActivityId.empty()) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  if (auto r = CorvaneKit::Storage::FindActivityRecord<StorageCookCommonBattlePassActivity>(holder, ActivityId)) {
    ReconcileCells(*r);
    return r;
  }
  auto r = CorvaneKit::Storage::GetOrCreateActivityRecord<StorageCookCommonBattlePassActivity>(holder, ActivityId);
  if (r->RewardLineCell.Count() == 0) InitBattleRewardStorage(*r);
  return r;
}

void CommonBattlePassActivityModel::InitBattleRewardStorage(Record& record) {
  for (const auto& row : Config().GetRewardLine())
    if (row) record.RewardLineCell.Add(CreateRewardCell(*row));
}

std::shared_ptr<Cell> CommonBattlePassActivityModel::CreateRewardCell(const CommonBattlePassRewardLineConfig& config) {
  auto cell = std::make_shared<Cell>();
  cell->Level = config.Level();
  cell->FreeRewardState = LOCK;
  cell->GoldenRewardState = LOCK;
  return cell;
}

// Adds or drops cells at the end only, so the claim states of the cells that stay are untouched.
// An empty reward line changes nothing, which keeps the player's progress when the section is
// missing from the text.
void CommonBattlePassActivityModel::ReconcileCells(Record& record) {
  const auto& rows = Config().GetRewardLine();
  const int n = static_cast<int>(rows.size());
  const int had = record.RewardLineCell.Count();
  if (n == 0 || had == n) return;
  LogWarning("Battle pass: the reward line has {0} rows, the record {1} cells; the cells follow the line", n, had);
  if (had > n) {
    while (record.RewardLineCell.Count() > n) record.RewardLineCell.RemoveAt(record.RewardLineCell.Count() - 1);
    // Level n means finished, so it is the highest value a line of n rows allows: with 8 rows left
    // of 10, a Level of 9 or 10 becomes 8.
    if (record.Level() > n) record.Level = n;
    return;
  }
  // A completed track of the old line: its last level was reached; the
  // leftover experience goes on into the new levels.
  const bool completed = had > 0 && record.Level() >= had;
  // Level equal to the old cell count is the finished mark, not a real position, so it steps back
  // to the last real level. With 10 cells and Level 10, reached is 9; at Level 4 it stays 4.
  const int reached = completed ? had - 1 : record.Level();
  for (int i = had; i < n; ++i) {
    auto cell = rows[static_cast<size_t>(i)] ? CreateRewardCell(*rows[static_cast<size_t>(i)]) : std::make_shared<Cell>();
    // Cells up to the level reached open at once, because CheckLevelUp opens just the levels it
    // passes from now on. With no cells, Level 3 and 5 rows, cells 1 to 3 open and cell 4 stays
    // locked. Cell 0 depends on the guide, as InitGuideData is what normally opens it.
    const bool open = (i > 0 && i <= reached) || (i == 0 && record.GuideStep() != Non);
    if (open) {
      cell->FreeRewardState = CANGET;
      cell->GoldenRewardState = CANGET;
    }
    record.RewardLineCell.Add(cell);
  }
  if (completed) {
    // Level is set back before CheckLevelUp, which then spends the leftover experience on the
    // added rows. The cells are already in place, so the nested GetActivityStorage call finds
    // equal counts and does not come back here.
    record.Level = reached;
    CheckLevelUp();
  }
}

// Gives null for an index outside the line, including Level n of a finished track, so callers test
// the result instead of the range.
std::shared_ptr<CommonBattlePassRewardLineConfig> CommonBattlePassActivityModel::Row(int index) const {
  const auto& rows = Config().GetRewardLine();
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(index)];
}

// ---- levels ----------------------------------------------------------------------------------

void CommonBattlePassActivityModel::AddExp(int addExpValue) {
  auto r = GetActivityStorage();
  if (!r) return;
  if (addExpValue < 0) {
    LogError("Battle pass: negative experience {0} ignored", addExpValue);
    return;
  }
  r->Exp = Clamp32(static_cast<int64_t>(r->Exp()) + addExpValue);
  CheckLevelUp();
}

// Spends experience level by level until it runs short or the last row is reached. Take 3 rows
// with Coins 100, 150 and 200, Level 0 and Exp 260: 100 buys level 1, 150 buys level 2, and 10 is
// left. Level 2 is the last row, so Level becomes 3, the finished mark. The last row's Coins are
// not spent, and later experience piles up for spins.
void CommonBattlePassActivityModel::CheckLevelUp() {
  auto r = GetActivityStorage();
  if (!r) return;
  const int n = static_cast<int>(Config().GetRewardLine().size());
  while (r->Level() < n - 1) {
    auto row = Row(r->Level());
    // A missing row or a negative Coins value costs nothing, so the level is passed for free and
    // Exp never grows here.
    const int need = row ? std::max(0, row->Coins()) : 0;
    if (r->Exp() < need) return;
    r->Exp = r->Exp() - need;
    r->Level = r->Level() + 1;
    AudioManager::PlaySound(SFX_LEVEL_UP);
    Halloween2021ActivityBI::SendBattlePassLevel(std::to_string(r->Level()));
    FinishRewardCell(r->Level());
    levelUpList_.push_back(r->Level());
  }
  r->Level = std::max(n, 0);
}

// Opens both rewards whether or not the golden pass is owned; ownership is tested at the claim, so
// buying the pass later makes the golden rewards of earlier levels claimable. A cell whose free
// reward is already open or claimed is left alone.
void CommonBattlePassActivityModel::FinishRewardCell(int level) {
  auto r = GetActivityStorage();
  if (!r || level < 0 || level >= r->RewardLineCell.Count()) return;
  const auto& cell = r->RewardLineCell[level];
  if (!cell || cell->FreeRewardState() != LOCK) return;
  cell->FreeRewardState = CANGET;
  cell->GoldenRewardState = CANGET;
}

int CommonBattlePassActivityModel::GetToNextLevelExp() const {
  // Fetching the record may create it or change its cells, so the method is const for its callers
  // only.
  auto* self = const_cast<CommonBattlePassActivityModel*>(this);
  auto r = self->GetActivityStorage();
  const int n = static_cast<int>(Config().GetRewardLine().size());
  if (!r || n == 0) return 0;
  // A finished track has Level n, one past the last row, so the last row's Coins are shown there.
  auto row = Row(std::min(r->Level(), n - 1));
  return row ? row->Coins() : 0;
}

bool CommonBattlePassActivityModel::IsHasReward() {
  auto r = GetActivityStorage();
  if (!r || r->GuideStep() < Step5) return false;
  // Asked once before the loop, since the call can reach out to the store.
  const bool owned = IsHasGoldenRoll();
  for (const auto& cell : r->RewardLineCell) {
    if (!cell) continue;
    if (cell->FreeRewardState() == CANGET || (owned && cell->GoldenRewardState() == CANGET)) return true;
  }
  return false;
}

// ---- claims ----------------------------------------------------------------------------------

void CommonBattlePassActivityModel::CollectImages(int id,
                                                  std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& images,
                                                  std::map<int, std::string>& atlases) const {
  const auto& table = Config().GetRewardImage();
  const auto it = table.find(id);
  if (it == table.end()) return;
  images[id] = it->second;
  auto cfg = Config().GetActivityConfig();
  atlases[id] = cfg ? cfg->AtlasPath() : std::string();
}

// The reward table wins when an id is in both tables. An id found only among the reward images is
// a card, and an id in neither is logged and grants nothing.
void CommonBattlePassActivityModel::GrantReward(int id, int count) {
  auto r = GetActivityStorage();
  // A reward without a picture row is a reward-table item or nothing at all.
  if (IsRewardItem(id) || !Config().GetRewardImage().count(id)) {
    if (!IsRewardItem(id)) {
      LogError("Battle pass: reward {0} is in no table; nothing is granted", id);
      return;
    }
    const std::string level = std::to_string(r ? r->Level() : 0);
    const std::string golden = IsHasGoldenRoll() ? "1" : "0";
    const std::string exp = std::to_string(r ? r->Exp() : 0);
    const std::string played = std::to_string(Halloween2021Model::Instance()->GetCurrentLevelId() - 1);
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(std::max(0, count)),
                               Halloween2021ActivityBI::BIClaimRewards(level, golden, exp, played), nullptr, true);
    return;
  }
  // A decoration card of the Halloween 2021 event: one card, whatever the count.
  Halloween2021Model::Instance()->GotDecorationCard(id, 1);
  GalleryActivityModelManager::Instance()->SaveCard(id, false);
}

namespace {

// Without a window to show, onClose runs at once, so a caller waiting for it still goes on.
void OpenRewards(const std::vector<std::pair<int, int>>& rewards,
                 const std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& images,
                 const std::map<int, std::string>& atlases, float scale, std::function<void()> onClose) {
  if (const auto& open = CommonBattlePassWindows::Instance().openGetReward) {
    open(rewards, images, atlases, scale, std::move(onClose));
    return;
  }
  engine::WarnSeamUnfilled("CommonBattlePassWindows::openGetReward", "the claimed rewards show no window");
  if (onClose) onClose();
}

}  // namespace

void CommonBattlePassActivityModel::GetFreeRewardForCell(Cell& cell, std::function<void()> callback) {
  if (cell.FreeRewardState() != CANGET) {
    LogError("Battle pass: the free reward of level {0} is not claimable", cell.Level());
    return;
  }
  // The cell's Level serves as the row index, which holds as long as each row's Level equals its
  // position.
  auto row = Row(cell.Level());
  if (!row) {
    LogError("Battle pass: no reward-line row for level {0}", cell.Level());
    return;
  }
  // Marked as claimed before anything is granted or opened, so a repeated call from there is
  // refused. The callback belongs to the window; a refused claim returns without running it.
  cell.FreeRewardState = GETFINISH;
  std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>> images;
  std::map<int, std::string> atlases;
  CollectImages(row->FreeReward(), images, atlases);
  GrantReward(row->FreeReward(), row->FreeRewardCount());
  OpenRewards({{row->FreeReward(), row->FreeRewardCount()}}, images, atlases, 3.0f, std::move(callback));
}

void CommonBattlePassActivityModel::GetGoldenRewardForCell(Cell& cell) {
  // An open golden cell alone is not enough, because cells open for players without the pass too.
  if (cell.GoldenRewardState() != CANGET || !IsHasGoldenRoll()) {
    LogError("Battle pass: the golden reward of level {0} is not claimable", cell.Level());
    return;
  }
  auto row = Row(cell.Level());
  if (!row) {
    LogError("Battle pass: no reward-line row for level {0}", cell.Level());
    return;
  }
  cell.GoldenRewardState = GETFINISH;
  std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>> images;
  std::map<int, std::string> atlases;
  CollectImages(row->GoldenReward(), images, atlases);
  GrantReward(row->GoldenReward(), row->GoldenRewardCount());
  OpenRewards({{row->GoldenReward(), row->GoldenRewardCount()}}, images, atlases, 3.0f, {});
}

// Collects first and grants afterwards: each cell is marked as claimed while its amounts are
// summed, then each id is granted once and shown in one window. Free rewards of 10 and 5 of one id
// plus a golden 20 of it give a single entry of 35. Without the golden pass the golden cells keep
// their state for a later claim.
void CommonBattlePassActivityModel::GetAllRewards() {
  auto r = GetActivityStorage();
  if (!r) return;
  const bool owned = IsHasGoldenRoll();
  // Amounts add up by id, in the order the ids are first seen.
  std::vector<std::pair<int, int>> totals;
  auto add = [&](int id, int count) {
    auto it = std::find_if(totals.begin(), totals.end(), [id](const auto& e) { return e.first == id; });
    if (it == totals.end()) totals.emplace_back(id, count);
    else it->second = Clamp32(static_cast<int64_t>(it->second) + count);
  };
  for (const auto& cell : r->RewardLineCell) {
    if (!cell) continue;
    auto row = Row(cell->Level());
    if (!row) continue;
    if (cell->FreeRewardState() == CANGET) {
      add(row->FreeReward(), row->FreeRewardCount());
      cell->FreeRewardState = GETFINISH;
    }
    if (owned && cell->GoldenRewardState() == CANGET) {
      add(row->GoldenReward(), row->GoldenRewardCount());
      cell->GoldenRewardState = GETFINISH;
    }
  }
  std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>> images;
  std::map<int, std::string> atlases;
  for (const auto& [id, count] : totals) {
    CollectImages(id, images, atlases);
    GrantReward(id, count);
  }
  if (!totals.empty()) OpenRewards(totals, images, atlases, 1.0f, {});
}

// ---- golden pass -----------------------------------------------------------------------------

std::shared_ptr<Config::ShopConfig> CommonBattlePassActivityModel::GetShopConfig() const {
  // Other sub types have no shop row here, so IsHasGoldenRoll relies on the saved flag alone for
  // them.
  if (SubActivityType != kSubTypeHalloween2021) return nullptr;
  auto cfg = Config().GetActivityConfig();
  return cfg ? GameConfigManager::Instance()->GetShopConfig(cfg->GoldenTicketShopItem()) : nullptr;
}

bool CommonBattlePassActivityModel::IsHasGoldenRoll() {
  auto r = GetActivityStorage();
  if (!r) return false;
  if (r->IsBuyGoldenRoll()) return true;
  // The store says the product is owned: only a paid receipt it has not
  // delivered yet is delivered now (which sets the flag through OnBuyGoldenSucc).
  auto shop = GetShopConfig();
  if (shop && !restoreTried_ && CommonUtils::HasProduct(shop.get())) {
    // Set before the store is called, so a listener that asks again during delivery does not start
    // a second one. It is set only once the product counts as owned; until then each call checks
    // again.
    restoreTried_ = true;
    StoreUIModel::Instance()->DeliverUnfulfilledPayments(StoreUIModel::GetProductId(*shop));
  }
  return r->IsBuyGoldenRoll();
}

void CommonBattlePassActivityModel::OnBuyGoldenSucc(const Config::ShopConfig& shopConfig) {
  auto cfg = Config().GetActivityConfig();
  if (!cfg) {
    // Paid before the pass's settings arrived: granted once they name this item.
    engine::Preferences::SetInt(kPendingGoldenKey, shopConfig.Id());
    LogWarning("Battle pass: golden pass {0} kept until the pass's entry arrives", shopConfig.Id());
    return;
  }
  // A purchase of another shop item is ignored, so the store can report an item without knowing
  // whether it belongs to this pass.
  if (cfg->GoldenTicketShopItem() != shopConfig.Id()) return;
  auto r = GetActivityStorage();
  if (!r) return;
  // The flag is set before the event goes out, so listeners that ask IsHasGoldenRoll already get
  // true.
  r->IsBuyGoldenRoll = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(EVENT_BUY_GOLDEN));
}

void CommonBattlePassActivityModel::ApplyPendingGolden() {
  if (!engine::Preferences::HasKey(kPendingGoldenKey)) return;
  auto cfg = Config().GetActivityConfig();
  if (!cfg) return;
  const int shopId = engine::Preferences::GetInt(kPendingGoldenKey);
  // A stored id that differs from the current item keeps its key, so a later load whose settings
  // name it can still apply it.
  if (cfg->GoldenTicketShopItem() != shopId) return;
  engine::Preferences::DeleteKey(kPendingGoldenKey);
  if (auto shop = GameConfigManager::Instance()->GetShopConfig(shopId)) OnBuyGoldenSucc(*shop);
}

// ---- spin ------------------------------------------------------------------------------------

bool CommonBattlePassActivityModel::IsCanPlaySpin() {
  auto r = GetActivityStorage();
  auto cfg = Config().GetActivityConfig();
  const int n = static_cast<int>(Config().GetRewardLine().size());
  // The level must be the finished mark n, because before that the same Exp still pays for levels.
  return r && cfg && r->Level() == n && r->Exp() >= cfg->ParmInt();
}

// The first row whose Id is at least the spins played wins, so the rows must be sorted by rising
// Id. With Ids 5, 10, 20 and WeightIds 1, 0, 3: 5 spins played give column 1, 6 give 3 through the
// zero, and 25 fall past the end and also give 3.
int CommonBattlePassActivityModel::SpinWeightColumn(int spinPlayNumber) const {
  const auto& rows = Config().GetSpinWeightList();
  if (rows.empty()) return 0;
  for (const auto& row : rows)
    if (row && row->Id() >= spinPlayNumber) return row->WeightId() != 0 ? row->WeightId() : rows.back()->WeightId();
  return rows.back() ? rows.back()->WeightId() : 0;
}

int CommonBattlePassActivityModel::GetSpinRewardIndex() {
  auto r = GetActivityStorage();
  auto cfg = Config().GetActivityConfig();
  if (!r || !cfg || !IsCanPlaySpin()) {
    LogError("Battle pass: no spin is due");
    return 0;
  }
  // The cost first, so no prize is ever drawn without it.
  r->Exp = r->Exp() - std::max(0, cfg->ParmInt());
  // Uses the count before this spin is added, so the first spin looks up 0.
  const int column = SpinWeightColumn(r->SpinPlayNumber());
  std::vector<std::pair<int32_t, int32_t>> weights;
  // Every prize stays in the draw list, with weight 0 if its Weight list is too short for the
  // column or holds a negative number. For Weight 50, 30, 20, column 2 gives 30, while columns 0
  // and 4 give 0.
  for (const auto& row : Config().GetSpinList()) {
    if (!row) continue;
    const auto& list = row->Weight();
    const int weight =
        column >= 1 && static_cast<size_t>(column - 1) < list.size() ? std::max(0, list[static_cast<size_t>(column - 1)]) : 0;
    weights.emplace_back(row->Id(), weight);
  }
  r->SpinPlayNumber = r->SpinPlayNumber() + 1;
  const int id = CorvaneKit::Utils::RandomByWeight(weights);
  AddSpinReward(id);
  return id;
}

void CommonBattlePassActivityModel::AddSpinReward(int spinRewardId) {
  const auto& table = Config().GetSpinDic();
  const auto it = table.find(spinRewardId);
  if (it == table.end() || !it->second) return;
  if (!IsRewardItem(it->second->Type())) return;
  RMBI::ItemChangeReasonArgs args(static_cast<BiEventRM9::ItemChangeReason>(kClaimEventReward));
  args.data1 = std::to_string(spinRewardId);
  // A negative Value becomes 0 before the cast, as -1 would otherwise turn into 4294967295.
  CommonUtils::AddRewardById(it->second->Type(), static_cast<uint32_t>(std::max(0, it->second->Value())), args,
                             nullptr, true);
}

// ---- guide and timer -------------------------------------------------------------------------

void CommonBattlePassActivityModel::InitGuideData() {
  auto r = GetActivityStorage();
  if (!r || r->GuideStep() != Non) return;
  if (r->RewardLineCell.Count() > 0 && r->RewardLineCell[0]) {
    r->RewardLineCell[0]->FreeRewardState = CANGET;
    r->RewardLineCell[0]->GoldenRewardState = CANGET;
  }
  r->GuideStep = Step1;
}

// True only when a window was really asked to open, so false also covers a finished guide, a
// missing record and an unset window.
bool CommonBattlePassActivityModel::IsAutoPopUI() {
  auto r = GetActivityStorage();
  if (!r || r->GuideStep() > Step4) return false;
  if (const auto& open = CommonBattlePassWindows::Instance().openMain) {
    open(false);
    return true;
  }
  engine::WarnSeamUnfilled("CommonBattlePassWindows::openMain", "the battle pass window does not open");
  return false;
}

CommonBattlePassActivityModel::ActivityState CommonBattlePassActivityModel::CurrentState() {
  // Open is tested first and needs a settings row; without one, the state can still be Reward.
  if (IsActivityOpened()) return ActivityState::Open;
  if (ActivityEntity::IsActivityInReward()) return ActivityState::Reward;
  return ActivityState::None;
}

std::string CommonBattlePassActivityModel::GetLeftTimeStr(ActivityState state) {
  // None as the argument asks for the current state; if that is None too, the result is an empty
  // string.
  if (state == ActivityState::None) state = CurrentState();
  if (state == ActivityState::Reward) return GetActivityRewardLeftTimeString();
  if (state == ActivityState::Open) return GetActivityLeftTimeString();
  return {};
}

#ifndef NDEBUG
void CommonBattlePassActivityModel::DeBugReSetRewardProgress() {
  auto r = GetActivityStorage();
  if (!r) return;
  r->RewardLineCell.Clear();
  InitBattleRewardStorage(*r);
  r->Exp = 0;
  r->Level = 0;
  // InitGuideData acts only at step Non, so the step is reset before the call, which then opens
  // cell 0 and moves on to Step1. The golden pass flag and the spin count keep their values.
  r->GuideStep = Non;
  levelUpList_.clear();
  InitGuideData();
}
#endif

}  // namespace Corvane
