/*
 * Binds the event's head-up window to its handlers and keeps its counters, timers and side buttons
 * current. PrivateAwake takes the model, binds the view and wires the buttons; OnOpenWindow then
 * registers the bus listeners, whose handlers write into the same bound labels as Update. What is
 * shown depends on the event model and the battle pass model, while the scene's game state decides
 * what start and back do. The laid-out positions stored in PrivateAwake are the base of later
 * orientation shifts, so they must be read before anything moves those nodes. Bus listeners last
 * until OnDestroy, the orientation listener only until OnDisable.
 */
#include "activity/halloween2021/Halloween2021MainWindow.h"

#include <any>
#include <memory>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIServices.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "economy/store/PurchaseExtra.h"
#include "world/ClientMgr.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "world/WorldModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021MainUIController, Halloween2021MainUIController);

namespace Corvane {

namespace D = Halloween2021Define;

namespace {

// Goes into the purchase extra when the store is opened from the diamond counter's plus button.
constexpr int kStorePlacement = 11;

CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }
HalloweenGameController& Scene() { return HalloweenGameController::Instance(); }

engine::Vector3 V3(engine::Vector2 v) { return {v.x, v.y, 0}; }

// Takes milliseconds and drops the part below a second: 90999 ms is formatted as 90 s.
std::string Clock(int64_t ms) { return CorvaneKit::Utils::GetTimeString("%mm:%ss", static_cast<int32_t>(ms / 1000)); }

// Null is accepted, so the result of a lookup can be passed straight in. SetActive is called only
// on a real change, which lets callers repeat the same state without toggling the object.
void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}
// For bound components: an empty Ref, left by a path the layout lacks, is skipped before its game
// object is asked for.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (part) Show(part->gameObject(), on);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The hub's windows are opened through function slots that may be empty. An empty slot logs a
// warning with its name instead of calling an empty std::function, which would throw.
void OpenHub(const std::function<void(bool)>& open, const char* name) {
  if (open) open(true);
  else engine::WarnSeamUnfilled(std::string("Halloween2021HubWindows::") + name, "the window does not open");
}

}  // namespace

Halloween2021MainUIController* Halloween2021MainUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021MainUIController>(AssetPath4UIWindow, UIWindowType::Fixed,
                                                                          {isAuto});
}

engine::Transform* Halloween2021MainUIController::BattlePassTr() const { return battlePassTr_.Get(); }
engine::Animator* Halloween2021MainUIController::AnimatorDiamond() const { return animatorDiamond_.Get(); }
engine::Animator* Halloween2021MainUIController::AnimatorEnergy() const { return animatorEnergy_.Get(); }
engine::Image* Halloween2021MainUIController::DiamondIcon() const { return diamondIcon_.Get(); }
void Halloween2021MainUIController::DiamondIcon(engine::Image* icon) { diamondIcon_ = icon; }

// Reaches nodes by their path from the window's root, for parts the generated view has no field
// for. The result can be null, and callers treat that as an absent part.
engine::GameObject* Halloween2021MainUIController::Node(const std::string& path) const {
  return gameObject()->Find(path);
}

engine::GameObject* Halloween2021MainUIController::SaleButton() const {
  return _view.Halloween2021SaleButtonTransform ? _view.Halloween2021SaleButtonTransform->gameObject() : nullptr;
}

engine::RectTransform* Halloween2021MainUIController::PassHolder() const {
  engine::GameObject* holder = Node(kPassHolder);
  return holder ? holder->rectTransform() : nullptr;
}

