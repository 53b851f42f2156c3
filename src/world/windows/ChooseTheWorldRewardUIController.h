#pragma once
// The reward window "ChooseTheWorld/ChooseTheWorldRewardUI" of a world's
// progress step: opens the box of the step with the step's rewards; accepting
// marks the step claimed, grants the rewards and redraws the entry that
// opened it. Opened with four arguments: the world id (int), the step 1 to 3
// (int), the reward text (std::string) and the entry
// (engine::Ref<ChooseTheWorldItemController>).
#include <string>
#include <vector>

#include <array>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class ChooseTheWorldItemController;

class ChooseTheWorldRewardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "ChooseTheWorld/ChooseTheWorldRewardUI";
  static constexpr int kSteps = 3;

  // The children the window reaches, bound from its root: the accept button
  // and, per step, its box and the box's reward list.
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;
    std::array<engine::Ref<engine::Transform>, kSteps> Box, BoxContent;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }

  int worldId = 0;
  int boxIndex = 0;
  std::string rewardStr;
  engine::Ref<engine::Button> mAcceptBtn;                          // "Button"
  std::vector<engine::Ref<engine::GameObject>> cacheTransforms;    // reward nodes made beyond the layout's
  engine::Ref<engine::Transform> boxTr;                            // "Box{step}"
  engine::Ref<engine::Animator> openBoxAnimator;
  engine::Ref<ChooseTheWorldItemController> uiItemController;
  std::vector<engine::Ref<engine::Image>> mImgs;

  void OnClickAccept();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

 private:
  // The reward nodes under "Box{step}/goods/Content", filled in order.
  void FillRewards();
  View _view;
  bool accepted_ = false;
};

}  // namespace Corvane
