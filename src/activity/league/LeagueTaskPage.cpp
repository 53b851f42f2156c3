/*
 * Builds and drives the task cells and stage gift boxes of the league's main window. A cell keeps
 * only a task id and asks the game controller for the task each time, so a dropped task reads as
 * missing instead of dangling. A running task of kPassLeagueType calls its cell back when its
 * value changes; the cell then redraws, may change its place in the list and refreshes the boxes.
 * Claims go through the game controller, whose callback starts the display: a flight of points by
 * way of the main window, or just the finish animation.
 */
#include "activity/league/LeagueTaskPage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderBoardActivityBI.h"
#include "activity/league/LeaderBoardTask.h"
#include "activity/league/LeagueWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LeaderBoardConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gallery/GalleryUtils.h"
#include "storage/StorageLeaderboardRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardTaskCellController, UILeaderboardTaskCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardTaskProccessRewardController,
                             UILeaderboardTaskProccessRewardController);

namespace Corvane {

namespace {

// The main window's rank check starts with a 0.6 second scroll right after this flight is
// launched, so the check can begin before the points land.
constexpr float kPointsFlightSeconds = 1.0f;

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }

// Accepts null because a layout may lack a bound node; the missing part is then simply not shown.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Raised for a task that became claimable, a claimed task and a taken stage gift: the moments on
// this page when the set of open rewards changes.
void RaiseTaskRewardChange() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<LeaderBoardTaskRewardChangeEvent>());
}

// Drops the depth, since the flight works with two-dimensional points. The transform must not be
// null.
engine::Vector2 WorldPoint(const engine::Transform* t) {
  const engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

}  // namespace

// ---- bindings -----------------------------------------------------------------------------

UILeaderboardTaskCellView::UILeaderboardTaskCellView() {
  // The empty path binds the cell's root, and the others are node paths below it. They must match
  // the layout letter by letter, the leading underscores included, or the reference has no node to
  // find.
  Bind("", RectTransform, Animator);
  Bind("Root/Slider", SliderObject, SliderSlider);
  Bind("Root/Slider/__SliderText", SliderTextObject, SliderTextRectTransform, SliderTextTextMesh);
  Bind("Root/__TaskText", TaskTextObject, TaskTextRectTransform, TaskTextTextMesh);
  Bind("Root/__GiftButton", GiftButtonObject, GiftButtonRectTransform);
  Bind("Root/__GiftButton/__Icon", IconObject, IconRectTransform, IconImage);
  Bind("Root/__GiftButton/__NumberText", NumberTextObject, NumberTextRectTransform, NumberTextTextMesh);
  Bind("Root/ButtonGroup/ReceiveButton", ReceiveButtonObject, ReceiveButtonButton);
  Bind("Root/ButtonGroup/ReceiveButton/__Label", ReceiveLabelObject, ReceiveLabelRectTransform, ReceiveLabelTextMesh);
  Bind("Root/ButtonGroup/GoToButton", GoToButtonObject, GoToButtonButton);
  Bind("Root/ButtonGroup/GoToButton/__Label", GoToLabelObject, GoToLabelRectTransform, GoToLabelTextMesh);
  Bind("Root/__OKGroup", OKGroupObject, OKGroupRectTransform);
}

bool UILeaderboardTaskCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTaskPlayerCellView::UILeaderboardTaskPlayerCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/__BGSelf", BGSelfImage);
  // The odd spelling is part of the node's path, so it can only change together with the layout.
  Bind("Root/LeaderGroup/__MedaIonImage", MedaIonImageImage);
  Bind("Root/LeaderGroup/__ListText", ListTextTextMesh);
  Bind("Root/__PlayerNameText", PlayerNameTextText);
  Bind("Root/IntegralGroup/__IntegralText", IntegralTextTextMesh);
}

bool UILeaderboardTaskPlayerCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- task cell ----------------------------------------------------------------------------

LeaderBoardTask* UILeaderboardTaskCellController::Task() const {
  // Looked up anew on each call and null once the model has dropped the task. Callers should not
  // keep the pointer past the current call.
  const auto& tasks = League().GetCurrentTask();
  auto it = tasks.find(taskId_);
  return it == tasks.end() ? nullptr : it->second.get();
}

