/*
 * Puts the event's entry into the lobby button list, shows the notice popup and runs the guided
 * tutorial from the lobby button through the flip board. The entry polls the activity model in
 * Update and asks the list to drop it once the event is neither open nor paying out. The tutorial
 * is a chain of coroutines that each fill a WorldGuideData and hand it to WorldGuideManager; the
 * next link is started by the touch callback or by the board's own play. One guide step number
 * covers the whole chain, so saving it anywhere ends the tutorial everywhere. State lives in the
 * model and the guide manager, and chained callbacks keep an engine::Ref that they test first.
 */
#include "activity/flipcard/FlipCardLobby.h"

#include <utility>

#include "activity/flipcard/FlipCardWindows.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "economy/WorldGuideData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "level/ui/LevelCompletedUIController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "protocol/Protocol.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingButtonController, ThanksgivingButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ThanksgivingNoticeController, ThanksgivingNoticeController);

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr const char* kGuideEvent = "THANKSGIVING_ACTIVITY_BUTTON_GUIDE";

ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }
// The reward phase counts as live too, so the button outlasts the play phase and goes away when
// both checks fail.
bool Live() { return M().IsActivityOpened() || M().IsActivityInReward(); }

// A missing node, or a node without a Button, is passed over silently, so callers can hand in an
// unbound view reference.
void Wire(engine::GameObject* go, std::function<void()> fn) {
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.Add(std::move(fn));
}

}  // namespace

// ---- button ---------------------------------------------------------------------------------

ThanksgivingButtonController* ThanksgivingButtonController::CreateButton(engine::Transform* parent) {
  // Callers must accept null here: it means no parent, no live event or, further down, a layout
  // that did not load.
  if (!parent || !Live()) return nullptr;
  engine::Debug::Log("add the flip-card event button");
  ThanksgivingActivityBI::ShowButton();
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + M().GetResFolder() + "/ThanksgivingButton", parent->gameObject());
  if (!go) {
    engine::Debug::LogError("ThanksgivingButton: the layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  // Takes a controller the layout already carries before adding one, so a node does not get two
  // that both answer the guide event.
  return go->GetOrAddComponent<ThanksgivingButtonController>();
}

std::string ThanksgivingButtonController::Key() { return M().ActivityId; }

ThanksgivingButtonView::ThanksgivingButtonView() {
  Bind("__ThanksgivingButton", __ThanksgivingButton, __ThanksgivingButtonImage);
  // Trimming the blank at the end of this path would make the lookup miss the timer text.
  Bind("__ThanksgivingButton/TimerGroup/__TimerText ", __TimerText);
  Bind("__ThanksgivingButton/__Reminder", __Reminder);
}

// The view is bound first because the click wiring and Refresh read it. The click handler and the
// guide listener hold a Ref, since they can be called after the button is gone.
void ThanksgivingButtonController::Awake() {
  view_.FindChildren(transform(), true);
  engine::Ref<ThanksgivingButtonController> self = this;
  auto click = [self] {
    if (self) self->OnClick();
  };
  if (view_.__ThanksgivingButton) view_.__ThanksgivingButton->onClick.Add(click);
  Wire(gameObject(), click);  // the list entry's own node answers a tap as well
  Refresh();
  guideToken_ = EventDispatcher::Instance()->AddEventListener(kGuideEvent, [self](BaseEvent& e) {
    if (self) self->OnGuide(e);
  });
  listening_ = true;
}

void ThanksgivingButtonController::OnDestroy() {
  // The flag covers a button destroyed before Awake got as far as registering; without it a token
  // that was never issued would be removed.
  if (listening_) EventDispatcher::Instance()->RemoveEventListener(kGuideEvent, guideToken_);
  listening_ = false;
}

// timer_ starts at 0, so the first live Update refreshes at once. After that it is set back to 1,
// not increased by 1: with 0.01 left and a 0.02 s frame it reaches -0.01, refreshes and restarts
// at 1. When the event is over, the removal request repeats on each Update while the node is still
// active.
void ThanksgivingButtonController::Update() {
  if (Live()) {
    timer_ -= engine::Time::DeltaTime();
    if (timer_ <= 0) {
      timer_ = 1;
      Refresh();
    }
  } else if (gameObject()->ActiveSelf()) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(kButtonType));
  }
}

