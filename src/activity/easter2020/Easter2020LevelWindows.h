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
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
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
};

// Back to the lobby from an event level: the interstitial check, the lobby's
// flags (a loss unless `success`), the main window asked for, the event's
// loading art when `eventLoading`, and the way back through the loading scene.
void LeaveEventLevel(const EventLevelWindowsSetup& setup, bool success, bool eventLoading);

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
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
  bool locked_ = false;
};

class EventLevelFailedController : public UIWindow {
 public:
  static EventLevelFailedController* Open(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(const EventLevelWindowsSetup& setup, LevelCollection* lc);
  void OnClickRetry();
  void OnExitBtn();

 private:
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
};

class EventLevelRetryController : public UIWindow {
 public:
  // The boost slots, in slot order.
  static constexpr BoostTypeEnum kBoosts[4] = {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                               BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};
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
  const EventLevelWindowsSetup* setup_ = nullptr;
  LevelCollection* level_ = nullptr;
  std::vector<BoostTypeEnum> selected_;
};

}  // namespace Corvane
