/*
 * Runs the month card's windows, lobby buttons and point widget on top of MonthCardActivityModel.
 * A View binds fields to layout paths, the awake step resolves them and hooks the clicks, and a
 * click handler calls the model and then repaints from its answers. The windows keep little state:
 * the selected day, the last day seen and the cells built. One-second routines drive the
 * countdowns and notice midnight. Cells and the reminder reach the sign-in window through
 * GetUIWindow, and the reminder and gift windows show their rewards once an Init call has followed
 * Open.
 */
#include "activity/monthcard/MonthCardWindows.h"

#include <memory>

#include "activity/ActivityEvents.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/CardWindowParts.h"
#include "activity/monthcard/MonthCardConfig.h"
#include "activity/monthcard/MonthCardFly.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

// The macros stand outside the namespace, so each class is written with its full name and
// registered under the short one.
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardBuyController, MonthCardBuyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInController, MonthCardSignInController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInCellController, MonthCardSignInCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardRemindReSignController, MonthCardRemindReSignController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardRemindReSignCellController, MonthCardRemindReSignCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInGiftRewardController, MonthCardSignInGiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInGiftRewardCellController,
                             MonthCardSignInGiftRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInHelpController, MonthCardSignInHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardBuyButtonController, MonthCardBuyButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardSignInButtonController, MonthCardSignInButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::MonthCardPointController, MonthCardPointController);

namespace Corvane {

namespace {

using namespace CardWindowParts;
// The owner the layout copies log under.
constexpr const char* kCard = "MonthCard";

using State = MonthCardActivityModel::SignInState;

// Fetched at each use instead of being kept, so no window holds a model pointer between calls.
MonthCardActivityModel& Model() { return *MonthCardActivityModel::Instance(); }

std::string L(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// `method` may be one `self` inherits.
template <class T, class Owner>
void OnClick(engine::Button* button, T* self, void (Owner::*method)()) {
  // A layout without this button is accepted: nothing is hooked and the rest of the window works
  // on.
  if (!button) return;
  // The listener holds a Ref and tests it at each click instead of keeping the raw pointer, since
  // the button's listener list does not own the target.
  engine::Ref<T> held(self);
  button->onClick.Add([held, method] {
    if (T* t = held.Get()) (t->*method)();
  });
}

// Takes milliseconds, the unit of the model's GetLeftTime methods.
std::string Countdown(int64_t ms) { return CommonUtils::FormatLongToTimeStr(ms, false); }

// An Animator without a controller counts as no animation, since it has no clip that could report
// its end.
bool HasAnimation(engine::GameObject* go) {
  engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->Controller();
}

}  // namespace

// ---- fly hook ----

namespace {
// A function-local static is built at first use, so setting a flyer does not depend on the
// initialisation order of other files.
MonthCardFlyer& Flyer() {
  static MonthCardFlyer flyer;
  return flyer;
}
}  // namespace

void SetMonthCardFlyer(MonthCardFlyer flyer) { Flyer() = std::move(flyer); }

// Exactly one of the two routes receives `done`; it is moved along, so it must not be used here
// afterwards.
void MonthCardFly(int rewardId, int count, engine::Vector2 from, float time, std::function<void()> done) {
  if (Flyer()) return Flyer()(rewardId, count, from, time, std::move(done));
  ui::EffectManager::Instance()->FlyReward(rewardId, count, from, time, std::move(done));
}

// ---- buy window ----

MonthCardBuyController::View::View() {
  // The paths are relative to the transform that PrivateAwake passes to FindChildren, so moving or
  // renaming a child in the layout means changing its path here. Users of a field test it for null
  // first.
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/TopGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/TopGroup/ButtonHelp", ButtonHelpButton);
  Bind("Root/BottomGroup/PriceButton", PriceButtonButton);
  Bind("Root/BottomGroup/SaleTag/SaleText", SaleText);
}

MonthCardBuyController* MonthCardBuyController::Open() {
  return UIManager::Instance()->OpenWindow<MonthCardBuyController>(kPath, UIWindowType::PopupTip);
}

void MonthCardBuyController::PrivateAwake() {
  _view.FindChildren(transform());
  if (engine::Button* price = _view.PriceButtonButton.Get()) {
    // The price label has no binding and is searched by name among the texts below the button. The
    // loop does not stop at a match, so the last "PriceText" is the one kept.
    for (engine::Text* text : price->gameObject()->GetComponentsInChildren<engine::Text>(true))
      if (text->gameObject()->Name() == "PriceText") _priceText = text;
  }
  OnClick(_view.PriceButtonButton.Get(), this, &MonthCardBuyController::OnPurchaseClick);
  OnClick(_view.CloseButtonButton.Get(), this, &MonthCardBuyController::OnCloseClick);
  OnClick(_view.ButtonHelpButton.Get(), this, &MonthCardBuyController::OnHelpCLick);
}

void MonthCardBuyController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  auto config = MonthCardActivityConfigManager::Instance().GetActivityConfig();
  // Without a settings row, or without its shop item in the check below, the window keeps the
  // layout's texts, starts no countdown and sends no event.
  if (!config) return;
  if (!StoreUIModel::GetShopConfigById(config->ShopItemId())) return;
  // The platform's price, else "$" and the configured price.
  SetText(_priceText.Get(), StoreUIModel::Instance()->GetPrice(config->ShopItemId()));
  SetText(_view.SaleText.Get(), CommonUtils::ConnectString(L("&key.UI_signin_icon"), config->OfferBonus()));
  // Opening the same window object again must not start a second routine beside the first.
  if (!_ticking) {
    _ticking = true;
    StartRoutine(Tick());
  }
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_SIGNIN_CHALLENGE_POPUP);
}

// Paints before it waits, so the countdown is right from the first moment and not a second later.
engine::Routine MonthCardBuyController::Tick() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

