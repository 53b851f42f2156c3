/*
 * Turns the consent window's two buttons into events: PrivateAwake attaches the handlers, Start
 * reports the pop-up to analytics, and agreeing reports the consent, dispatches it and closes the
 * window. OnOpenWindow rearms the agree handler, which acts once per opening, while the policy
 * handler may run any number of times.
 */
#include "lobby/support/PrivacyPolicyController.h"

#include <memory>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/BrowserLinks.h"
#include "sdk/settings/ConfigurationController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PrivacyPolicyController);

using BiEventRM9 = RMBI::BiEventRM9;

PrivacyPolicyController::Bindings::Bindings() {
  Bind("PrivacyPolicy/UI/AgreeButton", AgreeButton);
  Bind("PrivacyPolicy/UI/BtnPrivacyPolicy", PolicyButton);
}

bool PrivacyPolicyController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void PrivacyPolicyController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  // A button that was not bound is skipped, so the window still works with the other one.
  if (view.AgreeButton) view.AgreeButton->onClick.Add([this] { OnClickAgree(); });
  if (view.PolicyButton) view.PolicyButton->onClick.Add([this] { OnClickPolicy(); });
}

void PrivacyPolicyController::Start() { RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_PRIVACY_POP); }

void PrivacyPolicyController::OnOpenWindow(const Args&) {
  agreed_ = false;
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
}

void PrivacyPolicyController::OnClickAgree() {
  if (agreed_) return;  // one consent per opening, however fast the taps
  // Set before the dispatch: should a listener lead back into this handler, it finds the flag up
  // and no second consent goes out.
  agreed_ = true;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_PRIVACY_ACCEPT);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<PrivacyAcceptedEvent>());
  CloseWindowWithinUIMgr(true, false);
}

void PrivacyPolicyController::OnClickPolicy() {
  Support::OpenBrowserUrl(ConfigurationController::Instance().PrivacyPolicyURL, "privacy policy");
}

}  // namespace Corvane
