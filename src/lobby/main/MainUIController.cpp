/*
 * Runs the lobby's main window: it binds the layout, wires the buttons, builds the top bar for the
 * current scene and decides which entries show. PrivateAwake does the one-time setup and then
 * publishes the window as the HUD, the fly-effect target source and the queue's main window.
 * OnOpenWindow and OnCloseWindow add and remove the event listeners, and mailbox and orientation
 * changes reach the window through those events. Update polls for the rewarded ad. Feature rules
 * are asked of MainUIServices, and most clicks only open another window.
 */
#include "lobby/main/MainUIController.h"

#include <optional>
#include <string>
#include <type_traits>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "app/SceneFsm.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ScreenSafeArea.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/hourly/HourlyBonusButtonController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/main/LobbyQueueHooks.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/main/TopUIController.h"
#include "net/APIManager.h"
#include "net/MessageText.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/RedPointController.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldProgress.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(MainUIController);

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;

constexpr const char* kMenuAtlas = "UIMapTop/UIMapTop";
constexpr const char* kExpressRaceAtlas = "UIExpressCompete2021Atlas/UIExpressCompete2021Atlas";
constexpr const char* kExpressRaceIcon = "UI_ExpressCompete_MainUI_Icon_2";

// A null component is ignored, so optional layout children can be passed without a test.
void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Adds a controller on every call, so a node should be passed once per key. A missing node is
// logged and skipped, which lets the rest of the window's setup go on.
void PlaceRedPoint(engine::GameObject* node, const std::string& key) {
  if (!node) {
    engine::Debug::LogError("MainUIController: no node for the red point \"" + key + "\"");
    return;
  }
  node->AddComponent<RedPointController>()->SetData(key);
}

void PlaceRedPoint(engine::Component* node, const std::string& key) { PlaceRedPoint(node ? node->gameObject() : nullptr, key); }

// Without a scene machine the answer is Non, which matches neither the World nor the Activity
// branches below.
SceneType CurrentScene() { return SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non; }

// The activity type of the Activity scene; -1 in any other scene.
int CurrentActivityType() {
  // This test also guards the next line: with no mInstance the scene is Non, so the pointer is
  // never followed when null.
  if (CurrentScene() != SceneType::Activity) return -1;
  return SceneFsm::mInstance->GetActivitySceneType();
}

engine::Transform* TransformOf(engine::Component* c) { return c ? c->transform() : nullptr; }

// The x of a rectangle's lower-left / upper-right offset from its anchors,
// set while its other edge stays where it is.
// A rect's offsets from its anchors, set as the engine's offsetMin and
// offsetMax would be: the other edge stays where it is.
void SetOffsetMin(engine::RectTransform& rect, engine::Vector2 offset) {
  // With width 100, pivot 0.5 and position 0, the left edge is at -50. Asking for -30 gives a
  // shift of 20, so the width becomes 80 and the position 10. The right edge is then 10 + 40 = 50,
  // as before.
  const engine::Vector2 now{rect.anchoredPosition.x - rect.sizeDelta.x * rect.pivot.x,
                            rect.anchoredPosition.y - rect.sizeDelta.y * rect.pivot.y};
  const engine::Vector2 shift{offset.x - now.x, offset.y - now.y};
  rect.sizeDelta = {rect.sizeDelta.x - shift.x, rect.sizeDelta.y - shift.y};
  rect.anchoredPosition = {rect.anchoredPosition.x + shift.x * (1 - rect.pivot.x),
                           rect.anchoredPosition.y + shift.y * (1 - rect.pivot.y)};
}
void SetOffsetMax(engine::RectTransform& rect, engine::Vector2 offset) {
  // The mirror case: with width 100, pivot 0.5 and position 0, the right edge is at 50. Asking for
  // 30 gives a shift of -20, a width of 80 and a position of -10, so the left edge stays at -10 -
  // 40 = -50.
  const engine::Vector2 now{rect.anchoredPosition.x + rect.sizeDelta.x * (1 - rect.pivot.x),
                            rect.anchoredPosition.y + rect.sizeDelta.y * (1 - rect.pivot.y)};
  const engine::Vector2 shift{offset.x - now.x, offset.y - now.y};
  rect.sizeDelta = {rect.sizeDelta.x + shift.x, rect.sizeDelta.y + shift.y};
  rect.anchoredPosition = {rect.anchoredPosition.x + shift.x * rect.pivot.x,
                           rect.anchoredPosition.y + shift.y * rect.pivot.y};
}