// FindChildren has to run first, because the stored positions, the button wiring and the guide
// anchors below all read the fields it fills.
void Halloween2021MainUIController::PrivateAwake() {
  _activityModel = Halloween2021Model::Instance();
  _configManager = &Halloween2021Model::ConfigManager();
  _view.FindChildren(transform(), true);
  // Both origins are taken before any orientation shift. RefreshOnScreenOrientationChanged
  // computes from them and not from the current position, so repeated events do not add up.
  if (auto* sale = _view.Halloween2021SaleButtonView.RectTransform.Get()) originCakePos = V3(sale->anchoredPosition);
  if (engine::RectTransform* holder = PassHolder()) originBattlePassPos = V3(holder->anchoredPosition);
  // The click handlers hold this Ref and test it on each call before touching the window, instead
  // of relying on a bare this pointer.
  engine::Ref<Halloween2021MainUIController> self = this;
  // A button the layout lacks was logged by the binding.
  auto wire = [self](const engine::Ref<engine::Button>& button, void (Halloween2021MainUIController::*fn)()) {
    if (!button) return;
    button->onClick.Add([self, fn] {
      if (self) (self.Get()->*fn)();
    });
  };
  wire(_view.StartButtonButton, &Halloween2021MainUIController::OnStartBtnClick);
  wire(_view.HelpButtonButton, &Halloween2021MainUIController::OnHelpBtnClick);
  wire(_view.BackButtonButton, &Halloween2021MainUIController::OnBackBtnClick);
  // Two layout nodes are called PlusButton: the field without a suffix belongs to the energy
  // counter, the suffixed one to the diamond counter. Swapping them would open the wrong purchase.
  wire(_view.PlusButtonButton, &Halloween2021MainUIController::OnClickEnergyBtn);
  wire(_view.PlusButtonButton_d5af6459, &Halloween2021MainUIController::OnDiamondButtonClick);
  // These three parts are optional. A missing node leaves its Ref empty, and
  // RefreshDiamondNumChanged tests the animator before it plays anything.
  if (engine::GameObject* n = Node("TopGroup/CurrencyGroup/Energy")) animatorEnergy_ = n->GetComponent<engine::Animator>();
  if (engine::GameObject* n = Node("TopGroup/CurrencyGroup/Diamonds")) animatorDiamond_ = n->GetComponent<engine::Animator>();
  if (engine::GameObject* n = Node("TopGroup/CurrencyGroup/Diamonds/CurrencyIcon")) diamondIcon_ = n->GetComponent<engine::Image>();
  wire(_view.Halloween2021SaleButtonView.RootButton, &Halloween2021MainUIController::OnSaleBtnClick);
  // Sets the state for the first frame; from then on Update asks the model again once a second.
  Show(SaleButton(), _activityModel->CanShowSalePackage());

  // The digits in the anchor names differ from the guide's step numbers: step 6 uses the Step2 and
  // Npc2 nodes, step 7 the Step3 and Npc3 nodes. The scene receives them under the step id.
  GuideStepTransform step6;
  step6.Id = static_cast<int>(GuideStep::Step6);
  step6.MaskPoint = _view.__Step2RectTransform.Get();
  step6.NpcPoint = _view.__Npc2RectTransform.Get();
  Scene().AddGuideStepTransform(step6.Id, step6);
  GuideStepTransform step7;
  step7.Id = static_cast<int>(GuideStep::Step7);
  step7.MaskPoint = _view.__Step3RectTransform.Get();
  step7.NpcPoint = _view.__Npc3RectTransform.Get();
  Scene().AddGuideStepTransform(step7.Id, step7);
}

// Keeps the name together with the token AddEventListener returns, since a lambda cannot be found
// again by value. OnDestroy needs both to remove the listener.
void Halloween2021MainUIController::Listen(const std::string& name, void (Halloween2021MainUIController::*fn)(BaseEvent&)) {
  engine::Ref<Halloween2021MainUIController> self = this;
  listeners_.emplace_back(name, EventDispatcher::Instance()->AddEventListener(name, [self, fn](BaseEvent& e) {
    if (self) (self.Get()->*fn)(e);
  }));
}

void Halloween2021MainUIController::OnOpenWindow(const Args& /*objs*/) {
  // The same instance can be opened again while its listeners are still registered. Without this
  // test a second open would add them twice and each event would run its handler twice.
  if (listeners_.empty()) {
    Listen("ENERGY_CHANGED", &Halloween2021MainUIController::RefreshEnergyNumChanged);
    Listen("DIAMOND_CHANGED", &Halloween2021MainUIController::RefreshDiamondNumChanged);
    Listen("MAIN_CURRENCYUI_CHANGESTATE", &Halloween2021MainUIController::OnUpdateCurrencyEvent);
    Listen("ACTIVITY_STATE_CHANGE", &Halloween2021MainUIController::OnActivityStateChangeEvent);
    Listen(D::EVENT_GAME_END, &Halloween2021MainUIController::OnGameEndEvent);
  }
  // Writes the joined flag into the event's save record on each open; without a loaded record the
  // call changes nothing.
  _activityModel->JoinedGame(true);
  RefreshCurrency();
  UpdateActivityPlayButton();
}

// Bus listeners are not removed here but in OnDestroy, so a window that is closed and kept still
// receives currency and activity events.
void Halloween2021MainUIController::OnCloseWindow(bool destroy) {
  Scene().OnWindowClosing();
  UIWindow::OnCloseWindow(destroy);
}

