/*
 * Builds the invite entry of the offer list and opens the invitation window when it is tapped.
 * Create runs its checks before loading the layout, so a refused button leaves no object behind;
 * the list simply asks again at its next refresh.
 */
#include "lobby/buttons/InviteButtonController.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/SideButtonCommon.h"
#include "ui/views/InviteButtonView.h"

namespace Corvane {

InviteButtonController* InviteButtonController::Create(engine::Transform* parent) {
  ILobbySideButtonFeatures& features = LobbyButtonServices::SideButtons();
  if (!features.HasInviteWindow()) return nullptr;
  // Not bound (the binding icon is due) and not this visit's turn: the
  // Facebook button shows instead.
  if (features.ShouldShowFBBindingIcon() && !features.MainUIShowInvite()) return nullptr;
  engine::GameObject* go = sidebuttons::BuildLayout(kLayout, parent);
  return go ? go->AddComponent<InviteButtonController>() : nullptr;
}

// Defined here, like the destructor, because InviteButtonView is an incomplete type in the header.
InviteButtonController::InviteButtonController() : _view(std::make_unique<InviteButtonView>()) {}
InviteButtonController::~InviteButtonController() = default;

void InviteButtonController::Awake() {
  _view->FindChildren(transform());
  // A Ref instead of a bare this lets the listener notice that the controller is gone.
  engine::Ref<InviteButtonController> self = this;
  if (engine::Button* button = _view->Button.Get()) button->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnClick();
    });
}

void InviteButtonController::OnClick() { LobbyButtonServices::SideButtons().OpenInvite("Invite", "lobby"); }

}  // namespace Corvane
