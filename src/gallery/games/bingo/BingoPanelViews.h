/*
 * Declares three views, each holding two asset paths and a set of component references. The
 * constructors state which layout child feeds which reference and FindChildren looks them up, so
 * it has to run on a root before a window reads them. One child can feed several references, each
 * to a different component.
 */
#pragma once
// The view bindings of the bingo's completion banner, reward panel and
// light-up panel. These layouts belong to the bingo's art set and no bingo
// window opens them; a binding over one of them names any missing child.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GalleryGoldCoinGameCompleteUIView : public CodeGenView {
 public:
  // The component path is the window path with UI/ in front; the two name the same layout and have
  // to change together.
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameCompleteUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameCompleteUI";
  // Some members carry the name of their engine type, so inside the class a bare Image means the
  // member and the types need the engine:: prefix.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  GalleryGoldCoinGameCompleteUIView();
  // Default arguments of a virtual function follow the static type at the call, so a call through
  // CodeGenView does not pick up the default written here.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryGoldCoinGameRewardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameRewardUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameRewardUI";
  engine::Ref<engine::RectTransform> RectTransform;
  // Three references to one child: its transform, its rect and its text.
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  GalleryGoldCoinGameRewardUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryGoldCoinGameUnlockUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameUnlockUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameUnlockUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> __PriceTextTransform;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextTextMesh;
  GalleryGoldCoinGameUnlockUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
