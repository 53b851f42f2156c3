#pragma once
// Installs the lobby's ad rewards where the game asks for them: the pop-up
// queue's ad box and video chain (a layer of the lobby features), the side
// button's chain questions and the store's closing video offer (each over the
// provider installed before, which keeps answering the rest). Installs again only what is not on top.
namespace Corvane {

void InstallAdRewards();

}  // namespace Corvane
