#pragma once
// View bindings of the Christmas 2020 layouts that have no hand-written
// lookups: the more-guests offers (the event's edition and the small one),
// the in-level warning time and its tip, and the multiple-reward notice.
// Each finds its children by fixed paths; a path the layout lacks is logged
// and its field stays empty.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/MoreguestView.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Christmas2020/Christmas2020NewMoreguest": the common offer's children (the
// bundle under "Moreguest/GiftGroup") and the streak hint group.
class Christmas2020NewMoreguestView : public MoreguestView {
 public:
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
class Christmas2020MoreguestView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020Moreguest";
  static constexpr const char* AssetPath4Component = "UI/Christmas2020/Christmas2020Moreguest";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  Christmas2020MoreguestView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Map97/Christmas2020WarningTimeTips": the tip bubble (the whole node is a
// button), its hide button and its text.
class Christmas2020WarningTimeTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Map97/Christmas2020WarningTimeTips";
  static constexpr const char* AssetPath4Component = "UI/Map97/Christmas2020WarningTimeTips";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> HideButtonTransform;
  engine::Ref<engine::Button> HideButtonButton;
  engine::Ref<engine::Transform> TextTransform;
  engine::Ref<engine::RectTransform> TextRectTransform;
  engine::Ref<LocalizeText> TextTextMesh;
  Christmas2020WarningTimeTipsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Map97/Christmas2020WarningTime": three state icons, the first with its time text.
class Christmas2020WarningTimeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Map97/Christmas2020WarningTime";
  static constexpr const char* AssetPath4Component = "UI/Map97/Christmas2020WarningTime";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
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
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Christmas2020/Christmas2020MultipleRewardNotice": the multiplier text and a confirm button.
// "Christmas2020/Christmas2020StartUI" (the level's start and its retry):
// the title, the streak hint, the targets and boosts panels, the lucky days'
// group, close and play, and the streak's floating object.
class Christmas2020StartUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020StartUI";
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020StartUI";
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::GameObject> DescriptionGameObject;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Transform> GameModeGroup;
  engine::Ref<engine::Transform> UsePropsGroup;
  engine::Ref<engine::GameObject> DoubleGroup;
  engine::Ref<engine::Text> DoubleText;
  engine::Ref<engine::Text> DoubleTimeText;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::GameObject> FloatingObject;
  Christmas2020StartUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Christmas2020MultipleRewardNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020MultipleRewardNotice";
  static constexpr const char* AssetPath4Component = "UI/Christmas2020/Christmas2020MultipleRewardNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> MultipleTextTransform;
  engine::Ref<engine::RectTransform> MultipleTextRectTransform;
  engine::Ref<LocalizeText> MultipleTextTextMesh;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  Christmas2020MultipleRewardNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
