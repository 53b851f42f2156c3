/*
 * Holds the rush's windows, its in-level panel and icon, and its lobby button, all views over
 * LevelRushModel. The button opens the notice while a gift is pending or no round is open, and the
 * main window otherwise; the main window leads on to the help window and, in the card phase, to
 * the scratch cards. Claiming in the notice rebuilds the lobby entry and then moves on to the main
 * window. Timers are endless routines that ask the model again every second. The popups share the
 * tweened closing of LevelRushWindow, which runs its follow-up after the window is closed.
 */
#include "activity/rush/LevelRushWindows.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>

#include "activity/rush/LevelRushModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "economy/tips/TipRewardController.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelCompletedUIController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushMainController, LevelRushMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushNoticeController, LevelRushNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushHelpController, LevelRushHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushFailedController, LevelRushFailedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushRewardController, LevelRushRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushRewardItemController, LevelRushRewardItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushButtonController, LevelRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushFloatingObjectController, LevelRushFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelRushIconController, LevelRushIconController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
LevelRushModel* Model() { return LevelRushModel::Instance(); }
// SetTimer puts this on and nothing here takes it off again, so a text that has turned red stays
// red while its window lives.
constexpr Color kRed{1.f, 0.35686275f, 0.35686275f, 1.f};

// A timer text: the time left, red (and kept so) under half an hour.
void SetTimer(LocalizeText* text) {
  if (!text) return;
  if (LevelRushTimerIsRed(Model()->GetLevelRushLeftTime())) text->SetColor(kRed);
  text->SetText(Model()->GetLevelRushLeftTimeString());
}

void SetLabel(const engine::Ref<LocalizeText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A component layout of the rush's folder ("UI/LevelRush/NAME"), through the
// resources manager (a bundle's copy when there is one), kept in its cache.
std::shared_ptr<CorvaneKit::Asset::LayoutAsset> LoadLayout(const char* name) {
  return CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
      std::string("UI/") + LevelRushModel::GetResFolder() + name, false, true);
}

// Returns null when the layout cannot be loaded; the callers check for it and show nothing.
engine::GameObject* InstantiateLayout(const char* name, engine::GameObject* parent) {
  auto layout = LoadLayout(name);
  return layout ? layout->Instantiate(parent) : nullptr;
}

// A path that is not in the layout gives an empty reference, not an error.
engine::Ref<engine::GameObject> ChildOf(engine::Component* window, std::string_view path) {
  engine::Transform* t = window->transform()->Find(path);
  return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

}  // namespace

// Zero counts as red too. Exactly half an hour, 1800000 ms, is not yet red, which agrees with the
// lobby button's test for less than 1800000.
bool LevelRushTimerIsRed(int64_t leftMs) { return leftMs <= LevelRushModel::kRedTimerMs; }

// The open and close tweens move this child, not the window itself. A layout without it gives null
// and is opened and closed without a tween.
engine::GameObject* LevelRushWindow::PopRoot() const {
  engine::Transform* root = transform()->Find("Root");
  return root ? root->gameObject() : nullptr;
}

void LevelRushWindow::TweenOpenRoot() {
  if (engine::GameObject* root = PopRoot()) CommonUtils::TweenOpen(root->transform());
}

// Only the first call counts: closing_ stays set, so further taps during the tween neither close
// again nor run a second follow-up. worldCheckContinue is handed on to the UI manager with the
// close.
void LevelRushWindow::CloseTweened(bool worldCheckContinue, std::function<void()> after) {
  if (closing_) return;
  closing_ = true;
  // The tween can outlast the window, so the callback holds a reference that it can test and not a
  // bare this.
  engine::Ref<LevelRushWindow> self(this);
  auto close = [self, worldCheckContinue, after = std::move(after)] {
    // Something else may have closed the window during the tween, such as the lobby entry's
    // removal. In that case the close is skipped, but the follow-up below still runs, so a tap on
    // Play is not lost.
    if (auto* w = self.Get(); w && w->mIsOpen) w->CloseWindowWithinUIMgr(true, worldCheckContinue);
    if (after) after();
  };
  if (engine::GameObject* root = PopRoot()) CommonUtils::TweenClose(root->transform(), std::move(close));
  else close();
}

// ---- main ----

LevelRushMainController* LevelRushMainController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushMainController>(kPath, UIWindowType::PopupTip);
}

