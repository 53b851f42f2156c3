#include "boot/GameMain.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "account/coupon/DeepLinkModel.h"
#include "account/coupon/NewRestaurantCoupon.h"
#include "account/mail/MailModel.h"
#include "account/social/FriendsInstall.h"
#include "account/social/InviteInstall.h"
#include "activity/ActivityServices.h"
#include "activity/collectrank/CollectionRankInstall.h"
#include "activity/combomaster/ComboMasterInstall.h"
#include "activity/easter2020/Easter2020Install.h"
#include "activity/express/ExpressCompeteInstall.h"
#include "activity/flipcard/FlipCardInstall.h"
#include "activity/christmas2020/Christmas2020Install.h"
#include "activity/halloween2020/Halloween2020Install.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloweencandy/HalloweenCandyInstall.h"
#include "activity/league/LeagueInstall.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/monthcard/MonthCardInstall.h"
#include "activity/offerevents/OfferEventsInstall.h"
#include "activity/piggybank/PiggyBankInstall.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/rush/RushInstall.h"
#include "activity/storesale/StoreOffersInstall.h"
#include "activity/streak/StreakInstall.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "activity/treasure/EndlessTreasureInstall.h"
#include "activity/xmas/XmasInstall.h"
#include "analytics/BIManager.h"
#include "analytics/ExceptionLogHook.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "boot/AssetServices.h"
#include "boot/LevelServices.h"
#include "boot/SDKEventsHandler.h"
#include "boot/SceneStates.h"
#include "config/CommonUtilsLevels.h"
#include "config/ConfigSources.h"
#include "config/LocalizationManager.h"
#include "debug/DebugInstall.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/EveryReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "sdk/GameLog.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "guide/GuideServices.h"
#include "lobby/LobbyGameHooks.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "lobby/support/PrivacyModel.h"
#include "plugins/adrewards/AdRewardsSetup.h"
#include "sdk/AudioManager.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "tasks/TasksInstall.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"
#include "world/download/MapDownloadMgr.h"

ENGINE_REGISTER_COMPONENT(GameMain);
ENGINE_REGISTER_COMPONENT(PlaceholderBridge);

namespace {

std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { Steps().clear(); }), true);
  return steps;
}

// Runs a service hook, or warns once that its provider is not built.
template <class... A>
void Call(const std::function<void(A...)>& hook, const char* name, A... args) {
  if (hook) hook(args...);
  else engine::WarnSeamUnfilled(std::string("GameMainServices.") + name, "skipped");
}

void Step(std::string name) { Steps().push_back(std::move(name)); }

}  // namespace

bool GameMain::EngineLoggerWanted() {
  const char* setting = std::getenv(kEngineLogSetting);
  const std::string value = setting ? setting : "";
  if (value == "on") return true;
  static bool warned = false;  // the boot and the entry object both ask
  if (!value.empty() && value != "off" && !std::exchange(warned, true))
    CorvaneKit::GameLog::LogWarning(std::string(kEngineLogSetting) + ": takes on or off; the engine's logger goes off");
  return false;
}

const std::vector<std::string>& GameMain::StartupSteps() { return Steps(); }

