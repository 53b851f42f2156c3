#pragma once
// The generated bindings of the Halloween 2021 level windows' layouts: each
// names its bound children after the child and the component kept; a path
// the layout lacks is logged and its field stays empty. The windows open
// their layouts by the event's path constants; the binding's own statics
// name the layout set's paths.
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"

namespace Corvane {

// The event's countdown tag; nested in the start window's layout, and a
// layout of its own.
class Halloween2021FloatingObjectView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021FloatingObject"> {
 public:
  engine::Ref<engine::Transform> TipButtonTransform;
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Transform> __QuantityGroupTransform;
  engine::Ref<engine::RectTransform> __QuantityGroupRectTransform;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  Halloween2021FloatingObjectView();
};

// The start window and the retry window on the same layout.
class Halloween2021StartUIView
    : public SeasonalLevelRoot<SeasonalLevelStartPanelsView, seasonalroot::Rect, seasonalroot::Image,
                               seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Halloween2021", "Halloween2021StartUI"> {
 public:
  // The event's countdown tag, bound where it sits (its position kept), with
  // its children (false from FindChildren when one is missing).
  engine::Ref<engine::Transform> Halloween2021FloatingObjectTransform;
  Corvane::Halloween2021FloatingObjectView Halloween2021FloatingObjectView;
  Halloween2021StartUIView();
};

class Halloween2021DiscontinueWarningView
    : public SeasonalDiscontinueWarningView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021DiscontinueWarning"> {
 public:
  Halloween2021DiscontinueWarningView();
};

class Halloween2021ControlFailedConfirmView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021ControlFailedConfirm"> {
 public:
  // The win group's count, then the failed group's (the same child name).
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __QuantityTextTransform_6f1c2a94;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform_6f1c2a94;
  engine::Ref<engine::Text> __QuantityTextTextMesh_6f1c2a94;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> ContinueButtonTransform;
  engine::Ref<engine::Button> ContinueButtonButton;
  Halloween2021ControlFailedConfirmView();
};

class Halloween2021LevelCompletedUIView
    : public SeasonalLevelCompletedView,
      public SeasonalLayoutPaths<"Halloween2021", "Halloween2021LevelCompletedUI"> {
 public:
  // The won sub-level's panel.
  engine::Ref<engine::Transform> __Target2Transform;
  engine::Ref<engine::RectTransform> __Target2RectTransform;
  engine::Ref<engine::Transform> __Target2TextTransform;
  engine::Ref<engine::RectTransform> __Target2TextRectTransform;
  engine::Ref<engine::Text> __Target2TextTextMesh;
  engine::Ref<engine::Transform> __MultipleStateTransform;
  engine::Ref<engine::RectTransform> __MultipleStateRectTransform;
  engine::Ref<engine::Image> __MultipleStateImage;
  Halloween2021LevelCompletedUIView();
};

class Halloween2021MoreguestView
    : public SeasonalMoreguestView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Moreguest"> {};

// The pause layout's generated binding; the pause window finds its children
// under "Pause" itself and does not use it.
class Halloween2021PauseUIView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021PauseUI"> {
 public:
  engine::Ref<engine::Transform> CloseTransform;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Transform> ContinueButtonTransform;
  engine::Ref<engine::Button> ContinueButtonButton;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  Halloween2021PauseUIView();
};

// The layout set's other result windows; no window opens them.
class Halloween2021CompletedUIView
    : public SeasonalWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021CompletedUI"> {
 public:
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> NextButtonTransform;
  engine::Ref<engine::Button> NextButtonButton;
  engine::Ref<engine::Transform> NextButtonVideoTransform;
  engine::Ref<engine::Button> NextButtonVideoButton;
  engine::Ref<engine::Transform> DoubleButtonTransform;
  engine::Ref<engine::Button> DoubleButtonButton;
  Halloween2021CompletedUIView();
};

class Halloween2021LevelFailedUIView
    : public SeasonalWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021LevelFailedUI"> {
 public:
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> UpgradeButtonTransform;
  engine::Ref<engine::Button> UpgradeButtonButton;
  engine::Ref<engine::Transform> RetryButtonTransform;
  engine::Ref<engine::Button> RetryButtonButton;
  Halloween2021LevelFailedUIView();
};

// The layout set's tips around the start button; no window opens them.
using Halloween2021StartButtonTipsView = SeasonalLayoutRoot<"Activities/Halloween2021", "Halloween2021StartButtonTips",
                                                            BoundView, seasonalroot::Rect, seasonalroot::Animator>;

using Halloween2021TipsView =
    SeasonalLayoutRoot<"Activities/Halloween2021", "Halloween2021Tips", BoundView, seasonalroot::Rect>;

class Halloween2021TipsCellView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021TipsCell"> {
 public:
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __HeadGroupTransform;
  engine::Ref<engine::RectTransform> __HeadGroupRectTransform;
  // The head group's icon (the same child name as the cell's own).
  engine::Ref<engine::Transform> __IconImageTransform_5d0c9a31;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_5d0c9a31;
  engine::Ref<engine::Image> __IconImageImage_5d0c9a31;
  Halloween2021TipsCellView();
};

}  // namespace Corvane
