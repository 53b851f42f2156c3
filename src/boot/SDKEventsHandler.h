#pragma once
// The game's reactions to SDK bus events: a profile conflict opens the
// progress choice (or takes the server save when no level was passed yet), a
// login elsewhere or a replaced save sends the player back to login, a full
// disk shows the storage notice, finished downloads refresh the events'
// resources (once, a second after the last of a burst), re-authorisation
// steps go to analytics. One handler lives on a persistent object from
// start-up; it subscribes when it wakes and unsubscribes when destroyed.
//
// Reactions that belong to parts of the game not built here go through
// SDKEventsHooks (app/SDKEventsHooks.h); an unset hook warns once when its
// turn comes.
#include "engine/Component.h"
#include "sdk/Subject.h"

namespace CorvaneKit {
class ProfileConflictEvent;
class AccountLoginOtherDeviceEvent;
class ProfileReplacedEvent;
class LoginEvent;
class ProfileFetchedEvent;
class ProfileCreatedEvent;
class ProfileResolvedEvent;
class CheckUpdateEvent;
class AdjustIdUpdatedEvent;
class DownloadFileEvent;
class DeepLinkEvent;
class FirebaseInstanceIdReceived;
class ReauthFacebookDataAccessPopEvent;
class ReauthFacebookDataAccessSuccessEvent;
class ReauthFacebookDataAccessFailureEvent;
class ReauthFacebookAccessTokenComfirmEvent;
class ReauthFacebookAccessTokenPopEvent;
class ReauthFacebookAccessTokenSuccessEvent;
class ReauthFacebookAccessTokenFailureEvent;
class DiskFullEvent;
class AssetCheckClearEvent;
class ConfirmWindowEvent;
}  // namespace CorvaneKit

namespace Corvane::ConfigHub {
class ConfigHubUpdatedEvent;
}

namespace Corvane {

class SDKEventsHandler : public engine::Behaviour,
                         public CorvaneKit::IEventHandler<CorvaneKit::ProfileConflictEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::AccountLoginOtherDeviceEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ProfileReplacedEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::LoginEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ProfileFetchedEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ProfileCreatedEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ProfileResolvedEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::CheckUpdateEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::AdjustIdUpdatedEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::DownloadFileEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::DeepLinkEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::FirebaseInstanceIdReceived>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookDataAccessPopEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookDataAccessSuccessEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookDataAccessFailureEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookAccessTokenComfirmEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookAccessTokenPopEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookAccessTokenSuccessEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ReauthFacebookAccessTokenFailureEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::DiskFullEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::AssetCheckClearEvent>,
                         public CorvaneKit::IEventHandler<CorvaneKit::ConfirmWindowEvent>,
                         public CorvaneKit::IEventHandler<ConfigHub::ConfigHubUpdatedEvent> {
 public:
  static inline const char* kDownloadFinishKey = "DownloadFinish";
  static constexpr int kDownloadFinishDebounceMs = 1000;

  void Awake() override;
  void OnDestroy() override;

  void OnNotify(CorvaneKit::ProfileConflictEvent& e) override;
  void OnNotify(CorvaneKit::AccountLoginOtherDeviceEvent& e) override;
  void OnNotify(CorvaneKit::ProfileReplacedEvent& e) override;
  void OnNotify(CorvaneKit::LoginEvent& e) override;
  void OnNotify(CorvaneKit::ProfileFetchedEvent& e) override;
  void OnNotify(CorvaneKit::ProfileCreatedEvent& e) override;
  void OnNotify(CorvaneKit::ProfileResolvedEvent& e) override;
  void OnNotify(CorvaneKit::CheckUpdateEvent& e) override;
  void OnNotify(CorvaneKit::AdjustIdUpdatedEvent& e) override;
  void OnNotify(CorvaneKit::DownloadFileEvent& e) override;
  void OnNotify(CorvaneKit::DeepLinkEvent& e) override;
  void OnNotify(CorvaneKit::FirebaseInstanceIdReceived& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookDataAccessPopEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookDataAccessSuccessEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookDataAccessFailureEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookAccessTokenComfirmEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookAccessTokenPopEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookAccessTokenSuccessEvent& e) override;
  void OnNotify(CorvaneKit::ReauthFacebookAccessTokenFailureEvent& e) override;
  void OnNotify(CorvaneKit::DiskFullEvent& e) override;
  void OnNotify(CorvaneKit::AssetCheckClearEvent& e) override;
  void OnNotify(CorvaneKit::ConfirmWindowEvent& e) override;
  void OnNotify(ConfigHub::ConfigHubUpdatedEvent& e) override;
};

}  // namespace Corvane
