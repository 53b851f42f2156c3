#pragma once
// The generated bindings of the endless treasure's layouts: each names its
// bound children after the child and the component kept; a path the layout
// lacks is logged with the layout's name and its field stays empty. The
// windows open their layouts by the event's path constants; each binding's
// statics name the layout as a window and as a resource.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// The lobby button: the timer (its path ends in a blank) and the reminder.
class EndlessTreasureButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureButton";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ReminderTransform;
  engine::Ref<engine::RectTransform> __ReminderRectTransform;
  EndlessTreasureButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The main window: the strip of chests, the current chest's rewards or tip,
// its action button and the timer.
class EndlessTreasureMainView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureMain";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureMain";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> __RewardGroupTransform;
  engine::Ref<engine::RectTransform> __RewardGroupRectTransform;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ReceiveButtonTransform;
  engine::Ref<engine::RectTransform> __ReceiveButtonRectTransform;
  engine::Ref<engine::Button> __ReceiveButtonButton;
  engine::Ref<engine::Image> __ReceiveButtonImage;
  engine::Ref<engine::Transform> __LabelTransform;
  engine::Ref<engine::RectTransform> __LabelRectTransform;
  engine::Ref<engine::Text> __LabelTextMesh;
  engine::Ref<engine::Transform> __AdsButtonTransform;
  engine::Ref<engine::RectTransform> __AdsButtonRectTransform;
  engine::Ref<engine::Button> __AdsButtonButton;
  engine::Ref<engine::Image> __AdsButtonImage;
  engine::Ref<engine::Transform> __LabelTransform_799dfd20;
  engine::Ref<engine::RectTransform> __LabelRectTransform_799dfd20;
  engine::Ref<engine::Text> __LabelTextMesh_799dfd20;
  engine::Ref<engine::Transform> __BuyButtonTransform;
  engine::Ref<engine::RectTransform> __BuyButtonRectTransform;
  engine::Ref<engine::Button> __BuyButtonButton;
  engine::Ref<engine::Image> __BuyButtonImage;
  engine::Ref<engine::Transform> __LabelTransform_7603feaf;
  engine::Ref<engine::RectTransform> __LabelRectTransform_7603feaf;
  engine::Ref<engine::Text> __LabelText;
  engine::Ref<engine::Transform> __RewardTipTextTransform;
  engine::Ref<engine::RectTransform> __RewardTipTextRectTransform;
  engine::Ref<engine::Text> __RewardTipTextTextMesh;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  EndlessTreasureMainView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One chest of the strip: its single-reward or box look and its tags. The
// single state's icon and amount and the three boxes are found below the
// bound states.
class EndlessTreasureRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureRewardCell";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureRewardCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> __EndlessTreasureSingleStateTransform;
  engine::Ref<engine::Transform> __EndlessTreasureBoxStateTransform;
  engine::Ref<engine::Transform> __LockStateTransform;
  engine::Ref<engine::RectTransform> __LockStateRectTransform;
  engine::Ref<engine::Transform> __FinishStateTransform;
  engine::Ref<engine::RectTransform> __FinishStateRectTransform;
  engine::Ref<engine::Transform> __FreeStateTransform;
  engine::Ref<engine::RectTransform> __FreeStateRectTransform;
  engine::Ref<engine::Animator> __FreeStateAnimator;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  EndlessTreasureRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One reward line of a several-reward chest in the main window.
class EndlessTreasureMainRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureMainRewardCell";
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  EndlessTreasureMainRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The chest tips: the bubble and its reward lines.
class EndlessTreasureTipRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/EndlessTreasure2022/EndlessTreasureTipReward";
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureTipReward";
  engine::Ref<engine::Transform> root;  // the bubble
  engine::Ref<engine::RectTransform> rewardsContent;  // parent of the reward lines
  EndlessTreasureTipRewardView();
  bool FindChildren(engine::Transform* node, bool resetPosition = true) override;
};

// One reward line of the chest tips.
class EndlessTreasureTipRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Activities/EndlessTreasure2022/EndlessTreasureTipRewardCell";
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  EndlessTreasureTipRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