void MonthCardBuyController::UpdateTime() {
  SetText(_view.__TimerTextTextMesh.Get(), Countdown(Model().GetLeftTimeInPurchase()));
}

// The window closes whatever Purchase answers. The card itself is granted later, when the store's
// delivery reaches OnPurchased.
void MonthCardBuyController::OnPurchaseClick() {
  Model().Purchase();
  CloseWindowWithinUIMgr(true, false);
}

void MonthCardBuyController::OnCloseClick() { CloseWindowWithinUIMgr(true, true); }

// Uses the re-sign reminder as a preview of the whole card. State None selects every day, and
// amounts are summed per reward: two days that pay 50 of the same reward appear as one cell of
// 100.
void MonthCardBuyController::OnHelpCLick() {
  if (auto* remind = MonthCardRemindReSignController::Open())
    remind->InitForPurchase(Model().GetAllRewardsByState(State::None));
}

// ---- sign-in cell ----

MonthCardSignInCellController::View::View() {
  // One group of children per day state, of which Refresh shows at most one. The signed-in group
  // binds an icon but no amount, hence four icons and three amount texts in Refresh.
  Bind("Toggle", ToggleToggle);
  Bind("__SignInToday", __SignInToday);
  Bind("__SignInToday/__Icon", TodayIcon);
  Bind("__SignInToday/__QuantityText", TodayQuantity);
  Bind("__ReSign", __ReSign);
  Bind("__ReSign/__Icon", ReSignIcon);
  Bind("__ReSign/__TipsText", __TipsTextTextMesh);
  Bind("__ReSign/__QuantityText", ReSignQuantity);
  Bind("__Upcoming", __Upcoming);
  Bind("__Upcoming/__Icon", UpcomingIcon);
  Bind("__Upcoming/__QuantityText", UpcomingQuantity);
  Bind("__SignedIn", __SignedIn);
  Bind("__SignedIn/__Icon", SignedInIcon);
  Bind("__DateText", __DateTextTextMesh);
}

// Joins the new cell's toggle to the ToggleGroup on the parent itself, which lets one day be
// chosen at a time. Without a group the cell is still built and returned, with the lack logged.
MonthCardSignInCellController* MonthCardSignInCellController::Create(engine::Transform* parent) {
  auto* cell = Instantiate<MonthCardSignInCellController>(kCard, kPath, parent);
  if (!cell) return nullptr;
  engine::Toggle* toggle = cell->_view.ToggleToggle.Get();
  auto* group = parent->gameObject()->GetComponent<engine::ToggleGroup>();
  if (toggle && group) toggle->SetGroup(group);
  else if (toggle) engine::Debug::LogError(std::string("MonthCard: no toggle group on ") + parent->gameObject()->Name());
  return cell;
}

// Listens for the toggle's changes through a Ref. Select changes the toggle without notifying, so
// this listener hears the player's choice and not the window's own.
void MonthCardSignInCellController::Awake() {
  _view.FindChildren(transform());
  if (engine::Toggle* toggle = _view.ToggleToggle.Get()) {
    engine::Ref<MonthCardSignInCellController> self(this);
    toggle->onValueChanged.Add([self](bool on) {
      if (auto* cell = self.Get()) cell->OnValuChanged(on);
    });
  }
}

// Keeps a copy of the row, so the cell can repaint later even if the configuration manager has
// replaced its tables meanwhile.
void MonthCardSignInCellController::Init(const Config::MonthCardRewardConfig& config) {
  _monthCardRewardConfig = config;
  Refresh();
}

// Repaints the cell from its row and the model's current state for that day. It may be called
// again at will, and has to be after whatever changes the day's state. For an unknown reward the
// state groups are left as they stand too.
void MonthCardSignInCellController::Refresh() {
  const int rewardType = _monthCardRewardConfig.RewardType();
  const int day = _monthCardRewardConfig.Day();
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardType);
  if (!reward) return;  // the layout's own icon and texts stay
  for (engine::Image* icon : {_view.TodayIcon.Get(), _view.ReSignIcon.Get(), _view.UpcomingIcon.Get(),
                              _view.SignedInIcon.Get()})
    if (icon) CommonUtils::SetRewardIconAndCountAuto(icon, rewardType);
  const std::string amount =
      Config::RewardsConfig::ParseRewardNumText(reward.get(), _monthCardRewardConfig.RewardAmount());
  for (engine::Text* text : {_view.TodayQuantity.Get(), _view.ReSignQuantity.Get(), _view.UpcomingQuantity.Get()})
    SetText(text, amount);
  SetText(_view.__DateTextTextMesh.Get(), std::to_string(day));
  // One state is read once and compared four times, so two groups cannot show together. Signing
  // day 3 turns CanClaim into Claimed: the today group goes out and the signed-in group comes on.
  // State None shows none of them.
  const State state = Model().GetStateByDay(day);
  Show(_view.__SignInToday.Get(), state == State::CanClaim);
  Show(_view.__ReSign.Get(), state == State::OverTime);
  Show(_view.__SignedIn.Get(), state == State::Claimed);
  Show(_view.__Upcoming.Get(), state == State::NotYetTime);
}

// Without the notification, SelectDay can set the toggles without being called back by them
// through OnValuChanged.
void MonthCardSignInCellController::Select(bool on) {
  if (engine::Toggle* toggle = _view.ToggleToggle.Get()) toggle->SetIsOnWithoutNotify(on);
}

// A change of choice also turns the previous toggle off; that half is ignored, and the cell turned
// on reports its day to the window.
void MonthCardSignInCellController::OnValuChanged(bool value) {
  if (!value) return;
  if (MonthCardSignInController* window = MonthCardSignInController::GetUIWindow()) window->SelectDay(Day());
}

