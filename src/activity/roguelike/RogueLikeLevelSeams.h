#pragma once
// What the level-side windows ask of the event scene's own windows and
// guide (the buff book, the energy purchase window, the guide's play-level
// and second-target steps). The scene side fills the slots when it installs;
// a slot nothing filled warns once and does nothing (a guide step reports
// "not started", so the caller goes on by itself). Main thread only.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane {

struct RogueLikeLevelSeams {
  // The buff book on a tab (0 the owned buffs).
  std::function<void(int tab)> openBuffBook;
  std::function<void()> openEnergyPurchase;
  // Guide steps; true when the step started.
  std::function<bool(engine::GameObject* playButton)> startGuidePlayLevel;
  std::function<bool(engine::GameObject* secondTargetRow)> startGuideSecondaryTargetWorld;
  // `onEnd` runs when the step ends (only when it started).
  std::function<bool(engine::RectTransform* secondTarget, std::function<void()> onEnd)>
      startGuideSecondaryTargetLevel;

  static RogueLikeLevelSeams& Instance();

  static void OpenBuffBook(int tab);
  static void OpenEnergyPurchase();
  static bool StartGuidePlayLevel(engine::GameObject* playButton);
  static bool StartGuideSecondaryTargetWorld(engine::GameObject* secondTargetRow);
  static bool StartGuideSecondaryTargetLevel(engine::RectTransform* secondTarget, std::function<void()> onEnd);
};

}  // namespace Corvane
