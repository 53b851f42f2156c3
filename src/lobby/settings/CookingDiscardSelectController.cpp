/*
 * Lets the player switch between double and triple tap for discarding food. SetModel::TripleClick
 * holds the mode and this window keeps no copy: the handlers write it there and CheckClickStep
 * redraws both buttons from it. Each change runs in the same order, with the event first, then the
 * new mode, the redraw and the tip.
 */
#include "lobby/settings/CookingDiscardSelectController.h"

#include "analytics/RMBI.h"
#include "app/CommonUtilsUiRoot.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/settings/CookingDiscardTextTipController.h"
#include "ui/UIManager.h"
#include "world/SetModel.h"

// The window manager finds a controller by the layout's name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::CookingDiscardSelectController, CookingDiscardSelectControlController);

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;

// Skips a missing object and one already in the wanted state, so SetActive is called only for a
// real change.
void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

void ShowTip(const char* key) {
  // Open can return null, in which case the mode change stands and only its confirmation is lost.
  if (CookingDiscardTextTipController* tip = CookingDiscardTextTipController::Open()) tip->SetText(key);
}

}  // namespace

CookingDiscardSelectController::Lookups::Lookups() {
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/MainGroup/2StepButton", Step2Button);
  Bind("Root/MainGroup/3StepButton", Step3Button);
  Bind("Root/MainGroup/2StepButton/EnableGroup", Step2Enable);
  Bind("Root/MainGroup/2StepButton/DisableGroup", Step2Disable);
  Bind("Root/MainGroup/3StepButton/EnableGroup", Step3Enable);
  Bind("Root/MainGroup/3StepButton/DisableGroup", Step3Disable);
}

bool CookingDiscardSelectController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CookingDiscardSelectController* CookingDiscardSelectController::Open() {
  return UIManager::Instance()->OpenWindow<CookingDiscardSelectController>(kPath, UIWindowType::PopupTip);
}

void CookingDiscardSelectController::PrivateAwake() {
  ui.FindChildren(transform(), false);
  engine::Ref<CookingDiscardSelectController> self(this);
  auto bind = [&self](engine::Button* button, void (CookingDiscardSelectController::*handler)()) {
    if (!button) return;
    // The listener copies the Ref and tests it at each click, so it does not call a handler on a
    // window that is gone.
    CommonUtils::AddClickListener(button, [self, handler] {
      if (auto* w = self.Get()) (w->*handler)();
    });
  };
  bind(ui.CloseButton.Get(), &CookingDiscardSelectController::OnClickCloseButton);
  bind(ui.Step2Button.Get(), &CookingDiscardSelectController::OnClickStep2Button);
  bind(ui.Step3Button.Get(), &CookingDiscardSelectController::OnClickStep3Button);
  // Draws the saved mode at once, since the layout's own state need not match it.
  CheckClickStep();
}

void CookingDiscardSelectController::CheckClickStep() {
  // Exactly one look per button is on: when triple is true, Step2Disable and Step3Enable show, and
  // the other two are hidden.
  const bool triple = SetModel::TripleClick();
  SetShown(ui.Step2Enable.Get(), !triple);
  SetShown(ui.Step2Disable.Get(), triple);
  SetShown(ui.Step3Enable.Get(), triple);
  SetShown(ui.Step3Disable.Get(), !triple);
}

void CookingDiscardSelectController::OnClickStep2Button() {
  // Tapping the mode already in force does nothing, so the event and the tip mark real changes
  // only.
  if (!SetModel::TripleClick()) return;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DISCARDMODE_SET, "0");
  SetModel::TripleClick(false);
  CheckClickStep();
  ShowTip("&key.UI_set_discard_mode_double_notice");
}

void CookingDiscardSelectController::OnClickStep3Button() {
  if (SetModel::TripleClick()) return;
  // The event's argument names the new mode: "1" for triple, "0" for double.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DISCARDMODE_SET, "1");
  SetModel::TripleClick(true);
  CheckClickStep();
  ShowTip("&key.UI_set_discard_mode_triple_notice");
}

void CookingDiscardSelectController::OnClickCloseButton() { CloseWindowWithinUIMgr(true); }

}  // namespace Corvane