// Starts the flight at the today icon, or at the cell itself without one. A re-signed day uses the
// same icon, of which just the position is read. The reward is granted by the model, so the flight
// has nothing to do on landing.
void MonthCardSignInCellController::FlyReward() {
  engine::Transform* from = _view.TodayIcon ? _view.TodayIcon->transform() : transform();
  const engine::Vector3 p = from->Position();
  MonthCardFly(_monthCardRewardConfig.RewardType(), _monthCardRewardConfig.RewardAmount(), {p.x, p.y}, 0.5f, {});
}

// ---- sign-in window ----

MonthCardSignInController::View::View() {
  Bind("Root/TimerGroup/__DescriptionText", __DescriptionTextTextMesh);
  Bind("Root/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/__MonthCardDateGroup", __MonthCardDateGroupTransform);
  Bind("Root/BottomGroup/ReSignButton", ReSignButtonButton);
  Bind("Root/BottomGroup/ReSignButton/ExpendGroup/__QuantityText", __QuantityTextTextMesh);
  Bind("Root/BottomGroup/__SignedInButton", __SignedInButtonButton);
  Bind("Root/BottomGroup/__UpcomingButton", __UpcomingButtonButton);
  Bind("Root/BottomGroup/__SignInTodayButton", __SignInTodayButtonButton);
  Bind("Root/BottomGroup/OneTimeReSignButton", OneTimeReSignButtonButton);
  Bind("Root/RewardPreviewGroup/GiftGroup/GetButton", GetButtonButton);
  Bind("Root/RewardPreviewGroup/ProgressGroup/ProgressBar", ProgressBarSlider);
  Bind("Root/RewardPreviewGroup/ProgressGroup/ProgressBar/__ProgressText", __ProgressTextTextMesh);
  Bind("Root/RewardPreviewGroup/ClaimButton", ClaimButtonButton);
  Bind("Root/CloseButton", CloseButtonButton);
  Bind("Root/HelpGroup/HelpButton", HelpButtonButton);
}
// The animator sits on the window's root and not on a bound child, so it is fetched separately.
// The result reports the bindings alone; a missing animator leaves the field null, and Refresh
// tests for that.
bool MonthCardSignInController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool all = BindAll(root, resetPosition);
  Animator = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
  return all;
}

MonthCardSignInController* MonthCardSignInController::Open() {
  return UIManager::Instance()->OpenWindow<MonthCardSignInController>(kPath, UIWindowType::PopupTip);
}

// Looks the window up without opening it. Callers must expect null, for instance when the reminder
// finishes with no sign-in window behind it.
MonthCardSignInController* MonthCardSignInController::GetUIWindow() {
  return UIManager::Instance()->GetUIWindow<MonthCardSignInController>(kPath);
}

void MonthCardSignInController::PrivateAwake() {
  _view.FindChildren(transform());
  OnClick(_view.CloseButtonButton.Get(), this, &MonthCardSignInController::OnCloseClick);
  OnClick(_view.__SignInTodayButtonButton.Get(), this, &MonthCardSignInController::OnSignInClick);
  OnClick(_view.ReSignButtonButton.Get(), this, &MonthCardSignInController::OnResignInClick);
  OnClick(_view.HelpButtonButton.Get(), this, &MonthCardSignInController::OnHelpClick);
  OnClick(_view.OneTimeReSignButtonButton.Get(), this, &MonthCardSignInController::OnResignInAllClick);
  // The gift box and the claim button share one handler, which decides between claiming and
  // showing the tip.
  OnClick(_view.GetButtonButton.Get(), this, &MonthCardSignInController::OnGetGiftClick);
  OnClick(_view.ClaimButtonButton.Get(), this, &MonthCardSignInController::OnGetGiftClick);
}

// Rebuilds the cells from the reward table, selects today and starts the countdown. The cells must
// exist before SelectDay, which looks the day up among them.
void MonthCardSignInController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  isPlayDefaultOpenAudio = false;
  AudioManager::PlaySound("sfx_sginin_out");
  // Cells of an earlier opening are removed first, or the days would appear twice.
  for (auto& cell : _cells)
    if (cell) engine::Destroy(cell->gameObject());
  _cells.clear();
  // Cells follow the stored order of the table. A cell that cannot be built is left out, and the
  // other days still appear.
  for (const auto& row : MonthCardActivityConfigManager::Instance().MonthCardRewardConfigs()) {
    if (auto* cell = MonthCardSignInCellController::Create(_view.__MonthCardDateGroupTransform.Get())) {
      cell->Init(row);
      _cells.emplace_back(cell);
    }
  }
  // Outside the sign-in period this is -1, which matches no cell of a table numbered from 1, so no
  // day is chosen.
  SelectDay(Model().GetCurrentPurchaesdDay());
  // Set before the routine starts: UpdateTime compares with this value, and a stale one would make
  // the first tick repaint everything again. It must come from GetCurrentDay, the same source
  // UpdateTime uses.
  currentDay = Model().GetCurrentDay();
  if (!_ticking) {
    _ticking = true;
    StartRoutine(Tick());
  }
}

void MonthCardSignInController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  // An id below zero means that no gift sound is playing. Resetting it lets Refresh start the
  // sound again at the next opening.
  if (_giftSoundId >= 0) {
    AudioManager::StopSoundById(_giftSoundId);
    _giftSoundId = -1;
  }
  // Closing the window collects a claimable final gift.
  if (Model().IsCanClaimFinalReward() && Model().ClaimFinalReward()) AudioManager::PlaySound("sfx_signinbox_get");
}

// Makes `day` the chosen one, moves the toggles to it and repaints the buttons. A day without a
// cell, such as -1, is allowed and leaves no toggle on.
void MonthCardSignInController::SelectDay(int day) {
  // The chosen day first: its group then turns the others off.
  bool found = false;
  for (auto& cell : _cells)
    if (cell && cell->Day() == day) {
      cell->Select(true);
      found = true;
    }
  for (auto& cell : _cells)
    if (cell && cell->Day() != day) cell->Select(false);
  // No such day (the grace period): the group would keep one toggle on.
  if (!found)
    if (engine::Transform* dates = _view.__MonthCardDateGroupTransform.Get())
      if (auto* group = dates->gameObject()->GetComponent<engine::ToggleGroup>()) group->SetAllTogglesOff();
  // Stored before Refresh, which chooses the bottom buttons by this day.
  _selectedDay = day;
  Refresh();
}

