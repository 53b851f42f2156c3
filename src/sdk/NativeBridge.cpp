/*
 * Carries the game's calls to the Android bridge class, here a simulated one that logs each call
 * and looks up its reply. Forwarded CorvaneNativeBridge operations go through Forward, whose call
 * to B() initialises the bridge on first use, then through AndroidNative::CallStatic, which
 * records the call, applies a posed failure and picks a posed or default answer. The native side's
 * state lives in N() and the game's in RawState(), and a world reset clears both. An activity,
 * answers or failures meant to affect initialisation must therefore be posed before the first use.
 */
#include "sdk/NativeBridge.h"

#include <charconv>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "sdk/AudioManager.h"
#include "sdk/Ciphers.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit {
namespace {

constexpr const char* kUnitTableResource = "AppLovinSetting";

// ---- The Android stand-in ----

// The version text "a.b.c" packed as a*10000 + b*100 + c (missing or
// unreadable parts count 0), the code the save's device data uses too.
std::int32_t PackedVersionCode(const std::string& text) {
  // Reading stops at the first part that is not a number or is not followed by a dot, leaving
  // later parts 0. "1.12.3" gives 10000 + 1200 + 3 = 11203, "2.5" gives 20500, and "1.x.3" gives
  // 10000, as the 3 is never reached.
  std::int32_t parts[3] = {0, 0, 0};
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < 3 && p < end; ++i) {
    auto [next, ec] = std::from_chars(p, end, parts[i]);
    if (ec != std::errc()) break;
    p = next;
    if (p < end && *p == '.') ++p;
    else break;
  }
  return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

bool PosingAsPhone() {
  auto p = engine::Application::Platform();
  return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// What tests can pose and what the calls left behind. Entries in answers and failures are keyed by
// method name; failures count for both receivers, answers only for the bridge class. An empty
// sdkInt means that the level is read from the operating-system text.
struct NativeState {
  bool hooked = false;
  bool hasActivity = true;
  std::map<std::string, NativeValue> answers;
  std::map<std::string, std::string> failures;
  std::optional<std::int32_t> sdkInt;
  std::vector<NativeCall> calls;
  std::string clipboard;
};

NativeState& N() {
  static NativeState s;
  if (!s.hooked) {
    s.hooked = true;
    engine::World::AddResetHook([] { N() = NativeState{}; });
  }
  return s;
}

// The bridge class's methods with their answers when no test set one.
std::optional<NativeValue> DefaultStaticAnswer(const std::string& method) {
  static const std::map<std::string, NativeValue> fixed = {
      {"initialize", {}},
      {"getAndroidID", std::string()},
      {"getIMEI", std::string()},
      {"getMacAddress", std::string()},
      {"isAppInstalled", false},
      {"isFacebookInstalled", false},
      {"openNotificationSetting", {}},
      {"popupPrivacy", {}},
      {"openFacebookPage", {}},
      {"openTwitterPage", {}},
      {"openInstagramPage", {}},
      {"loadSound", -1},
      {"playSound", -1},
      {"stopSound", {}},
      {"pauseAllSound", {}},
      {"resumeAllSound", {}},
      {"releaseSoundPool", {}},
      {"initSoundPool", {}},
      {"testSound", {}},
      {"RequestAppUpdate", {}},
      {"FBMessagerShare", false},
      {"isFaceBookAccessTokenActive", false},
      {"isFacebookDataAccessExpired", true},
      {"reauthorizeFacebookDataAccess", {}},
      {"isUserNotificationEnabled", false},
      {"copy", {}},
      {"requestAndLoadInterstitialAd", {}},
      {"isInterstitialAdReady", false},
      {"tryShowInterstitialAd", {}},
      {"requestAndLoadRVAd", {}},
      {"isRVAdReady", false},
      {"tryShowRVAd", {}},
  };
  // Fixed answers come first; the rest are worked out at each call, so they follow the engine's
  // current version and platform and the current clipboard.
  if (auto it = fixed.find(method); it != fixed.end()) return it->second;
  if (method == "getVersionName") return engine::Application::Version();
  if (method == "getVersionCode") return PackedVersionCode(engine::Application::Version());
  if (method == "getDeviceType") return std::string(PosingAsPhone() ? "Handheld" : "Desktop");
  if (method == "getDeviceId") return engine::SystemInfo::DeviceUniqueIdentifier();
  if (method == "paste") return N().clipboard;
  // Marks an unknown method, which CallStatic turns into an error. A known method without a result
  // returns a present value holding monostate instead.
  return std::nullopt;
}

void Record(NativeCall::Receiver receiver, const std::string& method, const std::vector<NativeValue>& args) {
  // Recorded before the failure check, so a call posed as failing still appears in Calls().
  N().calls.push_back({receiver, method, args});
  if (auto it = N().failures.find(method); it != N().failures.end()) throw NativeCallError(it->second);
}

template <class T>
T Expect(const NativeValue& value, const std::string& method) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw NativeCallError("native method \"" + method + "\" answered a value of another type");
}

// ---- The game's side ----

struct BridgeState {
  bool started = false;
  bool initialized = false;
  std::string versionName;
  std::int32_t versionCode = 0;
  std::string deviceType;
  CorvaneNativeBridge::AccessTokenRefresher refresher;
};

// Gives the state without initialising the bridge, for code that must not count as first use. The
// hook flag lies outside the state, so the reset lambda has to clear it separately for the next
// use to register again.
BridgeState& RawState() {
  static BridgeState s;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::AddResetHook([] {
      RawState() = BridgeState{};
      hooked = false;
    });
  }
  return s;
}

