/*
 * Opens the event's start window, notices and golden ticket window, and supplies its two lobby
 * buttons. Install exposes them as function hooks on Halloween2020Windows and AlbumEventHooks, and
 * Uninstall clears those hooks again; OpenMain itself goes through such a hook to reach the main
 * window. Event state such as the current level, the lucky-days rate and the atlas path is read
 * from the one activity model through M(). The controllers add layout paths and small overrides to
 * shared seasonal templates, which are instantiated here. A view has to be bound in Awake or
 * PrivateAwake before its controls are wired or filled.
 */
#include "activity/halloween2020/Halloween2020Windows.h"

#include <algorithm>
#include <any>
#include <optional>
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
#include "activity/seasonal/SeasonalGoldenTicketWindowSteps.h"
#include "activity/seasonal/SeasonalHubLevelEntry.h"
#include "activity/seasonal/SeasonalHubListButtonSteps.h"
#include "activity/seasonal/SeasonalHubNoticeSteps.h"
#include "activity/seasonal/SeasonalHubStartWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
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
#include "ui/NoticeController.h"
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
// The second argument is the registered name, and from here on it differs from the class name:
// Halloween2020ChaseNoticeController, for example, is registered as
// Halloween2020DoubleRewardNoticeController. Renaming a class does not call for a new registered
// name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020StartNoticeController, Halloween2020NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020ChaseNoticeController, Halloween2020DoubleRewardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020EndNoticeController, Halloween2020ShowtimeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020BuyController, Halloween2020GoldenCouponActiveNoticeController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using halloween2020ui::TweenCloseThen;

// Dereferences the instance without a test, so whatever calls it needs the model to exist already.
Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

}  // namespace

// ---- start window ------------------------------------------------------------------------------

Halloween2020StartUIController* Halloween2020StartUIController::Open(bool isAuto, std::function<void()> onClose) {
  // `isAuto` travels as window argument 0; OnOpenWindow reads it back from there, with false as
  // the default.
  auto* window =
      UIManager::Instance()->OpenWindow<Halloween2020StartUIController>(kPath, UIWindowType::PopupTip, {std::any(isAuto)});
  // The callback is attached only after OpenWindow returns. When no window comes back it is
  // dropped without being called.
  if (window) window->onClose_ = std::move(onClose);
  return window;
}

// The header only forward-declares the two panel types, so the template is instantiated here,
// where their definitions are included.
template class SeasonalHubStartWindow<Halloween2020LevelTargets, Halloween2020LevelBoosts>;

// Constructor and destructor are defined here, not in the header, because the window owns its
// panels through unique_ptr, and destroying those needs the complete panel types.
Halloween2020StartUIController::Halloween2020StartUIController() = default;
Halloween2020StartUIController::~Halloween2020StartUIController() = default;

Halloween2020StartUIView::Halloween2020StartUIView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroup);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroup);
  Bind("ROOT/BgImage/MainGroup/DoubleGroup", DoubleGroup);
  // Both fields bind to the same text node, so a write through either one changes the same label.
  Bind("ROOT/BgImage/MainGroup/DoubleGroup/__TimeText", TimeTextTextMesh, TimeText);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
  Bind("ActivityGroup/Halloween2020FloatingObject", FloatingObject);
}

// Static and handed everything it fills, so it needs no start window instance. Assigning the two
// pointers destroys any panels they held before.
void Halloween2020StartUIController::BuildPanels(const View& view, std::unique_ptr<Halloween2020LevelTargets>& targets,
                                                 std::unique_ptr<Halloween2020LevelBoosts>& boosts) {
  targets = std::make_unique<Halloween2020LevelTargets>(view.GameModeGroup.Get());
  boosts = std::make_unique<Halloween2020LevelBoosts>(view.UsePropsGroup.Get(), M().GetAtlasPath(), kPlateDefault,
                                                      kPlateSelect);
  // The badge shows the event's time left by itself; a tap opens the start notice.
  if (engine::GameObject* node = view.FloatingObject.Get()) Halloween2020FloatingObjectController::Create(node);
}

void Halloween2020StartUIController::PrivateAwake() {
  // Binding comes first: the wiring and BuildPanels below read the view's references, which are
  // unset until the children have been found.
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlayClick(); });
  BuildPanels(_view, _xmasLevelTargets, _xmasLevelBoosts);
  // The lucky-days icon follows the lucky period while the window is open; outside the running event its node hides.
  luckyDaysIcon_ = Halloween2020LuckyDaysIconController::CreateWithNode(
      _view.DoubleGroup ? _view.DoubleGroup->transform() : nullptr, true, false);
}

