/*
 * Runs the daily task window with its list and points tabs, the help and reward pop-ups, and the
 * lobby notifier that animates progress. Cells, ladder and notifier take their state from the
 * daily task model and the saved storage, and cells are tied to a slot, not a task id, because the
 * task in a slot can be replaced. While open, the window checks the model about once a second and
 * redraws when a new day is flagged. A finished rewarded video comes back as an event, which the
 * open window answers by replacing that slot's task.
 */
#include "tasks/ui/DailyTaskWindows.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "account/mail/MailModel.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/tips/TipRewardController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "tasks/DailyTaskModel.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
constexpr const char* kCellLayout = "UI/Common/DailyTaskCell";
constexpr const char* kRefreshEvent = "REFRESH_DAILYTASK_SHOWAD";
constexpr const char* kProgressEvent = "DAILYTASK_PROGRESS";

DailyTaskModel& Model() { return *DailyTaskModel::Instance(); }
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

template <class T>
engine::Ref<T> Bind(engine::GameObject* root, const char* path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()->ActiveSelf() != shown) c->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }
std::string LocalizedWith(const std::string& key, int n) {
  return LocalizationManager::Instance().GetLocalizedStringWithFormat(key, std::to_string(n));
}

void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

// Keeps empty parts, so the result has at least one entry: "12;3" gives "12" and "3", "12;" gives
// "12" and an empty string, and an empty text gives one empty string. Two lists can therefore be
// paired by position.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto pos = text.find(sep, start);
    parts.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

template <class T>
const T* ArgAs(const UIWindow::Args& args, size_t i) {
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

}  // namespace

// Turns progress into a slider value and lifts positive progress to at least kTaskBarFloor.
// Nothing is capped at the top: 12 of 10 gives 1.2, so callers that want at most a full bar cut
// the value first. A count of 0 or less skips the division and gives a full bar for positive
// progress, an empty one otherwise.
float TaskBarValue(float shown, int count) {
  if (count <= 0) return shown > 0 ? 1.f : 0.f;
  const float ratio = shown / static_cast<float>(count);
  return shown > 0 && ratio < kTaskBarFloor ? kTaskBarFloor : ratio;
}

// ---- a cell ----

DailyTaskCellController* DailyTaskCellController::Create(engine::Transform* parent) {
  engine::GameObject* node = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kCellLayout, parent ? parent->gameObject() : nullptr);
  if (node) UIRoot::LocalizePlainTexts(node);
  return node ? node->AddComponent<DailyTaskCellController>() : nullptr;
}

void DailyTaskCellController::Awake() {
  view.FindChildren(transform(), true);  // a missing child is logged with its path
  engine::Ref<DailyTaskCellController> self(this);
  OnClick(view.GetRewardButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnClickCollectButton();
  });
  OnClick(view.RefreshButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnClickAdsButton();
  });
  OnClick(view.GoToButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnGotoClick();
  });
}

