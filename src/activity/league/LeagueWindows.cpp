#include "activity/league/LeagueWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activity/league/LeaderBoardActivityBI.h"
#include "activity/league/LeaderBoardModel.h"
#include "app/AtlasUtils.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LeaderBoardConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "gallery/GalleryUtils.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardNoticeController, LeaderboardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardHelpController, LeaderboardHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardPromotionNoticeController, LeaderboardPromotionNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardChampionNoticeController, LeaderboardChampionNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardMainUIIconController, LeaderboardMainUIIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardTipsRewardController, LeaderboardTipsRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardMainController, UILeaderboardMainController);

namespace Corvane {

namespace {

constexpr const char* kAtlas = "UILeaderboard2021Atlas/UILeaderboard2021Atlas";
constexpr const char* kTaskRewardStateChange = "LEADERBOARD_TASK_REWARDSTATE_CHANGE";

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }
LeaderBoardConfigManager& Tables() { return *LeaderBoardConfigManager::Instance(); }

std::string Format(const std::string& key, const std::string& value) {
  std::string text = UIRoot::LocalizePlainText(key);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetLabel(engine::GameObject* node, const std::string& value) {
  if (!node) return;
  if (auto* localized = node->GetComponent<LocalizeText>())
    localized->SetText(value);
  else if (auto* text = node->GetComponent<engine::Text>())
    text->SetText(value);
}

void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

engine::GameObject* Child(engine::GameObject* root, const char* path) { return root ? root->Find(path) : nullptr; }

// On the world map, opens the level entry of the last restaurant that is not locked.
void OpenLastRestaurantEntry() {
  if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return;
  WorldController* world = ClientMgr::Instance()->WorldController;
  if (!world) return;
  const auto& nodes = world->RestaurantControllers;
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    RestaurantController* node = it->Get();
    if (!node || !node->restaurantModel || node->restaurantModel->RestauState == RestaurantState::Locked) continue;
    node->OnBtnOpenRestaurant("lobby");
    return;
  }
}

}  // namespace

void InstallLeagueWindows() {
  auto& w = LeadBoardGameController::GetWindows();
  w.openNotice = [] {
    UIManager::Instance()->OpenWindow<LeaderboardNoticeController>(LeagueWindowPaths::kNotice, UIWindowType::PopupTip,
                                                                   UIWindow::Args{true});
  };
  w.openPromotion = [](std::function<void()> close) { LeaderboardPromotionNoticeController::Open(std::move(close)); };
  w.openChampion = [](std::function<void()> close) { LeaderboardChampionNoticeController::Open(std::move(close)); };
  w.openMain = [] {
    UIManager::Instance()->OpenWindow<UILeaderboardMainController>(LeagueWindowPaths::kMain, UIWindowType::Normal);
  };
}

// ---- notices ----------------------------------------------------------------------------

void LeaderboardNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.CloseButtonButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  OnClick(view.HelpButtonButton.Get(), [] {
    UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
  });
  if (LeaderBoardModel::Instance()->CanAutoShowHelp()) StartRoutine(AutoHelp());
  LeaderBoardActivityBI::ShowNotice();
}

engine::Routine LeaderboardNoticeController::AutoHelp() {
  co_await engine::WaitForSeconds{0.5};
  UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
}

void LeaderboardNoticeController::OnPlayClick() {
  CloseWindowWithinUIMgr(true);
  League().OpenChosenNotice();
  LeaderBoardActivityBI::ClickPlayButtonOnNotice(1);
}

void LeaderboardHelpController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.Button.Get(), [this] { CloseWindowWithinUIMgr(true); });
  LeaderBoardModel::Instance()->SetHasShowHelp();
}

LeaderboardPromotionNoticeController* LeaderboardPromotionNoticeController::Open(std::function<void()> closeAction) {
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardPromotionNoticeController>(LeagueWindowPaths::kPromotion,
                                                                                         UIWindowType::PopupTip);
  if (window) window->CloseAction = std::move(closeAction);
  return window;
}

void LeaderboardPromotionNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  const int target = League().CalcualMaxPhaseID();
  if (auto row = Tables().GetListConfig(target)) {
    if (auto* icon = view.PromotionIconImage.Get(); icon && !row->Bg6().empty())
      AtlasUtils::SetAtlas(icon, kAtlas, row->Bg6());
    SetText(view.Text1TextMesh.Get(), UIRoot::LocalizePlainText(row->Text()));
  }
  for (const LeaderboardRewardVO& line : League().GetRankingTipsRewardList(target)) {
    engine::GameObject* cell = engine::Resources::InstantiateLayout(
        LeagueWindowPaths::kRewardCell,
        view.RewardsGroupTransform ? view.RewardsGroupTransform->gameObject() : nullptr);
    if (!cell) continue;
    UILeaderboardRewardCellView cellView;
    cellView.FindChildren(cell->transform(), false);
    FillLeagueRewardCell(cellView.TextTextMesh.Get(), cellView.IconImage.Get(), line);
  }
}

void LeaderboardPromotionNoticeController::OnPlayClick() {
  auto action = std::move(CloseAction);
  CloseAction = nullptr;
  CloseWindowWithinUIMgr(true);
  if (action) action();
}

LeaderboardChampionNoticeController* LeaderboardChampionNoticeController::Open(std::function<void()> closeAction) {
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardChampionNoticeController>(LeagueWindowPaths::kChampion,
                                                                                        UIWindowType::PopupTip);
  if (window) window->CloseAction = std::move(closeAction);
  return window;
}

void LeaderboardChampionNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  SetText(view.Text1TextMesh.Get(), Format("&key.UI_league_champion_text", std::to_string(League().Score())));
}

void LeaderboardChampionNoticeController::OnPlayClick() {
  auto action = std::move(CloseAction);
  CloseAction = nullptr;
  CloseWindowWithinUIMgr(true);
  if (action) action();
}

void FillLeagueRewardCell(LocalizeText* text, engine::Image* icon, const LeaderboardRewardVO& item) {
  if (item.m_RewardType != 0) return;
  auto row = GameConfigManager::Instance()->GetRewardConfig(item.m_RewardId);
  if (!row) return;  // the layout's look stays
  if (text) text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), item.m_RewardAmount));
  if (icon && !row->Image().empty()) AtlasUtils::SetAtlas(icon, row->AtlasPath(), row->Image());
}

// ---- lobby button -----------------------------------------------------------------------

void LeaderboardMainUIIconController::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Add([] { League().OpenChosenNotice(); });
  reminder_ = gameObject()->Find("Reminder");
  if (engine::GameObject* t = gameObject()->Find("TimerGroup/TimerText")) timer_ = t->GetComponent<engine::Text>();
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
  if (League().UseTask()) {
    listening_ = true;
    token_ = EventDispatcher::Instance()->AddEventListener(
        kTaskRewardStateChange, std::function<void(BaseEvent&)>([this](BaseEvent&) { RefreshRedPoint(); }));
    RefreshRedPoint();
  } else if (reminder_) {
    reminder_->SetActive(false);
  }
  LeaderBoardActivityBI::ShowButton();
}

void LeaderboardMainUIIconController::Update() {
  total_ += engine::Time::UnscaledDeltaTime();
  if (total_ < 1) return;
  total_ = 0;
  if (League().CheckOver() == 1) {
    if (engine::Transform* parent = transform()->Parent()) parent->gameObject()->SetActive(false);
    return;
  }
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
}

void LeaderboardMainUIIconController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kTaskRewardStateChange, token_);
  listening_ = false;
}

void LeaderboardMainUIIconController::RefreshRedPoint() {
  if (reminder_) reminder_->SetActive(League().HasAnyTaskReward());
}

// ---- reward tips ------------------------------------------------------------------------

LeaderboardTipsRewardController* LeaderboardTipsRewardController::Open(int phaseIDorIndex, int type,
                                                                       engine::Transform* node, float offsetX,
                                                                       float offsetY) {
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardTipsRewardController>(
      LeagueWindowPaths::kTips, UIWindowType::PopupTip, UIWindow::Args{phaseIDorIndex, type});
  if (window) window->SetPos(node, offsetX, offsetY);
  return window;
}

void LeaderboardTipsRewardController::PrivateAwake() { view.FindChildren(transform()); }

