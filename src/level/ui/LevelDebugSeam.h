#pragma once
// The HUD's way to the in-level debug window, which lives with the debug
// tools above the level. Only debug builds install it; until then the HUD's
// debug button stays hidden and a click opens nothing (one warning each).
// Set keeps the pointer (not owned; null restores the default). Main thread only.

namespace Corvane {

class LevelCollection;

class ILevelDebug {
 public:
  virtual ~ILevelDebug() = default;
  // Whether the HUD shows its debug button (a development build with the
  // debug entries not closed).
  virtual bool ShowDebugButton() = 0;
  // Points the window's commands at `level` and opens it.
  virtual void OpenLevelDebug(LevelCollection* level) = 0;
};

struct LevelDebugServices {
  static ILevelDebug& Get();
  static void Set(ILevelDebug* debug);
};

}  // namespace Corvane