// Ties the cell to a slot and redraws it in full. taskIndex is stored even when the slot fails the
// range check, while the drawing stays as it was. The same cell is reused after claims, refreshes
// and a new day, so each state must also hide what another state may have shown.
void DailyTaskCellController::SetData(int slot) {
  taskIndex = slot;
  StorageCook* cook = Cook();
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingContent.Count()) return;
  const int taskId = Model().GetTaskId(slot);
  const auto row = Model().GetOneTaskCfg(taskId);
  const EDailyTaskState state = Model().GetDailiTaskState(slot, false);
  SetText(view.TitleText.Get(), Localized(row->Name()));
  SetText(view.DescText.Get(), LocalizedWith(row->Desc(), row->Count()));

  if (state == EDailyTaskState::AD) {
    SetShown(view.RefreshButton.Get(), !Model().IsGuideTask(taskId));
    using Protocol = CorvaneKit::Network::API::Protocol::BiEventCommon;
    CorvaneKit::BIManager::Instance().SendCommonMonetizationAdEvent(
        Protocol::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_SHOULD_DISPLAY, "E_RefreshDailyTask",
        Protocol::COMMON_MONETIZATION_EVENT_REASON_AD_NONE);
  } else {
    SetShown(view.RefreshButton.Get(), false);
  }
  SetShown(view.GetRewardButton.Get(), state == EDailyTaskState::CLAM);
  SetShown(view.GoToButton.Get(), state == EDailyTaskState::AD || state == EDailyTaskState::ONTASK);
  SetShown(view.MaskImage.Get(), state == EDailyTaskState::ENDED);
  if (view.TaskIconImage) view.TaskIconImage->SetSprite(Model().GetIconSpriteFrame(taskId));

  if (auto reward = GameConfigManager::Instance()->GetRewardConfig(row->Reward())) {
    const std::string amount = Config::RewardsConfig::ParseRewardNumText(reward.get(), row->RewardCount());
    // Reward types 4 and 9 show the parsed text as it is; for the others an amount text of 5
    // becomes X5.
    const bool timed = reward->Type() == 4 || reward->Type() == 9;
    SetText(view.ItemNum.Get(), timed ? amount : "X" + amount);
    if (view.IconImage) view.IconImage->SetSprite(reward->AtlasPath(), reward->Image());
  }

  const int count = row->Count();
  // The progress list may be shorter than the content list; a slot it lacks counts as 0. The count
  // caps what is shown, so 7 of 5 reads 5/5 and the bar stays at 1.
  const int progress = slot < cook->LastTaskCookingProgress.Count() ? cook->LastTaskCookingProgress[slot] : 0;
  const int shown = std::min(progress, count);
  SetText(view.SliderNumber.Get(), std::to_string(shown) + "/" + std::to_string(count));
  if (view.Slider) view.Slider->SetValue(TaskBarValue(static_cast<float>(shown), count));

  // Only finished and claimable cells move. The panel redraws in slot order, so the last claimable
  // cell redrawn ends on top: with slots 0 and 2 of three claimable, the order 0, 1, 2 becomes 2,
  // 0, 1. Display order can therefore differ from slot order, and taskIndex tells which slot a
  // cell stands for.
  if (state == EDailyTaskState::ENDED)
    transform()->SetAsLastSibling();
  else if (state == EDailyTaskState::CLAM)
    transform()->SetAsFirstSibling();
}

void DailyTaskCellController::OnClickCollectButton() {
  AudioManager::PlaySound("sfx_button_s");
  // Slot and task id are taken before the claim, so the event names the claimed task whatever the
  // claim does to the slot. The activation points in the event are read after the claim.
  const int slot = taskIndex;
  const int taskId = Model().GetTaskId(slot);
  Model().ClaimDailyTaskReward(slot);
  SetData(slot);
  if (auto* window = DailyTaskController::Get(); window && window->mIsOpen) window->ReloadDailyTaskBonusUi();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAILY_TASK_FINISH, std::to_string(taskId),
                      std::to_string(Model().GetActivation()));
}

void DailyTaskCellController::OnClickAdsButton() {
  AudioManager::PlaySound("sfx_button_s");
  engine::Ref<DailyTaskCellController> self(this);
  NoticeUIData data;
  data.DescString = UIRoot::LocalizePlainText("&key.UI_blazepoint_refresh_tip");
  data.OKButtonText = UIRoot::LocalizePlainText("&key.UI_button_yes");
  data.OKCallback = [self] {
    if (auto* c = self.Get()) c->RefreshTaskByAds();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

void DailyTaskCellController::RefreshTaskByAds() {
  // The callback keeps the slot, not the cell, so it doesn't depend on the cell still being there.
  // The task isn't changed here: DailyTaskController::OnRefreshByVideo does that on receiving the
  // event, and it listens only while its window is open. An unfinished video changes nothing.
  const int slot = taskIndex;
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_RefreshDailyTask,
                                              [slot](bool finished, const std::string&) {
                                                if (!finished) return;
                                                EventDispatcher::Instance()->DispatchEvent(
                                                    std::make_shared<RefreshDailyTaskShowADEvent>(slot));
                                              });
}

void DailyTaskCellController::OnGotoClick() {
  UIManager::Instance()->CloseAllWindows(false);
  if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return;
  RestaurantUtils::FindLevelNewest();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAILY_TASK_PLAY, std::to_string(Model().GetTaskId(taskIndex)));
}

// ---- the list panel ----

DailyTaskItemController* DailyTaskItemController::Create(engine::Transform* parent) {
  engine::GameObject* node = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  if (node) UIRoot::LocalizePlainTexts(node);
  return node ? node->AddComponent<DailyTaskItemController>() : nullptr;
}

void DailyTaskItemController::Awake() {
  view.FindChildren(transform(), true);  // a missing child is logged with its path
  for (int slot = 0; slot < Model().GetMaxDailyTaskNum(); ++slot)
    if (auto* cell = DailyTaskCellController::Create(view.Content.Get())) taskCells.emplace_back(cell);
  timeLeft_ = 0;
  UpdateTime();
}

