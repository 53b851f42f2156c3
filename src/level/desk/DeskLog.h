#pragma once
// What the desk's parts share for reporting: mended faults and bad data go to
// the engine's log (the SDK's facade is silent in this build), and the
// tutorial is asked through one guarded accessor.
#include <string_view>

#include "engine/Log.h"
#include "engine/Seam.h"
#include "level/desk/DeskController.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

struct DeskLog {
  template <class... A>
  static void Error(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      engine::Debug::LogError(format);
    } else {
      const CorvaneKit::FormatArg list[] = {CorvaneKit::FormatArg::From(args)...};
      engine::Debug::LogError(CorvaneKit::FormatComposite(format, list));
    }
  }
};

// The running tutorial's desk questions; null (warned once) without one.
inline ILevelGuide* DeskGuide() {
  if (!DeskController::LevelGuide)
    engine::WarnSeamUnfilled("DeskController::LevelGuide", "the desk plays as if no tutorial ran");
  return DeskController::LevelGuide;
}

}  // namespace Corvane