void GameMain::Awake() {
  GameMainServices& services = GameMainServices::Instance();
  // The scene states, before SceneFsm (later on the same object) wakes.
  RegisterSceneStates();
  // The level driver's customers, robot and HUD.
  app::InstallLevelServices();
  Corvane::ActivityLevelHooks::Install();
  // Boost rows and other tables ask the world progress whether a level is open.
  Corvane::Config::SetLevelUnlockedCheck([](int levelId) { return CommonUtils::IsLevelUnlocked(levelId); });
  // Table texts (reward amounts with time units and the like) read the current language.
  Corvane::Config::SetTextLookup(
      [](const std::string& key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); });
  CorvaneKit::Asset::InstallAssetServices();
  Corvane::MapDownloadMgr::InstallOnDemandWidgets();
  // The engine's logger goes off; the game's own record of damaged saves,
  // refused tables and broken replies goes through GameLog to the log file
  // the boot opened. The setting keeps the engine's logger on for a
  // developer (the boot points it at the same file).
  if (EngineLoggerWanted()) {
    Step("engine logger on");
  } else {
    engine::Debug::SetEnabled(false);
    Step("logger off");
  }
  engine::Time::SetTargetFrameRate(60);
  Step("60 fps");
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  Step("never sleep");
  lowMemoryHandler_ = engine::World::AddLowMemoryHandler(&GameMain::OnLowMemory);
  Step("low-memory handler");
  engine::DontDestroyOnLoad(gameObject());
  Step("persistent");
  Call(services.InitializeSdk, "InitializeSdk", false);
  // Exceptions that reach the log become analytics error events.
  CorvaneKit::ExceptionLogHook::Install();
  Step("sdk");
  CorvaneKit::Storage::StorageManager::Instance()->Init(
      {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  Step("storage");
  Corvane::LocalizationManager::Instance().MatchLanguage();
  Step("language");
  CorvaneKit::Account::AccountManager::Instance()->Init();
  Step("account");
  // Analytics stay on the device until the player has agreed to the privacy policy.
  CorvaneKit::BIManager::Instance().SetUploadConsent(
      [] { return !Corvane::PrivacyModel::Instance().ShouldShowPrivacy(); });
  // Purchases can be delivered from the first lobby on.
  Corvane::StoreUIModel::Instance()->Init();
  Corvane::StoreWindowSetup::Init();
  Corvane::ActivityTokenStoreModel::InstallLobbyCheck();
  Corvane::MailModel::InstallLobby();
  Corvane::InstallFriendsServices();
  Corvane::DeepLinkModel::Install();
  Corvane::InstallNewRestaurantCoupon();
  Corvane::InstallAdRewards();
  Corvane::InstallInviteServices();
  Corvane::InstallMonthCards();
  Corvane::InstallCollectionRank();
  Corvane::InstallRushEvents();
  Corvane::InstallStreakEvents();
  Corvane::InstallComboMaster();
  Corvane::InstallLeague();
  Corvane::InstallPiggyBank();
  Corvane::InstallExpressCompete();
  Corvane::InstallEndlessTreasure();
  Corvane::InstallFlipCard();
  Corvane::InstallHalloweenCandy();
  Corvane::InstallXmas();
  Corvane::InstallRogueLike();
  Corvane::InstallEaster2020();
  Corvane::InstallHalloween2020();
  Corvane::InstallHalloween2021();
  Corvane::InstallChristmas2020();
  Corvane::InstallStoreOffers();
  Corvane::InstallOfferEvents();
  // The lobby's remove-ads button, energy friends entry and pop-up checks.
  Corvane::InstallLobbyGameHooks();
  Call(services.InitSettings, "InitSettings");
  Step("settings");
  // The UI root is made here, after the services it shows, and kept for the run.
  engine::DontDestroyOnLoad(Corvane::UIRoot::Instance()->gameObject());
  // The fly effects' manager, so a flight asked before any other finds it (it is kept across scenes).
  ::ui::EffectManager::Instance();
  Step("ui root");
  Corvane::GuideServices::Install();
  // Local notifications only log when they arrive or are opened.
  receivedToken_ = Adaptra::MobileNotificationManager::AddNotificationReceived(&GameMain::NotificationReceivedCallback);
  respondedToken_ =
      Adaptra::MobileNotificationManager::AddNotificationResponded(&GameMain::NotificationRespondedCallback);
  Step("notification callbacks");
  Call(services.InitMobileNotifications, "InitMobileNotifications");
  Step("notifications");
  // The game's handler of the SDK's events lives with the entry object.
  gameObject()->AddComponent<Corvane::SDKEventsHandler>();
  Corvane::ActivityServices::Install();
  Corvane::InstallGallery();
  Corvane::InstallGalleryGames();
  Corvane::InstallTasks();
  // Debug builds: the lobby's and the HUD's debug entries (nothing in release).
  Corvane::InstallDebugTools();
}

void GameMain::Start() {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->InitState();
  else CorvaneKit::DebugUtil::LogError("GameMain: the entry object has no SceneFsm");
  Step("first scene state");
  StartRoutine(SendLaunchAnalytics());
  Step("launch analytics");
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS()) StartRoutine(WatchOrientation());
}

