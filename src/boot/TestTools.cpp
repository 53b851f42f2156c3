#include "boot/TestTools.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>
#include <utility>

#include "account/AccountManager.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/fixture/FixtureEvent.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/ui/ActivityButtonListController.h"
#include "app/DelayAction.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/DownloadManager.h"
#include "config/MapTables.h"
#include "boot/QuitSync.h"
#include "boot/RobotLevelRun.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideMask.h"
#include "guide/world/WorldGuideManager.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/robot/RobotAutoplay.h"
#include "level/ui/GameUIController.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "net/APIManager.h"
#include "sdk/DelayActionManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/WorldTools.h"
#include "world/checks/WorldCheckModel.h"
#include "world/map/WorldController.h"

namespace Corvane::TestTools {

namespace {

using CorvaneKit::Storage::StorageManager;
using Clock = std::chrono::steady_clock;

// Frames a step towards the lobby may take: an hour of game time covers the
// boot and every loading many times.
constexpr std::int64_t kPhaseFrameLimit = 60 * 60 * 60;
// Frames a name may take to show: ten seconds of game time (event buttons come
// once their event's list and bundles are in).
constexpr std::int64_t kFindFrameLimit = 60 * 10;
// Frames to let the lobby's queue open its next pop-up, and a window's
// opening motion end before its texts are read.
constexpr std::int64_t kSettleFrames = 30;
// Frames after a tap for a window to open (or a level to load).
constexpr std::int64_t kOpenFrameLimit = 60 * 5;
constexpr std::int64_t kEnterFrameLimit = 60 * 60;
constexpr int kPopupLimit = 40;

SceneType CurrentScene() { return SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non; }

SceneFsmGame* GameState() {
  return SceneFsm::mInstance ? dynamic_cast<SceneFsmGame*>(SceneFsm::mInstance->GetSceneFsm(SceneType::Game))
                             : nullptr;
}

bool AtLoginScreen() {
  return CurrentScene() == SceneType::Login && engine::SceneManager::ActiveSceneName() == "LoginScene";
}

bool Shown(const UIWindow* window) {
  return window && window->mIsOpen && window->gameObject()->ActiveInHierarchy();
}

engine::Vector2 Centre(const engine::GameObject* node) {
  const engine::Rect r = engine::ScreenBounds(node->rectTransform());
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string PathOf(const engine::GameObject* node) {
  std::string path = node->Name();
  for (const engine::GameObject* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The top-most object that takes touches at the node's centre, when it is
// neither the node nor inside it (a finger there would tap that instead).
const engine::GameObject* CoveredBy(const engine::GameObject* node) {
  const auto hits = engine::EventSystem::RaycastAll(Centre(node));
  if (hits.empty() || !hits.front().gameObject) return nullptr;
  const engine::GameObject* top = hits.front().gameObject;
  return top == node || top->IsChildOf(node) ? nullptr : top;
}

// A node of a scroll rect (the world map, a lobby list) that does not lie
// wholly inside the view (or, when larger than the view, whose centre lies
// outside it) is brought into it, as a player drags it there: one step a
// frame, true while it is still moving. Screen positions grow upwards, as
// the normalised position does.
bool ScrollIntoView(const engine::GameObject* node) {
  auto* scroll = node->GetComponentInParent<engine::ScrollRect>();
  if (!scroll || !scroll->content) return false;
  const engine::RectTransform* viewRect = scroll->viewport ? scroll->viewport.Get() : scroll->gameObject()->rectTransform();
  if (!viewRect) return false;
  const engine::Rect view = engine::ScreenBounds(viewRect);
  const engine::Rect content = engine::ScreenBounds(scroll->content.Get());
  const engine::Rect bounds = engine::ScreenBounds(node->rectTransform());
  engine::Vector2 pos = scroll->NormalizedPosition();
  bool moved = false;
  // The content moves by (its size - the view's) over the normalised range.
  auto step = [&](bool enabled, float nodeLo, float nodeSize, float lo, float size, float contentSize, float& value) {
    const float room = contentSize - size;
    const float centre = nodeLo + nodeSize / 2;
    const bool inView = nodeSize <= size ? nodeLo >= lo - 0.5f && nodeLo + nodeSize <= lo + size + 0.5f
                                         : centre >= lo && centre <= lo + size;
    if (!enabled || room <= 1.0f || inView) return;
    const float next = std::clamp(value + (centre - (lo + size / 2)) / room, 0.0f, 1.0f);
    if (next != value) moved = true;
    value = next;
  };
  step(scroll->horizontal, bounds.x, bounds.width, view.x, view.width, content.width, pos.x);
  step(scroll->vertical, bounds.y, bounds.height, view.y, view.height, content.height, pos.y);
  if (moved) {
    scroll->StopMovement();
    scroll->SetNormalizedPosition(pos);
  }
  return moved;
}

// The button types of the lobby's two lists by their names.
struct ListType {
  const char* name;
  bool common;  // the event list on the resident group, else the offer list
  int type;
};

const std::vector<ListType>& ListTypes() {
  using C = MainUICommonButtonListController::ButtonType;
  using A = MainUIActivityButtonListController::ButtonType;
  static const std::vector<ListType> types = [] {
    std::vector<ListType> t;
    auto common = [&](const char* name, C type) { t.push_back({name, true, static_cast<int>(type)}); };
    auto offer = [&](const char* name, A type) { t.push_back({name, false, static_cast<int>(type)}); };
    common("MonthCardBuy", C::MonthCardBuy);
    common("MonthCardSignIn", C::MonthCardSignIn);
    common("ThanksGiving", C::ThanksGiving);
    common("WinStreak", C::WinStreak);
    common("LevelRush", C::LevelRush);
    common("ComboMaster", C::ComboMaster);
    common("MysteryBox", C::MysteryBox);
    common("Halloween2020", C::Halloween2020);
    common("Christmas2020", C::Christmas2020);
    common("RogueLike", C::RogueLike);
    common("DessertRush", C::DessertRush);
    common("HamburgerRush", C::HamburgerRush);
    common("ColorRush", C::ColorRush);
    common("RogueLikeGalleryButton", C::RogueLikeGalleryButton);
    common("WinStreakTimeBuff", C::WinStreakTimeBuff);
    common("ExpressCompete2021", C::ExpressCompete2021);
    common("Halloween2021", C::Halloween2021);
    common("RemoveAds", C::RemoveAds);
    offer("StarterPack", A::StarterPack);
    offer("PiggyBank", A::PiggyBank);
    offer("PiggyBank2022", A::PiggyBank2022);
    offer("PushBundle", A::PushBundle);
    offer("StoreSale", A::StoreSale);
    offer("LimitOffers", A::LimitOffers);
    offer("FiveOffers", A::FiveOffers);
    offer("FiveOffers2022", A::FiveOffers2022);
    offer("SpecialOfferSale", A::SpecialOfferSale);
    offer("FoodFestival", A::FoodFestival);
    offer("WeeklyDiamonds", A::WeeklyDiamonds);
    offer("UpgradePackage", A::UpgradePackage);
    offer("EndlessTreasure2022", A::EndlessTreasure2022);
    offer("WatchAds", A::WatchAds);
    offer("Invite", A::Invite);
    offer("Facebook", A::Facebook);
    return t;
  }();
  return types;
}

}  // namespace

void BeforeTapButtonLobby() {
  // Test-only events are installed here before the lobby loads; a normal
  // start never registers them.
  InstallFixtureEvent();
}

bool InstallSave(const std::string& file, std::string& error, std::string& summary) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (engine::Preferences::HasKey(StorageManager::storageKey)) {
    error = "the data folder already holds a save; install into a fresh data folder";
    return false;
  }
  StorageManager* storage = StorageManager::Instance();
  storage->Init({std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  if (!storage->FromJson(text.str())) {
    error = file + " is not a save map";
    storage->Release();
    return false;
  }
  // The installed save is this device's first version; the server has none.
  storage->SetLocalVersion(1);
  const bool saved = storage->SaveToLocal();
  if (!saved) {
    error = "the save could not be written: " + storage->ProgressNotSavedReason();
    storage->Release();
    return false;
  }
  const auto& cook = storage->GetStorage<CorvaneKit::Storage::StorageCook>();
  summary = "save version " + std::to_string(storage->LocalVersion()) + ", furthest level " +
            std::to_string(cook.MaxLevel.Get()) + ", last level " + std::to_string(cook.LastLevel.Get());
  storage->Release();
  return true;
}

// ---------------------------------------------------------------------------

FrameStepper::FrameStepper(bool online, double step, std::chrono::milliseconds requestLimit)
    : online_(online), step_(step), requestLimit_(requestLimit) {}

bool FrameStepper::Step() {
  using CorvaneKit::Network::API::APIManager;
  const double step = frames_ == 0 ? 0.0 : step_;
  if (online_) {
    const auto end = Clock::now() + requestLimit_;
    for (;;) {
      APIManager* api = APIManager::HasInstance() ? APIManager::Instance() : nullptr;
      const bool onWire = api && api->TransfersRunning() > 0;
      const bool downloading = CorvaneKit::Asset::DownloadManager::HasInstance() &&
                               CorvaneKit::Asset::DownloadManager::Instance()->downloadThreads() > 0;
      // A debounced action (the event bundles' recheck after downloads) waits
      // for a time on the wall clock, which these frames would outrun.
      const bool debouncing =
          CorvaneKit::DelayActionManager::HasActionsNotYetDue() || Corvane::DelayAction::AnyDebouncePending();
      if (!onWire && !(api && api->ResultsUndelivered() > 0) && !downloading && !debouncing) break;
      if (Clock::now() > end) {
        if (!onWire) break;  // a download or a wait that takes long goes on in timed frames
        why_ = "a request to the game server got no answer within " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(requestLimit_).count()) + " s";
        return false;
      }
      if (onWire || (debouncing && !downloading && !(api && api->ResultsUndelivered() > 0))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      // Finished results and downloads move on in frames without game time.
      engine::World::Step(0);
      if (downloading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  engine::World::Step(step);
  ++frames_;
  return true;
}

// ---------------------------------------------------------------------------

LoginAtLoginScreen::LoginAtLoginScreen(Printer printer, std::function<void()> next)
    : printer_(std::move(printer)), next_(std::move(next)), answer_(std::make_shared<int>(-1)) {}

void LoginAtLoginScreen::AfterFrame() {
  switch (state_) {
    case State::Waiting: {
      if (!AtLoginScreen()) return;
      state_ = State::LoggingIn;
      printer_("logging in to the game server");
      std::weak_ptr<int> answer = answer_;
      CorvaneKit::Account::AccountManager::Instance()->Login(
          [answer](bool ok) {
            if (auto a = answer.lock()) *a = ok ? 1 : 0;
          },
          [answer] {
            if (auto a = answer.lock()) *a = 0;
          });
      return;
    }
    case State::LoggingIn:
      if (*answer_ < 0) return;
      if (*answer_ == 0) {
        state_ = State::Failed;
        printer_("the login failed");
        return;
      }
      state_ = State::LoggedIn;
      if (next_) next_();
      return;
    case State::LoggedIn:
    case State::Failed:
      return;
  }
}

bool SyncProfileAtEnd(const Printer& printer, std::chrono::milliseconds limit) {
  const SaveSyncOutcome outcome = WriteSaveAndSync(limit);
  printer(outcome.Describe());
  return outcome.kind == SaveSyncOutcome::Kind::Held;
}

// ---------------------------------------------------------------------------

TapButtonRun::TapButtonRun(std::vector<std::string> names, bool online, bool autoplay, Printer printer)
    : names_(std::move(names)), online_(online), autoplay_(autoplay), printer_(std::move(printer)) {}

TapButtonRun::~TapButtonRun() = default;

void TapButtonRun::SetPhase(Phase phase) {
  phase_ = phase;
  phaseFrames_ = 0;
}

void TapButtonRun::Fail(const std::string& why) {
  if (Done()) return;
  failure_ = why;
  printer_("tap-button: " + why);
  robot_.reset();
  SetPhase(Phase::Done);
}

void TapButtonRun::AfterFrame() {
  if (Done()) return;
  ++phaseFrames_;
  const std::int64_t limit =
      phase_ == Phase::Find ? kFindFrameLimit : phase_ == Phase::AfterTap ? kEnterFrameLimit : kPhaseFrameLimit;
  if (phase_ != Phase::Level && phaseFrames_ > limit) {
    if (phase_ == Phase::Find)
      Fail(names_[next_] + " never showed in " + currentName_ + " (" + std::to_string(kFindFrameLimit) + " frames)");
    else if (phase_ == Phase::AfterTap)
      Fail("the level " + names_[next_] + " led to did not start");
    else
      Fail("the lobby never showed");
    return;
  }
  switch (phase_) {
    case Phase::Boot:
      if (!AtLoginScreen()) return;
      if (!online_) {
        EnterWorld();
        return;
      }
      login_ = std::make_unique<LoginAtLoginScreen>(printer_, [this] { EnterWorld(); });
      SetPhase(Phase::Login);
      login_->AfterFrame();
      return;
    case Phase::Login:
      login_->AfterFrame();
      if (login_->Failed()) Fail("the login failed, so the lobby cannot show the server's events");
      return;
    case Phase::ToWorld:
      if (CurrentScene() == SceneType::World && ClientMgr::Instance()->WorldModel() && !RobotLevelRun::CoverShown()) {
        closedPopups_ = 0;
        quietFrames_ = 0;
        SetPhase(Phase::Lobby);
      }
      return;
    case Phase::Lobby:
      InLobby();
      return;
    case Phase::Find:
      FindAndTap();
      return;
    case Phase::AfterTap:
      WaitAfterTap();
      return;
    case Phase::Level:
      if (!levelDebug_.empty() && !debugTap_) debugTap_ = std::make_unique<LevelDebugTap>(levelDebug_, printer_);
      if (debugTap_ && !debugTap_->Done()) {
        debugTap_->AfterFrame(GameState());
        if (!debugTap_->Failure().empty()) {
          Fail(debugTap_->Failure());
          return;
        }
      }
      robot_->AfterFrame(GameState());
      if (robot_->Done()) {
        printer_("autoplay: " + robot_->Result().Describe());
        PrintEventGains(robot_->Result());
        robot_.reset();
        AfterLevel();
      } else if (phaseFrames_ > kPhaseFrameLimit) {
        Fail("the level did not end");
      }
      return;
    case Phase::Done:
      return;
  }
}

// What a won event level gave its event, for the events that turn it into progress.
void TapButtonRun::PrintEventGains(const AutoplayResult& result) {
  SceneFsmGame* game = GameState();
  LevelCollection* level = game ? game->CurrentLevelCollection() : nullptr;
  if (!result.won || !level) return;
  if (level->ActivityType == CorvaneKit::Storage::EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020) {
    const int coins = Halloween2020ActivityModel::Instance()->totalCoins();
    printer_("tap-button: the event gained " + std::to_string(coins - eventCoinsAtStart_) + " coins; it holds " +
             std::to_string(coins));
    return;
  }
  if (static_cast<int>(level->ActivityType) != Halloween2021Model::kType) return;
  Halloween2021Model* event = Halloween2021Model::Instance();
  CommonBattlePassActivityModel* model = CommonBattlePassActivityModel::Instance();
  auto pass = model->GetActivityStorage();
  if (!model->IsActivityOpened() || !pass) {
    printer_("tap-button: the level's " + std::to_string(event->CurLvRewardNumWithAddition()) +
             " experience found no running battle pass");
    return;
  }
  printer_("tap-button: the battle pass gained " + std::to_string(event->CurLvRewardNumWithAddition()) +
           " experience (" + std::to_string(event->CurLvRewardNum()) + " tokens); it stands at level " +
           std::to_string(pass->Level.Get()) + " with " + std::to_string(pass->Exp.Get()) +
           " experience");
}

// The names after a level are tapped in the window its end opened.
void TapButtonRun::AfterLevel() {
  if (next_ >= names_.size()) {
    SetPhase(Phase::Done);
    return;
  }
  UIWindow* window = NewestOpenedSince({});
  if (!window) {
    Fail("the level's end opened no window for " + names_[next_]);
    return;
  }
  currentName_ = window->WindowName();
  PrintWindow(window, "the level's end opened " + currentName_);
  levelWindow_ = currentName_;
  closedPopups_ = 0;
  afterLevel_ = true;
  inPlayedLevel_ = true;
  SetPhase(Phase::Find);
}

void TapButtonRun::EnterWorld() {
  ClientMgr* mgr = ClientMgr::Instance();
  mgr->ReadStorage();
  ::EnterWorldParm parm;
  parm.WorldId = mgr->CurrWorldId;
  printer_("tap-button: to the lobby of world " + std::to_string(parm.WorldId));
  mgr->BeforeEnterWorld(parm);
  SetPhase(Phase::ToWorld);
}

// A guide step shown over the lobby (or an event scene's own guide over its
// scene) takes every touch: it is finished as its time-out finishes it (saved
// when it saves, its time-out action run), so a chain of steps and what waits
// for its end go on. True when one was.
static bool HideLobbyGuide(const Printer& printer) {
  HalloweenGuideController& scene = HalloweenGuideController::Instance();
  if (scene.IsRunning()) {
    printer("tap-button: finishing the Halloween 2021 scene guide step as its time-out does");
    scene.OnGuideTimeout();
    return true;
  }
  if (!WorldGuideManager::HasInstance()) return false;
  WorldGuideManager* guide = WorldGuideManager::Instance();
  if (!guide->IsRunning) return false;
  printer("tap-button: finishing the guide step " + std::to_string(guide->CurrentStep) + " as its time-out does");
  if (guide->IsSave) guide->SaveStep(guide->CurrentStep);
  std::function<void()> timeout = guide->TimeoutCallback;
  guide->HideGuide();
  if (timeout) timeout();
  return true;
}

void TapButtonRun::InLobby() {
  if (phaseFrames_ < kSettleFrames || RobotLevelRun::CoverShown()) return;
  if (HideLobbyGuide(printer_)) {
    quietFrames_ = 0;
    if (++closedPopups_ > kPopupLimit) Fail("the lobby keeps showing guide steps");
    return;
  }
  if (UIWindow* popup = RobotLevelRun::TopPopup()) {
    quietFrames_ = 0;
    if (++closedPopups_ > kPopupLimit) {
      Fail("the lobby keeps showing pop-ups (" + popup->WindowName() + ")");
      return;
    }
    printer_("tap-button: closing the lobby pop-up " + popup->WindowName());
    popup->CloseWindowWithinUIMgr(true, true);
    return;
  }
  if (++quietFrames_ < kSettleFrames) return;
  MainUIController* lobby = MainUIController::GetUIWindow();
  if (!Shown(lobby)) {
    Fail("the lobby main window is not open");
    return;
  }
  printer_("tap-button: the lobby shows");
  currentName_ = MainUIController::kPath;
  SetPhase(Phase::Find);
}

engine::GameObject* TapButtonRun::FindTappable(const engine::GameObject* window, const std::string& name) {
  if (!window || name.empty()) return nullptr;
  auto shown = [](const engine::GameObject* node) { return node && node->ActiveInHierarchy() && node->rectTransform(); };
  if (name.find('/') != std::string::npos) {
    engine::GameObject* node = window->Find(name);
    return shown(node) ? node : nullptr;
  }
  // Breadth first; a node with an interactable control wins over a namesake without one.
  engine::GameObject* plain = nullptr;
  std::deque<const engine::GameObject*> queue{window};
  while (!queue.empty()) {
    const engine::GameObject* node = queue.front();
    queue.pop_front();
    for (const auto& child : node->Children()) {
      if (!child->ActiveInHierarchy()) continue;
      queue.push_back(child.get());
      // An instantiated template answers to its template's name too.
      if ((child->Name() != name && child->Name() != name + "(Clone)") || !shown(child.get())) continue;
      auto* control = child->GetComponent<engine::Selectable>();
      if (control && control->IsInteractable()) return child.get();
      if (!plain) plain = child.get();
    }
  }
  return plain ? plain : FindByLabel(window, name);
}

engine::GameObject* TapButtonRun::FindByLabel(const engine::GameObject* window, const std::string& label) {
  // A cell's button often has the same name in every cell; the text the player
  // reads tells them apart. Where the text itself takes the touch (it, or a
  // node it lies in, is hit first at its centre) that node is tapped, as a
  // finger on the text would; otherwise the nearest enclosing node holding an
  // interactable control (breadth first under it).
  for (const engine::Text* text : window->GetComponentsInChildren<engine::Text>()) {
    if (!text || text->text() != label || !text->gameObject()->ActiveInHierarchy()) continue;
    const auto hits = engine::EventSystem::RaycastAll(Centre(text->gameObject()));
    if (!hits.empty() && hits.front().gameObject) {
      engine::GameObject* top = hits.front().gameObject;
      if (top == text->gameObject() || text->gameObject()->IsChildOf(top)) return top;
    }
    for (engine::GameObject* up = text->gameObject(); up; up = up->Parent()) {
      std::deque<engine::GameObject*> queue{up};
      while (!queue.empty()) {
        engine::GameObject* node = queue.front();
        queue.pop_front();
        if (!node->ActiveInHierarchy()) continue;
        auto* control = node->GetComponent<engine::Selectable>();
        if (control && control->IsInteractable() && node->rectTransform()) return node;
        for (const auto& child : node->Children()) queue.push_back(child.get());
      }
      if (up == window) break;
    }
  }
  return nullptr;
}

engine::GameObject* TapButtonRun::FindInLobby(const std::string& name) const {
  MainUIController* lobby = MainUIController::GetUIWindow();
  if (!Shown(lobby)) return nullptr;
  for (const ListType& type : ListTypes()) {
    if (name != type.name) continue;
    MainUIButtonListController* list =
        type.common ? static_cast<MainUIButtonListController*>(lobby->MainUICommonButtonListController.Get())
                    : static_cast<MainUIButtonListController*>(lobby->MainUIActivityButtonListController.Get());
    IMainUIScrollListButton* button = list ? list->GetButtonByType(type.type) : nullptr;
    engine::GameObject* node = button ? button->ButtonGameObject() : nullptr;
    if (node && node->ActiveInHierarchy()) return node;
  }
  if (auto* events = lobby->gameObject()->GetComponentInChildren<ActivityButtonListController>(true)) {
    engine::Component* slot = events->SlotController(name);
    if (slot && slot->gameObject()->ActiveInHierarchy()) return slot->gameObject();
  }
  if (engine::GameObject* node = FindTappable(lobby->gameObject(), name)) return node;
  // The world map under the main window: its restaurants and the next-world button.
  WorldController* map = ClientMgr::Instance()->WorldController;
  return map ? FindTappable(map->gameObject(), name) : nullptr;
}

void TapButtonRun::FindAndTap() {
  const std::string& name = names_[next_];
  engine::GameObject* node = nullptr;
  if (next_ == 0) {
    node = FindInLobby(name);
  } else if (inLevelTaps_ && !Shown(UIManager::Instance()->Cached(currentName_))) {
    node = FindInLevel(name);
  } else {
    UIWindow* window = UIManager::Instance()->Cached(currentName_);
    if (!Shown(window)) {
      Fail("the window " + currentName_ + " closed before " + name + " could be tapped");
      return;
    }
    node = FindTappable(window->gameObject(), name);
    // A scene's base window (an event map) lies under the window the last tap
    // opened: the other open windows are searched too, the top one first.
    if (!node) std::tie(node, window) = FindInOtherWindows(window, name);
    if (node && window->WindowName() != currentName_) {
      printer_("tap-button: " + name + " lies in " + window->WindowName() + " under " + currentName_);
      currentName_ = window->WindowName();
    }
  }
  if (!node) return;  // looked for again next frame, within the limit
  if (auto* control = node->GetComponent<engine::Selectable>(); control && !control->IsInteractable()) {
    // A button that is switched off (an end window's, until its show ends) is waited for.
    if (phaseFrames_ + 1 >= kFindFrameLimit) printer_("tap-button: " + name + " takes no taps yet");
    return;
  }
  if (ScrollIntoView(node)) return;
  if (engine::EventSystem::RaycastAll(Centre(node)).empty()) {
    // Off the screen or under a mask: nothing there would take a finger.
    if (phaseFrames_ + 1 >= kFindFrameLimit) printer_("tap-button: " + name + " takes no touch at its centre");
    return;
  }
  if (const engine::GameObject* cover = CoveredBy(node)) {
    // A guide step over the lobby or over an opened window is put away, as in the lobby.
    if (HideLobbyGuide(printer_)) return;
    // A window's own guide takes any press on its mask and goes one step on:
    // the press is the tap, as a player's finger on that spot would be.
    if (cover->GetComponentInParent<GuideMask>()) {
      beforeTap_ = OpenWindows();
      opened_ = nullptr;
      openedAt_ = -1;
      printer_("tap-button: tapping " + name + " in " + currentName_ + " presses the guide over it");
      engine::Input::InjectTap(Centre(node));
      SetPhase(Phase::AfterTap);
      return;
    }
    // Something over it takes the touch: wait within the limit (a motion may still be moving it away).
    if (phaseFrames_ + 1 >= kFindFrameLimit) printer_("tap-button: " + name + " is covered by " + PathOf(cover));
    return;
  }
  beforeTap_ = OpenWindows();
  opened_ = nullptr;
  openedAt_ = -1;
  printer_("tap-button: tapping " + name + " in " + currentName_);
  engine::Input::InjectTap(Centre(node));
  SetPhase(Phase::AfterTap);
}

engine::GameObject* TapButtonRun::FindInLevel(const std::string& name) {
  for (engine::GameObject* root : engine::GameObject::Roots())
    if (engine::GameObject* node = FindTappable(root, name)) return node;
  return nullptr;
}

std::pair<engine::GameObject*, UIWindow*> TapButtonRun::FindInOtherWindows(const UIWindow* current,
                                                                           const std::string& name) const {
  UIManager* ui = UIManager::Instance();
  std::set<const UIWindow*> seen{current};
  auto look = [&](UIWindow* w) -> engine::GameObject* {
    if (!Shown(w) || !seen.insert(w).second) return nullptr;
    return FindTappable(w->gameObject(), name);
  };
  for (auto it = ui->mStackWindows.rbegin(); it != ui->mStackWindows.rend(); ++it)
    if (engine::GameObject* node = look(it->Get())) return {node, it->Get()};
  // Fixed windows are not stacked: the latest opened first.
  for (auto it = ui->mMemoryWindows.rbegin(); it != ui->mMemoryWindows.rend(); ++it)
    if (engine::GameObject* node = look(it->second.Get())) return {node, it->second.Get()};
  return {nullptr, nullptr};
}

std::set<const UIWindow*> TapButtonRun::OpenWindows() const {
  std::set<const UIWindow*> open;
  for (const auto& [path, window] : UIManager::Instance()->mMemoryWindows)
    if (Shown(window.Get())) open.insert(window.Get());
  return open;
}

UIWindow* TapButtonRun::NewestOpenedSince(const std::set<const UIWindow*>& before) const {
  UIManager* ui = UIManager::Instance();
  // The touch-blocking spinner a window raises over its opening show is not what the tap opened.
  auto opened = [&before](UIWindow* w) {
    return Shown(w) && !before.count(w) && w->WindowName() != WaitingController::kPath;
  };
  // The stack's top first (the latest), then the cache in its order.
  for (auto it = ui->mStackWindows.rbegin(); it != ui->mStackWindows.rend(); ++it)
    if (UIWindow* w = it->Get(); opened(w)) return w;
  UIWindow* newest = nullptr;
  for (const auto& [path, window] : ui->mMemoryWindows)
    if (UIWindow* w = window.Get(); opened(w)) newest = w;
  return newest;
}

// The level a tap entered, in one line: its row and, in a rogue-like level,
// the run's owned buffs and the event energy left.
static std::string LevelLine(const LevelCollection& lc) {
  std::ostringstream out;
  out << "level " << lc.LevelId;
  if (lc.ActivityLevelId > 0) out << " (event level " << lc.ActivityLevelId << ")";
  if (const auto& row = lc.CopyConfig) {
    out << ": goal " << row->LevelPassType() << " x" << row->LevelPassValue();
    if (row->SecondLevelPassType() != -1)
      out << ", second goal " << row->SecondLevelPassType() << " x" << row->SecondLevelPassValue();
    out << ", fail kind " << row->LevelFailType();
    if (row->TimeOut() > 0) out << ", " << row->TimeOut() << " s";
    else out << ", " << row->CustomerCount() << " customers";
  }
  if (lc.ActivityType == CorvaneKit::Storage::EActivityType::OPS_EVENT_TYPE_ROGUELIKE) {
    RogueLikeActivityModel* event = RogueLikeActivityModel::Instance();
    out << "; buffs";
    const auto owned = event->GetActivedBuffs();
    if (owned.empty()) out << " none";
    for (const auto& [id, copies] : owned) out << " " << id << "x" << copies;
    out << "; event energy left " << event->EnergyNumber();
  }
  return out.str();
}

// Back in the lobby after a tap in a played level's end window: the lobby's
// other pop-ups are closed as on arrival; the first of the level's own folder
// (the event's) is what the tap opened, or none once the queue is quiet.
void TapButtonRun::BackInLobby(const std::string& name) {
  if (CurrentScene() != SceneType::World || RobotLevelRun::CoverShown() || !Shown(MainUIController::GetUIWindow())) return;
  if (arrivedAt_ < 0) arrivedAt_ = phaseFrames_;
  // A guide step over the lobby holds its pop-up queue: it is put away, and
  // the queue goes on as after the player's tap.
  if (HideLobbyGuide(printer_)) {
    arrivedAt_ = phaseFrames_;
    WorldCheckModel::Instance()->ContinueCheck();
    return;
  }
  UIWindow* popup = RobotLevelRun::TopPopup();
  const std::string folder = levelWindow_.substr(0, levelWindow_.find('/') + 1);
  if (popup && !popup->WindowName().starts_with(folder)) {
    if (++closedPopups_ > kPopupLimit) {
      Fail("the lobby keeps showing pop-ups (" + popup->WindowName() + ")");
      return;
    }
    printer_("tap-button: closing the lobby pop-up " + popup->WindowName());
    popup->CloseWindowWithinUIMgr(true, true);
    arrivedAt_ = phaseFrames_;
    popupSeenAt_ = -1;
    return;
  }
  if (popup && popupSeenAt_ < 0) popupSeenAt_ = phaseFrames_;
  // The pop-up gets its opening animations' time before it is read.
  if (popup ? phaseFrames_ - popupSeenAt_ < 3 * kOpenFrameLimit / 5 : phaseFrames_ - arrivedAt_ < kOpenFrameLimit)
    return;
  afterLevel_ = false;
  arrivedAt_ = popupSeenAt_ = -1;
  currentName_ = popup ? popup->WindowName() : MainUIController::kPath;
  PrintWindow(popup, popup ? name + " led back to the lobby, which opened " + currentName_
                           : name + " led back to the lobby, which opened no pop-up");
  if (++next_ >= names_.size()) SetPhase(Phase::Done);
  else SetPhase(Phase::Find);
}

void TapButtonRun::WaitAfterTap() {
  const std::string& name = names_[next_];
  const SceneType scene = CurrentScene();
  // The level just played is no new one until its scene is left.
  if (scene != SceneType::Game) inPlayedLevel_ = false;
  // A tap in the played level's end window that leads back to the lobby:
  // the pop-up the return opens there is what it opened.
  if (afterLevel_ && scene == SceneType::World) {
    BackInLobby(name);
    return;
  }
  // A tap that leads into a level: the taps end there (with autoplay, the
  // robot plays it and the later names wait for its end).
  if (!inPlayedLevel_ &&
      (scene == SceneType::Game || scene == SceneType::Loading || RobotLevelRun::CoverShown())) {
    SceneFsmGame* game = scene == SceneType::Game ? GameState() : nullptr;
    if (!game || !game->IsInit() || !game->CurrentLevelCollection()) return;
    printer_("tap-button: " + name + " entered a level");
    printer_("tap-button: " + LevelLine(*game->CurrentLevelCollection()));
    next_ = autoplay_ || next_ + 1 < names_.size() ? next_ + 1 : names_.size();
    afterLevel_ = false;
    eventCoinsAtStart_ = Halloween2020ActivityModel::Instance()->totalCoins();
    if (autoplay_) {
      robot_ = std::make_unique<RobotAutoplay>();
      robot_->SetAfterEndSeconds(afterEnd_);
      SetPhase(Phase::Level);
    } else if (next_ < names_.size()) {
      inPlayedLevel_ = true;
      inLevelTaps_ = true;
      currentName_.clear();
      SetPhase(Phase::Find);
    } else {
      SetPhase(Phase::Done);
    }
    return;
  }
  if (!opened_) {
    if (UIWindow* window = NewestOpenedSince(beforeTap_)) {
      opened_ = window;
      openedAt_ = phaseFrames_;
    } else if (phaseFrames_ > kOpenFrameLimit) {
      UIWindow* current = UIManager::Instance()->Cached(currentName_);
      PrintWindow(current, "tapping " + name + " opened no window; " + currentName_ + " shows");
      if (++next_ >= names_.size()) SetPhase(Phase::Done);
      else SetPhase(Phase::Find);
    }
    return;
  }
  if (phaseFrames_ - openedAt_ < kSettleFrames) return;
  UIWindow* window = nullptr;
  for (const auto& [path, w] : UIManager::Instance()->mMemoryWindows)
    if (w.Get() == opened_) window = w.Get();
  if (!Shown(window)) {
    // It closed again by itself (a short notice): look for another.
    opened_ = nullptr;
    return;
  }
  currentName_ = window->WindowName();
  PrintWindow(window, name + " opened " + currentName_);
  if (++next_ >= names_.size()) SetPhase(Phase::Done);
  else SetPhase(Phase::Find);
}

void TapButtonRun::PrintWindow(UIWindow* window, const std::string& how) {
  printer_("tap-button: " + how + ":");
  if (!window) return;
  for (const std::string& text : WorldTools::ShownTexts(window->gameObject())) printer_("tap-button:   " + text);
}

// ---- the in-level debug window's command ----------------------------------------

LevelDebugTap::LevelDebugTap(std::string caption, Printer printer)
    : caption_(std::move(caption)), printer_(std::move(printer)) {}

void LevelDebugTap::Fail(const std::string& why) {
  failure_ = why;
  printer_("level-debug: " + why);
  phase_ = Phase::Done;
}

void LevelDebugTap::AfterFrame(SceneFsmGame* game) {
  if (phase_ == Phase::Done) return;
  if (++frames_ > kFindFrameLimit * 2) {
    Fail(phase_ == Phase::Hud ? "the HUD's debug button did not show" : "no command \"" + caption_ + "\" showed");
    return;
  }
  if (phase_ == Phase::Hud) {
    LevelCollection* level = game && game->IsInit() ? game->CurrentLevelCollection() : nullptr;
    auto* hud = level ? dynamic_cast<GameUIController*>(level->GameUICtr) : nullptr;
    engine::GameObject* button = hud ? TapButtonRun::FindTappable(hud->gameObject(), "DebugButton") : nullptr;
    if (!button || CoveredBy(button)) return;
    printer_("level-debug: tapping the HUD's debug button");
    engine::Input::InjectTap(Centre(button));
    phase_ = Phase::Window;
    frames_ = 0;
    return;
  }
  UIWindow* window = UIManager::Instance()->Cached("Common/GameDebugUI");
  if (!window || !window->gameObject()->ActiveInHierarchy()) return;
  engine::GameObject* content = window->gameObject()->Find("DebugUi/MidImage/CoinsEnough/Scroll View/Viewport/Content");
  if (!content) return;
  for (int i = 0; i < content->transform()->ChildCount(); ++i) {
    engine::Transform* cell = content->transform()->GetChild(i);
    engine::GameObject* label = cell->gameObject()->Find("Text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text || text->text() != caption_ || CoveredBy(cell->gameObject())) continue;
    printer_("level-debug: tapping " + caption_);
    engine::Input::InjectTap(Centre(cell->gameObject()));
    phase_ = Phase::Done;
    return;
  }
}

}  // namespace Corvane::TestTools
