// The game's executable: starts the engine headless, opens the preferences,
// loads the first scene, whose entry object boots the game (save, language,
// account, UI root) and enters the loading scene, and runs the frame loop in
// real time. A status line shows each scene state and loading step. With
// --autoplay it boots offline into one level, lets the level's robot play it
// at a fixed frame step as fast as the processor allows and prints the result
// (with --after-end, frames go on so the end window shows in a --snapshot);
// with --levels A-B it plays a run of levels from the world map, each won
// level taken through the completed window back to the map.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountEvents.h"
#include "account/AccountManager.h"
#include "account/AccountWindowsInstall.h"
#include "account/LoginController.h"
#include "account/share/ShareModel.h"
#include "account/social/SignInInstall.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/GameEvents.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "boot/GameMain.h"
#include "boot/LoadingController.h"
#include "boot/QuitSync.h"
#include "boot/RobotLevelRun.h"
#include "boot/TestTools.h"
#include "config/CommonUtilsLevels.h"
#include "config/ConfigHubHooks.h"
#include "config/ConfigLoader.h"
#include "config/ConfigText.h"
#include "config/GameConfig.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "economy/currency/AnalyticsBalances.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/BuildPaths.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Threads.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelRandom.h"
#include "level/robot/RobotAutoplay.h"
#include "lobby/notify/NotificationServices.h"
#include "lobby/support/PrivacyModel.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "net/APIManager.h"
#include "platform/Offline.h"
#include "platform/deeplink/DeepLinkReceiver.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "plugins/adlogic/AdLogicServices.h"
#include "plugins/firebase/FirebaseInstall.h"
#include "sdk/EventManager.h"
#include "sdk/SystemInfomation.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UIServices.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/RestaurantModel.h"
#include "world/SetModel.h"
#include "world/WorldTools.h"
#include "world/restaurant/LevelPropertyController.h"
#include "sdk/GameLog.h"

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Account::LoginStatus;
using CorvaneKit::Storage::StorageManager;

constexpr const char* kFirstScene = "Main";
// The autoplay's frame step and its limit: an hour of game time covers the
// boot and the longest level many times over.
constexpr double kAutoplayStep = 1.0 / 60;
constexpr int kAutoplayFrameLimit = 60 * 60 * 60;
// Set when a check of the options or of the shipped tables stops the run;
// the process exits with it.
int gStopCode = 0;

void PrintHelp() {
  std::printf(
      "usage: game [options]\n"
      "  --seconds N       run the frame loop for N seconds of real time, then quit\n"
      "                    (default: until the game quits)\n"
      "  --scene NAME      first scene to load (default: %s); \"game\" plays the\n"
      "                    first level of the sample map\n"
      "  --level ID        boot, then play the level ID of the sample map from the login screen\n"
      "  --resources DIR   folder of the built-in resources\n"
      "  --data DIR        folder for the player's saved data\n"
      "  --offline         no network traffic at all: no login, sync, upload or push\n"
      "  --snapshot PATH   write the last frame as a PNG picture at exit\n"
      "  --snapshot-width W  draw that picture W pixels wide, its height to scale\n"
      "                    (the texts' list stays in the screen's pixels)\n"
      "  --texts PATH      with --snapshot, list the texts that frame draws in PATH,\n"
      "                    one a line: \"text\" or \"sprite\" (a picture's name), the\n"
      "                    rectangle x y width height in pixels, then the text;\n"
      "                    each followed by a \"fit\" line (the rectangle without\n"
      "                    its clip, the font size, the share a picture drawn\n"
      "                    over it covers, \"dimmed\" or \"shown\", the window);\n"
      "                    first a \"screen\" line and a \"window\" line (rectangle,\n"
      "                    name) per open window; a text a panel of its own\n"
      "                    window hides is a \"hidden\" line; a cover laid on\n"
      "                    purpose over a list row is a \"cover\" line after\n"
      "                    the texts drawn under it\n"
      "  --show NAME       open a shared window with sample contents on the login screen (notice,\n"
      "                    reward); with --snapshot, quit 2 s after it shows\n"
      "  --play            tap Play on the login screen (as a player would: a notice\n"
      "                    over it is closed with its OK button first)\n"
      "  --world           go from the login screen to the world map\n"
      "  --restaurant MAP  go to the world map and open the restaurant window of\n"
      "                    the map MAP\n"
      "  --tab TAB         with --restaurant, the tab: level (default; the level\n"
      "                    list with the start panel) or upgrade\n"
      "                    (with --snapshot, --world and --restaurant quit 2 s after\n"
      "                    the view shows and print the texts it shows)\n"
      "  --stay N          with --snapshot and --show, --world or --restaurant, quit N s\n"
      "                    after the view shows instead of 2 (to see what comes\n"
      "                    after a while without a touch)\n"
      "  --window          show the frames in a window; the mouse is the finger,\n"
      "                    Escape the back button\n"
      "  --autoplay        boot offline into the level of --level (default 1011), let\n"
      "                    the auto-play robot play it headless at a fixed frame step,\n"
      "                    print the result (coins, tips, stars, served and lost\n"
      "                    customers) and exit: 0 when the level ended, 1 when it did\n"
      "                    not end within %d frames; with --snapshot the last frame\n"
      "                    is written as a PNG picture\n"
      "  --level-seconds N with --autoplay, stop once the level has run N seconds of\n"
      "                    its own time (exit 0; with --snapshot, that frame)\n"
      "  --after-end N     with --autoplay, run N more seconds of frames after the\n"
      "                    level ended (so that the end window shows); with\n"
      "                    --tap-button, after the level a tap entered\n"
      "  --levels A-B      with --autoplay, play every configured level id from A\n"
      "                    to B in world order from the world map: each is entered\n"
      "                    as the play button enters it, a won level is taken\n"
      "                    through the completed window's Next back to the map, a\n"
      "                    locked round is opened with the keys held; one line per\n"
      "                    level (result and what the save recorded); exit 0 when\n"
      "                    every level was won, 1 when the run stopped (a lost\n"
      "                    level, a round the keys do not open)\n"
      "  --online          with --autoplay, play logged in against the game server\n"
      "                    (frames wait while a request is on the wire); at the end\n"
      "                    the save is written and the server's copy awaited\n"
      "  --tap-button NAME once the lobby shows (its pop-ups closed), tap NAME: a\n"
      "                    lobby list's button type (e.g. WatchAds), an event list\n"
      "                    slot, a main window node or a node of the world map\n"
      "                    under it; each further --tap-button\n"
      "                    names a node of the window opened last. Prints each\n"
      "                    opened window's texts, one a line; exit 1 when a NAME\n"
      "                    never shows. After a tap that enters a level, further\n"
      "                    names are tapped in the running level (its HUD, then\n"
      "                    the window opened last); with --autoplay the robot\n"
      "                    plays it instead, and further names are tapped in the\n"
      "                    window the level left open (one that goes back to\n"
      "                    the lobby prints the pop-up the return opens). Online unless\n"
      "                    --offline, or --autoplay without --online\n"
      "  --seed N          with --autoplay, the seed of every random draw of the\n"
      "                    levels (default: drawn at start); the run prints the\n"
      "                    seed it used, and the same seed plays the same run\n"
      "                    (--seconds does not go with --autoplay)\n"
      "  --level-debug CAPTION  with --autoplay, once the level runs tap the HUD's\n"
      "                    debug button and the in-level debug window's command\n"
      "                    CAPTION (debug builds; exit 1 when it never shows);\n"
      "                    with --tap-button, in the level a tap entered\n"
      "  --open-link URI   once the login screen shows, the app is opened with the\n"
      "                    link URI, as a device hands it over (a coupon link:\n"
      "                    \"corvane://open?route=coupon&couponId=ID\")\n"
      "  --install-save FILE  store the save map FILE as the local save of the data\n"
      "                    folder (which must hold no save yet) and exit\n"
      "  --help            show this text\n"
      "Bad values exit 2 with a message: a level or map id the configuration does\n"
      "not hold (checked once it has loaded), a reversed --levels range, --after-end\n"
      "without --autoplay. Offline, a level whose bundles are not on the device exits\n"
      "1 at once; so does a shipped configuration table that does not load (the\n"
      "file and the place are named on standard error).\n"
      "The log is game.log in the data folder (the older part in game.log.1).\n"
      "On a first run --play, --level, --world, --restaurant, --show and --autoplay\n"
      "agree to the privacy policy as a player would; without them the consent\n"
      "window waits for the player.\n"
      "The game server is the one the settings name (GAME_SECRETS may point at a\n"
      "file that overrides them).\n",
      kFirstScene, kAutoplayFrameLimit);
}

