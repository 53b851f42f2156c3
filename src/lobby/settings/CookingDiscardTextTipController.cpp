/*
 * Shows one localized line and closes itself when its countdown runs out. Opening the window sets
 * the countdown, the caller supplies the text through SetText after Open, and Update does the rest
 * without any input.
 */
#include "lobby/settings/CookingDiscardTextTipController.h"

#include <string>

#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::CookingDiscardTextTipController, CookingDiscardTextTipController);

namespace Corvane {

CookingDiscardTextTipController::Lookups::Lookups() { Bind("Root/__DescriptionText", DescriptionText); }

bool CookingDiscardTextTipController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

CookingDiscardTextTipController* CookingDiscardTextTipController::Open() {
  return UIManager::Instance()->OpenWindow<CookingDiscardTextTipController>(kPath, UIWindowType::PopupTip);
}

// Needs the label bound by PrivateAwake; without a label the call does nothing and the tip still
// closes on time.
void CookingDiscardTextTipController::SetText(std::string_view key) {
  if (ui.DescriptionText) ui.DescriptionText->SetText(LocalizationManager::Instance().GetLocalizedString(key));
}

void CookingDiscardTextTipController::PrivateAwake() {
  ui.FindChildren(transform(), false);
  time = kShowSeconds;
}

// Restarts the countdown at each opening, so the tip gets its full time again.
void CookingDiscardTextTipController::OnOpenWindow(const Args&) { time = kShowSeconds; }

void CookingDiscardTextTipController::Update() {
  if (!mIsOpen) return;
  time -= static_cast<float>(engine::Time::DeltaTime());
  // Reaching exactly zero closes the tip: with frames of 0.5 seconds, 2 falls to 1.5, 1, 0.5 and
  // 0, and the fourth frame closes it.
  if (time > 0) return;
  time = kShowSeconds;
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
