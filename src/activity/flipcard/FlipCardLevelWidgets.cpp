/*
 * Shows the event's tokens inside a level: a counter that icons fly to, a badge whose number can
 * count up, and a warning before the level is left. The static Create and Open functions first
 * check the event and the level, then build the layout from the model's resource folder; Awake or
 * PrivateAwake binds the view before data is put in. Token numbers are read from the level under
 * the event's type and are not changed here. Flights, tweens and the count-up go on after the call
 * that started them, so their callbacks hold an engine::Ref and test it before touching the
 * widget.
 */
#include "activity/flipcard/FlipCardLevelWidgets.h"

#include <algorithm>
#include <utility>

#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/FlyTransformEffect.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingGameUIController, ThanksgivingGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingFloatingObjectController, ThanksgivingFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingFloatingObjectAnimator, ThanksgivingFloatingObjectAnimator);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingDiscontinueWarningController,
                             ThanksgivingDiscontinueWarningController);

namespace Corvane {

using CorvaneKit::Asset::ResourcesManager;

namespace {

ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }

// Tokens of the level for the event's type (0 without an entry).
int LevelCount(const LevelCollection* lc) {
  // A level without a result counts as zero tokens, which keeps the leave warning closed.
  if (!lc || !lc->LevelResult) return 0;
  const auto& counts = lc->LevelResult->CurrentActivityCount;
  auto it = counts.find(M().TypeName());
  return it == counts.end() ? 0 : it->second;
}

// Requires both an event available in the current game state and an open one. The counter and the
// warning use this test, while the badge asks for the first half alone.
bool PlayedForEvent(const LevelCollection* lc) {
  return lc && ActivityUtils::IsActivityAvailableInGameState(M().ActivityType) && M().IsActivityOpened();
}

// Built on each call because the folder comes from the model: "Thanksgiving" gives
// "UI/Thanksgiving/ThanksgivingFlyMapleleaves".
std::string FlyPath() { return "UI/" + M().GetResFolder() + "/ThanksgivingFlyMapleleaves"; }

}  // namespace

// ---- views -----------------------------------------------------------------------------------

ThanksgivingGameUIView::ThanksgivingGameUIView() {
  // An empty path binds the root of the layout itself.
  Bind("", Animation);
  Bind("__Leaf", __LeafImage);
  Bind("__QuantityText", __QuantityText);
}

bool ThanksgivingGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ThanksgivingFlyMapleleavesView::ThanksgivingFlyMapleleavesView() { Bind("", Image); }

bool ThanksgivingFlyMapleleavesView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ThanksgivingDiscontinueWarningView::ThanksgivingDiscontinueWarningView() {
  Bind("", Image);
  // One path fills two references: the object, which the open and close tweens move, and the image
  // on it.
  Bind("__ROOT", __ROOT, __ROOTImage);
  // Paths run from the layout's root through each parent, so renaming or moving a node in the
  // layout has to be matched here.
  Bind("__ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", __TargetQuantityText);
  Bind("__ROOT/TextGroup/__DescriptionText", __DescriptionText);
  Bind("__ROOT/BottomGroup/__ExitButton", __ExitButton);
  Bind("__ROOT/BottomGroup/__ExitButton/__ExitText", __ExitText);
  Bind("__ROOT/BottomGroup/__WarningButton", __WarningButton);
  Bind("__ROOT/BottomGroup/__WarningButton/__WarningText", __WarningText);
}

bool ThanksgivingDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- counter -------------------------------------------------------------------------------

