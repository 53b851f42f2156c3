/*
 * Turns the visibility of ad buttons into exposure events. A static Bind puts a monitor on the
 * button's object, the monitor registers itself with AdLogicManager, and the manager's loop then
 * calls Check. Check joins the common button tests with the conditions of the kind and the
 * feature's own check, and reports only the change from hidden to visible. Rewarded monitors also
 * share one UI camera, without which they are not evaluated. A monitor leaves the manager's list
 * when it is destroyed, so the loop does not call a dead object.
 */
#include "plugins/adlogic/AdPlacementMonitor.h"

#include "analytics/BIManager.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdLogicManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AdRewardedVideoPlacementMonitor);
ENGINE_REGISTER_COMPONENT(AdOfferWallPlacementMonitor);

namespace {

using Protocol = CorvaneKit::Network::API::Protocol::BiEventCommon;

engine::Ref<engine::Camera>& Camera() {
  static engine::Ref<engine::Camera> camera;
  return camera;
}

// The casts carry the rules' enum numbers straight into the protocol, so both sets of enums must
// agree value by value.
void SendShouldDisplay(AdEventType type, const std::string& placementId) {
  CorvaneKit::BIManager::Instance().SendCommonMonetizationAdEvent(
      static_cast<Protocol::CommonMonetizationAdEventType>(type), placementId,
      static_cast<Protocol::CommonMonetizationAdEventFailedReason>(AdFailReason::CommonMonetizationEventReasonAdNone));
}

template <class M>
M* BindOn(engine::GameObject* object, const std::string& placementId, AdPlacementMonitorBase::CustomCheck check,
          const char* kind) {
  if (!object) {
    engine::Debug::LogError(std::string("[AdLogic] ") + kind + ".Bind: no object for " + placementId);
    return nullptr;
  }
  // The first binding wins. After binding "A" and then "B" to one object, the returned monitor
  // still has the id "A" and the second check is discarded, so a non-null result does not prove
  // that the new id was taken.
  if (M* existing = object->GetComponent<M>()) {
    engine::Debug::LogError(std::string("[AdLogic] ") + kind + ".Bind: " + object->Name() +
                            " already carries a monitor for " + existing->PlacementId() + "; " + placementId +
                            " is not bound");
    return existing;
  }
  // A Check that arrives between these two steps finds an empty placementId and returns without
  // reporting.
  M* monitor = object->AddComponent<M>();
  monitor->Bind(placementId, std::move(check));
  return monitor;
}

}  // namespace

// ---- shared ----

AdPlacementMonitorBase::~AdPlacementMonitorBase() { Unregister(); }

void AdPlacementMonitorBase::Awake() { RegisterWithRules(); }

// Releases the feature's callback together with whatever it captured. The destructor calls
// Unregister again, which the registered flag turns into a no-op.
void AdPlacementMonitorBase::OnDestroy() {
  customCheck = nullptr;
  Unregister();
}

// Both Awake and Bind come through here; the flag keeps the monitor from being entered in the
// rules' list twice.
void AdPlacementMonitorBase::RegisterWithRules() {
  if (registered) return;
  AdLogicManager::Instance()->RegisterPlacementMonitor(this);
  registered = true;
}

void AdPlacementMonitorBase::Unregister() {
  if (!registered) return;
  registered = false;
  // The rules may already be gone (a world reset destroys every object).
  if (AdLogicManager::HasInstance()) AdLogicManager::Instance()->UnregisterPlacementMonitor(this);
}

void AdPlacementMonitorBase::Bind(const std::string& id, CustomCheck check) {
  RegisterWithRules();
  placementId = id;
  customCheck = std::move(check);
  // Clearing the state lets a monitor that is bound to a new id report an exposure even if its
  // button was visible all along.
  validShould = false;
  if (placementId.empty()) engine::Debug::LogError("[AdLogic] placement monitor bound without a placement id");
  if (!FindButton())
    engine::Debug::LogError("[AdLogic] placement monitor for " + placementId + ": the object has no button");
}

engine::Button* AdPlacementMonitorBase::FindButton() const {
  return gameObject() ? gameObject()->GetComponent<engine::Button>() : nullptr;
}