void DailyTaskItemController::OnDestroy() {
  // The cells are destroyed before the layouts they came from are released. HasInstance covers a
  // shutdown in which the resources manager is already gone.
  for (auto& cell : taskCells)
    if (auto* c = cell.Get()) engine::Destroy(c->gameObject());
  taskCells.clear();
  using CorvaneKit::Asset::ResourcesManager;
  if (ResourcesManager::HasInstance()) {
    ResourcesManager::Instance()->ReleaseRes(kLayout);
    ResourcesManager::Instance()->ReleaseRes(kCellLayout);
  }
}

void DailyTaskItemController::Update() {
  // Counts down to the next redraw of the clock. UpdateTime sets it back to 1, so the text is
  // rebuilt about once a second instead of each frame.
  timeLeft_ -= engine::Time::DeltaTime();
  if (timeLeft_ <= 0) UpdateTime();
}

void DailyTaskItemController::ReloadDailyTaskUi() {
  for (size_t i = 0; i < taskCells.size(); ++i)
    if (auto* cell = taskCells[i].Get()) cell->SetData(static_cast<int>(i));
}

void DailyTaskItemController::UpdateTime() {
  timeLeft_ = 1;
  // Milliseconds are cut to whole seconds: 3661500 becomes 3661, which is 1 hour, 1 minute and 1
  // second.
  const auto seconds = static_cast<int32_t>(Model().GetRefreshTime() / 1000);
  SetText(view.TimeText.Get(), CorvaneKit::Utils::GetTimeString("%hh:%mm:%ss", seconds));
}

// ---- the window ----

DailyTaskController* DailyTaskController::Get() {
  return dynamic_cast<DailyTaskController*>(UIManager::Instance()->GetUIWindow<UIWindow>(kPath));
}

DailyTaskController* DailyTaskController::Open() {
  return dynamic_cast<DailyTaskController*>(UIManager::Instance()->OpenWindow(kPath, UIWindowType::PopupTip));
}

DailyTaskController::View::View() {
  Bind("DailyTask", Panel);
  Bind("DailyTask/close", CloseButton);
  Bind("DailyTask/help", HelpButton);
  Bind("DailyTask/BG/ShowGroup", ShowGroup);
  Bind("DailyTask/BG/ButtonGroup/ToggleGroup/FixedToggle", FixedToggle);
  Bind("DailyTask/BG/ButtonGroup/ToggleGroup/ActivityToggle", ActivityToggle);
}
bool DailyTaskController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void DailyTaskController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  panel_ = _view.Panel;
  engine::Ref<DailyTaskController> self(this);
  OnClick(_view.CloseButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnClickCloseButton();
  });
  OnClick(_view.HelpButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnHelpClick();
  });
  // Without its group the panels go under the window itself (the bind logged it).
  engine::Transform* group = _view.ShowGroup ? _view.ShowGroup.Get() : transform();
  taskMain = engine::Ref<DailyTaskItemController>(DailyTaskItemController::Create(group));
  activation = engine::Ref<DailyTaskActivationController>(DailyTaskActivationController::Create(group, this));
  tasksToggle_ = _view.FixedToggle;
  pointsToggle_ = _view.ActivityToggle;
  if (auto* t = tasksToggle_.Get())
    t->onValueChanged.Add([self](bool on) {
      if (auto* w = self.Get(); w && on) w->ShowTab(false);
    });
  if (auto* t = pointsToggle_.Get())
    t->onValueChanged.Add([self](bool on) {
      if (auto* w = self.Get(); w && on) w->ShowTab(true);
    });
}

// Shows one panel and hides the other. The toggles are set without notifying, otherwise they would
// call the handlers from PrivateAwake, which call this method again. The ladder is refreshed
// whenever it is shown, because RefreshActivationUI skips it while hidden.
void DailyTaskController::ShowTab(bool points) {
  if (auto* t = tasksToggle_.Get()) t->SetIsOnWithoutNotify(!points);
  if (auto* t = pointsToggle_.Get()) t->SetIsOnWithoutNotify(points);
  if (auto* main = taskMain.Get()) SetShown(main, !points);
  if (auto* ladder = activation.Get()) {
    SetShown(ladder, points);
    if (points) ladder->Refresh();
  }
}

bool DailyTaskController::PointsTabShown() const {
  auto* ladder = activation.Get();
  return ladder && ladder->gameObject()->ActiveSelf();
}