ThanksgivingGameUIController* ThanksgivingGameUIController::Create(LevelCollection* lc, engine::GameObject* parent) {
  if (!PlayedForEvent(lc) || !parent) return nullptr;
  // The level must have an entry for the event's type and that entry must be true; an absent entry
  // counts as no.
  auto it = lc->IsCollectionActivity.find(M().TypeName());
  if (it == lc->IsCollectionActivity.end() || !it->second) return nullptr;
  // The parent is switched on after the checks, so a level that does not collect tokens leaves it
  // as it was.
  parent->SetActive(true);
  engine::GameObject* go =
      ResourcesManager::Instance()->InstantiateLayout("UI/" + M().GetResFolder() + "/ThanksgivingGameUI", parent);
  if (!go) {
    engine::Debug::LogError("ThanksgivingGameUI: the counter layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  auto* counter = go->GetOrAddComponent<ThanksgivingGameUIController>();
  // bound_ starts out false and is set in Awake, so this test relies on Awake having run by the
  // time the component is returned. An incomplete copy is destroyed so that it does not stay on
  // the HUD.
  if (!counter->Bound()) {
    engine::Debug::LogError("ThanksgivingGameUI: the counter's layout is incomplete; the level shows no counter");
    engine::Destroy(go);
    return nullptr;
  }
  return counter;
}

// Affects the show, not the number displayed: 1 token flies 2 icons, 4 fly 4 and 15 fly 6, while
// the text still gets the real count.
int ThanksgivingGameUIController::IconCount(int candyNum) { return std::clamp(candyNum, 2, 6); }

void ThanksgivingGameUIController::Awake() {
  bound_ = view_.FindChildren(transform(), false);
  if (view_.__QuantityText) view_.__QuantityText->SetText("0");
  // Loaded once here so that serving a customer does not load the layout again. If it fails, the
  // template stays null and SetData makes plain objects instead.
  auto fly = activityui::LoadLayout(FlyPath());
  flyTemplate_ = fly ? fly->layout : nullptr;
}

std::string ThanksgivingGameUIController::ShownCount() const {
  return view_.__QuantityText ? view_.__QuantityText->text() : "";
}

// Icons fly for a customer whose avatar belongs to this event and whose order is completely
// served; in other cases the call returns without a sound or a change.
void ThanksgivingGameUIController::FlyCandy(LevelCollection* lc, Customer* customer) {
  if (!lc || !customer || !customer->Avatar || !customer->OrderController) return;
  if (!AvatarConfig::IsCollectionAvatarName(M().TypeName(), customer->Avatar->AvatarName)) return;
  if (!customer->OrderController->IsProvideAll(false)) return;
  // This is the level's count, not the share of this customer, so the text is later replaced and
  // not added to.
  const int candyNum = lc->GetCurrentActivityCount(M().ActivityType);
  engine::GameObject* praise = customer->OrderController->PraiseTS.Get();
  // The flight starts at the order's praise object, or at the counter itself when there is none.
  const engine::Vector3 src = praise ? praise->transform()->Position() : transform()->Position();
  SetData(candyNum, {src.x, src.y});
}

void ThanksgivingGameUIController::SetData(int candyNum, engine::Vector2 srcPos) {
  engine::Image* leaf = view_.__LeafImage.Get();
  const engine::Vector3 dst3 = leaf ? leaf->transform()->Position() : transform()->Position();
  const engine::Vector2 dst{dst3.x, dst3.y};
  AudioManager::PlaySound("sfx_get_sugar");
  const int n = IconCount(candyNum);
  engine::Ref<ThanksgivingGameUIController> self = this;
  for (int i = 0; i < n; ++i) {
    // The shares place the bend of the path. For a flight from (0, 0) to (10, 10) the control
    // point lies between -4 and 2 in x and between 4 and 9 in y, so the icons spread out instead
    // of following one line.
    const float r1 = engine::Random::Range(-0.4f, 0.2f);
    const float r2 = engine::Random::Range(0.4f, 0.9f);
    const engine::Vector2 control{srcPos.x + (dst.x - srcPos.x) * r1, srcPos.y + (dst.y - srcPos.y) * r2};
    engine::GameObject* icon = flyTemplate_ ? flyTemplate_->Build(gameObject()) : nullptr;
    // The flight goes ahead even without a template, because its landing is what updates the
    // number.
    if (!icon) icon = engine::GameObject::Create("ThanksgivingFlyMapleleaves");
    if (icon->transform()->Parent() != transform()) icon->transform()->SetParent(transform(), false);
    engine::Ref<engine::GameObject> flying = icon;
    // Each icon flies 0.2 s longer than the one before: two icons take 0.7 and 0.9 s, and the last
    // of six takes 1.7 s.
    icon->AddComponent<FlyTransformEffect>()->InitData(
        srcPos, control, dst, kFirstFlight + kFlightStep * static_cast<float>(i), 0, [self, flying, candyNum] {
          // Hiding the icon before destroying it turns a second landing call into a no-op, since
          // an inactive icon returns here.
          if (!flying || !flying->ActiveSelf()) return;
          flying->SetActive(false);
          engine::Destroy(flying.Get());
          // Each landing of this flight writes the same captured total, so the first one shows it
          // and the later ones change nothing. The counter may be gone by then, hence the test of
          // self.
          if (self && self->view_.__QuantityText) self->view_.__QuantityText->SetText(std::to_string(candyNum));
        });
  }
}

// ---- floating badge -----------------------------------------------------------------------------

ThanksgivingFloatingObjectView::ThanksgivingFloatingObjectView() {
  Bind("", Rect, Canvas);
  Bind("ThanksgivingFloatingObject/BgImage/TipButton", TipButton);
  Bind("ThanksgivingFloatingObject/__QuantityGroup", __QuantityGroup);
  Bind("ThanksgivingFloatingObject/__QuantityGroup/__QuantityText", __QuantityText);
}

bool ThanksgivingFloatingObjectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

ThanksgivingFloatingObjectController* ThanksgivingFloatingObjectController::Create(engine::GameObject* parent,
                                                                                   LevelCollection* lc,
                                                                                   int sortingOrder) {
  if (!lc || !parent || !ActivityUtils::IsActivityAvailableInGameState(M().ActivityType)) return nullptr;
  auto it = lc->IsCollectionActivity.find(M().TypeName());
  if (it == lc->IsCollectionActivity.end() || !it->second) return nullptr;
  engine::GameObject* go =
      ResourcesManager::Instance()->InstantiateLayout("UI/" + M().GetResFolder() + "/ThanksgivingFloatingObject", parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* badge = go->GetOrAddComponent<ThanksgivingFloatingObjectController>();
  // The lines below use the canvas and the text without null checks, so an incompletely bound
  // badge must not get past this point.
  if (!badge->Bound()) {
    engine::Debug::LogError("ThanksgivingFloatingObject: the badge's layout is incomplete; no badge");
    engine::Destroy(go);
    return nullptr;
  }
  badge->view_.Canvas->sortingOrder = sortingOrder;
  badge->view_.__QuantityText->SetText(std::to_string(lc->GetCurrentActivityCount(M().ActivityType)));
  return badge;
}

void ThanksgivingFloatingObjectController::Awake() {
  bound_ = view_.FindChildren(transform(), true);
  engine::Ref<ThanksgivingFloatingObjectController> self = this;
  // The handler holds a reference and not a bare this, so a click after the badge is gone does
  // nothing.
  if (view_.TipButton) view_.TipButton->onClick.Add([self] {
      if (self) self->OnClick();
    });
}

void ThanksgivingFloatingObjectController::OnClick() { ThanksgivingNoticeController::Open(true); }

void ThanksgivingFloatingObjectAnimator::RegisterAnimationEvents() {
  // Each animator's Awake calls this method, but the static's initializer runs a single time, so
  // the event is registered once. The returned value exists just to initialize the flag.
  static const bool registered = [] {
    // Clips find the method by this string, so it has to stay equal to the name used in the clip.
    engine::AnimationEvents::Register<ThanksgivingFloatingObjectAppearAnimationEvent>(
        "OnAnimationShowNumber", &ThanksgivingFloatingObjectAppearAnimationEvent::OnAnimationShowNumber);
    return true;
  }();
  (void)registered;
}

void ThanksgivingFloatingObjectAnimator::Awake() { RegisterAnimationEvents(); }

// Restarts the count at zero without touching the text, which changes when the clip fires. The
// text is kept as a raw pointer and has to outlive the count; null is allowed and merely shows
// nothing.
void ThanksgivingFloatingObjectAnimator::Init(engine::Text* txt, int target) {
  txt_ = txt;
  cur_ = 0;
  target_ = target;
}

void ThanksgivingFloatingObjectAnimator::OnAnimationShowNumber() {
  const int from = cur_, to = target_;
  // Nothing is left to count, either because the target is zero or because the count already
  // arrived.
  if (from == to) return;
  engine::Ref<ThanksgivingFloatingObjectAnimator> self = this;
  // The routine takes its values as parameters, not captures. Parameters are copied into the
  // coroutine's frame, while captures would die with this temporary lambda at the first
  // suspension.
  StartRoutine([](engine::Ref<ThanksgivingFloatingObjectAnimator> me, int from, int to) -> engine::Routine {
    float t = 0;
    while (me && t < kSeconds) {
      co_await engine::NextFrame{};
      t += engine::Time::DeltaTime();
      // The animator can be destroyed during the wait for the frame, so it is tested again before
      // its members are used.
      if (!me) co_return;
      // Capped at 1 so that a long frame cannot overshoot. The loop ends after the step that
      // reaches kSeconds, and that step has a share of 1 and lands on the target.
      const float share = std::min(1.0f, t / kSeconds);
      // The fraction is cut off: counting from 0 to 8, the number after 0.1 s is 3, from 8 * 0.4 =
      // 3.2.
      me->cur_ = from + static_cast<int>(static_cast<float>(to - from) * share);
      if (me->txt_) me->txt_->SetText(std::to_string(me->cur_));
    }
  }(self, from, to));
}

// ---- leave warning ---------------------------------------------------------------------------

bool ThanksgivingDiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                    std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                    const std::string& failOrQuit) {
  // Without collected tokens there is nothing to warn about. On false neither callback has run or
  // been kept, so the caller has to carry on with leaving the level itself.
  if (!PlayedForEvent(lc) || LevelCount(lc) <= 0) return false;
  ThanksgivingActivityBI::QuitPopup(lc->LevelId, failOrQuit);
  auto* window = UIManager::Instance()->OpenWindow<ThanksgivingDiscontinueWarningController>(
      M().GetResFolder() + "/" + kName, UIWindowType::Normal);
  if (!window) return false;
  window->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  return true;
}

void ThanksgivingDiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                    std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                    const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  // Kept as a raw pointer and read again when a button is pressed, so the level has to outlive the
  // open window.
  Level = lc;
  FailOrQuit = failOrQuit;
  // The text is bound in PrivateAwake, so Init has to come after it; before that the number would
  // be skipped silently.
  if (view_.__TargetQuantityText) view_.__TargetQuantityText->SetText(std::to_string(LevelCount(lc)));
}

void ThanksgivingDiscontinueWarningController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  if (view_.__ExitButton) view_.__ExitButton->onClick.Add([this] { OnCloseClick(); });
  if (view_.__WarningButton) view_.__WarningButton->onClick.Add([this] { OnContinueClick(); });
}