// The cast is unchecked and relies on PrivateAwake being the one place that sets `luckyDaysIcon_`,
// from the lucky-days controller's own factory. The field is typed as a plain Behaviour because
// the header only forward-declares that controller. The result is null before PrivateAwake, or
// once the icon is gone.
Halloween2020LuckyDaysIconController* Halloween2020StartUIController::LuckyDaysIcon() const {
  return static_cast<Halloween2020LuckyDaysIconController*>(luckyDaysIcon_.Get());
}

void Halloween2020StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  const bool isAuto = seasonalhub::Arg(args, 0, false);
  // The level is taken once per opening and kept, so the title, the panels and a later play click
  // all refer to the same level even if the model moves on meanwhile. Without a level the id falls
  // back to 0, which is also what the analytics entry and the title receive.
  level_ = M().GetLevel();
  const int activityLevelId = level_ ? level_->ActivityLevelId() : 0;
  Halloween2020ActivityBI::PopLevelEntry(std::to_string(activityLevelId), isAuto);
  SetText(_view.TitleText.Get(), seasonal::LevelTitle(activityLevelId));
  // The panels show the level's map 97 row and its boosts; without a level
  // (no configuration) they keep the layout's look and play refuses.
  ShowLevelPanels(level_, "Halloween2020StartUI: no current event level; the panels stay empty");
  Listen(true);
}

void Halloween2020StartUIController::OnCloseClick() {
  // The window is closed before the callback runs, so the callback is moved out of the window and
  // into the tween's closure, where it survives.
  auto onClose = std::move(onClose_);
  TweenCloseThen(this, "ROOT", std::move(onClose));
}

void Halloween2020StartUIController::OnPlayClick() {
  // A level without its configuration row counts as no level at all: PlayLevel then gets id 0 and
  // no map level. With activity level 12 whose row names map level 340, it gets 12 and 340.
  const bool row = level_ && level_->Halloween2020LevelConfig;
  PlayLevel({.window = "Halloween2020StartUI",
             .noLevel = "Halloween2020StartUI: the current level has no configuration; nothing to play",
             .type = M().ActivityType,
             .loading = M().GetLoadingResPath()},
            row ? level_->ActivityLevelId() : 0,
            row ? std::optional(level_->Halloween2020LevelConfig->LevelId()) : std::nullopt, [](int activityLevelId) {
              // The lambda captures nothing and takes the level id as a parameter, so it does not
              // depend on this window still being alive when it runs.
              Halloween2020ActivityBI::ClickLevelPlay(std::to_string(activityLevelId));
              // The lobby reopens this window after the level.
              M().IsGameToMap = true;
              // Both flags are set together, and only from this callback, so closing the window
              // without playing leaves them untouched.
              M().IsGameToMap_worldCheck = true;
            });
}

// ---- quick-play button -------------------------------------------------------------------------

void Halloween2020QuickPlayTypes::OnClick() {
  // The false reaches PopLevelEntry through the window's argument, so a tap is recorded as a
  // manual opening.
  Halloween2020StartUIController::Open(false);
}

void Halloween2020QuickPlayButtonController::Awake() {
  // The slot places the button: its position stays.
  _view.FindChildren(transform(), false);
  // The listener holds a Ref instead of a bare `this`, so a click that arrives after the
  // controller is destroyed does nothing.
  engine::Ref<Halloween2020QuickPlayButtonController> self = this;
  if (_view.Button) _view.Button->onClick.Add([self] {
      if (self) self->OnClick();
    });
}

// ---- event button ------------------------------------------------------------------------------

Halloween2020ButtonController::View::View() {
  Bind("", m_animator);
  Bind("Root", Root);
  Bind("Root/TimerGroup/__TimerText", m_timer);
  Bind("Root/__Reminder", m_reminder);
  Bind("Root/AddQuantityText", m_rewardCount);
  Bind("Root/IconImageGroup", m_rewardIcon);
}

// These arguments must repeat the base class of Halloween2020ButtonController in the header
// exactly; a difference would instantiate another specialisation and not the one the button
// derives from.
template class SeasonalHubEntryButton<
    UIActivityComponent<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020ButtonController>,
    Halloween2020ActivityModel, Halloween2020ActivityBI, ui::EventHalloween2020CoinsFly>;

