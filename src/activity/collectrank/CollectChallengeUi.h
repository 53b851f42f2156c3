#pragma once
// The collect challenge's lobby button and windows: the leaderboard (robots
// and the player by score, the own row kept in view, the current stage), the
// stage reward pop-up and the level-quit warning.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// Where the own row stands in the list content (its top edge, measured down
// from the content's top): at its place while the place is in view, else at
// the nearer viewport edge. `scrolled` is how far the content is scrolled
// down, `viewport` the viewport height, `ownHeight` the own row's height.
float CollectChallengeOwnRowTop(float scrolled, float viewport, float ownHeight, float rowSize, int myRank);

// "Player." + the player id, or the bound social name.
std::string CollectChallengeOwnName();

// "UI/CollectChallenge/CollectChallengeButton" in the lobby's event list.
class CollectChallengeButtonController : public engine::Behaviour {
 public:
  void UpdateUI();
  void UpdateTime();
  void TryPlayAnimation();
  void OnButtonClick();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(BaseEvent& e);
  bool shown_ = false;
  float untilTick_ = 0;
  bool listening_ = false;
};

class CollectChallengeLeaderboardController : public UIWindow {
 public:
  static constexpr float kRowSize = 150;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void UpdateUI();
  void UpdateTime();
  void OnScrollValueChanged();

  int MyRank = 0;
  engine::Ref<engine::RectTransform> OwnedRectTransform;
  engine::Ref<engine::RectTransform> ViewPortRectTransform;
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::GameObject> AllCompletedTransform;
  engine::Ref<engine::GameObject> GetRewardButton;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Text> TimeText;
  std::vector<engine::Ref<engine::GameObject>> Rows;

 protected:
  void Update() override;

 private:
  void OnStateChanged(BaseEvent& e);
  void FirstDisplay();
  bool firstDisplayed_ = false;
  float untilTick_ = 0;
};

// Fills one row of the leaderboard (robot rows and the own row alike).
void FillCollectChallengeRow(engine::GameObject* row, int rank, const std::string& name, int score);

class CollectChallengeRewardController : public UIWindow {
 public:
  static constexpr int MAX_REWARD_NUM = 6;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void SetCloseCallback(std::function<void()> action) { OkCallBack = std::move(action); }
  void OnOKClick();
  // The slots shown after the last open.
  int ShownRewards() const;

  std::string stringReward;
  std::function<void()> OkCallBack;

 private:
  std::vector<engine::Ref<engine::GameObject>> slots_;
};

// The event's notice: from the lobby its button plays (the newest level);
// as help it only closes.
class CollectChallengeNoticeController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();

  bool IsHelpWindow = false;
};

class CollectChallengeWarningController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnQuit();
  void OnContinue();

  LevelCollection* mLevelCollection = nullptr;
  bool mIsFromPause = false;
};

}  // namespace Corvane