int UILeaderboardTaskCellController::TaskState() const {
  const LeaderBoardTask* task = Task();
  // A dropped task counts as taken, so the search for running cells in OnTaskValueChanged passes
  // over its cell.
  return task ? task->State : LeaderBoardTask::kTaken;
}

void UILeaderboardTaskCellController::Init(LeaderBoardTask* task, UILeaderboardMainController* maincc) {
  if (!task) return;
  // Only the id is stored. It must be set before RefreshUI below, which finds the task through it.
  taskId_ = task->TaskId;
  mainController = maincc;
  _view.FindChildren(transform(), false);
  if (engine::Button* go = _view.GoToButtonButton.Get()) go->onClick.Add([this] { OnGoToClick(); });
  if (engine::Button* receive = _view.ReceiveButtonButton.Get()) receive->onClick.Add([this] { OnReceiveReward(); });
  _animator = gameObject()->GetComponent<engine::Animator>();
  // Only a running task of this one type reports its changes to the cell. Cells of other tasks
  // show the state they had when they were built, until something else refreshes them.
  if (task->State == LeaderBoardTask::kRunning && task->Config && task->Config->Type() == kPassLeagueType) {
    engine::Ref<UILeaderboardTaskCellController> self = this;
    // The task holds a single callback, so this assignment replaces an earlier one. The task can
    // outlive the cell, which is why the callback tests a Ref instead of using the bare pointer.
    task->OnValueChangeAction = [self] {
      if (self) self->OnTaskValueChanged();
    };
    hooked_ = true;
  }
  RefreshUI();
}

void UILeaderboardTaskCellController::OnDestroy() {
  // Only a cell that set the callback clears it. When the page is rebuilt, the old cell has to go
  // before the new one hooks the same task; the other way round, this would wipe the new cell's
  // callback.
  if (!hooked_) return;
  if (LeaderBoardTask* task = Task()) task->OnValueChangeAction = nullptr;
  hooked_ = false;
}

void UILeaderboardTaskCellController::RefreshUI() {
  const LeaderBoardTask* task = Task();
  // Without a task or its config row the cell keeps its last look.
  if (!task || !task->Config) return;
  const auto& config = *task->Config;
  const int count = config.Count();
  // The cast comes before the division, so 3 of 4 gives 0.75 and not 0. Progress past the goal is
  // capped, 7 of 5 filling the bar, and a goal of 0 counts as reached.
  if (engine::Slider* slider = _view.SliderSlider.Get())
    slider->SetValueWithoutNotify(count > 0 ? std::clamp(static_cast<float>(task->Proccess) / count, 0.f, 1.f) : 1.f);
  if (LocalizeText* text = _view.TaskTextTextMesh.Get(); text && !config.Desc().empty()) {
    std::string desc = UIRoot::LocalizePlainText(config.Desc());
    // Puts the goal in place of the first placeholder, whose three characters are the length
    // passed to replace. A text without one is shown unchanged.
    if (auto at = desc.find("{0}"); at != std::string::npos) desc.replace(at, 3, std::to_string(count));
    text->SetText(desc);
  }
  if (LocalizeText* text = _view.SliderTextTextMesh.Get())
    text->SetText(std::to_string(task->Proccess) + "/" + std::to_string(count));

  engine::GameObject* ok = _view.OKGroupObject.Get();
  switch (task->State) {
    case LeaderBoardTask::kTaken:
      // The animator is switched off here, so this branch must not run while the finish animation
      // is still wanted. A claim made on the page therefore calls PlayFinish and not RefreshUI.
      if (_animator) _animator->SetEnabled(false);
      Show(ok, true);
      if (ok) Show(ok->Find("play"), false);
      Show(_view.ReceiveButtonObject.Get(), false);
      Show(_view.GoToButtonObject.Get(), false);
      Show(_view.GiftButtonObject.Get(), false);
      // Leaves before the reward icon is filled, as the gift button that carries it has just been
      // hidden.
      return;
    case LeaderBoardTask::kComplete:
      Show(ok, false);
      Show(_view.ReceiveButtonObject.Get(), true);
      Show(_view.GoToButtonObject.Get(), false);
      Show(_view.GiftButtonObject.Get(), true);
      break;
    case LeaderBoardTask::kRunning:
      Show(ok, false);
      Show(_view.ReceiveButtonObject.Get(), false);
      Show(_view.GoToButtonObject.Get(), true);
      Show(_view.GiftButtonObject.Get(), true);
      break;
    default:
      return;
  }
  // Both lists are tested because front() on an empty one is undefined. Only the first reward of a
  // task is shown.
  if (!config.Reward().empty() && !config.RewardCount().empty())
    CommonUtils::SetRewardIconAndCountAuto(_view.IconImage.Get(), config.Reward().front(), config.RewardCount().front(),
                                           _view.NumberTextTextMesh.Get(), false, -1, "x");
}