// The countdown switches to the reward phase's remaining time once the activity is no longer open.
// The dot needs both a live event and a card the model reports as buyable.
void ThanksgivingButtonController::Refresh() {
  if (engine::Text* timer = view_.__TimerText.Get())
    timer->SetText(M().IsActivityOpened() ? M().GetActivityLeftTimeString() : M().GetActivityRewardLeftTimeString());
  if (engine::GameObject* dot = view_.__Reminder.Get()) dot->SetActive(Live() && M().GetCardCanBuy() != nullptr);
}

bool ThanksgivingButtonController::ReminderShown() const { return view_.__Reminder && view_.__Reminder->ActiveSelf(); }
std::string ThanksgivingButtonController::TimerText() const {
  return view_.__TimerText ? view_.__TimerText->text() : "";
}

void ThanksgivingButtonController::OnClick() { M().OpenMainUi("lobby"); }

void ThanksgivingButtonController::OnGuide(BaseEvent&) {
  engine::Ref<ThanksgivingButtonController> self = this;
  // Without the bound button the guide points at the list entry itself, which Awake wired to the
  // same click.
  engine::GameObject* target = view_.__ThanksgivingButton ? view_.__ThanksgivingButton->gameObject() : gameObject();
  StartRoutine(ThanksgivingGuider::StartGuiderOnMainUIButton(target, [self] {
    if (self) self->OnClick();
  }));
}

// ---- notice ---------------------------------------------------------------------------------

ThanksgivingNoticeController* ThanksgivingNoticeController::Open(bool hidePlayButton) {
  ThanksgivingActivityBI::ShowNotice();
  // The flag travels as the first window argument and is read back with any_cast<bool>, so it has
  // to stay exactly a bool.
  return UIManager::Instance()->OpenWindow<ThanksgivingNoticeController>(M().GetResFolder() + "/" + kName,
                                                                         UIWindowType::PopupTip, {hidePlayButton});
}

ThanksgivingNoticeController::View::View() {
  Bind("__ROOT", __ROOT);
  Bind("__ROOT/UI_TOP/__close", __close);
  Bind("__ROOT/UI_BOTTOM/__PlayButton", __PlayButton);
  Bind("__ROOT/UI_BOTTOM/__ContinueButton", __ContinueButton);
}

void ThanksgivingNoticeController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  Wire(view_.__close.Get(), [this] { OnCloseClick(); });
  Wire(view_.__ContinueButton.Get(), [this] { OnCloseClick(); });
  Wire(view_.__PlayButton.Get(), [this] { OnPlayClick(); });
}

// One of the two buttons is shown: Play by default, Continue when the argument is true. An absent
// argument or one of another type counts as false. The completed-level window's effect is stopped
// here and OnCloseWindow lets it go on, so the two calls must stay paired.
void ThanksgivingNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  bool hide = false;
  if (!args.empty())
    if (const auto* v = std::any_cast<bool>(&args[0])) hide = *v;
  if (auto* play = view_.__PlayButton.Get()) play->SetActive(!hide);
  if (auto* cont = view_.__ContinueButton.Get()) cont->SetActive(hide);
  if (auto* root = view_.__ROOT.Get()) CommonUtils::TweenOpen(root->transform());
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(true);
}

void ThanksgivingNoticeController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(false);
}