const char* StatusText(LoginStatus status) {
  switch (status) {
    case LoginStatus::LOGOUT: return "logged out";
    case LoginStatus::LOGIN_LOCKING: return "logging in";
    case LoginStatus::LOGIN: return "logged in";
    case LoginStatus::TOKEN_EXPIRED: return "token expired";
  }
  return "?";
}

bool ShowSampleWindow(const std::string& name);

// Prints a line whenever the login state or the save's versions move, so a
// player at the terminal sees the login and the profile sync happen.
class BootMonitor : public engine::Behaviour {
 public:
  // Test tools run once the login screen shows.
  std::string show;
  bool play = false;
  // A level to enter from the login screen (0: none).
  int level = 0;
  // To the world map from the login screen, and the restaurant window to open there.
  bool world = false;
  int restaurant = 0;
  ::OpenLevelUIEvent::Tab tab = ::OpenLevelUIEvent::Tab::Level;
  // Quit this long after the world view showed (negative: never).
  double quitAfterShown = -1;
  // A test tool plays as a player who agrees to the privacy policy on a first run.
  bool agreePrivacy = false;
  // ... and who reads a notice of the loading screen (a full disk's) and closes it.
  bool readLoadingNotices = false;
  // A link the app is opened with once the login screen shows (empty: none).
  std::string openLink;

  void Update() override {
    if (agreePrivacy) AgreeToPrivacy();
    // Only a notice of one button: a question (retry a download or not) is not answered for the player.
    if (readLoadingNotices && SceneFsm::mInstance && SceneFsm::mInstance->GetCurrSceneType() == SceneType::Loading)
      CloseNotice(true);
    ReportScene();
    ShowWorldView();
    AccountManager* account = AccountManager::Instance();
    StorageManager* storage = StorageManager::Instance();
    LoginStatus status = account->GetLoginStatus();
    if (status != lastStatus_) {
      lastStatus_ = status;
      Print("account %s", StatusText(status));
    }
    if (storage->LastSavedLocalVersion() != lastSaved_) {
      lastSaved_ = storage->LastSavedLocalVersion();
      Print("save written locally at version %llu", static_cast<unsigned long long>(lastSaved_));
    }
    if (storage->RemoteVersionACK() != lastAck_) {
      lastAck_ = storage->RemoteVersionACK();
      Print("server profile holds version %llu", static_cast<unsigned long long>(lastAck_));
    }
    // A login's profile sync has ended once its request did and no conflict
    // waits: well when the profile was fetched, created or a conflict resolved
    // (or a conflict reply only confirmed a version).
    if (loginSeen && status == LoginStatus::LOGIN && !storage->SyncLock() && !storage->InConflict()) {
      const bool synced = profileSynced || storage->RemoteVersionACK() != ackAtLogin;
      Print(synced ? "login and profile sync done" : "login done; the profile sync failed");
      loginSeen = false;
    }
  }

  // Set when a login stored its token, with the confirmed version then.
  static inline bool loginSeen = false;
  static inline uint64_t ackAtLogin = 0;
  // A profile was fetched, created or a conflict resolved since that login.
  static inline bool profileSynced = false;

  template <class... Args>
  static void Print(const char* format, Args... args) {
    std::printf("[%7.2f s] ", engine::Time::RealtimeSinceStartup());
    if constexpr (sizeof...(Args) == 0) {
      std::fputs(format, stdout);
    } else {
      std::printf(format, args...);
    }
    std::printf("\n");
    std::fflush(stdout);
  }

 private:
  void ReportScene() {
    SceneFsm* fsm = SceneFsm::mInstance.Get();
    if (!fsm) return;
    // Energy refills by server time from the first frame of the booted game on.
    if (!energyStarted_) {
      Corvane::EnergyModel::Instance();
      // The entry object has started the plug-in layer by now.
      Print("plug-ins %s", Adaptra::SDK::GetInstance().StatusLine().c_str());
    }
    energyStarted_ = true;
    const auto& steps = LoadingController::RunSteps();
    for (; reportedSteps_ < steps.size(); ++reportedSteps_) Print("loading: %s", steps[reportedSteps_].c_str());
    if (steps.size() < reportedSteps_) reportedSteps_ = 0;  // a new loading run
    const SceneType scene = fsm->GetCurrSceneType();
    const std::string& active = engine::SceneManager::ActiveSceneName();
    if (scene == lastScene_ && active == lastActive_) return;
    lastScene_ = scene;
    lastActive_ = active;
    Print("scene state %s (%s)", SceneName(scene), active.c_str());
    if (scene == SceneType::Login && active == "LoginScene") OnLoginScreen();
  }

  // Taps the consent window's agree button at its screen place, as a player
  // does; again every half second while the window stays (an opening motion
  // can move the button under the first tap).
  void AgreeToPrivacy() {
    auto* consent =
        Corvane::UIManager::Instance()->GetUIWindow<Corvane::PrivacyPolicyController>(Corvane::PrivacyModel::kWindowPath);
    if (!consent || !consent->gameObject()->ActiveInHierarchy()) {
      if (privacyTaps_ > 0) agreePrivacy = false;  // answered: the window is gone
      return;
    }
    // A notice over the consent window is read and closed first.
    if (CloseNotice()) return;
    if (!consent->view.AgreeButton || (privacyTaps_ > 0 && ++privacyWait_ < 30)) return;
    privacyWait_ = 0;
    if (privacyTaps_++ == 0) Print("agreeing to the privacy policy");
    const engine::Rect r = engine::ScreenBounds(consent->view.AgreeButton->gameObject()->rectTransform());
    engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
  }

  // A notice that is open (a player reads it, then taps its OK button):
  // printed once and tapped at its button's screen place, again every half
  // second while it stays. False when none is open.
  static bool CloseNotice(bool onlyWithoutChoice = false) {
    auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    if (!notice || !notice->gameObject()->ActiveInHierarchy() || !notice->view.OKButton ||
        (onlyWithoutChoice && notice->Data.HasCancelButton)) {
      noticeTaps_ = 0;
      return false;
    }
    if (noticeTaps_ > 0 && ++noticeWait_ < 30) return true;
    noticeWait_ = 0;
    if (noticeTaps_++ == 0) Print("closing the notice: %s", notice->Data.DescString.c_str());
    const engine::Rect r = engine::ScreenBounds(notice->view.OKButton->gameObject()->rectTransform());
    engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
    return true;
  }