struct UnitIds {
  std::string interstitial, rewardedVideo;
};

std::string MemberText(const nlohmann::json& entry, const char* member) {
  auto it = entry.find(member);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// This app's entry of the advertising unit table; empty ids when the table is
// missing, unreadable or has no entry for the app.
UnitIds ReadUnitIds() {
  auto text = engine::Resources::LoadText(kUnitTableResource);
  if (!text) return {};
  auto plain = Asset::EncryptDecrypt::Decrypt(*text);
  if (!plain) {
    engine::Debug::LogWarning(std::string("[native] ") + kUnitTableResource + " cannot be deciphered (" +
                              plain.error + "); advert unit ids left empty");
    return {};
  }
  // With exceptions switched off, unparsable text yields a discarded value, which is not an array
  // and so takes the warning path below.
  nlohmann::json table = nlohmann::json::parse(*plain, nullptr, false);
  if (!table.is_array()) {
    engine::Debug::LogWarning(std::string("[native] ") + kUnitTableResource +
                              " is not a JSON array; advert unit ids left empty");
    return {};
  }
  const std::string& package = engine::Application::Identifier();
  for (const auto& entry : table) {
    if (!entry.is_object()) continue;
    // The first entry with this package wins; an id that is absent or not a string comes back
    // empty without affecting the other.
    if (MemberText(entry, "package") == package) return {MemberText(entry, "inter-a"), MemberText(entry, "rv-a")};
  }
  return {};
}

void Initialize(BridgeState& s) {
  // Read ahead of the activity check, so an unusable table is logged even when the bridge stays
  // uninitialised.
  UnitIds ids = ReadUnitIds();
  if (!AndroidNative::HasActivity()) return;
  try {
    NativeValue context = AndroidNative::CallActivity("getApplicationContext", {});
    AndroidNative::CallStatic("initialize", {context, NativeHandle{"activity"}, ids.interstitial, ids.rewardedVideo});
    // Set before the reads below: if one of them fails, forwarded calls still go through. With
    // getVersionCode posed as failing, the name is kept, the code stays 0, the device type stays
    // empty and IsInitialized answers true.
    s.initialized = true;
    s.versionName = Expect<std::string>(AndroidNative::CallStatic("getVersionName", {}), "getVersionName");
    s.versionCode = Expect<std::int32_t>(AndroidNative::CallStatic("getVersionCode", {}), "getVersionCode");
    s.deviceType = Expect<std::string>(AndroidNative::CallStatic("getDeviceType", {}), "getDeviceType");
  } catch (const NativeCallError& e) {
    // Whatever was read stays; the rest keeps its default.
    engine::Debug::LogError(std::string("[native] bridge initialisation failed: ") + e.what());
  }
}

// Initialised on first use; a world reset starts over.
BridgeState& B() {
  BridgeState& s = RawState();
  if (!s.started) {
    // Set whatever the outcome, so a failed initialisation is not tried again; an activity that
    // appears later is noticed only after a world reset.
    s.started = true;
    Initialize(s);
  }
  return s;
}

// A forwarded call; without an initialised bridge class nothing is reached.
std::optional<NativeValue> Forward(const std::string& method, std::vector<NativeValue> args = {}) {
  // An empty optional means not reached, which the typed wrappers turn into their fallback; a
  // reached call without a result returns monostate. Nothing is caught here, so a NativeCallError
  // travels on to the caller.
  if (!B().initialized) {
    DebugUtil::LogWarning("[native] bridge not initialised; {0} not called", method);
    return std::nullopt;
  }
  return AndroidNative::CallStatic(method, std::move(args));
}

bool ForwardBool(const std::string& method, std::vector<NativeValue> args, bool whenNotReached) {
  auto v = Forward(method, std::move(args));
  return v ? Expect<bool>(*v, method) : whenNotReached;
}

std::int32_t ForwardInt(const std::string& method, std::vector<NativeValue> args) {
  auto v = Forward(method, std::move(args));
  return v ? Expect<std::int32_t>(*v, method) : -1;
}

std::string ForwardText(const std::string& method) {
  auto v = Forward(method);
  return v ? Expect<std::string>(*v, method) : std::string();
}

void RefreshAccessToken(std::function<void()> answered) {
  auto& refresher = RawState().refresher;
  if (refresher) {
    refresher(std::move(answered));
    return;
  }
  engine::WarnSeamUnfilled("CorvaneNativeBridge.SetAccessTokenRefresher", "the social SDK's token is not refreshed");
  answered();
}

}  // namespace

