/*
 * Starts the game's outside services in a fixed order and keeps what each start produced for later
 * callers. Initialize loads the plug-in configuration, then InitializeAllServices takes each
 * plug-in through gate, factory, creation and start, and records the outcome with SetState for
 * StatusLine. Guarded turns an exception in one step into a logged reason, so the following steps
 * still run. Factories have to be installed in Plugins() before Initialize, which does its work
 * only once per instance.
 */
#include "plugins/adaptra/SDK.h"

#include <exception>
#include <locale>

#include "app/GameMainServices.h"
#include "economy/iap/IAPManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "platform/HttpClient.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/GroupProviders.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/PluginsInfoManager.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"

namespace Adaptra {
namespace {

std::unique_ptr<SDK>& Slot() {
  static std::unique_ptr<SDK> s_Instance;
  return s_Instance;
}

// The parentheses matter: with braces the initializer-list constructor would be chosen and give
// the two characters "1*", as 49 is the code of '1'.
const std::string kStars(49, '*');

void Framed(engine::LogType type, std::string_view tag, std::string_view text) {
  const std::string line = kStars + "\n" + std::string(tag) + " " + std::string(text) + "\n" + kStars;
  switch (type) {
    case engine::LogType::Warning: engine::Debug::LogWarning(line); break;
    case engine::LogType::Error:
    case engine::LogType::Exception: engine::Debug::LogError(line); break;
    default: engine::Debug::Log(line); break;
  }
}

std::string Why(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Runs one start-up step; a throw is logged with the step's failure text and
// start-up goes on. Gives the failure reason, empty on success.
template <class F>
std::string Guarded(std::string_view failureText, F&& step) {
  try {
    step();
    return {};
  } catch (...) {
    std::string why = Why(std::current_exception());
    engine::Debug::LogError(std::string(failureText) + why);
    // An empty result means success, so an exception with an empty text is turned into "failed";
    // otherwise StartPlugin would report Ready.
    return why.empty() ? std::string("failed") : why;
  }
}

}  // namespace

const char* ToString(ProviderStatus status) {
  switch (status) {
    case ProviderStatus::Ready: return "ready";
    case ProviderStatus::NotConfigured: return "not configured";
    case ProviderStatus::NotInstalled: return "not installed";
    case ProviderStatus::Failed: return "failed";
  }
  return "failed";
}

SDK& SDK::GetInstance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<SDK>();
    engine::World::AddResetHook([] { Slot().reset(); });
  }
  return *slot;
}

PluginFactories& SDK::Plugins() {
  static PluginFactories factories;
  return factories;
}

// Defined here, where the dispatcher and log group types are complete, because the unique_ptr
// members cannot be destroyed with only the header's forward declarations.
SDK::SDK() = default;
SDK::~SDK() = default;

void SDK::Initialize(bool isLowPowerDevice) {
  if (m_Initialized) return;
  m_Initialized = true;  // before anything else: a failed start is never retried
  try {
    // Number and date texts in the English form whatever the device language.
    std::locale::global(std::locale::classic());
    // Comes first so that a malformed configuration throws before any service is touched; the
    // catch below logs it, the slots stay empty and the status line reads "not started".
    LoadConfig();
    InitializeAllServices(isLowPowerDevice);
  } catch (...) {
    engine::Debug::LogError("exceptions :" + Why(std::current_exception()));
  }
  FormatDebug("plug-ins: " + StatusLine());
}

void SDK::LoadConfig() { PluginsInfoManager::Instance(); }

bool SDK::GetiOSAddSignInWithAppleState() {
  return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer &&
         ConfigurationController::Instance().iOSAddSignInWithApple;
}

// Appends without looking for the name, so call it once per provider and start. The reason of a
// failure is not logged here because Guarded has already logged it.
void SDK::SetState(std::string_view name, ProviderStatus status, std::string detail) {
  m_States.push_back({std::string(name), status, std::move(detail)});
  const std::string line = "Adaptra: " + std::string(name) + " " + ToString(status);
  if (status == ProviderStatus::Ready || status == ProviderStatus::NotConfigured)
    engine::Debug::Log(line);
  else
    engine::Debug::LogWarning(line);
}

