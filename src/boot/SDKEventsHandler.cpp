/*
 * Turns SDK bus events into game reactions: notices, scene changes, analytics calls, a
 * configuration fetch and hook calls. Awake and OnDestroy walk the same list, HandledEvents, to
 * subscribe and unsubscribe, and the bus reaches the OnNotify overload for the event's type.
 * Reactions that send the player out of the game meet in BackToLogin, which enters the Loading
 * scene with Login as its argument and, where asked, clears ClientInited on the scene state
 * machine first. Notices run their follow-up in the OK callback, so nothing changes scene until
 * the player confirms.
 */
#include "boot/SDKEventsHandler.h"

#include <functional>
#include <memory>
#include <string>

#include "account/AccountEvents.h"
#include "account/coupon/DeepLinkModel.h"
#include "analytics/RMBI.h"
#include "app/BaseEvent.h"
#include "app/DelayAction.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SDKEventsHooks.h"
#include "app/SceneFsm.h"
#include "assets/DownloadFileEvent.h"
#include "config/ChangeableConfig.h"
#include "config/ConfigHubManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "sdk/DebugUtil.h"
#include "sdk/DelayActionManager.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::SDKEventsHandler, SDKEventsHandler);

namespace Corvane {

namespace {

using namespace CorvaneKit;
using RM9 = Network::API::Protocol::BiEventRM9;

const char* kChooseProgressPath = "Common/ChooseProgress";

// With clearInited false the flag keeps whatever value it had; without a scene state machine the
// call only logs.
void BackToLogin(bool clearInited) {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if (!fsm) {
    DebugUtil::LogError("SDKEventsHandler: no scene state machine to go back to login");
    return;
  }
  if (clearInited) fsm->ClientInited = false;
  fsm->ChangeScene(SceneType::Loading, {SceneType::Login});
}

// Lowers the flag without changing scene; a missing state machine is passed over silently.
void ClearInited() {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ClientInited = false;
}

// The text is looked up when the notice opens, in the language current at that moment. Leaving out
// ok passes an empty callback.
void ShowNotice(const std::string& key, bool closeButton, std::function<void()> ok = {}) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(key);
  data.HasCloseButton = closeButton;
  data.OKCallback = std::move(ok);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// Calls come in pairs around a notice: true before it opens, false once the player has confirmed,
// so an early return between them would leave the choice marked as open.
void SetChooseProgressOpen(bool open) {
  auto& hook = SDKEventsHooks::Instance().setChooseProgressOpen;
  if (hook) hook(open);
  else engine::WarnSeamUnfilled("SDKEventsHooks.setChooseProgressOpen", "other windows do not know a choice is open");
}

template <class E>
void SubscribeSelf(SDKEventsHandler* self) {
  EventManager::Instance().Subscribe<E>(self);
}
template <class E>
void UnsubscribeSelf(SDKEventsHandler* self) {
  // The handler has one IEventHandler base per event type; the cast picks the base for E, the one
  // that was subscribed.
  EventManager::Instance().Unsubscribe<E>(static_cast<IEventHandler<E>*>(self));
}

// The comma folds run left to right, so the order of the type list is the order of the calls. A
// new event needs three things: its base class, its OnNotify overload and its entry in
// HandledEvents.
template <class... E>
struct EventList {
  static void Subscribe(SDKEventsHandler* self) { (SubscribeSelf<E>(self), ...); }
  static void Unsubscribe(SDKEventsHandler* self) { (UnsubscribeSelf<E>(self), ...); }
};

// The 23 events, in subscription order.
using HandledEvents =
    EventList<ProfileConflictEvent, AccountLoginOtherDeviceEvent, ProfileReplacedEvent, LoginEvent, ProfileFetchedEvent,
              ProfileCreatedEvent, ProfileResolvedEvent, CheckUpdateEvent, AdjustIdUpdatedEvent, DownloadFileEvent,
              DeepLinkEvent, FirebaseInstanceIdReceived, ReauthFacebookDataAccessPopEvent,
              ReauthFacebookDataAccessSuccessEvent, ReauthFacebookDataAccessFailureEvent,
              ReauthFacebookAccessTokenComfirmEvent, ReauthFacebookAccessTokenPopEvent,
              ReauthFacebookAccessTokenSuccessEvent, ReauthFacebookAccessTokenFailureEvent, DiskFullEvent,
              AssetCheckClearEvent, ConfirmWindowEvent, ConfigHub::ConfigHubUpdatedEvent>;

}  // namespace

void SDKEventsHandler::Awake() { HandledEvents::Subscribe(this); }

void SDKEventsHandler::OnDestroy() { HandledEvents::Unsubscribe(this); }

void SDKEventsHandler::OnNotify(ProfileConflictEvent& e) {
  auto* cook = Storage::StorageManager::HasInstance()
                   ? &Storage::StorageManager::Instance()->GetStorage<Storage::StorageCook>()
                   : nullptr;
  // MaxLevel 0 takes the server's save without asking, while 1 or more goes on to the progress
  // window. A missing storage manager also ends here, with nothing resolved.
  if (!cook || cook->MaxLevel.Get() == 0) {
    // No level passed yet: nothing to lose, the server's save wins at once.
    if (Storage::StorageManager::HasInstance())
      Storage::StorageManager::Instance()->ResolveProfileConfict(e.ServerProfile, true);
    return;
  }
  UIManager::Instance()->OpenWindow(kChooseProgressPath, UIWindowType::Normal);
  // The hook runs after OpenWindow, so the window has been asked for by the time the server
  // profile is handed over.
  auto& hook = SDKEventsHooks::Instance().chooseProgressSetData;
  if (hook) hook(e.ServerProfile);
  else engine::WarnSeamUnfilled("SDKEventsHooks.chooseProgressSetData", "the progress choice gets no server profile");
}

void SDKEventsHandler::OnNotify(AccountLoginOtherDeviceEvent&) {
  ClientMgr* client = ClientMgr::Instance();
  // The flag swallows a single event: it is cleared here, so the next login elsewhere shows the
  // notice again.
  if (client && client->IsDeletionConfirm) {
    client->IsDeletionConfirm = false;
    return;
  }
  SetChooseProgressOpen(true);
  // No close button is offered, which leaves OK as the way on. ClientInited is left untouched on
  // this path, unlike after a replaced save.
  ShowNotice("&key.UI_errmsg_duplicate_login_native", false, [] {
    BackToLogin(false);
    SetChooseProgressOpen(false);
  });
}

void SDKEventsHandler::OnNotify(ProfileReplacedEvent& e) {
  // The models are refreshed before any of the branches below, so each way out of this method
  // leaves them working from the new save.
  if (!SDKEventsHooks::Instance().refreshAfterProfileReplaced.CallOrdered(SDKEventsHooks::kRefreshOrder))
    engine::WarnSeamUnfilled("SDKEventsHooks.refreshAfterProfileReplaced", "feature models keep the old save's state");
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  // Already at login there is no scene to leave; clearing the flag is enough.
  if (fsm && fsm->GetCurrSceneType() == SceneType::Login) {
    fsm->ClientInited = false;
    return;
  }
  // A clearing replacement goes back to login at once, without a notice to confirm.
  if (e.clear) {
    BackToLogin(true);
    return;
  }
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_profile_force_use_server_profile_desc");
  data.HasCloseButton = false;
  data.IsLockSystemBack = true;
  data.IsHighSortingOrder = true;
  // ClientInited is already down while the language is matched to the new save, and the scene
  // change comes last.
  data.OKCallback = [] {
    ClearInited();
    LocalizationManager::Instance().MatchLanguage();
    BackToLogin(true);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// Stages other than the two tested here are ignored.
void SDKEventsHandler::OnNotify(DownloadFileEvent& e) {
  if (e.stage == "DiskFullException") {
    ShowNotice("&key.UI_storagefull_notice_text", true);
  } else if (e.stage == "finish") {
    // One refresh a second after the last finish of a burst. The debounce
    // elapses on a timer thread; the events' bundle state lives on the main
    // thread, so the refresh hops there at the next check.
    DelayAction::Debounce(kDownloadFinishKey, kDownloadFinishDebounceMs, [] {
      // With finishes at 0, 400 and 900 ms, the outer debounce elapses once, at about 1900 ms, and
      // this inner one only carries the work to the main thread.
      DelayActionManager::Instance().DebounceInMainThread(kDownloadFinishKey, 1, [] {
        if (!SDKEventsHooks::Instance().checkEventResources.Call())
          engine::WarnSeamUnfilled("SDKEventsHooks.checkEventResources", "events do not recheck their bundles");
        // Sent after the bundle recheck, so listeners see its outcome; it goes out even when the
        // hook is unset.
        EventDispatcher::Instance()->DispatchEvent(std::make_shared<DownloadFinishEvent>());
      });
    });
  }
}

void SDKEventsHandler::OnNotify(DeepLinkEvent& e) {
  // Coupon links are claimed here; every link clears the raw query kept for them.
  DeepLinkModel::Instance().OnWorking(e);
  // Runs after the coupon model has had the link. An unset hook is skipped here without a warning.
  if (auto& hook = SDKEventsHooks::Instance().deepLink) hook(e);
}

void SDKEventsHandler::OnNotify(FirebaseInstanceIdReceived&) {
  // The token itself stays out of the log.
  Asset::ChangeableConfig::Instance().FetchDataAsync(false);
}

// The six one-line handlers from here on each report one re-authorisation step to analytics and
// touch no game state. The confirm event further down is the one that acts on the player.
void SDKEventsHandler::OnNotify(ReauthFacebookDataAccessPopEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_POP);
}
void SDKEventsHandler::OnNotify(ReauthFacebookDataAccessSuccessEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_SUCCESS);
}
void SDKEventsHandler::OnNotify(ReauthFacebookDataAccessFailureEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_DATA_ACCESS_FAILURE);
}
void SDKEventsHandler::OnNotify(ReauthFacebookAccessTokenPopEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_POP);
}
void SDKEventsHandler::OnNotify(ReauthFacebookAccessTokenSuccessEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_SUCCESS);
}
void SDKEventsHandler::OnNotify(ReauthFacebookAccessTokenFailureEvent&) {
  RMBI::SendGameEvent(RM9::GAME_EVENT_REAUTH_FACEBOOK_ACCESS_TOKEN_FAILURE);
}

