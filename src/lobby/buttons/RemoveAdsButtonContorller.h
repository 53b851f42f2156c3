#pragma once
// The remove-ads offer's button "UI/RemoveAds/RemoveAdsButton" in the lobby's
// event list (button type 219): built when the offer may show its icon
// (RemoveAdsModel::CanShowADIconButton), dropped from the list once the offer
// is bought, and a tap opens the offer.
#include <string>

#include "economy/store/removeads/RemoveAdsViews.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class RemoveAdsButtonContorller : public MainUIScrollListButton {
 public:
  // Registers the event list's creator of the button and the remove-ads
  // model's way to drop it; the boot calls it once.
  static void Install();
  // The button under `parent` when the offer may show it, else null.
  static RemoveAdsButtonContorller* CreateIfShown(engine::Transform* parent);
  // Null when the layout does not build.
  static RemoveAdsButtonContorller* Create(engine::Transform* parent);
  RemoveAdsButtonView view;  // "UI/RemoveAds/RemoveAdsButton"
  std::string Key() override { return "RemoveAds"; }
  void Awake() override;
  void OnClick();
};

}  // namespace Corvane
