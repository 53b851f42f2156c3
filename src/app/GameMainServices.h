#pragma once
// The outside services GameMain starts and notifies, filled by the plug-in
// layer (SDK facade, ads) and the lobby's player services (settings, the
// mobile-notification wrapper and the local reminders) when they are built.
// A hook left empty warns once when GameMain first needs it.
#include <functional>

struct GameMainServices {
  // SDK.Initialize(lowPowerDevice) of the plug-in facade.
  std::function<void(bool)> InitializeSdk;
  // SetModel.Init: applies the saved music and sound switches.
  std::function<void()> InitSettings;
  // MobileNotificationManager.Init(true) and Refresh(true).
  std::function<void()> InitMobileNotifications;
  std::function<void()> RefreshMobileNotifications;
  // AdLogicManager.RecordBackgroundTime.
  std::function<void()> RecordAdBackgroundTime;
  // NotificationManager.PushLocalNotifications / ClearNotifications.
  std::function<void()> PushLocalNotifications;
  std::function<void()> ClearNotifications;

  static GameMainServices& Instance();
};
