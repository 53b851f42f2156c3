// The native bridge: initialisation with this app's advertising unit ids,
// forwarded calls (method names and arguments as the Android side expects),
// the stand-in's answers, and behaviour without a current activity.
#include "sdk/NativeBridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/AudioManager.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;
using S = std::string;

namespace {

class NativeBridgeTest : public testsupport::WorldTest {
 protected:
  // Serves `text` as the resource "AppLovinSetting" from the downloaded root.
  static void ServeUnitTable(const std::string& text) {
    auto root = engine::Application::PersistentDataPath() / "downloaded";
    std::filesystem::create_directories(root);
    std::ofstream(root / "AppLovinSetting.txt") << text;
    engine::Resources::SetDownloadedRoot(root);
  }
  static std::string Encipher(const std::string& plain) {
    auto text = Asset::EncryptDecrypt::Encrypt(ConfigurationController::Instance().EncryptDecryptKey(), plain);
    EXPECT_TRUE(text) << text.error;
    return text ? *text : std::string();
  }
  // The unit ids handed to the bridge class's "initialize".
  static std::pair<std::string, std::string> InitializedUnitIds() {
    auto calls = AndroidNative::CallsOf("initialize");
    if (calls.size() != 1 || calls[0].args.size() != 4) return {"<not initialised once>", ""};
    return {std::get<std::string>(calls[0].args[2]), std::get<std::string>(calls[0].args[3])};
  }
};

TEST_F(NativeBridgeTest, InitialisesOnceAndReadsTheNativeValues) {
  engine::Application::SetVersion("2.3.4");
  AndroidNative::SetAnswer("getVersionCode", 345);
  EXPECT_EQ(CorvaneNativeBridge::GetVersionCode(), 345);
  EXPECT_EQ(CorvaneNativeBridge::GetVersionName(), "2.3.4");
  EXPECT_EQ(CorvaneNativeBridge::getDeviceType(), "Desktop");
  EXPECT_TRUE(CorvaneNativeBridge::IsInitialized());
  CorvaneNativeBridge::GetVersionName();

  using R = NativeCall::Receiver;
  std::vector<NativeCall> expected = {
      {R::Activity, "getApplicationContext", {}},
      {R::BridgeClass,
       "initialize",
       {NativeHandle{"applicationContext"}, NativeHandle{"activity"}, S("DEV-ONLY-android-interstitial"),
        S("DEV-ONLY-android-rewarded")}},
      {R::BridgeClass, "getVersionName", {}},
      {R::BridgeClass, "getVersionCode", {}},
      {R::BridgeClass, "getDeviceType", {}},
  };
  EXPECT_EQ(AndroidNative::Calls(), expected);
}

TEST_F(NativeBridgeTest, UnitIdsAreThoseOfTheFirstEntryForThisApp) {
  const std::string table = R"([
    {"package":"com.other.game","inter-a":"other-i","rv-a":"other-r","inter-i":"","rv-i":""},
    7,
    {"package":"com.corvane.restaurant","inter-a":"first-i","rv-a":"first-r","inter-i":"ios-i","rv-i":"ios-r"},
    {"package":"com.corvane.restaurant","inter-a":"second-i","rv-a":"second-r","inter-i":"","rv-i":""}
  ])";
  struct Case {
    const char* name;
    std::function<void()> pose;
    std::pair<std::string, std::string> ids;
  } cases[] = {
      {"first match wins", [&] { ServeUnitTable(Encipher(table)); }, {"first-i", "first-r"}},
      {"no entry for this app",
       [&] {
         engine::Application::SetIdentifier("com.corvane.other");
         ServeUnitTable(Encipher(table));
       },
       {"", ""}},
      {"resource missing", [] { engine::Resources::SetBuiltInRoot(engine::Application::PersistentDataPath()); },
       {"", ""}},
      {"not enciphered", [&] { ServeUnitTable(table); }, {"", ""}},
      {"not an array", [&] { ServeUnitTable(Encipher(R"({"package":"com.corvane.restaurant"})")); }, {"", ""}},
      {"member not text", [&] { ServeUnitTable(Encipher(R"([{"package":"com.corvane.restaurant","inter-a":5,"rv-a":"r"}])")); },
       {"", "r"}},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    c.pose();
    EXPECT_TRUE(CorvaneNativeBridge::IsInitialized()) << c.name << ": initialised even without ids";
    EXPECT_EQ(InitializedUnitIds(), c.ids) << c.name;
  }
}

