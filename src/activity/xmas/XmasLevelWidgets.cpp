/*
 * Draws a level's event pickups, with one bell flag choosing between the two phases' layouts,
 * icons, sounds and models. PhaseOf turns that flag into the phase data that both Create functions
 * and the flights use. On the counter, Create calls Bind, then FlyCandy passes the level's total
 * to SetData, whose landing callbacks write it to the text. The result panel's Create hands its
 * total to an animator through Init, and the number then waits for the appear clip's event before
 * a routine counts it up. Both totals come from LevelCollection, and the widgets only display
 * them.
 */
#include "activity/xmas/XmasLevelWidgets.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/UIRoot.h"
#include "ui/widgets/FlyTransformEffect.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasGameUIController, XmasGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasFloatingObjectController, XmasFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasFloatingObjectAnimator, XmasFloatingObjectAnimator);

namespace Corvane {

namespace {

// The phase's type, type name, resource folder and openness.
struct Phase {
  EActivityType type;
  // Serves both as the key into the level's IsCollectionActivity and as the name matched against a
  // customer's avatar.
  const char* name;
  std::string folder;
  bool opened;
};
// Takes a snapshot: opened holds the answer at the time of the call, so callers fetch a new Phase
// for each use instead of storing one.
Phase PhaseOf(bool bell) {
  if (bell) {
    auto& m = *XmasBellActivityModel::Instance();
    return {ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, XmasBellActivityModel::kTypeName, m.GetResFolder(),
            m.IsActivityOpened()};
  }
  auto& m = *XmasSnowActivityModel::Instance();
  return {ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW, XmasSnowActivityModel::kTypeName, m.GetResFolder(),
          m.IsActivityOpened()};
}

// True only if the phase is available in the current game state and the level's entry for it is
// set. A null level or an absent entry counts as not collecting. It does not look at opened, which
// callers test themselves if they need it.
bool Collects(const LevelCollection* lc, const Phase& phase) {
  if (!lc || !ActivityUtils::IsActivityAvailableInGameState(phase.type)) return false;
  auto it = lc->IsCollectionActivity.find(phase.name);
  return it != lc->IsCollectionActivity.end() && it->second;
}


}  // namespace

// ---- counter -------------------------------------------------------------------------------

XmasGameUIController* XmasGameUIController::Create(LevelCollection* lc, engine::GameObject* parent, bool bell) {
  const Phase phase = PhaseOf(bell);
  // These checks come before SetActive, so a level without the counter leaves the parent's active
  // state as it was.
  if (!parent || !phase.opened || !Collects(lc, phase)) return nullptr;
  parent->SetActive(true);
  const std::string path = "UI/" + phase.folder + (bell ? "/XmasGameUI2" : "/XmasGameUI");
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent);
  if (!go) {
    engine::Debug::LogError("XmasGameUI: the counter layout " + path + " does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  auto* counter = go->GetOrAddComponent<XmasGameUIController>();
  counter->Bind(bell);
  return counter;
}

// The low bound gives even a count of 0 or 1 two icons, and the high bound keeps large totals from
// flooding the HUD: 4 stays 4, 9 becomes 6.
int XmasGameUIController::IconCount(int count) { return std::clamp(count, 2, 6); }

void XmasGameUIController::Bind(bool bell) {
  bell_ = bell;
  // A missing child is logged with its path.
  view_ = bell_ ? std::make_unique<XmasGameUI2View>() : std::make_unique<XmasGameUIView>();
  view_->FindChildren(transform(), false);
  if (engine::Text* quantity = view_->__QuantityTextTextMesh.Get()) quantity->SetText("0");
}

// Reads the text itself, so while icons are still in flight it lags behind the level's total.
// Empty before Bind or when the text child is missing.
std::string XmasGameUIController::ShownCount() const {
  engine::Text* quantity = view_ ? view_->__QuantityTextTextMesh.Get() : nullptr;
  return quantity ? quantity->text() : "";
}

void XmasGameUIController::FlyCandy(LevelCollection* lc, Customer* customer) {
  if (!lc || !customer || !customer->Avatar || !customer->OrderController) return;
  const Phase phase = PhaseOf(bell_);
  // Customers whose avatar does not belong to this phase launch nothing, nor do those whose order
  // is not yet completely provided.
  if (!AvatarConfig::IsCollectionAvatarName(phase.name, customer->Avatar->AvatarName)) return;
  if (!customer->OrderController->IsProvideAll(false)) return;
  // This is the level's running total, not what this customer added, so the landing replaces the
  // number and does not add to it.
  const int count = lc->GetCurrentActivityCount(phase.type);
  // Icons start at the order's praise object when there is one, otherwise at the counter itself.
  engine::GameObject* praise = customer->OrderController->PraiseTS.Get();
  const engine::Vector3 src = praise ? praise->transform()->Position() : transform()->Position();
  SetData(count, {src.x, src.y});
}

void XmasGameUIController::SetData(int count, engine::Vector2 srcPos) {
  engine::Image* target = view_ ? view_->TargetImage.Get() : nullptr;
  const engine::Vector3 dst3 = target ? target->transform()->Position() : transform()->Position();
  const engine::Vector2 dst{dst3.x, dst3.y};
  AudioManager::PlaySound(bell_ ? "sfx_bell_get" : "sfx_snow_get");
  const std::string path = "UI/" + PhaseOf(bell_).folder + (bell_ ? "/XmasFlyBell" : "/XmasFlySnowflake");
  const int n = IconCount(count);
  engine::Ref<XmasGameUIController> self = this;
  for (int i = 0; i < n; ++i) {
    // The random control point gives each icon its own curve. From (0,0) to (10,10) its x lies
    // between -4 and 2 and its y between 4 and 9, so the path may first swing away from the target
    // sideways.
    const float a = engine::Random::Range(-0.4f, 0.2f);
    const float b = engine::Random::Range(0.4f, 0.9f);
    const engine::Vector2 control{srcPos.x + (dst.x - srcPos.x) * a, srcPos.y + (dst.y - srcPos.y) * b};
    engine::GameObject* icon = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, gameObject());
    // An empty object stands in for an icon layout that does not load, so the flight still runs
    // and its landing still updates the number.
    if (!icon) icon = engine::GameObject::Create(bell_ ? "XmasFlyBell" : "XmasFlySnowflake");
    if (icon->transform()->Parent() != transform()) icon->transform()->SetParent(transform(), false);
    engine::Ref<engine::GameObject> flying = icon;
    // The time grows by a step per icon: 0.7, 0.9, 1.1 and so on, up to 1.7 for a sixth. Each
    // landing writes the same captured count, so the first one changes the number and the rest of
    // that batch repeat it.
    icon->AddComponent<FlyTransformEffect>()->InitData(
        srcPos, control, dst, kFirstFlight + kFlightStep * static_cast<float>(i), 0, [self, flying, count] {
          // The counter or the icon may be gone by the landing, hence the Refs. Switching the icon
          // off before destroying it makes a repeated callback return here.
          if (!flying || !flying->ActiveSelf()) return;
          flying->SetActive(false);
          engine::Destroy(flying.Get());
          engine::Text* quantity = self && self->view_ ? self->view_->__QuantityTextTextMesh.Get() : nullptr;
          if (quantity) quantity->SetText(std::to_string(count));
        });
  }
}

// ---- result panel ------------------------------------------------------------------------------

XmasFloatingObjectController* XmasFloatingObjectController::Create(engine::GameObject* parent, LevelCollection* lc,
                                                                   int sortingOrder, bool bell) {
  // The panel's appear clip raises the count-up.
  static const bool events = [] {
    engine::AnimationEvents::Register<XmasFloatingObjectAnimator>("OnAnimationShowNumber",
                                                                  &XmasFloatingObjectAnimator::OnAnimationShowNumber);
    return true;
  }();
  (void)events;
  const Phase phase = PhaseOf(bell);
  if (!parent || !Collects(lc, phase)) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + phase.folder + (bell ? "/XmasFloatingObject2" : "/XmasFloatingObject"), parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* panel = go->GetOrAddComponent<XmasFloatingObjectController>();
  panel->view_ = bell ? std::make_unique<XmasFloatingObject2View>() : std::make_unique<XmasFloatingObjectView>();
  XmasFloatingObjectView& view = *panel->view_;
  view.FindChildren(go->transform(), true);  // a missing child is logged with its path
  if (engine::Canvas* canvas = view.Canvas.Get()) canvas->sortingOrder = sortingOrder;
  engine::Text* quantity = view.__QuantityTextTextMesh.Get();
  if (quantity) quantity->SetText("0");
  // The total is read once, here; pickups counted later do not reach this panel.
  if (engine::GameObject* body = view.Body.Get())
    body->GetOrAddComponent<XmasFloatingObjectAnimator>()->Init(quantity, lc->GetCurrentActivityCount(phase.type));
  // The multiplier badge: snowflakes only, while the multiplier applies.
  auto& snow = *XmasSnowActivityModel::Instance();
  // A multiplier of 1 would change nothing, so it hides the badge even while the multiplier period
  // runs.
  const bool doubled = !bell && snow.IsMultiSnowStarted() && snow.GetMultiSnow() > 1;
  if (engine::GameObject* group = view.__DoubleGroup.Get()) {
    group->SetActive(doubled);
    if (engine::Text* text = view.__DoubleTextTextMesh.Get()) text->SetText("x" + std::to_string(snow.GetMultiSnow()));
  }
  if (engine::Button* button = view.TipButtonButton.Get()) {
    // The button's handler holds a Ref, so a tap after the panel is gone does nothing.
    engine::Ref<XmasFloatingObjectController> self = panel;
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  return panel;
}

void XmasFloatingObjectController::OnClick() {
  // The notice opener is a hook that may be unset; the tap is then ignored.
  if (XmasWindows::Instance().openNotice) XmasWindows::Instance().openNotice(false);
}

// Restarts the count from 0 without touching the text, which the panel has already set to "0". It
// must run before the clip's event, or there is no target to count to.
void XmasFloatingObjectAnimator::Init(engine::Text* txt, int target) {
  txt_ = txt;
  cur_ = 0;
  target_ = target;
}

void XmasFloatingObjectAnimator::OnAnimationShowNumber() {
  const int from = cur_, to = target_;
  // With a total of 0, or when the event fires again after the count has finished, there is
  // nothing to animate.
  if (from == to) return;
  engine::Ref<XmasFloatingObjectAnimator> self = this;
  // The values go in as parameters, not captures: a coroutine keeps its parameters in its own
  // frame, while captures would die with this temporary lambda at the first suspension.
  StartRoutine([](engine::Ref<XmasFloatingObjectAnimator> me, int from, int to) -> engine::Routine {
    float t = 0;
    while (me && t < kSeconds) {
      co_await engine::NextFrame{};
      t += engine::Time::DeltaTime();
      // The component may have been destroyed during the wait, so it is checked again before its
      // members are used.
      if (!me) co_return;
      // Capping the share at 1 makes the last step land exactly on the target even if a frame
      // overshoots. Counting from 0 to 7, 0.1 s gives 0.4 of the way, 2.8, shown as 2; any time
      // past 0.25 s gives 7.
      const float share = std::min(1.0f, t / kSeconds);
      me->cur_ = from + static_cast<int>(static_cast<float>(to - from) * share);
      if (me->txt_) me->txt_->SetText(std::to_string(me->cur_));
    }
  }(self, from, to));
}

}  // namespace Corvane