  void OnLoginScreen() {
    if (!openLink.empty()) {
      // As a device hands the app the link it was opened with.
      Print("opening the app with a link");
      CorvaneKit::DeepLink::DeepLinkReceiver::Activate(CorvaneKit::DeepLink::DeepLinkReceiver::FromUri(openLink));
      openLink.clear();
    }
    // With --snapshot the shown window is pictured --stay seconds later, as a view of --world is.
    if (!show.empty() && ShowSampleWindow(show) && !world) shownAt_ = engine::Time::UnscaledTime();
    show.clear();
    if (world) {
      ClientMgr* mgr = ClientMgr::Instance();
      mgr->ReadStorage();
      ::EnterWorldParm parm;
      parm.WorldId = mgr->CurrWorldId;
      Print("to the world map of world %d", parm.WorldId);
      mgr->BeforeEnterWorld(parm);
      toWorld_ = true;
    } else if (level > 0) EnterLevel(level);
    else if (play) StartRoutine(TapPlay());
    play = false;
    level = 0;
  }

  // Test tool: into a level through the loading scene, as the level-play button does.
  static void EnterLevel(int levelId) {
    Corvane::EnterGameParm parm;
    parm.LevelID = levelId;
    Print("playing level %d", levelId);
    SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
  }

  // Once the world map is up: the restaurant window, when one is asked for.
  void ShowWorldView() {
    if (shownAt_ >= 0) {
      if (quitAfterShown >= 0 && engine::Time::UnscaledTime() - shownAt_ >= quitAfterShown) {
        quitAfterShown = -1;
        engine::Application::Quit();
      }
      return;
    }
    SceneFsm* fsm = SceneFsm::mInstance.Get();
    auto* cover = Corvane::UIRoot::Instance()->mUILoading.Get();
    if (!toWorld_ || !fsm || fsm->GetCurrSceneType() != SceneType::World || !ClientMgr::Instance()->WorldModel() ||
        (cover && cover->ActiveSelf()))
      return;
    shownAt_ = engine::Time::UnscaledTime();
    if (restaurant <= 0) {
      Print("showing the world map%s", ClientMgr::Instance()->WorldController ? "" : " (no lobby controller on it)");
      return;
    }
    const char* tabName = tab == ::OpenLevelUIEvent::Tab::Upgrade ? "upgrade" : "level";
    if (Corvane::WorldTools::OpenRestaurantWindow(restaurant, tab))
      Print("showing the restaurant window of map %d on the %s tab", restaurant, tabName);
    else
      std::fprintf(stderr, "game: cannot open the restaurant window of map %d\n", restaurant);
  }

  // Waits for the cover to go and for a notice over the login screen to be
  // read and closed (the save's notice holds the Play button), then taps the
  // Play button at its screen place.
  engine::Routine TapPlay() {
    for (int i = 0; i < 600; ++i) {
      auto* login = Corvane::UIManager::Instance()->GetUIWindow<LoginController>("Common/Login");
      auto* cover = Corvane::UIRoot::Instance()->mUILoading.Get();
      if (login && login->PlayButton() && !(cover && cover->ActiveSelf()) && !CloseNotice()) {
        const engine::Rect r = engine::ScreenBounds(login->PlayButton()->gameObject()->rectTransform());
        Print("tapping Play");
        engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
        co_return;
      }
      co_await engine::NextFrame{};
    }
    Print("no Play button to tap");
  }

  static const char* SceneName(SceneType type) {
    static const char* const names[] = {"none", "Loading", "World", "UpgradeShop", "Game", "Login", "Activity"};
    const auto i = static_cast<size_t>(type);
    return i < std::size(names) ? names[i] : "?";
  }

  int privacyTaps_ = 0;
  int privacyWait_ = 0;
  static inline int noticeTaps_ = 0;
  static inline int noticeWait_ = 0;
  bool toWorld_ = false;
  double shownAt_ = -1;
  bool energyStarted_ = false;
  SceneType lastScene_ = SceneType::Non;
  std::string lastActive_;
  size_t reportedSteps_ = 0;
  LoginStatus lastStatus_ = LoginStatus::LOGOUT;
  uint64_t lastSaved_ = 0;
  uint64_t lastAck_ = 0;
};

// Test tool: one shared window with sample contents; true once it is open.
bool ShowSampleWindow(const std::string& name) {
  bool opened = false;
  if (name == "notice") {
    NoticeUIData data;
    data.DescString = "Leave the kitchen and lose this level's progress?";
    data.HasCancelButton = true;
    opened = NoticeController::OpenCommonConfirmWindow(std::move(data)) != nullptr;
  } else if (name == "reward") {
    opened = CommonGetRewardController::Open({{1, 20}, {2, 500}, {3, 5}}) != nullptr;
  }
  if (opened) BootMonitor::Print("showing the %s window", name.c_str());
  else std::fprintf(stderr, "game: cannot open the %s window\n", name.c_str());
  return opened;
}

Corvane::SceneFsmGame* GameState() {
  return SceneFsm::mInstance ? dynamic_cast<Corvane::SceneFsmGame*>(SceneFsm::mInstance->GetSceneFsm(SceneType::Game))
                             : nullptr;
}

// Where --texts lists the snapshot's drawn texts (empty: not asked for).
std::string gTextsPath;

// The open windows, in cache order, with the texts each draws on its own.
struct OpenWindowTexts {
  std::string name;
  engine::Rect rect;
  std::vector<engine::TextFit> texts;
};
std::vector<OpenWindowTexts> OpenWindowsTexts() {
  std::vector<OpenWindowTexts> out;
  if (!Corvane::UIManager::Instance()) return out;
  for (const auto& [path, ref] : Corvane::UIManager::Instance()->mMemoryWindows) {
    const Corvane::UIWindow* window = ref.Get();
    const engine::GameObject* root = window ? window->gameObject() : nullptr;
    if (!root || !root->ActiveInHierarchy() || !root->rectTransform()) continue;
    out.push_back({window->WindowName(), engine::ScreenBounds(root->rectTransform()),
                   engine::Renderer::FrameTextFits(root)});
  }
  return out;
}

// The window whose own texts hold `t`, and `t` as that window alone draws it
// (nothing: no window's).
std::pair<const OpenWindowTexts*, const engine::TextFit*> WindowOf(const engine::TextFit& t,
                                                                   const std::vector<OpenWindowTexts>& windows) {
  for (const OpenWindowTexts& w : windows)
    for (const engine::TextFit& own : w.texts)
      if (own.drawn.text == t.drawn.text && own.drawn.spriteName == t.drawn.spriteName &&
          std::fabs(own.drawn.rect.x - t.drawn.rect.x) < 0.5f && std::fabs(own.drawn.rect.y - t.drawn.rect.y) < 0.5f)
        return {&w, &own};
  return {nullptr, nullptr};
}

