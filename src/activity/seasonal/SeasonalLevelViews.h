#pragma once
// View bindings of the seasonal hubs' level windows that the Christmas 2020
// and Halloween 2021 layouts share child for child. An edition's binding
// derives from the shared one and adds only its layout paths (and, where its
// layout places a child elsewhere, passes that path); the fields keep the
// names the layouts' generated bindings use.
#include <string>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"

namespace Corvane {

// The level start window's children below the root that both editions'
// start layouts hold at the same paths: the panel, title, close, description,
// the three targets and four boosts, the time text and play. The start
// binding derives from this, declares and binds its root's components first
// and calls the steps where its layout's order has them.
class SeasonalLevelStartPanelsView : public BoundView {
 public:
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  engine::Ref<engine::Transform> Target1Transform, Target2Transform, Target3Transform;
  engine::Ref<engine::Button> Target1Button, Target2Button, Target3Button;
  engine::Ref<engine::Transform> Prop1Transform, Prop2Transform, Prop3Transform, Prop4Transform;
  engine::Ref<engine::Button> Prop1Button, Prop2Button, Prop3Button, Prop4Button;
  // At the edition's own path (BindTime).
  engine::Ref<engine::Transform> __TimeTextTransform;
  engine::Ref<engine::RectTransform> __TimeTextRectTransform;
  engine::Ref<engine::Text> __TimeTextTextMesh;
  engine::Ref<engine::Transform> __PlayButtonTransform;
  engine::Ref<engine::RectTransform> __PlayButtonRectTransform;
  engine::Ref<engine::Button> __PlayButtonButton;
  engine::Ref<engine::Image> __PlayButtonImage;

 protected:
  // The panel, title, close and description, then the targets and boosts.
  void BindTitleToPanels();
  void BindTime(const std::string& path);
  void BindPlay();
};

// The level completed window's children that both editions' layouts hold:
// the root, title, the two floor pictures (at `floorImage` + "1" and "2"),
// close, the event's amount, exit and next. The binding derives from this
// (the root row is bound first) and calls the steps in its layout's order.
class SeasonalLevelCompletedView
    : public SeasonalWindowRoot<BoundView> {
 public:
  engine::Ref<engine::Transform> __BGImage1Transform;
  engine::Ref<engine::RectTransform> __BGImage1RectTransform;
  engine::Ref<engine::Image> __BGImage1Image;
  engine::Ref<engine::Transform> __BGImage2Transform;
  engine::Ref<engine::RectTransform> __BGImage2RectTransform;
  engine::Ref<engine::Image> __BGImage2Image;
  engine::Ref<engine::Transform> __TitleTransform;
  engine::Ref<engine::RectTransform> __TitleRectTransform;
  engine::Ref<engine::Text> __TitleTextMesh;
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> __Target1TextTransform;
  engine::Ref<engine::RectTransform> __Target1TextRectTransform;
  engine::Ref<engine::Text> __Target1TextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> NextButtonTransform;
  engine::Ref<engine::Button> NextButtonButton;

 protected:
  // Under the layout's "LevelCompletedUI/UI/".
  static constexpr const char* kUi = "LevelCompletedUI/UI/";
  SeasonalLevelCompletedView() = default;
  void BindFloor(const std::string& floorImage);
  void BindTitle();
  // Close, then the event's amount.
  void BindCloseAndAmount();
  void BindExitAndNext();
};

// The "more guests" offer: a buy and a close button.
class SeasonalMoreguestView
    : public SeasonalWindowRoot<BoundView> {
 public:
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  SeasonalMoreguestView();
};

// The warning before a level that collected event items is left: the items
// at stake (at `quantityPath`, which the editions place differently), the
// reward text, leave and go back.
class SeasonalDiscontinueWarningView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas> {
 public:
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> __TargetQuantityTextTransform;
  engine::Ref<engine::RectTransform> __TargetQuantityTextRectTransform;
  engine::Ref<engine::Text> __TargetQuantityTextTextMesh;
  engine::Ref<engine::Transform> __GetRewardDescriptionTextTransform;
  engine::Ref<engine::RectTransform> __GetRewardDescriptionTextRectTransform;
  engine::Ref<engine::Text> __GetRewardDescriptionTextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> WarningButtonTransform;
  engine::Ref<engine::Button> WarningButtonButton;
  explicit SeasonalDiscontinueWarningView(const std::string& quantityPath);
};

// The reward-period notice ("<edition>ShowtimeNotice", the same layout in
// each edition): its panel, close and play.
class SeasonalShowtimeNoticeView : public BoundView {
 public:
  engine::Ref<engine::Transform> WinStreakNotice;
  engine::Ref<engine::Button> closeButton, PlayButton;
  SeasonalShowtimeNoticeView();
};

}  // namespace Corvane
