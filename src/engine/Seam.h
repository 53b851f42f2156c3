#pragma once
// Seams left for parts of the game that are not built yet (a source, a hook,
// an outside service). The first use of a seam that nothing filled writes one
// warning, naming the setter that should have filled it, so a missing
// wire-up shows at run time; later uses stay quiet. A world reset (tests)
// forgets which seams have warned.
#include <string_view>

namespace engine {

// Logs "<seam> is not connected: <fallback>" once per seam.
void WarnSeamUnfilled(std::string_view seam, std::string_view fallback);

}  // namespace engine
