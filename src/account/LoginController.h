#pragma once
// The login screen "Common/Login": grants a new installation's starting
// resources once, tells the player when a damaged save was restored or
// started anew, logs in when the player taps Play and then sends the player
// into the lobby or, for a new player, into the first level. A failed login
// does not block the game (the account keeps retrying by itself).
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class BaseEvent;

class LoginController : public Corvane::UIWindow {
 public:
  static constexpr int kFirstLevelId = 1011;
  // The guide group whose end sends a player into the lobby.
  static constexpr int kFirstGuideGroup = 1;
  // The notices of a save that could not be read: played from its last good
  // copy, or a new save in its place.
  static constexpr const char* kSaveRestoredTextKey = "&key.UI_save_restored_desc";
  static constexpr const char* kSaveRestartedTextKey = "&key.UI_save_restarted_desc";

  void OnClickPlayButton();
  void OnClickFacebookButton();
  void OnAppleLoginClick();
  void OnLoginStateChanged(BaseEvent& e);
  // Tracks "social_login" with the data-statistics provider, when there is one.
  static void SendLoginEvent();
  static void ActionAfterLogin();
  // Into the lobby when the first guide group is finished or (when
  // `lookAtFirstLevel`) the first level is passed; otherwise into the first level.
  static void ContinueIntoGame(bool lookAtFirstLevel);

  engine::Button* PlayButton() const { return playButton_.Get(); }
  engine::Button* FacebookButton() const { return facebookButton_.Get(); }
  engine::Button* AppleLoginButton() const { return appleLoginButton_.Get(); }

 protected:
  void PrivateAwake() override;
  void Start() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> playButton_, facebookButton_, appleLoginButton_;
};
