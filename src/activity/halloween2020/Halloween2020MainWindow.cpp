/*
 * Builds the event's home window on top of the shared hub window. Bind runs its work once: it
 * resolves the layout, ties the buttons to the handlers below and creates the stages and
 * lucky-days controllers, while the hooks further down let the shared opening, state and guide
 * code reach this event's own widgets. The methods ending in "Then" take a continuation for the
 * guide chain or a toggle and pass it to the window they open. While the window is up it is
 * published through Halloween2020MainWindowLink, which is set before opening and cleared on close
 * or destroy.
 */
#include "activity/halloween2020/Halloween2020MainWindow.h"

#include <utility>

#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/seasonal/SeasonalHubMainWindowSteps.h"
#include "activity/ui/EventHubLayers.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIController, Halloween2020MainUIController);

namespace Corvane {

// An explicit instantiation emits the shared window's members for exactly these five types, so
// their definitions have to be visible at this point.
template class SeasonalHubMainWindow<Halloween2020MainUIController, Halloween2020ActivityModel,
                                     Halloween2020ConfigManager, Halloween2020TrackTypes, Halloween2020MainUIView>;

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

using halloween2020ui::Show;

}  // namespace

// ---- opening ---------------------------------------------------------------------------------

Halloween2020MainUIController* Halloween2020MainUIController::OpenAuto(bool isAuto) {
  // Stored before Open, so code that runs during the opening already sees it. The member is
  // static, so it keeps this value even when no window comes up.
  m_isAuto = isAuto;
  return Open(UIWindowType::Normal);
}

Halloween2020MainUIView::Halloween2020MainUIView() {
  // Only paths are given here, as no layout exists yet; the references get their objects from
  // FindChildren in Bind.
  BindBase("MainUIFrontCell/GoldPassGroup", GoldPassGroup);
  BindBase("LevelProgressGroup/LuckyDaysIcon", LuckyDaysIcon);
  BindBase("PassBuyAreaGroup/ButtonGroup/LevelChargeButtonGroup/Effects", GoldenActiveEffect);
}

void Halloween2020MainUIController::Bind() {
  // A second pass would add every tap handler again and create the child controllers twice.
  if (bound_) return;
  bound_ = true;
  // A child the layout lacks is logged; the window goes on with the rest.
  _view.FindChildren(transform(), true);
  BindHeader(_view);
  m_levelCanvas = activityui::MakeLevelGroupCanvas(_view.LevelProgressGroup.Get());
  // A scroll controller already on the content object is reused; without CardsContent, m_view is
  // not assigned here.
  if (_view.CardsContent)
    m_view = _view.CardsContent->gameObject()->GetOrAddComponent<Halloween2020MainUIScrollViewController>();

  // The handlers capture nothing and receive the window as `w`, so no pointer to it is held in the
  // lambdas.
  OnTap(_view.CloseButton.Get(), [](auto& w) { w.OnCloseClick(); });
  OnTap(_view.PlayButton.Get(), [](auto& w) { w.OnPlayClick(nullptr); });
  OnTap(_view.ReadingGlassButton.Get(), [](auto&) {
    Halloween2020CompleteShowController::Open();
    Halloween2020ActivityBI::ClickMainUIGallery();
  });
  // The golden tag and the purchased button share the `true` path through OnTicketTap, while the
  // buy button opens the buy window directly.
  OnTap(_view.GoldPassGroup.Get(), [](auto& w) { w.OnGoldenTicketClick(true); });
  OnTap(_view.BuyButton.Get(), [](auto& w) { w.OnGoldenTicketClick(false); });
  OnTap(_view.PurchasedButton.Get(), [](auto& w) { w.OnGoldenTicketClick(true); });
  OnTap(m_btnlevelBundle.Get(), [](auto& w) { w.OnLevelBundleTap(); });
  OnTap(_view.InformationButton.Get(), [](auto& w) { w.OnHelpTap(); });

  m_bottomCanvas = LinkTrackAndBottomBar(_view);
  // Without a ScheduleGroup in the layout, m_stages is not set, so users of Stages() must be ready
  // for null.
  if (engine::GameObject* schedule = _view.ScheduleGroup.Get())
    m_stages = Halloween2020StagesController::CreateWithNode(schedule->transform(), false, true);
  if (_view.LuckyDaysIcon)
    Halloween2020LuckyDaysIconController::CreateWithNode(_view.LuckyDaysIcon->transform(), false, true);
  FillTrack();
}

void Halloween2020MainUIController::BeforeOpening() { Halloween2020MainWindowLink::Set(this); }

void Halloween2020MainUIController::ShowOpeningParts() {
  // The glow starts hidden and the button group's animator starts enabled; ShowStateParts decides
  // from the ticket whether that animator stays on.
  Show(_view.GoldenActiveEffect.Get(), false);
  if (_view.PassButtonGroup) _view.PassButtonGroup->SetEnabled(true);
}

