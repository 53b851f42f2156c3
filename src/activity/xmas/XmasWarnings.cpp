/*
 * Runs two kinds of window for a two-phase event: one offers diamonds for an item the player
 * cannot yet afford, the other asks before a level's collected currency is left behind. The static
 * Open calls report to analytics and ask UIManager for the window; shared base classes then do the
 * work, using Phase() to choose between the snow and bell models. Quit warnings are reached
 * through a LevelUiServices entry, which InstallXmasWarnings must add first. A shortage window
 * gets its item id through the open arguments, while a quit warning gets its level and callbacks
 * from Init after it has opened.
 */
#include "activity/xmas/XmasWarnings.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasConfig.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasLackOfResourcesController, XmasLackOfResourcesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasLackOfResources2Controller, XmasLackOfResources2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasDiscontinueWarningController, XmasDiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasDiscontinueWarning2Controller, XmasDiscontinueWarning2Controller);

namespace Corvane {
namespace {

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }


// What the level collected of the phase's currency.
int Collected(const LevelCollection* lc, XmasPhase phase) {
  // A null level or one without a result counts as 0, which OpenFor treats as nothing to lose, so
  // no warning appears.
  if (!lc || !lc->LevelResult) return 0;
  const auto& counts = lc->LevelResult->CurrentActivityCount;
  auto it = counts.find(phase == XmasPhase::Snow ? XmasSnowActivityModel::kTypeName : XmasBellActivityModel::kTypeName);
  return it == counts.end() ? 0 : it->second;
}

// The quit warnings' place in the level HUD's list: the bell one first.
class XmasLevelUi final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 6; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    // Both callbacks are passed as copies on purpose: when the bell warning refuses, the snow one
    // still needs them intact. Moving them into the first call would leave the second with empty
    // functions. The || stops at the first warning that opens, so at most one is shown.
    return XmasDiscontinueWarning2Controller::Open(actionOpenLastWindow, closeWarningCallback, level, failOrQuit) ||
           XmasDiscontinueWarningController::Open(actionOpenLastWindow, closeWarningCallback, level, failOrQuit);
  }
};

// One static object, built on first use, gives install and uninstall the same address. Removal
// passes that pointer, so a separate instance would not match the one that was added.
XmasLevelUi& LevelUi() {
  static XmasLevelUi ui;
  return ui;
}

}  // namespace

// ---- shortage windows ----

XmasLackOfResourcesController* XmasLackOfResourcesController::Open(int cardId) {
  XmasSnowActivityBI::ShowShortage(cardId);
  // The id travels as a std::any holding exactly an int, because OnOpenWindow reads it back with
  // any_cast<int>. Another integer type, such as long, would not match and the window would open
  // for id 0.
  return UIManager::Instance()->OpenWindow<XmasLackOfResourcesController>(Snow().GetResFolder() + "/" + kName,
                                                                          UIWindowType::PopupTip, {std::any(cardId)});
}

XmasLackOfResources2Controller* XmasLackOfResources2Controller::Open(int decorationId) {
  XmasBellActivityBI::ShowShortage(decorationId);
  return UIManager::Instance()->OpenWindow<XmasLackOfResources2Controller>(
      Bell().GetResFolder() + "/" + kName, UIWindowType::PopupTip, {std::any(decorationId)});
}

// The children must be found before the hooks below, since the buttons come from the bound view.
// Bound() returns the derived window's own view, so this one body serves both layouts.
void XmasLackOfResourcesBase::PrivateAwake() {
  XmasLackOfResourcesView& view = Bound();
  view.FindChildren(transform(), true);
  panel_ = view.ROOTTransform;
  Hook(view.CloseButtonButton.Get(), [this] { OnCloseClick(); });
  Hook(view.ButtonBuyButton.Get(), [this] { OnClickBuy(); });
  Hook(view.ButtonLevelButton.Get(), [this] { OnClickPlay(); });
  // The play offer stands while there is something to play for.
  const bool playable =
      Phase() == XmasPhase::Snow ? Snow().IsActivityOpened() : Bell().IsActivityOpened() && !Bell().AllLevelsCompleted();
  // Snow needs only an open event, while the bell phase also needs a level left to play. With the
  // bell event open and its levels all completed, the offer is hidden and buying or closing
  // remains. This is decided on awake, not on each open.
  if (engine::Transform* offer = view.__ToLevelTransform.Get()) offer->gameObject()->SetActive(playable);
  // The step is relative to the layout's own order, so it belongs here and not in OnOpenWindow,
  // where repeated opens would keep raising it.
  if (engine::Canvas* canvas = view.Canvas.Get()) canvas->sortingOrder += 1;
}

void XmasLackOfResourcesBase::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  // OnClickBuy turns this button off, so each open has to turn it on again.
  SetInteractableOf(Bound().ButtonBuyButton.Get(), true);
  TweenOpenPanel();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so missing or
  // wrong arguments both fall back to id 0.
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
  Init(id ? *id : 0);
}

