#pragma once
// The game's services that windows reach through hooks: localized window
// texts, the panel open and close tweens, the UI root's routine host and
// input shield for guarded clicks, the effect layer of the fly effects and the
// item notice's sprite flight. The boot connects them once; tests leave them
// unconnected (or set their own) to see each window alone.

namespace Corvane {

void ConnectUiServices();

}  // namespace Corvane