void LeaderboardTipsRewardController::SetPos(engine::Transform* node, float offsetX, float offsetY) {
  engine::Transform* back = view.RewardGroupTransform.Get();
  if (!back || !node) return;
  engine::Transform* parent = back->Parent();
  back->SetParent(node, false);
  back->SetLocalPosition({offsetX, offsetY, 0});
  back->SetParent(parent, true);
  back->SetLocalScale({1, 1, 1});
}

void LeaderboardTipsRewardController::ClearCells(bool keepArrow) {
  cells_ = 0;
  engine::Transform* group = view.RewardGroupTransform.Get();
  if (!group) return;
  for (int i = group->ChildCount() - 1; i >= 0; --i) {
    engine::GameObject* child = group->GetChild(i)->gameObject();
    if (child->Name() == "BG" || (keepArrow && child->Name() == "DialogImageArrow")) continue;
    engine::DestroyImmediate(child);
  }
}

void LeaderboardTipsRewardController::OnOpenWindow(const Args& objs) {
  ClearCells(true);
  int index = -1, type = -1;
  if (objs.size() >= 2) {
    if (const int* v = std::any_cast<int>(&objs[0])) index = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) type = *v;
  }
  std::vector<LeaderboardRewardVO> lines;
  if (type == 1)
    lines = League().GetProccessRewardTipsRewardList(index);
  else if (type == 0)
    lines = League().GetRankingTipsRewardList(index);
  for (const LeaderboardRewardVO& line : lines) {
    engine::GameObject* cell = engine::Resources::InstantiateLayout(
        LeagueWindowPaths::kTipRewardCell,
        view.RewardGroupTransform ? view.RewardGroupTransform->gameObject() : nullptr);
    if (!cell) continue;
    UILeaderboardTipRewardCellView cellView;
    cellView.FindChildren(cell->transform(), false);
    FillLeagueRewardCell(cellView.TextTextMesh.Get(), cellView.IconImage.Get(), line);
    ++cells_;
  }
}

void LeaderboardTipsRewardController::OnCloseWindow(bool) { ClearCells(false); }

void LeaderboardTipsRewardController::Update() {
  if (closing_ || !engine::Input::GetMouseButtonDown(0)) return;
  closing_ = true;
  StartRoutine(DeleyTimeAction());
}

bool LeaderboardTipsRewardController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  if (!engine::Input::GetMouseButtonDown(0)) return false;
  if (!closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  auto* rect = view.RewardGroupRectTransform.Get();
  if (!rect) return false;
  const engine::Vector2 local = CommonUtils::ScreenToCanvasPos(rect, {sp.x, sp.y, 0});
  return TakesPress(local.x, local.y);
}

engine::Routine LeaderboardTipsRewardController::DeleyTimeAction() {
  co_await engine::EndOfFrame{};
  ClearCells(false);
  CloseWindowWithinUIMgr(true);
}

bool LeaderboardTipsRewardController::TakesPress(float x, float y) const {
  auto* rect = view.RewardGroupRectTransform.Get();
  if (!rect) return false;
  const float width = rect->sizeDelta.x, height = rect->sizeDelta.y;
  const float xMin = -rect->pivot.x * width, yMin = -rect->pivot.y * height;
  return xMin <= x && x < xMin + width && yMin - 40 <= y && y < yMin - 40 + height + 80;
}

// ---- main window ------------------------------------------------------------------------

bool LeagueScrollGeometry::CheckPositionInRange(float y) const {
  return position - half + kTopMargin <= y && y <= position + half;
}

float LeagueScrollGeometry::CaluclateScrollPosition(float y) const {
  y = std::fabs(y);
  float target = y;
  if (y <= half)
    target = half + kTopMargin;
  else if (y >= height - half)
    target = height - half;
  return target - position;
}

bool LeagueScrollGeometry::ScrollTarget(float posY, bool isPlayerCell, float& target) const {
  if (posY <= half) {
    target = half + kTopMargin;
    return position > target;
  }
  if (posY >= height - half) {
    target = height - half;
    return position < target;
  }
  target = posY - kTopMargin - (isPlayerCell ? kPlayerRowExtra : 0);
  return true;
}

LeagueScrollGeometry UILeaderboardMainController::Geometry() const {
  LeagueScrollGeometry g;
  if (engine::GameObject* view = scroll_ ? scroll_->gameObject() : nullptr)
    if (auto* rect = view->rectTransform()) g.half = rect->Size().y / 2;
  if (auto* content = content_ ? content_->gameObject()->rectTransform() : nullptr) {
    g.height = content->Size().y;
    g.position = content->anchoredPosition.y;
  }
  return g;
}

