#pragma once
// The remove-ads offer's button "UI/RemoveAds/RemoveAdsButton" in the lobby's
// event list (button type 219): built when the offer may show its icon
// (RemoveAdsModel::CanShowADIconButton), dropped from the list once the offer
// is bought, and a tap opens the offer.
#include <string>

#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"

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
  // "UI/RemoveAds/RemoveAdsButton": the root's button.
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  std::string Key() override { return "RemoveAds"; }
  void Awake() override;
  void OnClick();
};

}  // namespace Corvane
