#include "activity/halloween2020/Halloween2020Windows.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "activity/album/GalleryAlbumWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020PuzzleBuy.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/views/MainUIView.h"
#include "world/BoostModel.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020StartUIController, Halloween2020StartUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020QuickPlayButtonController, Halloween2020QuickPlayButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020ButtonController, Halloween2020ButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020StartNoticeController, Halloween2020NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020ChaseNoticeController, Halloween2020DoubleRewardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020EndNoticeController, Halloween2020ShowtimeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020BuyController, Halloween2020GoldenCouponActiveNoticeController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using halloween2020ui::TweenCloseThen;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

constexpr const char* kCoinsFlyEvent = "EventHalloween2020CoinsFly";

}  // namespace

// ---- start window ------------------------------------------------------------------------------

Halloween2020StartUIController* Halloween2020StartUIController::Open(bool isAuto, std::function<void()> onClose) {
  auto* window =
      UIManager::Instance()->OpenWindow<Halloween2020StartUIController>(kPath, UIWindowType::PopupTip, {std::any(isAuto)});
  if (window) window->onClose_ = std::move(onClose);
  return window;
}

Halloween2020StartUIController::Halloween2020StartUIController() = default;
Halloween2020StartUIController::~Halloween2020StartUIController() = default;

Halloween2020StartUIController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroup);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroup);
  Bind("ROOT/BgImage/MainGroup/DoubleGroup", DoubleGroup);
  Bind("ROOT/BgImage/MainGroup/DoubleGroup/__TimeText", TimeText);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
  Bind("ActivityGroup/Halloween2020FloatingObject", FloatingObject);
}
bool Halloween2020StartUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020StartUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlayClick(); });
  // The panels wire their own target and boost buttons.
  _xmasLevelTargets = std::make_unique<Halloween2020LevelTargets>(_view.GameModeGroup.Get());
  _xmasLevelBoosts = std::make_unique<Halloween2020LevelBoosts>(_view.UsePropsGroup.Get(), M().GetAtlasPath(),
                                                                kPlateDefault, kPlateSelect);
  // The badge shows the event's time left by itself; a tap opens the start notice.
  if (engine::GameObject* node = _view.FloatingObject.Get()) Halloween2020FloatingObjectController::Create(node);
}

void Halloween2020StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  bool isAuto = false;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args.front())) isAuto = *b;
  level_ = M().GetLevel();
  const int activityLevelId = level_ ? level_->ActivityLevelId() : 0;
  Halloween2020ActivityBI::PopLevelEntry(std::to_string(activityLevelId), isAuto);
  SetText(_view.TitleText.Get(), Localized("&key.UI_levelstart_level_empty") + std::to_string(activityLevelId));
  // The panels show the level's map 97 row and its boosts; without a level
  // (no configuration) they keep the layout's look and play refuses.
  startModel_.reset();
  if (level_) {
    startModel_ = std::make_unique<ActivityLevelStartModel>(std::make_shared<ActivityLevelModel>(level_));
    if (_xmasLevelTargets) _xmasLevelTargets->Refresh(*startModel_);
    if (_xmasLevelBoosts) _xmasLevelBoosts->Refresh(*startModel_);
  } else {
    engine::Debug::LogWarning("Halloween2020StartUI: no current event level; the panels stay empty");
  }
  SetActive(_view.DoubleGroup.Get(), M().luckyDaysActived());
  if (M().luckyDaysActived()) SetText(_view.TimeText.Get(), M().GetLuckyDaysLastTimeString());
  Listen(true);
}

void Halloween2020StartUIController::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

void Halloween2020StartUIController::OnDestroy() { Listen(false); }

void Halloween2020StartUIController::Listen(bool on) {
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : {"REFRESH_BOOST_STORE", "REFRESH_PURCHASE_STORE"}) {
    if (on) bus->AddEventListener(name, this, &Halloween2020StartUIController::OnRefreshBoostStoreEvent);
    else bus->RemoveEventListener(name, this, &Halloween2020StartUIController::OnRefreshBoostStoreEvent);
  }
}

void Halloween2020StartUIController::OnRefreshBoostStoreEvent(BaseEvent& /*e*/) {
  if (_xmasLevelBoosts && startModel_) _xmasLevelBoosts->Refresh(*startModel_);
}