// Only a notched full-screen iPhone follows the orientation: listen while
// enabled, and lay out once at the end of the frame that enabled the window.
void Halloween2021MainUIController::OnEnable() {
  if (!CorvaneKit::DeviceHelper::IsFullScreenIOS() || !EventDispatcher::HasInstance()) return;
  // The flag pairs this registration with StopOrientationListener, so enabling twice in a row adds
  // one listener only.
  if (!orientationListening_) {
    EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", this,
                                                  &Halloween2021MainUIController::OnScreenOrientationChanged);
    orientationListening_ = true;
  }
  // The lambda takes the window as a parameter and captures nothing: a coroutine copies its
  // parameters into its frame, while captures would vanish with the temporary lambda at the first
  // suspension. After the wait the Ref is tested again, as the window may have gone in the
  // meantime. The event goes out on the shared bus, so other listeners of it run too.
  StartRoutine([](engine::Ref<Halloween2021MainUIController> w) -> engine::Routine {
    co_await engine::EndOfFrame{};
    if (w && EventDispatcher::HasInstance())
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
  }(engine::Ref<Halloween2021MainUIController>(this)));
}

void Halloween2021MainUIController::OnDisable() { StopOrientationListener(); }

// Called from both OnDisable and OnDestroy; the flag makes the second call do nothing. It is
// cleared even when the dispatcher no longer exists, in which case there is nothing left to remove
// from.
void Halloween2021MainUIController::StopOrientationListener() {
  if (!orientationListening_) return;
  orientationListening_ = false;
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", this,
                                                     &Halloween2021MainUIController::OnScreenOrientationChanged);
}

void Halloween2021MainUIController::OnDestroy() {
  StopOrientationListener();
  // The dispatcher may already be gone at shutdown; the stored tokens are then simply dropped.
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : listeners_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  listeners_.clear();
  UIWindow::OnDestroy();
}

void Halloween2021MainUIController::Update() {
  time -= engine::Time::DeltaTime();
  if (time <= 0) {
    time = 1;
    engine::GameObject* sale = SaleButton();
    const bool canSale = _activityModel->CanShowSalePackage();
    if (sale && sale->ActiveSelf() != canSale) sale->SetActive(canSale);
    if (sale && sale->ActiveSelf()) SetText(_view.Halloween2021SaleButtonView.__TimerTextTextMesh, _activityModel->SalePacagteLeftTime());
    SetText(_view.__TimerTextTextMesh, Halloween2021Helper::GetLeftTimeStr(Halloween2021Helper::ActivityState::None));
    // The order matters: a button made by the first call gets its reminder from the second in the
    // same pass, not a second later.
    CheckBattlePassButton();
    CheckBattlePassButtonReminder();
  }
  // Outside the once-a-second block, so the energy countdown is rewritten every frame.
  ResetEnergyUI();
}

// The energy label has three forms. While unlimited energy has at least 1 ms left, it shows that
// countdown with the infinite icon; with no energy, the time to the next automatic point;
// otherwise the amount and maximum, so 3 of 5 reads "3/5". The diamond number is written at once,
// without a count-up.
void Halloween2021MainUIController::RefreshCurrency() {
  EnergyModel* energy = EnergyModel::Instance();
  const int64_t unlimited = energy->DisplayEnergyUnlimitedLeftTime();
  if (unlimited < 1) {
    Show(_view.__InfiniteTransform, false);
    const int e = energy->DisplayEnergyNumber();
    if (e < 1) SetText(_view.__QuantityTextTextMesh, Clock(energy->LeftAutoAddEnergyTime()));
    else SetText(_view.__QuantityTextTextMesh, std::to_string(e) + "/" + std::to_string(energy->MaxEnergy()));
  } else {
    SetText(_view.__QuantityTextTextMesh, Clock(unlimited));
    Show(_view.__InfiniteTransform, true);
  }
  SetText(_view.__QuantityTextTextMesh_632f92f5, std::to_string(DiamondModel::Instance()->DiamondNumber()));
}

// Rewrites only the two countdown forms of the label. The amount form changes only with the energy
// itself, so it is left to RefreshCurrency, as is the infinite icon.
void Halloween2021MainUIController::ResetEnergyUI() {
  EnergyModel* energy = EnergyModel::Instance();
  const int64_t unlimited = energy->DisplayEnergyUnlimitedLeftTime();
  if (unlimited > 0) SetText(_view.__QuantityTextTextMesh, Clock(unlimited));
  else if (energy->DisplayEnergyNumber() < 1) SetText(_view.__QuantityTextTextMesh, Clock(energy->LeftAutoAddEnergyTime()));
}

// Start needs both the event and the battle pass to be open; if either is closed the button is
// hidden.
void Halloween2021MainUIController::UpdateActivityPlayButton() {
  Show(_view.StartButtonTransform, _activityModel->IsActivityOpened() && Pass().IsActivityOpened());
}

