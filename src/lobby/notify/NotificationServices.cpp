#include "lobby/notify/NotificationServices.h"

#include <string>

#include "app/GameMainServices.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "lobby/notify/NotificationManager.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

void InstallNotificationServices() {
  using Adaptra::MobileNotificationManager;
  GameMainServices& services = GameMainServices::Instance();
  services.InitMobileNotifications = [] {
    static int received = 0, responded = 0;
    MobileNotificationManager::RemoveNotificationReceived(received);
    MobileNotificationManager::RemoveNotificationResponded(responded);
    received = MobileNotificationManager::AddNotificationReceived([](const Adaptra::MobileNotification& n) {
      CorvaneKit::DebugUtil::Log("NotificationReceivedCallback {0} {1}", n.id, n.userData);
    });
    responded = MobileNotificationManager::AddNotificationResponded([](int id, const std::string& userData) {
      CorvaneKit::DebugUtil::Log("NotificationRespondedCallback {0} {1}", id, userData);
    });
    MobileNotificationManager::Init(true);
  };
  services.RefreshMobileNotifications = [] { MobileNotificationManager::Refresh(true); };
  services.PushLocalNotifications = [] { NotificationManager::Instance()->PushLocalNotifications(); };
  services.ClearNotifications = [] { NotificationManager::Instance()->ClearNotifications(); };
}

}  // namespace Corvane