void SDKEventsHandler::OnNotify(ReauthFacebookAccessTokenComfirmEvent&) {
  // The preference is written only when the player presses OK, and before the scene change, so it
  // is in place when login comes up.
  ShowNotice("&key.UI_fb_accesstoken_ru_pwchange_text", false, [] {
    engine::Preferences::SetInt("FBAccessTokenReauth", 1);
    BackToLogin(true);
  });
}

// Same notice as a download's DiskFullException stage. It can be closed and has no OK callback, so
// the player stays in the current scene.
void SDKEventsHandler::OnNotify(DiskFullEvent&) { ShowNotice("&key.UI_storagefull_notice_text", true); }

// Takes down the object that carries the UI root and builds no new one here; with no root there is
// nothing to do.
void SDKEventsHandler::OnNotify(AssetCheckClearEvent&) {
  if (UIRoot* root = UIRoot::Instance()) engine::Destroy(root->gameObject());
}

// Passes the typed SDK event on as one known by name; listeners depend on this exact string.
void SDKEventsHandler::OnNotify(ConfigHub::ConfigHubUpdatedEvent&) { CommonEvent<>::DispatchEvent("OnConfigHubUpdated"); }

// These events are in the subscription list, so the empty bodies do get called; they leave the
// game as it is.
void SDKEventsHandler::OnNotify(LoginEvent&) {}
void SDKEventsHandler::OnNotify(ProfileFetchedEvent&) {}
void SDKEventsHandler::OnNotify(ProfileCreatedEvent&) {}
void SDKEventsHandler::OnNotify(ProfileResolvedEvent&) {}
void SDKEventsHandler::OnNotify(CheckUpdateEvent&) {}
void SDKEventsHandler::OnNotify(ConfirmWindowEvent&) {}
void SDKEventsHandler::OnNotify(AdjustIdUpdatedEvent&) { DebugUtil::Log("SDKEventsHandler: adjust id updated"); }

}  // namespace Corvane