// Repaints all that lies outside the cells: the bottom buttons by the selected day, the progress
// and texts by the card as a whole. The cells need RefreshAllCells or their own Refresh besides.
void MonthCardSignInController::Refresh() {
  MonthCardActivityModel& m = Model();
  const State s = m.GetStateByDay(_selectedDay);
  Show(_view.__SignedInButtonButton.Get(), s == State::Claimed);
  Show(_view.ReSignButtonButton.Get(), s == State::OverTime);
  Show(_view.__SignInTodayButtonButton.Get(), s == State::CanClaim);
  Show(_view.__UpcomingButtonButton.Get(), s == State::NotYetTime);
  // The price depends on how many days have been re-signed, not on which missed day is selected:
  // after one re-sign, the next costs reissue row 2 whichever day it is for.
  if (s == State::OverTime) SetText(_view.__QuantityTextTextMesh.Get(), std::to_string(m.GetCostByResignIn()));

  const int b = m.GetSignedInDays();
  const int n = m.GetTotalSignInRewardDays();
  SetText(_view.__ProgressTextTextMesh.Get(), std::to_string(b) + "/" + std::to_string(n));
  // An empty table gives 0 instead of a division by zero. The casts keep the fraction: 7 of 28
  // days fills the bar to 0.25, where integer division would give 0.
  if (engine::Slider* bar = _view.ProgressBarSlider.Get())
    bar->SetValueWithoutNotify(n > 0 ? static_cast<float>(b) / static_cast<float>(n) : 0.0f);

  // The re-sign of all missed days is offered in the grace period alone, and there just while days
  // are missing: with 28 of 30 signed the button shows, with 30 of 30 it does not.
  const bool grace = m.IsInCacheDate();
  Show(_view.OneTimeReSignButtonButton.Get(), grace && b < n);

  if (m.IsInSignInDate()) {
    // The description speaks of today, while the buttons above follow the selected day, so the two
    // can differ when the player looks at another day.
    const State today = m.GetStateByDay(m.GetCurrentDay());
    const char* key = today == State::Claimed    ? "&key.UI_signin_time_text2"
                      : today == State::CanClaim ? "&key.UI_signin_time_text1"
                                                 : "&key.UI_signin_time_text3";
    SetText(_view.__DescriptionTextTextMesh.Get(), L(key));
  } else if (grace) {
    if (b < n) {
      SetText(_view.__DescriptionTextTextMesh.Get(), L("&key.UI_signin_time_text3"));
    } else {
      SetText(_view.__DescriptionTextTextMesh.Get(), L("&key.UI_signin_success_text"));
      // With every day signed there is nothing left to re-sign in time, so the countdown is
      // hidden.
      Show(_view.__TimerTextTextMesh.Get(), false);
    }
  }

  // Refresh runs after many actions, so the sound is started just when none is playing; a second
  // start would lose the id that OnCloseWindow needs to stop the first.
  if (m.IsCanClaimFinalReward()) {
    if (engine::Animator* animator = _view.Animator.Get(); animator && animator->Controller())
      animator->Play("MonthCardSignIn_box", 0.0f);
    if (_giftSoundId < 0) _giftSoundId = AudioManager::PlaySound("sfx_signinbox", true);
  }
}

// Needed when several days change at once, as after re-signing all or at midnight; a single signed
// day is repainted by FlyReward.
void MonthCardSignInController::RefreshAllCells() {
  for (auto& cell : _cells)
    if (cell) cell->Refresh();
}

engine::Routine MonthCardSignInController::Tick() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

// Runs once a second and repaints fully when the day number has changed. If the window stays open
// from day 3 into day 4 with day 3 unsigned, day 3 turns from CanClaim to OverTime. The selection
// stays on day 3, whose button becomes the re-sign one.
void MonthCardSignInController::UpdateTime() {
  SetText(_view.__TimerTextTextMesh.Get(), Countdown(Model().GetLeftTimeInReward()));
  const int day = Model().GetCurrentDay();
  if (day != currentDay) {
    Refresh();
    RefreshAllCells();
    currentDay = day;
  }
}

// Call it after the model has recorded the day: the flight starts first, then the cell is
// repainted in its new state. The first cell with that day is used, and a day without a cell does
// nothing.
void MonthCardSignInController::FlyReward(int day) {
  for (auto& cell : _cells) {
    if (cell && cell->Day() == day) {
      cell->FlyReward();
      cell->Refresh();
      return;
    }
  }
}

void MonthCardSignInController::OnSignInClick() {
  MonthCardActivityModel& m = Model();
  // Asked again at the click, because the button may be up to a second behind the change of day.
  if (m.GetStateByDay(_selectedDay) != State::CanClaim) return;
  // Nothing flies and nothing is repainted unless the model took the sign-in.
  if (!m.SignIn(_selectedDay)) return;
  FlyReward(_selectedDay);
  Refresh();
  const int n = m.GetTotalSignInRewardDays();
  // Signing the last day with gaps left leads straight to the re-sign offer. With n = 30 and 28
  // days signed, day 30 included, the reminder lists the rewards of the two missed days.
  if (_selectedDay == n && m.GetSignedInDays() < n) {
    if (auto* remind = MonthCardRemindReSignController::Open())
      remind->InitForResign(m.GetAllRewardsByState(State::OverTime));
  }
}

// The model checks and charges. When it refuses, the window is left as it was, with no flight.
void MonthCardSignInController::OnResignInClick() {
  if (!Model().ResignIn(_selectedDay)) return;
  FlyReward(_selectedDay);
  Refresh();
}

