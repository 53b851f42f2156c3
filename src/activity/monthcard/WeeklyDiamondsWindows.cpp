/*
 * Puts the model's state on screen and turns clicks into model calls. The lobby button opens the
 * window, which builds a cell for each rewards row when it wakes and sets its buttons at each
 * opening. A claim goes through OnGetClick to the model's Receive and, if granted, back into
 * Refresh; a purchase returns later, when the model's notice calls Refresh on confirm. Button and
 * window each run a one-second loop that asks the model whether the card is still open. The bought
 * and claimed states are read from the model each time, not cached here.
 */
#include "activity/monthcard/WeeklyDiamondsWindows.h"

#include <memory>

#include "activity/monthcard/CardWindowParts.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::WeeklyDiamondsButtonController, WeeklyDiamondsButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WeeklyDiamondsCellController, WeeklyDiamondsCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WeeklyDiamondsUIController, WeeklyDiamondsUIController);

namespace Corvane {

namespace {

using namespace CardWindowParts;
// The owner the layout copies log under.
constexpr const char* kCard = "WeeklyDiamonds";

using BI = RMBI::BiEventRM9;

WeeklyDiamondsActivityModel& Model() { return *WeeklyDiamondsActivityModel::Instance(); }

// Tests the object's own active flag; a null component or one without an object counts as hidden.
bool Shown(const engine::Component* c) { return c && c->gameObject() && c->gameObject()->ActiveSelf(); }

}  // namespace

// ---- lobby button ----

WeeklyDiamondsButtonController* WeeklyDiamondsButtonController::Create(engine::Transform* parent) {
  // Callers must take null: no button is made while the card is closed.
  if (!Model().IsActivityOpened()) return nullptr;
  return Instantiate<WeeklyDiamondsButtonController>(kCard, kPath, parent);
}

std::string WeeklyDiamondsButtonController::Key() { return "WeeklyDiamonds " + Model().ActivityId; }

std::string WeeklyDiamondsButtonController::TimerText() const {
  return _view.__TimerTextTextMesh ? _view.__TimerTextTextMesh->text() : std::string();
}

WeeklyDiamondsButtonController::View::View() {
  Bind("__HolidaySaleButton", __HolidaySaleButtonButton);
  Bind("__HolidaySaleButton/BGeffect", BGeffectTransform);
  Bind("__HolidaySaleButton/__SaleImage", __SaleImageImage);
  Bind("__HolidaySaleButton/__TimerText", __TimerTextTextMesh);
  Bind("__HolidaySaleReminder", __HolidaySaleReminderTransform);
}

void WeeklyDiamondsButtonController::Awake() {
  _view.FindChildren(transform());
  // The callback captures nothing, so it does not depend on this button still being there.
  if (_view.__HolidaySaleButtonButton)
    _view.__HolidaySaleButtonButton->onClick.Add([] { WeeklyDiamondsUIController::Open(); });
  // Sent from Awake and not from the tick, so the icon is reported once per button and not once a
  // second.
  BI::OpsEvent ops;
  ops.set_event_id(Model().ActivityId);
  ops.set_is_auto(true);
  ops.set_event_type(BI::OPS_EVENT_TYPE_WEEKLY_DIAMONDS);
  ops.set_event_action(BI::OPS_EVENT_ACTION_SHOW_ICON);
  ops.set_data1("lobby");
  RMBI::SendEvent(ops);
}

void WeeklyDiamondsButtonController::Start() { StartRoutine(Tick()); }

engine::Routine WeeklyDiamondsButtonController::Tick() {
  // The loop has no exit of its own; UpdateTime deals with a closed card on each pass.
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

void WeeklyDiamondsButtonController::UpdateTime() {
  if (Model().IsActivityOpened()) {
    SetText(_view.__TimerTextTextMesh.Get(), Model().GetActivityLeftTimeString());
    return;
  }
  // The button does not remove itself but asks the activity list to do it. While it stays in
  // place, the request is sent again every second.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::WeeklyDiamonds)));
}

// ---- day cell ----

WeeklyDiamondsCellController::View::View() {
  Bind("Toggle", ToggleToggle);
  // Both quantity labels have the same leaf name, so the full path is what tells today's from the
  // upcoming one.
  Bind("__SignInToday", __SignInToday);
  Bind("__SignInToday/BG/__QuantityText", TodayQuantity);
  Bind("__ReSign", __ReSign);
  Bind("__Upcoming", __Upcoming);
  Bind("__Upcoming/BG/__BGSoon", __BGSoonImage);
  Bind("__Upcoming/BG/__BGAfter", __BGAfterImage);
  Bind("__Upcoming/BG/__QuantityText", UpcomingQuantity);
  Bind("__Signedln", __Signedln);
  Bind("__DateText", __DateTextTextMesh);
}

WeeklyDiamondsCellController* WeeklyDiamondsCellController::Create(engine::Transform* parent) {
  return Instantiate<WeeklyDiamondsCellController>(kCard, kPath, parent);
}

void WeeklyDiamondsCellController::Awake() { _view.FindChildren(transform()); }

void WeeklyDiamondsCellController::Init(int day, int firstRewardId, int firstAmount) {
  _day = day;
  SetText(_view.__DateTextTextMesh.Get(),
          LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_Weekly_Bundle_day", day));
  // The amount goes into both groups at once, because Refresh later switches between them without
  // touching texts.
  const std::string amount = AmountText(firstRewardId, firstAmount);
  SetText(_view.TodayQuantity.Get(), amount);
  SetText(_view.UpcomingQuantity.Get(), amount);
  Refresh();
}

void WeeklyDiamondsCellController::Refresh() {
  const int d = Model().GetCurrentDay();
  const bool claimed = Model().ReceiveState(_day);
  // Exactly one of the four groups shows. With today = 3, day 2 shows __ReSign, or __Signedln if
  // claimed; day 3 shows __SignInToday, or __Signedln if claimed; day 4 shows __Upcoming. Before
  // the purchase today is 0, so days from 1 up are upcoming. A day still ahead shows as upcoming
  // even when it is marked claimed, which can happen after a repeated delivery restarts the days.
  const bool past = _day < d, today = _day == d;
  Show(_view.__ReSign.Get(), past && !claimed);
  Show(_view.__SignInToday.Get(), today && !claimed);
  Show(_view.__Signedln.Get(), (past || today) && claimed);
  Show(_view.__Upcoming.Get(), _day > d);
}

std::string WeeklyDiamondsCellController::ShownState() const {
  const std::pair<engine::GameObject*, const char*> groups[] = {{_view.__SignInToday.Get(), "__SignInToday"},
                                                                {_view.__ReSign.Get(), "__ReSign"},
                                                                {_view.__Upcoming.Get(), "__Upcoming"},
                                                                {_view.__Signedln.Get(), "__Signedln"}};
  // Reads the active flags themselves instead of working the state out again, so before the first
  // Refresh it reports whatever the layout has switched on.
  for (const auto& [go, name] : groups)
    if (go && go->ActiveSelf()) return name;
  return {};
}

// ---- window ----

WeeklyDiamondsUIController::View::View() {
  Bind("ROOT", ROOTTransform);
  Bind("ROOT/ButtonGroup/CloseButton", CloseButtonButton);
  Bind("ROOT/ButtonGroup/GetButton", GetButtonButton);
  Bind("ROOT/ButtonGroup/PurchaseButton", PurchaseButtonButton);
  // This label is the store price on the buy button; the one of the same name under PriceGroup
  // takes the sum of the amounts.
  Bind("ROOT/ButtonGroup/PurchaseButton/__PriceText", PurchasePriceText);
  Bind("ROOT/ShowGroup/BG/SaleGroup/__NumberText", __NumberTextTextMesh);
  Bind("ROOT/ShowGroup/BG/PriceGroup/__PriceText", ShowPriceText);
  Bind("ROOT/ShowGroup/BG/ScrollView", ScrollViewScrollRect);
  Bind("ROOT/ShowGroup/BG/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("ROOT/ShowGroup/BG/ScrollView/Viewport/Content", Content);
  Bind("ROOT/ShowGroup/LeftButton", LeftButtonButton);
  Bind("ROOT/ShowGroup/RightButton", RightButtonButton);
  Bind("ROOT/TimerGroup/TimerBG/__TimerText", __TimerTextTextMesh);
  Bind("ROOT/__DescribeText", __DescribeTextTextMesh);
}

WeeklyDiamondsUIController* WeeklyDiamondsUIController::Open() {
  return UIManager::Instance()->OpenWindow<WeeklyDiamondsUIController>(kPath, UIWindowType::PopupTip);
}

WeeklyDiamondsUIController* WeeklyDiamondsUIController::Get() {
  return UIManager::Instance()->GetUIWindow<WeeklyDiamondsUIController>(kPath);
}

void WeeklyDiamondsUIController::PrivateAwake() {
  // The references in the view are empty until this has run, so it must come before the click
  // handlers and the cells.
  _view.FindChildren(transform());
  // The handlers hold this reference and test it, so a click that arrives once it has gone empty
  // does nothing.
  engine::Ref<WeeklyDiamondsUIController> self(this);
  if (_view.CloseButtonButton) _view.CloseButtonButton->onClick.Add([self] { if (self) self->OnCloseClick(); });
  if (_view.PurchaseButtonButton)
    _view.PurchaseButtonButton->onClick.Add([self] { if (self) self->OnPurchaseClick(); });
  if (_view.GetButtonButton) _view.GetButtonButton->onClick.Add([self] { if (self) self->OnGetClick(); });

  _content = _view.Content;
  int sum = 0;
  for (const auto& row : WeeklyDiamondsConfigManager::Instance().WeeklyDiamondsRewardsConfigs) {
    const std::vector<int>& ids = row.rewardItemList();
    const std::vector<int>& counts = row.rewardItemCountList();
    // The cell shows just the first item of its row; a row without items or counts falls back to
    // 0.
    const int firstId = ids.empty() ? 0 : ids[0];
    const int firstAmount = counts.empty() ? 0 : counts[0];
    if (auto* cell = WeeklyDiamondsCellController::Create(_content.Get())) {
      cell->Init(row.Id(), firstId, firstAmount);
      _cells.emplace_back(cell);
    }
    // Adds the first count of each row, even if its cell could not be created: first counts of 10,
    // 20 and 30 show 60.
    sum += firstAmount;
  }
  SetText(_view.ShowPriceText.Get(), std::to_string(sum));
  auto config = WeeklyDiamondsConfigManager::Instance().GetWeeklyDiamondsConfig();
  // The platform's price, else "$" and the store row's price, else nothing.
  SetText(_view.PurchasePriceText.Get(), config ? StoreUIModel::Instance()->GetPrice(config->ShopId()) : "");
  SetText(_view.__NumberTextTextMesh.Get(), config ? config->Discount() : "");
}

void WeeklyDiamondsUIController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  RefreshButtons();
  // Opening the same window object again must not start a second loop beside the first; the flag
  // is set once and kept.
  if (!_ticking) {
    _ticking = true;
    StartRoutine(Tick());
  }
}

void WeeklyDiamondsUIController::RefreshButtons() {
  // Just one of the three controls shows: buy before the purchase, claim while today is open, and
  // the waiting text once today is claimed. UpdateTime counts down to the next day only while that
  // text is visible, so this choice also switches the countdown.
  if (Model().BoughtState()) {
    Show(_view.PurchaseButtonButton.Get(), false);
    const bool claimed = Model().ReceiveState(Model().GetCurrentDay());
    Show(_view.GetButtonButton.Get(), !claimed);
    Show(_view.__DescribeTextTextMesh.Get(), claimed);
  } else {
    Show(_view.GetButtonButton.Get(), false);
    Show(_view.__DescribeTextTextMesh.Get(), false);
    Show(_view.PurchaseButtonButton.Get(), true);
  }
}

void WeeklyDiamondsUIController::Refresh() {
  RefreshButtons();
  for (auto& cell : _cells)
    if (cell) cell->Refresh();
}

engine::Routine WeeklyDiamondsUIController::Tick() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

void WeeklyDiamondsUIController::UpdateTime() {
  // The card can close while the window is up, by time or by the claim of the last day; the return
  // keeps the texts of a closing window untouched.
  if (!Model().IsActivityOpened()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  SetText(_view.__TimerTextTextMesh.Get(), Model().GetActivityLeftTimeString());
  if (Shown(_view.__DescribeTextTextMesh.Get())) {
    const int64_t left = Model().GetLeftTimeStringToClaim();
    // The model takes 1100 ms off, so this holds for the last 1150 ms of a day. That is longer
    // than the one-second step, so a tick that comes on time falls inside it. After the turn of
    // the day the model counts to the end of the next day, and the value is large again.
    if (left <= 50) {
      Show(_view.__DescribeTextTextMesh.Get(), false);
      Show(_view.GetButtonButton.Get(), true);
    } else {
      SetText(_view.__DescribeTextTextMesh.Get(),
              LocalizationManager::Instance().GetLocalizedString("&key.UI_Weekly_Bundle_Text_Time") +
                  CommonUtils::FormatLongToTimeStr(left, false));
    }
  }
}

void WeeklyDiamondsUIController::OnPurchaseClick() {
  // The shop item is read at the click; without a config row the click does nothing.
  if (auto config = WeeklyDiamondsConfigManager::Instance().GetWeeklyDiamondsConfig())
    Model().Purchase(config->ShopId());
}

void WeeklyDiamondsUIController::OnGetClick() {
  // Receive tests the day itself, so a click on a day already claimed or past the table changes
  // nothing and skips the redraw.
  if (Model().Receive(Model().GetCurrentDay())) Refresh();
}

void WeeklyDiamondsUIController::OnCloseClick() { CloseWindowWithinUIMgr(true, true); }

}  // namespace Corvane
