#pragma once
// The combo master's windows and widgets: in a level, the display of the
// level's target before play, the sign beside the combo bar and the warning
// before leaving a level whose target is reached; in the lobby, the button
// (event list type 206), the notice, the progress description with its chest
// flags and the help; after a level, the reward window, the progress widget
// of the level-end windows and the share picture. They read the model and
// change nothing in it. Layouts under "UI/ComboMaster<sub type>/".
#include <functional>
#include <string>
#include <vector>

#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/streak/StreakWindows.h"

namespace Corvane {

class LevelCollection;

// "<folder>/ComboMasterNotice": close continues the lobby pop-up queue.
class ComboMasterNoticeController : public StreakWindow {
 public:
  static ComboMasterNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
};

class ComboMasterProgressDescriptionController : public StreakWindow {
 public:
  static ComboMasterProgressDescriptionController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;

 private:
  // Builds flag n (1..3) for the chest at `position`; false when it ends hidden.
  bool BuildFlag(int n, int position, float left, float right);
  void HideTips(const std::string& except = {});
  std::vector<std::string> tips_;
  float tick_ = 1.f;
};

class ComboMasterHelpController : public StreakWindow {
 public:
  static ComboMasterHelpController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

 private:
  float tick_ = 1.f;
};

// Before a fail or a quit of a counting level whose target is already reached.
class ComboMasterDiscontinueWarningController : public StreakWindow {
 public:
  static ComboMasterDiscontinueWarningController* Open(std::function<void()> stay, std::function<void()> leave,
                                                       LevelCollection* level, const std::string& failOrQuit);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

 private:
  void Answer(bool leave);
  std::function<void()> stay_;
  std::function<void()> leave_;
  int levelId_ = 0;
  std::string failOrQuit_;
};

// After a won counting level: the spoon earned or missed, the bar and the opened chest.
class ComboMasterRewardController : public StreakWindow {
 public:
  using Chest = ComboMasterActivityModel::Chest;
  // Null when the level does not count (the caller goes on with `next` itself).
  static ComboMasterRewardController* Open(std::function<void()> next, LevelCollection* level, const Chest* chest);
  // The same for the level's id and longest combo chain.
  static ComboMasterRewardController* Open(std::function<void()> next, int levelId, int maxCombo, const Chest* chest);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  // Animation events.
  void OnActivatedPlaySound();
  void OnSuccessPlaySound();
  void OnFailPlaySound();
  void OnSkipDisable();
  void OnSliderAppear();
  void OnAnimationAppearFinished();
  void OnAnimationFailFinished();
  void OnOpenBoxPlaySound();
  void OnOpenPop(int cell);
  void OnNothing() {}

 protected:
  void OnDestroy() override;

 private:
  void Skip();
  void Share();
  engine::Routine Slide(float from, float to);
  std::function<void()> next_;
  const Chest* chest_ = nullptr;
  bool newSpoon_ = false;
  int sfxIndex_ = -1;
};

class ComboMasterInGameSignController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(engine::GameObject* parent, int levelId, const ComboMasterActivityModel::Chest* chest);
  // Shows whether the longest chain reached the target; the sound at the first reach.
  int OnAddCombo(int currentLevelMaxComboCount, bool doesSoundPlay);
  int Target() const { return target_; }

 private:
  int target_ = 0;
};

class ComboMasterBeforeGameDisplayController : public engine::Behaviour {
 public:
  static engine::GameObject* Create(engine::GameObject* parent, int levelId, std::function<void()> onFinished);
  void OnAnimationFinished();

 private:
  std::function<void()> onFinished_;
};

class ComboMasterButtonController : public MainUIScrollListButton {
 public:
  static ComboMasterButtonController* Create(engine::Transform* parent);
  std::string Key() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float timer_ = 1.f;
};

class ComboMasterStartUiScheduleController : public engine::Behaviour {
 public:
  using Chest = ComboMasterActivityModel::Chest;
  static bool IsAvailable(int levelId, const Chest* chest);
  static engine::GameObject* Open(engine::GameObject* parent, int levelId, const Chest* chest, int sortingOrder);
  // The fill for the spoons before (or after) the last win: 0.1 empty to just under 0.9 full.
  float GetProgress(bool before) const;
  void exchange();

 protected:
  void Start() override;

 private:
  engine::Routine Fill();
  int levelId_ = -1;
  const Chest* chest_ = nullptr;
};

class ComboMasterShareController : public engine::Behaviour {
 public:
  void Refresh(const ComboMasterActivityModel::Chest* chest);
};

namespace ComboMasterWindows {
bool OpenNotice();
// The chest's reward cells under `group` (`cellName` 1 to 6): icon and amount of
// each reward with a row; the other cells are hidden.
void FillRewardCells(engine::Transform* root, const std::string& group, const ComboMasterActivityModel::Chest* chest,
                     const std::string& cellName = "__Reward");
void RegisterAnimationEvents();
}  // namespace ComboMasterWindows

}  // namespace Corvane