// The UI manager may still know a window that is closed; that one is reported as null, so callers
// get only an open one.
LevelRushMainController* LevelRushMainController::Get() {
  auto* w = UIManager::Instance()->GetUIWindow<LevelRushMainController>(kPath);
  return w && w->mIsOpen ? w : nullptr;
}

// Closes without the tween and does nothing when the window is not open.
void LevelRushMainController::Close() {
  if (auto* w = Get()) w->CloseWindowWithinUIMgr(true, false);
}

void LevelRushMainController::PrivateAwake() {
  m_View.FindChildren(transform(), true);
  _timeGroup = ChildOf(this, "Root/Background/MainGroup/TimerGroup");
  OnClick(m_View.CloseButtonButton, [this] { CloseTweened(true); });
  OnClick(m_View.OKButtonButton, [this] { CloseTweened(true); });
  // GotoPlay is given as the follow-up, so it starts after this window is gone. The two plain
  // closing buttons pass true instead and have no follow-up.
  OnClick(m_View.PlayButtonButton, [this] { CloseTweened(false, [] { Model()->GotoPlay(); }); });
  OnClick(m_View.InformationButtonButton, [] { LevelRushHelpController::Open(); });
  OnClick(m_View.GiftGroupButtonButton, [this] {
    // m_Config is filled when the window opens and stays empty without a round. The gift leads to
    // the cards only in the world and only once the round is claimed.
    if (m_Config && Model()->IsCardsActived() && SceneFsm::InWorld()) OpenCards();
  });
  // Opened from the world, the window offers Play and the help. Anywhere else, such as over a
  // running level, it has just the OK button.
  const bool lobby = SceneFsm::InWorld();
  Show(ObjectOf(m_View.PlayButtonButton), lobby);
  Show(ObjectOf(m_View.InformationButtonButton), lobby);
  Show(ObjectOf(m_View.OKButtonButton), !lobby);
  EventDispatcher::Instance()->AddEventListener(RemoveButtonFromCommonListEvent::kName, this,
                                                &LevelRushMainController::OnRemoveButton);
}

void LevelRushMainController::OnRemoveButton(BaseEvent& e) {
  // The event is sent for any lobby entry, so the type has to be checked before closing. Without
  // the check the removal of another activity's button would close this window.
  const auto* evt = dynamic_cast<const RemoveButtonFromCommonListEvent*>(&e);
  if (evt && evt->ButtonType == static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush) && mIsOpen)
    CloseWindowWithinUIMgr(true, false);
}

void LevelRushMainController::OnOpenWindow(const Args&) {
  TweenOpenRoot();
  if (const auto* cfg = Model()->GetActiveLevelRushConfig()) {
    m_Config = *cfg;
    // Outside the world the star of the level being played is counted ahead. With 4 stars and a
    // target of 10 the text is 4/10 in the world and 5/10 in a level. The event below still sends
    // the stored 4.
    const int shown = Model()->GetStars() + (SceneFsm::InWorld() ? 0 : 1);
    SetLabel(m_View.__ProgressTextTextMesh, std::to_string(shown) + "/" + std::to_string(cfg->StarTarget));
    // The cast keeps the division from being cut to a whole number, and a target of 0 shows a full
    // bar instead of dividing by zero.
    SetBar(m_View.ProgressBarSlider, cfg->StarTarget > 0 ? static_cast<float>(shown) / cfg->StarTarget : 1.f);
  }
  StartRoutine(UpdateTime());
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_MAIN, std::to_string(Model()->GetStars()),
                  std::to_string(Model()->GetLevelRushLeftTime()), false);
  // Comes last, so the card window opens over a main window that is already filled in.
  if (SceneFsm::InWorld() && Model()->IsCardsActived()) OpenCards();
}

// The deal comes before the choice of window, so IsPaidCard is read from a record that holds cards
// and the card window has something to show.
void LevelRushMainController::OpenCards() {
  Model()->EnsureCardsDealt();
  if (Model()->IsPaidCard()) RushScratchCardPayMainController::Open(RushKind::Level, false);
  else RushScratchCardNormalMainController::Open(RushKind::Level);
}

