#pragma once
// The final confirmation of an account deletion, "Common/DeletionConfirm"
// (the request is DeletionFakeConfirmController's). It opens on a lobby
// entry while the server reports the account marked. A decline tells the
// server and closes. A confirmation tells the server and unbinds Facebook
// and Apple; once all three requests were answered or failed (behind the
// waiting window; a notice says so when one failed) it wipes the save and
// every preference and quits the app.
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

class DeletionConfirmView : public CodeGenView {
 public:
  static constexpr const char* kPath = "Common/DeletionConfirm";
  engine::Ref<engine::Button> ConfirmButtonButton;  // "Root/Button/ConfirmButton"
  engine::Ref<engine::Button> CancleButtonButton;   // "Root/Button/CancleButton"
  DeletionConfirmView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class DeletionConfirmController : public UIWindow {
 public:
  // The waiting window's own time-out; the requests end by their time-outs.
  static constexpr float kWaitingTimeOut = 30;

  DeletionConfirmView _view;

  // Opens the window (the flag is passed on and not read).
  static DeletionConfirmController* Open(bool isAuto);

  void PrivateAwake() override;
  static void SendConfirm(bool yes);
  void OnClickYes();
  void OnClickNo();
  void OnCloseClick();

  // A confirmation is under way (its requests are out).
  bool Confirming() const { return confirming_; }

  // The end of a confirmation: the deletion flag for the login-elsewhere
  // handler, the wipe of the save and every preference, and the quit.
  static void WipeAndQuit();

 private:
  bool confirming_ = false;
};

}  // namespace Corvane
