/*
 * Shows the race inside levels: a points counter on the HUD, a widget on the level-end windows
 * with points flying into it, and a warning before the player leaves a level that would earn
 * points. The numbers come from the race model, and each component binds its child objects in its
 * awake step before it can show anything. On a level-end window OpenExpressCompeteLevelEndWidget
 * decides whether a widget belongs there, opens it and starts FlyPoints on it, which finally calls
 * the window's callback. The warning takes two callbacks and runs at most one of them, depending
 * on the button tapped.
 */
#include "activity/express/ExpressCompeteLevelWidgets.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "activity/express/ExpressCompeteDefine.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteWindows.h"
#include "activity/level/ActivityUtils.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "economy/GameStaticMemberManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGameUIController, ExpressCompeteGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteRankingFloatingObjectCopyController,
                             ExpressCompeteRankingFloatingObjectCopyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteRankingFloatingObjectController,
                             ExpressCompeteRankingFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteFlyController, ExpressCompeteFlyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteCandyDiscontinueWarningController,
                             ExpressCompeteCandyDiscontinueWarningController);

namespace Corvane {

namespace {

namespace Define = ExpressCompete2021Define;

ExpressCompete2021ActivityModel& Race() { return *ExpressCompete2021ActivityModel::Instance(); }

// Tolerates a missing text, so a layout without one of the labels still works and just shows less.
void SetLabel(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Points of a win of the level, as the race counts them on a 32-bit HUD.
int PointsOf(int levelId) { return static_cast<int>(static_cast<uint32_t>(Race().GetPlayerScore(levelId))); }

// Creates a widget from `asset` under `parent`, with its component and canvas order.
template <class Widget>
Widget* OpenWidget(const char* asset, engine::Transform* parent, int sortingOrder, bool canClick) {
  // Callers get null both for a missing parent and for a layout that could not be created; only
  // the second is logged.
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(asset, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("express race: no layout ") + asset);
    return nullptr;
  }
  // The layout may already carry the component; asking for get-or-add avoids a second copy, which
  // would bind the same button twice.
  auto* widget = go->GetOrAddComponent<Widget>();
  widget->SetClickState(canClick);
  // A layout without its own canvas keeps its place in the parent's drawing order, and
  // sortingOrder has no effect.
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  return widget;
}

// The widgets' tap: back to the race window, away from the race's start window.
void OpenRaceFromWidget() {
  GameStaticMemberManager::Instance()->IsRetryUINow = false;
  if (UIManager::Instance()->IsWindowOpen(Define::PATH_START_WINDOW))
    UIManager::Instance()->CloseWindow(Define::PATH_START_WINDOW, true, false);
  ExpressCompete2021ActivityController::OpenMainUI(false);
}

// The earned points fly a second after the widget shows, one icon a point
// (the effect itself caps how many it draws).
constexpr float kWaitBeforeFlight = 1.0f;
constexpr float kFlySeconds = 0.7f;

// Runs across frames, so it takes its arguments by value and holds the start point as a Ref that
// can be tested after the wait. The callback is run whether or not the flight could start, since
// the level-end window waits for it to go on.
engine::Routine FlyPoints(ExpressCompeteRankingFloatingObjectCopyController* widget,
                          engine::Ref<engine::Transform> from, int points, std::function<void()> done) {
  co_await engine::WaitForSeconds{kWaitBeforeFlight};
  if (from) {
    // Both positions are read after the wait, so the flight follows where the window's layout has
    // put the two objects by then.
    const engine::Vector3 a = from->Position(), b = widget->FlyPosition()->Position();
    ui::EffectManager::Instance()->FlyEffectImageToPos({a.x, a.y}, {b.x, b.y}, kFlySeconds, points,
                                                      Define::ICON_POINTS, {}, true,
                                                      Define::ATLAS_EXPRESS_COMPETE_2021);
  }
  // Runs right after the flight is launched and does not wait for it to land: one second after the
  // widget opened, with the icons still on their way.
  if (done) done();
}

}  // namespace

// ---- HUD counter ----

void ExpressCompeteGameUIController::Awake() {
  m_animator = gameObject()->GetComponent<engine::Animator>();
  _view.FindChildren(transform(), false);
  m_QuantityText = _view.QuantityText;
}

// Takes the points at this moment and does not follow later changes; a null level shows 0. The
// level is kept as a plain pointer that this component does not own.
void ExpressCompeteGameUIController::SetLevelCollection(LevelCollection* level) {
  lc = level;
  SetRewardCount(level ? Race().GetPlayerScore(level->LevelId) : 0);
}

// The label is bound in Awake, so that has to have run for the new number to appear.
void ExpressCompeteGameUIController::SetRewardCount(uint64_t count) {
  m_rewardCount = count;
  SetLabel(m_QuantityText.Get(), std::to_string(count));
}

// ---- level-end widget and its twin ----

ExpressCompeteRankingFloatingObjectCopyController* ExpressCompeteRankingFloatingObjectCopyController::Open(
    engine::Transform* parent, int sortingOrder, bool canClick) {
  return OpenWidget<ExpressCompeteRankingFloatingObjectCopyController>(Define::PATH_DEPANTCOPY, parent, sortingOrder,
                                                                       canClick);
}

void ExpressCompeteRankingFloatingObjectCopyController::Awake() {
  _view.FindChildren(transform(), false);
  imageIcon = _view.IconImage;
  TipButton = _view.TipButton;
  FlyPos = _view.IconTransform;
  QuantityText = _view.TimeText;
  // The click handler holds a Ref instead of this, so a tap that arrives after the widget is
  // destroyed finds it empty and does nothing.
  engine::Ref<ExpressCompeteRankingFloatingObjectCopyController> self = this;
  if (auto* button = TipButton.Get())
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
}

// Despite its name the text shows the time left in the race, written anew on every update.
void ExpressCompeteRankingFloatingObjectCopyController::Update() {
  SetLabel(QuantityText.Get(), Race().GetActivityLeftTimeString());
}

void ExpressCompeteRankingFloatingObjectCopyController::OnClick() {
  // The level-end windows open this widget with clicks off, so a tap there does not lead away to
  // the race window.
  if (m_CanClick) OpenRaceFromWidget();
}

// Falls back to the widget's own transform when the layout has no icon to aim at, so FlyPoints has
// a target either way.
engine::Transform* ExpressCompeteRankingFloatingObjectCopyController::FlyPosition() {
  return FlyPos ? FlyPos.Get() : transform();
}

ExpressCompeteRankingFloatingObjectController* ExpressCompeteRankingFloatingObjectController::Open(
    engine::Transform* parent, int sortingOrder, bool canClick) {
  return OpenWidget<ExpressCompeteRankingFloatingObjectController>(Define::PATH_DEPANT, parent, sortingOrder,
                                                                   canClick);
}

void ExpressCompeteRankingFloatingObjectController::Awake() {
  _view.FindChildren(transform(), false);
  imageIcon = _view.ImageIcon;
  // The icon starts hidden and appears once SetImage is called with show set, so an unset sprite
  // is not seen.
  if (auto* icon = imageIcon.Get()) icon->gameObject()->SetActive(false);
  TipButton = _view.TipButton;
  FlyPos = _view.FlyPos;
  QuantityText = _view.QuantityText;
  engine::Ref<ExpressCompeteRankingFloatingObjectController> self = this;
  if (auto* button = TipButton.Get())
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
}

void ExpressCompeteRankingFloatingObjectController::Update() {
  SetLabel(QuantityText.Get(), Race().GetActivityLeftTimeString());
}

void ExpressCompeteRankingFloatingObjectController::SetImage(bool show, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* icon = imageIcon.Get();
  if (!icon) return;
  icon->gameObject()->SetActive(show);
  // Hiding leaves the old sprite in place; the sprite argument counts only when the icon is shown.
  if (!show) return;
  // The sprite goes first because the native size is taken from it.
  icon->SetSprite(sprite);
  icon->SetNativeSize();
}

void ExpressCompeteRankingFloatingObjectController::OnClick() {
  if (m_CanClick) OpenRaceFromWidget();
}

// ---- fly icon ----

void ExpressCompeteFlyController::Awake() {
  animator = gameObject()->GetComponent<engine::Animator>();
  _view.FindChildren(transform(), false);
  icon = _view.Icon;
}

void ExpressCompeteFlyController::PlyEffectAppear() {
  if (auto* a = animator.Get()) {
    // StopEffect switches the animator off, so it has to be enabled again before the animation can
    // play.
    a->SetEnabled(true);
    a->Play(Define::ANIMATION_FLY_APPEAR);
  }
}

void ExpressCompeteFlyController::StopEffect() {
  if (auto* a = animator.Get()) a->SetEnabled(false);
}

void ExpressCompeteFlyController::SetImage(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* i = icon.Get()) {
    i->SetSprite(sprite);
    i->SetNativeSize();
  }
}

