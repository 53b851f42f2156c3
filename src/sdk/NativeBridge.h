#pragma once
// The bridge to the app's Android side: the bridge class
// "com.corvane.CorvaneNativeBridge" (static methods called by name) and the
// engine's current activity.
//
// There is no Android under this build. `AndroidNative` stands in for it: it
// records every call that reaches it (receiver, method name, arguments in
// order) and answers from a table that tests may change. The default answers
// say what this machine really has, never that something worked:
//   getVersionName          the app version (engine)
//   getVersionCode          the app version "a.b.c" packed as a*10000 + b*100 + c
//   getDeviceType           "Handheld" when posing as a phone, else "Desktop"
//   getDeviceId             the machine's unique identifier (engine)
//   getAndroidID, getIMEI, getMacAddress
//                           "" (this machine has no such ids, as a phone
//                           that withholds them from apps answers)
//   isAppInstalled, isFacebookInstalled, FBMessagerShare,
//   isFaceBookAccessTokenActive, isUserNotificationEnabled,
//   isInterstitialAdReady, isRVAdReady                              false
//   isFacebookDataAccessExpired  true (no Facebook data access is held)
//   loadSound, playSound    -1 (no sound pool)
//   copy / paste            an in-process clipboard ("" until something is copied)
//   every other listed method: no result (the call is only recorded)
// A method the table does not know, an answer of the wrong type or a method
// posed as failing throws NativeCallError, as a failing native call would.
// By default a current activity exists (so the bridge initialises) and the
// Android API level is read from the operating-system text ("... API-30 ...").
// A world reset restores all of this. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace CorvaneKit {

// A native object handed over as an argument ("applicationContext", "activity").
struct NativeHandle {
  std::string name;
  bool operator==(const NativeHandle&) const = default;
};

// An argument or a result: none, a flag, a 32-bit number, a text or an object.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::string, NativeHandle>;

struct NativeCall {
  enum class Receiver { BridgeClass, Activity };
  Receiver receiver = Receiver::BridgeClass;
  std::string method;
  std::vector<NativeValue> args;
  bool operator==(const NativeCall&) const = default;
};

class NativeCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stand-in for the Android side.
class AndroidNative {
 public:
  static constexpr const char* kBridgeClassName = "com.corvane.CorvaneNativeBridge";

  // A static method of the bridge class / an instance method of the current
  // activity. Recorded, then answered (or thrown, see above).
  static NativeValue CallStatic(const std::string& method, std::vector<NativeValue> args);
  static NativeValue CallActivity(const std::string& method, std::vector<NativeValue> args);
  // android.os.Build$VERSION.SDK_INT; throws when none is posed and the
  // operating-system text carries no API level.
  static std::int32_t SdkInt();

  static bool HasActivity();
  static void SetHasActivity(bool present);
  // Replaces the answer of a bridge-class method.
  static void SetAnswer(const std::string& method, NativeValue answer);
  // Makes every later call of `method` (either receiver) throw with `message`.
  static void SetFailure(const std::string& method, std::string message);
  static void SetSdkInt(std::optional<std::int32_t> level);

  // Every call since the last reset, in order.
  static const std::vector<NativeCall>& Calls();
  static std::vector<NativeCall> CallsOf(const std::string& method);
  static void Reset();
};

