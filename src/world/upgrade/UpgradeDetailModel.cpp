/*
 * Works out what an item's next level improves: the food's price, the cooking time and the number
 * of slots, each as a from/to pair with its own flag. The constructor calls Refresh, which clears
 * everything and then reads the item's row and its map's config set. The numbers are a snapshot,
 * so Refresh has to run again after the level changes. A pair means something only while its flag
 * is true.
 */
#include "world/upgrade/UpgradeDetailModel.h"

#include <algorithm>
#include <string>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "world/upgrade/UpgradeShopItemModel.h"

namespace Corvane {

namespace {

// Copies the entry at index into out; an index outside the list returns false and leaves out
// unchanged.
template <class T>
bool At(const std::vector<T>& list, int index, T& out) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  out = list[static_cast<size_t>(index)];
  return true;
}

}  // namespace

UpgradeDetailModel::UpgradeDetailModel(std::shared_ptr<UpgradeShopItemModel> model) : TheItemModel(std::move(model)) {
  Refresh();
}

void UpgradeDetailModel::Refresh() {
  UpCoin = UpTime = UpTrench = false;
  CoinFrom = CoinTo = TrenchFrom = TrenchTo = 0;
  TimeFrom = TimeTo = 0;
  if (!TheItemModel || !TheItemModel->StaticData) return;
  const Config::UpgradeConfig& row = *TheItemModel->StaticData;
  const int now = TheItemModel->Level;
  // At the top level next equals now, so an item that cannot rise further compares with itself
  // instead of reading past its last level.
  const int next = std::min(now + 1, Config::UpgradeConfig::MaxLevel);
  auto set = MapConfigManager::Instance()->GetMapConfigSet(TheItemModel->Mapid);
  const std::string item = "[upgrade] item " + std::to_string(TheItemModel->ID) + " of map " +
                           std::to_string(TheItemModel->Mapid);

  if (!row.FoodIds().empty()) {
    const int foodId = row.FoodIds().front();
    auto food = set ? set->GetFoodConfigByFoodId(foodId) : nullptr;
    if (!food) {
      engine::Debug::LogError(item + ": food " + std::to_string(foodId) + " has no row");
    } else if (!At(food->Price(), now, CoinFrom) || !At(food->Price(), next, CoinTo)) {
      engine::Debug::LogError(item + ": food " + std::to_string(foodId) + " has no price for level " +
                              std::to_string(next));
      // The first lookup may have filled CoinFrom before the second failed, so both are cleared
      // rather than leaving half a pair.
      CoinFrom = CoinTo = 0;
    } else {
      UpCoin = true;
    }
  }

  if (row.AreaIds().empty() || !set) return;
  if (set->CookRegionConfigs) {
    for (int area : row.AreaIds()) {
      auto cook = std::find_if(set->CookRegionConfigs->begin(), set->CookRegionConfigs->end(),
                               [area](const auto& c) { return c && c->AreaId() == area; });
      // Areas without a cooking row are passed over. The first area that has one settles the time,
      // even when its entries are missing, because the loop breaks either way.
      if (cook == set->CookRegionConfigs->end()) continue;
      if (At((*cook)->PhaseTime1(), now, TimeFrom) && At((*cook)->PhaseTime1(), next, TimeTo)) {
        UpTime = true;
      } else {
        engine::Debug::LogError(item + ": area " + std::to_string(area) + " has no cooking time for level " +
                                std::to_string(next));
        TimeFrom = TimeTo = 0;
      }
      break;
    }
  }

  int from = 0, to = 0;
  bool anySlot = false, autoGather = false;
  for (int area : row.AreaIds()) {
    auto slot = set->UnlockRegionConfigDic.find(area);
    if (slot == set->UnlockRegionConfigDic.end() || !slot->second) continue;
    anySlot = true;
    // A slot counts once its unlock level is reached. With slot levels 0, 1 and 2, an item going
    // from level 0 to 1 gets from = 1 and to = 2.
    if (slot->second->Level() <= now) ++from;
    if (slot->second->Level() <= next) ++to;
    if (set->CookRegionConfigs)
      for (const auto& cook : *set->CookRegionConfigs)
        if (cook && cook->AreaId() == area && cook->AutoStart() == 1 && cook->AutoGatherCount() == 1) autoGather = true;
  }
  // An area of an automatic single-gather device shows half the slot count.
  if (autoGather) {
    // One matching area is enough to halve the totals of all areas. The division drops the
    // remainder: 2 and 4 become 1 and 2, while 3 becomes 1.
    from /= 2;
    to /= 2;
  }
  // The flag says that slots exist, not that their number grows: it is also set when from and to
  // are equal.
  if (anySlot) {
    UpTrench = true;
    TrenchFrom = from;
    TrenchTo = to;
  }
}

}  // namespace Corvane