// The phase is asked again on each pass, so the timer disappears within a second of the round
// being claimed. The first pass runs before any wait, so the text is not left empty at the start.
engine::Routine LevelRushMainController::UpdateTime() {
  while (true) {
    const bool cards = Model()->IsCardsActived();
    Show(_timeGroup, !cards);
    if (!cards) SetTimer(m_View.__TimerTextTextMesh.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

// ---- notice, help, failed, reward ----

LevelRushNoticeController* LevelRushNoticeController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushNoticeController>(kPath, UIWindowType::PopupTip);
}

void LevelRushNoticeController::PrivateAwake() {
  m_View.FindChildren(transform(), true);
  OnClick(m_View.CloseButtonButton, [this] { CloseTweened(true); });
  OnClick(m_View.ContinueButtonButton, [this] { CloseTweened(true); });
  OnClick(m_View.PlayButtonButton, [this] {
    // CloseTweened ignores a second tap by itself, but the event is sent before it; this check
    // keeps the tap from being reported twice.
    if (closing_) return;
    Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON, "", "", true);
    CloseTweened(false, [] { Model()->GotoPlay(); });
  });
  OnClick(m_View.GiftBaseGroupButton, [this] { ShowRewardTip(); });
  Show(ChildOf(this, "Root/Background/MainGroup/TimerGroup"), false);
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, "", "", false);
}

// The time left in the (hidden) timer group, at once and every second.
engine::Routine LevelRushNoticeController::UpdateTime() {
  while (true) {
    SetTimer(m_View.__TimerTextTextMesh.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

void LevelRushNoticeController::OnOpenWindow(const Args& objs) {
  TweenOpenRoot();
  // The optional first argument swaps Play for Continue when it is true. The pointer form of
  // any_cast gives null for another type instead of throwing, and then Play stays. Open() passes
  // no argument.
  const bool* cont = objs.empty() ? nullptr : std::any_cast<bool>(&objs.front());
  if (cont && *cont) {
    Show(ObjectOf(m_View.PlayButtonButton), false);
    Show(ObjectOf(m_View.ContinueButtonButton), true);
  }
  // The level-completed window's effects wait while the notice shows.
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(true);
  // The notice has two faces: with a gift to claim it shows 1/1, a full bar and the gift group,
  // and as a promotion 0/1 and an empty bar.
  const bool claimable = Model()->IsCanClaimPassLevelReward();
  SetLabel(m_View.__NumTexTTextMesh, claimable ? "1/1" : "0/1");
  SetBar(m_View.ProgressBarSlider, claimable ? 1.f : 0.f);
  Show(ObjectOf(m_View.__AimGiftGroupTransform), claimable);
  if (claimable && m_View.Animator) PlayState(m_View.Animator->gameObject(), "AimGiftBaseGroup_appear");
  StartRoutine(UpdateTime());
}

void LevelRushNoticeController::OnCloseWindow(bool) {
  // Undoes the stop made in OnOpenWindow. The completed window is looked up again because it may
  // have gone in the meantime.
  if (auto* completed = LevelCompletedUIController::GetUI()) completed->StopEffect(false);
}

// Previews the same first row that ClaimPassLevelReward grants, without granting it. An id without
// a count is listed with 0.
void LevelRushNoticeController::ShowRewardTip() {
  std::map<int, int> rewards;
  const auto& rows = LevelRushModel::Tables().PassLevelRewardList;
  if (!rows.empty()) {
    const auto& row = rows.front();
    for (size_t i = 0; i < row.RewardId.size(); ++i)
      rewards[row.RewardId[i]] = i < row.RewardCount.size() ? row.RewardCount[i] : 0;
  }
  engine::Transform* node = nullptr;
  if (m_View.GiftBaseGroupTransform) {
    node = m_View.GiftBaseGroupTransform->Find("TipsNode");
    // Without a TipsNode in the layout the tip is placed at the gift group itself.
    if (!node) node = m_View.GiftBaseGroupTransform.Get();
  }
  if (auto* tip = TipRewardController::Open()) tip->ShowTip(rewards, node);
}

// Receives calls that the layout makes by name. Only "Group" is known here; false tells the caller
// that the name was not handled.
bool LevelRushNoticeController::OnLayoutCall(std::string_view name) {
  if (name != "Group") return false;
  Group();
  return true;
}

// Claims the gift, and goes on when the reward window closes. The lobby events are sent even if
// this window is gone by then; only the move to the main window needs it alive, which is why self
// is tested.
void LevelRushNoticeController::Group() {
  if (claiming_ || !Model()->IsCanClaimPassLevelReward()) return;
  claiming_ = true;  // one claim, however often the gift is tapped
  engine::Ref<LevelRushNoticeController> self(this);
  Model()->ClaimPassLevelReward([self] {
    auto* bus = EventDispatcher::Instance();
    // The old lobby button has to go, not just be refreshed: it chose its groups in Awake, while
    // the gift was still pending, and so has no running timer. The removal is sent before the list
    // update.
    bus->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush)));
    bus->DispatchEvent(std::make_shared<MainUICommonButtonListUpdateEvent>());
    if (self) self->StartRoutine(self->DelayCloseAndOpenLevelRushMain());
  });
}

