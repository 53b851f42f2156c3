#pragma once
// The windows that end and pause a level of a level event: the completed
// window (saves the result first, then the bells, the egg counter and the
// piggy-bank step with its buttons locked), the failed window, the retry
// window (targets and boosts on the start window's layout; retries in
// place with "GameReset") and the pause window (the common one on the
// event's layout). What differs between events is their EventLevelWindowsSetup.
#include <functional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "economy/LevelEnums.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}

namespace Corvane {

class LevelCollection;

// An event's level windows: its folder, layouts, texts and model answers.
struct EventLevelWindowsSetup {
  std::string folder;           // "Easter2020"
  std::string completedLayout;  // under the folder
  std::string failedLayout;
  std::string startLayout;      // the retry window's layout
  std::string pauseLayout;
  std::string finishTextKey;    // completed: levels left to the next reward, {0}
  std::string failedTextKey;    // failed: the same, {0}
  std::string startTextKey;     // retry: levels of the next reward, {0}
  std::function<bool()> multiplied;       // the bells of a win are multiplied now
  std::function<int()> levelsWon;
  std::function<int()> levelCount;
  std::function<int()> leftToNextReward;
  std::function<int()> nextRewardLevels;
  std::function<void()> needOpenMain;     // the lobby reopens the main window
  std::function<std::string()> loadingPath;
  std::function<void(const std::string& source)> openMain;
  std::function<void()> openNextStart;    // the start window of the next level
  // The floating reward counter under `parent`; null when none.
  std::function<engine::GameObject*(engine::GameObject* parent, LevelCollection* lc, int sortingOrder,
                                    bool inLevel)> createFloating;
  // Back to the world (the interstitial step, the level's flags, the main
  // window asked for, the event's loading art when `eventLoading`).
  void LeaveToLobby(bool success, bool eventLoading) const;
};

struct Easter2020LevelWindows {
  static const EventLevelWindowsSetup& Setup();
  // True when the event's own window took `window` over.
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The event's own object of `kind`; null leaves the template's.
  static engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                               engine::GameObject* parent);
};

class EventLevelCompletedController : public UIWindow {
 public:
  static constexpr float kLockedSeconds = 1.0f;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Text> TitleText, DescriptionText, CurrencyText;
    engine::Ref<engine::GameObject> MultipleState, ActivityGroup;
    engine::Ref<engine::Button> CloseButton, ExitButton, NextButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static EventLevelCompletedController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void SaveResult(const std::function<void()>& callback);
  void InitUI();
  void OnClickExit();
  void OnClickNext();
  void OnCloseClick();
  bool ButtonsLocked() const { return locked_; }

 private:
  void SetButtonsInteractable(bool on);
  View _view;
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
  bool locked_ = false;
};

// The failed window of every level event: their layouts share these children.
class EventLevelFailedController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> LevelFailedUI;
    engine::Ref<engine::Text> TitleText, DescriptionText;
    engine::Ref<engine::GameObject> Lose, FloorText, Infinite;
    engine::Ref<engine::GameObject> Target2, Throw, Scorch, Angry, Target2Lose, Target2Checked;
    engine::Ref<engine::GameObject> Coin, Dish, Praise, Combocoins;
    engine::Ref<engine::Text> Target1Text;
    engine::Ref<engine::Button> RetryButton, ExitButton, CloseButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static EventLevelFailedController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void OnClickRetry();
  void OnExitBtn();

 protected:
  // Binds the view once; the events' own failed windows call it from their set-up.
  void BindView();
  View _view;

 private:
  bool bound_ = false;
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
};

class EventLevelRetryController : public UIWindow {
 public:
  // The boost slots, in slot order.
  static constexpr BoostTypeEnum kBoosts[4] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                               BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
  static constexpr int kSlots = 4;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, PlayButton;
    engine::Ref<engine::Text> TitleText, DescriptionText;
    engine::Ref<engine::GameObject> FloatingObject;
    // The boost slots, Prop1 to Prop4.
    engine::Ref<engine::Button> Prop[kSlots];
    engine::Ref<engine::GameObject> PropBoostLock[kSlots], PropBoost[kSlots], PropChecked[kSlots], PropNumber[kSlots];
    engine::Ref<engine::Text> PropNumberText[kSlots];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  static EventLevelRetryController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void OnClickBoost(int slot);
  void OnCloseClick();
  void OnPlayClick();
  const std::vector<BoostTypeEnum>& SelectedBoosts() const { return selected_; }
  // The boosts of the retry: the selected ones, then the streak's, each once.
  std::vector<BoostTypeEnum> RetryBoosts() const;

 private:
  void RefreshBoosts();
  View _view;
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
  std::vector<BoostTypeEnum> selected_;
};

}  // namespace Corvane
