#pragma once
// Puts the piggy bank and its legend raid into the game: the models take
// their server entries, the lobby pop-up queue asks them, the level-completed
// window opens the fill window, the store delivers the piggy bank product
// type through the model, the offer list builds the piggy (or legend) button,
// and a replaced profile makes the segment choice run again. Installing again
// changes nothing. Main thread only.

namespace Corvane {

void InstallPiggyBank();
// Takes out what outlives a world reset (receivers, delivery, hooks, checks); tests.
void UninstallPiggyBank();

}  // namespace Corvane
