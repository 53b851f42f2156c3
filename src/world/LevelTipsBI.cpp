/*
 * Builds the upgrade-tip events and hands them to RMBI. The three shortcuts differ in their action
 * alone and go through SendAuto, which fills in the player's progress and leaves the other two
 * data fields empty.
 */
#include "world/LevelTipsBI.h"

#include "analytics/RMBI.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

void SendAuto(LevelTipsBI::BiEventRM9::OpsEventAction action) {
  // Without a loaded save the event still goes out, with "0" as the highest level.
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  LevelTipsBI::SendEvent(action, true, std::to_string(cook ? cook->MaxLevel() : 0), "", "");
}

}  // namespace

void LevelTipsBI::SendEvent(BiEventRM9::OpsEventAction action, bool isAuto, const std::string& data1,
                            const std::string& data2, const std::string& data3) {
  BiEventRM9::OpsEvent event;
  event.set_event_type(BiEventRM9::OPS_EVENT_TYPE_UPGRADE);
  event.set_event_action(action);
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

void LevelTipsBI::ShowUpgrade() { SendAuto(BiEventRM9::OPS_EVENT_ACTION__UPGRADE_COMPLETED); }

void LevelTipsBI::ShowRecommend() { SendAuto(BiEventRM9::OPS_EVENT_ACTION__UPGRADE_RECOMMEND); }

void LevelTipsBI::UpgradeCookerAndFood() { SendAuto(BiEventRM9::OPS_EVENT_ACTION__UPGRADE_LEVEL_UP); }

}  // namespace Corvane
