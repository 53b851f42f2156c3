/*
 * Builds the Facebook entry of the offer list and turns its tap into a login window. Create
 * decides by the side-button features whether the button is due, and a null result leaves the list
 * without it until a later refresh asks again.
 */
#include "lobby/buttons/FacebookButtonController.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/LobbyAccountSeams.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/SideButtonCommon.h"
#include "ui/views/FacebookButtonView.h"
#include "world/ClientMgr.h"

namespace Corvane {

FacebookButtonController* FacebookButtonController::Create(engine::Transform* parent) {
  ILobbySideButtonFeatures& features = LobbyButtonServices::SideButtons();
  if (!features.ShouldShowFBBindingIcon() || features.MainUIShowInvite()) return nullptr;
  engine::GameObject* go = sidebuttons::BuildLayout(kLayout, parent);
  return go ? go->AddComponent<FacebookButtonController>() : nullptr;
}

// Constructor and destructor are defined here because the header only declares FacebookButtonView,
// and unique_ptr needs the full type to delete it.
FacebookButtonController::FacebookButtonController() : _view(std::make_unique<FacebookButtonView>()) {}
FacebookButtonController::~FacebookButtonController() = default;

void FacebookButtonController::Awake() {
  _view->FindChildren(transform());
  // The listener holds a Ref and checks it, so a click that arrives after the controller is gone
  // does nothing.
  engine::Ref<FacebookButtonController> self = this;
  if (engine::Button* button = _view->Button.Get()) button->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnClick();
    });
}

void FacebookButtonController::OnClick() {
  // The account may have been bound since the button was built, so the tap checks again.
  if (LobbyAccountHooks::HasBindFacebook()) return;
  LobbyButtonServices::SideButtons().OpenFacebookLogin(ClientMgr::Instance()->FacebookDescIsOpen, "lobby");
}

}  // namespace Corvane
