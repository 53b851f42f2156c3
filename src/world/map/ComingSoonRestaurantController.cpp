/*
 * Answers a tap on the placeholder with a notice whose text depends on whether the player's key
 * record has reached the keys produced by the restaurants of the loaded world models.
 */
#include "world/map/ComingSoonRestaurantController.h"

#include "config/LocalizationManager.h"
#include "economy/currency/KeyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ComingSoonRestaurantController);

void ComingSoonRestaurantController::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The click handler holds a Ref and tests it, so a tap after this component has gone does
    // nothing.
    engine::Ref<ComingSoonRestaurantController> self = this;
    button->onClick.Add([self] {
      if (auto* controller = self.Get()) controller->OnRestaurantClick();
    });
  }
}

void ComingSoonRestaurantController::OnRestaurantClick() {
  long long produced = 0;
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& restaurant : world->Restaurants)
      if (restaurant) produced += restaurant->KeysProduced;
  }
  // With 120 keys produced, a record of 119 still gets the hint to collect, while 120 gets the
  // completion text.
  const bool missing = KeyModel::PlayerKeysRecord() < produced;
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(missing ? "&key.UI_world3_tip"
                                                                               : "&key.UI_world3_complete_tip");
  data.HasCloseButton = false;
  data.HasCancelButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace Corvane