void ThanksgivingDiscontinueWarningController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Cleared on each opening, or a window object used a second time would ignore its buttons.
  closing_ = false;
  if (view_.__ROOT) CommonUtils::TweenOpen(view_.__ROOT->transform());
}

// Closes the window with its tween and then runs the chosen action. The first press decides: while
// the tween runs, closing_ turns further calls away, so the two actions cannot both run.
void ThanksgivingDiscontinueWarningController::CloseThen(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<ThanksgivingDiscontinueWarningController> self = this;
  // The window is closed before the action, which may itself open another window. The action is
  // stored in the closure, so it still runs if the window has gone by the end of the tween.
  auto finish = [self, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (then) then();
  };
  // Without a root object there is nothing to tween, so the close and the action happen at once.
  if (view_.__ROOT) CommonUtils::TweenClose(view_.__ROOT->transform(), finish);
  else finish();
}

// The exit button confirms leaving, and its action is the close-warning callback. Level id 0 is
// reported when no level was set.
void ThanksgivingDiscontinueWarningController::OnCloseClick() {
  ThanksgivingActivityBI::QuitYes(Level ? Level->LevelId : 0, FailOrQuit);
  // The member is passed as a copy, so the action does not depend on the window staying alive.
  CloseThen(ActionCloseWarningCallback);
}

// The other choice: the player stays, and the action that reopens the previous window runs after
// the close.
void ThanksgivingDiscontinueWarningController::OnContinueClick() {
  ThanksgivingActivityBI::QuitNo(Level ? Level->LevelId : 0, FailOrQuit);
  CloseThen(ActionOpenLastWindow);
}

}  // namespace Corvane
