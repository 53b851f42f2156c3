#pragma once
// The discard-mode pop-up "CookingDiscard/CookingDiscardSelectControl": two
// or three quick taps throw a food away in a level. Choosing the mode not in
// force saves it and shows a two-second tip; the pop-up stays open until its
// close button.
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class CookingDiscardSelectController : public UIWindow {
 public:
  static constexpr const char* kPath = "CookingDiscard/CookingDiscardSelectControl";

  // Opens the pop-up as a PopupTip window.
  static CookingDiscardSelectController* Open();

  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> Step2Button;
    engine::Ref<engine::Button> Step3Button;
    engine::Ref<engine::GameObject> Step2Enable, Step2Disable;
    engine::Ref<engine::GameObject> Step3Enable, Step3Disable;
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Lookups ui;

  void PrivateAwake() override;
  // Shows the chosen mode's look on its button.
  void CheckClickStep();
  void OnClickStep2Button();
  void OnClickStep3Button();
  void OnClickCloseButton();
};

}  // namespace Corvane