// Charges nothing yet: the reminder shows the missed rewards and the total price first, and its
// own button does the re-sign.
void MonthCardSignInController::OnResignInAllClick() {
  if (auto* remind = MonthCardRemindReSignController::Open())
    remind->InitForResign(Model().GetAllRewardsByState(State::OverTime));
}

// Tries the claim without asking first. If the gift is not due, a tip explains that beside the
// gift button, also when the claim button was the one pressed.
void MonthCardSignInController::OnGetGiftClick() {
  if (Model().ClaimFinalReward()) {
    AudioManager::PlaySound("sfx_signinbox_get");
    // Closing runs OnCloseWindow, which stops the gift sound and asks the model again before it
    // would claim.
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  if (auto* tip = TipBoxController::Open()) {
    engine::Button* gift = _view.GetButtonButton.Get();
    tip->ShowTipMsg(L("&key.UI_signin_reward_tip"), gift ? gift->transform() : nullptr);
  }
}

void MonthCardSignInController::OnHelpClick() { MonthCardSignInHelpController::Open(); }

void MonthCardSignInController::OnCloseClick() { CloseWindowWithinUIMgr(true, true); }

// ---- re-sign reminder ----

MonthCardRemindReSignCellController* MonthCardRemindReSignCellController::Create(engine::Transform* parent) {
  return Instantiate<MonthCardRemindReSignCellController>(kCard, kPath, parent);
}

MonthCardRemindReSignCellController::View::View() {
  Bind("__Icon", __IconImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}

void MonthCardRemindReSignCellController::Awake() { _view.FindChildren(transform()); }

// The amount is written even for a reward id without a configuration; the icon is then left as the
// layout has it.
void MonthCardRemindReSignCellController::Init(int rewardType, int num) {
  SetText(_view.__QuantityTextTextMesh.Get(), AmountText(rewardType, num));
  if (_view.__IconImage && GameConfigManager::Instance()->GetRewardConfig(rewardType))
    CommonUtils::SetRewardIconAndCountAuto(_view.__IconImage.Get(), rewardType, 1, nullptr, true);
}

// Reads back what the label shows, or an empty string when the label is not bound.
std::string MonthCardRemindReSignCellController::QuantityText() const {
  return _view.__QuantityTextTextMesh ? _view.__QuantityTextTextMesh->text() : std::string();
}

MonthCardRemindReSignController::View::View() {
  Bind("Root/TopGroup/__TitleText", __TitleTextTextMesh);
  Bind("Root/CloseButton", CloseButtonButton);
  Bind("Root/TimerGroup/__DescriptionText", TimerDescription);
  Bind("Root/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/DescriptionGroup/__DescriptionText", Description);
  // Three texts here share the name __DescriptionText, so the full path is what tells them apart.
  Bind("Root/RewardPreviewReSignGroup/DescriptionGroup/__DescriptionText", PreviewDescription);
  Bind("Root/BottomGroup/GiveUpButton", GiveUpButtonButton);
  Bind("Root/BottomGroup/OneTimeReSignButton", OneTimeReSignButtonButton);
  Bind("Root/BottomGroup/OneTimeReSignButton/__QuantityText", __QuantityTextTextMesh);
  Bind("Root/ConfirmGroup/ConfirmButton", ConfirmButtonButton);
  Bind("Root/RewardPreviewReSignGroup/Content", Content);
  Bind("Root/BottomGroup", BottomGroup);
  Bind("Root/ConfirmGroup", ConfirmGroup);
}

MonthCardRemindReSignController* MonthCardRemindReSignController::Open() {
  return UIManager::Instance()->OpenWindow<MonthCardRemindReSignController>(kPath, UIWindowType::PopupTip);
}

void MonthCardRemindReSignController::PrivateAwake() {
  _view.FindChildren(transform());
  // Close and confirm do the same thing. The confirm button belongs to the purchase preview, where
  // there is nothing to decide.
  OnClick(_view.CloseButtonButton.Get(), this, &MonthCardRemindReSignController::OnCloseClick);
  OnClick(_view.ConfirmButtonButton.Get(), this, &MonthCardRemindReSignController::OnCloseClick);
  OnClick(_view.OneTimeReSignButtonButton.Get(), this, &MonthCardRemindReSignController::OnResignAllClick);
  OnClick(_view.GiveUpButtonButton.Get(), this, &MonthCardRemindReSignController::OnGiveUpClick);
}

// Replaces the cells of an earlier call, so either Init method can be called again without
// doubling the rewards.
void MonthCardRemindReSignController::BuildCells(const MonthCardRewards& rewards) {
  for (auto& cell : _cells)
    if (cell) engine::Destroy(cell->gameObject());
  _cells.clear();
  for (const auto& [id, amount] : rewards) {  // ascending ids
    if (auto* cell = MonthCardRemindReSignCellController::Create(_view.Content.Get())) {
      cell->Init(id, amount);
      _cells.emplace_back(cell);
    }
  }
}

// The mode is passed by value and stays fixed for the life of the routine: time left to buy for
// the preview, time left in the reward period for the re-sign offer.
engine::Routine MonthCardRemindReSignController::Tick(bool purchase) {
  while (true) {
    const int64_t left = purchase ? Model().GetLeftTimeInPurchase() : Model().GetLeftTimeInReward();
    SetText(_view.__TimerTextTextMesh.Get(), Countdown(left));
    co_await engine::WaitForSeconds{1};
  }
}

// Shows the window as a preview before buying, with its rewards handed in by the caller.
void MonthCardRemindReSignController::InitForPurchase(const MonthCardRewards& rewards) {
  BuildCells(rewards);
  if (!_ticking) {
    _ticking = true;
    StartRoutine(Tick(true));
  }
  // Hides the give-up and re-sign buttons, which would act on a card not bought yet, and shows the
  // confirm button in their place.
  if (_view.BottomGroup) _view.BottomGroup->gameObject()->SetActive(false);
  if (_view.ConfirmGroup) _view.ConfirmGroup->gameObject()->SetActive(true);
  SetText(_view.__TitleTextTextMesh.Get(), L("&key.UI_signinbuy_challengereward_title"));
  SetText(_view.TimerDescription.Get(), L("&key.UI_signinbuy_time_text"));
  SetText(_view.Description.Get(), L("&key.UI_signinbuy_challengereward_msg1"));
  SetText(_view.PreviewDescription.Get(), L("&key.UI_signinbuy_challengereward_msg2"));
}

// Shows the window as the offer for missed days. The caller passes the rewards of the OverTime
// days; cost and number of days are read from the model here, once, and do not follow later
// changes.
void MonthCardRemindReSignController::InitForResign(const MonthCardRewards& rewards) {
  BuildCells(rewards);
  if (!_ticking) {
    _ticking = true;
    StartRoutine(Tick(false));
  }
  MonthCardActivityModel& m = Model();
  SetText(_view.__QuantityTextTextMesh.Get(), std::to_string(m.GetResignInAllCost()));
  SetText(_view.__TitleTextTextMesh.Get(), L("&key.UI_signin_discard_title"));
  SetText(_view.TimerDescription.Get(), L("&key.UI_signin_time_text3"));
  SetText(_view.Description.Get(), L("&key.UI_signin_failure_text1"));
  // The sign-in window opens this offer after the last day is signed or in the grace period, so no
  // day is still to come and the difference is the number of missed days: 30 - 28 gives 2.
  SetText(_view.PreviewDescription.Get(), CommonUtils::ConnectString(L("&key.UI_signin_failure_text2"),
                                                                     m.GetTotalSignInRewardDays() - m.GetSignedInDays()));
}

void MonthCardRemindReSignController::OnResignAllClick() {
  if (!Model().ResignInAll()) return;  // short of diamonds: the store opened
  // The sign-in window behind still shows the old states. Its Refresh leaves the cells out, so
  // both calls are needed.
  if (MonthCardSignInController* window = MonthCardSignInController::GetUIWindow()) {
    window->Refresh();
    window->RefreshAllCells();
  }
  CloseWindowWithinUIMgr(true, false);
}

// Giving up cannot be undone from here, so a confirmation comes first; the model is touched in its
// OK callback and not before.
void MonthCardRemindReSignController::OnGiveUpClick() {
  NoticeUIData notice;
  notice.DescString = L("&key.UI_signin_discard_confirm_text");
  engine::Ref<MonthCardRemindReSignController> self(this);
  // The model is changed before the windows close, because closing the sign-in window asks it for
  // a claimable final gift. Either window may be gone by the time the player answers, so both are
  // looked up and tested.
  notice.OKCallback = [self] {
    Model().GiveUpAllResign();
    if (auto* remind = self.Get()) remind->CloseWindowWithinUIMgr(true, false);
    if (MonthCardSignInController* window = MonthCardSignInController::GetUIWindow())
      window->CloseWindowWithinUIMgr(true, false);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(notice));
}

void MonthCardRemindReSignController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

// ---- windows that close after their clip ----

template <class Self>
Self* MonthCardClipWindow<Self>::Open() {
  return UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip);
}

// Opens the window with closing still barred where a clip will play; the animation event
// registered for the window reports the clip's end.
template <class Self>
void MonthCardClipWindow<Self>::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  // Without an animation to end the clip, the window is closable at once.
  if (!HasAnimation(gameObject())) _canClose = true;
}