namespace {

// One plug-in step: gate, factory, create, store, start, view by kind.
template <class Plugin, class Kind, class StorePlugin, class StoreKind>
ProviderStatus StartPlugin(bool gate, const PluginFactory<Plugin, Kind>& factory, std::string_view seam,
                           std::string_view failureText, std::string& detail, StorePlugin&& storePlugin,
                           StoreKind&& storeKind) {
  // The gate comes before the factory test so that a plug-in that is not configured gives no
  // warning about a missing factory.
  if (!gate) return ProviderStatus::NotConfigured;
  if (!factory) {
    engine::WarnSeamUnfilled(seam, "the plug-in is not started");
    return ProviderStatus::NotInstalled;
  }
  detail = Guarded(failureText, [&] {
    MadePlugin<Kind> made = factory.create();
    if (!made.object || !made.initialize || !made.asKind) throw std::runtime_error("the factory made no plug-in");
    // Stored first, so the plug-in can be found through SDK while it starts. If initialize throws,
    // the object stays stored but the kind slot stays empty: firebasePlugin() is then set while
    // firebase() is null. The accessors cast the void pointer back with static_cast, so a factory
    // must put exactly the Plugin type in object.
    storePlugin(made.object);
    made.initialize();
    storeKind(made.asKind());
  });
  return detail.empty() ? ProviderStatus::Ready : ProviderStatus::Failed;
}

}  // namespace

// A throw inside Guarded cannot stop later steps. The user-agent call in step 12 runs outside it,
// so a throw there skips step 13 and ends in Initialize's catch.
void SDK::InitializeAllServices(bool isLowPowerDevice) {
  PluginFactories& plugins = Plugins();
  PluginsInfoManager& config = PluginsInfoManager::Instance();
  std::string detail;

  // 1. Deep-link receiver.
  if (plugins.deepLinkInit) {
    detail = Guarded("DeepLink init failed: ", [&] { plugins.deepLinkInit(); });
    SetState("DeepLink", detail.empty() ? ProviderStatus::Ready : ProviderStatus::Failed, detail);
  } else {
    engine::WarnSeamUnfilled("SDK::Plugins().deepLinkInit", "deep links are not received");
    SetState("DeepLink", ProviderStatus::NotInstalled);
  }

  // 2. Analytics: stored before its own start, viewed as a provider after it.
  auto status = StartPlugin(
      config.UsePlugin(Constants::FireBase), plugins.firebase, "SDK::Plugins().firebase",
      "Firebase初始化失败 原因：", detail, [&](auto& p) { m_FirebasePlugin = p; },
      [&](auto kind) { m_Firebase = std::move(kind); });
  SetState(Constants::FireBase, status, detail);

  // 3-4. Social login: the dispatcher always exists, the service only once started.
  m_LoginDispatcher = std::make_unique<UserLoginDispatcher>();
  // The empty store callback means that SDK holds this plug-in only through m_LoginService; with a
  // Standard() factory that pointer shares ownership and keeps the object alive.
  status = StartPlugin(
      config.UsePlugin(Constants::FaceBook), plugins.facebook, "SDK::Plugins().facebook",
      "Facebook初始化失败 原因：", detail, [](auto&) {}, [&](auto kind) { m_LoginService = std::move(kind); });
  SetState(Constants::FaceBook, status, detail);

  // 5-6. Sign in with Apple.
  m_AppleLoginDispatcher = std::make_unique<UserLoginDispatcher>();
  // The gate is platform and setting, not PluginsInfoManager, so this plug-in needs no entry in
  // the plug-in configuration.
  status = StartPlugin(
      GetiOSAddSignInWithAppleState(), plugins.apple, "SDK::Plugins().apple", "AppleSignInPlugin初始化失败 原因：",
      detail, [](auto&) {}, [&](auto kind) { m_AppleLoginService = std::move(kind); });
  SetState(Constants::Apple, status, detail);

  // 7. Attribution: stored before its own start, viewed as a provider after it.
  status = StartPlugin(
      config.UsePlugin(Constants::Adjust), plugins.adjust, "SDK::Plugins().adjust", "Adjust初始化失败 原因：", detail,
      [&](auto& p) { m_AdjustPlugin = p; }, [&](auto kind) { m_DataProvider = std::move(kind); });
  SetState(Constants::Adjust, status, detail);

  // 8. The ad-event dispatcher exists before the ads manager subscribes to it.
  m_AdsDispatcher = std::make_unique<AdsEventDispatcher>();

  // 9. Ads manager.
  if (plugins.ads.instance && plugins.ads.initialize) {
    detail = Guarded("广告系统初始化失败 原因：", [&] {
      // Not owned. It is set before initialize, so a manager whose start threw is still reachable
      // through m_AdsManager() and still cleared by DisposePlugin.
      m_AdsManagerRef = plugins.ads.instance();
      if (!m_AdsManagerRef) throw std::runtime_error("no ads manager");
      plugins.ads.initialize(*m_AdsManagerRef, isLowPowerDevice);
    });
    SetState("Ads", detail.empty() ? ProviderStatus::Ready : ProviderStatus::Failed, detail);
  } else {
    engine::WarnSeamUnfilled("SDK::Plugins().ads", "no ads are shown");
    SetState("Ads", ProviderStatus::NotInstalled);
  }

  // 10. Log group (no member).
  m_LogService = std::make_unique<GroupLogProvider>();

  // 11. Store purchases: the one IAPManager instance.
  detail = Guarded("IAP初始化失败 原因：", [&] {
    CorvaneKit::IAPManager::Instance();
    // Reached only when Instance() has returned, so after a failed start iapManager() gives null
    // without calling Instance() again.
    m_HasIapManager = true;
  });
  SetState("IAP", detail.empty() ? ProviderStatus::Ready : ProviderStatus::Failed, detail);

  // 12. The HTTP client's default user agent (downloads and picture fetches send it).
  CorvaneKit::Network::HttpClient::SetDefaultUserAgent(CorvaneKit::DeviceHelper::GetUserAgent());

  // 13. Native interstitial preload.
  Guarded("RequestAndLoadInterstitialAd failed: ", [] { CorvaneKit::CorvaneNativeBridge::RequestAndLoadInterstitialAd(); });
}