// Runs after the removal event has been sent. A main window opened before it would be closed again
// by its own OnRemoveButton. The main window is opened before this one closes.
engine::Routine LevelRushNoticeController::DelayCloseAndOpenLevelRushMain() {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  LevelRushMainController::Open();
  Close(false);
}

// ---- floating panel, icon ----

bool LevelRushFloatingObjectController::Open(engine::GameObject* activityGroup, const LevelCollection* lvC,
                                             int sortingOrder) {
  // A missing collection counts as a level without the rush, so no panel is made.
  return Open(activityGroup, lvC && lvC->LevelRushActived, sortingOrder);
}

// True only when the panel was really made. A level that does not count, a missing parent or a
// missing layout all give false. The caller's sorting order is applied only if the layout has a
// canvas.
bool LevelRushFloatingObjectController::Open(engine::GameObject* activityGroup, bool levelRushActived,
                                             int sortingOrder) {
  if (!levelRushActived || !activityGroup) return false;
  engine::GameObject* go = InstantiateLayout("LevelRushFloatingObject", activityGroup);
  if (!go) return false;
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  go->GetOrAddComponent<LevelRushFloatingObjectController>()->Init();
  return true;
}

void LevelRushFloatingObjectController::Awake() {
  // Placed by the window that holds it: the root keeps its position.
  m_View.FindChildren(transform(), false);
  // The tap opens the same main window as in the lobby; outside the world that window shows just
  // its OK button.
  if (m_View.TipButtonButton)
    m_View.TipButtonButton->onClick.Add([] {
      LevelRushMainController::Open();
      Model()->SendBI(BI::OPS_EVENT_ACTION_TAP, "", "", false);
    });
}

// Runs after Awake, which has bound the view. The count is written once and not refreshed, so it
// stays the same while the level is played; only the timer moves on. With 4 stars and a target of
// 10 it shows 5/10.
void LevelRushFloatingObjectController::Start() {
  if (const auto* cfg = Model()->GetActiveLevelRushConfig()) {
    const int shown = Model()->GetStars() + 1;  // this level's star
    const int target = cfg->StarTarget;
    SetLabel(m_View.__ProgressTextTextMesh, std::to_string(shown) + "/" + std::to_string(target));
    if (m_View.ProgressBarSlider)
      m_View.ProgressBarSlider->SetValue(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.f);
  }
  StartRoutine(UpdateTime());
}

engine::Routine LevelRushFloatingObjectController::UpdateTime() {
  while (true) {
    SetTimer(m_View.__TimerTextTextMesh.Get());
    co_await engine::WaitForSeconds{1.0};
  }
}

// Gives null without a parent or a layout, so callers have to check the result.
LevelRushIconController* LevelRushIconController::Create(engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = InstantiateLayout("LevelRushIcon", parent);
  return go ? go->GetOrAddComponent<LevelRushIconController>() : nullptr;
}

void LevelRushIconController::Awake() { m_View.FindChildren(transform(), false); }

LevelRushHelpController* LevelRushHelpController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushHelpController>(kPath, UIWindowType::PopupTip);
}

void LevelRushHelpController::PrivateAwake() {
  m_View.FindChildren(transform(), true);
  // The one button closes the help, but only once AllowClose has released it. The flag is taken
  // back at the first accepted tap.
  OnClick(m_View.Button, [this] {
    if (!m_CanClose) return;
    m_CanClose = false;
    CloseTweened(false);
  });
}

// Locks closing for the first second, so a tap meant for the screen below does not shut the help
// at once. The flag is cleared before the routine that sets it is started.
void LevelRushHelpController::OnOpenWindow(const Args&) {
  TweenOpenRoot();
  m_CanClose = false;
  StartRoutine(AllowClose());
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_HELP, "", "", false);
}

engine::Routine LevelRushHelpController::AllowClose() {
  co_await engine::WaitForSeconds{1.0};
  m_CanClose = true;
}

