/*
 * Connects the entry object's four notification hooks to the wrapper and the reminder planner.
 */
#include "lobby/notify/NotificationServices.h"

#include "app/GameMainServices.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "lobby/notify/NotificationManager.h"

namespace Corvane {

// The lambdas capture nothing and fetch the planner only when a hook runs, so installing creates
// no planner. Installing again just assigns equal hooks.
void InstallNotificationServices() {
  using Adaptra::MobileNotificationManager;
  GameMainServices& services = GameMainServices::Instance();
  // The entry object subscribes its own callbacks before this runs.
  services.InitMobileNotifications = [] { MobileNotificationManager::Init(true); };
  services.RefreshMobileNotifications = [] { MobileNotificationManager::Refresh(true); };
  services.PushLocalNotifications = [] { NotificationManager::Instance()->PushLocalNotifications(); };
  services.ClearNotifications = [] { NotificationManager::Instance()->ClearNotifications(); };
}

}  // namespace Corvane
