#pragma once
// View bindings of the Halloween 2021 event's notices: the running-event
// notice, the lucky-days catch-up and the end notice, and the event's lobby
// button. Each binds the root's parts and one line a child; `RootTransform`
// is the panel the notices tween open.
#include <string>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"

namespace Corvane {

// The parts the event's pop-ups bind alike: the root's rect, picture,
// animator and canvas (bound first, in that order), the close button, and
// for the timed ones the time-left text. A pop-up's binding declares the
// rest and places each shared part at its own path, in its layout's order.
class Halloween2021PopupView : public SeasonalWindowRoot<BoundView> {
 public:
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;

 protected:
  Halloween2021PopupView() = default;
  void BindClose(const std::string& path);
  // A text child as the generated bindings keep it: transform, rect, text.
  template <class T>
  void BindText(const std::string& path, engine::Ref<engine::Transform>& transform,
                engine::Ref<engine::RectTransform>& rect, engine::Ref<T>& text) {
    Bind(path, transform, rect, text);
  }
};

class Halloween2021TimedPopupView : public Halloween2021PopupView {
 public:
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;

 protected:
  void BindTimer(const std::string& path) {
    BindText(path, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  }
};

// A timed pop-up with a buy button and its price text under one group.
class Halloween2021BuyPopupView : public Halloween2021TimedPopupView {
 public:
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> __PriceTextTransform;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextTextMesh;

 protected:
  // The group's close button, time left, then buy button and price.
  void BindCloseTimerBuy(const std::string& group);
};

class Halloween2021NoticeView : public Halloween2021TimedPopupView,
                                public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Notice"> {
 public:
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  Halloween2021NoticeView();
};

// The buy button is the play button; its price text is not set.
class Halloween2021DoubleCatchUpView
    : public Halloween2021BuyPopupView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021DoubleCatchUp"> {
 public:
  engine::Ref<engine::Transform> RootTransform;
  Halloween2021DoubleCatchUpView();
};

class Halloween2021ActivityEndsView
    : public Halloween2021PopupView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021ActivityEnds"> {
 public:
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  Halloween2021ActivityEndsView();
};

// A lobby-style button with its time left: a button "Root" and the text
// "Root/TimerGroup/__TimerText". The event's lobby button, the cakes pack's
// and the double token's buttons share it.
class Halloween2021TimerButtonView : public SeasonalLevelRoot<BoundView, seasonalroot::Rect> {
 public:
  // Bound only by an animated button; else it stays empty.
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  Halloween2021TimerButtonView() : Halloween2021TimerButtonView(false) {}

 protected:
  // `animated`: the root's animator is bound too, after its rect.
  explicit Halloween2021TimerButtonView(bool animated);
};

// The lobby button: the root's animator, the tapped "Root", the time left
// and the red dot.
class Halloween2021ButtonView : public Halloween2021TimerButtonView,
                                public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Button"> {
 public:
  engine::Ref<engine::Transform> __ReminderTransform;
  engine::Ref<engine::RectTransform> __ReminderRectTransform;
  Halloween2021ButtonView();
};

}  // namespace Corvane