engine::Routine UILeaderboardMainController::TryScollToPos(float posY, bool isPlayerCell, float useTime) {
  float target = 0;
  engine::RectTransform* content = content_ ? content_->gameObject()->rectTransform() : nullptr;
  if (content && Geometry().ScrollTarget(posY, isPlayerCell, target)) {
    engine::Ref<engine::RectTransform> moved = content;
    if (useTime <= 1e-5f) {
      content->anchoredPosition.y = target;
    } else {
      const float from = content->anchoredPosition.y;
      for (float t = 0; t < useTime && moved;) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        if (moved) moved->anchoredPosition.y = from + (target - from) * std::min(1.f, t / useTime);
      }
      co_return;
    }
  }
  co_await engine::WaitForSeconds{useTime};
}

float UILeaderboardMainController::MinePositionY() const {
  if (!content_) return -1;
  engine::GameObject* cell = content_->gameObject()->Find("league_" + std::to_string(shownPhase_));
  engine::GameObject* rows = cell ? cell->Find("Rows") : nullptr;
  if (!rows) return -1;
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].IsMySelf)
      if (engine::GameObject* row = rows->Find("player_" + std::to_string(i + 1)))
        return std::fabs(content_->InverseTransformPoint(row->transform()->Position()).y);
  return -1;
}

void UILeaderboardMainController::PrivateAwake() {
  engine::GameObject* root = gameObject();
  if (engine::GameObject* c = Child(root, "Root/ScrollView/Viewport/Content")) content_ = c->transform();
  if (engine::GameObject* c = Child(root, "Root/TaskGroup/ScrollView/Viewport/Content")) taskContent_ = c->transform();
  if (engine::GameObject* s = Child(root, "Root/ScrollView")) scroll_ = s->GetComponent<engine::ScrollRect>();
  if (engine::GameObject* t = Child(root, "Root/TopGroup/TimerGroup/__TimerText"))
    timer_ = t->GetComponent<LocalizeText>();
  if (engine::GameObject* s = Child(root, "Root/TaskGroup/TopGroup/Slider"))
    stageBar_ = s->GetComponent<engine::Slider>();
  block_ = Child(root, "InteractableBlock");
  animator_ = root->GetComponent<engine::Animator>();
  auto button = [root](const char* path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
  };
  OnClick(button("Root/TopGroup/CloseButton"), [this] { OnCloseClick(); });
  OnClick(button("Root/BottomGroup/PlayButton"), [this] { OnPlayClick(); });
  OnClick(button("Root/TopGroup/HelpButton"), [this] { OnHelpClick(); });
  League().HasTopTaskReward = true;
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
  BuildList();
  BuildTasks();
  if (!League().UseTask() && animator_) animator_->Play("DisableLeaderboardTask");
  if (!Tables().GetListConfig(League().CurrentPhaseID())) {
    LowerBlock();
    return;
  }
  StartRoutine(AdjustMinLeaguePos());
}

void UILeaderboardMainController::Update() {
  total_ += engine::Time::UnscaledDeltaTime();
  if (total_ < 1) return;
  total_ = 0;
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
}

void UILeaderboardMainController::BuildList() {
  if (!content_ || !Tables().ListConfigs) return;
  // The highest league on top: cells in reverse table order.
  for (auto it = Tables().ListConfigs->rbegin(); it != Tables().ListConfigs->rend(); ++it) {
    const auto& row = *it;
    engine::GameObject* cell =
        engine::Resources::InstantiateLayout(LeagueWindowPaths::kLeagueCell, content_->gameObject());
    if (!cell) continue;
    cell->SetName("league_" + std::to_string(row->Id()));
    SetLabel(cell->Find("Root/TitleText"), UIRoot::LocalizePlainText(row->ListName()));
    const char* state = League().IsInLeaderBoardLeauge(row->Id()) ? "&key.UI_league_state_open"
                        : League().IsFinishedLeauge(row->Id())    ? "&key.UI_league_state_finish"
                                                                  : "&key.UI_league_state_Notunlock";
    SetLabel(cell->Find("Root/StateText"), UIRoot::LocalizePlainText(state));
  }
  FillCurrentLeague();
}

