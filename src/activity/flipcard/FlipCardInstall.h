#pragma once

namespace Corvane {

// Registers the flip-card event: its receiver for every flip-card type, its
// level part (event customers, tokens at the end of a level, the HUD
// counter, the leave warning), its album card analytics, the owners of
// token and album-card rewards, its lobby check, layer and buttons, and its
// windows. Installing again changes nothing.
void InstallFlipCard();
// Takes them out again (tests, whose registries outlive a world reset).
void UninstallFlipCard();

}  // namespace Corvane