// Clicks are ignored until _canClose is set, so a quick tap cannot cut the opening clip short.
template <class Self>
void MonthCardClipWindow<Self>::OnCloseClick() {
  if (!_canClose) return;
  CloseWindowWithinUIMgr(true, false);
}

// The template's bodies live in this file, so each window built on it needs its own instantiation
// here or it will not link.
template class MonthCardClipWindow<MonthCardSignInGiftRewardController>;
template class MonthCardClipWindow<MonthCardSignInHelpController>;

// ---- final gift ----

MonthCardSignInGiftRewardCellController* MonthCardSignInGiftRewardCellController::Create(engine::Transform* parent) {
  return Instantiate<MonthCardSignInGiftRewardCellController>(kCard, kPath, parent);
}

MonthCardSignInGiftRewardCellController::View::View() {
  Bind("Text", Text);
  Bind("IconImage", IconImage);
}

void MonthCardSignInGiftRewardCellController::Awake() { _view.FindChildren(transform()); }

// Reward id, type and amount are kept for the flight in OnDestroy, when there is no caller left to
// ask. A reward without a configuration gets type 0, which does not count as diamonds.
void MonthCardSignInGiftRewardCellController::Init(int rewardType, int num) {
  _num = num;
  _rewardId = rewardType;
  auto config = GameConfigManager::Instance()->GetRewardConfig(rewardType);
  _rewardType = config ? config->Type() : 0;
  SetText(_view.Text.Get(), AmountText(rewardType, num));
  if (_view.IconImage && config) CommonUtils::SetRewardIconAndCountAuto(_view.IconImage.Get(), rewardType, 1, nullptr, true);
}

std::string MonthCardSignInGiftRewardCellController::QuantityText() const {
  return _view.Text ? _view.Text->text() : std::string();
}

// The flight starts as the cell goes away, from its last position. A cell that Init has not filled
// still has id and amount 0 and flies nothing. An amount of 5 is passed on as 50.
void MonthCardSignInGiftRewardCellController::OnDestroy() {
  if (_rewardId == 0 && _num == 0) return;
  const engine::Vector3 p = transform()->Position();
  // Copied into the callback, since the cell no longer exists when the flight lands. Reward type 1
  // is the one treated as diamonds, and the balance in the event is read at landing.
  const bool diamonds = _rewardType == 1;
  // The count only sizes the effect; the reward was granted with the claim.
  MonthCardFly(_rewardId, 10 * _num, {p.x, p.y}, 0.8f, [diamonds] {
    if (diamonds)
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  });
}