void Halloween2020StartUIController::OnClickBoost(int slot) {
  if (slot < 0 || slot >= 4 || !_xmasLevelBoosts || !startModel_) return;
  _xmasLevelBoosts->OnClickBoost(slot, false);
}

std::vector<BoostTypeEnum> Halloween2020StartUIController::PlayBoosts() const {
  std::vector<BoostTypeEnum> boosts;
  if (_xmasLevelBoosts)
    for (int id : _xmasLevelBoosts->SelectedBoosts) boosts.push_back(static_cast<BoostTypeEnum>(id));
  // A boost the streak grants as well is used once.
  for (BoostTypeEnum buff : LevelUiServices::Events().WinStreakActivedBuffs())
    if (std::find(boosts.begin(), boosts.end(), buff) == boosts.end()) boosts.push_back(buff);
  return boosts;
}

void Halloween2020StartUIController::OnCloseClick() {
  auto onClose = std::move(onClose_);
  TweenCloseThen(this, "ROOT", std::move(onClose));
}

void Halloween2020StartUIController::OnPlayClick() {
  EnergyModel* energy = EnergyModel::Instance();
  if (energy->EnergyNumber() <= 0 && !energy->IsEnergyUnlimited()) {
    UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
    return;
  }
  if (!level_ || !level_->Halloween2020LevelConfig) {
    engine::Debug::LogWarning("Halloween2020StartUI: the current level has no configuration; nothing to play");
    return;
  }
  const int activityLevelId = level_->ActivityLevelId();
  Halloween2020ActivityBI::ClickLevelPlay(std::to_string(activityLevelId));
  std::vector<BoostTypeEnum> boosts = PlayBoosts();
  // The lobby reopens this window after the level.
  M().IsGameToMap = true;
  M().IsGameToMap_worldCheck = true;
  GameBIManager::Instance()->EnterLevel(activityLevelId, false);
  EnterGameParm parm;
  parm.BoostIds = boosts;
  parm.LevelID = level_->Halloween2020LevelConfig->LevelId();
  parm.ActivityLevelId = activityLevelId;
  parm.ActivityType = M().ActivityType;
  UiLoadingController::SetLoadingPrefab(M().GetLoadingResPath(), false);
  CloseWindowWithinUIMgr(true, false);
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
  else engine::Debug::LogError("Halloween2020StartUI: no scene state machine; the event level does not start");
}

// ---- quick-play button -------------------------------------------------------------------------

void Halloween2020QuickPlayTypes::OnClick() {
  AudioManager::PlaySound("sfx_button_s");
  Halloween2020StartUIController::Open(false);
}

// ---- event button ------------------------------------------------------------------------------

