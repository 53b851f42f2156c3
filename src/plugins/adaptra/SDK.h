#pragma once
// The plug-in layer's facade: the one place where the game finds an outside
// service (social and Apple login with their dispatchers, the ads manager and
// its event dispatcher, the analytics plug-ins, the log group, the
// store-purchase manager). Started once at boot, before the save storage and
// the account managers, on the main thread. A service whose plug-in is not
// configured (PluginsInfoManager::UsePlugin), not installed, or whose start
// threw leaves its slot empty (nullptr); every caller tests the slot. The
// dispatchers, the log group and the purchase slot always exist after start.
//
// The facade makes each plug-in through the factory its owner installs
// (SDK::Plugins(), filled by the plug-in's own Install function before
// Initialize); a factory left empty warns once and its slot stays empty.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit {
class IAPManager;
}

namespace Adaptra {

class AdsEventDispatcher;
class AdsManager;
class AdjustPlugin;
class AppleSignInPlugin;
class FacebookSDKPlugin;
class FirebasePlugin;
class GroupLogProvider;
class IDataStatProvider;
class IUserLogin;
class UserLoginDispatcher;

// One plug-in as its factory made it, not yet started: the object itself
// (kept in the plug-in's typed slot), its own start, and its view as a
// provider kind (taken only after the start returned).
template <class Kind>
struct MadePlugin {
  std::shared_ptr<void> object;
  std::function<void()> initialize;
  std::function<std::shared_ptr<Kind>()> asKind;
};

// How the facade makes one plug-in. `Standard()` makes a default-constructed
// Plugin, starts it with its `Initialize()` and views it through its base
// Kind; call it where Plugin is complete (the plug-in's Install):
//   SDK::Plugins().firebase = PluginFactory<FirebasePlugin, IDataStatProvider>::Standard();
template <class Plugin, class Kind>
struct PluginFactory {
  std::function<MadePlugin<Kind>()> create;

  explicit operator bool() const { return static_cast<bool>(create); }

  static PluginFactory Standard() {
    return {[] {
      auto plugin = std::make_shared<Plugin>();
      return MadePlugin<Kind>{plugin, [plugin] { plugin->Initialize(); },
                              [plugin] { return std::shared_ptr<Kind>(plugin); }};
    }};
  }
};

// The ads manager is its own singleton; the facade fetches and starts it.
struct AdsManagerHooks {
  std::function<AdsManager*()> instance;
  std::function<void(AdsManager&, bool isLowPowerDevice)> initialize;
  // AdsManager::Clear (unsubscribes from the ad-event dispatcher).
  std::function<void(AdsManager&)> clear;
};

struct PluginFactories {
  PluginFactory<FirebasePlugin, IDataStatProvider> firebase;
  PluginFactory<FacebookSDKPlugin, IUserLogin> facebook;
  PluginFactory<AppleSignInPlugin, IUserLogin> apple;
  PluginFactory<AdjustPlugin, IDataStatProvider> adjust;
  AdsManagerHooks ads;
  // DeepLinkPlugin::Instance().Init().
  std::function<void()> deepLinkInit;
};

enum class ProviderStatus { Ready, NotConfigured, NotInstalled, Failed };

// One line of the start-up report: a provider and how its start went.
struct ProviderState {
  std::string name;
  ProviderStatus status = ProviderStatus::NotConfigured;
  // The failure text of a failed start (never a secret).
  std::string detail;
};

const char* ToString(ProviderStatus status);

class SDK {
 public:
  // Created (not started) on first use; a world reset drops it (tests).
  static SDK& GetInstance();
  // The factories the plug-in owners install; kept across world resets.
  static PluginFactories& Plugins();

  SDK();
  ~SDK();
  SDK(const SDK&) = delete;
  SDK& operator=(const SDK&) = delete;

  // Starts the layer once; later calls, also after a failed first one, do
  // nothing. `isLowPowerDevice` goes to the ads manager unchanged.
  void Initialize(bool isLowPowerDevice);
  bool IsInitialized() const { return m_Initialized; }
  // Reads the plug-in configuration before any gate is asked.
  void LoadConfig();
  // Whether the platform offers Sign in with Apple: on iOS builds whose
  // settings enable it; never on Android or the desktop.
  static bool GetiOSAddSignInWithAppleState();
  void DisposePlugin(const std::string& pluginId);
  void Clear() {}

  // ---- Slots (nullptr while empty) ----
  UserLoginDispatcher* loginDispatcher() const { return m_LoginDispatcher.get(); }
  IUserLogin* loginService() const { return m_LoginService.get(); }
  UserLoginDispatcher* AppleLoginDispatcher() const { return m_AppleLoginDispatcher.get(); }
  IUserLogin* AppleLoginService() const { return m_AppleLoginService.get(); }
  AdsEventDispatcher* m_AdsDispather() const { return m_AdsDispatcher.get(); }
  AdsManager* m_AdsManager() const { return m_AdsManagerRef; }
  GroupLogProvider* logService() const { return m_LogService.get(); }
  // The store-purchase manager's one instance (IAPManager::Instance()).
  CorvaneKit::IAPManager* iapManager() const;
  AdjustPlugin* adjustPlugin() const { return static_cast<AdjustPlugin*>(m_AdjustPlugin.get()); }
  IDataStatProvider* dataProvider() const { return m_DataProvider.get(); }
  FirebasePlugin* firebasePlugin() const { return static_cast<FirebasePlugin*>(m_FirebasePlugin.get()); }
  IDataStatProvider* firebase() const { return m_Firebase.get(); }

  // How each provider's start went, in start-up order.
  const std::vector<ProviderState>& ProviderStates() const { return m_States; }
  // "FireBase ready, FaceBook not configured, ..." for a status line.
  std::string StatusLine() const;

  // Log lines framed by two rows of 49 asterisks, tagged "[Adaptra log]",
  // "[Adaptra warning]" or "[Adaptra error]". The text is used as given.
  static void FormatDebug(std::string_view text);
  static void FormatWarning(std::string_view text);
  static void FormatError(std::string_view text);

 private:
  void InitializeAllServices(bool isLowPowerDevice);
  void SetState(std::string_view name, ProviderStatus status, std::string detail = {});

  bool m_Initialized = false;
  std::unique_ptr<UserLoginDispatcher> m_LoginDispatcher;
  std::shared_ptr<IUserLogin> m_LoginService;
  std::unique_ptr<UserLoginDispatcher> m_AppleLoginDispatcher;
  std::shared_ptr<IUserLogin> m_AppleLoginService;
  std::unique_ptr<AdsEventDispatcher> m_AdsDispatcher;
  AdsManager* m_AdsManagerRef = nullptr;
  std::unique_ptr<GroupLogProvider> m_LogService;
  bool m_HasIapManager = false;
  // The plug-in objects as their factories made them (typed by the accessors).
  std::shared_ptr<void> m_AdjustPlugin;
  std::shared_ptr<IDataStatProvider> m_DataProvider;
  std::shared_ptr<void> m_FirebasePlugin;
  std::shared_ptr<IDataStatProvider> m_Firebase;
  std::vector<ProviderState> m_States;
};

// Fills GameMainServices::InitializeSdk with SDK::Initialize.
void InstallSdkFacade();

}  // namespace Adaptra
