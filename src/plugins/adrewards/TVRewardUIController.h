#pragma once
// The lobby's video reward chain window "TVReward/TVRewardUI": the chain's
// cells in a scroll view, a progress slider, the time to the daily reset and
// a watch button. Each rewarded video watched to the end claims the next
// bonus; the window closes itself after the claim that completes the chain
// or uses up the day's turns.
//
// The claim is the model's: a video that ends after the window has gone
// still claims and shows the reward (only the window's animation is
// skipped). Closes with destroy.
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class TVRewardPropCellViewController;
class TVRewardUIView;

class TVRewardUIController : public UIWindow {
 public:
  static constexpr float kScrollSeconds = 1.0f;
  static constexpr float kProgressSeconds = 1.0f;

  // A routine to start once the window is closed.
  using NextRoutine = std::function<engine::Routine()>;

  // Opens the window as a pop-up; `next` starts on the UI root's routine
  // runner when the close button closes it. With `fromLobbyQueue` the close
  // lets the lobby pop-up queue go on. Nothing when the layout cannot be built.
  static TVRewardUIController* Open(NextRoutine next = {}, bool fromLobbyQueue = false);
  // The lobby pop-up queue opened the window by itself this run (the queue's own flag).
  static bool& IsThisLoginAutoOpened();

  TVRewardUIController();
  ~TVRewardUIController() override;

  void PrivateAwake() override;
  void Update() override;

  void Refresh();
  void RefreshWatchButton();
  void UpdateTime();
  void OnPlayClick();
  void OnCloseClick();
  // After a finished video: the model claims, then the window animates.
  void CliamBonus();
  void ToNextBonus(int claimedCount);
  void ResetToFirstBonus();

  // The content's local x when the window opens for `claimedCount` claims
  // (none: it stays where the layout put it).
  static std::optional<float> FocusX(int claimedCount);
  // The content's x goal after a claim that raised the count to `claimedCount`.
  static float NextX(int claimedCount, float currentX);

  const std::vector<TVRewardPropCellViewController*>& Cells() const { return _bonusCells; }
  TVRewardUIView& View() { return *_view; }
  const TVRewardUIView& view() const { return *_view; }

 private:
  void AfterProgressTween();
  std::vector<TVRewardPropCellViewController*> _bonusCells;
  std::unique_ptr<TVRewardUIView> _view;
  engine::Ref<engine::GameObject> _adButtonTextObj;
  engine::Ref<engine::GameObject> _adButtonDisabledTextObj;
  NextRoutine m_next;
  bool fromQueue_ = false;
  float timeAccumulator_ = 0;
};

}  // namespace Corvane