// What the reward fly effects aim at while the window lives.
std::optional<ui::LobbyFlyTargets> FlyTargets() {
  // The window is looked up on each call instead of being captured, so the source can stay
  // installed after a window is gone and then simply has no targets.
  MainUIController* window = MainUIController::GetUIWindow();
  if (!window) return std::nullopt;
  ui::LobbyFlyTargets targets;
  if (TopUIController* bar = window->TopUIController.Get()) {
    targets.hasTopBar = true;
    targets.DiamondIcon = TransformOf(bar->DiamondIcon.Get());
    targets.CoinImage = TransformOf(bar->CoinImage.Get());
    targets.TopEnergyUIObj = bar->TopEnergyUIObj ? bar->TopEnergyUIObj->transform() : nullptr;
  }
  targets.CakeIcon = TransformOf(window->CakeIcon.Get());
  targets.ShopButtonButton = TransformOf(window->View().ShopButtonButton.Get());
  targets.GalleryButtonTransform = window->View().GalleryButtonTransform;
  // The event buttons that event coins fly to.
  if (Corvane::MainUICommonButtonListController* list = window->MainUICommonButtonListController.Get()) {
    using Type = Corvane::MainUICommonButtonListController::ButtonType;
    // Targets are keyed by the button type's number. A type whose button is not in the list adds
    // no target.
    for (Type type : {Type::Halloween2020, Type::Christmas2020})
      if (IMainUIScrollListButton* button = list->GetButton(type))
        targets.eventButtons[static_cast<int>(type)] = button->ButtonTransform();
  }
  return targets;
}

}  // namespace

// The paths run from the window's root and must match the layout's node names exactly, leading
// underscores included.
MainUIWindowView::MainUIWindowView() {
  Bind("LeftUI", LeftUI);
  Bind("IntegrationButton/Integration", Integration);
  Bind("__HourlyBonus/CakeBg/CandyButton/Cake", Cake);
  Bind("__ContentFitterGroup/FixedGroup", FixedGroup);
  Bind("IntegrationButton/IntegrationUI/DailyBonus/reminder", DailyBonusReminder);
  Bind("IntegrationButton/IntegrationUI/Invite/reminder", InviteReminder);
  Bind("IntegrationButton/IntegrationUI/Set/reminder", SetReminder);
  Bind("LetterButton/LetterReminder", LetterReminder);
  Bind("__ContentFitterGroup/FixedGroup/ScrollView/Viewport/Content/TaskButton/TaskReminder", TaskReminder);
  Bind("__ContentFitterGroup/FixedGroup/ScrollView/Viewport/Content/LeaderboardPoint", LeaderboardPoint);
  Bind("Top", Top);
  Bind("IntegrationButton/IntegrationUI", IntegrationUI);
  Bind("IntegrationButton/Reminder", IntegrationReminder);
}

MainUIController::MainUIController() = default;

MainUIController::~MainUIController() = default;