void UILeaderboardTaskCellController::OnTaskValueChanged() {
  if (!mainController) return;
  RefreshUI();
  if (TaskState() != LeaderBoardTask::kComplete) return;
  // A task that became claimable moves ahead of the running ones.
  if (engine::Transform* page = transform()->Parent()) {
    // Children come in sibling order, so the first match is the topmost running cell. Children
    // without a cell controller, this cell and cells of dropped, taken or claimable tasks are
    // passed over.
    for (int i = 0; i < page->ChildCount(); ++i) {
      auto* cell = page->GetChild(i)->gameObject()->GetComponent<UILeaderboardTaskCellController>();
      if (!cell || cell == this || cell->TaskState() != LeaderBoardTask::kRunning) continue;
      transform()->SetSiblingIndex(cell->transform()->GetSiblingIndex());
      break;
    }
  }
  if (UILeaderboardTaskProccessRewardController* boxes = mainController->TaskProccessRewardController.Get())
    boxes->RefreshUI();
  RaiseTaskRewardChange();
}

void UILeaderboardTaskCellController::OnGoToClick() {
  const LeaderBoardTask* task = Task();
  if (!task || !task->Config) return;
  const int type = task->Config->Type();
  // Must be tested before the range below, which also contains 3 and would send the player to a
  // restaurant. Types outside 1 to 10 do nothing.
  if (type == 3)
    LotteryOpen();
  else if (type >= 1 && type <= 10)
    GoToLevel();
}

void UILeaderboardTaskCellController::GoToLevel() {
  LeagueOpenLastRestaurantEntry();
  LeaderBoardActivityBI::GoTo(taskId_);
}

void UILeaderboardTaskCellController::LotteryOpen() {
  // The window that holds this cell is closed first, and nothing of the cell is read afterwards.
  if (mainController) mainController->CloseWindowWithinUIMgr(true);
  GalleryUtils::OpengGalleryFunctionListPanel(-1, ClientMgr::Instance()->CurrWorldId, false);
}

void UILeaderboardTaskCellController::PlayFinish() {
  // The state is looked up first, so a layout without it skips the animation.
  if (_animator && _animator->HasState(kFinishState)) _animator->Play(kFinishState, 0.0f);
}

void UILeaderboardTaskCellController::OnReceiveReward() {
  engine::Ref<UILeaderboardTaskCellController> self = this;
  // The callback does the whole display; this method shows nothing by itself when the claim is
  // refused.
  League().TryGetTaskReward(taskId_, [self](int rewardId, int amount) {
    if (!self) return;
    // Blocks a second press while the points fly, since the button stays visible until the finish
    // animation or a rebuild.
    if (engine::Button* receive = self->_view.ReceiveButtonButton.Get()) receive->interactable = false;
    UILeaderboardMainController* main = self->mainController.Get();
    // Only league points are flown to the player's row, which the window must first scroll into
    // view. Other rewards, or a window already gone, go straight to the finish animation.
    if (rewardId == LeadBoardGameController::kScoreRewardId && main) {
      self->StartRoutine(main->TryScorllToMinePos([self, amount](engine::Transform* score) {
        if (!self) return;
        // Aims at the icon's parent if there is one. The icon is null when the window has no cell
        // for the player, and the claim then ends without a flight.
        engine::Transform* to = score && score->Parent() ? score->Parent() : score;
        engine::Image* icon = self->_view.IconImage.Get();
        UILeaderboardMainController* window = self->mainController.Get();
        if (!to || !icon || !window || amount <= 0) {
          self->PlayFinish();
          return;
        }
        const engine::Canvas* canvas = window->gameObject()->GetComponent<engine::Canvas>();
        // Ten above the window's canvas so the points fly in front of it: a canvas at 100 gives
        // 110. Without a canvas the base is 0.
        const int order = (canvas ? canvas->sortingOrder : 0) + 10;
        const bool flying = ui::EffectManager::Instance()->FlyEffectImageToPos(
            WorldPoint(icon->transform()), WorldPoint(to), order, kPointsFlightSeconds, amount, LeadBoardDefine::LEADERBOARD_LEAGUE_CUSTOMER_ICON,
            [self] {
              if (self) self->PlayFinish();
            },
            true, LeadBoardDefine::LEADERBOARD_ATLAS);
        // A flight that did not start will not land, so the finish animation is played here
        // instead.
        if (!flying) self->PlayFinish();
      }));
    } else {
      self->PlayFinish();
    }
    // Raised at once, without waiting for the scroll or the flight, because the reward is already
    // claimed.
    RaiseTaskRewardChange();
  });
}