TEST_F(NativeBridgeTest, WithoutACurrentActivityNothingIsReached) {
  AndroidNative::SetHasActivity(false);
  EXPECT_FALSE(CorvaneNativeBridge::IsInitialized());
  EXPECT_EQ(CorvaneNativeBridge::GetVersionName(), "");
  EXPECT_EQ(CorvaneNativeBridge::GetVersionCode(), 0);
  EXPECT_EQ(CorvaneNativeBridge::getDeviceType(), "");
  EXPECT_FALSE(CorvaneNativeBridge::IsFacebookInstalled());
  EXPECT_FALSE(CorvaneNativeBridge::IsUserNotificationEnabled());
  EXPECT_TRUE(CorvaneNativeBridge::isFacebookDataAccessExpired());
  EXPECT_EQ(CorvaneNativeBridge::getDeivceId(), "");
  EXPECT_EQ(CorvaneNativeBridge::LoadSound("click"), -1);
  EXPECT_NO_THROW(CorvaneNativeBridge::ResumeAllSound());
  int result = -2;
  CorvaneNativeBridge::ReauthorizeFacebookDataAccess([&](int r) { result = r; });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(AndroidNative::Calls().empty());
}

TEST_F(NativeBridgeTest, ForwardedCallsCarryTheirArgumentsInOrder) {
  struct Case {
    std::function<void()> call;
    std::string method;
    std::vector<NativeValue> args;
  } cases[] = {
      {[] { CorvaneNativeBridge::IsAppInstalled("com.x"); }, "isAppInstalled", {S("com.x")}},
      {[] { CorvaneNativeBridge::IsFacebookInstalled(); }, "isFacebookInstalled", {}},
      {[] { CorvaneNativeBridge::OpenNotifycationSetting(); }, "openNotificationSetting", {}},
      {[] { CorvaneNativeBridge::ShowPrivacy("t", "m", "lt", "lu", "a", "c", "r"); },
       "popupPrivacy",
       {S("t"), S("m"), S("lt"), S("lu"), S("a"), S("c"), S("r")}},
      {[] { CorvaneNativeBridge::OpenFacebookAndroid("fb://page", "42"); }, "openFacebookPage", {S("fb://page"), S("42")}},
      {[] { CorvaneNativeBridge::OpenTwitterAndroid("cook", "43"); }, "openTwitterPage", {S("cook"), S("43")}},
      {[] { CorvaneNativeBridge::OpenInstagramAndroid("cook", "44"); }, "openInstagramPage", {S("cook"), S("44")}},
      {[] { CorvaneNativeBridge::getDeivceId(); }, "getDeviceId", {}},
      {[] { CorvaneNativeBridge::getAndroidID(); }, "getAndroidID", {}},
      {[] { CorvaneNativeBridge::getIMEI(); }, "getIMEI", {}},
      {[] { CorvaneNativeBridge::getMacAddress(); }, "getMacAddress", {}},
      {[] { CorvaneNativeBridge::LoadSound("click"); }, "loadSound", {S("click")}},
      {[] { CorvaneNativeBridge::PlaySound("click", true); }, "playSound", {S("click"), true}},
      {[] { CorvaneNativeBridge::StopSound(7); }, "stopSound", {7}},
      {[] { CorvaneNativeBridge::PauseAllSound(); }, "pauseAllSound", {}},
      {[] { CorvaneNativeBridge::ResumeAllSound(); }, "resumeAllSound", {}},
      {[] { CorvaneNativeBridge::ReleaseSoundPool(); }, "releaseSoundPool", {}},
      {[] { CorvaneNativeBridge::InitSound("sounds/"); }, "initSoundPool", {S("sounds/")}},
      {[] { CorvaneNativeBridge::TestSound(); }, "testSound", {}},
      {[] { CorvaneNativeBridge::RequestInAppUpdate(); }, "RequestAppUpdate", {}},
      {[] { CorvaneNativeBridge::FBMessagerShare("l", "i", "p", "t", "s", "b"); },
       "FBMessagerShare",
       {S("l"), S("i"), S("p"), S("t"), S("s"), S("b")}},
      {[] { CorvaneNativeBridge::isFaceBookAccessTokenActive(); }, "isFaceBookAccessTokenActive", {}},
      {[] { CorvaneNativeBridge::isFacebookDataAccessExpired(); }, "isFacebookDataAccessExpired", {}},
      {[] { CorvaneNativeBridge::IsUserNotificationEnabled(); }, "isUserNotificationEnabled", {}},
      {[] { CorvaneNativeBridge::Copy("text"); }, "copy", {S("text")}},
      {[] { CorvaneNativeBridge::Paste(); }, "paste", {}},
      {[] { CorvaneNativeBridge::RequestAndLoadInterstitialAd(); }, "requestAndLoadInterstitialAd", {}},
      {[] { CorvaneNativeBridge::IsInterstitialAdReady(); }, "isInterstitialAdReady", {}},
      {[] { CorvaneNativeBridge::TryShowInterstitialAd(); }, "tryShowInterstitialAd", {}},
      {[] { CorvaneNativeBridge::RequestAndLoadRVAd(); }, "requestAndLoadRVAd", {}},
      {[] { CorvaneNativeBridge::IsRVAdReady(); }, "isRVAdReady", {}},
      {[] { CorvaneNativeBridge::TryShowRVAd(); }, "tryShowRVAd", {}},
  };
  CorvaneNativeBridge::IsInitialized();
  for (const Case& c : cases) {
    std::size_t before = AndroidNative::Calls().size();
    c.call();
    ASSERT_EQ(AndroidNative::Calls().size(), before + 1) << c.method;
    const NativeCall& made = AndroidNative::Calls().back();
    EXPECT_EQ(made.receiver, NativeCall::Receiver::BridgeClass) << c.method;
    EXPECT_EQ(made.method, c.method);
    EXPECT_EQ(made.args, c.args) << c.method;
  }
}

