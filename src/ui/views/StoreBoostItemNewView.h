/*
 * Holds the parts of one boost cell. The constructor only records paths, so a new view has nothing
 * bound until FindChildren is called with the cell's root.
 */
#pragma once
// Bindings of the boost cell "Common/StoreBoostItemNew".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class StoreBoostItemNewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StoreBoostItemNew";
  static constexpr const char* AssetPath4Component = "UI/Common/StoreBoostItemNew";
  engine::Ref<engine::Button> Button;  // ""
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<LocalizeText> __Name;  // "__Name"
  // Not the field Button above: this is the button on the child node that is itself named
  // "Button".
  engine::Ref<engine::Button> BuyButton;  // "Button"
  engine::Ref<LocalizeText> __BurronTextPrice;  // "Button/__BurronTextPrice"
  engine::Ref<engine::Button> ButtonFree;  // "ButtonFree"
  engine::Ref<engine::Button> ButtonUnlock;  // "ButtonUnlock"
  engine::Ref<engine::Image> __icon;  // "icon/__icon"
  // The parent node of the two texts that follow.
  engine::Ref<engine::GameObject> __YouHave_Number;  // "__YouHave_Number"
  engine::Ref<LocalizeText> __YouHave;  // "__YouHave_Number/__YouHave"
  engine::Ref<LocalizeText> __Number;  // "__YouHave_Number/__Number"
  engine::Ref<engine::Button> Button2;  // "Button2"

  StoreBoostItemNewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