void DailyTaskController::RefreshActivationUI() {
  if (auto* ladder = activation.Get(); ladder && ladder->gameObject()->ActiveSelf()) ladder->Refresh();
}

// Opens on the task list whichever tab was last shown. upTime is set to 0 before
// ReloadDailyTaskBonusUi so that its Step(0) passes the time check and looks for a new day at
// once; Update then takes over. listening_ keeps a second opening without a close from adding the
// listener twice.
void DailyTaskController::OnOpenWindow(const Args&) {
  if (panel_) CommonUtils::TweenOpen(panel_.Get());
  ShowTab(false);
  ReloadDailyTaskUi();
  upTime = 0;
  ReloadDailyTaskBonusUi();
  RefreshActivationUI();
  if (!listening_) {
    EventDispatcher::Instance()->AddEventListener(kRefreshEvent, this, &DailyTaskController::OnRefreshByVideo);
    listening_ = true;
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAILY_TASK_OPEN);
}

void DailyTaskController::OnCloseWindow(bool) {
  // OnDestroy calls this again, so it has to bear a second run: listening_ is false by then and
  // nothing is removed twice.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshEvent, this, &DailyTaskController::OnRefreshByVideo);
  listening_ = false;
}

// Unhooks the listener first, so no video event reaches a window being torn down. The sprites are
// taken off the images before the unload, so that these images no longer hold them.
void DailyTaskController::OnDestroy() {
  OnCloseWindow(true);
  if (auto* panel = taskMain.Get()) engine::Destroy(panel->gameObject());
  taskMain = {};
  for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
  engine::Resources::UnloadUnusedAssets();
}

void DailyTaskController::Update() {
  if (mIsOpen) Step(engine::Time::DeltaTime());
}

// upTime climbs from -1, and the checks run once it reaches 0. Subtracting 1 instead of resetting
// keeps the remainder: -0.01 plus a frame of 0.03 gives 0.02, then -0.98, so the beat doesn't
// drift. After a long frame the checks run on successive frames until upTime is negative again.
// Step(0) adds no time and so checks only when upTime isn't below 0.
void DailyTaskController::Step(float dt) {
  upTime += dt;
  if (upTime < 0) return;
  upTime -= 1;
  Model().CheckData();
  Model().DrawBonusAfterRenewal();  // a new day, a new bonus
  // The flag lives in the model and is cleared only after both tabs had their redraw, so a day
  // change flagged while this window was closed can still be picked up by the first Step after
  // opening.
  if (Model().IsRefreshDayed) {
    ReloadDailyTaskUi();
    RefreshActivationUI();
    Model().IsRefreshDayed = false;
  }
}

void DailyTaskController::ReloadDailyTaskUi() {
  if (auto* main = taskMain.Get()) main->ReloadDailyTaskUi();
}

void DailyTaskController::ReloadDailyTaskBonusUi() { Step(0); }

void DailyTaskController::OnHelpClick() { UIManager::Instance()->OpenWindow(kHelpPath, UIWindowType::PopupTip); }

// Shows what a stage gives without claiming it. Types and counts are two lists split at semicolons
// and paired by position; with two types and the count text "5", the first gets 5 and the second
// 0. The map orders rewards by parsed id, and an id that occurs twice keeps its last count.
void DailyTaskController::OnActivationCellClick(int configId, engine::Transform* t) {
  const auto row = Model().GetActivationConfig(configId);
  if (!row || !t) return;
  const auto ids = Split(row->RewardType(), ';');
  const auto counts = Split(row->RewardCount(), ';');
  std::map<int, int> rewards;
  for (size_t i = 0; i < ids.size(); ++i)
    rewards[MailModel::ParseRewardId(CommonUtils::StringToInt(ids[i]))] =
        i < counts.size() ? CommonUtils::StringToInt(counts[i]) : 0;
  if (auto* tip = TipRewardController::Open()) tip->ShowTipMsg(rewards, t, 1);
}

// An unknown stage or one that isn't claimable returns false before the model's claim is reached,
// so a late tap claims nothing. The callback holds a Ref because it may run after the window is
// gone.
bool DailyTaskController::CheckGetActivationReward(int configId, int index) {
  if (!Model().GetActivationConfig(configId) ||
      Model().GetActivationState(configId) != DailyTaskModel::ActivationStageState::CanClaim)
    return false;
  engine::Ref<DailyTaskController> self(this);
  return Model().ClaimActivationReward(configId, index, [self] {
    if (auto* w = self.Get()) w->RefreshActivationUI();
  });
}

// ---- the points ladder and the daily bonus ----