// Lists the texts the current frame draws; false (reported) when it cannot.
// After the screen's and each open window's rectangle, a line a text ("text"
// or "sprite", its drawn rectangle, the text) and one with its fit ("fit", the
// rectangle it would cover without its clip, its font size, the share of it a
// picture drawn over it covers, "dimmed" under a picture over the whole
// screen or else "shown", its window or "-"). A text a panel of its own
// window hides is listed as "hidden" instead of "text". A marked cover
// (a layout's image with "cover") is a "cover" line with its rectangle,
// after the texts drawn under it.
bool WriteDrawnTexts(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "game: cannot write the text list %s\n", path.c_str());
    return false;
  }
  std::fprintf(f, "screen 0 0 %d %d\n", engine::Screen::Width(), engine::Screen::Height());
  const std::vector<OpenWindowTexts> windows = OpenWindowsTexts();
  for (const OpenWindowTexts& w : windows)
    std::fprintf(f, "window %.0f %.0f %.0f %.0f %s\n", w.rect.x, w.rect.y, w.rect.width, w.rect.height,
                 w.name.c_str());
  std::vector<engine::CoverBox> covers;
  const std::vector<engine::TextFit> fits = engine::Renderer::FrameTextFits(covers);
  std::size_t nextCover = 0;
  // A marked cover's line comes after the texts drawn before it.
  auto writeCoversBefore = [&](std::size_t index) {
    for (; nextCover < covers.size() && covers[nextCover].textsBefore <= index; ++nextCover) {
      const engine::Rect& r = covers[nextCover].rect;
      std::fprintf(f, "cover %.0f %.0f %.0f %.0f\n", r.x, r.y, r.width, r.height);
    }
  };
  for (std::size_t i = 0; i < fits.size(); ++i) {
    writeCoversBefore(i);
    const engine::TextFit& fit = fits[i];
    const auto [window, own] = WindowOf(fit, windows);
    // A text another window's panel hides is not on the screen; one its own
    // window's panel hides is listed as "hidden" (a layout fault).
    const engine::DrawnText& t = fit.drawn;
    const bool hiddenByOwn = own && own->hidden && !t.spriteName;
    if (fit.hidden && !hiddenByOwn) continue;
    std::string text = t.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::fprintf(f, "%s %.0f %.0f %.0f %.0f %s\n", hiddenByOwn ? "hidden" : t.spriteName ? "sprite" : "text", t.rect.x,
                 t.rect.y, t.rect.width, t.rect.height, text.c_str());
    std::fprintf(f, "fit %.0f %.0f %.0f %.0f %.1f %.2f %s %s\n", fit.laidOut.x, fit.laidOut.y, fit.laidOut.width,
                 fit.laidOut.height, fit.fontSize, fit.covered, fit.dimmed ? "dimmed" : "shown",
                 window ? window->name.c_str() : "-");
  }
  writeCoversBefore(fits.size());
  return std::fclose(f) == 0;
}

// The width --snapshot-width asks the snapshot to be drawn at (0: the screen's).
int gSnapshotWidth = 0;

// Writes the last frame to `path`; false (reported) when it cannot.
bool WriteSnapshot(const std::string& path) {
  const int width = gSnapshotWidth, screenWidth = std::max(1, engine::Screen::Width());
  const int height = static_cast<int>(std::lround(static_cast<double>(engine::Screen::Height()) * width / screenWidth));
  bool written = width > 0 && height > 0 ? engine::Renderer::SaveFrameAt(path, width, height)
                                         : engine::Screen::CaptureToFile(path);
  if (written && !gTextsPath.empty()) written = WriteDrawnTexts(gTextsPath);
  if (written) BootMonitor::Print("snapshot written to %s", path.c_str());
  else std::fprintf(stderr, "game: cannot write the snapshot %s\n", path.c_str());
  // The fonts the snapshot opened are closed before exit.
  engine::Renderer::Reset();
  return written;
}

int EndAutoplay(int code, const std::string& snapshot);

// The quit, as the app goes to the background first (and the quit notices
// sent): the save written and, logged in, the server's copy awaited. Said
// only when logged in.
void QuitAsAppDoes(const std::function<void(const std::string&)>& print) {
  const Corvane::SaveSyncOutcome outcome = Corvane::SaveAndSyncBeforeQuit();
  if (outcome.kind != Corvane::SaveSyncOutcome::Kind::NoSave &&
      outcome.kind != Corvane::SaveSyncOutcome::Kind::NotLoggedIn)
    print("at quit: " + outcome.Describe());
}

void PrintAutoplayLine(const std::string& line) {
  std::printf("autoplay: %s\n", line.c_str());
  std::fflush(stdout);
}

// The texts the restaurant window (or, without it, the whole UI) shows.
void PrintShownTexts(bool restaurantWindow) {
  const engine::GameObject* root = nullptr;
  if (restaurantWindow) {
    if (auto* window = Corvane::LevelPropertyController::Get()) root = window->gameObject();
    if (!root) {
      BootMonitor::Print("no restaurant window is open");
      return;
    }
  } else {
    root = Corvane::UIRoot::Instance()->gameObject();
  }
  std::string line;
  for (const std::string& text : Corvane::WorldTools::ShownTexts(root)) line += (line.empty() ? "" : " | ") + text;
  BootMonitor::Print("%s texts: %s", restaurantWindow ? "restaurant window" : "world map", line.c_str());
}

// The texts the screen shows (a snapshot's words, for a reader without the picture).
void PrintScreenTexts() {
  std::string line;
  for (const std::string& text : Corvane::WorldTools::ShownTexts(Corvane::UIRoot::Instance()->gameObject()))
    line += (line.empty() ? "" : " | ") + text;
  BootMonitor::Print("screen texts: %s", line.c_str());
}

// Whether the lobby's main window is open over the map, and the texts it shows.
void PrintLobbyWindow() {
  Corvane::UIWindow* window = Corvane::UIManager::Instance()->Cached(Corvane::WorldTools::kLobbyWindow);
  if (!window || !window->gameObject()->ActiveInHierarchy()) {
    BootMonitor::Print("the lobby main window is not open");
    return;
  }
  std::string line;
  for (const std::string& text : Corvane::WorldTools::ShownTexts(window->gameObject()))
    line += (line.empty() ? "" : " | ") + text;
  BootMonitor::Print("lobby main window texts: %s", line.c_str());
}

// The seed line every autoplay run prints first.
void PrintSeed() { std::printf("autoplay: seed %u\n", Corvane::LevelRandom::Seed()); }

