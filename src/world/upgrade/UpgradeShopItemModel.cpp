/*
 * Turns one item's saved level and experience into the fields a shop reads, and writes level-ups
 * back to the save. Refresh derives the row, the unlock level and the state from the save, which
 * is looked up anew each time rather than held. Both ways to level up check their price first,
 * change the saved experience, then call SaveLevel, which writes the level and refreshes, and
 * finally AfterLevelUp, which reports the new level. That order matters, because the refresh
 * rereads whatever the save holds at that moment.
 */
#include "world/upgrade/UpgradeShopItemModel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "world/LevelTipsBI.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookUpgradeData;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// The map's saved upgrade record; nothing when the map has none.
std::shared_ptr<StorageCookUpgradeData> MapRecord(int mapId) {
  std::shared_ptr<StorageCookUpgradeData> record;
  if (StorageCook* cook = Cook()) cook->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), record);
  return record;
}

// The map's record, created (empty) when missing; nothing without a save.
std::shared_ptr<StorageCookUpgradeData> MapRecordForWrite(int mapId) {
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("[upgrade] no save record to write the upgrades of map " + std::to_string(mapId));
    return nullptr;
  }
  return cook->UpgradeData->MapData(mapId);
}

// A missing row counts as a need of 0, which the callers take as no way to level up by experience.
int Need(const std::shared_ptr<Config::UpgradeConfig>& row) { return row ? row->CookerExp() : 0; }

}  // namespace

UpgradeShopItemModel::UpgradeShopItemModel(std::vector<std::shared_ptr<Config::UpgradeConfig>> configs, int mapid)
    : Mapid(mapid), Configs(std::move(configs)) {
  // The ID must be set before Refresh, which uses it as the key into the save.
  if (!Configs.empty() && Configs.front()) ID = Configs.front()->Id();
  Refresh();
}

bool UpgradeShopItemModel::IsMaxLevel() const { return Level >= Config::UpgradeConfig::MaxLevel; }

void UpgradeShopItemModel::Refresh() {
  const std::string key = std::to_string(ID);
  int level = 0, exp = 0;
  if (auto record = MapRecord(Mapid)) {
    record->UpgradeLevels.TryGetValue(key, level);
    record->CookerExps.TryGetValue(key, exp);
  }
  // The top is the lower of MaxLevel and the last row's index: three rows give 2, two rows give 1.
  // No rows give -1, so even level 0 is reported, and the max with 0 below keeps the bounds of
  // std::clamp in order.
  const int top = std::min<int>(Config::UpgradeConfig::MaxLevel, static_cast<int>(Configs.size()) - 1);
  if (level < 0 || level > top) {
    engine::Debug::LogError("[upgrade] item " + key + " of map " + std::to_string(Mapid) + " has saved level " +
                            std::to_string(level) + "; it reads as " + std::to_string(std::clamp(level, 0, std::max(top, 0))));
    level = std::clamp(level, 0, std::max(top, 0));
  }
  Level = level;
  CookerExp = exp;
  // The clamping above makes Level a valid index whenever there are rows.
  StaticData = Configs.empty() ? nullptr : Configs[static_cast<size_t>(Level)];
  // Needs the StaticData just set, and the state below needs this level id in turn.
  UnlockLevelId = GetUnlockLevelId();
  // WillUnlock means the level is passed but the unlock was not shown yet; SaveIntroduced moves
  // the item on to Unlock.
  if (!CommonUtils::IsPassedLevel(UnlockLevelId))
    ItemState = UpgradeShopItemState::Locked;
  else
    ItemState = IsIntroduced() ? UpgradeShopItemState::Unlock : UpgradeShopItemState::WillUnlock;
}

bool UpgradeShopItemModel::HasEnoughExp() const {
  // A need of 0 must not pass, or an item without a row would look ready with no experience at
  // all.
  const int need = Need(StaticData);
  return Level < Config::UpgradeConfig::MaxLevel && need > 0 && CookerExp >= need;
}

bool UpgradeShopItemModel::CanUseExp2LevelUp() const {
  // Stricter than HasEnoughExp: an item whose unlock was not shown yet does not count.
  return ItemState == UpgradeShopItemState::Unlock && HasEnoughExp();
}

const std::shared_ptr<Config::UpgradeConfig>& UpgradeShopItemModel::GetNextConfig() const {
  // The method returns a reference, so the empty answer has to outlive the call.
  static const std::shared_ptr<Config::UpgradeConfig> none;
  if (Configs.empty()) return none;
  // Level 1 gives row 2; level 2 stays at 2 and returns the current row again. UpgradeWithDiamond
  // recognises the top level by that.
  const size_t next = static_cast<size_t>(std::min(Level + 1, Config::UpgradeConfig::MaxLevel));
  return Configs[std::min(next, Configs.size() - 1)];
}

int UpgradeShopItemModel::GetUpgradeDiamondCount() const {
  // 64 bits: a damaged save may hold any experience, and the product may pass INT32_MAX.
  const int64_t missing = static_cast<int64_t>(Need(StaticData)) - CookerExp;
  if (missing <= 0) return INT32_MAX;
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  const int64_t price = global ? global->ExpChangeGemArgu() : 0;
  return static_cast<int>(std::clamp<int64_t>(missing * price, 0, INT32_MAX));
}