// The game's side of the bridge. Initialised once, on first use: reads this
// app's advertising unit ids from the enciphered resource "AppLovinSetting",
// initialises the bridge class with them and reads the native version name,
// version code and device type. Without a current activity the bridge class is
// left uninitialised: the three native values keep their defaults ("", 0, "")
// and the forwarded operations reach nothing, answering false, "" or -1
// (isFacebookDataAccessExpired: true).
class CorvaneNativeBridge {
 public:
  // ---- Answered here ----
  static const std::string& GetVersionName();
  static std::int32_t GetVersionCode();
  // The version text "a.b.c" packed as a*10000 + b*100 + c (missing or
  // unreadable parts count 0): the native version code of a build.
  static std::int32_t PackVersionCode(const std::string& versionText);
  static const std::string& getDeviceType();
  static std::int32_t GetAndroidSDKVersion();  // a failure reaches the caller
  static std::int32_t GetScreenOrientation();  // Unknown 0 .. LandscapeRight 4
  static bool IsNotificationPermissionOpen() { return true; }
  static std::string GetDataFromKeyChain(const std::string& /*key*/) { return {}; }
  static void SaveDataToKeyChain(const std::string& /*key*/, const std::string& /*data*/) {}
  static void OpenSettingIOS() {}
  static void OpenAppStoreRate(const std::string& /*rateUrl*/) {}
  static void ShowRateUsViewController(const std::string& /*url*/, const std::string& /*title*/,
                                       const std::string& /*message*/, const std::string& /*rateButtonText*/,
                                       const std::string& /*laterButtonText*/, const std::string& /*noButtonText*/,
                                       const std::string& /*receiverName*/) {}
  static void RequestTrackingAuthorization(const std::string& /*receiverName*/) {}
  static bool NeedTrackingAuthorization() { return false; }
  static std::int32_t ATTStatus() { return -1; }
  static bool IOSSAvailableFourteenFive() { return false; }

  // ---- Forwarded to the bridge class; a native failure reaches the caller ----
  static bool IsAppInstalled(const std::string& packageName);
  static bool IsFacebookInstalled();
  static void OpenNotifycationSetting();
  static void ShowPrivacy(const std::string& title, const std::string& message, const std::string& linkTitle,
                          const std::string& linkUrl, const std::string& agreeTitle, const std::string& cancelTitle,
                          const std::string& receiverName);
  static void OpenFacebookAndroid(const std::string& facebookUrl, const std::string& pageId);
  static void OpenTwitterAndroid(const std::string& name, const std::string& pageId);
  static void OpenInstagramAndroid(const std::string& name, const std::string& pageId);
  static std::string getDeivceId();
  static std::string getAndroidID();
  // Hardware identifiers: personal data, never written to the log.
  static std::string getIMEI();
  static std::string getMacAddress();
  static std::int32_t LoadSound(const std::string& soundName);
  // -1 without reaching the native side while the SDK audio manager has
  // sounds switched off (SoundClose).
  static std::int32_t PlaySound(const std::string& soundName, bool loop);
  static void StopSound(std::int32_t soundId);
  static void PauseAllSound();
  static void ResumeAllSound();
  static void ReleaseSoundPool();
  static void InitSound(const std::string& path);
  static void TestSound();
  static void RequestInAppUpdate();
  static bool FBMessagerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                              const std::string& title, const std::string& subTitle, const std::string& buttonText);
  static bool isFaceBookAccessTokenActive();
  static bool isFacebookDataAccessExpired();
  // Asks the native side to re-authorise, refreshes the social SDK's access
  // token twice, then calls `callback` (when set) with 1 when the data access
  // is no longer expired, else 0.
  static void ReauthorizeFacebookDataAccess(std::function<void(std::int32_t)> callback);
  static bool IsUserNotificationEnabled();
  static void Copy(const std::string& text);
  static std::string Paste();
  static void RequestAndLoadInterstitialAd();
  static bool IsInterstitialAdReady();
  static void TryShowInterstitialAd();
  static void RequestAndLoadRVAd();
  static bool IsRVAdReady();
  static void TryShowRVAd();

  // ---- Hook of the social SDK ----
  // The social SDK's access-token refresh: starts one and calls `answered`
  // when it is done. Until it registers (or after nullptr) there is no social
  // SDK and each refresh answers at once without refreshing anything.
  using AccessTokenRefresher = std::function<void(std::function<void()> answered)>;
  static void SetAccessTokenRefresher(AccessTokenRefresher refresher);

  // True once the bridge class was initialised (a current activity existed at
  // first use).
  static bool IsInitialized();
};

}  // namespace CorvaneKit
