#include "lobby/LobbyGameHooks.h"

#include <string>

#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "lobby/buttons/RemoveAdsButtonContorller.h"
#include "lobby/main/MainUIServices.h"

namespace Corvane {

void InstallLobbyGameHooks() {
  RemoveAdsButtonContorller::Install();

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