// closing_ lets the first tap through and drops later ones while the close tween runs;
// OnOpenWindow clears it. The follow-up runs after the window is closed, and also when the window
// has vanished in the meantime. Without a root node there is no tween and the close happens at
// once.
void ThanksgivingNoticeController::CloseThen(bool continueWorldCheck, std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<ThanksgivingNoticeController> self = this;
  auto finish = [self, continueWorldCheck, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, continueWorldCheck);
    if (then) then();
  };
  if (auto* root = view_.__ROOT.Get()) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

void ThanksgivingNoticeController::OnCloseClick() { CloseThen(true, {}); }

void ThanksgivingNoticeController::OnPlayClick() {
  CloseThen(false, [] {
    // The scene is looked at after the tween, not at the tap, because it may have changed by then;
    // outside the world nothing is searched and no click is reported.
    if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return;
    RestaurantUtils::FindLevelNewest();
    ThanksgivingActivityBI::ClickPlay("promotion");
  });
}

// ---- tutorial (lobby and main window) ---------------------------------------------------------

bool ThanksgivingGuider::Check() {
  WorldGuideManager* wgm = WorldGuideManager::Instance();
  // The main window asks this as well: while it holds, its opening tween is left out.
  return !wgm->IsRunning && !wgm->IsFinished(kStep);
}

// The number is the sub-step just answered: 1 for the lobby button and 2 to 10 for the board
// steps. The two steps in the main window report nothing through here.
void ThanksgivingGuider::SendGuide(int tutorial) {
  BiEventRM9::OpsEvent event;
  event.set_event_id(M().ActivityId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(ThanksgivingActivityBI::kEventType));
  event.set_event_action(BiEventRM9::OPS_EVENT_ACTION_GUIDE);
  event.set_data1(std::to_string(tutorial));
  RMBI::SendEvent(event);
}

