#pragma once
// The Halloween 2020 pieces inside its levels and their start panels:
// - the target panel (pass goal, fail rule, time limit of the level's map 97
//   row, each explained in a tip) and the boost panel (four slots: select an
//   owned boost, the store for one not owned, the one recommended boost) of
//   the start and retry windows. The owner keeps the start model alive while
//   the panels show it and rebuilds nothing: it calls Refresh on open and
//   again when the store reports a boost change.
// - the ghost sub-level's HUD: its three free boosts fly into their slots
//   while the sub-level is paused, then two one-time guides; the sub-level
//   resumes when the last guide ends (at once when a guide is refused).
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/ui/GameUIController.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::Config {
class CopyConfig;
}

namespace Corvane {

class BoostModel;

// The event instance the ghost sub-level's reports name: the Halloween 2021
// event's (the ghost levels of both events report under this event's type);
// empty while that event has no model.
std::string GhostReportEventId();

// What differs between the level events whose start windows share these
// panels. The defaults are the Halloween 2020 event's.
struct EventLevelPanelRules {
  // The map row of a map level id (what the targets show); unset: Halloween's.
  std::function<std::shared_ptr<Config::CopyConfig>(int levelId)> copyConfigOf;
  bool storeCounts = false;   // the boosts' counts come from the boost store (event mode)
  bool tipOnChoose = false;   // choosing an owned boost shows its description
  bool plateSprites = false;  // the plate shows the chosen or the not-chosen sprite
  bool coinSprite = true;     // the coin goal takes the coin sprite
  // A boost on a timed unlimited pass shows its own marks ("UnlimitedState"
  // with its "TimeText", "UnlimitedStateBgGroup"; the unlimited mark is then
  // "UnlimitedStateImage"), is not chosen by a tap and, like an unlimited one,
  // takes every cell's recommended mark away.
  bool timedPasses = false;
  // The targets show the start model's goals (the event level's own columns)
  // instead of the level's map row.
  bool startModelGoals = false;
  // The boost panel's title text, below the panel node.
  std::string titlePath = "TitleText";
};

class Halloween2020LevelTargets {
 public:
  // `panel`: the window's "ROOT/BgImage/MainGroup/GameModeGroup".
  explicit Halloween2020LevelTargets(engine::Transform* panel, EventLevelPanelRules rules = {});
  void Refresh(const ActivityLevelStartModel& m);
  void SetPassNode(engine::Transform* node, int type);
  void SetFailedNode(engine::Transform* node, int type);
  void SetGlobalLimitNode(engine::Transform* node, int type);
  void OnClickTarget1();
  void OnClickTarget2();
  void OnClickTarget3();
  // The localized tip of target 1 to 3; empty for a goal kind without a text.
  std::string TipMessage(int target) const;

  const ActivityLevelStartModel* model = nullptr;
  // The level's map row read at the last refresh (what the panel shows).
  std::shared_ptr<Config::CopyConfig> CopyConfig;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Transform> Target1, Target2, Target3;

 private:
  // Shows and keeps the goals the tips explain.
  void ShowGoals(int passType, int passValue, int failType, int limitType);
  struct Goals {
    int passType = -1, passValue = 0, failType = 0;
  };
  std::optional<Goals> goals_;
  EventLevelPanelRules rules_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class Halloween2020LevelBoost {
 public:
  // With `timedPasses` the cell also has the marks of a timed unlimited pass
  // ("UnlimitedState" with its "TimeText", "UnlimitedStateBgGroup"; the
  // unlimited mark is then "UnlimitedStateImage").
  Halloween2020LevelBoost(engine::Transform* t, std::string atlasPath, std::string plateDefault,
                          std::string plateSelect, bool plateSprites = false, bool timedPasses = false);
  void OnSelected(bool select);
  // The plate's chosen or not-chosen sprite (when the panel's rules show them).
  void SetPlate(bool chosen);
  bool plateSprites = false;

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::GameObject> Boost, BoostLock, NumberImage, Checked, Recommend, UnlimitedState;
  engine::Ref<engine::GameObject> UnlimitedStateInTime, UnlimitedStateInTimeBack;
  engine::Ref<engine::Text> NumberText, TimeText;
  std::string atlasPath, plateDefaultIcon, plateSelectIcon;
};

class Halloween2020LevelBoosts {
 public:
  // The slots' boosts, in slot order.
  static constexpr BoostTypeEnum kSlots[4] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                              BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  // `t`: the window's "ROOT/BgImage/MainGroup/UsePropsGroup".
  Halloween2020LevelBoosts(engine::Transform* t, std::string atlasPath, std::string plateDefault,
                           std::string plateSelect, EventLevelPanelRules rules = {});
  void Refresh(ActivityLevelStartModel& m);
  void SetBoostState(Halloween2020LevelBoost& boost, const BoostModel& boostModel, bool hasAnyUnlimited);
  void OnClickBoost(int i, bool isGuide);
  bool IsSelected(int id) const;

  // The one boost recommended for the level (E_None: none).
  static int GetRecommendBoost(const ActivityLevelStartModel& lsm);
  static bool IsRecommendEx(int bt, const ActivityLevelStartModel& lsm);
  static bool IsRecommend(int bt, const ActivityLevelStartModel& lsm);

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Text> TitleText;
  std::vector<Halloween2020LevelBoost> Boosts;
  std::vector<int> SelectedBoosts;
  std::vector<engine::Ref<engine::Button>> GuideButtons;
  std::vector<std::function<void()>> GuideActions;
  ActivityLevelStartModel* model = nullptr;
  bool IsInit = false;

  // The start model's boost of slot i (null when the table lacks it).
  BoostModel* ModelOf(int slot) const;
  EventLevelPanelRules rules_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Calls its action when the animation it sits on reaches "move".
class BuffAnimatorEvent : public engine::Behaviour {
 public:
  std::function<void()> moveAction;
  void move();
};

class Halloween2020GameUIController : public GameUIController {
 public:
  static constexpr int BuffCount = 3;
  static constexpr float kFlyStep = 0.1f;      // seconds between two icons
  static constexpr float kFlySeconds = 0.5f;
  static constexpr int kShowStep = 600002, kShowTutorial = 60007;
  static constexpr int kBoostStep = 600003, kBoostTutorial = 60009;
  static constexpr float kLandscapeRightX = -128, kOtherX = -64;
  // The sub-level's HUD from the layout at `path` under `parent`; null when it does not load.
  static Halloween2020GameUIController* Create(const std::string& path, engine::GameObject* parent);

  void DoBoostAnim() override;
  void RefreshBoostIconVisible() override;
  void RefreshFoodBoostUI() override {}
  void RefreshOnScreenOrientationChanged() override;
  void FlyBuff();
  bool TryShowGuide();
  engine::Routine ShowBoostGuide();

  std::vector<engine::Ref<engine::GameObject>> _buffList;
  std::vector<engine::Ref<engine::GameObject>> _buffPositionList;

 protected:
  void PrivateInit() override;

 private:
  static void ResumeLevel();
  bool flown_ = false;
};

}  // namespace Corvane