CorvaneKit::IAPManager* SDK::iapManager() const {
  return m_HasIapManager ? &CorvaneKit::IAPManager::Instance() : nullptr;
}

// With DeepLink ready and Ads not installed, the text is "DeepLink ready, Ads not installed".
std::string SDK::StatusLine() const {
  std::string out;
  for (const ProviderState& state : m_States) {
    if (!out.empty()) out += ", ";
    out += state.name + " " + ToString(state.status);
  }
  return out.empty() ? "not started" : out;
}

void SDK::DisposePlugin(const std::string& pluginId) {
  if (m_LoginService) m_LoginService->DisposePlugin(pluginId);
  // The ads manager is cleared whatever the id is, and the slots keep their pointers afterwards.
  if (m_AdsManagerRef && Plugins().ads.clear) Plugins().ads.clear(*m_AdsManagerRef);
  if (m_LogService) m_LogService->DisposePlugin(pluginId);
  FormatDebug("DisposePlugin " + pluginId);
}

void SDK::FormatDebug(std::string_view text) { Framed(engine::LogType::Log, "[Adaptra log]", text); }
void SDK::FormatWarning(std::string_view text) { Framed(engine::LogType::Warning, "[Adaptra warning]", text); }
void SDK::FormatError(std::string_view text) { Framed(engine::LogType::Error, "[Adaptra error]", text); }

void InstallSdkFacade() {
  // The lambda looks the SDK up on each call and captures nothing, so it stays usable after a
  // world reset has dropped an instance.
  GameMainServices::Instance().InitializeSdk = [](bool isLowPowerDevice) {
    SDK::GetInstance().Initialize(isLowPowerDevice);
  };
}

}  // namespace Adaptra
