#pragma once
// View bindings shared by the Christmas 2020 and Halloween 2020 hubs, whose
// layouts are one design: the home screen's children under
// "ROOT/BackgroundImage" (each edition's view adds the few only its layout
// has) and the start notice. A child the layout lacks fails the bind with a
// logged error naming the layout and the path.
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class AnimationPlayer;
class Animator;
class Button;
class Canvas;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace Corvane {

// The hub's home screen: the time left, the track level header, the golden
// ticket's buttons, the reward track and its stand-in for the sweep, the
// album and rules buttons, close, the bottom bar with play, and the stages.
class LevelEventHubMainView : public CodeGenView {
 public:
  static constexpr const char* kBase = "ROOT/BackgroundImage/";
  engine::Ref<engine::Canvas> Canvas;  // the root's
  engine::Ref<engine::Text> TimerText;
  // The track level header.
  engine::Ref<engine::GameObject> LevelProgressGroup;
  engine::Ref<engine::Text> ProgressText, LevelText, DoubleText;
  engine::Ref<engine::RectTransform> LevelGroup, LevelMax, LevelUpEffects, ProgressEffectHead, ArrowGroup,
      LevelDisable, CurrencyIcon;
  engine::Ref<engine::AnimationPlayer> LevelGroupAnimation, LevelMaxAnimation;
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::Button> EXPHelpButton;
  // The golden ticket.
  engine::Ref<engine::Animator> PassButtonGroup;
  engine::Ref<engine::Button> BuyButton, PurchasedButton;
  engine::Ref<engine::RectTransform> BattlePassEndGroup;
  // The reward track and the copy drawn over it during the golden sweep.
  engine::Ref<engine::ScrollRect> CardsGroup;
  engine::Ref<engine::RectTransform> CardsContent, FakeContent;
  engine::Ref<engine::Canvas> FakeView;
  engine::Ref<engine::Button> InformationButton, ReadingGlassButton, CloseButton, PlayButton;
  engine::Ref<engine::GameObject> BottomGroup, ScheduleGroup;

  LevelEventHubMainView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  // Declares a child given by its path under "ROOT/BackgroundImage".
  template <class C>
  void BindBase(const std::string& path, engine::Ref<C>& field) {
    Bind(kBase + path, field);
  }
};

// What both home screens do with their bound track and bottom bar: the
// track's scroll gets its content and viewport when the layout left them
// unset, and the bottom bar is drawn above the window (following its input
// state). The bar's ray-caster, or none without a bar.
engine::GraphicRaycaster* LinkTrackAndBottomBar(const LevelEventHubMainView& view);
// The copy of the track drawn during the golden sweep: above the window, the
// track's size and place, behind its siblings.
void MatchFakeTrack(const LevelEventHubMainView& view);

// The start notice "<event>/<event>Notice": the panel, close, the time left
// and play with its label.
class LevelEventStartNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Button> closeButton, PlayButton;
  engine::Ref<engine::Text> PlayLabel, TimerText;
  LevelEventStartNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

}  // namespace Corvane