MainUIController* MainUIController::GetUIWindow() {
  // Asks first whether a manager exists, so callers get null instead of reaching for one that is
  // not there.
  if (!UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<MainUIController>(kPath);
}

void MainUIController::PrivateAwake() {
  // A child the layout lacks is logged; the window goes on with the rest.
  _view.FindChildren(transform(), true);
  const MainUIWindowView& b = _view;
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;

  LeftUIObj = b.LeftUI;
  // Hidden until OnRefreshMailboxVisible finds mail or gifts; OnOpenWindow sends the event that
  // triggers that first look.
  SetShown(_view.LetterButtonTransform.Get(), false);
  DailyBonusObj = _view.DailyBonusTransform;
  SetListImage = b.Integration;
  CakeIcon = b.Cake;

  engine::Ref<MainUIController> self = this;
  // The click handler holds a reference and tests it on each click, so a click that arrives after
  // the window is gone does nothing. A button the layout lacks is skipped.
  auto bind = [&self](engine::Button* button, void (MainUIController::*handler)()) {
    if (!button) return;
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };

  // Store button, its red point and the new-chef reminder.
  bind(_view.ShopButtonButton.Get(), &MainUIController::OnClickShopBtn);
  PlaceRedPoint(_view.__DiamondDiscountReminderTransform.Get(), "store");
  MainUIServices::Features().NewChefTryAddRedPoint(_view.ShopButtonTransform.Get());

  // Menu entries and the play button.
  ChooseWorldButton = _view.ChooseTheWorldButtonButton;
  bind(ChooseWorldButton.Get(), &MainUIController::OnClickChooseWorldBtn);
  SetShown(_view.__ChooseWorldButtonReminderTransform.Get(), ChooseWorldModel::HasReward());
  bind(_view.DailyBonusButton.Get(), &MainUIController::OnClickClaimBtn);
  bind(_view.InviteButton.Get(), &MainUIController::OnClickInviteBtn);
  bind(_view.SetButton.Get(), &MainUIController::OnClickSetBtn);
  PlayButton = _view.__SelectCheckpointButtonButton;
  bind(PlayButton.Get(), &MainUIController::OnPlayClick);
  _fixedGroup = b.FixedGroup;

  // Must come after _fixedGroup is set, because it shows or hides that group according to the
  // scene.
  CreateTopBar();

  bind(_view.LetterButtonButton.Get(), &MainUIController::OnClickMailBtn);
  PlaceRedPoint(b.DailyBonusReminder.Get(), "menu.dailybonus");
  PlaceRedPoint(b.InviteReminder.Get(), "menu.fbfriends");
  PlaceRedPoint(b.SetReminder.Get(), "menu.set");
  PlaceRedPoint(b.LetterReminder.Get(), "mailbox");

  // The full-screen toggle belongs to browser builds, which this platform has none of.
  SetShown(_view.__ScreenFullTransform.Get(), false);
  SetShown(_view.__ScreenWindowTransform.Get(), false);

  SetupFeatureEntries();
  SetListButtonUi();

  RefreshContactUsRedPoint();
  // Sets the entries' first visibility from the feature rules. Later changes need another call, as
  // ShowForWorld makes.
  RefreshButtonShow();

  if (_view.__ResidentGroupTransform)
    MainUICommonButtonListController =
        _view.__ResidentGroupTransform->gameObject()->AddComponent<Corvane::MainUICommonButtonListController>();
  if (_view.__ActivitiesGroupTransform)
    MainUIActivityButtonListController =
        _view.__ActivitiesGroupTransform->gameObject()->AddComponent<Corvane::MainUIActivityButtonListController>();

  // Published last, once the buttons, top bar and lists are in place, because from here on other
  // code can reach the window through these hooks. _hudInstalled tells OnDestroy that there is
  // something to take back.
  LobbyServices::SetHud(this);
  _hudInstalled = true;
  ui::EffectManager::SetLobbyTargetsSource(&FlyTargets);
  InstallLobbyQueueHooks();
}

// Only the World scene and the rogue-like activity get a bar. In other scenes TopUIController
// stays null and the fixed group is left as it was, so readers of the bar must test it.
void MainUIController::CreateTopBar() {
  engine::GameObject* top = _view.Top.Get();
  const SceneType scene = CurrentScene();
  if (scene == SceneType::World) {
    if (top) TopUIController = WorldTopUIController::Create(top->transform());
    SetShown(_fixedGroup.Get(), true);
  } else if (scene == SceneType::Activity && CurrentActivityType() == kRogueLikeActivityType) {
    if (top) TopUIController = MainUIServices::Features().CreateRogueLikeTopBar(top->transform());
    SetShown(_fixedGroup.Get(), false);
    MainUIServices::Features().OpenRogueLikeMainUI();
  }
}

void MainUIController::SetupFeatureEntries() {
  IMainUIFeatures& features = MainUIServices::Features();
  // Daily task.
  // The guarded click: a double tap opens the task window once.
  engine::Ref<MainUIController> self = this;
  // The handler again tests its reference, since the window may be gone by the time of the click.
  CommonUtils::AddClickListener(_view.TaskButtonButton.Get(), [self] {
    if (auto* window = self.Get()) window->OnClickTaskBtn();
  });
  PlaceRedPoint(_view.TaskReminder.Get(), "dailyTask");
  features.AttachTaskProgress(_view.__TaskProgressTransform.Get());
  features.ResetDailyTaskCheck();
  // Hourly bonus.
  if (_view.__HourlyBonusTransform) _view.__HourlyBonusTransform->gameObject()->AddComponent<HourlyBonusButtonController>();
  // Gallery and card pack.
  features.AttachGalleryIcons(_view.GalleryButtonTransform.Get(), _view.GalleryDrawCardButtonTransform.Get());
  // Leaderboard: only when the player can join and the column has its point.
  if (_view.ScrollViewTransform && features.CanJoinLeaderboard()) {
    // The point shows once its button's layout has loaded under it.
    if (engine::GameObject* point = _view.LeaderboardPoint.Get()) features.AttachLeaderboardButton(point->transform());
  }
  // Debug menu: never in release builds.
  if (ConfigurationController::Instance().version != VersionStatus::RELEASE)
    features.AttachDebugButton(_view.DebugButtonTransform.Get());
  else
    SetShown(_view.DebugButtonTransform.Get(), false);
}

// Puts the menu into its closed state. The panel's active flag and _menuOpen have to agree from
// the start, because OnClickSetListBtn flips the flag and applies it to the panel.
void MainUIController::SetListButtonUi() {
  SetListObj = nullptr;
  if (engine::GameObject* panel = _view.IntegrationUI.Get()) {
    SetListObj = panel->transform();
    panel->SetActive(false);
  }
  _menuOpen = false;
  PlaceRedPoint(_view.IntegrationReminder.Get(), "menu");
  if (_view.IntegrationButtonButton) {
    engine::Ref<MainUIController> self = this;
    _view.IntegrationButtonButton->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnClickSetListBtn();
    });
  }
}

