#pragma once
// The account deletion request "Common/DeletionFakeConfirm", opened from the
// settings window: its confirmation deletes nothing on the device, it only
// files the automatic support message of the deletion question; the server
// then marks the account, and the next lobby entry asks for the final
// confirmation (DeletionConfirmController).
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

class DeletionFakeConfirmView : public CodeGenView {
 public:
  static constexpr const char* kPath = "Common/DeletionFakeConfirm";
  engine::Ref<engine::Button> ConfirmButtonButton;  // "Root/Button/ConfirmButton"
  engine::Ref<engine::Button> CancleButtonButton;   // "Root/Button/CancleButton"
  DeletionFakeConfirmView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class DeletionFakeConfirmController : public UIWindow {
 public:
  // The support question that asks for the account's deletion.
  static constexpr int kDeletionQuestionId = 5;

  DeletionFakeConfirmView _view;

  static DeletionFakeConfirmController* Open(bool isAuto);

  void PrivateAwake() override;
  void OnClickYes();
  static void SendWantDelete();
  void OnClickNo();
  void OnCloseClick();
};

}  // namespace Corvane
