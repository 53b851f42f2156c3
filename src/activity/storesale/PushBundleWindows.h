#pragma once
// The pushed bundle's window "PushBundle/PushBundle" (it closes itself when
// the bundle's time runs out), its reward cells and its lobby button in the
// offer list (type 204).
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class PushBundleView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "PushBundle/PushBundle";
  static constexpr const char* AssetPath = "UI/PushBundle/PushBundle";
  engine::Ref<engine::Image> root;
  engine::Ref<engine::Transform> Root;  // the tweened panel
  engine::Ref<engine::Button> CloseButton, __BuyButton;
  engine::Ref<LocalizeText> __TimerText, __QuantityText, __SaleNumberText, __SaleDescriptionText;
  engine::Ref<engine::Text> __Label;  // the price
  engine::Ref<engine::Transform> __FirstRowContentLayout, __SecondRowContentLayout;
  PushBundleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class PushBundleButtonView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Root;
  engine::Ref<engine::Transform> __SaleFlagGroup;
  engine::Ref<LocalizeText> __SaleNumberText, __SaleDescriptionText, __TimerText;
  PushBundleButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class PushBundleRewardCellView : public CodeGenView {
 public:
  engine::Ref<engine::Image> __CommbodityIcon;
  engine::Ref<LocalizeText> __QuantityText;
  PushBundleRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class PushBundleController : public UIWindow {
 public:
  static constexpr const char* kPath = "PushBundle/PushBundle";
  static bool Open();
  // The row (0 first, 1 second) of reward i of the n rewards after the first.
  static int RowOf(int i, int n);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  // The close tween on "Root", then closed and destroyed, the lobby queue going on.
  void OnClickClose();

  PushBundleView view;

 private:
  void UpdateTime();
  float tick_ = 0;
  bool closing_ = false;
};

// "UI/PushBundle/PushBundleRewardCell": one reward of the bundle.
class PushBundleRewardCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/PushBundle/PushBundleRewardCell";
  static PushBundleRewardCellController* Create(engine::Transform* parent);
  void Awake() override;
  // The reward's amount text and its icon at native size; nothing for an unknown reward.
  void Init(int rewardId, int num);

  PushBundleRewardCellView view;
};

// "UI/PushBundle/PushBundleButton" in the lobby's offer list (type 204).
class PushBundleButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kPath = "UI/PushBundle/PushBundleButton";
  static PushBundleButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "PushBundleButton"; }
  void Awake() override;
  void Update() override;

  PushBundleButtonView view;

 private:
  void UpdateTime();
  float tick_ = 0;
};

}  // namespace Corvane