bool MainUIController::MenuOpen() const { return _menuOpen; }

void MainUIController::OnClickSetListBtn() {
  AudioManager::PlaySound("sfx_button_s");
  // The sprite is chosen from the state before the flip: a closed menu takes
  // "button_integration_2" and then opens, and an open one takes "button_integration" and then
  // closes.
  if (SetListImage) SetListImage->SetSprite(kMenuAtlas, _menuOpen ? "button_integration" : "button_integration_2");
  _menuOpen = !_menuOpen;
  if (SetListObj) SetListObj->gameObject()->SetActive(_menuOpen);
}

void MainUIController::OnOpenWindow(const Args&) {
  auto* bus = EventDispatcher::Instance();
  EnergyModel* energy = EnergyModel::Instance();
  // Sent on every open, even if nothing has changed, so that listeners get the current energy
  // values.
  bus->DispatchEvent(std::make_shared<EnergyChangedEvent>(energy->IsEnergyUnlimited(), energy->EnergyNumber(), 0));
  // The flag keeps a second open without a close between them from registering the same handlers
  // twice.
  if (!_listening) {
    bus->AddEventListener("POP_ANNOUNCEMENT", this, &MainUIController::OnPopAnnouncement);
    bus->AddEventListener("REFRESH_MAILBOX_VISIBLE", this, &MainUIController::OnRefreshMailboxVisible);
    _listening = true;
  }
  // Dispatched after the listeners are added, because this window's own handler must receive it to
  // set the letter button.
  bus->DispatchEvent(std::make_shared<RefreshMailboxVisible>());
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS()) {
    if (!_orientationListening) {
      bus->AddEventListener("SCREEN_ORIENTATION_CHANGED", this, &MainUIController::OnScreenOrientationChanged);
      _orientationListening = true;
    }
    // The first layout pass goes through the event as well, so the orientation listener has to be
    // registered before this starts.
    StartRoutine(DelayedOrientation());
  }
}