void UILeaderboardMainController::FillCurrentLeague() {
  if (!content_) return;
  // Rows of a league the player left go; the current league lists its ranking.
  for (int i = 0; i < content_->ChildCount(); ++i) {
    engine::GameObject* cell = content_->GetChild(i)->gameObject();
    engine::GameObject* rows = cell->Find("Rows");
    if (!rows) continue;
    while (rows->transform()->ChildCount() > 0) engine::DestroyImmediate(rows->transform()->GetChild(0)->gameObject());
  }
  shownPhase_ = League().CurrentPhaseID();
  players_ = League().CurrentPhasePlayers();
  engine::GameObject* cell = content_->gameObject()->Find("league_" + std::to_string(shownPhase_));
  engine::GameObject* rows = cell ? cell->Find("Rows") : nullptr;
  for (std::size_t i = 0; i < players_.size(); ++i) {
    players_[i].ListNumber = static_cast<int>(i) + 1;
    if (!rows) continue;
    engine::GameObject* row = engine::Resources::InstantiateLayout(LeagueWindowPaths::kPlayerCell, rows);
    if (!row) continue;
    row->SetName("player_" + std::to_string(i + 1));
    UILeaderboardPlayerCellView rowView;
    rowView.FindChildren(row->transform(), false);
    SetText(rowView.ListTextTextMesh.Get(), std::to_string(i + 1));
    if (auto* name = rowView.PlayerNameTextText.Get()) name->SetText(players_[i].Name);
    SetText(rowView.IntegralTextTextMesh.Get(), std::to_string(players_[i].Score));
    if (auto* self = rowView.BGSelfImage.Get()) self->gameObject()->SetActive(players_[i].IsMySelf);
  }
}

void UILeaderboardMainController::BuildTasks() {
  if (stageBar_) stageBar_->SetValueWithoutNotify(std::min(1.f, League().GetTaskProccessRewardProccess()));
  if (!taskContent_ || !League().UseTask()) return;
  for (LeaderBoardTask* task : League().SortedTasks()) {
    engine::GameObject* cell =
        engine::Resources::InstantiateLayout(LeagueWindowPaths::kTaskCell, taskContent_->gameObject());
    if (!cell) continue;
    cell->SetName("task_" + std::to_string(task->TaskId));
    SetLabel(cell->Find("Root/__TaskText"), Format(task->Config->Desc(), std::to_string(task->Config->Count())));
    SetLabel(cell->Find("Root/Slider/__SliderText"),
             std::to_string(task->Proccess) + "/" + std::to_string(task->Config->Count()));
    if (engine::GameObject* s = cell->Find("Root/Slider"))
      if (auto* slider = s->GetComponent<engine::Slider>())
        slider->SetValueWithoutNotify(
            task->Config->Count() > 0 ? static_cast<float>(task->Proccess) / task->Config->Count() : 1.f);
    const int id = task->TaskId;
    const int type = task->Config->Type();
    if (engine::GameObject* go = cell->Find("Root/ButtonGroup/GoButton")) {
      go->SetActive(task->State == LeaderBoardTask::kRunning && type >= 1 && type <= 10);
      if (auto* b = go->GetComponent<engine::Button>())
        b->onClick.Add([this, id, type] {
          if (type == 3) {
            // A card-pack task: the gallery's shop panel of the current world.
            CloseWindowWithinUIMgr(true);
            GalleryUtils::OpengGalleryFunctionListPanel(-1, ClientMgr::Instance()->CurrWorldId, false);
            return;
          }
          OpenLastRestaurantEntry();
          LeaderBoardActivityBI::GoTo(id);
        });
    }
    if (engine::GameObject* receive = cell->Find("Root/ButtonGroup/ReceiveButton")) {
      receive->SetActive(task->State == LeaderBoardTask::kComplete);
      if (auto* b = receive->GetComponent<engine::Button>())
        b->onClick.Add([this, id, receive] {
          if (!League().TryGetTaskReward(id, nullptr)) return;
          if (auto* b2 = receive->GetComponent<engine::Button>()) b2->interactable = false;
          EventDispatcher::Instance()->DispatchEvent(std::make_shared<LeaderBoardTaskRewardChangeEvent>());
          StartRoutine(AdjustMinLeaguePos());
        });
    }
  }
}