Halloween2020ButtonController* Halloween2020ButtonController::Create(engine::Transform* parent) {
  const int state = M().state();
  if (!parent || (state != 1 && state != 2)) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout(kLayout, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("Halloween2020Button: the layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<Halloween2020ButtonController>();
}

void Halloween2020ButtonController::Awake() {
  SetActive(gameObject(), "Root/AddQuantityText", false);
  SetActive(gameObject(), "Root/IconImageGroup", false);
  engine::Ref<Halloween2020ButtonController> self = this;
  WireButton(gameObject(), "Root", [self] {
    if (self) self->OnClick();
  });
  auto* bus = EventDispatcher::Instance();
  coinsFly_ = bus->AddEventListener(kCoinsFlyEvent, [self](BaseEvent& e) {
    if (!self) return;
    if (auto* fly = dynamic_cast<ui::EventHalloween2020CoinsFly*>(&e)) self->PlayRewardAnimation(fly->count);
  });
  stateUpdate_ = bus->AddEventListener(Halloween2020ActivityModel::EVENT_STATE_UPDATE, [self](BaseEvent&) {
    if (!self) return;
    self->RefreshTimer();
    self->SetVisible();
  });
  SetVisible();
}

void Halloween2020ButtonController::OnDestroy() {
  if (!EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  if (coinsFly_) bus->RemoveEventListener(kCoinsFlyEvent, *coinsFly_);
  if (stateUpdate_) bus->RemoveEventListener(Halloween2020ActivityModel::EVENT_STATE_UPDATE, *stateUpdate_);
  coinsFly_.reset();
  stateUpdate_.reset();
}

void Halloween2020ButtonController::PlayRewardAnimation(int count) {
  if (!gameObject()->Find("Root/AddQuantityText") || !gameObject()->GetComponent<engine::Animator>()) return;
  if (!leveleventui::PlayGainAnimation(gameObject(), "Root/AddQuantityText", "Root/IconImageGroup", kAppearState, count,
                                       true))
    engine::Debug::LogWarning(std::string("Halloween2020Button: no animation state ") + kAppearState +
                              "; the coins are not shown");
}

bool Halloween2020ButtonController::TryShowGuide() {
  if (M().state() != 1 || WorldGuideManager::Instance()->IsFinished(kGuideStep)) return false;
  StartRoutine(ShowGuideLater());
  return true;
}

engine::Routine Halloween2020ButtonController::ShowGuideLater() {
  co_await engine::WaitForSeconds{0.3};
  engine::Ref<Halloween2020ButtonController> self = this;
  WorldGuideData data;
  data.isSave = true;
  data.step = kGuideStep;
  data.tutorialId = kGuideStep;
  data.target = gameObject()->Find("Root");
  data.callbackInside = [self] {
    if (self) self->OnClick();
  };
  data.hasCircle = true;
  data.radiusScale = 0.8f;
  data.postCallback = [] { Halloween2020ActivityBI::Guide(1); };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

void Halloween2020ButtonController::Start() {
  RefreshTimer();
  Halloween2020QuickPlayButtonController::CreateButton();
}

void Halloween2020ButtonController::SetVisible() {
  const int state = M().state();
  const bool shown = state == 1 || state == 2;
  if (engine::GameObject* root = gameObject()->Find("Root"); root && root->ActiveSelf() != shown)
    root->SetActive(shown);
}

void Halloween2020ButtonController::RefreshTimer() {
  SetText(gameObject(), "Root/TimerGroup/__TimerText", M().GetStateLastTimeString());
}

void Halloween2020ButtonController::Update() {
  SetVisible();
  const int state = M().state();
  if (state != 1 && state != 2) return;
  time_ -= engine::Time::UnscaledDeltaTime();
  if (time_ <= 0) {
    time_ = 1;
    RefreshTimer();
  }
  if (engine::GameObject* reminder = gameObject()->Find("Root/__Reminder")) {
    const bool waiting = M().hasUnclaimedReward();
    if (reminder->ActiveSelf() != waiting) reminder->SetActive(waiting);
  }
  if (!sentBi_) {
    sentBi_ = true;
    Halloween2020ActivityBI::ShowButton();
  }
}

void Halloween2020ButtonController::OnClick() {
  AudioManager::PlaySound("sfx_button_s");
  if (const auto& open = Halloween2020Windows::Instance().openMain) open(false);
  else engine::WarnSeamUnfilled("Halloween2020Windows::openMain", "the Halloween main window does not open");
}

// ---- notices -----------------------------------------------------------------------------------

namespace {
void OpenMainWindow() {
  if (const auto& open = Halloween2020Windows::Instance().openMain) open(false);
  else engine::WarnSeamUnfilled("Halloween2020Windows::openMain", "the Halloween main window does not open");
}
}  // namespace

Halloween2020StartNoticeController* Halloween2020StartNoticeController::Open(int type) {
  if (type != 0) Halloween2020ActivityBI::PromotionEvent(0, false, false);
  auto* window = UIManager::Instance()->OpenWindow<Halloween2020StartNoticeController>(kPath, UIWindowType::PopupTip,
                                                                                       {std::any(type)});
  return window;
}

void Halloween2020StartNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.closeButton.Get(), [this] { OnClose(); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlay(); });
}

void Halloween2020StartNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  type_ = 0;
  if (!args.empty())
    if (const int* t = std::any_cast<int>(&args.front())) type_ = *t;
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  SetText(_view.PlayLabel.Get(), Localized(type_ != 0 ? "&key.UI_button_ok" : "&key.UI_button_play"));
  time_ = 0;
  SetText(_view.TimerText.Get(), M().GetStateLastTimeString());
}

void Halloween2020StartNoticeController::Update() {
  time_ += engine::Time::UnscaledDeltaTime();
  if (time_ < 1) return;
  time_ = 0;
  SetText(_view.TimerText.Get(), M().GetStateLastTimeString());
}

void Halloween2020StartNoticeController::OnPlay() {
  const bool fromLobby = type_ == 0;
  Halloween2020ActivityBI::PromotionEvent(0, fromLobby, true);
  TweenCloseThen(this, _view.ROOT.Get(), [fromLobby] {
    if (fromLobby) OpenMainWindow();
  });
}

void Halloween2020StartNoticeController::OnClose() { TweenCloseThen(this, _view.ROOT.Get()); }

Halloween2020ChaseNoticeController* Halloween2020ChaseNoticeController::Open() {
  return UIManager::Instance()->OpenWindow<Halloween2020ChaseNoticeController>(kPath, UIWindowType::PopupTip);
}

Halloween2020ChaseNoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__close", closeButton);
  Bind("ROOT/BG/DecorateGroup/DoubleImange/Lebel", RateText);
  Bind("ROOT/UI_BOTTOM/ConfirmButton", ConfirmButton);
}
bool Halloween2020ChaseNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020ChaseNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.closeButton.Get(), [this] { TweenCloseThen(this, _view.ROOT.Get()); });
  WireButton(_view.ConfirmButton.Get(), [this] { OnPlay(); });
}

