#pragma once
// The offer list's Facebook button: invites a player whose account is not
// bound to bind it. Shown on the lobby visits where the share model does not
// ask for the invite button.
#include <memory>
#include <string>

#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class Transform;
}

namespace Corvane {

class FacebookButtonView;

class FacebookButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/Common/FacebookButton";
  // None when the account is bound, the share model asks for the invite
  // button, or the layout does not load.
  static FacebookButtonController* Create(engine::Transform* parent);

  FacebookButtonController();
  ~FacebookButtonController() override;
  std::string Key() override { return "FacebookButton"; }
  // Nothing once bound; else the second or first Facebook login window.
  void OnClick();

 protected:
  void Awake() override;

 private:
  std::unique_ptr<FacebookButtonView> _view;
};

}  // namespace Corvane