engine::Routine ThanksgivingGuider::StartGuiderOnMainUIButton(engine::GameObject* button,
                                                              std::function<void()> action) {
  WorldGuideManager* wgm = WorldGuideManager::Instance();
  // Unlike the later steps, this one also gives way to a guide already running and needs the
  // activity open, not just in its reward phase.
  if (wgm->IsFinished(kStep) || wgm->IsRunning || !M().IsActivityOpened()) co_return;
  wgm->CurrentStep = kStep;
  // The list is scrolled to the button and given half a second to settle, so that the guide is
  // placed on the button's final position.
  if (MainUIController* lobby = MainUIController::GetUIWindow())
    if (lobby->MainUICommonButtonListController)
      lobby->MainUICommonButtonListController->ScrollToButtonByType(ThanksgivingButtonController::kButtonType, {});
  co_await engine::WaitForSeconds{0.5f};
  WorldGuideData data;
  data.step = kStep;
  data.target = button;
  // Touching the button does not save the step: the chain goes on in the main window, and a save
  // here would make those steps return at once.
  data.isSave = false;
  data.hasCircle = true;
  data.radiusScale = 0.75f;
  data.subStep = 1;
  data.tutorialId = 30000;
  data.callbackInside = [action = std::move(action)] {
    if (action) action();
    SendGuide(1);
  };
  wgm->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderOnLeaves(engine::GameObject* target,
                                                        ThanksgivingMainUICellController* card) {
  WorldGuideManager* wgm = WorldGuideManager::Instance();
  if (wgm->IsFinished(kStep)) co_return;
  wgm->CurrentStep = kStep;
  co_await engine::EndOfFrame{};
  engine::Ref<ThanksgivingMainUICellController> cardRef = card;
  // The card step is started on the card cell itself, so nothing follows if the cell has been
  // destroyed by the time of the touch.
  auto next = [cardRef] {
    if (cardRef) cardRef->StartRoutine(StartGuiderOnCard(cardRef.Get()));
  };
  WorldGuideData data;
  data.step = kStep;
  data.target = target;
  data.isSave = false;
  data.hasCircle = true;
  data.subStep = 2;
  data.tutorialId = 30001;
  data.callbackInside = next;
  // A touch outside the circle moves on just like one inside, but hides the guide itself first.
  data.callbackOutside = [next] {
    WorldGuideManager::Instance()->HideGuide();
    next();
  };
  wgm->TryShowGuide(data, false);
}

// This step saves on its touch, which ends the main window's part. The board steps share the same
// step number, so they are no longer due afterwards either. The callback is the cell's own click,
// with that click's checks for ownership, phase and price.
engine::Routine ThanksgivingGuider::StartGuiderOnCard(ThanksgivingMainUICellController* card) {
  WorldGuideManager* wgm = WorldGuideManager::Instance();
  if (wgm->IsFinished(kStep)) co_return;
  wgm->CurrentStep = kStep;
  co_await engine::EndOfFrame{};
  if (!card) co_return;
  WorldGuideData data;
  data.step = kStep;
  data.target = card->gameObject();
  data.isSave = true;
  data.hasCircle = true;
  data.subStep = 3;
  data.tutorialId = 30002;
  data.callbackInside = card->GuideCallback();
  wgm->TryShowGuide(data, false);
}

// ---- tutorial (flip board) -------------------------------------------------------------------

namespace {

using Board = ThanksgivingMainUI_FlipCardController;

// Has the plain signature a time-out callback needs. Once it has run, Due() turns the remaining
// board steps away.
void SaveTutorial() { WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep); }

// A board step's request: saved on a time-out, not on a touch (unless `save`).
WorldGuideData BoardStep(int subStep, engine::GameObject* target, int tutorialId) {
  WorldGuideData data;
  data.step = ThanksgivingGuider::kStep;
  data.target = target;
  data.isSave = false;
  data.subStep = subStep;
  data.tutorialId = tutorialId;
  data.timeoutCallback = &SaveTutorial;
  return data;
}

// Gate and claim in one: besides answering whether the tutorial is unfinished, it makes this step
// the guide manager's current one. Board steps call it before their first wait.
bool Due() {
  WorldGuideManager* wgm = WorldGuideManager::Instance();
  if (wgm->IsFinished(ThanksgivingGuider::kStep)) return false;
  wgm->CurrentStep = ThanksgivingGuider::kStep;
  return true;
}

// Runs the board's play button's click handlers, as a tap on it does.
void TapPlayButton(Board& board) {
  if (auto* play = board.view().__PlayButton.Get()) play->onClick.Invoke();
}

// Starts the next step on the same board, when it is still there.
template <class F>
std::function<void()> Next(Board* board, F step) {
  // The callback may fire long after the step was shown, so the board is held by Ref and the
  // following routine runs on the board itself.
  engine::Ref<Board> ref = board;
  return [ref, step] {
    if (ref) ref->StartRoutine(step(ref.Get()));
  };
}

}  // namespace

