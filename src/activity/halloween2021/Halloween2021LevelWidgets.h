#pragma once
// The Halloween 2021 pieces of its level windows and its level HUD:
// - the target and boost panels of the start and retry windows: the ghost
//   events' panels over this event's map rows, the boost cells with the marks
//   of a timed unlimited pass (its time left is written by the window).
// - the lucky-days badge of the start and retry windows: "X<rate>" and the
//   time left (once a second of real time) while lucky days run; it animates
//   in when they begin (again after its node was hidden) and its canvas goes
//   off when they end. Made only while the event runs.
// - the token counter of the level HUD: the tokens the level earned so far
//   (before the bonuses) with a tip on tap; hidden in a level that will bring
//   out the super customer until that customer's sub-level has a result.
// Main thread only.
#include <string>

#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/ui/LevelEventPopups.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "level/ui/HudEventWidgets.h"

class BaseEvent;

namespace Corvane {

class LevelCollection;

class Halloween2021LevelTargets : public Halloween2020LevelTargets {
 public:
  explicit Halloween2021LevelTargets(engine::Transform* panel);
};

// One boost cell: "Boost", "BoostLock", "Number/Image", "Number/Text" ("+"
// when built), "checked", "recommend", and the marks of a timed unlimited
// pass: "UnlimitedStateImage" (the unlimited mark), "UnlimitedState" with
// its "TimeText", "UnlimitedStateBgGroup". The panel builds its cells so.
using Halloween2021LevelBoost = Halloween2020LevelBoost;

// Its title is "TitleBG/TitleText" below the panel node.
class Halloween2021LevelBoosts : public Halloween2020LevelBoosts {
 public:
  explicit Halloween2021LevelBoosts(engine::Transform* panel);
};

class Halloween2021LuckyDaysIconController
    : public leveleventui::LuckyDaysIcon<Halloween2021Model, Halloween2021ConfigManager,
                                         Halloween2021LuckyDaysIconController> {
 public:
  ACTIVITY_RES_NAME(Halloween2021LuckyDaysIconController, "Halloween2021Double");
  static constexpr const char* kTimerPath = "__TimeText";
  // The badge on `node`, shown, while the event runs (or in its reward period
  // with ignoreRewardState); otherwise null, the node hidden when
  // setNodeState. A missing node is logged and gives null.
  static Halloween2021LuckyDaysIconController* CreateWithNode(engine::Transform* node, bool setNodeState,
                                                              bool ignoreRewardState);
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
