#pragma once
// The "save your progress" window "Common/AppleLogin": a Facebook button and
// an Apple button that link the player's progress to an outside account.
// Opened from the login screen it logs in with the account and continues into
// the game (InitFromLogin); InitInGame wires the same buttons for binding from
// inside the game. A failed sign-in shows a notice and keeps the window open;
// a cancelled Apple sign-in only closes the waiting window.
#include "analytics/RMBI.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Corvane {

class AppleLoginView : public CodeGenView {
 public:
  static constexpr const char* kPath = "Common/AppleLogin";
  engine::Ref<engine::GameObject> Root;             // "Root"
  engine::Ref<engine::Button> closeButton;          // "Root/TitleGroup/close"
  engine::Ref<engine::Button> AppleButtonButton;    // "Root/ButtonGroup/AppleButton"
  engine::Ref<engine::Button> FBButtonButton;       // "Root/ButtonGroup/FBButton"
  AppleLoginView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class AppleLoginController : public UIWindow {
 public:
  using GameEvent = RMBI::BiEventRM9::GameEventType;
  static constexpr float kWaitingTimeOut = 30;

  AppleLoginView _view;
  GameEvent _closeEvent = RMBI::BiEventRM9::GAME_EVENT_LOGIN_SAVE_PROGRESS_CLOSE;

  static AppleLoginController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  void InitFromLogin();
  void InitInGame();
  static void SendLoginEvent();
  static void ActionAfterLogin();
  // Starts the close tween; its end closes the window. The close event goes at once.
  void CloseStep();

  void OnClickFacebook();
  void OnClickApple();

 private:
  enum class Mode { None, Login, Binding };
  void FacebookLogin();
  void AppleLogin();
  void FacebookBinding();
  void AppleBinding();
  void RefreshButtons();

  Mode mode_ = Mode::None;
  bool closing_ = false;
};

}  // namespace Corvane