void Halloween2020ButtonController::Awake() {
  // The list places the button: its position stays.
  _view.FindChildren(transform(), false);
  WireEntry(_view.Root.Get(), _view.m_timer.Get(), _view.m_reminder.Get());
}

void Halloween2020ButtonController::Start() {
  RefreshTimer();
  // The quick-play button has no other creator here, so it appears only once the event button has
  // started.
  Halloween2020QuickPlayButtonController::CreateButton();
}

// Takes the same route as the notices, so a tap opens the main window with `isAuto` false.
void Halloween2020ButtonController::OnClick() { Halloween2020NoticeHub::OpenMain(); }

// ---- notices -----------------------------------------------------------------------------------

void Halloween2020NoticeHub::OpenMain() {
  // Goes through the hook instead of naming the main window. Install fills the hook and Uninstall
  // empties it; while it is empty a tap only logs a warning.
  if (const auto& open = Halloween2020Windows::Instance().openMain) open(false);
  else engine::WarnSeamUnfilled("Halloween2020Windows::openMain", "the Halloween main window does not open");
}

// Each notice passes itself as a template argument, so each needs its own instantiation, and a new
// notice on this base needs one too.
template class SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020StartNoticeController, LevelEventStartNoticeView>;
template class SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020ChaseNoticeController,
                                 Halloween2020ChaseNoticeView>;
template class SeasonalHubNotice<Halloween2020NoticeHub, Halloween2020EndNoticeController, SeasonalShowtimeNoticeView>;

Halloween2020ChaseNoticeView::Halloween2020ChaseNoticeView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__close", closeButton);
  Bind("ROOT/BG/DecorateGroup/DoubleImange/Lebel", RateText);
  Bind("ROOT/UI_BOTTOM/ConfirmButton", ConfirmButton);
}

// This override does not bind the view itself but leaves that to the base, so the base call has to
// stay ahead of the write to the rate text.
void Halloween2020ChaseNoticeController::PrivateAwake() {
  SeasonalHubNotice::PrivateAwake();
  SetText(_view.RateText.Get(), "x" + std::to_string(M().luckyDaysRewardRate()));
}

void Halloween2020ChaseNoticeController::OnOpenWindow(const Args& args) {
  SeasonalHubNotice::OnOpenWindow(args);
  // Written again on opening, so a window instance that is reused shows the rate of the moment and
  // not the one from its creation.
  SetText(_view.RateText.Get(), "x" + std::to_string(M().luckyDaysRewardRate()));
}

// ---- golden ticket -----------------------------------------------------------------------------

template class SeasonalGoldenTicketWindow<Halloween2020NoticeWindow<Halloween2020BuyController>,
                                          Halloween2020ActivityModel, Halloween2020ActivityBI, Halloween2020BuyView>;

Halloween2020BuyController* Halloween2020BuyController::Open(std::function<void()> onClose) {
  auto* window = Base::Open(UIWindowType::PopupTip);
  // Set after the window exists, so a failed opening discards the callback and returns null.
  if (window) window->onClose = std::move(onClose);
  return window;
}

Halloween2020BuyView::Halloween2020BuyView() {
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/BottomGroup/CostButton", CostButton);
  Bind("Root/BottomGroup/CostButton/__Text", PriceText);
  Bind("Root/BottomGroup/__AlreadyActivatedButton", AlreadyActivatedButton);
}

void Halloween2020BuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.CostButton.Get(), [this] { OnBuyClick(); });
  // A missing button is passed on as a null object, because calling gameObject() through an empty
  // reference would fail.
  BindTicket(_view.CostButton ? _view.CostButton->gameObject() : nullptr,
             _view.AlreadyActivatedButton ? _view.AlreadyActivatedButton->gameObject() : nullptr,
             _view.PriceText.Get());
}

void Halloween2020BuyController::OnOpenWindow(const Args& args) {
  Base::OnOpenWindow(args);
  OpenTicket();
}

void Halloween2020BuyController::RefreshTicketState(bool fromPurchase) {
  // The state is shown before AfterPurchase because that call closes the window; nothing may touch
  // the view after it.
  ShowTicketState();
  if (fromPurchase) AfterPurchase();
}

void Halloween2020BuyController::AfterPurchase() {
  // Cleared before closing, so the opener's callback cannot run on the purchase path. There is no
  // closing tween here, unlike the start window.
  onClose = nullptr;
  CloseWindowWithinUIMgr(true, false);
}