// ---- leave-level warning ----

bool ExpressCompeteCandyDiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                           std::function<void()> closeWarningCallback,
                                                           LevelCollection* level, const std::string& failOrQuit) {
  // Everything is checked before a window is created. A score of 0 covers several cases at once:
  // not the recommended level, no counted entry yet, or a configured value of 0. On false both
  // callbacks are dropped without being run.
  if (!level || !Race().IsActivityOpened() ||
      !ActivityUtils::IsActivityAvailableInGameState(ExpressCompete2021ActivityModel::kType) ||
      Race().GetPlayerScore(level->LevelId) == 0)
    return false;
  auto* window = UIManager::Instance()->OpenWindow<ExpressCompeteCandyDiscontinueWarningController>(
      Define::PATH_WARNING, UIWindowType::PopupTip);
  if (!window) return false;
  window->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), level, failOrQuit);
  return true;
}

void ExpressCompeteCandyDiscontinueWarningController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  __TargetQuantityText = _view.TargetQuantityText;
  __TargetQuantityNextText = _view.TargetQuantityNextText;
  DescriptionText = _view.DescriptionText;
  ExitBtn = _view.ExitButton;
  WarningBtn = _view.WarningButton;
  engine::Ref<ExpressCompeteCandyDiscontinueWarningController> self = this;
  if (auto* b = ExitBtn.Get())
    b->onClick.Add([self] {
      if (self) self->OnExitClick();
    });
  if (auto* b = WarningBtn.Get())
    b->onClick.Add([self] {
      if (self) self->OnWarningClick();
    });
}

