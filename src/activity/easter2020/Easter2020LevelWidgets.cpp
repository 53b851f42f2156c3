/*
 * Runs the event's three level widgets: the bell counter, the floating egg counter and the warning
 * shown on leaving with bells. A served collecting customer sends icons flying to the bell
 * counter, whose text changes when they land. The egg counter reads won levels and egg goals from
 * the event model, shows the state before the last win, and leaves the count-up to an animator
 * component on its body. The warning opens only when the level holds bells, and its texts come
 * from the level's count and the model.
 */
#include "activity/easter2020/Easter2020LevelWidgets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelCollect.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/FlyTransformEffect.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020GameUIController, Easter2020GameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020FloatingObjectController, Easter2020FloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020DiscontinueWarningController, Easter2020DiscontinueWarningController);

namespace Corvane {

namespace {
Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
std::string FloatingLayout() { return "UI/" + M().GetResFolder() + "/Easter2020FloatingObject"; }
}  // namespace

int Easter2020LevelBells(const LevelCollection* lc) {
  return seasonal::LevelEventCount(lc, Easter2020ActivityModel::kTypeName);
}

bool Easter2020CollectsIn(const LevelCollection* lc) { return seasonal::CollectsIn(lc, M()); }

// ---- bell counter ------------------------------------------------------------------------------

Easter2020GameUIController* Easter2020GameUIController::Create(const std::string& path, LevelCollection* lc,
                                                               engine::GameObject* parent) {
  // Levels that do not collect get no counter, so callers must accept null.
  if (!parent || !Easter2020CollectsIn(lc)) return nullptr;
  auto* counter = activityui::MakeUnder<Easter2020GameUIController>(
      parent, path, "Easter2020GameUI: the counter layout " + path + " does not load");
  if (!counter) return nullptr;
  // The flight settings must be in place before FlyCandy runs, because it matches customers
  // against their type name.
  counter->SetFlight(EasterFlight());
  return counter;
}

// The number of icons only hints at the amount: 1 bell still sends 2 icons, 4 send 4, and 10 send
// 6.
int Easter2020GameUIController::IconCount(int bellNum) { return std::clamp(bellNum, 2, 6); }

EventCollectFlight Easter2020GameUIController::EasterFlight() {
  EventCollectFlight flight;
  flight.typeName = Easter2020ActivityModel::kTypeName;
  flight.activityType = static_cast<int>(M().ActivityType);
  flight.sound = "sfx_bell_get";
  flight.flyLayout = "UI/" + M().GetResFolder() + "/Easter2020FlyCurrency";
  return flight;
}

Easter2020GameUIView::Easter2020GameUIView() {
  Bind("", RectTransform, Animator);
  Bind("__QuantityText", QuantityText);
}
bool Easter2020GameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Shows 0 until the first icon lands, since only a landing writes the real count.
void Easter2020GameUIController::Awake() {
  _view.FindChildren(transform(), true);
  if (_view.QuantityText) _view.QuantityText->SetText("0");
}

std::string Easter2020GameUIController::ShownCount() const {
  const engine::Text* text = CounterText();
  return text ? text->text() : "";
}

engine::Text* Easter2020GameUIController::CounterText() const { return _view.QuantityText.Get(); }

// Falls back to the counter itself both when no target is named and when the named object is not
// found, so the result can be used without a null test.
engine::Transform* Easter2020GameUIController::FlightTarget() {
  engine::GameObject* target = flight_.target.empty() ? gameObject() : gameObject()->Find(flight_.target);
  return (target ? target : gameObject())->transform();
}

// Loads the flying layout once, so that each burst only instantiates it. A layout that fails to
// load is logged here and leaves the template null; SetData then flies bare objects, and the count
// still updates.
void Easter2020GameUIController::SetFlight(EventCollectFlight flight) {
  flight_ = std::move(flight);
  flyTemplate_ = flight_.flyLayout.empty()
                     ? nullptr
                     : CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
                           flight_.flyLayout);
  if (!flight_.flyLayout.empty() && !flyTemplate_)
    engine::Debug::LogError("Easter2020GameUI: the flying layout " + flight_.flyLayout + " does not load");
}

engine::GameObject* Easter2020GameUIController::MakeFlyer() {
  return flyTemplate_ ? flyTemplate_->Instantiate(gameObject()) : nullptr;
}

