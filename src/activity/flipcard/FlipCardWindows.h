#pragma once
// The flip-card event's windows, opened from the folder "Thanksgiving" +
// sub type (the flip board from "Thanksgiving/ThanksgivingMainUI_FlipCard").
// InstallFlipCardWindows fills the model's window hooks. Main thread only.

namespace Corvane {

void InstallFlipCardWindows();

}  // namespace Corvane
