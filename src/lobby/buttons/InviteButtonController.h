#pragma once
// The offer list's invite button: opens the friend-invitation window. Shown
// to a bound player, and on alternate lobby visits to one who is not.
#include <memory>
#include <string>

#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class Transform;
}

namespace Corvane {

class InviteButtonView;

class InviteButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = "UI/Common/InviteButton";
  // None without an invitation window, when the account is not bound and the
  // share model does not ask for the invite button, or when the layout does
  // not load.
  static InviteButtonController* Create(engine::Transform* parent);

  InviteButtonController();
  ~InviteButtonController() override;
  std::string Key() override { return "InviteButton"; }
  // The invitation window on its Invite tab, entrance "lobby".
  void OnClick();

 protected:
  void Awake() override;

 private:
  std::unique_ptr<InviteButtonView> _view;
};

}  // namespace Corvane