// ---- AndroidNative ----

NativeValue AndroidNative::CallStatic(const std::string& method, std::vector<NativeValue> args) {
  // Must come first: a posed failure throws here, before a failing "copy" could change the
  // clipboard.
  Record(NativeCall::Receiver::BridgeClass, method, args);
  if (method == "copy" && !args.empty())
    if (const auto* text = std::get_if<std::string>(&args[0])) N().clipboard = *text;
  // A posed answer beats the default and also makes a method known that the default table lacks;
  // one set for "paste" hides the clipboard.
  if (auto it = N().answers.find(method); it != N().answers.end()) return it->second;
  if (auto answer = DefaultStaticAnswer(method)) return *answer;
  throw NativeCallError(std::string("no static method \"") + method + "\" in " + kBridgeClassName);
}

NativeValue AndroidNative::CallActivity(const std::string& method, std::vector<NativeValue> args) {
  // Checked ahead of Record, so without an activity the call leaves no trace in Calls(), unlike a
  // posed failure.
  if (!N().hasActivity) throw NativeCallError("no current activity for \"" + method + "\"");
  Record(NativeCall::Receiver::Activity, method, args);
  if (method == "getApplicationContext") return NativeHandle{"applicationContext"};
  if (method == "ScheduleLocalNotification" || method == "CancelNotification") return {};
  throw NativeCallError("no method \"" + method + "\" on the current activity");
}

std::int32_t AndroidNative::SdkInt() {
  // A posed level wins. Otherwise the digits behind the first "API-" count: in "Android OS 11 /
  // API-30" parsing starts four characters past the start of the match and gives 30.
  if (N().sdkInt) return *N().sdkInt;
  const std::string& os = engine::SystemInfo::OperatingSystem();
  auto at = os.find("API-");
  std::int32_t level = 0;
  if (at != std::string::npos) {
    const char* begin = os.data() + at + 4;
    auto [end, ec] = std::from_chars(begin, os.data() + os.size(), level);
    if (ec == std::errc() && end != begin) return level;
  }
  throw NativeCallError("android.os.Build$VERSION.SDK_INT: no Android API level in \"" + os + "\"");
}

