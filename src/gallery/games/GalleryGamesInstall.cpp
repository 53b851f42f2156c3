/*
 * Registers the window controllers of the spin, excavate, bingo and link games with the engine,
 * and gives the wheel its way to open the video offer. The registrations stand at namespace scope,
 * outside any function, while InstallGalleryGames sets the opener when the program calls it. A
 * linker takes an object file from a static library only when something refers to it, so that call
 * also brings in the registrations around it.
 */
#include "gallery/games/GalleryGamesInstall.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "gallery/games/bingo/BingoPopups.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "gallery/games/excavate/ExcavateWindows.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/games/spin/GallerySpinDraw.h"
#include "gallery/games/spin/GallerySpinPopups.h"
#include "gallery/games/spin/GallerySpinRewardController.h"

// The windows open by their layout path: registered here so that they link.
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinController, GallerySpinController);
// Each entry passes the qualified class and its bare name, which differ just by the namespace, so
// a rename has to change both arguments.
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinADSController, GallerySpinADSController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinInformationPanelController, GallerySpinInformationPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySpinRewardController, GallerySpinRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExcavateMainUIController, ExcavateMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryGoldCoinGameUIController, GalleryGoldCoinGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryGoldCoinGameBuyBingoCardUIController,
                             GalleryGoldCoinGameBuyBingoCardUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryGoldCoinGameTipBoxUIController, GalleryGoldCoinGameTipBoxUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryGoldCoinGameHelpUIController, GalleryGoldCoinGameHelpUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySameConnectionUIController, GallerySameConnectionUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySameConnectionContinueUIController, GallerySameConnectionContinueUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySameConnectionRewardController, GallerySameConnectionRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySameConnectionTipsUIController, GallerySameConnectionTipsUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GallerySameConnectionHelpController, GallerySameConnectionHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FlyBoxController, FlyBoxController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExcavateBuyCardUIController, ExcavateBuyCardUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExcavateTipsUIController, ExcavateTipsUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExcavateSpecialBoxController, ExcavateSpecialBoxController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExcavateHelpUIController, ExcavateHelpUIController);

namespace Corvane {

void InstallGalleryGames() {
  // The opener captures nothing, so it can be kept for the whole run without a dangling reference.
  // The continuation arrives by value and is moved on, and the price goes through unchanged.
  GallerySpinDraw::SetOfferOpener([](std::function<void()> continuation, int price) {
    GallerySpinADSController::Open(std::move(continuation), price);
  });
}

}  // namespace Corvane