// Needs the labels bound by PrivateAwake. The callbacks are stored for Leave, which is the one
// place that runs them.
void ExpressCompeteCandyDiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                           std::function<void()> closeWarningCallback,
                                                           LevelCollection* level, const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  Level = level;
  FailOrQuit = failOrQuit;
  const int levelId = level ? level->LevelId : 0;
  // The points a win gives after one more entry. With configured points of 100, 60 and 30 and one
  // entry so far, the window shows 100 as the present value and 60 as the next, and the message
  // repeats the 60.
  const uint64_t next = Race().GetPlayerScoreNext(levelId);
  SetLabel(__TargetQuantityText.Get(), std::to_string(PointsOf(levelId)));
  SetLabel(__TargetQuantityNextText.Get(), std::to_string(next));
  SetLabel(DescriptionText.Get(), LocalizationManager::Instance().GetLocalizedStringWithFormat(
                                      "&key.UI_expresscompete_2021_warning_msg", std::to_string(next)));
}

void ExpressCompeteCandyDiscontinueWarningController::OnWarningClick() { Leave(true); }
void ExpressCompeteCandyDiscontinueWarningController::OnExitClick() { Leave(false); }

// The warning button takes the player back, the exit button lets the quit or
// fail go on; each runs once.
void ExpressCompeteCandyDiscontinueWarningController::Leave(bool back) {
  auto action = back ? std::move(ActionOpenLastWindow) : std::move(ActionCloseWarningCallback);
  // Both are emptied as soon as one is taken, so a second tap on either button while the panel is
  // still closing finds no action to run.
  ActionOpenLastWindow = ActionCloseWarningCallback = nullptr;
  engine::Ref<ExpressCompeteCandyDiscontinueWarningController> self = this;
  engine::Transform* panel = _view.ROOT.Get();
  // The window is closed before the action runs, so whatever the action opens does not meet the
  // warning still on screen. The action is held by the lambda itself and runs even if the window
  // object is gone by then.
  auto close = [self, action = std::move(action)] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (action) action();
  };
  // Without a panel there is nothing to animate, and closing at once keeps the player from being
  // stuck in the warning.
  if (panel) CommonUtils::TweenClose(panel, std::move(close));
  else close();
}

// ---- the level-end windows ----

bool OpenExpressCompeteLevelEndWidget(const LevelWindowPendantCall& call, int sortingOrder,
                                      std::function<void()> done) {
  // The retry window counts as 0 points, which further down means a widget without a flight. On
  // the completed window 0 points means no widget at all.
  const int points = call.onCompletedWindow ? PointsOf(call.levelId) : 0;
  if (!call.activityGroup || !Race().IsActivityOpened() || (call.onCompletedWindow && points <= 0)) return false;
  auto* widget = ExpressCompeteRankingFloatingObjectCopyController::Open(call.activityGroup->transform(), sortingOrder,
                                                                         false);
  if (!widget) return false;
  // Reached on the retry window only: nothing flies there, so the callback runs at once, before
  // this function returns.
  if (points <= 0) {
    if (done) done();
    return true;
  }
  // The points start from their cell in the window if the caller named one, otherwise from the
  // middle of the event group.
  engine::GameObject* from = call.pointsCell ? call.pointsCell : call.activityGroup;
  widget->StartRoutine(FlyPoints(widget, from->transform(), points, std::move(done)));
  return true;
}

}  // namespace Corvane