bool AndroidNative::HasActivity() { return N().hasActivity; }
void AndroidNative::SetHasActivity(bool present) { N().hasActivity = present; }
void AndroidNative::SetAnswer(const std::string& method, NativeValue answer) { N().answers[method] = std::move(answer); }
void AndroidNative::SetFailure(const std::string& method, std::string message) {
  N().failures[method] = std::move(message);
}
void AndroidNative::SetSdkInt(std::optional<std::int32_t> level) { N().sdkInt = level; }
const std::vector<NativeCall>& AndroidNative::Calls() { return N().calls; }

std::vector<NativeCall> AndroidNative::CallsOf(const std::string& method) {
  std::vector<NativeCall> out;
  for (const NativeCall& c : N().calls)
    if (c.method == method) out.push_back(c);
  return out;
}

void AndroidNative::Reset() {
  // Only the native side is cleared. A bridge that was already initialised stays so and keeps the
  // version and device type it read.
  N() = NativeState{};
  N();  // registers the reset hook again
}

// ---- CorvaneNativeBridge ----

const std::string& CorvaneNativeBridge::GetVersionName() { return B().versionName; }
// The version and device type are read once at initialisation, so an answer posed afterwards does
// not change them.
std::int32_t CorvaneNativeBridge::GetVersionCode() { return B().versionCode; }
const std::string& CorvaneNativeBridge::getDeviceType() { return B().deviceType; }
std::int32_t CorvaneNativeBridge::GetAndroidSDKVersion() { return AndroidNative::SdkInt(); }
std::int32_t CorvaneNativeBridge::GetScreenOrientation() {
  return static_cast<std::int32_t>(engine::Screen::Orientation());
}
bool CorvaneNativeBridge::IsInitialized() { return B().initialized; }

bool CorvaneNativeBridge::IsAppInstalled(const std::string& packageName) {
  return ForwardBool("isAppInstalled", {packageName}, false);
}
bool CorvaneNativeBridge::IsFacebookInstalled() { return ForwardBool("isFacebookInstalled", {}, false); }
void CorvaneNativeBridge::OpenNotifycationSetting() { Forward("openNotificationSetting"); }
void CorvaneNativeBridge::ShowPrivacy(const std::string& title, const std::string& message,
                                      const std::string& linkTitle, const std::string& linkUrl,
                                      const std::string& agreeTitle, const std::string& cancelTitle,
                                      const std::string& receiverName) {
  Forward("popupPrivacy", {title, message, linkTitle, linkUrl, agreeTitle, cancelTitle, receiverName});
}
void CorvaneNativeBridge::OpenFacebookAndroid(const std::string& facebookUrl, const std::string& pageId) {
  Forward("openFacebookPage", {facebookUrl, pageId});
}
void CorvaneNativeBridge::OpenTwitterAndroid(const std::string& name, const std::string& pageId) {
  Forward("openTwitterPage", {name, pageId});
}
void CorvaneNativeBridge::OpenInstagramAndroid(const std::string& name, const std::string& pageId) {
  Forward("openInstagramPage", {name, pageId});
}
std::string CorvaneNativeBridge::getDeivceId() { return ForwardText("getDeviceId"); }
std::string CorvaneNativeBridge::getAndroidID() { return ForwardText("getAndroidID"); }
std::string CorvaneNativeBridge::getIMEI() { return ForwardText("getIMEI"); }
std::string CorvaneNativeBridge::getMacAddress() { return ForwardText("getMacAddress"); }
std::int32_t CorvaneNativeBridge::LoadSound(const std::string& soundName) { return ForwardInt("loadSound", {soundName}); }

std::int32_t CorvaneNativeBridge::PlaySound(const std::string& soundName, bool loop) {
  // Returns ahead of Forward, so while sounds are off no "playSound" call is recorded.
  if (Audio::AudioManager::SoundClose()) return -1;
  return ForwardInt("playSound", {soundName, loop});
}

