#pragma once
// The like-our-page prompt "Common/FBLike": its like button sends the player
// to the game's Facebook page (the Facebook app when installed, else the
// browser) and, two seconds of game time later, closes and opens the reward
// window of one hour of unlimited energy, whatever the player did on the
// page. The page comes from the settings "Settings/FacebookPageSettings";
// only an https address is opened.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class FBLikeController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/FBLike";
  static constexpr const char* kSettingsPath = "Settings/FacebookPageSettings";
  static constexpr float kRewardDelay = 2;

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> ButtonLaterButton;  // "FBLoginFirst/LaterButton"
    engine::Ref<engine::Button> ButtonFirstButton;  // "FBLoginFirst/FirstButton"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // The game's page: its https address and numeric id.
  struct PageSettings {
    std::string pageUrl;
    std::string pageId;
  };
  // Read from the settings resource; a missing or non-https address comes back empty (logged).
  static PageSettings LoadPageSettings();

  Bindings view;

  // Opens the prompt as a normal window; null when it did not open.
  static FBLikeController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool) override {}
  void OnReloadWindow() override {}

  void OnLaterClick();
  void OnLikeClick();

 private:
  engine::Routine RewardAfterVisit();
  bool liked_ = false;
};

}  // namespace Corvane