bool UILeaderboardMainController::InputBlocked() const { return block_ && block_->ActiveSelf(); }

void UILeaderboardMainController::RaiseBlock() {
  if (!block_ || block_->ActiveSelf()) return;
  block_->SetActive(true);
  if (scroll_) scroll_->elasticity = 0;
}

void UILeaderboardMainController::LowerBlock() {
  if (!block_ || !block_->ActiveSelf()) return;
  if (scroll_) scroll_->elasticity = kRestoredElasticity;
  block_->SetActive(false);
}

engine::Routine UILeaderboardMainController::AdjustMinLeaguePos() {
  ++running_;
  if (block_) block_->SetActive(true);
  if (scroll_) scroll_->elasticity = 0;
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (const float mine = MinePositionY(); mine >= 0) co_await TryScollToPos(mine, true, 0.6f);
  co_await CheckRank();
  co_await CheckReward();
  co_await engine::NextFrame{};
  LowerBlock();
  --running_;
}

engine::Routine UILeaderboardMainController::CheckRank() {
  int score = 0;
  if (!League().CheckNewScore(score)) co_return;
  FillCurrentLeague();  // the player's row takes its new score and place
  co_await engine::WaitForSeconds{0.6};
}

engine::Routine UILeaderboardMainController::CheckReward() {
  RaiseBlock();
  const int current = League().CurrentPhaseID();
  const int rewardPhase = League().GetRewardPhaseID(current);
  if (rewardPhase >= 1) {
    std::map<int, int> rewards;
    if (auto row = Tables().GetListConfig(rewardPhase)) {
      const auto& ids = row->RewardIdList();
      const auto& counts = row->RewardCountList();
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const int count = i < counts.size() ? counts[i] : 0;
        rewards[ids[i]] = count;
        if (count > 0)
          CommonUtils::AddRewardById(
              ids[i], static_cast<uint32_t>(count),
              RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD), nullptr, true,
              GetWay::Free);
      }
    }
    League().SetGotPhaseReward(rewardPhase);
    const int next = League().GetNextPhaseID(rewardPhase);
    if (next < 0) LeaderBoardActivityBI::AllLeagueDone();
    engine::Ref<UILeaderboardMainController> self = this;
    CommonGetRewardController::Open(rewards, gameObject()->GetComponent<engine::Canvas>(), [self, next] {
      if (self) self->StartRoutine(self->GetRewardFinished(next));
    });
    LeaderBoardActivityBI::ShowReward(rewardPhase);
  } else {
    const int next = League().GetNextPhaseID(current);
    if (next > 0 && League().CanUnlockPhase(next)) co_await CreateNextLeaguePlayes(next);
  }
  co_await engine::NextFrame{};
  LowerBlock();
}

engine::Routine UILeaderboardMainController::GetRewardFinished(int nextPhaseID) {
  ++running_;
  RaiseBlock();
  co_await engine::WaitForSeconds{0.5};  // the reward box closes
  if (nextPhaseID > 0 && League().CanUnlockPhase(nextPhaseID))
    co_await CreateNextLeaguePlayes(nextPhaseID);
  else
    co_await engine::NextFrame{};
  LowerBlock();
  --running_;
}

engine::Routine UILeaderboardMainController::CreateNextLeaguePlayes(int nextPhaseID) {
  if (nextPhaseID > 0) {
    League().SetFinishedPhase(League().CurrentPhaseID());
    League().SetMinePhaseID(nextPhaseID);
    League().CreatePhasePlayers(nextPhaseID);
    co_await engine::WaitForSeconds{0.6};  // the new league unlocks
    FillCurrentLeague();
    co_await engine::WaitForSeconds{0.6};  // the player's row flies to its new place
  }
  co_await CheckReward();
}

void UILeaderboardMainController::OnCloseClick() { CloseWindowWithinUIMgr(true); }

void UILeaderboardMainController::OnPlayClick() {
  OpenLastRestaurantEntry();
  CloseWindowWithinUIMgr(true);
  LeaderBoardActivityBI::ClickPlayButtonOnNotice(0);
}

void UILeaderboardMainController::OnHelpClick() {
  UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
}

}  // namespace Corvane
