/*
 * Binds three buttons and a price label, then lets the first tap settle the opening. OnOpenWindow
 * clears the last answer and item, takes the new item and writes its diamond count on the label.
 * The three handlers go through Answer before they play a sound, spend diamonds or close the
 * window, so they share one flag. The detail model stays in its member after the close, where
 * OnFindLevel still reads it.
 */
#include "world/restaurant/CookerLevelUpAtRestaurantUIController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "economy/LevelEnums.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/map/RestaurantUtils.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::CookerLevelUpAtRestaurantUIController, CookerLevelUpAtRestaurantUIController);

namespace Corvane {

namespace {
constexpr const char* kLayout = "CookerLevelUpAtRestaurantUI/";
}

CookerLevelUpAtRestaurantUIController::Lookups::Lookups() {
  const std::string base = kLayout;
  Bind(base + "Title/close/Image", close);
  Bind(base + "UpgradeUILayout/InstantlyUpgradeItem/UpgradeButton", InstantlyUpgradeItem);
  Bind(base + "UpgradeUILayout/InstantlyUpgradeItem/UpgradeButton/UpgrateText", UpgrateText);
  Bind(base + "UpgradeUILayout/ExpUpgradeItem/UpgradeButton", ExpUpgradeItem);
}

bool CookerLevelUpAtRestaurantUIController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void CookerLevelUpAtRestaurantUIController::PrivateAwake() {
  Lookups found;
  found.FindChildren(gameObject()->transform(), false);
  close = found.close;
  InstantlyUpgradeItem = found.InstantlyUpgradeItem;
  UpgrateText = found.UpgrateText;
  ExpUpgradeItem = found.ExpUpgradeItem;

  engine::Ref<CookerLevelUpAtRestaurantUIController> self = this;
  // The listener keeps a Ref and looks it up at the click, so a tap that arrives after the window
  // is gone does nothing. A button the layout lacks is skipped.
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
  // The pointer form of any_cast gives null for another type instead of throwing, so missing or
  // wrong arguments end in the error branch below with an empty label.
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
  // This local shared_ptr keeps the item alive past the close, because its ids are still read for
  // the store.
  auto item = detailModel ? detailModel->TheItemModel : nullptr;
  if (!item) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  // The upgrade is tried while the window is open. True ends the matter after the close; false
  // leads on to the store's purchase tab.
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
  // An opening without an item just closes and searches for no level.
  if (detailModel) RestaurantUtils::FindLevelFromCookerLevelUpAtRestaurantUI(*detailModel);
}

void CookerLevelUpAtRestaurantUIController::OnClose() {
  if (!Answer()) return;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