MonthCardSignInGiftRewardController::View::View() {
  Bind("Root/ConfirmButton", ConfirmButtonButton);
  Bind("Root/RewardsContent", RewardsContent);
}

void MonthCardSignInGiftRewardController::PrivateAwake() {
  _view.FindChildren(transform());
  OnClick(_view.ConfirmButtonButton.Get(), this, &MonthCardSignInGiftRewardController::OnCloseClick);
}

// Adds cells without removing earlier ones, so call it once for each window opened.
void MonthCardSignInGiftRewardController::Init(const MonthCardRewards& rewards) {
  for (const auto& [id, amount] : rewards) {
    if (auto* cell = MonthCardSignInGiftRewardCellController::Create(_view.RewardsContent.Get())) {
      cell->Init(id, amount);
      _cells.emplace_back(cell);
    }
  }
}

// ---- help ----

MonthCardSignInHelpController::View::View() {
  Bind("", Button);
  Bind("ROOT", ROOTTransform);
}

void MonthCardSignInHelpController::PrivateAwake() {
  _view.FindChildren(transform());
  // OnCloseClick is inherited from the clip window, so a click during the opening clip does
  // nothing.
  OnClick(_view.Button.Get(), this, &MonthCardSignInHelpController::OnCloseClick);
}

// ---- lobby buttons ----

namespace {
// Where a lobby button's one-second tick runs: the UI root outlives the
// button and stays active while the button is deactivated.
engine::Behaviour* SecondTickHost(engine::Behaviour* button) {
  // Without a UI root the button hosts its own tick.
  return UIRoot::HasInstance() ? static_cast<engine::Behaviour*>(UIRoot::Instance()) : button;
}
}  // namespace

// The routine runs on another object, so it cannot rely on the button being alive. It gets a Ref
// to the derived button instead of `this`.
template <class Derived>
void MonthCardButton<Derived>::Start() {
  SecondTickHost(this)->StartRoutine(Tick(engine::Ref(static_cast<Derived*>(this))));
}

// Listens for event updates while the button is enabled. A hidden button hears none, but its tick
// goes on.
template <class Derived>
void MonthCardButton<Derived>::OnEnable() {
  engine::Ref<MonthCardButton> self(this);
  _listener = EventDispatcher::Instance()->AddEventListener(ActivityUpdateEvent::kName, [self](BaseEvent&) {
    if (auto* b = self.Get()) b->OnActivityUpdate();
  });
}

// Zero stands for no listener, so calling this twice removes the listener once.
template <class Derived>
void MonthCardButton<Derived>::OnDisable() {
  if (_listener) EventDispatcher::Instance()->RemoveEventListener(ActivityUpdateEvent::kName, _listener);
  _listener = 0;
}

// Covers a button destroyed without being disabled first; after a normal OnDisable it finds the id
// at zero and does nothing.
template <class Derived>
void MonthCardButton<Derived>::OnDestroy() {
  OnDisable();
}

// Hides the button as soon as an update ends its period, instead of up to a second later. Telling
// the list is left to the next tick.
template <class Derived>
void MonthCardButton<Derived>::OnActivityUpdate() {
  if (!Derived::InPeriod()) gameObject()->SetActive(false);
}

// The Ref is read again after each wait, so the routine ends by itself within a second of the
// button's destruction.
template <class Derived>
engine::Routine MonthCardButton<Derived>::Tick(engine::Ref<Derived> self) {
  while (auto* button = self.Get()) {
    button->UpdateTime();
    co_await engine::WaitForSeconds{1};
  }
}

// Inside the period the derived class paints itself. Outside it the button hides and asks the
// common list to drop its slot, repeating this each second for as long as the button exists.
// Nothing here shows it again.
template <class Derived>
void MonthCardButton<Derived>::UpdateTime() {
  if (Derived::InPeriod()) {
    static_cast<Derived*>(this)->ShowInPeriod();
    return;
  }
  gameObject()->SetActive(false);
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(Derived::kSlot)));
}

// Answers null outside the purchase period, so callers must be ready to get no button.
MonthCardBuyButtonController* MonthCardBuyButtonController::Create(engine::Transform* parent) {
  if (!InPeriod()) return nullptr;
  return Instantiate<MonthCardBuyButtonController>(kCard, kPath, parent);
}

// The suffix keeps this key apart from that of the sign-in button, which starts with the same
// activity id.
std::string MonthCardBuyButtonController::Key() { return Model().ActivityId + "MonthCardBuyButton"; }