void MainUIController::OnCloseWindow(bool) {
  // With no dispatcher left, for instance during shutdown, there is nothing to unregister from,
  // and asking for the instance is avoided.
  if (!EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("POP_ANNOUNCEMENT", this, &MainUIController::OnPopAnnouncement);
  bus->RemoveEventListener("REFRESH_MAILBOX_VISIBLE", this, &MainUIController::OnRefreshMailboxVisible);
  bus->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", this, &MainUIController::OnScreenOrientationChanged);
  // Cleared so that the next OnOpenWindow registers the handlers again.
  _listening = false;
  _orientationListening = false;
}

void MainUIController::OnDestroy() {
  // Takes the HUD back only if it is still this window; another window may have installed itself
  // since, and clearing it then would leave the lobby without its HUD. The cast makes both sides
  // pointers to the same base, whose address can differ from that of the whole object.
  if (_hudInstalled && &LobbyServices::Hud() == static_cast<ILobbyHud*>(this)) LobbyServices::SetHud(nullptr);
  _hudInstalled = false;
  // Covers a window destroyed without having been closed, so the dispatcher keeps no handler for
  // it.
  OnCloseWindow(true);
}

void MainUIController::Update() {
  if (RedPointCenter::HasInstance() && RedPointCenter::Instance()->Get("storeNewChef") == 1)
    MainUIServices::Features().NewChefUpdateRedPointData();
  // The list exists only if the layout has the activities group; without it there is no ad button
  // to keep up to date.
  if (!MainUIActivityButtonListController) return;
  // Counts down across frames. Starting from 5 with frames of 0.5 s, ten frames bring it to 0, the
  // eleventh to -0.5, and the twelfth runs the check below.
  if (AdRefresh >= 0) {
    AdRefresh -= engine::Time::DeltaTime();
    return;
  }
  // SendAdsBi is passed on as it stands and then cleared, so the checks that follow pass false
  // unless it is set again.
  const bool allowed = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_MainScene, SendAdsBi);
  SendAdsBi = false;
  // Asks for a list update only when an ad may show and its button is not yet visible, so a button
  // already on screen causes no repeated events.
  if (allowed && !MainUIActivityButtonListController->GetButtonVisible(
                     Corvane::MainUIActivityButtonListController::ButtonType::WatchAds))
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  AdRefresh = 5;
}

// Asks the visibility rules afresh, so it can be called again whenever the lobby comes back into
// view.
void MainUIController::ShowForWorld() {
  if (AchievementObj) AchievementObj->gameObject()->SetActive(false);
  if (DailyBonusObj) DailyBonusObj->gameObject()->SetActive(DailyBonusModel::Instance()->ShouldShowDailyBonusIcon());
  RefreshButtonShow();
}

void MainUIController::ShowSelectPlayButtonIcon(bool show) { ShowSelectPlayButtonIcon(show, kExpressRaceActivityType); }

void MainUIController::ShowSelectPlayButtonIcon(bool show, int) {
  if (show) {
    // The icon is prepared the first time it is shown. Hiding it before that does nothing, as
    // there is no icon to turn off yet.
    if (!_iconLookedUp) CreateActivityIconImage();
    if (_acitvityIcon) _acitvityIcon->gameObject()->SetActive(true);
  } else if (_iconLookedUp && _acitvityIcon) {
    _acitvityIcon->gameObject()->SetActive(false);
  }
}

void MainUIController::CreateActivityIconImage() {
  // Set before the test below, so a layout without the icon is searched only once.
  _iconLookedUp = true;
  if (!_view.__ActivityIconImageTransform) return;
  _acitvityIcon = _view.__ActivityIconImageTransform;
  std::string atlas, sprite;
  if (MainUIServices::Features().IsExpressRaceOpened()) {
    atlas = kExpressRaceAtlas;
    sprite = kExpressRaceIcon;
    _activityType2ContorlActivityIcon = kExpressRaceActivityType;
  }
  // With no race open both names are empty, and the icon keeps the sprite from the layout.
  if (atlas.empty() || sprite.empty()) return;
  if (engine::Image* image = _view.__ActivityIconImageImage.Get()) {
    // A sprite that does not load leaves the icon as the layout has it.
    auto before = image->sprite();
    if (!image->SetSprite(atlas, sprite)) image->SetSprite(before);
  }
}

void MainUIController::RefreshButtonShow() {
  IMainUIFeatures& features = MainUIServices::Features();
  SetShown(_view.TaskButtonTransform.Get(), features.ShouldShowTaskIcon());
  SetShown(_view.__HourlyBonusTransform.Get(), HourlyBonusModel::Instance()->ShouldShowHourlyBonusIcon());
  // Asked once for two entries, so the gallery button and the card button show and hide together.
  const bool gallery = features.ShouldShowGalleryIcon();
  SetShown(_view.GalleryButtonTransform.Get(), gallery);
  SetShown(_view.GalleryDrawCardButtonTransform.Get(), gallery);
}

// Asks the server about the player's complaint. A true reply raises the red point, a false one
// leaves it unchanged, and a failed request is ignored. The callbacks capture nothing, so a reply
// that comes after the window is gone touches no window state.
void MainUIController::RefreshContactUsRedPoint() {
  if (!APIManager::HasInstance()) return;
  APIManager::Instance()->Send<P::CCheckUserComplainMessage, P::SCheckUserComplainMessage>(
      P::CCheckUserComplainMessage{},
      [](const P::SCheckUserComplainMessage& reply) {
        if (reply.result()) RedPointCenter::Instance()->Set("menu.set.contact_us", 1);
      },
      [](auto, const std::string&, const P::SCheckUserComplainMessage*) {});
}

