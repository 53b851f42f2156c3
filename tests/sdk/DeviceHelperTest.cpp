// Device facts: the platform value, the user-agent text, operating-system
// version numbers, network status, screen tests and calls into the current
// activity.
#include "sdk/DeviceHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/World.h"
#include "sdk/NativeBridge.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;

namespace {

class DeviceHelperTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    DeviceHelper::SetReachabilitySource(nullptr);
    WorldTest::TearDown();
  }
};

TEST_F(DeviceHelperTest, PlatformValueAndUserAgent) {
  engine::Application::SetVersion("2.3.4");
  EXPECT_EQ(DeviceHelper::GetPlatform(), CorvaneKit::Network::API::Protocol::PLATFORM_GOOGLE);
  EXPECT_EQ(static_cast<int>(DeviceHelper::GetPlatform()), 3);
  EXPECT_EQ(DeviceHelper::GetPlatformString(), "Google");
  EXPECT_EQ(DeviceHelper::GetUserAgent(), "RestaurantRush/Google/2.3.4");
}

TEST_F(DeviceHelperTest, FactsAreCapturedOnceFromTheEngine) {
  engine::Application::SetVersion("1.2.0");
  engine::Application::SetSystemLanguage("French");
  engine::SystemInfo::SetDeviceModel("Pixel 4a");
  engine::SystemInfo::SetSystemMemorySize(5632);
  engine::SystemInfo::SetProcessorType("ARM64 FP ASIMD AES");
  engine::SystemInfo::SetOperatingSystem("Android OS 11 / API-30 (RP1A.200720.011)");
  engine::Screen::SetResolution(1080, 2340);

  EXPECT_EQ(DeviceHelper::GetAppVersion(), "1.2.0");
  EXPECT_EQ(DeviceHelper::GetLanguage(), "French");
  EXPECT_EQ(DeviceHelper::GetRegion(), "French");
  EXPECT_EQ(DeviceHelper::GetCountry(), "French");
  EXPECT_EQ(DeviceHelper::GetDeviceModel(), "Pixel 4a");
  EXPECT_EQ(DeviceHelper::GetTotalMemory(), 5632);
  EXPECT_EQ(DeviceHelper::GetCPU(), "ARM64 FP ASIMD AES");
  EXPECT_EQ(DeviceHelper::GetOSName(), "Android OS 11 / API-30 (RP1A.200720.011)");
  EXPECT_EQ(DeviceHelper::GetOSVersion(), DeviceHelper::GetOSName());
  EXPECT_EQ(DeviceHelper::GetResolution(), "1080 x 2340");

  // Later changes are not seen in this process...
  engine::Application::SetVersion("9.9.9");
  engine::Application::SetSystemLanguage("German");
  EXPECT_EQ(DeviceHelper::GetUserAgent(), "RestaurantRush/Google/1.2.0");
  EXPECT_EQ(DeviceHelper::GetLanguage(), "French");
  // ...until the world is reset (a new process, for tests).
  engine::World::Reset();
  engine::Application::SetVersion("9.9.9");
  EXPECT_EQ(DeviceHelper::GetAppVersion(), "9.9.9");
}

TEST_F(DeviceHelperTest, OperatingSystemVersionNumbers) {
  using P = engine::RuntimePlatform;
  struct Case {
    P platform;
    const char* os;
    int main, secondary;
  } cases[] = {
      {P::Android, "Android OS 11 / API-30 (RP1A.200720.011)", 30, 0},
      {P::Android, "android os 10 / api-29.1", 29, 1},  // the marker is found ignoring case
      {P::Android, "Android OS 11", 0, 0},             // no marker: both stay 0
      {P::Android, "Android OS / API-", 0, 0},
      {P::Android, "Android OS / API-3|0", 0, 0},  // not a number: 0 rather than a failure
      {P::LinuxPlayer, "Linux 6.1.0-18-amd64", 6, 1},
      {P::IPhonePlayer, "iOS 14.5", 14, 5},
      {P::IPhonePlayer, "iPadOS 17", 17, 0},
      {P::LinuxPlayer, "no digits", 0, 0},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    engine::Application::SetPlatform(c.platform);
    engine::SystemInfo::SetOperatingSystem(c.os);
    EXPECT_EQ(DeviceHelper::s_mainOSVersion(), c.main) << c.os;
    EXPECT_EQ(DeviceHelper::s_secondaryOSVersion(), c.secondary) << c.os;
  }
}

TEST_F(DeviceHelperTest, NetworkStatusFromTheRequestLayersReachability) {
  struct Case {
    int reachability;
    DeviceHelper::NetworkStatus status;
  } cases[] = {{0, DeviceHelper::NetworkStatus::NoNetwork},
               {1, DeviceHelper::NetworkStatus::Cellular},
               {2, DeviceHelper::NetworkStatus::Wifi},
               {3, DeviceHelper::NetworkStatus::Unknown},
               {-1, DeviceHelper::NetworkStatus::Unknown}};
  for (const Case& c : cases) {
    DeviceHelper::SetReachabilitySource([&] { return c.reachability; });
    EXPECT_EQ(DeviceHelper::GetNetworkStatus(), c.status) << c.reachability;
  }
  // Until the request layer registers, the engine's reachability is read.
  DeviceHelper::SetReachabilitySource(nullptr);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(DeviceHelper::GetNetworkStatus(), DeviceHelper::NetworkStatus::NoNetwork);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(DeviceHelper::GetNetworkStatus(), DeviceHelper::NetworkStatus::Cellular);
}

TEST_F(DeviceHelperTest, WideScreenTest) {
  struct Case {
    int width, height;
    bool wide;
  } cases[] = {{1080, 1920, true}, {1500, 1000, true}, {1920, 1080, false}};
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_FLOAT_EQ(DeviceHelper::GetScreenWHRate(), static_cast<float>(c.width) / static_cast<float>(c.height));
    EXPECT_EQ(DeviceHelper::IsWideScreenDevice(), c.wide) << c.width << "x" << c.height;
  }
}

TEST_F(DeviceHelperTest, DeviceTypeComesFromTheNativeSide) {
  AndroidNative::SetAnswer("getDeviceType", std::string("tablet"));
  EXPECT_EQ(DeviceHelper::GetDeviceType(), "tablet");
}

TEST_F(DeviceHelperTest, NotificationsCallTheCurrentActivityOnAndroidOnly) {
  DeviceHelper::ScheduleLocalNotification(7, "title", "message", 3600, "bell");
  EXPECT_TRUE(AndroidNative::CallsOf("ScheduleLocalNotification").empty()) << "not Android: nothing happens";

  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  DeviceHelper::ScheduleLocalNotification(7, "title", "message", 3600, "bell");
  DeviceHelper::CancelNotification(7);
  using S = std::string;
  std::vector<NativeCall> expected = {
      {NativeCall::Receiver::Activity, "ScheduleLocalNotification", {S("7"), S("title"), S("message"), S("3600")}},
      {NativeCall::Receiver::Activity, "CancelNotification", {S("7")}},
  };
  EXPECT_EQ(AndroidNative::Calls(), expected) << "the sound is not passed";
}

TEST_F(DeviceHelperTest, AFailingActivityCallIsCaught) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_NO_THROW(DeviceHelper::CallActivityFunction("NoSuchMethod", {"x"}));
  AndroidNative::SetHasActivity(false);
  EXPECT_NO_THROW(DeviceHelper::CancelNotification(1));
}

}  // namespace
