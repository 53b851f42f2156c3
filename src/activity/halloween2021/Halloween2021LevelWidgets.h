#pragma once
// The Halloween 2021 pieces of its level windows and its level HUD:
// - the target and boost panels of the start and retry windows: the ghost
//   events' panels over this event's map rows, the boost cells with the marks
//   of a timed unlimited pass (its time left is written by the window).
// - the token counter of the level HUD: the tokens the level earned so far
//   (before the bonuses) with a tip on tap; hidden in a level that will bring
//   out the super customer until that customer's sub-level has a result.
// Main thread only.
#include <string>

#include "activity/halloween2020/Halloween2020Hud.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "level/ui/HudEventWidgets.h"

class BaseEvent;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class Halloween2021LevelTargets : public Halloween2020LevelTargets {
 public:
  explicit Halloween2021LevelTargets(engine::Transform* panel);
};

class Halloween2021LevelBoosts : public Halloween2020LevelBoosts {
 public:
  explicit Halloween2021LevelBoosts(engine::Transform* panel);
};

class Halloween2021GameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr const char* kLayout = "UI/Activities/Halloween2021/Halloween2021GameUI";
  static constexpr const char* kChangeEvent = "DecorationCoinLevelNumChangeEvent";
  // The counter from the layout at `path` under `parent`; null when it does not load.
  static Halloween2021GameUIController* Create(const std::string& path, LevelCollection* lc,
                                               engine::GameObject* parent);
  void Awake() override;
  void OnDestroy() override;
  void SetLevelCollection(LevelCollection* lc);
  void Refresh();
  void OnTipClick();
  void OnLevelNumChange(BaseEvent& e);

  LevelCollection* lc = nullptr;
  engine::Ref<engine::Text> QuantityText, TipText;
  engine::Ref<engine::GameObject> TipButton, TipComTr;

 private:
  bool listening_ = false;
};

}  // namespace Corvane
