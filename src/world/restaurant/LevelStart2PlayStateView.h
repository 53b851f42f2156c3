#pragma once
// The start panel of the restaurant window's level tab: the selected level's
// three sub-level stars with their diamonds and keys, its goals, the four
// start boosts and the play button (and, where a rewarded video is offered,
// the video button that grants one free boost and starts the level by
// itself). A component on "ROOT/LevelToggleList/InformationGroup/State1" of
// the window layout; the window adds it and calls Init once, the level list
// calls Refresh(level) on each playable level it selects.
//
// The blocks below are plain objects over parts of the panel's subtree; the
// panel owns them. The boost selection and the free boosts outlive level
// selections (a boost ticked for one level stays ticked for the next).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Selectable.h"  // PlayButton() hands out the button
#include "world/EnterRestaurantParm.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class BoostModel;
class LevelPropertyView;
class LevelModel;
class LevelStartModel;
class LevelStart2PlayStateView;

// Title and the three star rows.
class LevelStars {
 public:
  engine::Ref<engine::Transform> transform;  // "InformationGroup"
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::GameObject> LevelStarStates;
  engine::Ref<engine::GameObject> LevelGroupExtra;  // "LevelExtraGroup"
  // The restaurant window's binding; the star rows come from its fields.
  LevelPropertyView* _view = nullptr;
  // The star rows (index n - 1 for sub-level n) and their parent "__Normal".
  engine::Ref<engine::GameObject> Normal;
  std::array<engine::Ref<engine::GameObject>, 3> NormalGem, NormalText, Star, Key, ToDoLevelInfoCell,
      DoingLevelInfoCell;
  std::array<engine::Ref<engine::Text>, 3> NormalTextText;

  void Build(engine::Transform* informationGroup, LevelPropertyView& view);
  void Refresh(const LevelStartModel& m);
};

// The goals: first goal, fail rule, time limit, second goal.
class LevelTargets {
 public:
  const LevelStartModel* model = nullptr;  // the panel's current model
  engine::Ref<engine::Transform> transform;  // "GameModeGroup"
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> Text;   // first goal's value
  engine::Ref<engine::Text> Text2;  // second goal's value
  engine::Ref<engine::Transform> Target1, Target2, Target3, Target4;
  LevelStart2PlayStateView* _parent = nullptr;  // runs the guide routine

  void Build(engine::Transform* gameModeGroup, LevelStart2PlayStateView* parent);
  void Refresh(const LevelStartModel& m);
  void SetPassNode(engine::Transform* node, int type);
  void SetFailedNode(engine::Transform* node, int type);
  void SetGlobalLimitNode(engine::Transform* node, int type);
  void OnClickTarget1();
  void OnClickTarget2();
  void OnClickTarget3();
  void OnClickTarget4();
  // Points the world guide at the second goal once (guide step 720014).
  static engine::Routine StartGuideSecondaryTargetWorld(engine::Ref<engine::GameObject> target);

  // The tip text of a goal node (1 to 4), localized; empty for an unknown kind.
  std::string TipMessage(int target) const;
};

// One boost slot.
class LevelBoost {
 public:
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> Boost, BoostLock, NumberImage, Checked, Recommend, UnlimitedState,
      UnlimitedStateInTime, UnlimitedStateInTimeBack, Free;
  engine::Ref<engine::Text> NumberText, TimeText;

  void Build(engine::Transform* slot);
  void OnSelected(bool sel);
  bool IsFree() const;
};

// The four boosts.
class LevelBoosts {
 public:
  engine::Ref<engine::Transform> transform;  // "UsePropsGroup"
  engine::Ref<engine::Text> TitleText;
  std::array<LevelBoost, 4> Boosts;
  // Boost ids the player ticked, in order; kept across level selections.
  std::vector<int> SelectedBoosts;
  std::vector<engine::Ref<engine::Button>> GuideButtons;
  std::vector<std::function<void()>> GuideActions;
  LevelStartModel* model = nullptr;  // the panel's current model
  engine::Ref<engine::Button> _tipButton;

