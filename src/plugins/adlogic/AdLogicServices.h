#pragma once
// Connects the ad rules to the game: the level and lobby ad seams, the
// tracking prompt's, rate-us' and settings' one-shot flag, the diagnostic
// overlay's ad lines, the lobby's return interstitial, the app's background
// time, the placement-monitor seams of the level windows, and the ad module's
// registration with the config hub. Call once at start-up, after the config
// loader's hooks are installed.
namespace Corvane {

void InstallAdLogic();

}  // namespace Corvane
