#pragma once
// The tracking-permission explanation window "IDFA/GetIDFA": the reward for
// allowing tracking, a confirm button (the platform question, or the system
// settings after a refusal) and a cancel button. It closes without letting
// the lobby pop-up queue go on.
#include <functional>

#include "engine/Object.h"
#include "lobby/idfa/IDFAManager.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine
namespace Corvane {
class LocalizeText;
}

class IDFAPopController : public Corvane::UIWindow {
 public:
  static constexpr float kConfirmDelay = 0.3f;

  // The window's bound children.
  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Image> IconImage;            // "Root/RewardsContent/RewardCell1/IconImage"
    engine::Ref<Corvane::LocalizeText> QuantityText;  // "Root/RewardsContent/RewardCell1/QuantityText"
    engine::Ref<engine::Button> ConfirmButton;        // "Root/BottomGroup/ConfirmButton"
    engine::Ref<engine::Button> CancelButton;         // "Root/BottomGroup/CancelButton"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  engine::Ref<engine::Button> ConfirmButton;
  engine::Ref<engine::Button> CancelButton;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<Corvane::LocalizeText> quantityText;
  std::function<void()> confirmCallBack;
  std::function<void()> cancelCallBack;
  IDFAManager::RewardMap rewards;

  void InitCallBack(std::function<void()> confirm, std::function<void()> cancel);

  void PrivateAwake() override;
  // Argument: the reward map (reward config id -> count); only its first
  // entry is shown.
  void OnOpenWindow(const Args& objs) override;

  void OnClickConfirm();
  void OnClickCancel();

 private:
  Bindings view_;
  bool closing_ = false;
};
