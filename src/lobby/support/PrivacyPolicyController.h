#pragma once
// The consent window "Common/PrivacyPolicy": agree raises PrivacyAcceptedEvent
// (the loading sequence records the consent and goes on) and closes the
// window; the policy button opens the configured policy page (https only) and
// leaves the window open. There is no close button.
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

class PrivacyPolicyController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> AgreeButton;
    engine::Ref<engine::Button> PolicyButton;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;

  void PrivateAwake() override;
  void Start() override;
  void OnOpenWindow(const Args& objs) override;

  void OnClickAgree();
  void OnClickPolicy();

 private:
  bool agreed_ = false;
};

}  // namespace Corvane