// Works out what the window shows from the current model state. With a price of 50 and a balance
// of 30, diamonds are asked for 20 missing units. With a balance of 60 the difference of -10 is
// clamped to 0.
void XmasLackOfResourcesBase::Recount() {
  if (Phase() == XmasPhase::Snow) {
    auto card = Snow().Config().GetCardConfig(id_);
    // An id without a card row gets price 0, and so a shortfall of 0 for any balance that is not
    // negative.
    price_ = card ? card->RedeemPrice() : 0;
    balance_ = Snow().SnowNumber();
    diamonds_ = Snow().GetDiamond(std::max(0, price_ - balance_));
  } else {
    price_ = std::max(0, Bell().DecorationPrice(id_));
    balance_ = Bell().GetBellNum();
    diamonds_ = Bell().GetDiamond(std::max(0, price_ - balance_));
  }
}

void XmasLackOfResourcesBase::Init(int id) {
  // id_ has to be stored before Recount, which looks the item up by it.
  id_ = id;
  Recount();
  XmasLackOfResourcesView& view = Bound();
  SetTextOf(view.__LackOfQuantityText1TextMesh.Get(), std::to_string(price_));
  SetTextOf(view.__QuantityText2TextMesh.Get(), std::to_string(balance_));
  SetTextOf(view.__QuantityText3TextMesh.Get(), std::to_string(diamonds_));
  // The cost is recoloured only when the player holds fewer diamonds than it asks: 19 held against
  // a cost of 20 changes the colour, 20 against 20 does not.
  if (engine::Text* text = view.__QuantityText3TextMesh.Get())
    if (DiamondModel::Instance()->DiamondNumber() < diamonds_) {
      constexpr ::Color short_ = EColor::NOT_HAS_COINS;
      text->color = engine::Color{short_.r, short_.g, short_.b, short_.a};
    }
  std::string title;
  InitItem(id, view.__IconImageImage.Get(), title);
  SetTextOf(view.__TitleTextTextMesh.Get(), LocalizationManager::Instance().GetLocalizedString(title));
}

void XmasLackOfResourcesController::InitItem(int id, engine::Image* icon, std::string& title) {
  _activityCard = Snow().Config().GetCardConfig(id);
  _galleryCard = nullptr;
  // The first row with a matching id wins, and null rows are skipped. Without a match the title
  // stays empty and the icon keeps the layout's picture. A missing gallery config skips only the
  // icon, as the title is set before it is checked.
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (card && card->CardId() == id) {
      _galleryCard = card;
      break;
    }
  if (!_galleryCard) return;
  title = _galleryCard->CardName();
  if (icon && Snow().GalleryActivityConfig) icon->SetSprite(Snow().GalleryActivityConfig->Atlas(), _galleryCard->ImageName());
}

void XmasLackOfResources2Controller::InitItem(int id, engine::Image* icon, std::string& title) {
  auto decoration = Bell().Config().GetDecorationConfig(id);
  if (!decoration) return;
  title = decoration->DecorName();
  // The title is already set here, so a missing picture costs only the icon and leaves an error in
  // the log.
  if (auto sprite = Bell().GetBuildingIcon(id)) {
    if (icon) icon->SetSprite(std::move(sprite));
  } else {
    engine::Debug::LogError("Xmas buildIcon id " + std::to_string(id) + " not found");
  }
}

void XmasLackOfResourcesBase::OnClickBuy() {
  // Disabled before the close begins, so a second tap cannot start another purchase.
  SetInteractableOf(Bound().ButtonBuyButton.Get(), false);
  const XmasPhase phase = Phase();
  const int id = id_;
  // The purchase runs as the close callback. It captures copies of the phase and id instead of
  // this, so it does not depend on a window that is being destroyed.
  CloseDestroyed([phase, id] {
    // The diamonds are counted again: short now, nothing is spent.
    if (phase == XmasPhase::Snow) {
      if (!Snow().BuyCardWithDiamonds(id)) return;
      AudioManager::PlaySound("sfx_snow_use");
      // Special: the buy window over it completes its piece; the stages wait for it to close.
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(id, true));
      return;
    }
    if (!Bell().BuyDecorationWithDiamonds(id)) return;
    AudioManager::PlaySound("sfx_bell_use");
    // The bell main window may not be there; the purchase has gone through by then, and only the
    // switch of its mode is skipped.
    if (auto* main = XmasMainUI2Controller::GetXmasBellMainUI()) main->SwitchToLevelMode();
  });
}

void XmasLackOfResourcesBase::OnClickPlay() {
  UIManager::Instance()->CloseAllWindows(true);
  if (Phase() == XmasPhase::Snow) {
    // Outside the world scene the snow path ends with the windows closed: no level is looked for
    // and no play click is reported.
    if (!SceneFsm::InWorld()) return;
    RestaurantUtils::FindLevelNewest();
    XmasSnowActivityBI::ClickPlay("buy");
    return;
  }
  // The start window has to open after CloseAllWindows above, or it would be closed along with the
  // rest.
  XmasLevelStart2Controller::Open(false);
  if (auto* main = XmasMainUI2Controller::GetXmasBellMainUI()) main->SwitchToLevelMode();
}