LevelRushFailedController* LevelRushFailedController::Open() {
  return UIManager::Instance()->OpenWindow<LevelRushFailedController>(kPath, UIWindowType::PopupTip);
}

void LevelRushFailedController::PrivateAwake() {
  m_View.FindChildren(transform(), true);
  OnClick(m_View.CloseButtonButton, [this] { CloseTweened(true); });
  OnClick(m_View.ConfirmButtonButton, [this] { CloseTweened(true); });
}

void LevelRushFailedController::OnOpenWindow(const Args&) {
  TweenOpenRoot();
  // The failed round is still in the record, since TryPopFailed only sets its flag and the reset
  // comes later, so the stars sent are those of that round.
  Model()->SendBI(BI::OPS_EVENT_ACTION_LEVEL_RUSH_FAILURE, std::to_string(Model()->GetStars()), "", false);
}

LevelRushRewardController* LevelRushRewardController::Open(std::function<void()> onClose, std::vector<int> indexes,
                                                           std::vector<int> nums) {
  // The lists are moved, but onClose is copied into the arguments, because the line below still
  // needs it when no window comes back.
  auto* w = UIManager::Instance()->OpenWindow<LevelRushRewardController>(
      kPath, UIWindowType::PopupTip, {std::any(onClose), std::any(std::move(indexes)), std::any(std::move(nums))});
  // A window that cannot open still lets the caller go on.
  if (!w && onClose) onClose();
  return w;
}

// The arguments are read by position: callback, reward indexes, amounts. One that is missing or of
// another type is passed over and leaves its member as it was.
void LevelRushRewardController::OnOpenWindow(const Args& args) {
  LevelRushWindow::OnOpenWindow(args);
  if (!args.empty()) {
    if (const auto* f = std::any_cast<std::function<void()>>(&args[0])) m_OnCloseCallback = *f;
    if (args.size() > 1) {
      if (const auto* v = std::any_cast<std::vector<int>>(&args[1])) m_rewardIndexs = *v;
    }
    if (args.size() > 2) {
      if (const auto* v = std::any_cast<std::vector<int>>(&args[2])) m_rewardNums = *v;
    }
  }
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_REWARD, "", std::to_string(Model()->GetLevelRushLeftTime()), false);
  // The opening's clip ends in end(); a layout without one shows the items at once.
  if (!PlayRootState("Open")) end();
}

// Fills the item list, called either by the clip's "end" event or directly from OnOpenWindow.
// filled_ is set before the checks, so the items are made at most once and a failed attempt is not
// repeated.
void LevelRushRewardController::end() {
  if (filled_) return;
  filled_ = true;
  // Index and amount belong together by position, so lists of different lengths cannot be paired
  // and no item is shown.
  if (m_rewardIndexs.size() != m_rewardNums.size()) {
    engine::Debug::LogError("Reward index and num are not same !!!");
    return;
  }
  engine::Transform* content = transform()->Find("Content");
  if (!content) return;
  auto layout = LoadLayout("LevelRushRewardItem");
  if (!layout) return;
  for (size_t i = 0; i < m_rewardIndexs.size(); ++i) {
    engine::GameObject* item = layout->Instantiate(content->gameObject());
    if (!item) return;
    item->GetOrAddComponent<LevelRushRewardItemController>()->Init(m_rewardIndexs[i], m_rewardNums[i]);
  }
}

// Only stores the values; Start turns them into text and picture. It has to be called right after
// the component is added, before Start runs.
void LevelRushRewardItemController::Init(int rewardIndex, int num) {
  RewardIndex = rewardIndex;
  RewardNum = num;
}

// The item keeps its place in the content's layout.
void LevelRushRewardItemController::Awake() { m_View.FindChildren(transform(), false); }

void LevelRushRewardItemController::Start() {
  if (engine::Transform* text = transform()->Find("Text")) {
    // The amount is raised to at least 0 before the unsigned cast, as -1 would otherwise show as
    // 4294967295.
    if (auto* label = text->gameObject()->GetOrAddComponent<LocalizeText>())
      label->SetText(Config::RewardsConfig::ParseRewardNumText(RewardIndex, static_cast<uint32_t>(std::max(0, RewardNum))));
  }
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  // The index comes from the caller and is checked against the table. For an unknown one the item
  // keeps its amount text and the layout's own picture.
  if (!rows || RewardIndex < 0 || RewardIndex >= static_cast<int>(rows->size())) return;
  const auto& row = (*rows)[static_cast<size_t>(RewardIndex)];
  if (!row) return;
  if (engine::Transform* icon = transform()->Find("IconImage")) {
    if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) image->SetSprite("UICommon/UICommon", row->Image());
  }
}