bool AdPlacementMonitorBase::Interactable() const {
  engine::Button* button = FindButton();
  return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

// Climbs until it meets an inactive object or the root, and that object's own state is the answer.
// With an active button under an inactive panel, the climb stops at the panel and gives false.
bool AdPlacementMonitorBase::IsActiveWithParents(const engine::GameObject* object) {
  if (!object) return false;
  while (object->ActiveSelf() && object->Parent()) object = object->Parent();
  return object->ActiveSelf();
}

bool AdPlacementMonitorBase::Custom() const { return customCheck ? customCheck() : true; }

void AdPlacementMonitorBase::Check() {
  const double now = engine::Time::RealtimeSinceStartup();
  // Limits the work to one evaluation per 0.1 seconds: after one at 5.00, a call at 5.05 returns
  // here and one at 5.11 goes on. The time is stored before the other gates, so an evaluation that
  // fails them also waits.
  if (!(now - lastCheckTime > 0.1)) return;
  lastCheckTime = now;
  // When no judgement is possible the exposure state is left alone: a missing camera neither
  // reports nor re-arms.
  if (placementId.empty() || !FindButton() || !CanEvaluate()) return;
  // The feature's callback stands last and runs only when all other conditions hold.
  const bool visible = Interactable() && IsActiveWithParents(gameObject()) && KindVisible() && Custom();
  // Only the change to visible counts. For the results no, yes, yes, no, yes, the second and the
  // fifth report, and the fourth re-arms.
  if (validShould) {
    if (!visible) validShould = false;
    return;
  }
  if (!visible) return;
  validShould = true;
  ReportExposure();
  if (AdLogicManager::HasInstance()) AdLogicManager::Instance()->ValidShouleTotalCnt += 1;
  engine::Debug::Log("[AdLogic] exposure at " + placementId);
}

// ---- rewarded ----

void AdRewardedVideoPlacementMonitor::BindUICamera(engine::Camera* camera) { Camera() = engine::Ref<engine::Camera>(camera); }

engine::Camera* AdRewardedVideoPlacementMonitor::UICamera() { return Camera().Get(); }

AdRewardedVideoPlacementMonitor* AdRewardedVideoPlacementMonitor::Bind(engine::GameObject* object,
                                                                       const std::string& placementId,
                                                                       CustomCheck customCheck) {
  return BindOn<AdRewardedVideoPlacementMonitor>(object, placementId, std::move(customCheck),
                                                 "AdRewardedVideoPlacementMonitor");
}

bool AdRewardedVideoPlacementMonitor::CanEvaluate() const { return UICamera() != nullptr; }

// Tests a single point, not the button's area: on a screen 1080 wide, x = 1079 is inside while 0
// and 1080 are outside.
bool AdRewardedVideoPlacementMonitor::InsideScree() const {
  engine::Camera* camera = UICamera();
  if (!camera || !transform()) return false;
  const engine::Vector2 point = camera->WorldToScreenPoint(transform()->Position());
  return point.x > 0 && point.y > 0 && point.x < static_cast<float>(engine::Screen::Width()) &&
         point.y < static_cast<float>(engine::Screen::Height());
}

// The screen test comes first, so the rules are not asked about a button that is out of view.
bool AdRewardedVideoPlacementMonitor::KindVisible() {
  return InsideScree() && AdLogicManager::Instance()->ShouldShowRV(placementId, false);
}

void AdRewardedVideoPlacementMonitor::ReportExposure() {
  SendShouldDisplay(AdEventType::CommonMonetizationEventRewardVideoShouldDisplay, placementId);
}

// ---- offer wall ----

AdOfferWallPlacementMonitor* AdOfferWallPlacementMonitor::Bind(engine::GameObject* object,
                                                               const std::string& placementId,
                                                               CustomCheck customCheck) {
  return BindOn<AdOfferWallPlacementMonitor>(object, placementId, std::move(customCheck),
                                             "AdOfferWallPlacementMonitor");
}

// This kind keeps the base's CanEvaluate and KindVisible, so the button's state and the custom
// check alone decide its exposure.
void AdOfferWallPlacementMonitor::ReportExposure() {
  SendShouldDisplay(AdEventType::CommonMonetizationEventOfferwallAdShouldDisplay, placementId);
}

}  // namespace Corvane
