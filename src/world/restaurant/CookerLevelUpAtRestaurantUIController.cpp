#include "world/restaurant/CookerLevelUpAtRestaurantUIController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelEnums.h"
#include "level/ui/LevelUiSeams.h"
#include "world/map/RestaurantUtils.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::CookerLevelUpAtRestaurantUIController, CookerLevelUpAtRestaurantUIController);

namespace Corvane {

using FoodCookerUi::Child;

namespace {
constexpr const char* kLayout = "CookerLevelUpAtRestaurantUI/";
}

void CookerLevelUpAtRestaurantUIController::PrivateAwake() {
  engine::Transform* root = gameObject()->transform();
  const std::string base = kLayout;
  close = Child<engine::Button>(root, base + "Title/close/Image");
  InstantlyUpgradeItem = Child<engine::Button>(root, base + "UpgradeUILayout/InstantlyUpgradeItem/UpgradeButton");
  UpgrateText = Child<engine::Text>(root, base + "UpgradeUILayout/InstantlyUpgradeItem/UpgradeButton/UpgrateText");
  ExpUpgradeItem = Child<engine::Button>(root, base + "UpgradeUILayout/ExpUpgradeItem/UpgradeButton");
  if (!close || !InstantlyUpgradeItem || !UpgrateText || !ExpUpgradeItem)
    engine::Debug::LogError(std::string("[upgrade] the layout of ") + kPath + " lacks one of its buttons");

  engine::Ref<CookerLevelUpAtRestaurantUIController> self = this;
  auto on = [self](engine::Button* button, void (CookerLevelUpAtRestaurantUIController::*handler)()) {
    if (button)
      button->onClick.Add([self, handler] {
        if (auto* w = self.Get()) (w->*handler)();
      });
  };
  on(close.Get(), &CookerLevelUpAtRestaurantUIController::OnClose);
  on(InstantlyUpgradeItem.Get(), &CookerLevelUpAtRestaurantUIController::OnLevelUp);
  on(ExpUpgradeItem.Get(), &CookerLevelUpAtRestaurantUIController::OnFindLevel);
}

void CookerLevelUpAtRestaurantUIController::OnOpenWindow(const Args& objs) {
  answered_ = false;
  detailModel = nullptr;
  if (!objs.empty())
    if (auto* m = std::any_cast<std::shared_ptr<UpgradeDetailModel>>(&objs.front())) detailModel = *m;
  if (!detailModel || !detailModel->TheItemModel) {
    engine::Debug::LogError(std::string("[upgrade] ") + kPath + " opened without an item");
    if (UpgrateText) UpgrateText->SetText("");
    return;
  }
  if (UpgrateText) UpgrateText->SetText(std::to_string(detailModel->TheItemModel->GetUpgradeDiamondCount()));
}

bool CookerLevelUpAtRestaurantUIController::Answer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void CookerLevelUpAtRestaurantUIController::OnLevelUp() {
  if (!Answer()) return;
  auto item = detailModel ? detailModel->TheItemModel : nullptr;
  if (!item) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  const bool upgraded = item->UpgradeWithDiamond();
  CloseWindowWithinUIMgr(true, false);
  if (upgraded) return;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  AudioManager::PlaySound("sfx_button_s");
  BIIAPExtra extra;
  extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_UPGRADE_KITCHEN;
  extra.data1 = std::to_string(item->Mapid);
  extra.data2 = std::to_string(item->ID);
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, false, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

void CookerLevelUpAtRestaurantUIController::OnFindLevel() {
  if (!Answer()) return;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
  if (detailModel) RestaurantUtils::FindLevelFromCookerLevelUpAtRestaurantUI(*detailModel);
}

void CookerLevelUpAtRestaurantUIController::OnClose() {
  if (!Answer()) return;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