void CorvaneNativeBridge::StopSound(std::int32_t soundId) { Forward("stopSound", {soundId}); }
void CorvaneNativeBridge::PauseAllSound() { Forward("pauseAllSound"); }
void CorvaneNativeBridge::ResumeAllSound() { Forward("resumeAllSound"); }
void CorvaneNativeBridge::ReleaseSoundPool() { Forward("releaseSoundPool"); }
void CorvaneNativeBridge::InitSound(const std::string& path) { Forward("initSoundPool", {path}); }
void CorvaneNativeBridge::TestSound() { Forward("testSound"); }
// The native name differs from this method's and starts with a capital; the lookup goes by exact
// spelling, so it has to match the table's key.
void CorvaneNativeBridge::RequestInAppUpdate() { Forward("RequestAppUpdate"); }

bool CorvaneNativeBridge::FBMessagerShare(const std::string& linkUrl, const std::string& imageUrl,
                                          const std::string& pageId, const std::string& title,
                                          const std::string& subTitle, const std::string& buttonText) {
  return ForwardBool("FBMessagerShare", {linkUrl, imageUrl, pageId, title, subTitle, buttonText}, false);
}
bool CorvaneNativeBridge::isFaceBookAccessTokenActive() { return ForwardBool("isFaceBookAccessTokenActive", {}, false); }
// Unreached, the data access counts as lapsed: there is none to use.
bool CorvaneNativeBridge::isFacebookDataAccessExpired() { return ForwardBool("isFacebookDataAccessExpired", {}, true); }

void CorvaneNativeBridge::ReauthorizeFacebookDataAccess(std::function<void(std::int32_t)> callback) {
  // A failure thrown here reaches the caller before any refresh starts, and the callback is then
  // not called.
  Forward("reauthorizeFacebookDataAccess");
  // The second refresh starts only once the first has answered, and the expiry is asked after
  // both. The callback moves along with the first answer, so a refresher must answer once only.
  // Without a refresher, and with the default answers, the callback gets 0 before this method
  // returns.
  RefreshAccessToken([callback = std::move(callback)]() mutable {
    RefreshAccessToken([callback = std::move(callback)] {
      if (callback) callback(isFacebookDataAccessExpired() ? 0 : 1);
    });
  });
}

bool CorvaneNativeBridge::IsUserNotificationEnabled() { return ForwardBool("isUserNotificationEnabled", {}, false); }
// Copy and Paste meet in the native state's clipboard; with the bridge uninitialised, Copy stores
// nothing and Paste gives an empty text.
void CorvaneNativeBridge::Copy(const std::string& text) { Forward("copy", {text}); }
std::string CorvaneNativeBridge::Paste() { return ForwardText("paste"); }
void CorvaneNativeBridge::RequestAndLoadInterstitialAd() { Forward("requestAndLoadInterstitialAd"); }
bool CorvaneNativeBridge::IsInterstitialAdReady() { return ForwardBool("isInterstitialAdReady", {}, false); }
void CorvaneNativeBridge::TryShowInterstitialAd() { Forward("tryShowInterstitialAd"); }
void CorvaneNativeBridge::RequestAndLoadRVAd() { Forward("requestAndLoadRVAd"); }
bool CorvaneNativeBridge::IsRVAdReady() { return ForwardBool("isRVAdReady", {}, false); }
void CorvaneNativeBridge::TryShowRVAd() { Forward("tryShowRVAd"); }

void CorvaneNativeBridge::SetAccessTokenRefresher(AccessTokenRefresher refresher) {
  // Uses RawState, so registering does not initialise the bridge. A world reset drops the
  // refresher, after which it has to be registered again.
  RawState().refresher = std::move(refresher);
}

std::int32_t CorvaneNativeBridge::PackVersionCode(const std::string& versionText) {
  return PackedVersionCode(versionText);
}

}  // namespace CorvaneKit
