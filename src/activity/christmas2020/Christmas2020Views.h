#pragma once
// View bindings of the Christmas 2020 layouts that have no hand-written
// lookups: the more-guests offers (the event's edition and the small one),
// the in-level warning time and its tip, and the multiple-reward notice.
// Each finds its children by fixed paths; a path the layout lacks is logged
// and its field stays empty.
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/MoreguestView.h"
#include "ui/BoundView.h"

namespace Corvane {

// "Christmas2020/Christmas2020NewMoreguest": the common offer's children (the
// bundle under "Moreguest/GiftGroup") and the streak hint group.
class Christmas2020NewMoreguestView : public MoreguestView {
 public:
  // In place of the common offer's own paths.
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020NewMoreguest";
  static constexpr const char* AssetPath4Component = "UI/Christmas2020/Christmas2020NewMoreguest";
  static constexpr const char* kPropsGroup = "Moreguest/GiftGroup/__PropsGroup";
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Transform> ButtonOKTransform;
  engine::Ref<engine::Transform> ButtonBuyTransform;
  engine::Ref<engine::Transform> BoostTransform;
  engine::Ref<engine::Transform> VideoButtonTransform;
  engine::Ref<engine::Transform> VideoBoostTransform;
  engine::Ref<engine::RectTransform> ADSIconRectTransform;
  engine::Ref<engine::RectTransform> BattlePassGroupRectTransform;
  engine::Ref<engine::RectTransform> PropsGroupRectTransform;
  engine::Ref<engine::RectTransform> PropTextRectTransform;
  engine::Ref<engine::Transform> PriceButtonTransform;
  engine::Ref<engine::RectTransform> PriceTextRectTransform;
  // The boost's star effect (hidden) and the two labels of the video button.
  engine::Ref<engine::GameObject> EffectStar;
  engine::Ref<engine::Text> VideoBlueText, VideoOKText;
  Christmas2020NewMoreguestView();
};

// "Christmas2020/Christmas2020Moreguest": a buy and a close button.
class Christmas2020MoreguestView : public SeasonalMoreguestView,
                                   public SeasonalLayoutPaths<"Christmas2020", "Christmas2020Moreguest"> {};

// "Map97/Christmas2020WarningTimeTips": the tip bubble (the whole node is a
// button), its hide button and its text.
class Christmas2020WarningTimeTipsView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Button, seasonalroot::Image>,
      public SeasonalLayoutPaths<"Map97", "Christmas2020WarningTimeTips"> {
 public:
  engine::Ref<engine::Transform> HideButtonTransform;
  engine::Ref<engine::Button> HideButtonButton;
  engine::Ref<engine::Transform> TextTransform;
  engine::Ref<engine::RectTransform> TextRectTransform;
  engine::Ref<LocalizeText> TextTextMesh;
  Christmas2020WarningTimeTipsView();
};

// "Map97/Christmas2020WarningTime": three state icons, the first with its time text.
class Christmas2020WarningTimeView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Button, seasonalroot::Image,
                               seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Map97", "Christmas2020WarningTime"> {
 public:
  engine::Ref<engine::Transform> StateIcon1Transform;
  engine::Ref<engine::RectTransform> StateIcon1RectTransform;
  engine::Ref<engine::Image> StateIcon1Image;
  engine::Ref<engine::Transform> TimeTextTransform;
  engine::Ref<engine::RectTransform> TimeTextRectTransform;
  engine::Ref<LocalizeText> TimeTextTextMesh;
  engine::Ref<engine::Transform> StateIcon2Transform;
  engine::Ref<engine::RectTransform> StateIcon2RectTransform;
  engine::Ref<engine::Image> StateIcon2Image;
  engine::Ref<engine::Transform> StateIcon3Transform;
  engine::Ref<engine::RectTransform> StateIcon3RectTransform;
  engine::Ref<engine::Image> StateIcon3Image;
  Christmas2020WarningTimeView();
};

// "Christmas2020/Christmas2020StartUI" (the level's start and its retry):
// the title, the streak hint, the targets and boosts panels, the lucky days'
// group, close and play, and the streak's floating object.
class Christmas2020StartUIView
    : public SeasonalWindowRoot<SeasonalLevelStartPanelsView>,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020StartUI"> {
 public:
  // The floating streak object's children, bound where the start layout holds
  // the object (its position kept); its own layout binds the same children.
  class FloatingObjectBinding : public SeasonalLevelRoot<BoundView, seasonalroot::Rect> {
   public:
    engine::Ref<engine::Transform> __IconImageTransform;
    engine::Ref<engine::RectTransform> __IconImageRectTransform;
    engine::Ref<engine::Image> __IconImageImage;
    engine::Ref<engine::Transform> __ShowTipNodeTransform;
    engine::Ref<engine::RectTransform> __ShowTipNodeRectTransform;
    engine::Ref<engine::Transform> __QuantityTextTransform;
    engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
    engine::Ref<engine::Text> __QuantityTextTextMesh;
    FloatingObjectBinding();
  };
  engine::Ref<engine::Transform> __DoubleGroupTransform;
  engine::Ref<engine::RectTransform> __DoubleGroupRectTransform;
  engine::Ref<engine::Transform> __TextTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextTextMesh;
  // Bound with its children (false from FindChildren when one is missing).
  engine::Ref<engine::Transform> Christmas2020FloatingObjectTransform;
  FloatingObjectBinding Christmas2020FloatingObjectView;
  // The nodes the panels are built on (the parents of the targets and props).
  static constexpr const char* kGameModeGroup = "ROOT/BgImage/MainGroup/GameModeGroup";
  static constexpr const char* kUsePropsGroup = "ROOT/BgImage/MainGroup/UsePropsGroup";
  Christmas2020StartUIView();
};

// "Christmas2020/Christmas2020LevelCompletedUI": the floor pictures, title,
// close, the event's amount with the lucky days' badge and rate, exit and
// next (next has no behaviour).
class Christmas2020LevelCompletedUIView : public SeasonalLevelCompletedView,
                                          public SeasonalLayoutPaths<"Christmas2020", "Christmas2020LevelCompletedUI"> {
 public:
  // The lucky days' badge and rate beside the event's amount.
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __MultipleTextTransform;
  engine::Ref<engine::RectTransform> __MultipleTextRectTransform;
  engine::Ref<engine::Text> __MultipleTextTextMesh;
  Christmas2020LevelCompletedUIView();
};

// "Christmas2020/Christmas2020LevelFailedUI": the streak hint, close, exit and retry.
class Christmas2020LevelFailedUIView
    : public SeasonalWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020LevelFailedUI"> {
 public:
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> RetryButtonTransform;
  engine::Ref<engine::Button> RetryButtonButton;
  Christmas2020LevelFailedUIView();
};

// "Christmas2020/Christmas2020DiscontinueWarning": the level's event items,
// the (unwritten) reward text, leave and go back.
class Christmas2020DiscontinueWarningView
    : public SeasonalDiscontinueWarningView,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020DiscontinueWarning"> {
 public:
  Christmas2020DiscontinueWarningView();
};

// "Christmas2020/Christmas2020MultipleRewardNotice": the multiplier text and a confirm button.
class Christmas2020MultipleRewardNoticeView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020MultipleRewardNotice"> {
 public:
  engine::Ref<engine::Transform> MultipleTextTransform;
  engine::Ref<engine::RectTransform> MultipleTextRectTransform;
  engine::Ref<LocalizeText> MultipleTextTextMesh;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  Christmas2020MultipleRewardNoticeView();
};

}  // namespace Corvane