DailyTaskActivationController* DailyTaskActivationController::Create(engine::Transform* parent,
                                                                     DailyTaskController* window) {
  engine::GameObject* node = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  // The window works on without its points tab: activation stays empty, and ShowTab and
  // RefreshActivationUI skip it.
  if (!node) {
    engine::Debug::LogError("[DailyTask] the points tab's layout " + std::string(kLayout) + " does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(node);
  node->SetActive(false);
  auto* ladder = node->AddComponent<DailyTaskActivationController>();
  ladder->window = engine::Ref<DailyTaskController>(window);
  ladder->PointsText = Bind<engine::Text>(node, "__PointsText");
  ladder->PointsSlider = Bind<engine::Slider>(node, "__PointsSlider");
  ladder->BonusText = Bind<engine::Text>(node, "BonusGroup/__BonusText");
  ladder->BonusStateText = Bind<engine::Text>(node, "BonusGroup/__BonusStateText");
  ladder->BonusClaimButton = Bind<engine::Button>(node, "BonusGroup/__BonusClaimButton");
  engine::Ref<DailyTaskActivationController> self(ladder);
  OnClick(ladder->BonusClaimButton.Get(), [self] {
    if (auto* l = self.Get()) l->OnBonusClaimClick();
  });
  ladder->BuildStages();
  return ladder;
}

// Builds the stage cells once; Refresh later changes only their marks. A null row is skipped, so a
// cell's position is its index in stages, not in the config: rows A, null, B get positions 0 and
// 1. The click handlers keep that position, so stages must not be reordered afterwards.
void DailyTaskActivationController::BuildStages() {
  engine::GameObject* group = gameObject()->Find("__Stages");
  const auto& rows = GameConfigManager::Instance()->BlazePointConfigs;
  if (!group || !rows) return;
  engine::Ref<DailyTaskActivationController> self(this);
  for (const auto& row : *rows) {
    if (!row) continue;
    engine::GameObject* node = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kCellLayout, group);
    if (!node) break;
    UIRoot::LocalizePlainTexts(node);
    const size_t position = stages.size();
    stages.push_back({row->Id(), engine::Ref<engine::GameObject>(node)});
    SetText(Bind<engine::Text>(node, "__PointText").Get(), std::to_string(row->RequirePoint()));
    OnClick(node->GetComponent<engine::Button>(), [self, position] {
      if (auto* l = self.Get()) l->OnStageClick(position);
    });
  }
}

void DailyTaskActivationController::Refresh() {
  StorageCook* cook = Cook();
  // A bonus is drawn when none is yet.
  if (cook && cook->CurrentTaskBonusId() == 0 && !cook->LastTaskBonusClaimed()) Model().RefreshDailyBonus();
  const int points = Model().GetActivation();
  const int top = Model().GetMaxActivationNeedValue();
  // The text shows the true points while the bar stops at full: 120 of 100 reads 120/100 with the
  // bar at 1. Without a top value the text is the points alone and the bar is empty.
  SetText(PointsText.Get(), top > 0 ? std::to_string(points) + "/" + std::to_string(top) : std::to_string(points));
  if (auto* bar = PointsSlider.Get())
    bar->SetValue(top > 0 ? std::min(1.f, static_cast<float>(points) / static_cast<float>(top)) : 0.f);
  for (const StageCell& cell : stages) {
    engine::GameObject* node = cell.node.Get();
    if (!node) continue;
    const auto state = Model().GetActivationState(cell.configId);
    if (auto* glow = node->Find("__ClaimableImage"))
      glow->SetActive(state == DailyTaskModel::ActivationStageState::CanClaim);
    if (auto* done = node->Find("__ClaimedImage")) done->SetActive(state == DailyTaskModel::ActivationStageState::Claimed);
  }
  // A row can exist only if cook does, so the code below may use cook whenever row is set. Without
  // a row the bonus text is cleared and the claim button stays hidden.
  const auto row = cook ? Model().GetDailyTaskBonusCfg(cook->CurrentTaskBonusId()) : nullptr;
  const auto bonus = Model().GetDailiTaskBonusState();
  SetText(BonusText.Get(), row ? "x" + std::to_string(cook->CurrentTaskBonusCount()) : std::string());
  const char* key = bonus == EDailyTaskBonusState::ENDED  ? "&key.UI_dailytask_bonus_ended"
                    : bonus == EDailyTaskBonusState::CLAM ? "&key.UI_dailytask_bonus_ready"
                                                          : "&key.UI_dailytask_bonus_ontask";
  SetText(BonusStateText.Get(), UIRoot::LocalizePlainText(key));
  SetShown(BonusClaimButton.Get(), row && bonus == EDailyTaskBonusState::CLAM);
}

// A claimable stage is claimed; any other opens the tip with its rewards. The index handed to the
// claim cycles through 0 to 3, so position 5 gives 1. Refresh follows directly, so the marks don't
// wait for the claim's callback.
void DailyTaskActivationController::OnStageClick(size_t position) {
  if (position >= stages.size()) return;
  const StageCell& cell = stages[position];
  auto* w = window.Get();
  if (!w) return;
  if (Model().GetActivationState(cell.configId) == DailyTaskModel::ActivationStageState::CanClaim) {
    w->CheckGetActivationReward(cell.configId, static_cast<int>(position % 4));
    Refresh();
    return;
  }
  if (engine::GameObject* node = cell.node.Get()) w->OnActivationCellClick(cell.configId, node->transform());
}

void DailyTaskActivationController::OnBonusClaimClick() {
  // The state is asked again at the tap, since it may have changed after the button was drawn.
  if (Model().GetDailiTaskBonusState() != EDailyTaskBonusState::CLAM) return;
  AudioManager::PlaySound("sfx_button_s");
  Model().ClaimDailyTaskBonusReward();
  Refresh();
}

void DailyTaskController::OnClickCloseButton() {
  engine::Ref<DailyTaskController> self(this);
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, true);
  };
  if (panel_)
    CommonUtils::TweenClose(panel_.Get(), close);
  else
    close();
}