// Runs once a second, but battlePassTr_ lets it make the button only once. A failed load leaves
// battlePassTr_ empty, so the next second tries again. The button stays when the pass closes
// later.
void Halloween2021MainUIController::CheckBattlePassButton() {
  if (battlePassTr_ || !Pass().IsActivityOpened()) return;
  engine::GameObject* holder = Node(kPassHolder);
  engine::GameObject* button =
      activityui::MakeLayout(holder, kBattlePassButton, "Halloween2021MainUI: the battle pass button does not load");
  if (!button) return;
  battlePassTr_ = button->transform();
  if (holder) CommonUtils::AddChild(holder->transform(), button->transform());
  engine::Ref<Halloween2021MainUIController> self = this;
  if (engine::GameObject* root = button->Find("Root"))
    if (auto* b = root->GetComponent<engine::Button>())
      b->onClick.Add([self] {
        if (self) self->OnBattlePassClick();
      });
  // originBattlePassPos stays the holder's laid-out place: the orientation
  // moves the holder, and the button's own place inside it would misplace it.
}

// Does nothing until CheckBattlePassButton has made the button. Show accepts the null of a layout
// that has no reminder node.
void Halloween2021MainUIController::CheckBattlePassButtonReminder() {
  if (!battlePassTr_ || !Pass().IsActivityOpened()) return;
  Show(battlePassTr_->gameObject()->Find("Root/__Reminder"), Pass().IsHasReward());
}

void Halloween2021MainUIController::PlayAppearAni() {
  if (_view.Animator) _view.Animator->Play(D::ANI_BUILDING_APPEAR);
}

void Halloween2021MainUIController::PlayToBuildAni() {
  if (_view.Animator) _view.Animator->Play(D::ANI_TO_BUILD);
}

// Diamonds, both kinds of energy and tokens have targets of their own. Other ids, and ids whose
// target is missing, go to the point for other rewards, and the result is (0, 0) if that is
// missing too. The depth of the position is dropped.
engine::Vector2 Halloween2021MainUIController::GetFlyRewardTargetPos(int rewardId) const {
  engine::Transform* target = nullptr;
  if (rewardId == D::REWARD_DIAMOND_ID) target = _view.__FlyDiamondPointTransform.Get();
  else if (rewardId == D::REWARD_ENERGY_ID || rewardId == D::REWARD_INFINITY_ENERGY_ID)
    target = _view.__FlyEnergyPointTransform.Get();
  else if (rewardId == D::REWARD_ACTIVITYTOKEN_ID) target = battlePassTr_.Get();
  // Tokens before the pass button exists fly where other rewards go.
  if (!target) target = _view.__FlyOtherRewardPointTransform.Get();
  if (!target) return {0, 0};
  const engine::Vector3 at = target->Position();
  return {at.x, at.y};
}

// ---- buttons ----------------------------------------------------------------------------------

void Halloween2021MainUIController::OnStartBtnClick() {
  // A press in any other state is ignored. FteClickStartBtn calls OnStartBtnClick_V2 directly, so
  // the guide's click does not depend on this state test.
  const GameState state = Scene().GetGameState();
  if (state == GameState::Normal || state == GameState::Build) OnStartBtnClick_V2();
}

void Halloween2021MainUIController::OnStartBtnClick_V2() {
  Halloween2021ActivityBI::ClickScenePlayButton();
  Halloween2021StartUIController::Open(false, nullptr);
}

void Halloween2021MainUIController::OnHelpBtnClick() { OpenHub(Halloween2021HubWindows::Instance().openHelp, "openHelp"); }

void Halloween2021MainUIController::OnSaleBtnClick() { OpenHub(Halloween2021HubWindows::Instance().openSale, "openSale"); }

void Halloween2021MainUIController::OnBackBtnClick() {
  // The state is read once, before either change, so one press takes one step: from build mode to
  // normal, or from normal out of the scene. In other states it does nothing.
  const GameState state = Scene().GetGameState();
  if (state == GameState::Normal) Scene().ExitGame();
  else if (state == GameState::Build) Scene().GotoState(GameState::Normal);
}

// Build mode is left before the pass window opens. This slot is called with false where OpenHub
// passes true, so OpenHub cannot be used here.
void Halloween2021MainUIController::OnBattlePassClick() {
  if (Scene().GetGameState() == GameState::Build) Scene().GotoState(GameState::Normal);
  const auto& open = Halloween2021HubWindows::Instance().openBattlePass;
  if (open) open(false);
  else engine::WarnSeamUnfilled("Halloween2021HubWindows::openBattlePass", "the battle pass window does not open");
}

