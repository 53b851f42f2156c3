#include "gallery/games/GalleryGamesInstall.h"

#include <functional>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/games/spin/GallerySpinDraw.h"
#include "gallery/games/spin/GallerySpinPopups.h"
#include "gallery/games/spin/GallerySpinRewardController.h"

// The windows open by their layout path: registered here so that they link.
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinController, GallerySpinController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinADSController, GallerySpinADSController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinInformationPanelController, GallerySpinInformationPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinRewardController, GallerySpinRewardController);

namespace Corvane {

void InstallGalleryGames() {
  GallerySpinDraw::SetOfferOpener([](std::function<void()> continuation, int price) {
    GallerySpinADSController::Open(std::move(continuation), price);
  });
}

}  // namespace Corvane
