#include "activity/ui/LevelEventHubViews.h"

#include "activity/ui/EventHubLayers.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

// The empty path binds the root itself, while BindBase puts "ROOT/BackgroundImage/" in front of
// the paths below, so those must not repeat it.
LevelEventHubMainView::LevelEventHubMainView() {
  Bind("", Canvas);
  BindBase("TimerGroup/UIBG/__TimerText", TimerText);
  BindBase("LevelProgressGroup", LevelProgressGroup);
  BindBase("LevelProgressGroup/ProgressText", ProgressText);
  BindBase("LevelProgressGroup/LevelGroup/LevelBG/LevelText", LevelText);
  // One node is bound twice here because two different components of it are needed: its rectangle
  // and its animation player. LevelMax below follows the same pattern, so a renamed node must be
  // changed in both of its lines.
  BindBase("LevelProgressGroup/LevelGroup", LevelGroup);
  BindBase("LevelProgressGroup/LevelGroup", LevelGroupAnimation);
  BindBase("LevelProgressGroup/LevelMax", LevelMax);
  BindBase("LevelProgressGroup/LevelMax", LevelMaxAnimation);
  BindBase("LevelProgressGroup/LevelGroup/Effects", LevelUpEffects);
  BindBase("LevelProgressGroup/ProgressBar/Fill Area/Fill/Effect_head", ProgressEffectHead);
  BindBase("LevelProgressGroup/ProgressBar", ProgressBar);
  BindBase("LevelProgressGroup/LevelGroup/LevelBG/ArrowGroup", ArrowGroup);
  BindBase("LevelProgressGroup/LevelGroup/LevelBG/LevelDisable", LevelDisable);
  BindBase("LevelProgressGroup/CurrencyIcon", CurrencyIcon);
  BindBase("LevelProgressGroup/CurrencyIcon/DoubleImage/__DoubleText", DoubleText);
  BindBase("LevelProgressGroup/EXPHelpButton", EXPHelpButton);
  BindBase("PassBuyAreaGroup/ButtonGroup", PassButtonGroup);
  BindBase("PassBuyAreaGroup/ButtonGroup/BuyButton", BuyButton);
  BindBase("PassBuyAreaGroup/ButtonGroup/PurchasedButtonGroup/PurchasedButton", PurchasedButton);
  BindBase("PassBuyAreaGroup/BattlePassEndGroup", BattlePassEndGroup);
  BindBase("SubBackground/CardsGroup", CardsGroup);
  BindBase("SubBackground/CardsGroup/Viewport/Content", CardsContent);
  BindBase("SubBackground/CardsGroup/FakeView", FakeView);
  BindBase("SubBackground/CardsGroup/FakeView/Content", FakeContent);
  BindBase("TextureGroup/InformationButton", InformationButton);
  BindBase("TextureGroup/ReadingGlassButton", ReadingGlassButton);
  BindBase("TopGroup/CloseButton", CloseButton);
  BindBase("BottomGroup", BottomGroup);
  BindBase("BottomGroup/__PlayButton", PlayButton);
  BindBase("ScheduleGroup", ScheduleGroup);
}

engine::GraphicRaycaster* LinkTrackAndBottomBar(const LevelEventHubMainView& view) {
  if (engine::ScrollRect* scroll = view.CardsGroup.Get(); scroll && view.CardsContent) {
    if (!scroll->content) scroll->content = view.CardsContent.Get();
    // The viewport is taken to be the content's direct parent. If that parent is no RectTransform,
    // the cast gives null and the viewport stays unset.
    if (!scroll->viewport) scroll->viewport = dynamic_cast<engine::RectTransform*>(view.CardsContent->Parent());
  }
  return activityui::MakeBarAbove(view.BottomGroup.Get(), view.Canvas.Get());
}

void MatchFakeTrack(const LevelEventHubMainView& view) {
  if (!view.FakeView || !view.Canvas) return;
  activityui::DrawAbove(view.FakeView.Get(), view.Canvas.Get());
  engine::RectTransform* fake = view.FakeContent.Get();
  engine::RectTransform* track = view.CardsContent.Get();
  if (!fake || !track) return;
  // The flag picks the axis: true sets the width from x, false the height from y. The size is
  // copied only here, whereas TickClockAndFakeTrack repeats just the position, so a track resized
  // later needs this call again.
  fake->SetSizeWithCurrentAnchors(true, track->Size().x);
  fake->SetSizeWithCurrentAnchors(false, track->Size().y);
  fake->anchoredPosition = track->anchoredPosition;
  fake->SetAsFirstSibling();
}

// These paths start at the layout's root and are written out in full, because this view has no
// base prefix.
LevelEventStartNoticeView::LevelEventStartNoticeView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/TopGroup/__close", closeButton);
  Bind("ROOT/TimerGroup/UIBG/__TimerText", TimerText);
  Bind("ROOT/BottomGroup/PlayButton", PlayButton);
  Bind("ROOT/BottomGroup/PlayButton/Label", PlayLabel);
}

}  // namespace Corvane