void UpgradeShopItemModel::UpgradeWithCookerExp() {
  const std::string key = std::to_string(ID);
  const std::string what = "[upgrade] item " + key + " of map " + std::to_string(Mapid) + " cannot level up by experience: ";
  if (IsMaxLevel()) {
    engine::Debug::LogError(what + "it is at the top level");
    return;
  }
  const int need = Need(StaticData);
  if (need <= 0) {
    engine::Debug::LogError(what + "its level has no experience need");
    return;
  }
  auto record = MapRecord(Mapid);
  // The check uses the saved experience, not the CookerExp field, which is only as fresh as the
  // last Refresh.
  int saved = 0;
  if (!record || !record->CookerExps.TryGetValue(key, saved)) {
    engine::Debug::LogError(what + "no saved experience");
    return;
  }
  if (saved < need) {
    engine::Debug::LogError(what + std::to_string(saved) + " of " + std::to_string(need) + " experience");
    return;
  }
  // A saved 130 against a need of 100 leaves 30. This is written before SaveLevel, whose Refresh
  // loads CookerExp from the save and moves StaticData to the next row.
  record->CookerExps.Set(key, static_cast<int>(static_cast<int64_t>(saved) - need));
  SaveLevel(std::min(Level + 1, Config::UpgradeConfig::MaxLevel));
  AfterLevelUp();
}

bool UpgradeShopItemModel::UpgradeWithDiamond() {
  const auto& next = GetNextConfig();
  // Equal levels mean there is no higher row to buy, which counts as success without payment.
  if (!StaticData || !next || next->Level() == StaticData->Level()) return true;
  const int count = GetUpgradeDiamondCount();
  DiamondModel* diamonds = DiamondModel::Instance();
  if (diamonds->DiamondNumber() < count) {
    engine::Debug::LogError("[upgrade] item " + std::to_string(ID) + " needs " + std::to_string(count) +
                            " diamonds, the player has " + std::to_string(diamonds->DiamondNumber()));
    return false;
  }
  if (count > 0) {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_UPGRADE);
    args.data1 = std::to_string(ID);
    args.data2 = std::to_string(Mapid);
    // Payment comes before the first write to the save, so a failed spending leaves level and
    // experience as they were.
    if (!diamonds->CostDiamond(count, args, true)) {
      engine::Debug::LogError("[upgrade] item " + std::to_string(ID) + ": spending " + std::to_string(count) +
                              " diamonds failed");
      return false;
    }
  }
  const std::string key = std::to_string(ID);
  // The collected points already lowered the price, so they are used up with it. An item without
  // an experience entry gets none created.
  if (auto record = MapRecord(Mapid); record && record->CookerExps.ContainsKey(key)) record->CookerExps.Set(key, 0);
  SaveLevel(std::min(Level + 1, Config::UpgradeConfig::MaxLevel));
  AfterLevelUp();
  return true;
}

void UpgradeShopItemModel::AfterLevelUp() {
  // Runs after SaveLevel, so Level and StaticData already belong to the new level.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_UPGRADE_KITCHEN, std::to_string(ID), std::to_string(Mapid),
                      std::to_string(Level));
  LevelTipsBI::UpgradeCookerAndFood();
  AudioManager::PlaySound("sfx_upgrade_confirm");
  EventDispatcher* events = EventDispatcher::Instance();
  events->DispatchEvent(std::make_shared<RefreshUpgradeShopEvent>(ID));
  // Every upgrade of a food or a cooker tells the coins it paid, in the
  // current world's coin (the daily tasks count them). Both ways here pay no
  // coins: experience, or diamonds.
  constexpr int kCoinsPaid = 0;
  const ECurrencyType coin =
      ClientMgr::Instance()->CurrWorldId == 2 ? ECurrencyType::WORLD2_COIN : ECurrencyType::WORLD1_COIN;
  // The shop refresh above goes out regardless; only the choice between the food and cooker events
  // needs the row.
  if (!StaticData) return;
  if (StaticData->IsFood())
    events->DispatchEvent(std::make_shared<UpGradeFoodEvent>(coin, kCoinsPaid));
  else
    events->DispatchEvent(std::make_shared<UpGradeCookerEvent>(coin, kCoinsPaid));
}

void UpgradeShopItemModel::SaveLevel(int level) {
  Level = level;
  if (auto record = MapRecordForWrite(Mapid)) record->UpgradeLevels.Set(std::to_string(ID), level);
  // The save has the last word: Refresh reads back the level just written, and without a save it
  // falls back to 0.
  Refresh();
}

bool UpgradeShopItemModel::IsIntroduced() const {
  // A map without a record counts as not introduced.
  bool shown = false;
  if (auto record = MapRecord(Mapid)) record->NewUpgradeIntroduce.TryGetValue(std::to_string(ID), shown);
  return shown;
}

void UpgradeShopItemModel::SaveIntroduced() {
  if (auto record = MapRecordForWrite(Mapid)) record->NewUpgradeIntroduce.Set(std::to_string(ID), true);
  Refresh();
}

int UpgradeShopItemModel::GetUnlockLevelId() const {
  // The lookup below dereferences the row, so an item without one gets a fixed level id instead.
  if (!StaticData) return 1011;
  return CommonUtils::GetUnlockLevelId(*StaticData, Mapid);
}

int UpgradeShopItemModel::GetUnlockLevelIdByFoodId(int foodid) const {
  return CommonUtils::GetUnlockLevelIdByFoodId(foodid, Mapid);
}

}  // namespace Corvane