  void Build(engine::Transform* usePropsGroup);
  void Refresh(LevelStartModel& m);
  void SetBoostState(LevelBoost& slot, const BoostModel& bm, bool hasAnyUnlimited);
  void OnClickBoost(int index, bool isGuide);
  void OnTipClick();
  // The per-second countdown of timed unlimited boosts.
  void UpdateTime();

  bool IsSelected(int id) const;
  bool AnyUnlimited() const;
};

// The play button.
class LevelPlayButton {
 public:
  LevelStartModel* model = nullptr;  // the panel's current model
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::Text> BurronText_Green;
  bool IsShowAdsPlay = false;
  int BoostIdByAds = 0;  // 0: none
  Corvane::LevelStart2PlayStateView* LevelStart2PlayStateView = nullptr;
  std::vector<int>* SelectedBoosts = nullptr;  // the boosts block's list
  std::vector<BoostTypeEnum> _freeBoosts;
  // The restaurant window's opening argument, shared with the window.
  std::shared_ptr<EnterRestaurantParm> _enterParm;
  LevelPropertyView* _view = nullptr;  // the restaurant window's binding
  // The window's food and cooker marks, read when the level starts.
  std::array<engine::Ref<engine::GameObject>, 4> UpgradeMarks;

  void Build(engine::Transform* button, std::shared_ptr<EnterRestaurantParm> p);
  void Refresh(LevelStartModel& m, std::vector<int>& selectedBoosts);
  void TryShowActivityIcon(engine::Transform* node);
  std::vector<BoostTypeEnum> GetActivedBoosts() const;
  void OnBtnPlay();
};

// The rewarded-video button beside the play button.
class AdsButton {
 public:
  Corvane::LevelStart2PlayStateView* _levelStart2PlayStateView = nullptr;
  engine::Ref<engine::Transform> transform;  // "WatchButton"
  engine::Ref<engine::Button> _adsButton;
  bool _buttonEnabled = true;

  void Build(engine::Transform* watchButton, Corvane::LevelStart2PlayStateView* panel);
  void OnAdsClick();
  void OnAdsFinished();
  // Enables the video button and the play button again.
  void SetButtonsEnabled(bool enabled);
};

class LevelStart2PlayStateView : public engine::Behaviour {
 public:
  LevelStart2PlayStateView();
  ~LevelStart2PlayStateView() override;

  std::unique_ptr<Corvane::LevelStartModel> _model;
  Corvane::LevelStars LevelStars;
  Corvane::LevelTargets LevelTargets;
  Corvane::LevelBoosts LevelBoosts;
  Corvane::LevelPlayButton LevelPlayButton;
  std::unique_ptr<AdsButton> _adsButton;  // null when no video is offered

  // `view` is the restaurant window's bound layout (its root is the window
  // root); `p` the window's opening argument. Runs once.
  void Init(LevelPropertyView& view, std::shared_ptr<EnterRestaurantParm> p);
  void Init(LevelPropertyView& view, const EnterRestaurantParm& p) { Init(view, std::make_shared<EnterRestaurantParm>(p)); }
  // Shows a newly selected level (a fresh start model).
  void Refresh(std::shared_ptr<LevelModel> level);
  void Refresh();
  void TryRefresh();
  void SetActive(bool active);
  void UpdateTime();
  void OnRefreshBoostStoreEvent(BaseEvent& e);
  void ShowBoostFree(int index);
  void SetRecommendedVisible(bool visible);
  void SetBoostNumVisible(int index, bool visible);

  engine::Button* PlayButton() const;
  // Each call runs the play button's press.
  std::function<void()> PlayAction();
  const std::vector<engine::Ref<engine::Button>>& GuideButtons() const { return LevelBoosts.GuideButtons; }
  const std::vector<std::function<void()>>& GuideActions() const { return LevelBoosts.GuideActions; }
  Corvane::LevelStartModel* LevelStartModel() const { return LevelBoosts.model; }

  // Runs the play button's click 4 seconds after a watched video.
  void StartGameLater();
  // The second-goal guide, on the panel's object.
  void StartTargetGuide(engine::GameObject* target);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::RoutineHandle updateTimer_;
  engine::RoutineHandle startGame_;
  engine::RoutineHandle guide_;
  bool listening_ = false;
  bool initialised_ = false;
};

}  // namespace Corvane