// Steps frames at a fixed step, without sleeping or drawing, until the robot's
// level ends or the frame limit is reached, then `afterEnd` more seconds of
// frames; prints the result and writes the snapshot when one is asked for.
// With `levelSeconds` above 0 the run stops once the level has run that long.
int RunAutoplay(int level, double afterEnd, double levelSeconds, const std::string& snapshot, bool online,
                const std::string& levelDebug) {
  PrintSeed();
  Corvane::RobotAutoplay autoplay;
  // Test tool: a command of the in-level debug window, tapped once the level runs.
  std::unique_ptr<Corvane::TestTools::LevelDebugTap> debugTap;
  if (!levelDebug.empty()) debugTap = std::make_unique<Corvane::TestTools::LevelDebugTap>(levelDebug, PrintAutoplayLine);
  autoplay.SetAfterEndSeconds(afterEnd);
  const auto begin = std::chrono::steady_clock::now();
  Corvane::TestTools::FrameStepper stepper(online, kAutoplayStep);
  // Online, the level is entered once logged in.
  std::unique_ptr<Corvane::TestTools::LoginAtLoginScreen> login;
  if (online)
    login = std::make_unique<Corvane::TestTools::LoginAtLoginScreen>(PrintAutoplayLine, [level] {
      Corvane::EnterGameParm parm;
      parm.LevelID = level;
      BootMonitor::Print("playing level %d", level);
      SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
    });
  bool stepped = true;
  float stoppedAt = -1;  // the level's running time the run stopped at
  while (!autoplay.Done() && !engine::Application::QuitRequested()) {
    if (!autoplay.Ended() && stepper.Frames() >= kAutoplayFrameLimit) break;
    if (!(stepped = stepper.Step())) break;
    if (login) login->AfterFrame();
    if (login && login->Failed()) break;
    autoplay.AfterFrame(GameState());
    if (debugTap && !autoplay.Ended()) debugTap->AfterFrame(GameState());
    const Corvane::LevelCollection* running = GameState() ? GameState()->CurrentLevelCollection() : nullptr;
    if (levelSeconds > 0 && !autoplay.Ended() && running && running->RunningTime() >= levelSeconds) {
      stoppedAt = running->RunningTime();
      break;
    }
  }
  if (gStopCode) return EndAutoplay(gStopCode, {});
  const std::int64_t frames = stepper.Frames();
  if (!stepped) PrintAutoplayLine(stepper.Why());
  int code = debugTap && !debugTap->Failure().empty() ? 1 : 0;
  if (stoppedAt >= 0) {
    std::printf("autoplay: level %d stopped after %.2f s of level time\n", level, stoppedAt);
  } else if (autoplay.Ended()) {
    std::printf("autoplay: %s\n", autoplay.Result().Describe().c_str());
    if (afterEnd > 0) std::printf("autoplay: ran %.2f s after the end\n", afterEnd);
  } else {
    std::printf("autoplay: level %d did not end within %lld frames\n", level, static_cast<long long>(frames));
    code = 1;
  }
  std::printf("autoplay: %lld frames in %.2f s of real time\n", static_cast<long long>(frames),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  if (online && !Corvane::TestTools::SyncProfileAtEnd(PrintAutoplayLine)) code = 1;
  return EndAutoplay(code, snapshot);
}

// Ends an autoplay run: the snapshot, the save and the engine.
int EndAutoplay(int code, const std::string& snapshot) {
  std::fflush(stdout);
  if (!snapshot.empty() && !WriteSnapshot(snapshot)) code = 1;
  QuitAsAppDoes(PrintAutoplayLine);
  StorageManager::Instance()->Release();
  engine::Preferences::Close();
  engine::World::Reset();
  return code;
}

// Steps frames at the autoplay's fixed step while the run of levels goes on.
int RunLevels(int from, int to, const std::string& snapshot, bool online) {
  PrintSeed();
  Corvane::RobotLevelRun run(from, to, PrintAutoplayLine);
  run.SetOnline(online);
  const auto begin = std::chrono::steady_clock::now();
  Corvane::TestTools::FrameStepper stepper(online, kAutoplayStep);
  while (!run.Done() && !engine::Application::QuitRequested()) {
    if (!stepper.Step()) {
      run.Stop(stepper.Why());
      break;
    }
    run.AfterFrame();
  }
  if (gStopCode) return EndAutoplay(gStopCode, {});
  const std::int64_t frames = stepper.Frames();
  if (!run.Done()) run.Stop("the game quit");
  std::printf("autoplay: %d of the levels from %d to %d won and recorded; %lld frames in %.2f s of real time\n",
              run.Won(), from, to, static_cast<long long>(frames),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  // What the run recorded is on disk (and, online, on the server) before the process ends.
  StorageManager::Instance()->SaveToLocal();
  const bool synced = !online || Corvane::TestTools::SyncProfileAtEnd(PrintAutoplayLine);
  return EndAutoplay(run.AllWon() && synced ? 0 : 1, snapshot);
}

// Test tool: the taps of --tap-button at the autoplay's fixed step.
int RunTapButtons(const std::vector<std::string>& names, bool online, bool autoplay, double afterEnd,
                  const std::string& snapshot, const std::string& levelDebug) {
  auto print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  Corvane::TestTools::TapButtonRun run(names, online, autoplay, print);
  run.SetAfterEndSeconds(afterEnd);
  run.SetLevelDebug(levelDebug);
  Corvane::TestTools::FrameStepper stepper(online, kAutoplayStep);
  while (!run.Done() && !engine::Application::QuitRequested()) {
    if (!stepper.Step()) {
      run.Fail(stepper.Why());
      break;
    }
    run.AfterFrame();
  }
  if (!run.Done()) run.Fail("the game quit");
  int code = run.Succeeded() ? 0 : 1;
  if (!run.Succeeded()) std::fprintf(stderr, "game: --tap-button: %s\n", run.Failure().c_str());
  if (online && !Corvane::TestTools::SyncProfileAtEnd([&](const std::string& line) { print("tap-button: " + line); }))
    code = 1;
  return EndAutoplay(code, snapshot);
}

// Test tool: --install-save, into the data folder whose preferences are open.
int InstallSaveAndExit(const std::string& file) {
  std::string error, summary;
  const bool installed = Corvane::TestTools::InstallSave(file, error, summary);
  if (installed)
    std::printf("game: installed %s into %s (%s)\n", file.c_str(), engine::Application::PersistentDataPath().c_str(),
                summary.c_str());
  else
    std::fprintf(stderr, "game: --install-save: %s\n", error.c_str());
  engine::Preferences::Close();
  engine::World::Reset();
  return installed ? 0 : 1;
}

// "A-B" or "A": a range of level ids.
bool ParseLevelRange(const std::string& text, int& from, int& to) {
  auto number = [](const std::string& part, int& out) {
    char* end = nullptr;
    const long id = std::strtol(part.c_str(), &end, 10);
    if (part.empty() || end != part.c_str() + part.size() || id < 1 || id > 1'000'000) return false;
    out = static_cast<int>(id);
    return true;
  };
  const auto dash = text.find('-');
  if (dash == std::string::npos) return number(text, from) && number(text, to);
  return number(text.substr(0, dash), from) && number(text.substr(dash + 1), to);
}

// ---- checks of the options' values ----

// Ends the run at the end of this frame with `code` and the message on stderr.
void StopRun(int code, const std::string& message) {
  std::fprintf(stderr, "game: %s\n", message.c_str());
  std::fflush(stderr);
  CorvaneKit::GameLog::Log("[boot] stopping: " + message);
  if (gStopCode == 0) gStopCode = code;
  engine::Application::Quit();
}

// Values that are wrong on their own or together, before anything loads:
// a message and 2, or 0 when they are fine.
int ValidateOptions(bool autoplay, bool afterEndGiven, int levelsFrom, int levelsTo) {
  if (levelsFrom > levelsTo) {
    std::fprintf(stderr, "game: --levels %d-%d: the range is reversed (did you mean %d-%d?)\n", levelsFrom, levelsTo,
                 levelsTo, levelsFrom);
    return 2;
  }
  if (afterEndGiven && !autoplay) {
    std::fprintf(stderr, "game: --after-end goes with --autoplay\n");
    return 2;
  }
  return 0;
}

// The configured levels per map: "1011-1033 (map 1), 2011-2033 (map 2)".
std::string ConfiguredLevels() {
  std::string text;
  for (const auto& [mapId, set] : Corvane::MapConfigManager::Instance()->MapConfigDict()) {
    if (!set || set->CopyConfigDic.empty()) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(set->CopyConfigDic.begin()->first) + "-" + std::to_string(set->CopyConfigDic.rbegin()->first) +
            " (map " + std::to_string(mapId) + ")";
  }
  return text.empty() ? "none" : text;
}

bool LevelConfigured(int level) {
  for (const auto& [mapId, set] : Corvane::MapConfigManager::Instance()->MapConfigDict())
    if (set && set->CopyConfigDic.contains(level)) return true;
  return false;
}

// A level of a map other than the shipped first one plays only with its
// bundles in the download folder.
std::vector<std::string> MissingBundles(int level) {
  const int mapId = CommonUtils::GetMapIdByLevelId(level);
  std::vector<std::string> missing;
  if (Corvane::RestaurantModel::IsBuiltIn(mapId)) return missing;
  // Reading plain files, a map whose desk is not among them cannot be played,
  // whatever bundles the download folder holds (none of them is read).
  if (CorvaneKit::Asset::FilePathTools::ReadsBuiltInFiles()) {
    const std::string id = std::to_string(mapId);
    missing.push_back("UI/Map" + id + "/map" + id);
    return missing;
  }
  std::vector<std::string> bundles = Corvane::RestaurantModel::AllResInGameScene(mapId);
  bundles.push_back("spriteatlas/uigamepictureatlas.ab");
  for (const std::string& bundle : bundles)
    if (!CorvaneKit::Asset::FilePathTools::IsFileExists(bundle)) missing.push_back(bundle);
  return missing;
}

// Checks the ids the options name against the configuration once it has
// loaded: an unknown id ends the run with 2, a level whose bundles are not on
// an offline device with 1. Lives beside the boot monitor, once per run.
class OptionCheck : public engine::Behaviour {
 public:
  int level = 0;
  int restaurant = 0;
  bool offline = false;

  void Update() override {
    if (checked_ || !Corvane::ConfigLoader::HasLoadedOnce()) return;
    checked_ = true;
    if (level > 0 && !LevelConfigured(level)) {
      StopRun(2, "--level " + std::to_string(level) + ": no such level; the configured levels are " + ConfiguredLevels());
      return;
    }
    if (restaurant > 0 && !Corvane::WorldConfigManager::Instance()->GetWorldMapConfig(restaurant)) {
      std::string maps;
      for (const auto& [mapId, set] : Corvane::MapConfigManager::Instance()->MapConfigDict())
        maps += (maps.empty() ? "" : ", ") + std::to_string(mapId);
      StopRun(2, "--restaurant " + std::to_string(restaurant) + ": no such map; the maps are " +
                     (maps.empty() ? std::string("none") : maps));
      return;
    }
    if (level > 0 && offline) {
      const std::vector<std::string> missing = MissingBundles(level);
      if (!missing.empty())
        StopRun(1, "level " + std::to_string(level) + " cannot be played: the bundles of map " +
                       std::to_string(CommonUtils::GetMapIdByLevelId(level)) + " are not on this device (" +
                       missing.front() + (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more" : "") +
                       ")");
    }
  }

 private:
  bool checked_ = false;
};

// A shipped table that does not load is a broken installation: the game
// would play on with empty tables, so it stops before the lobby.
void StopOnBrokenTables() {
  Corvane::Config::SetBuiltInFaultListener([](const Corvane::Config::BuiltInFault& fault) {
    StopRun(1, "broken installation: " + fault.Describe());
  });
}

// The game's log: "game.log" in the data folder, the older part in
// "game.log.1"; errors also reach standard error. It is the sink of the
// game's own record; the engine's logger writes to it only while the
// setting keeps that logger on (the entry object switches it off otherwise).
void OpenGameLog() {
  std::string why;
  std::shared_ptr<engine::FileLogHandler> file = engine::FileLogHandler::Open(
      engine::Application::PersistentDataPath() / "game.log", engine::FileLogHandler::kDefaultMaxBytes, true, &why);
  if (!file) {
    std::fprintf(stderr, "game: no log file: %s\n", why.c_str());
    return;
  }
  CorvaneKit::GameLog::SetSink(file);
  if (GameMain::EngineLoggerWanted()) engine::Debug::SetHandler(file);
}

// A seed: decimal digits only, within 32 bits.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = -1;
  double stay = 2;
  bool offline = false;
  bool window = false;
  bool play = false;
  bool autoplay = false;
  double afterEnd = 0;
  bool afterEndGiven = false;
  double levelSeconds = 0;
  std::string snapshot;
  std::string show;
  std::string scene = kFirstScene;
  int level = 0;
  int levelsFrom = 0, levelsTo = 0;
  bool world = false;
  int restaurant = 0;
  bool tabGiven = false;
  auto tab = ::OpenLevelUIEvent::Tab::Level;
  // Test tools: taps in the lobby, an online autoplay, a prepared save.
  std::vector<std::string> tapButtons;
  bool online = false;
  std::string installSave;
  // Test tool: the seed of the autoplay's random draws.
  std::optional<uint32_t> autoplaySeed;
  // Test tool: a command of the in-level debug window during an autoplay.
  std::string levelDebug;
  // Test tool: the link the app is opened with.
  std::string openLink;
  // The atlases the build painted (GAME_PICTURES_DIR overrides where they are);
  // without them every picture draws as its plain shape.
  {
    const char* pictures = std::getenv("GAME_PICTURES_DIR");
    const std::filesystem::path dir = pictures && *pictures ? pictures : build_paths::PicturesDir();
    std::error_code ec;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) engine::Resources::SetPicturesRoot(dir);
    else CorvaneKit::GameLog::LogWarning("no painted atlases at '" + dir.string() + "'; pictures draw as plain shapes");
  }
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "game: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--stay") {
      char* end = nullptr;
      const char* text = value();
      stay = std::strtod(text, &end);
      if (end == text || *end != '\0' || stay < 0) {
        std::fprintf(stderr, "game: --stay needs a non-negative number\n");
        return 2;
      }
    } else if (arg == "--seconds") {
      char* end = nullptr;
      const char* text = value();
      seconds = std::strtod(text, &end);
      if (end == text || *end != '\0' || seconds < 0) {
        std::fprintf(stderr, "game: --seconds needs a non-negative number\n");
        return 2;
      }
    } else if (arg == "--scene") {
      scene = value();
    } else if (arg == "--level") {
      char* end = nullptr;
      const char* text = value();
      const long id = std::strtol(text, &end, 10);
      if (end == text || *end != '\0' || id < 1 || id > 1'000'000) {
        std::fprintf(stderr, "game: --level needs a level id\n");
        return 2;
      }
      level = static_cast<int>(id);
    } else if (arg == "--resources") {
      engine::Resources::SetBuiltInRoot(value());
    } else if (arg == "--data") {
      engine::Application::SetPersistentDataPath(value());
    } else if (arg == "--offline") {
      offline = true;
    } else if (arg == "--snapshot") {
      snapshot = value();
    } else if (arg == "--snapshot-width") {
      char* end = nullptr;
      const char* text = value();
      const long width = std::strtol(text, &end, 10);
      if (end == text || *end != '\0' || width < 16 || width > 4096) {
        std::fprintf(stderr, "game: --snapshot-width needs a number of pixels from 16 to 4096\n");
        return 2;
      }
      gSnapshotWidth = static_cast<int>(width);
    } else if (arg == "--texts") {
      gTextsPath = value();
    } else if (arg == "--show") {
      show = value();
      if (show != "notice" && show != "reward") {
        std::fprintf(stderr, "game: --show takes notice or reward\n");
        return 2;
      }
    } else if (arg == "--world") {
      world = true;
    } else if (arg == "--restaurant") {
      char* end = nullptr;
      const char* text = value();
      const long id = std::strtol(text, &end, 10);
      if (end == text || *end != '\0' || id < 1 || id > 1000) {
        std::fprintf(stderr, "game: --restaurant needs a map id\n");
        return 2;
      }
      restaurant = static_cast<int>(id);
    } else if (arg == "--tab") {
      const std::string name = value();
      if (name == "level") tab = ::OpenLevelUIEvent::Tab::Level;
      else if (name == "upgrade") tab = ::OpenLevelUIEvent::Tab::Upgrade;
      else {
        std::fprintf(stderr, "game: --tab takes level or upgrade\n");
        return 2;
      }
      tabGiven = true;
    } else if (arg == "--play") {
      play = true;
    } else if (arg == "--window") {
      window = true;
    } else if (arg == "--autoplay") {
      autoplay = true;
    } else if (arg == "--levels") {
      if (!ParseLevelRange(value(), levelsFrom, levelsTo)) {
        std::fprintf(stderr, "game: --levels needs a range of level ids, e.g. 1011-1033\n");
        return 2;
      }
    } else if (arg == "--after-end") {
      char* end = nullptr;
      const char* text = value();
      afterEnd = std::strtod(text, &end);
      if (end == text || *end != '\0' || !(afterEnd >= 0 && afterEnd <= 600)) {
        std::fprintf(stderr, "game: --after-end needs a number of seconds from 0 to 600\n");
        return 2;
      }
      afterEndGiven = true;
    } else if (arg == "--level-seconds") {
      char* end = nullptr;
      const char* text = value();
      levelSeconds = std::strtod(text, &end);
      if (end == text || *end != '\0' || !(levelSeconds > 0 && levelSeconds <= 600)) {
        std::fprintf(stderr, "game: --level-seconds needs a number of seconds above 0, up to 600\n");
        return 2;
      }
    } else if (arg == "--tap-button") {
      tapButtons.emplace_back(value());
      if (tapButtons.back().empty()) {
        std::fprintf(stderr, "game: --tap-button needs a name\n");
        return 2;
      }
    } else if (arg == "--online") {
      online = true;
    } else if (arg == "--install-save") {
      installSave = value();
    } else if (arg == "--level-debug") {
      levelDebug = value();
      if (levelDebug.empty()) {
        std::fprintf(stderr, "game: --level-debug needs a command's caption\n");
        return 2;
      }
    } else if (arg == "--open-link") {
      openLink = value();
      if (openLink.empty()) {
        std::fprintf(stderr, "game: --open-link needs a link\n");
        return 2;
      }
    } else if (arg == "--seed") {
      autoplaySeed = ParseSeed(value());
      if (!autoplaySeed) {
        std::fprintf(stderr, "game: --seed needs a whole number from 0 to 4294967295\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "game: unknown option %s (see --help)\n", arg.c_str());
      return 2;
    }
  }

  // The test tools' own combinations.
  if (!installSave.empty() && (autoplay || play || level > 0 || world || restaurant > 0 || !show.empty() ||
                               !tapButtons.empty() || online || levelsFrom > 0 || !snapshot.empty() || seconds >= 0 ||
                               !openLink.empty())) {
    std::fprintf(stderr, "game: --install-save goes alone (with --data and --resources); start the game after it\n");
    return 2;
  }
  if (online && (!autoplay || offline)) {
    std::fprintf(stderr, "game: --online goes with --autoplay, without --offline\n");
    return 2;
  }
  if (!tapButtons.empty() && (world || restaurant > 0 || level > 0 || levelsFrom > 0 || play || !show.empty() ||
                              scene != kFirstScene)) {
    std::fprintf(stderr, "game: --tap-button goes without --world, --restaurant, --level, --levels, --play, --show or --scene\n");
    return 2;
  }
  // A tap run is online as a normal start is, unless --offline; with --autoplay only with --online.
  const bool tapRunOnline = !tapButtons.empty() && !offline && (!autoplay || online);

  if (!gTextsPath.empty() && snapshot.empty()) {
    std::fprintf(stderr, "game: --texts goes with --snapshot\n");
    return 2;
  }
  if (gSnapshotWidth > 0 && snapshot.empty()) {
    std::fprintf(stderr, "game: --snapshot-width goes with --snapshot\n");
    return 2;
  }
  if (tabGiven && restaurant == 0) {
    std::fprintf(stderr, "game: --tab goes with --restaurant\n");
    return 2;
  }
  if ((world || restaurant > 0) && (autoplay || level > 0 || play || scene != kFirstScene)) {
    std::fprintf(stderr, "game: --world and --restaurant go without --autoplay, --level, --play or --scene\n");
    return 2;
  }
  if (int code = ValidateOptions(autoplay, afterEndGiven, levelsFrom, levelsTo)) return code;
  // The autoplay's seed: every random draw of its levels comes from it, so a
  // seed replays a run. The autoplay runs its levels to their end, so a real
  // time limit does not apply to it.
  if (autoplaySeed && !autoplay) {
    std::fprintf(stderr, "game: --seed goes with --autoplay\n");
    return 2;
  }
  if (autoplay && seconds >= 0) {
    std::fprintf(stderr, "game: --seconds does not go with --autoplay: the robot plays each level to its end\n");
    return 2;
  }
  // A robot run always plays under a fixed seed (drawn when none is given and
  // printed first), so that any run can be replayed.
  if (autoplay) Corvane::LevelRandom::SetSeed(autoplaySeed ? *autoplaySeed : Corvane::LevelRandom::Seed());
  if (!levelDebug.empty() && (!autoplay || levelsFrom > 0)) {
    std::fprintf(stderr, "game: --level-debug goes with --autoplay, without --levels\n");
    return 2;
  }

  if (levelSeconds > 0 && (!autoplay || levelsFrom > 0 || !tapButtons.empty() || afterEnd > 0)) {
    std::fprintf(stderr, "game: --level-seconds goes with --autoplay, without --levels, --tap-button or --after-end\n");
    return 2;
  }
  if (levelsFrom > 0 && (!autoplay || level > 0 || afterEnd > 0)) {
    std::fprintf(stderr, "game: --levels goes with --autoplay, without --level or --after-end\n");
    return 2;
  }
  if (autoplay) {
    offline = !online;
    window = false;
    if (level == 0 && levelsFrom == 0 && tapButtons.empty()) level = 1011;
  }
  if (!tapButtons.empty()) window = false;
  if (offline) {
    CorvaneKit::Network::SetOffline(true);
    // The device has no connection: the loading scene goes offline too.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  }
  std::error_code ec;
  std::filesystem::create_directories(engine::Application::PersistentDataPath(), ec);
  OpenGameLog();
  StopOnBrokenTables();
  engine::MainThreadDispatcher::MarkMainThread();
  engine::Application::QuitOnTerminationSignals();
  engine::Preferences::Open(engine::Application::PersistentDataPath() / "preferences.sqlite");
  if (!installSave.empty()) return InstallSaveAndExit(installSave);

  CorvaneKit::BIManager::Instance();
  RMBI::SetBalanceSource([] {
    RMBI::Balances balances = Corvane::Economy::CurrencyBalances();
    // The owned gallery cards per star.
    for (int star = 1; star <= 5; ++star)
      balances.cardsByStar[static_cast<std::size_t>(star - 1)] =
          static_cast<std::uint32_t>(Corvane::GalleryModelManager::Instance()->GetMyCardsCount(star));
    return balances;
  });
  CorvaneKit::Network::API::APIManager::Instance();
  Corvane::ConfigHub::InstallConfigLoaderHooks();
  // The ad rules wrap the config hub's hook to register their module.
  Corvane::InstallAdLogic();
  // The account windows: the progress choice on a save conflict, the account
  // deletion confirmation and the save-progress sign-in window; and the
  // lobby's question which accounts are bound.
  Corvane::InstallAccountWindows();
  // The asset settings name the version file and the bundle switch.
  CorvaneKit::Asset::AssetConfigController::InstallSources();
  // The build's packed bundles are this app package's initial set. Every
  // window loads from the download folder's bundles, so a first start of this
  // build copies the set there now, before any scene (the loading sequence's
  // own export then finds it done; plain mode reads resources/ and skips it).
  CorvaneKit::Asset::FilePathTools::SetPackedAssets(build_paths::PackedBundlesDir(), build_paths::PackedVersionFile());
  if (!CorvaneKit::Asset::ResourcesManager::PlainResourcesRequested()) {
    CorvaneKit::Asset::VersionManager* versions = CorvaneKit::Asset::VersionManager::Instance();
    versions->StartRoutine(versions->CheckInInitialPacketExport(false));
  }
  // The account manager itself tells the config hub of each login, and the
  // login windows start the persona sync; the monitor only notes that a token
  // is stored and how the profile sync goes, to say when the login's ends.
  auto& bus = CorvaneKit::EventManager::Instance();
  auto loginListener = bus.Subscribe<CorvaneKit::LoginEvent>([](CorvaneKit::LoginEvent&) {
    BootMonitor::loginSeen = true;
    BootMonitor::ackAtLogin = StorageManager::Instance()->RemoteVersionACK();
    BootMonitor::profileSynced = false;
  });
  auto profileFetched = bus.Subscribe<CorvaneKit::ProfileFetchedEvent>(
      [](CorvaneKit::ProfileFetchedEvent&) { BootMonitor::profileSynced = true; });
  auto profileCreated = bus.Subscribe<CorvaneKit::ProfileCreatedEvent>(
      [](CorvaneKit::ProfileCreatedEvent&) { BootMonitor::profileSynced = true; });
  auto profileResolved = bus.Subscribe<CorvaneKit::ProfileResolvedEvent>(
      [](CorvaneKit::ProfileResolvedEvent&) { BootMonitor::profileSynced = true; });
  // "game" boots as usual and goes from the login screen into the first level.
  if (scene == "game") {
    scene = kFirstScene;
    if (level == 0) level = 1011;
  }
  engine::GameObject* monitorObject = engine::GameObject::Create("BootMonitor");
  engine::DontDestroyOnLoad(monitorObject);
  BootMonitor* monitor = monitorObject->AddComponent<BootMonitor>();
  monitor->show = show;
  monitor->play = play;
  // Online, the autoplay enters its level once logged in.
  monitor->level = autoplay && online && levelsFrom == 0 ? 0 : level;
  monitor->world = world || restaurant > 0;
  monitor->restaurant = restaurant;
  monitor->tab = tab;
  monitor->agreePrivacy = play || level > 0 || monitor->world || !show.empty() || autoplay || !tapButtons.empty();
  monitor->readLoadingNotices = monitor->agreePrivacy;
  monitor->openLink = openLink;
  if (!snapshot.empty()) monitor->quitAfterShown = stay;
  OptionCheck* check = monitorObject->AddComponent<OptionCheck>();
  check->level = level;
  check->restaurant = restaurant;
  check->offline = offline;

  // The entry object's notification hooks: reminders on leaving, cleared on
  // return; and the saved music and sound switches applied at start-up.
  Corvane::InstallNotificationServices();
  // The plug-in layer's providers, started by the entry object through the
  // facade in its fixed order.
  Adaptra::InstallSdkFacade();
  Adaptra::InstallSocialPlugins();
  // The account manager signs in through the Facebook and Apple managers.
  CorvaneKit::Account::InstallSignInServices();
  Adaptra::InstallAdsManager();
  Corvane::InstallFirebaseServices();
  // Sharing and its pictures.
  Corvane::ShareModel::Install();
  GameMainServices::Instance().InitSettings = [] { Corvane::SetModel::Init(); };
  // The services windows reach through hooks; the UI root that every window
  // opens under is made by the entry object once its services have started.
  Corvane::ConnectUiServices();
  CorvaneKit::SystemInfomation::BeforeFirstScene();
  if (!tapButtons.empty()) Corvane::TestTools::BeforeTapButtonLobby();
  if (!engine::SceneManager::LoadScene(scene)) {
    std::fprintf(stderr, "game: scene '%s' not found under %s\n", scene.c_str(),
                 engine::Resources::BuiltInRoot().c_str());
    return 1;
  }
  BootMonitor::Print("game server %s", ConfigurationController::Instance().APIServerURL().c_str());
  // The clips the build made (GAME_SOUNDS_DIR overrides where they are);
  // without them every clip only keeps time.
  {
    const char* sounds = std::getenv("GAME_SOUNDS_DIR");
    const std::filesystem::path dir = sounds && *sounds ? sounds : build_paths::SoundsDir();
    std::error_code ec;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) engine::AudioClip::SetSoundsRoot(dir);
    else CorvaneKit::GameLog::LogWarning("no sound clips at '" + dir.string() + "'; the game is silent");
  }
  // Only a window has a speaker; headless nothing is mixed. The speaker is
  // opened before the window, so the audio system's start does not run while
  // the window already takes input.
  if (window) engine::AudioOutput::Open();
  if (window && !engine::GameWindow::Open("Restaurant")) {
    std::fprintf(stderr, "game: no display for --window; running headless\n");
    window = false;
    engine::AudioOutput::Close();
  }
  // Headless, nothing is drawn unless a snapshot is asked for at the end.
  std::function<bool()> eachFrame;
  if (window)
    eachFrame = [] {
      engine::GameWindow::PumpEvents();
      engine::GameWindow::Present();
      engine::AudioOutput::EndFrame();
      return false;
    };
  if (!tapButtons.empty()) return RunTapButtons(tapButtons, tapRunOnline, autoplay, afterEnd, snapshot, levelDebug);
  if (autoplay && levelsFrom > 0) return RunLevels(levelsFrom, levelsTo, snapshot, online);
  if (autoplay) return RunAutoplay(level, afterEnd, levelSeconds, snapshot, online, levelDebug);
  std::int64_t frames = engine::World::RunRealtime(seconds, eachFrame);
  if (gStopCode) {
    engine::GameWindow::Close();
    return EndAutoplay(gStopCode, {});
  }
  if (level > 0) {
    auto* game = SceneFsm::mInstance ? dynamic_cast<Corvane::SceneFsmGame*>(SceneFsm::mInstance->GetSceneFsm(SceneType::Game))
                                     : nullptr;
    if (game && game->IsInit())
      BootMonitor::Print("level %d ran for %.2f s of level time", level, static_cast<double>(game->SceneTotalElapseTime()));
    else
      BootMonitor::Print("level %d did not start", level);
  }
  engine::GameWindow::Close();
  engine::AudioOutput::Close();
  if (world || restaurant > 0) PrintShownTexts(restaurant > 0);
  if (world && restaurant == 0) PrintLobbyWindow();
  if (!snapshot.empty() && !world && restaurant == 0) PrintScreenTexts();
  if (!snapshot.empty()) WriteSnapshot(snapshot);
  QuitAsAppDoes([](const std::string& line) { BootMonitor::Print("%s", line.c_str()); });
  StorageManager::Instance()->Release();
  engine::Preferences::Close();

  double elapsed = engine::Time::RealtimeSinceStartup();
  StorageManager* storage = StorageManager::Instance();
  std::printf("game: scene %s, %lld frames in %.2f s (%.1f fps); %zu config tables; %s; save version %llu, server holds %llu\n",
              engine::SceneManager::ActiveSceneName().c_str(), static_cast<long long>(frames), elapsed,
              elapsed > 0 ? static_cast<double>(frames) / elapsed : 0.0, Corvane::ConfigLoader::LoadedTableCount(),
              StatusText(AccountManager::Instance()->GetLoginStatus()),
              static_cast<unsigned long long>(storage->LocalVersion()),
              static_cast<unsigned long long>(storage->RemoteVersionACK()));
  // Routines still waiting (timers, watchers) end with their objects.
  engine::World::Reset();
  return 0;
}