void Halloween2020ChaseNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  SetText(_view.RateText.Get(), "x" + std::to_string(M().luckyDaysRewardRate()));
}

void Halloween2020ChaseNoticeController::OnPlay() {
  Halloween2020ActivityBI::PromotionEvent(2, true, true);
  TweenCloseThen(this, _view.ROOT.Get(), [] { OpenMainWindow(); });
}

Halloween2020EndNoticeController* Halloween2020EndNoticeController::Open(int type) {
  if (type != 0) Halloween2020ActivityBI::PromotionEvent(3, false, false);
  return UIManager::Instance()->OpenWindow<Halloween2020EndNoticeController>(kPath, UIWindowType::PopupTip,
                                                                             {std::any(type)});
}

Halloween2020EndNoticeController::View::View() {
  Bind("WinStreakNotice", WinStreakNotice);
  Bind("WinStreakNotice/UI_TOP/close", closeButton);
  Bind("WinStreakNotice/UI_BOTTOM/PlayButton", PlayButton);
}
bool Halloween2020EndNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020EndNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.closeButton.Get(), [this] { TweenCloseThen(this, _view.WinStreakNotice.Get()); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlay(); });
}

void Halloween2020EndNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  type_ = 0;
  if (!args.empty())
    if (const int* t = std::any_cast<int>(&args.front())) type_ = *t;
  if (_view.WinStreakNotice) CommonUtils::TweenOpen(_view.WinStreakNotice.Get());
}

void Halloween2020EndNoticeController::OnPlay() {
  Halloween2020ActivityBI::PromotionEvent(3, type_ == 0, true);
  TweenCloseThen(this, _view.WinStreakNotice.Get());
}

// ---- golden ticket -----------------------------------------------------------------------------

Halloween2020BuyController* Halloween2020BuyController::Open(std::function<void()> onClose) {
  auto* window = UIManager::Instance()->OpenWindow<Halloween2020BuyController>(kPath, UIWindowType::PopupTip);
  if (window) window->onClose_ = std::move(onClose);
  return window;
}

Halloween2020BuyController::View::View() {
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/BottomGroup/CostButton", CostButton);
  Bind("Root/BottomGroup/CostButton/__Text", PriceText);
  Bind("Root/BottomGroup/__AlreadyActivatedButton", AlreadyActivatedButton);
}
bool Halloween2020BuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020BuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.CostButton.Get(), [this] { OnBuyClick(); });
  auto row = M().config().activity;
  const int configured = row ? row->goldenTicketShopItem() : 0;
  SetText(_view.PriceText.Get(), leveleventui::GoldenTicketPrice(M().goldenTicket().get(), row ? &configured : nullptr));
}

void Halloween2020BuyController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.Root) CommonUtils::TweenOpen(_view.Root.Get());
  RefreshTicketState(false);
  if (!listening_) {
    engine::Ref<Halloween2020BuyController> self = this;
    listener_ = EventDispatcher::Instance()->AddEventListener(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET,
                                                              [self](BaseEvent&) {
                                                                if (self) self->RefreshTicketState(true);
                                                              });
    listening_ = true;
  }
  Halloween2020ActivityBI::ClickBuyGoldenTicket();
}