// In the World scene it opens the last restaurant in the list that is not locked. With open, open,
// locked, the walk starts at index 2, skips it and opens index 1. If every node is locked or has
// no model, the click does nothing.
void MainUIController::OnPlayClick() {
  const SceneType scene = CurrentScene();
  if (scene == SceneType::World) {
    WorldController* lobby = ClientMgr::Instance()->WorldController;
    if (!lobby) return;
    const auto& nodes = lobby->RestaurantControllers;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      RestaurantController* node = it->Get();
      if (!node || !node->restaurantModel || node->restaurantModel->RestauState == RestaurantState::Locked) continue;
      node->OnBtnOpenRestaurant("lobby");
      return;
    }
    return;
  }
  if (scene == SceneType::Activity && CurrentActivityType() == kRogueLikeActivityType)
    MainUIServices::Features().RogueLikeTryPopPlay();
}

void MainUIController::OnClickShopBtn() {
  IMainUIFeatures& features = MainUIServices::Features();
  // Either reason is enough to land on the purchase tab; only when both are false does the store
  // open on the gift bags.
  const bool purchase = features.HasGemSaleLive() || features.NewChefCanOpen();
  BIIAPExtra extra;
  extra.placement = P::BiEventRM9::PLACEMENT_LOBBY_SHOP;
  LevelUiServices::Store().OpenStore(purchase ? ILevelUiStore::Tab::Purchase : ILevelUiStore::Tab::Giftbag, false,
                                     extra, ILevelUiStore::Position::lobby, -1, BoostTypeEnum::E_None);
}

void MainUIController::OnClickChooseWorldBtn() {
  UIManager::Instance()->OpenWindow("ChooseTheWorld/ChooseTheWorldUI", UIWindowType::Normal);
}

void MainUIController::OnClickClaimBtn() {
  UIManager::Instance()->OpenWindow(DailyBonusModel::kWindowPath, UIWindowType::PopupTip);
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_DAIY_BONUS_POP);
}

void MainUIController::OnClickInviteBtn() { MainUIServices::Features().OpenInvite(1, "menu"); }

void MainUIController::OnClickSetBtn() { UIManager::Instance()->OpenWindow("Common/Set", UIWindowType::Normal); }

void MainUIController::OnClickMailBtn() {
  // The argument is stored as an int, and the mailbox window has to read it back as exactly that
  // type.
  UIManager::Instance()->OpenWindow("Common/FBMailBox", UIWindowType::Normal, UIWindow::Args{1});
}

void MainUIController::OnClickTaskBtn() { UIManager::Instance()->OpenWindow("Common/DailyTask", UIWindowType::Normal); }

void MainUIController::OnClickScreenBtn() {
  if (!_view.__ScreenFullTransform || !_view.__ScreenWindowTransform) return;
  // Both icons follow from this one flag, so after a click exactly one is shown. From the state
  // PrivateAwake leaves, with both hidden, the first click shows the full-screen icon.
  const bool full = _view.__ScreenFullTransform->gameObject()->ActiveSelf();
  _view.__ScreenFullTransform->gameObject()->SetActive(!full);
  _view.__ScreenWindowTransform->gameObject()->SetActive(full);
}

void MainUIController::OnClickLeftInviteBtn() { MainUIServices::Features().OpenInvite(3, "lobby"); }

void MainUIController::OnClickAchievementBtn() {
  UIManager::Instance()->OpenWindow("Common/AchievementsUI", UIWindowType::Normal);
}

void MainUIController::OnClickFBBtn() {
  IMainUIFeatures& features = MainUIServices::Features();
  // An account that is already bound has nothing to log in to, so no window opens.
  if (features.HasBindFacebook()) return;
  const char* path = features.FacebookDescIsOpen() ? "Common/FBLoginSecond" : "Common/FBLoginFirst";
  // The explicit std::string matters: a bare literal would be stored in the argument as const
  // char*, and an any_cast to std::string would then fail.
  UIManager::Instance()->OpenWindow(path, UIWindowType::Normal, UIWindow::Args{std::string("lobby")});
}

void MainUIController::OnClickStarterPackBtn() { MainUIServices::Features().TryOpenStarterPack(); }