// TaskID carries the slot number, which is what RefreshTaskByAds puts in the event. The old task
// id is read before the exchange, because afterwards the slot yields only its current one, and the
// analytics event reports both.
void DailyTaskController::OnRefreshByVideo(BaseEvent& e) {
  auto* ev = dynamic_cast<RefreshDailyTaskShowADEvent*>(&e);
  if (!ev) return;
  const int slot = ev->TaskID;
  const int oldId = Model().GetTaskId(slot);
  Model().RefreshOneDailyTask(slot);
  ReloadDailyTaskUi();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAILY_TASK_REFRESH, std::to_string(oldId),
                      std::to_string(Model().GetTaskId(slot)));
}

// ---- help ----

void DailyTaskHelpController::PrivateAwake() {
  // The function-local static registers the handler once per process, however many help windows
  // are opened. Animation events find it by this name, so the two must match.
  static const bool registered = [] {
    engine::AnimationEvents::Register<DailyTaskHelpController>("OnAnimationFinished",
                                                               &DailyTaskHelpController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
  m_View.FindChildren(transform(), true);  // a missing child is logged with its path
  engine::Ref<DailyTaskHelpController> self(this);
  OnClick(m_View.Button.Get(), [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
}

void DailyTaskHelpController::OnOpenWindow(const Args&) {
  // Taps wait for the opening animation; without an animator nothing would end it.
  m_CanClose = false;
  // If the animator, the state or the playback is missing, the finish is called at once; otherwise
  // the clip's event is awaited. m_CanClose is cleared beforehand so that it can't undo such an
  // immediate finish.
  engine::Animator* animator = m_View.Animator.Get();
  if (!animator || !animator->HasState(kHelpOpenClip) || !animator->Play(kHelpOpenClip, 0.f)) OnAnimationFinished();
}

void DailyTaskHelpController::OnCloseClick() {
  if (m_CanClose) CloseWindowWithinUIMgr(true, false);
}

// ---- the ladder reward window ----

DailyTaskRewardController::View::View() {
  Bind("Button", Button);
  Bind("__GiftGroup/__GiftRewardCell1", GiftRewardCell1);
  Bind("__GiftGroup/__GiftRewardCell2", GiftRewardCell2);
  Bind("__GiftGroup/__GiftRewardCell3", GiftRewardCell3);
  Bind("__GiftGroup/__GiftRewardCell4", GiftRewardCell4);
  Bind("Content", Content);
}
bool DailyTaskRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void DailyTaskRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<DailyTaskRewardController> self(this);
  OnClick(_view.Button.Get(), [self] {
    if (auto* w = self.Get()) w->OnOkClick();
  });
  _boxList = {_view.GiftRewardCell1, _view.GiftRewardCell2, _view.GiftRewardCell3, _view.GiftRewardCell4};
}

// Expects three arguments: reward indexes, amounts and the number of the gift box. The boxes are
// hidden first, so a gift number outside 0 to 3, or one not packed as an int, leaves none shown.
// Indexes and amounts are paired by position, which is why lists of different lengths show no
// items at all.
void DailyTaskRewardController::OnOpenWindow(const Args& objs) {
  if (objs.size() < 3) return;
  for (auto& box : _boxList) SetShown(box.Get(), false);
  const int* gift = ArgAs<int>(objs, 2);
  if (gift && *gift >= 0 && *gift < static_cast<int>(_boxList.size()))
    SetShown(_boxList[static_cast<size_t>(*gift)].Get(), true);
  const auto* indexes = ArgAs<std::vector<int>>(objs, 0);
  const auto* amounts = ArgAs<std::vector<int>>(objs, 1);
  if (!indexes || !amounts || indexes->size() != amounts->size()) {
    engine::Debug::LogError("Reward index and num are not same !!!");
    return;
  }
  engine::GameObject* content = _view.Content.Get();
  for (size_t i = 0; i < indexes->size(); ++i) {
    engine::GameObject* item = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kItemLayout, content ? content : gameObject());
    if (!item) continue;
    UIRoot::LocalizePlainTexts(item);
    item->AddComponent<DailyTaskRewardItemController>()->Init((*indexes)[i], (*amounts)[i]);
  }
}

void DailyTaskRewardController::OnOkClick() {
  // The action is moved out first, because closing may destroy the window and the member with it.
  // The member is then set to null, as a moved-from std::function has an unspecified value, and
  // the action runs after the close.
  auto action = std::move(_onCloseAction);
  _onCloseAction = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
}

void DailyTaskRewardItemController::Awake() {
  m_View.FindChildren(transform(), true);  // a missing child is logged with its path
}

// rewardIndex is a position in RewardsConfigs, not a reward id; the id comes from the row and is
// kept for OnDestroy. An index outside the table shows the bare number and leaves m_RewardId at 0,
// which means no flight. Awake must have run before, since the gallery cells come from m_View.
void DailyTaskRewardItemController::Init(int rewardIndex, int num) {
  engine::GameObject* root = gameObject();
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  std::shared_ptr<Config::RewardsConfig> row;
  if (rows && rewardIndex >= 0 && rewardIndex < static_cast<int>(rows->size()))
    row = (*rows)[static_cast<size_t>(rewardIndex)];
  if (auto text = Bind<LocalizeText>(root, "CommonRewardCell/Text"))
    text->SetText(row ? Config::RewardsConfig::ParseRewardNumText(row.get(), num) : std::to_string(num));
  if (auto icon = Bind<engine::Image>(root, "CommonRewardCell/IconImage"); icon && row)
    icon->SetSprite("UICommon/UICommon", row->Image());
  for (engine::GameObject* hidden : {m_View.GalleryCardCell.Get(), m_View.GalleryPuzzleCell.Get()})
    if (hidden) hidden->SetActive(false);
  m_RewardId = row ? row->Id() : 0;
  m_RewardNum = num;
}

// The reward flies off when its item is destroyed, as happens when the reward window goes. The
// start position is read now, while the nodes exist, and the callback gets the id by value because
// the item may be gone when it runs. Type 1 rewards then announce the diamond number as it stands
// at that moment.
void DailyTaskRewardItemController::OnDestroy() {
  if (m_RewardId == 0 || !ui::EffectManager::HasInstance()) return;
  engine::GameObject* icon = gameObject()->Find("CommonRewardCell/IconImage");
  const engine::Vector3 p = icon ? icon->transform()->Position() : transform()->Position();
  const int rewardId = m_RewardId;
  ui::EffectManager::Instance()->FlyReward(rewardId, m_RewardNum, {p.x, p.y}, 0.8f, [rewardId] {
    auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
    if (row && row->Type() == 1)
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  });
}

// ---- the lobby's progress notifier ----

NotifyProgress* TaskProgressController::TempData() const {
  // The result points into the model's list and is valid only until that list changes, so Update
  // asks for it again each frame. It is null when there is no list or the slot has fallen outside
  // it.
  auto& list = Model().LastNotifyProgress;
  if (!list || TempSlot < 0 || TempSlot >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(TempSlot)];
}

void TaskProgressController::Start() {
  engine::GameObject* panel = gameObject()->Find("TaskProgress");
  if (!panel) panel = gameObject();
  ProgresBar = Bind<engine::Slider>(panel, "Slider");
  ProgresBarText = Bind<LocalizeText>(panel, "Slider/Fill Area/Number");
  TitleText = Bind<LocalizeText>(panel, "Text1");
  DesText = Bind<LocalizeText>(panel, "Text2");
  IconImage = Bind<engine::Image>(panel, "Image1");
  // Only a separate child is hidden; when this object serves as the panel, hiding it would switch
  // off the controller too.
  if (panel != gameObject()) panel->SetActive(false);
  StartAnim();
  EventDispatcher::Instance()->AddEventListener(kProgressEvent, this, &TaskProgressController::OnProgress);
  listening_ = true;
}

void TaskProgressController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kProgressEvent, this, &TaskProgressController::OnProgress);
  listening_ = false;
}