void GameMain::Update() {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->UpdateCurrFSM(engine::Time::DeltaTime());
}

engine::Routine GameMain::SendLaunchAnalytics() {
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  co_await engine::EndOfFrame{};
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LAUNCH_APP);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_NOTIFICATION_STATUS, {}, {}, {},
                      CorvaneKit::CorvaneNativeBridge::IsUserNotificationEnabled() ? "True" : "False");
}

engine::Routine GameMain::WatchOrientation() {
  for (;;) {
    const int current = static_cast<int>(engine::Screen::Orientation());
    if (DeviceOrientation != current) {
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
      DeviceOrientation = current;
    }
    co_await engine::NextFrame{};
  }
}

void GameMain::OnApplicationFocus(bool focused) {
  if (!focused) return;
  Call(GameMainServices::Instance().RefreshMobileNotifications, "RefreshMobileNotifications");
  CorvaneKit::Audio::AudioManager::ResumeAllMusic();
}

void GameMain::OnApplicationPause(bool paused) {
  GameMainServices& services = GameMainServices::Instance();
  if (paused) {
    Call(services.RecordAdBackgroundTime, "RecordAdBackgroundTime");
    Call(services.PushLocalNotifications, "PushLocalNotifications");
    engine::Preferences::Save();
  } else {
    CorvaneKit::Audio::AudioManager::ResumeAllMusic();
    Call(services.ClearNotifications, "ClearNotifications");
  }
}

void GameMain::OnApplicationQuit() {
  CorvaneKit::CorvaneNativeBridge::ResumeAllSound();
  engine::World::RemoveLowMemoryHandler(lowMemoryHandler_);
  lowMemoryHandler_ = -1;
  Call(GameMainServices::Instance().PushLocalNotifications, "PushLocalNotifications");
}

void GameMain::OnDestroy() {
  if (lowMemoryHandler_ >= 0) engine::World::RemoveLowMemoryHandler(lowMemoryHandler_);
  lowMemoryHandler_ = -1;
  Adaptra::MobileNotificationManager::RemoveNotificationReceived(receivedToken_);
  Adaptra::MobileNotificationManager::RemoveNotificationResponded(respondedToken_);
  receivedToken_ = respondedToken_ = 0;
}

void GameMain::OnLowMemory() { engine::Resources::UnloadUnusedAssets(); }

// Only the fixed texts: a notification's data stays out of the log.
void GameMain::NotificationReceivedCallback(const Adaptra::MobileNotification&) {
  CorvaneKit::DebugUtil::LogError("NotificationReceivedCallback!!!");
}
void GameMain::NotificationRespondedCallback(int, const std::string&) {
  CorvaneKit::DebugUtil::LogError("NotificationRespondedCallback!!!");
}

void GameMain::OnPrivacyAccepted(const std::string&) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<PrivacyAcceptedEvent>());
}

void PlaceholderBridge::Awake() {
  if (inited) return;
  engine::GameObject* go = gameObject();
  go->SetActive(false);
  for (PlaceholderBridge* bridge : go->GetComponents<PlaceholderBridge>()) {
    if (bridge->inited) continue;
    if (engine::Behaviour* target = bridge->AddTargetComponent()) target->SetEnabled(bridge->Enabled());
    bridge->inited = true;
    engine::Destroy(bridge);
  }
  go->SetActive(true);
}