// Does nothing unless the customer is one of the event's collecting avatars and its order passes
// the IsProvideAll test. Icons start at the order's praise node, or at the counter itself when
// there is none.
void Easter2020GameUIController::FlyCandy(LevelCollection* lc, Customer* customer) {
  if (!lc || !customer || !customer->Avatar || !customer->OrderController) return;
  if (!AvatarConfig::IsCollectionAvatarName(flight_.typeName, customer->Avatar->AvatarName)) return;
  if (!customer->OrderController->IsProvideAll(false)) return;
  engine::GameObject* praise = customer->OrderController->PraiseTS.Get();
  const engine::Vector3 src = praise ? praise->transform()->Position() : transform()->Position();
  // The level's present count is passed on and later shown as it is, not added to the number on
  // screen.
  SetData(lc->GetCurrentActivityCount(static_cast<CorvaneKit::Storage::EActivityType>(flight_.activityType)),
          {src.x, src.y});
}

// Sends a burst of icons from srcPos to the target. The text is not touched here but in each
// icon's landing callback.
void Easter2020GameUIController::SetData(int bellNum, engine::Vector2 srcPos) {
  const engine::Vector3 dst3 = FlightTarget()->Position();
  const engine::Vector2 dst{dst3.x, dst3.y};
  AudioManager::PlaySound(flight_.sound);
  engine::Ref<Easter2020GameUIController> self = this;
  for (int i = 0; i < IconCount(bellNum); ++i) {
    const float a = engine::Random::Range(-0.4f, 0.2f);
    const float b = engine::Random::Range(0.4f, 0.9f);
    // The control point bends each path differently. From (0,0) to (10,10) with a = -0.2 and b =
    // 0.5 it is (-2,5), so the icon swings away from the target sideways before coming in.
    const engine::Vector2 control{srcPos.x + (dst.x - srcPos.x) * a, srcPos.y + (dst.y - srcPos.y) * b};
    engine::GameObject* icon = MakeFlyer();
    if (!icon) icon = engine::GameObject::Create("FlyCurrency");
    // A bare fallback object is created without a parent and has to be moved under the counter; an
    // instantiated flyer already there is left alone.
    if (icon->transform()->Parent() != transform()) icon->transform()->SetParent(transform(), false);
    engine::Ref<engine::GameObject> flying = icon;
    // Icon i gets kFirstFlight plus i times kFlightStep, which spreads the landings of one burst.
    icon->AddComponent<FlyTransformEffect>()->InitData(
        srcPos, control, dst, kFirstFlight + kFlightStep * static_cast<float>(i), 0, [self, flying, bellNum] {
          // Both references are tested because the icon or the counter may be destroyed during the
          // flight. Deactivating the icon before destroying it makes a repeated callback stop
          // here.
          if (!flying || !flying->ActiveSelf()) return;
          flying->SetActive(false);
          engine::Destroy(flying.Get());
          if (!self) return;
          // Every icon of a burst writes the same total, so the first landing already shows it and
          // the others change nothing.
          if (engine::Text* text = self->CounterText()) text->SetText(std::to_string(bellNum));
        });
  }
}

// ---- floating egg counter ---------------------------------------------------------------------------

Easter2020FloatingObjectController* Easter2020FloatingObjectController::Create(engine::GameObject* parent,
                                                                               LevelCollection* lc, int sortingOrder,
                                                                               bool inLevel) {
  // Needs the activity to be available in the current game state and a level that collects for
  // this event; otherwise no layout is made.
  if (!parent || !ActivityUtils::IsActivityAvailableInGameState(M().ActivityType) ||
      !seasonal::LevelCollects(lc, Easter2020ActivityModel::kTypeName))
    return nullptr;
  auto* counter = activityui::MakeUnder<Easter2020FloatingObjectController>(parent, FloatingLayout(), {});
  if (!counter) return nullptr;
  if (auto* canvas = counter->gameObject()->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  counter->Show(inLevel);
  return counter;
}

Easter2020FloatingObjectController* Easter2020FloatingObjectController::AddTo(engine::Transform* node,
                                                                              const engine::Canvas* windowCanvas) {
  if (!node) return nullptr;
  // An existing first child is taken as the counter, so calling this again for the same node
  // refreshes it instead of stacking a second one. The node should therefore hold nothing else in
  // first place.
  engine::GameObject* go = node->ChildCount() > 0 ? node->GetChild(0)->gameObject() : nullptr;
  if (!go) go = activityui::MakeLayout(node->gameObject(), FloatingLayout(), {});
  if (!go) return nullptr;
  auto* counter = go->GetOrAddComponent<Easter2020FloatingObjectController>();
  // Its own canvas draws over the window's panel, not beneath it.
  if (auto* canvas = go->GetComponent<engine::Canvas>(); canvas && windowCanvas)
    canvas->sortingOrder = windowCanvas->sortingOrder + 1;
  counter->Show(false);
  return counter;
}

void Easter2020FloatingObjectController::Awake() { BindView(); }

// Once: a counter added to a hidden node wakes only when shown, but may be filled before.
void Easter2020FloatingObjectController::BindView() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
}