void LevelRushRewardController::PrivateAwake() {
  // The static's initializer runs once per process, so the "end" handler is registered a single
  // time however often the window is created.
  static const bool registered = [] {
    engine::AnimationEvents::Register<LevelRushRewardController>("end", &LevelRushRewardController::end);
    return true;
  }();
  (void)registered;
  m_View.FindChildren(transform(), true);
  AudioManager::PlaySound("sfx_levelrush_claim");
  OnClick(m_View.ButtonButton, [this] {
    // The callback is taken out of the window before the close, so it does not depend on the
    // window afterwards and a second tap finds nothing to run. The caller goes on only after the
    // window has been told to close.
    auto onClose = std::move(m_OnCloseCallback);
    m_OnCloseCallback = nullptr;
    Close(false);
    if (onClose) onClose();
    Model()->SendBI(BI::OPS_EVENT_ACTION_CLAIM_REWARD, "", "", false);
  });
}

// ---- lobby button ----

bool LevelRushButtonController::Available() { return Model()->IsActivityOpened() || Model()->ShouldNotice(false); }

LevelRushButtonController* LevelRushButtonController::Create(engine::Transform* parent) {
  if (!parent || !Available()) return nullptr;
  // In the card phase the icon is reported as a card event with the card owner's data, otherwise
  // as a rush event that says whether a round is open. It is sent before the layout is loaded.
  if (Model()->IsCardsActived()) SendRushCardBI(Model()->CardOwner(), Model()->IsPaidCard(), BI::OPS_EVENT_ACTION_SHOW_ICON, "", "", false);
  else Model()->SendBI(BI::OPS_EVENT_ACTION_SHOW_ICON, Model()->IsActivityOpened() ? "True" : "False", "", false);
  engine::GameObject* go = InstantiateLayout("LevelRushButton", parent->gameObject());
  return go ? go->GetOrAddComponent<LevelRushButtonController>() : nullptr;
}

void LevelRushButtonController::Awake() {
  // Placed by the lobby list: the root keeps its position.
  m_View.FindChildren(transform(), false);
  // The choice is made at the tap and not when the button is created, so it follows the model's
  // state at that moment. Both buttons of the layout share it.
  auto click = [] {
    if (!Model()->IsActivityOpened() || Model()->IsCanClaimPassLevelReward()) LevelRushNoticeController::Open();
    else LevelRushMainController::Open();
  };
  if (m_View.Button) m_View.Button->onClick.Add(click);
  if (m_View.RootButton) m_View.RootButton->onClick.Add(click);
  auto show = [](const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
  };
  // The groups are chosen once, here: cards in the card phase, the timer for a running round, and
  // neither while a notice is due. A later change of phase needs a new button.
  const bool cards = Model()->IsCardsActived();
  show(m_View.__CardGroupTransform, cards);
  show(m_View.__ScratchCardIconImageTransform, cards);
  const bool timer = !cards && !Model()->ShouldNotice(false);
  show(m_View.__TimerGroupTransform, timer);
  if (timer) StartRoutine(UpdateTime());
}

engine::Routine LevelRushButtonController::UpdateTime() {
  while (true) {
    // Once the round has run out and no notice is due, the button hides itself, asks the lobby
    // list to drop it and ends the routine. The cooldown is left out of the question, as it is in
    // Available.
    if (!Model()->IsActivityOpened() && !Model()->ShouldNotice(false)) {
      gameObject()->SetActive(false);
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
          static_cast<int>(MainUICommonButtonListController::ButtonType::LevelRush)));
      co_return;
    }
    // Under half an hour the second text takes over from the first: 1800000 ms still uses the
    // normal one and 1799999 the other. The value is written to whichever is shown.
    const bool end = Model()->GetLevelRushLeftTime() < 1'800'000;
    if (m_View.__TimerTextTransform) m_View.__TimerTextTransform->gameObject()->SetActive(!end);
    if (m_View.__TimerTextEndTransform) m_View.__TimerTextEndTransform->gameObject()->SetActive(end);
    SetLabel(end ? m_View.__TimerTextEndTextMesh : m_View.__TimerTextTextMesh, Model()->GetLevelRushLeftTimeString());
    co_await engine::WaitForSeconds{1.0};
  }
}

}  // namespace Corvane
