/*
 * Fills the locked panel from a detail model. The constructor looks the widgets up once by path,
 * and later writes tolerate a missing one, so an incomplete layout loses just that part. Refresh
 * takes the name and the kind of closed picture from the item's own row, then goes through the
 * map's config set to the unlock level's row for the description.
 */
#include "world/restaurant/FoodCookerLockedStateView.h"

#include <string>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

namespace Corvane {

using FoodCookerUi::Child;

FoodCookerLockedStateView::FoodCookerLockedStateView(engine::Transform* lockedState) : transform(lockedState) {
  Image = Child<engine::Image>(lockedState, "ShowGroup/BG/Group/Image");
  NameText = Child<engine::Text>(lockedState, "ShowGroup/BG/NameGroup/NameText");
  DescriptionText = Child<engine::Text>(lockedState, "ShowGroup/BG/DescriptionText");
  if (!lockedState) engine::Debug::LogError("[upgrade] the locked panel has no layout node");
}

void FoodCookerLockedStateView::SetActive(bool active) {
  if (transform) FoodCookerUi::SetVisible(transform->gameObject(), active);
}

bool FoodCookerLockedStateView::IsActive() const {
  return transform && FoodCookerUi::IsVisible(transform->gameObject());
}

void FoodCookerLockedStateView::Refresh(const std::shared_ptr<UpgradeDetailModel>& detail) {
  if (!detail || !detail->TheItemModel || !detail->TheItemModel->StaticData) {
    engine::Debug::LogError("[upgrade] the locked panel has no item to show");
    // The panel keeps whatever it showed before.
    return;
  }
  const auto& item = *detail->TheItemModel;
  const bool food = item.StaticData->IsFood();
  if (NameText) NameText->SetText(FoodCookerUi::Localize(item.StaticData->Name()));
  // The picture depends only on food or cooker, so it comes from the common atlas and not from the
  // map's.
  FoodCookerUi::SetSprite(Image.Get(), FoodCookerUi::kUpgradeCommonAtlas,
                          food ? "upgrade_Icon_CookerLockPot_1" : "upgrade_Icon_CookerLockBox_1");
  std::shared_ptr<Config::CopyConfig> row;
  const auto& sets = MapConfigManager::Instance()->MapConfigDict();
  // The level id divided by 1000 is the key of the config set: id 3012 looks in set 3 for row
  // 3012. An unknown key or an empty set leaves `row` null.
  if (auto it = sets.find(item.UnlockLevelId / 1000); it != sets.end() && it->second)
    row = it->second->GetCopyConfig(item.UnlockLevelId);
  if (!row) return;  // the description keeps its previous text
  if (DescriptionText)
    DescriptionText->SetText(FoodCookerUi::Localize("&key.UI_tip_unlock_lv_text") + "\n" +
                             FoodCookerUi::Localize("&key.UI_common_text_LevelLabel") + " " + row->DisplayID());
}

}  // namespace Corvane