void Halloween2020BuyController::OnCloseClick() {
  // The callback moves to a local, so it can still run if hiding ends the window's life. A
  // moved-from std::function has an unspecified state, so the member is also set to null; a second
  // click then hides again but calls nothing.
  auto done = std::move(onClose);
  onClose = nullptr;
  Hide();
  if (done) done();
}

// ---- install -----------------------------------------------------------------------------------

void Halloween2020WindowsInstall::Install() {
  // The event button's own guide on the lobby's event list; the other buttons' guides stay with the layer below.
  ListButtonGuideLayer::Push(static_cast<int>(MainUICommonButtonListController::ButtonType::Halloween2020),
                             [](IMainUIScrollListButton* button) {
                               // A button of another class makes the cast null, and the lambda
                               // answers false without trying a guide.
                               auto* b = dynamic_cast<Halloween2020ButtonController*>(button);
                               return b && b->TryShowGuide();
                             });
  // The coins that fly to the event button are drawn from the event's atlas.
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kHalloween2020Button,
                                         [] { return M().GetAtlasPath(); });
  auto& w = Halloween2020Windows::Instance();
  w.openStart = [](bool isAuto) { Halloween2020StartUIController::Open(isAuto); };
  w.openMain = [](bool isAuto) { Halloween2020MainUIController::OpenAuto(isAuto); };
  // Returns whether a window really opened. Kind 0 is the start notice, opened with type 0 so that
  // it leads into the main window; 2 and 3 match the `promotion` values of the lucky-days and
  // reward-period notices. Kind 1 and any other value open nothing and return false.
  w.openNotice = [](int kind) -> bool {
    if (kind == 0) return Halloween2020StartNoticeController::Open(0) != nullptr;
    if (kind == 2) return Halloween2020ChaseNoticeController::Open(UIWindowType::PopupTip) != nullptr;
    if (kind == 3) return Halloween2020EndNoticeController::Base::Open(UIWindowType::PopupTip) != nullptr;
    return false;
  };
  w.openGetReward = [](int chest, int level, bool gold, int rewardId, const std::map<int, int>& rewards) {
    Halloween2020GetRewardController::Open(chest, level, gold, rewardId, rewards);
  };
  w.openPuzzleBuy = [](int cardId, int level, bool gold) {
    Halloween2020PuzzleBuyController::Open(cardId, true, level, gold);
  };
  w.openGoldenPropsNotice = [] { Halloween2020GoldenPropsGetNoticeController::Open(UIWindowType::PopupTip); };
  // The offline notice of a purchase: the common confirm window, no close button.
  w.openConfirm = [](const std::string& textKey) {
    // The caller passes a localization key, not finished text; it is resolved in the language
    // current when the notice opens.
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString(textKey);
    data.HasCloseButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  };
  // The event's album goes back to the event's main window, as a pop-up over
  // what the album closed; how the main window was first opened (`m_isAuto`) stays.
  auto& album = AlbumEventHooks::Instance();
  album.halloween2020Opened = [] { return M().IsActivityOpened(); };
  album.openHalloween2020Main = [] { Halloween2020MainUIController::Open(UIWindowType::PopupTip); };
  MainUICommonButtonListController::RegisterCreator(
      MainUICommonButtonListController::ButtonType::Halloween2020,
      [](engine::Transform* parent) -> IMainUIScrollListButton* {
        return Halloween2020ButtonController::Create(parent, false, true);
      });
}

// Mirrors Install entry by entry, so a hook added there needs its reset here, or it would stay
// callable after the event's windows are uninstalled.
void Halloween2020WindowsInstall::Uninstall() {
  // Pairs with the Push in Install; calling one without the other leaves the guide layers out of
  // balance.
  ListButtonGuideLayer::Pop(static_cast<int>(MainUICommonButtonListController::ButtonType::Halloween2020));
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kHalloween2020Button, {});
  Halloween2020Windows::Instance().openStart = nullptr;
  Halloween2020Windows::Instance().openMain = nullptr;
  Halloween2020Windows::Instance().openNotice = nullptr;
  Halloween2020Windows::Instance().openGetReward = nullptr;
  Halloween2020Windows::Instance().openPuzzleBuy = nullptr;
  Halloween2020Windows::Instance().openGoldenPropsNotice = nullptr;
  Halloween2020Windows::Instance().openConfirm = nullptr;
  AlbumEventHooks::Instance().halloween2020Opened = nullptr;
  AlbumEventHooks::Instance().openHalloween2020Main = nullptr;
  // An empty creator replaces the event's own, so the list no longer holds a function that builds
  // this button.
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::Halloween2020, {});
}

}  // namespace Corvane