void TaskProgressController::OnProgress(BaseEvent&) { StartAnim(); }

// Starts the first entry whose saved progress is ahead of what was last shown. Calls during an
// animation return at once, and Update searches the list again when it ends, so progress that came
// meanwhile is still found. An entry already shown at its full count is passed over: with count 4,
// last 4 and progress 6, nothing starts.
void TaskProgressController::StartAnim() {
  auto& list = Model().LastNotifyProgress;
  if (IsAnimationning || !list) return;
  StorageCook* cook = Cook();
  if (!cook) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const NotifyProgress& entry = (*list)[i];
    const int taskId = Model().GetTaskId(entry.TaskIndex);
    const auto row = Model().GetOneTaskCfg(taskId);
    if (entry.TaskIndex < 0 || entry.TaskIndex >= cook->LastTaskCookingProgress.Count()) continue;
    const auto p = static_cast<float>(cook->LastTaskCookingProgress[entry.TaskIndex]);
    if (!(entry.LastProgress < p && entry.LastProgress < static_cast<float>(row->Count()))) continue;
    TempSlot = static_cast<int>(i);
    // RemainingTime counts elapsed time up from 0, in spite of its name. A pauseLeft_ below 0
    // means the pause after the fill hasn't begun.
    RemainingTime = 0;
    pauseLeft_ = -1;
    StartValue = entry.LastProgress;
    // The fill ends at the task's count: last 2, progress 5 and count 4 animate from 2 to 4.
    EndValue = std::min(p, static_cast<float>(row->Count()));
    IsAnimationning = true;
    if (engine::GameObject* panel = gameObject()->Find("TaskProgress")) panel->SetActive(true);
    if (auto* title = TitleText.Get()) title->SetText(Localized(row->Name()));
    if (auto* description = DesText.Get()) description->SetText(LocalizedWith(row->Desc(), row->Count()));
    if (IconImage) IconImage->SetSprite(Model().GetIconSpriteFrame(taskId));
    return;
  }
}