// ---- quit warnings ----

template <class W>
bool XmasDiscontinueWarningBase::OpenFor(XmasPhase phase, const char* name, std::function<void()> actionOpenLastWindow,
                                         std::function<void()> closeWarningCallback,
                                         Corvane::LevelCollection* lc, const std::string& failOrQuit) {
  const bool snow = phase == XmasPhase::Snow;
  const bool opened = snow ? Snow().IsActivityOpened() : Bell().IsActivityOpened();
  const auto type = snow ? Snow().ActivityType : Bell().ActivityType;
  // Refusals come before any analytics, so a popup is reported only for a level with at least one
  // unit collected. The null test comes first because the lines below read the level's ids
  // directly.
  if (!lc || !opened || !ActivityUtils::IsActivityAvailableInGameState(type) || Collected(lc, phase) <= 0) return false;
  if (snow) XmasSnowActivityBI::QuitPopup(lc->LevelId, failOrQuit);
  else XmasBellActivityBI::QuitPopup(lc->ActivityLevelId, failOrQuit);
  const std::string folder = snow ? Snow().GetResFolder() : Bell().GetResFolder();
  auto* window = UIManager::Instance()->OpenWindow<W>(folder + "/" + name, UIWindowType::Normal);
  // False tells the caller that no warning took over, so its callbacks were not handed on and the
  // next warning may be tried.
  if (!window) return false;
  window->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  return true;
}

bool XmasDiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                            std::function<void()> closeWarningCallback,
                                            Corvane::LevelCollection* lc, const std::string& failOrQuit) {
  return OpenFor<XmasDiscontinueWarningController>(XmasPhase::Snow, kName, std::move(actionOpenLastWindow),
                                                   std::move(closeWarningCallback), lc, failOrQuit);
}

bool XmasDiscontinueWarning2Controller::Open(std::function<void()> actionOpenLastWindow,
                                             std::function<void()> closeWarningCallback,
                                             Corvane::LevelCollection* lc, const std::string& failOrQuit) {
  return OpenFor<XmasDiscontinueWarning2Controller>(XmasPhase::Bell, kName, std::move(actionOpenLastWindow),
                                                    std::move(closeWarningCallback), lc, failOrQuit);
}

void XmasDiscontinueWarningBase::PrivateAwake() {
  XmasDiscontinueWarningView& view = Bound();
  view.FindChildren(transform(), true);
  panel_ = view.ROOTTransform;
  // The exit button means leaving the level and the warning button means staying, so OnCloseClick
  // is the "yes, quit" answer and not a plain dismissal of the popup.
  Hook(view.ExitButtonButton.Get(), [this] { OnCloseClick(); });
  Hook(view.WarningButtonButton.Get(), [this] { OnContinueClick(); });
}

void XmasDiscontinueWarningBase::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  TweenOpenPanel();
}

void XmasDiscontinueWarningBase::Init(std::function<void()> actionOpenLastWindow,
                                      std::function<void()> closeWarningCallback, Corvane::LevelCollection* lc,
                                      const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  // The level is kept as a raw pointer and read again on a click by LevelIdSent, so it must
  // outlive the window. The member shares its name with the type, which is why the type is written
  // Corvane::LevelCollection in this class.
  LevelCollection = lc;
  FailOrQuit = failOrQuit;
  SetTextOf(Bound().__TargetQuantityTextTextMesh.Get(), std::to_string(Collected(lc, Phase())));
}

// The snow warning names the map level, the bell warning the event's own level number.
int XmasDiscontinueWarningBase::LevelIdSent() const {
  if (!LevelCollection) return 0;
  return Phase() == XmasPhase::Snow ? LevelCollection->LevelId : LevelCollection->ActivityLevelId;
}

void XmasDiscontinueWarningBase::OnCloseClick() {
  // Once the close is under way further clicks are ignored, so one warning does not report two
  // answers or run both actions.
  if (closing_) return;
  if (Phase() == XmasPhase::Snow) XmasSnowActivityBI::QuitYes(LevelIdSent(), FailOrQuit);
  else XmasBellActivityBI::QuitYes(LevelIdSent(), FailOrQuit);
  CloseDestroyed(ActionCloseWarningCallback);
}

void XmasDiscontinueWarningBase::OnContinueClick() {
  if (closing_) return;
  if (Phase() == XmasPhase::Snow) XmasSnowActivityBI::QuitNo(LevelIdSent(), FailOrQuit);
  else XmasBellActivityBI::QuitNo(LevelIdSent(), FailOrQuit);
  CloseDestroyed(ActionOpenLastWindow);
}

void InstallXmasWarnings() { LevelUiServices::AddEvents(&LevelUi()); }

void UninstallXmasWarnings() { LevelUiServices::RemoveEvents(&LevelUi()); }

}  // namespace Corvane