// ---- stage gift boxes -----------------------------------------------------------------------

void UILeaderboardTaskProccessRewardController::Init(UILeaderboardMainController* main,
                                                     const std::array<Box, kBoxes>& boxes, engine::Slider* slider) {
  _mainUI = main;
  boxes_ = boxes;
  proccessSlider = slider;
  for (int i = 0; i < kBoxes; ++i) {
    const Box& box = boxes_[static_cast<size_t>(i)];
    // Stays null for a box without a button. Such a box takes no clicks and RefreshUI plays
    // nothing on it.
    giftAnimator_[static_cast<size_t>(i)] =
        box.button ? box.button->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (box.button) box.button->onClick.Add([this, i] { OnClickGift(i); });
  }
  RefreshUI();
}

void UILeaderboardTaskProccessRewardController::RefreshUI() {
  // Capped at a full bar for scores past the last stage. This runs before the table is tested, so
  // the bar moves even without reward rows.
  if (proccessSlider) proccessSlider->SetValueWithoutNotify(std::min(1.f, League().GetTaskProccessRewardProccess()));
  const auto& rows = LeaderBoardConfigManager::Instance()->RewardConfigs;
  const auto* record = LeadBoardGameController::Record();
  if (!rows) return;
  // Boxes and rows are paired by index. With two rows the third box is left as the layout has it,
  // and with five rows the last two are not shown.
  const int n = std::min<int>(kBoxes, static_cast<int>(rows->size()));
  for (int i = 0; i < n; ++i) {
    const auto& row = (*rows)[static_cast<size_t>(i)];
    const Box& box = boxes_[static_cast<size_t>(i)];
    if (box.text) box.text->SetText(std::to_string(row->Schedule()));
    // The required score is written above in any case; a missing record or a score below the row
    // leaves the box closed. With a row at 50, a score of 50 already counts.
    if (!record || record->TaskStageRewardScore() < row->Schedule()) continue;
    if (record->TaskStageRewardReceivedIDs.Contains(row->Id())) {
      Show(box.close.Get(), false);
      Show(box.open.Get(), true);
    } else if (engine::Animator* animator = giftAnimator_[static_cast<size_t>(i)].Get();
               animator && animator->HasState(kCanReceiveState)) {
      animator->Play(kCanReceiveState);
    }
  }
}

void UILeaderboardTaskProccessRewardController::OnClickGift(int index) {
  engine::Ref<UILeaderboardTaskProccessRewardController> self = this;
  // The callback carries the rewards of a taken gift, while the return value tells whether the tip
  // should open instead.
  const bool taken = League().TryGetTaskProccessReward(index, [self](const std::map<int, int>& rewards) {
    if (!self) return;
    const engine::Canvas* canvas =
        self->_mainUI ? self->_mainUI->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    // The boxes are refreshed only from the reward window's callback, so the taken box turns to
    // its open icon at that point and not at the click.
    CommonGetRewardController::Open(rewards, canvas, [self] {
      if (self) self->RefreshUI();
    });
    RaiseTaskRewardChange();
  });
  if (taken) return;
  // The clamp only guards the array access. Type 1 tells the tip to read the number as a stage
  // gift index and not as a league id.
  const Box& box = boxes_[static_cast<size_t>(std::clamp(index, 0, kBoxes - 1))];
  if (box.gift) LeaderboardTipsRewardController::Open(index, 1, box.gift->transform(), 0, 10);
}

}  // namespace Corvane