std::string Easter2020FloatingObjectController::ShownText() const {
  return _view.QuantityText ? _view.QuantityText->text() : "";
}

// Fills the icon and text, then hands the count-up to the animator on the body. BindView comes
// first because Awake may not have run yet.
void Easter2020FloatingObjectController::Show(bool inLevel) {
  BindView();
  auto& m = M();
  int eggLevels = m.GetCurLevelPass();
  const int won = m.GetLevelCompletedCount();
  auto egg = m.GetCurLevelPassBonusConfig();
  // The level just won reached an egg exactly: that egg shows, full.
  const bool justReached = inLevel && won == m.GetPreLevelPass() && m.GetPreLevelPassBonusConfig();
  if (justReached) {
    eggLevels = m.GetPreLevelPass();
    egg = m.GetPreLevelPassBonusConfig();
  }
  // Without an egg config the sprite name ends in 0.
  const std::string eggName = "Easter2020_egg_" + std::to_string(egg ? egg->Id() : 0);
  if (_view.IconImage) _view.IconImage->SetSprite(m.GetAtlasPath(), eggName);
  // The count starts one level below the won total, and the clamp keeps it from showing -1 when
  // nothing is won.
  const int from = std::max(0, won - 1);
  // Until the appear clip starts the count, the level before shows.
  if (_view.QuantityText) _view.QuantityText->SetText(std::to_string(from) + "/" + std::to_string(eggLevels));
  engine::GameObject* body = _view.XmasFloatingObject.Get();
  // Reuses the component on a repeated Show, so one body never has two of them counting. Without a
  // body the text stays at the starting number.
  auto* counter = body ? body->GetOrAddComponent<Easter2020FloatingObjectAnimator>() : nullptr;
  engine::Ref<engine::Animator> clips = body ? body->GetComponent<engine::Animator>() : nullptr;
  if (justReached) {
    // The UI root runs the wait, so it ends even when this counter's object is hidden meanwhile.
    auto routine = [](engine::Ref<engine::Animator> animator) -> engine::Routine {
      // The animator is a parameter so that it is copied into the routine's own frame. A capture
      // would live in the temporary lambda, which is gone before the wait ends. The reference is
      // tested after the wait since the counter may have been destroyed by then.
      co_await engine::WaitForSecondsRealtime{kRewardTipsDelay};
      if (animator) animator->Play(Easter2020FloatingObjectAnimator::kRewardTips);
    }(clips);
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(std::move(routine));
    else StartRoutine(std::move(routine));
  }
  // The tip node is passed only when an egg was just reached; null means the count ends without
  // the finish tip.
  if (counter)
    counter->Init(_view.QuantityText.Get(), from, won, eggLevels, inLevel,
                  justReached ? _view.ShowTipNode.Get() : nullptr);
}

// ---- leave warning -----------------------------------------------------------------------------------

bool Easter2020DiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                  std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                  const std::string& failOrQuit) {
  // On a false return no warning opens and neither callback is kept or called, so the caller has
  // to carry on by itself.
  if (!lc || !M().IsActivityOpened() || !ActivityUtils::IsActivityAvailableInGameState(M().ActivityType)) return false;
  if (Easter2020LevelBells(lc) <= 0) return false;
  // The popup is reported before the window is opened, so the report does not depend on whether
  // OpenWarning succeeds.
  Easter2020ActivityBI::QuitPopup(lc->ActivityLevelId, failOrQuit);
  return OpenWarning<Easter2020DiscontinueWarningController>(M().GetResFolder() + "/" + kName, UIWindowType::Normal,
                                                             std::move(actionOpenLastWindow),
                                                             std::move(closeWarningCallback), lc, failOrQuit);
}

// Puts two different numbers side by side: the bells of this level, which are at stake, and the
// levels still left to the next egg, which come from the event model.
void Easter2020DiscontinueWarningController::ShowStake(LevelCollection* lc) {
  easter2020ui::SetText(_view.TargetQuantityText.Get(), std::to_string(Easter2020LevelBells(lc)));
  easter2020ui::SetText(_view.GetRewardDescriptionText.Get(),
                        easter2020ui::Format("&key.UI_Easter_2020_warning_text", M().GetCurLevelPassLeftLevel()));
}

// Supplies the event's own analytics class to the shared reporting of the quit or stay choice.
void Easter2020DiscontinueWarningController::ReportChoice(bool quit, int activityLevelId,
                                                          const std::string& failOrQuit) {
  ReportQuitChoice<Easter2020ActivityBI>(quit, activityLevelId, failOrQuit);
}

}  // namespace Corvane
