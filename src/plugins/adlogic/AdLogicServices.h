#pragma once
// Connects the ad rules to the game: the level and lobby ad seams, the
// one-shot interstitial skip of the tracking prompt, rate-us, settings and
// store purchases, the diagnostic overlay's ad lines, the lobby's return
// interstitial, the app's background time, the start panel's placement
// monitor and the ad module's registration with the config hub. Call once at
// start-up, after the config loader's hooks are installed.
namespace Corvane {

void InstallAdLogic();

}  // namespace Corvane