TEST_F(NativeBridgeTest, DefaultAnswersClaimNothing) {
  engine::SystemInfo::SetDeviceUniqueIdentifier("machine-1");
  EXPECT_FALSE(CorvaneNativeBridge::IsAppInstalled("com.x"));
  EXPECT_FALSE(CorvaneNativeBridge::IsFacebookInstalled());
  EXPECT_FALSE(CorvaneNativeBridge::FBMessagerShare("l", "i", "p", "t", "s", "b"));
  EXPECT_FALSE(CorvaneNativeBridge::isFaceBookAccessTokenActive());
  EXPECT_TRUE(CorvaneNativeBridge::isFacebookDataAccessExpired());
  EXPECT_FALSE(CorvaneNativeBridge::IsUserNotificationEnabled());
  EXPECT_FALSE(CorvaneNativeBridge::IsInterstitialAdReady());
  EXPECT_FALSE(CorvaneNativeBridge::IsRVAdReady());
  EXPECT_EQ(CorvaneNativeBridge::LoadSound("click"), -1);
  EXPECT_EQ(CorvaneNativeBridge::PlaySound("click", false), -1);
  EXPECT_EQ(CorvaneNativeBridge::getAndroidID(), "");
  EXPECT_EQ(CorvaneNativeBridge::getIMEI(), "");
  EXPECT_EQ(CorvaneNativeBridge::getMacAddress(), "");
  EXPECT_EQ(CorvaneNativeBridge::getDeivceId(), "machine-1");
  EXPECT_EQ(CorvaneNativeBridge::Paste(), "");
  CorvaneNativeBridge::Copy("player 1F2E");
  EXPECT_EQ(CorvaneNativeBridge::Paste(), "player 1F2E");
}

TEST_F(NativeBridgeTest, DefaultVersionCodeAndDeviceType) {
  struct Case {
    const char* version;
    engine::RuntimePlatform platform;
    int code;
    const char* type;
  } cases[] = {{"2.3.4", engine::RuntimePlatform::Android, 20304, "Handheld"},
               {"1.10", engine::RuntimePlatform::IPhonePlayer, 11000, "Handheld"},
               {"beta", engine::RuntimePlatform::LinuxPlayer, 0, "Desktop"}};
  for (const Case& c : cases) {
    engine::World::Reset();
    engine::Application::SetVersion(c.version);
    engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(CorvaneNativeBridge::GetVersionCode(), c.code) << c.version;
    EXPECT_EQ(CorvaneNativeBridge::getDeviceType(), c.type) << c.version;
  }
}

TEST_F(NativeBridgeTest, AnswersAndFailuresCanBePosed) {
  AndroidNative::SetAnswer("isAppInstalled", true);
  AndroidNative::SetAnswer("getAndroidID", S("a1b2"));
  EXPECT_TRUE(CorvaneNativeBridge::IsAppInstalled("com.x"));
  EXPECT_EQ(CorvaneNativeBridge::getAndroidID(), "a1b2");

  // A native failure or a result of the wrong type reaches the caller.
  AndroidNative::SetAnswer("isRVAdReady", S("yes"));
  EXPECT_THROW(CorvaneNativeBridge::IsRVAdReady(), NativeCallError);
  AndroidNative::SetFailure("copy", "clipboard service missing");
  EXPECT_THROW(CorvaneNativeBridge::Copy("x"), NativeCallError);
  EXPECT_THROW(AndroidNative::CallStatic("getSerialNumber", {}), NativeCallError) << "not offered";

  // A fresh world is a fresh device.
  engine::World::Reset();
  EXPECT_FALSE(CorvaneNativeBridge::IsAppInstalled("com.x"));
  EXPECT_NO_THROW(CorvaneNativeBridge::Copy("x"));
}

