#pragma once
// The ad box "Common/NewSeeADSGetBox": on the way back to the lobby after a
// level it offers one bonus of E_RewardBoxFromLevel, drawn when the window
// wakes, for a rewarded video. Watching closes the box at once; the reward
// arrives when the video reports back, and the reward window (or, when
// nothing is granted, the box's completion) lets the lobby pop-up queue go
// on. Closes with destroy.
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "plugins/adrewards/TVRewardPropCellViewController.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Corvane {

class NewSeeADSGetBoxController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/NewSeeADSGetBox";

  // The children the box finds by path.
  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::Button> WatchButton;  // "ROOT/ADSLevelButton"
    engine::Ref<engine::Button> CloseButton;  // "ROOT/CloseButton"
    engine::Ref<engine::Image> BoxImage;      // "ROOT/UIBG/DecorateGroup/BoxImage"
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // A routine to start once the box is closed by its close button.
  using NextRoutine = std::function<engine::Routine()>;

  // None unless a video may be offered at E_RewardBoxFromLevel; `next` starts
  // on the UI root's routine runner when the close button closes the box.
  static NewSeeADSGetBoxController* Open(NextRoutine next = {});

  void PrivateAwake() override;
  void OnPlayClick();
  void OnCloseClick();

  // What the video's report does with the bonus drawn when the box woke.
  static void OnPlayFinished(bool success, const std::optional<TVRewardBonus>& bonus);
  // Game event 382 and the placement's cool-down.
  static void SaveInfo(bool ad, int reward);

  const std::optional<TVRewardBonus>& Bonus() const { return m_bonus; }

 private:
  std::optional<TVRewardBonus> m_bonus;
  NextRoutine m_next;
  Lookups lookups_;
};

}  // namespace Corvane