void Halloween2021MainUIController::OnClickEnergyBtn() {
  // With full energy the player gets a notice, and the early return keeps the purchase window
  // closed.
  if (EnergyModel::Instance()->IsEnergyFull()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_energy_full_and_no_need_buy_text");
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::Normal);
}

void Halloween2021MainUIController::OnDiamondButtonClick() {
  BIIAPExtra extra;
  extra.placement = static_cast<decltype(extra.placement)>(kStorePlacement);
  auto world = ClientMgr::Instance()->WorldModel();
  // The level recommended next goes along as data1; it is 0 when no world model exists.
  extra.data1 = std::to_string(world ? world->GetRecommendedNextLevel() : 0);
  AudioManager::PlaySound("sfx_button_s");
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, false, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

// ---- bus ---------------------------------------------------------------------------------------

void Halloween2021MainUIController::RefreshEnergyNumChanged(BaseEvent&) { RefreshCurrency(); }

// The handler needs the amount gained and the new total, which only DiamondChangeEvent carries;
// another event type is logged and the label stays as it was. A gain, say +20, also plays the
// animation and sound, while spending only moves the number.
void Halloween2021MainUIController::RefreshDiamondNumChanged(BaseEvent& e) {
  auto* changed = dynamic_cast<DiamondChangeEvent*>(&e);
  if (!changed) {
    engine::Debug::LogError("TopUI RefreshDiamondNumChanged Event invalid, baseEvent is " + e.type);
    return;
  }
  if (changed->ChangedNumber > 0) {
    if (animatorDiamond_) animatorDiamond_->Play("Currency_GetDiamond");
    AudioManager::PlaySound("sfx_gain_diamond");
  }
  // Counts up over the event's duration when it gives one.
  CommonUtils::SetOrTweenNumberByEvent(_view.__QuantityTextTextMesh_632f92f5.Get(), changed->CurrentNumber, changed);
}

void Halloween2021MainUIController::OnUpdateCurrencyEvent(BaseEvent& e) {
  if (e.datas.empty()) return;
  // The pointer form of any_cast yields null for a value of another type instead of throwing, so a
  // payload that is no bool is ignored.
  const bool* on = std::any_cast<bool>(&e.datas[0]);
  if (!on) return;
  Show(Node("TopGroup/CurrencyGroup"), *on);
  RefreshCurrency();
}

void Halloween2021MainUIController::OnActivityStateChangeEvent(BaseEvent& e) {
  if (e.datas.empty()) return;
  // any_cast matches only the exact stored type, hence the decltype of the model's own field.
  // Halloween2021Model::OnActivityStateUpdate puts the activity type first in the payload; events
  // about other activities end at the comparison.
  const auto* type = std::any_cast<decltype(_activityModel->ActivityType)>(&e.datas[0]);
  if (!type || *type != _activityModel->ActivityType) return;
  UpdateActivityPlayButton();
  Halloween2021Helper::CheckShowActivityEndNoticeWhenActivityStateChangeOrActivityTokenChange();
}

// Leaves the scene whatever its state, unlike the back button, which first returns from build
// mode.
void Halloween2021MainUIController::OnGameEndEvent(BaseEvent&) { Scene().ExitGame(); }

void Halloween2021MainUIController::OnScreenOrientationChanged(BaseEvent&) { RefreshOnScreenOrientationChanged(); }

// Positions are set from the stored origins: an x of -80 becomes -20 outside landscape-right and
// is still -20 after a second event, then returns to -80 in landscape-right. The height stays as
// laid out.
void Halloween2021MainUIController::RefreshOnScreenOrientationChanged() {
  engine::RectTransform* sale = _view.Halloween2021SaleButtonView.RectTransform.Get();
  engine::RectTransform* holder = PassHolder();
  if (CorvaneKit::CorvaneNativeBridge::GetScreenOrientation() == kLandscapeRight) {
    if (sale && _view.Halloween2021SaleButtonView.RootTransform) sale->anchoredPosition = {originCakePos.x, originCakePos.y};
    if (holder) holder->anchoredPosition = {originBattlePassPos.x, originBattlePassPos.y};
    return;
  }
  engine::GameObject* right = Node("RightGroup");
  // A layout without the right column is not shifted at all.
  if (!right || !right->rectTransform()) return;
  if (sale) sale->anchoredPosition = {originCakePos.x + kOrientationShift, originCakePos.y};
  if (holder) holder->anchoredPosition = {originBattlePassPos.x + kOrientationShift, originBattlePassPos.y};
}

}  // namespace Corvane
