#pragma once
// Installs the lobby's ad rewards where the lobby asks for them: the pop-up
// queue's ad box and video chain (a layer of the lobby features) and the
// side button's chain questions (over the installed side-button provider,
// which keeps answering the rest). Once per process; later calls do nothing.
namespace Corvane {

void InstallAdRewards();

}  // namespace Corvane