MonthCardBuyButtonController::View::View() {
  Bind("", RectTransform, Animator);
  // One path can fill several fields, here the child's transform and its button.
  Bind("Root", RootTransform, RootButton);
  Bind("Root/TimerGroup/__TimerText ", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Reminder", Reminder);
}

void MonthCardBuyButtonController::Awake() {
  _view.FindChildren(transform());
  if (_view.RootButton) _view.RootButton->onClick.Add([] { MonthCardBuyController::Open(); });
  // The reminder mark is switched off once and ShowInPeriod does not touch it, so the buy button
  // goes without one.
  Show(_view.Reminder.Get(), false);
}

bool MonthCardBuyButtonController::InPeriod() { return Model().IsInPurchaseDate(); }

void MonthCardBuyButtonController::ShowInPeriod() {
  SetText(_view.__TimerTextTextMesh.Get(), Countdown(Model().GetLeftTimeInPurchase()));
}

MonthCardSignInButtonController* MonthCardSignInButtonController::Create(engine::Transform* parent) {
  if (!InPeriod()) return nullptr;
  return Instantiate<MonthCardSignInButtonController>(kCard, kPath, parent);
}

std::string MonthCardSignInButtonController::Key() { return Model().ActivityId + "MonthCardSignInButton"; }

// Ranks the button first under the same condition that lights its reminder in ShowInPeriod; change
// the two together.
bool MonthCardSignInButtonController::IsTop() {
  MonthCardActivityModel& m = Model();
  return m.GetStateByDay(m.GetCurrentDay()) == State::CanClaim || m.IsInCacheDate();
}

MonthCardSignInButtonController::View::View() {
  Bind("", RectTransform);
  Bind("Root", RootTransform, RootButton);
  Bind("Reminder", Reminder);
}

void MonthCardSignInButtonController::Awake() {
  _view.FindChildren(transform());
  if (_view.RootButton) _view.RootButton->onClick.Add([] { MonthCardSignInController::Open(); });
}

bool MonthCardSignInButtonController::ReminderShown() const { return _view.Reminder && _view.Reminder->ActiveSelf(); }

// The button outlasts the last sign-in day: it stays through the grace period, when missed days
// can still be re-signed.
bool MonthCardSignInButtonController::InPeriod() { return Model().IsInSignInDate() || Model().IsInCacheDate(); }

// Evaluated at each tick, so the mark goes out within a second of signing today. During the grace
// period it stays lit whatever has been signed.
void MonthCardSignInButtonController::ShowInPeriod() {
  MonthCardActivityModel& m = Model();
  Show(_view.Reminder.Get(), m.GetStateByDay(m.GetCurrentDay()) == State::CanClaim || m.IsInCacheDate());
}

// As with the clip windows, the bodies are in this file, so a new button type needs its line here.
template class MonthCardButton<MonthCardBuyButtonController>;
template class MonthCardButton<MonthCardSignInButtonController>;

// ---- point widget ----

void MonthCardPointController::OnEnable() {
  engine::Ref<MonthCardPointController> self(this);
  // One handler serves both events; the Ref keeps a late event from reaching a widget that is
  // gone.
  auto reload = [self](BaseEvent&) {
    if (auto* p = self.Get()) p->ReloadFromData();
  };
  _updateListener = EventDispatcher::Instance()->AddEventListener(ActivityUpdateEvent::kName, reload);
  _downloadListener = EventDispatcher::Instance()->AddEventListener("DOWNLOAD_FINISH", reload);
}

void MonthCardPointController::OnDisable() {
  if (_updateListener) EventDispatcher::Instance()->RemoveEventListener(ActivityUpdateEvent::kName, _updateListener);
  if (_downloadListener) EventDispatcher::Instance()->RemoveEventListener("DOWNLOAD_FINISH", _downloadListener);
  // Both ids go back to zero, so the next OnEnable starts clean and a second OnDisable removes
  // nothing.
  _updateListener = _downloadListener = 0;
}

void MonthCardPointController::Start() { ReloadFromData(); }

void MonthCardPointController::ReloadFromData() {
  // In the lobby the event list builds the card's two buttons: the widget
  // holds those, so the card shows one buy and one sign-in button.
  MainUIController* main = MainUIController::GetUIWindow();
  // Without the lobby window or its list the widget creates the buttons itself, under its own
  // transform.
  MainUICommonButtonListController* list = main ? main->MainUICommonButtonListController.Get() : nullptr;
  using Type = MainUICommonButtonListController::ButtonType;
  // Fills the field just while it is empty. Either source may have no button yet, since Create
  // answers null outside the period, so each later event tries again and a button already held is
  // not built twice.
  if (!_monthCardSignInButtonController)
    _monthCardSignInButtonController =
        list ? dynamic_cast<MonthCardSignInButtonController*>(
                   list->BuiltButtonByType(static_cast<int>(Type::MonthCardSignIn)))
             : MonthCardSignInButtonController::Create(transform());
  if (!_monthCardBuyButtonController)
    _monthCardBuyButtonController =
        list ? dynamic_cast<MonthCardBuyButtonController*>(list->BuiltButtonByType(static_cast<int>(Type::MonthCardBuy)))
             : MonthCardBuyButtonController::Create(transform());
}

// ---- the one-page layout's bindings ----

MonthCardCellView::MonthCardCellView() {
  // Here each state group carries its own date text, unlike the sign-in cell with its single
  // shared one. The finished group has no amount.
  Bind("Toggle", ToggleToggle);
  Bind("__CanCheckIn", __CanCheckIn);
  Bind("__CanCheckIn/__Icon", CanCheckInIcon);
  Bind("__CanCheckIn/__DateText", CanCheckInDate);
  Bind("__CanCheckIn/__QuantityText", CanCheckInQuantity);
  Bind("__Expired", __Expired);
  Bind("__Expired/__Icon", ExpiredIcon);
  Bind("__Expired/__DateText", ExpiredDate);
  Bind("__Expired/__QuantityText", ExpiredQuantity);
  Bind("__Expired/__TipsText", ExpiredTips);
  Bind("__Normal", __Normal);
  Bind("__Normal/__Icon", NormalIcon);
  Bind("__Normal/__DateText", NormalDate);
  Bind("__Normal/__QuantityText", NormalQuantity);
  Bind("__Finished", __Finished);
  Bind("__Finished/__Icon", FinishedIcon);
  Bind("__Finished/__DateText", FinishedDate);
}

MonthCardView::MonthCardView() {
  Bind("Root/TipsGroup/HelpButton", HelpButtonButton);
  Bind("Root/DateGroup/MonthCardDate/MonthCardCell", MonthCardCellTransform);
}
bool MonthCardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  // The cell has a view of its own with paths relative to the cell. The nested call stands left of
  // the && so that it runs even when an outer binding has failed. Without a cell the outer result
  // is returned alone.
  if (engine::Transform* cell = MonthCardCellTransform.Get())
    bound = MonthCardCellView.FindChildren(cell, false) && bound;
  return bound;
}

}  // namespace Corvane