void Halloween2020MainUIController::OnCloseWindow(bool destroy) {
  // Cleared only if the link still points here, because another instance may have taken it over in
  // the meantime. It comes before the base call, so the link is gone by the time the base closes
  // the window.
  if (Halloween2020MainWindowLink::Get() == this) Halloween2020MainWindowLink::Set(nullptr);
  UIActivityWindow::OnCloseWindow(destroy);
}

void Halloween2020MainUIController::OnDestroy() {
  // The token store must never reach a window that is gone.
  if (Halloween2020MainWindowLink::Get() == this) Halloween2020MainWindowLink::Set(nullptr);
  // After an ordinary close the check above finds nothing to clear; it matters when the window is
  // destroyed without one.
  UIActivityWindow::OnDestroy();
}

// ---- header ----------------------------------------------------------------------------------

void Halloween2020MainUIController::ShowStateParts(bool running) {
  if (_view.GoldPassGroup) _view.GoldPassGroup->interactable = running;
  // The animator runs only while the ticket is not owned: goldenTicketState() true gives
  // SetEnabled(false). PlayGoldenAppear therefore has to switch it back on before playing its
  // clip.
  if (_view.PassButtonGroup) _view.PassButtonGroup->SetEnabled(!M().goldenTicketState());
}

engine::Transform* Halloween2020MainUIController::Halloween2020Icon() { return _view.CurrencyIcon.Get(); }

// ---- buttons ---------------------------------------------------------------------------------

void Halloween2020MainUIController::CloseLevelUpBuy() {
  if (Halloween2020LevelUpBuyController::Get()) Halloween2020LevelUpBuyController::Close(true, true);
}

void Halloween2020MainUIController::OnCloseClick() {
  // The level-up buy is a separate window, so it is closed before this one hides.
  CloseLevelUpBuy();
  Hide(true, false);
}

void Halloween2020MainUIController::OnGoldenTicketClick(bool withClose) {
  if (withClose) OnTicketTap();
  else Halloween2020BuyController::Open();
}

// Unlike OpenLevelUpBuyThen, this does not close an open buy window first, and it leaves the
// continuation to ShowHide instead of setting onClose. The arrow is null when the layout has no
// ArrowGroup.
void Halloween2020MainUIController::ToggleLevelUpBuyThen(std::function<void()> next) {
  engine::GameObject* arrow = _view.ArrowGroup ? _view.ArrowGroup->gameObject() : nullptr;
  Halloween2020LevelUpBuyController::ShowHide(arrow, true, std::move(next));
}

void Halloween2020MainUIController::OpenEndNotice() {
  UIManager::Instance()->OpenWindow<Halloween2020EndNoticeController>(Halloween2020EndNoticeController::kPath,
                                                                      UIWindowType::PopupTip);
}

// ---- guides ----------------------------------------------------------------------------------

void Halloween2020MainUIController::SendGuide(int step) { Halloween2020ActivityBI::Guide(step); }

// Closes any open buy window first, so ShowHide starts from a closed state, then hangs `next` on
// the new window's close. A false result means nothing opened and `next` was dropped without
// running, so the caller must carry on by itself.
bool Halloween2020MainUIController::OpenLevelUpBuyThen(std::function<void()> next) {
  if (Halloween2020LevelUpBuyController::Get()) Halloween2020LevelUpBuyController::Close(false, true);
  engine::GameObject* arrow = _view.ArrowGroup ? _view.ArrowGroup->gameObject() : nullptr;
  auto* store = Halloween2020LevelUpBuyController::ShowHide(arrow, false, nullptr);
  if (store) store->onClose = std::move(next);
  return store != nullptr;
}

bool Halloween2020MainUIController::OpenHelpThen(std::function<void()> next) {
  auto* help = Halloween2020MainHelpController::Open(UIWindowType::PopupTip);
  if (help) help->onClose = std::move(next);
  return help != nullptr;
}

// Here `next` is moved into Open before the result is known, so on false the caller can't get it
// back from this method.
bool Halloween2020MainUIController::OpenGoldenTicketThen(std::function<void()> next) {
  return Halloween2020BuyController::Open(std::move(next)) != nullptr;
}

// ---- animations ------------------------------------------------------------------------------

void Halloween2020MainUIController::PlayGoldenAppear() {
  UpdateGoldenTicketState(M().goldenTicketState());
  if (engine::Animator* a = _view.PassButtonGroup.Get()) {
    // ShowStateParts leaves the animator disabled once the ticket is owned, and a disabled
    // animator would not advance the clip.
    a->SetEnabled(true);
    // The callback holds its own reference to the glow rather than the window, so it does not
    // touch the controller when the clip ends. It then disables the animator again, matching the
    // state of an owned ticket.
    engine::Ref<engine::RectTransform> glow = _view.GoldenActiveEffect;
    ExtendMethods::Play(a, "ButtonGroup_appear", [glow](engine::Animator* an) {
      if (an) an->SetEnabled(false);
      Show(glow.Get(), false);
    });
  }
}

}  // namespace Corvane
