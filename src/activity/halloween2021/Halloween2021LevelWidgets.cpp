/*
 * Adapts the Halloween 2020 level panels to this event and runs its lucky-days badge and token
 * counter. The panels change no behaviour of their own: what differs is carried by one rules
 * struct handed to the base classes. The counter is made by Create, finds its nodes and starts
 * listening in Awake, and redraws through Refresh, both when it gets its level and when the change
 * event arrives. The number it shows is held by the event's model, not by the widget.
 */
#include "activity/halloween2021/Halloween2021LevelWidgets.h"

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityUtils.h"
#include "activity/ui/LayoutUnder.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021GameUIController, Halloween2021GameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021LuckyDaysIconController, Halloween2021LuckyDaysIconController);

namespace Corvane {

Halloween2021LuckyDaysIconController* Halloween2021LuckyDaysIconController::CreateWithNode(engine::Transform* node,
                                                                                         bool setNodeState,
                                                                                         bool ignoreRewardState) {
  // Checked before the shared code runs, so the log names this badge.
  if (!node) {
    engine::Debug::LogError("Failed to create <b>[Halloween2021LuckyDaysIconController]</b>, node is null.");
    return nullptr;
  }
  return UIActivityComponent::CreateWithNode(node, setNodeState, ignoreRewardState);
}

namespace {

using namespace easter2020ui;

Halloween2021Model& M() { return *Halloween2021Model::Instance(); }

}  // namespace

namespace {

// One set of rules serves both the target and the boost panel. The config lookup goes through the
// model when it is called, so it reads the model's state of that moment.
EventLevelPanelRules Rules() {
  EventLevelPanelRules rules;
  rules.copyConfigOf = [](int levelId) { return M().GetCopyConfig(levelId); };
  rules.timedPasses = true;
  rules.titlePath = "TitleBG/TitleText";
  return rules;
}

}  // namespace

Halloween2021LevelTargets::Halloween2021LevelTargets(engine::Transform* panel)
    : Halloween2020LevelTargets(panel, Rules()) {}

Halloween2021LevelBoosts::Halloween2021LevelBoosts(engine::Transform* panel)
    : Halloween2020LevelBoosts(panel, {}, {}, {}, Rules()) {}

// ---- token counter -----------------------------------------------------------------------------

Halloween2021GameUIController* Halloween2021GameUIController::Create(const std::string& path, LevelCollection* lc,
                                                                   engine::GameObject* parent) {
  // A null parent gives null without a log; a layout that does not load is logged by MakeUnder
  // with the message below.
  if (!parent) return nullptr;
  auto* widget = activityui::MakeUnder<Halloween2021GameUIController>(
      parent, path, "Halloween2021GameUI: the layout \"" + path + "\" does not load; no token counter");
  if (!widget) return nullptr;
  widget->SetLevelCollection(lc);
  return widget;
}

void Halloween2021GameUIController::Awake() {
  QuantityText = TextAt(gameObject(), "BattlePassCurrencyGroup/QuantityText");
  TipComTr = gameObject()->Find("BattlePassTipBoxGroup");
  TipText = TextAt(gameObject(), "BattlePassTipBoxGroup/Input/Image/Text");
  // The tap target is also the parent of QuantityText, so hiding TipButton in Refresh takes the
  // number away with it.
  TipButton = gameObject()->Find("BattlePassCurrencyGroup");
  // The handler keeps a Ref and tests it, so a tap does nothing once the Ref is empty.
  engine::Ref<Halloween2021GameUIController> self = this;
  WireButton(gameObject(), "BattlePassCurrencyGroup", [self] {
    if (self) self->OnTipClick();
  });
  // Without a dispatcher the counter just gets no change events; SetLevelCollection still draws it
  // once.
  if (EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->AddEventListener(kChangeEvent, this, &Halloween2021GameUIController::OnLevelNumChange);
    listening_ = true;
  }
}

void Halloween2021GameUIController::OnDestroy() {
  // Removes just what Awake added, and asks HasInstance first so that teardown does not touch a
  // dispatcher that is already gone.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kChangeEvent, this,
                                                     &Halloween2021GameUIController::OnLevelNumChange);
  listening_ = false;
}

void Halloween2021GameUIController::SetLevelCollection(LevelCollection* level) {
  lc = level;
  Refresh();
}

void Halloween2021GameUIController::OnLevelNumChange(BaseEvent& /*e*/) { Refresh(); }

void Halloween2021GameUIController::Refresh() {
  if (lc && TipButton) {
    // Three outcomes: a sub-level result shows the counter, a super customer still to come hides
    // it, and in the remaining cases its visibility is left as it was.
    if (lc->SubLevelResult != LevelCollection::SubLevelState::None) {
      if (!TipButton->ActiveSelf()) TipButton->SetActive(true);
    } else if (ActivityUtils::IsSuperCustomerComeOutLevel(lc) && lc->ShouldProduceSuperCustomer) {
      TipButton->SetActive(false);
    }
  }
  const int tokens = M().CurLvRewardNum();
  if (QuantityText) QuantityText->SetText(std::to_string(tokens));
  // Every refresh closes the tip, so a token change while it is open shuts it and the next tap
  // shows the new number.
  if (TipComTr) TipComTr->SetActive(false);
  if (TipText) TipText->SetText(Format("&key.UI_Halloween_2021_getpoints_text", tokens));
}

void Halloween2021GameUIController::OnTipClick() {
  if (TipComTr) TipComTr->SetActive(!TipComTr->ActiveSelf());
}

}  // namespace Corvane