// Plays one entry in two phases: the bar fills from StartValue to EndValue, then the panel stays
// for kPause seconds before it hides. The shown value is written back to LastProgress in the
// model's list, which keeps StartAnim from picking the same progress again.
void TaskProgressController::Update() {
  if (!IsAnimationning) return;
  NotifyProgress* entry = TempData();
  if (!entry) {
    IsAnimationning = false;
    return;
  }
  const float dt = engine::Time::DeltaTime();
  RemainingTime += dt;
  const int count = Model().GetOneTaskCfgCount(Model().GetTaskId(entry->TaskIndex));
  if (entry->LastProgress < EndValue) {
    // A fill takes 1 / kFillSpeed seconds whatever its span: going from 2 to 4, half that time
    // gives 3. The min makes it land exactly on EndValue, and the text rounds down, so 2.7 of 4
    // reads 2/4.
    entry->LastProgress = std::min(StartValue + (EndValue - StartValue) * RemainingTime * kFillSpeed, EndValue);
    if (auto* number = ProgresBarText.Get())
      number->SetText(std::to_string(static_cast<int>(std::floor(entry->LastProgress))) + "/" + std::to_string(count));
    if (ProgresBar) ProgresBar->SetValue(TaskBarValue(entry->LastProgress, count));
    if (entry->LastProgress < EndValue) return;
  }
  entry->LastProgress = EndValue;
  if (pauseLeft_ < 0) {
    pauseLeft_ = kPause;
    return;
  }
  pauseLeft_ -= dt;
  if (pauseLeft_ > 0) return;
  pauseLeft_ = -1;
  if (engine::GameObject* panel = gameObject()->Find("TaskProgress")) panel->SetActive(false);
  // Cleared before StartAnim, which returns while it is set. The panel is hidden earlier still, so
  // that a following entry can show it again.
  IsAnimationning = false;
  StartAnim();
}

}  // namespace Corvane