void Halloween2020BuyController::OnCloseWindow(bool destroy) {
  if (listening_) EventDispatcher::Instance()->RemoveEventListener(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET,
                                                                   listener_);
  listening_ = false;
  UIWindow::OnCloseWindow(destroy);
}

void Halloween2020BuyController::RefreshTicketState(bool fromPurchase) {
  const bool owned = M().goldenTicketActived();
  SetActive(_view.CostButton ? _view.CostButton->gameObject() : nullptr, !owned);
  SetActive(_view.AlreadyActivatedButton ? _view.AlreadyActivatedButton->gameObject() : nullptr, owned);
  if (fromPurchase) {
    onClose_ = nullptr;
    CloseWindowWithinUIMgr(true, false);
  }
}

void Halloween2020BuyController::OnBuyClick() {
  AudioManager::PlaySound("sfx_button_s");
  M().BuyGoldenTicket();
}

void Halloween2020BuyController::OnCloseClick() {
  auto onClose = std::move(onClose_);
  TweenCloseThen(this, _view.Root.Get());
  if (onClose) onClose();
}

// ---- install -----------------------------------------------------------------------------------

void Halloween2020WindowsInstall::Install() {
  // The event button's own guide on the lobby's event list; the other buttons' guides stay with the layer below.
  ListButtonGuideLayer::Push(static_cast<int>(MainUICommonButtonListController::ButtonType::Halloween2020),
                             [](IMainUIScrollListButton* button) {
                               auto* b = dynamic_cast<Halloween2020ButtonController*>(button);
                               return b && b->TryShowGuide();
                             });
  // The coins that fly to the event button are drawn from the event's atlas.
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kHalloween2020Button,
                                         [] { return M().GetAtlasPath(); });
  auto& w = Halloween2020Windows::Instance();
  w.openStart = [](bool isAuto) { Halloween2020StartUIController::Open(isAuto); };
  w.openMain = [](bool isAuto) { Halloween2020MainUIController::OpenAuto(isAuto); };
  w.openNotice = [](int kind) -> bool {
    if (kind == 0) return Halloween2020StartNoticeController::Open(0) != nullptr;
    if (kind == 2) return Halloween2020ChaseNoticeController::Open() != nullptr;
    if (kind == 3) return Halloween2020EndNoticeController::Open(0) != nullptr;
    return false;
  };
  w.openGetReward = [](int chest, int level, bool gold, int rewardId, const std::map<int, int>& rewards) {
    Halloween2020GetRewardController::Open(chest, level, gold, rewardId, rewards);
  };
  w.openPuzzleBuy = [](int cardId, int level, bool gold) {
    Halloween2020PuzzleBuyController::Open(cardId, true, level, gold);
  };
  w.openGoldenPropsNotice = [] { Halloween2020GoldenPropsGetNoticeController::Open(UIWindowType::PopupTip); };
  // The event's album goes back to the event's main window.
  auto& album = AlbumEventHooks::Instance();
  album.halloween2020Opened = [] { return M().IsActivityOpened(); };
  album.openHalloween2020Main = [] { Halloween2020MainUIController::OpenAuto(false); };
  MainUICommonButtonListController::RegisterCreator(
      MainUICommonButtonListController::ButtonType::Halloween2020,
      [](engine::Transform* parent) -> IMainUIScrollListButton* { return Halloween2020ButtonController::Create(parent); });
}

void Halloween2020WindowsInstall::Uninstall() {
  ListButtonGuideLayer::Pop(static_cast<int>(MainUICommonButtonListController::ButtonType::Halloween2020));
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kHalloween2020Button, {});
  Halloween2020Windows::Instance().openStart = nullptr;
  Halloween2020Windows::Instance().openMain = nullptr;
  Halloween2020Windows::Instance().openNotice = nullptr;
  Halloween2020Windows::Instance().openGetReward = nullptr;
  Halloween2020Windows::Instance().openPuzzleBuy = nullptr;
  Halloween2020Windows::Instance().openGoldenPropsNotice = nullptr;
  AlbumEventHooks::Instance().halloween2020Opened = nullptr;
  AlbumEventHooks::Instance().openHalloween2020Main = nullptr;
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::Halloween2020, {});
}

}  // namespace Corvane