engine::Routine ThanksgivingGuider::StartGuiderStart(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.3};
  // Comes after the waits, and so after the shuffle the board does while opening, which would
  // otherwise replace the tutorial's results. The faces drawn at opening stay as they are; the
  // board's PlayShuffle redraws them from the new results.
  M().RefreshForGuide();
  WorldGuideData data = BoardStep(2, nullptr, 50002);
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.showArrow = false;
  auto next = Next(board, &StartGuiderLeaves);
  data.callbackInside = [next] {
    next();
    SendGuide(2);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderLeaves(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  if (!board) co_return;
  WorldGuideData data = BoardStep(3, board->CounterNode(), 50003);
  data.hasCircle = true;
  data.showArrow = false;
  auto next = Next(board, &StartGuiderPLayButton);
  data.callbackInside = [next] {
    next();
    SendGuide(3);
  };
  data.callbackOutside = [next] {
    WorldGuideManager::Instance()->HideGuide();
    next();
    SendGuide(3);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

// No follow-up is chained here. The replayed tap goes through the board's OnPlayClick, and
// PlayShuffle starts the next step when the shuffle has ended.
engine::Routine ThanksgivingGuider::StartGuiderPLayButton(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  if (!board) co_return;
  WorldGuideData data = BoardStep(4, board->PlayButtonNode(), 50004);
  data.hasCircle = true;
  engine::Ref<Board> ref = board;
  data.callbackInside = [ref] {
    if (ref) TapPlayButton(*ref);
    SendGuide(4);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderFlipFistCard(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  if (!board) co_return;
  // The target is the first cell still showing its back, or null when none does. The touch merely
  // hides the guide; the player then flips a card, and the board's OnCardOpenClick starts the
  // following step.
  WorldGuideData data = BoardStep(5, board->GetCanFlipCardTransform(), -1);
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.hasCircle = true;  // no circle with a touch anywhere
  data.showMask = false;
  data.callbackInside = [] {
    SendGuide(5);
    WorldGuideManager::Instance()->HideGuide();
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderPLayAtferFistFlip(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  // Runs alongside the first card's reveal. A tap replayed while the board still holds lock_ would
  // be dropped by OnPlayClick, so the reveal is given time to end.
  co_await engine::WaitForSeconds{1.6};
  if (!board) co_return;
  WorldGuideData data = BoardStep(6, board->PlayButtonNode(), 50005);
  data.hasCircle = true;
  engine::Ref<Board> ref = board;
  auto next = Next(board, &StartGuiderSecondFlipCard);
  data.callbackInside = [ref, next] {
    // The tap comes before the next step because it pays for the flip that step asks the player to
    // make.
    if (ref) TapPlayButton(*ref);
    next();
    SendGuide(6);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderSecondFlipCard(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  if (!board) co_return;
  WorldGuideData data = BoardStep(7, board->GetCanFlipCardTransform(), -1);
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.showMask = false;
  // The chain pauses here. It is picked up by the purchase window, whose OnCloseWindow starts the
  // following step on an open board.
  data.callbackInside = [] {
    WorldGuideManager::Instance()->HideGuide();
    SendGuide(7);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderGotRewardOnSecondFlipCard(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  // Holds the step back until the reward popups are closed; the four listed windows may stay open,
  // the board among them.
  co_await engine::WaitUntil{[] {
    return !UIManager::Instance()->IsWindowOpenExcept(
        {"Common/MainUI", "Common/WorldScrollMap", "Common/IdleGuide", Board::kPath});
  }};
  if (!board) co_return;
  WorldGuideData data = BoardStep(8, nullptr, 50006);
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.showMask = false;
  data.showArrow = false;
  auto next = Next(board, &StartGuiderPLayAtferSecondFlip);
  data.callbackInside = [next] {
    next();
    if (auto* buy = ThanksgivingPuzzleBuyController::GetWindow()) buy->CloseWindowWithinUIMgr(true, false);
    SendGuide(8);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

engine::Routine ThanksgivingGuider::StartGuiderPLayAtferSecondFlip(Board* board) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  if (!board) co_return;
  WorldGuideData data = BoardStep(9, board->RefreshButtonNode(), 50007);
  data.hasCircle = true;
  auto next = Next(board, &StartGuiderPlayEnd);
  data.callbackInside = [next] {
    next();
    SendGuide(9);
  };
  data.callbackOutside = [next] {
    WorldGuideManager::Instance()->HideGuide();
    next();
    SendGuide(9);
  };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

// Ends the chain: this is the board step that saves on a touch as well as on a time-out. The board
// is not used, but the parameter must stay because Next calls its step with one.
engine::Routine ThanksgivingGuider::StartGuiderPlayEnd(Board* /*board*/) {
  if (!Due()) co_return;
  co_await engine::EndOfFrame{};
  WorldGuideData data = BoardStep(10, nullptr, 50008);
  data.isSave = true;
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.showMask = false;
  data.showArrow = false;
  data.callbackInside = [] { SendGuide(10); };
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

}  // namespace Corvane
