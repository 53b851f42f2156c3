#include "lobby/LobbyGameHooks.h"

#include <string>

#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "lobby/buttons/RemoveAdsButtonContorller.h"
#include "lobby/main/MainUIServices.h"
#include "ui/Notice4Controller.h"

namespace Corvane {

void InstallLobbyGameHooks() {
  RemoveAdsButtonContorller::Install();
  // The item notice's small food flies to the lobby window's cake counter,
  // else to an event scene's own.
  Notice4Controller::SetCakeIconSource(&BonusFlyTargets::NoticeCakeIcon);

  // A bound player asks or sends energy in the friends window; anyone else
  // is offered the Facebook login first.
  BuyEnergyController::SetFriendsEntry([](int tab, const std::string& entrance) {
    IMainUIFeatures& features = MainUIServices::Features();
    if (features.HasBindFacebook()) {
      features.OpenInvite(tab, entrance);
      return;
    }
    StoreWindowServices::Offers().OpenFacebookLogin(features.FacebookDescIsOpen(), entrance);
  });
}

}  // namespace Corvane