TEST_F(NativeBridgeTest, HardwareIdentifiersReachTheCallerAndNeverTheLog) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  AndroidNative::SetAnswer("getIMEI", S("356938035643809"));
  AndroidNative::SetAnswer("getMacAddress", S("a4:5e:60:c2:11:7f"));
  EXPECT_EQ(CorvaneNativeBridge::getIMEI(), "356938035643809");
  EXPECT_EQ(CorvaneNativeBridge::getMacAddress(), "a4:5e:60:c2:11:7f");
  // A wrong answer type reaches the caller; its message names only the method.
  AndroidNative::SetAnswer("getIMEI", 356938);
  try {
    CorvaneNativeBridge::getIMEI();
    ADD_FAILURE() << "a number for a text must throw";
  } catch (const NativeCallError& e) {
    EXPECT_EQ(std::string(e.what()).find("356938"), std::string::npos);
  }
  // Unreached (no current activity), they answer "" and only the method is named.
  engine::World::Reset();
  engine::Debug::SetHandler(log);
  AndroidNative::SetHasActivity(false);
  AndroidNative::SetAnswer("getIMEI", S("356938035643809"));
  EXPECT_EQ(CorvaneNativeBridge::getIMEI(), "");
  EXPECT_EQ(CorvaneNativeBridge::getMacAddress(), "");
  for (const auto& entry : log->entries) {
    EXPECT_EQ(entry.second.find("356938"), std::string::npos) << entry.second;
    EXPECT_EQ(entry.second.find("a4:5e"), std::string::npos) << entry.second;
  }
  engine::Debug::SetHandler(nullptr);
}

TEST_F(NativeBridgeTest, PlaySoundWithSoundsOffNeverReachesTheNativeSide) {
  Audio::AudioManager::SoundClose(true);
  AndroidNative::SetAnswer("playSound", 5);
  EXPECT_EQ(CorvaneNativeBridge::PlaySound("click", false), -1);
  EXPECT_TRUE(AndroidNative::CallsOf("playSound").empty());
  Audio::AudioManager::SoundClose(false);
  EXPECT_EQ(CorvaneNativeBridge::PlaySound("click", false), 5);
  EXPECT_EQ(AndroidNative::CallsOf("playSound").size(), 1u);
}

TEST_F(NativeBridgeTest, ReauthorisationAnswersAfterTheSecondRefresh) {
  std::vector<std::function<void()>> pending;
  CorvaneNativeBridge::SetAccessTokenRefresher([&](std::function<void()> answered) { pending.push_back(answered); });
  std::vector<int> results;
  CorvaneNativeBridge::ReauthorizeFacebookDataAccess([&](int r) { results.push_back(r); });
  EXPECT_EQ(AndroidNative::CallsOf("reauthorizeFacebookDataAccess").size(), 1u);
  ASSERT_EQ(pending.size(), 1u);
  AndroidNative::SetAnswer("isFacebookDataAccessExpired", false);
  pending[0]();
  ASSERT_EQ(pending.size(), 2u) << "a second refresh follows the first";
  EXPECT_TRUE(results.empty());
  pending[1]();
  EXPECT_EQ(results, std::vector<int>{1});

  // Still expired afterwards: 0. Without a callback nothing is reported.
  AndroidNative::SetAnswer("isFacebookDataAccessExpired", true);
  CorvaneNativeBridge::ReauthorizeFacebookDataAccess([&](int r) { results.push_back(r); });
  pending[2]();
  pending[3]();
  EXPECT_EQ(results, (std::vector<int>{1, 0}));
  CorvaneNativeBridge::ReauthorizeFacebookDataAccess(nullptr);
  pending[4]();
  EXPECT_NO_THROW(pending[5]());
}

TEST_F(NativeBridgeTest, AndroidApiLevelAndScreenOrientation) {
  engine::SystemInfo::SetOperatingSystem("Android OS 11 / API-30 (RP1A.200720.011)");
  EXPECT_EQ(CorvaneNativeBridge::GetAndroidSDKVersion(), 30);
  AndroidNative::SetSdkInt(33);
  EXPECT_EQ(CorvaneNativeBridge::GetAndroidSDKVersion(), 33);
  AndroidNative::SetSdkInt(std::nullopt);
  engine::SystemInfo::SetOperatingSystem("Linux 6.1.0");
  EXPECT_THROW(CorvaneNativeBridge::GetAndroidSDKVersion(), NativeCallError);

  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  EXPECT_EQ(CorvaneNativeBridge::GetScreenOrientation(), 4);
}

}  // namespace
