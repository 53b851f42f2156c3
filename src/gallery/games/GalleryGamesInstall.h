#pragma once

namespace Corvane {

// Registers the shop panel's mini-game windows and fills the wheel's video offer.
void InstallGalleryGames();

}  // namespace Corvane