void MainUIController::OnClickLetterBtn() {
  if (!APIManager::HasInstance()) return;
  APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      P::CGetConfig{}, [](const P::SGetConfig& reply) { engine::Debug::LogError(CorvaneKit::Network::API::MessageText(reply)); },
      [](auto, const std::string&, const P::SGetConfig*) {});
}

// The menu's own point shows while at least one of the four entries has its point active. An entry
// that was never set counts as inactive.
void MainUIController::RefreshSetListRedPoint() {
  if (!SetListRedPoint) return;
  auto active = [](const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveSelf(); };
  SetListRedPoint->gameObject()->SetActive(active(ClaimRedPoint) || active(MailRedPoint) || active(InviteRedPoint) ||
                                           active(SetRedPoint));
}

void MainUIController::OnRefreshMailboxVisible(BaseEvent&) {
  IMainUIFeatures& features = MainUIServices::Features();
  // One system mail or one friend gift is enough to show the button; with neither it is hidden
  // again.
  SetShown(_view.LetterButtonTransform.Get(), features.SystemMailCount() > 0 || features.FriendGiftCount() > 0);
  StartRoutine(RefreshMailRedPointsAtFrameEnd());
}

// Puts the red points off until the frame ends, after the button's visibility has been changed.
// Nothing of the window is used after the wait, only the shared feature service.
engine::Routine MainUIController::RefreshMailRedPointsAtFrameEnd() {
  co_await engine::EndOfFrame{};
  MainUIServices::Features().RefreshSystemMailRedPoint();
  MainUIServices::Features().RefreshFriendGiftRedPoint();
}

void MainUIController::OnPopAnnouncement(BaseEvent& e) {
  // The event arrives as its base type, and one sent under this name with another type is dropped
  // because it carries no MailId.
  auto* evt = dynamic_cast<PopAnnouncementEvent*>(&e);
  if (!evt) return;
  UIManager::Instance()->OpenWindow("Common/Mail", UIWindowType::PopupTip, UIWindow::Args{evt->MailId});
}

// Waits out the current frame and another 0.1 s before the layout is measured. Dispatching the
// event instead of calling the handler lets other listeners adjust at the same moment.
engine::Routine MainUIController::DelayedOrientation() {
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.1};
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
}

void MainUIController::OnScreenOrientationChanged(BaseEvent&) {
  const int orientation = CorvaneKit::CorvaneNativeBridge::GetScreenOrientation();
  const engine::Rect safeArea = engine::ScreenSafeArea();
  // The cast drops the fraction: a safe area that starts at x = 89 gives 44.5 and so an inset of
  // 44.
  const int halfInset = static_cast<int>(safeArea.x * 0.5f);
  // The side groups keep clear of the notch by half its width.
  if (engine::RectTransform* fitter = _view.__ContentFitterGroupRectTransform.Get()) {
    const auto inset = static_cast<float>(halfInset);
    // Orientation 4 pulls in the right edge, hence the negative offset; any other value pulls in
    // the left edge. Both edges are set in each branch, so the inset of the previous orientation
    // does not remain.
    if (orientation == 4) {
      SetOffsetMin(*fitter, {0, 0});
      SetOffsetMax(*fitter, {-inset, 0});
    } else {
      SetOffsetMin(*fitter, {inset, 0});
      SetOffsetMax(*fitter, {0, 0});
    }
  }
  if (!SetListObj) return;
  // Only x is changed below; the panel keeps its y and z.
  engine::Vector3 pos = SetListObj->LocalPosition();
  if (orientation == 4) {
    auto* parent = _view.IntegrationButtonTransform
                       ? dynamic_cast<engine::RectTransform*>(_view.IntegrationButtonTransform.Get())
                       : nullptr;
    if (parent) {
      // Measured from the right side of the screen: a width of 2436 and a safe area starting at
      // 132 give 2436 - 132 - 50 = 2254. That is a screen position, so it is converted to the
      // parent's coordinates before use. Without a parent rectangle x stays as it was.
      const float screenX = static_cast<float>(engine::Screen::Width()) - safeArea.x - 50.0f;
      const engine::Vector2 local = CommonUtils::ScreenToCanvasPos(parent, engine::Vector3{screenX, 0, 0});
      pos.x = local.x;
    }
  } else {
    // Undoes the shift made for orientation 4 when the screen turns back.
    pos.x = 0;
  }
  SetListObj->SetLocalPosition(pos);
}

}  // namespace Corvane
