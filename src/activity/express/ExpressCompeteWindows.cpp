#include "activity/express/ExpressCompeteWindows.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/express/ExpressCompeteDefine.h"
#include "analytics/RMBI.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/KeyModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/RestaurantUtils.h"
#include "world/map/WorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteButtonController, ExpressCompeteButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteCellController, ExpressCompeteCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteRankingListMainUIController,
                             ExpressCompeteRankingListMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteTipsController, ExpressCompeteTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGetRewardController, ExpressCompeteGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteIllustratetUIController, ExpressCompeteIllustratetUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteHelpController, ExpressCompeteHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGuideUIController, ExpressCompeteGuideUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ExpressCompeteGuideController, ExpressCompeteGuideController);

namespace Corvane {

namespace {

namespace Define = ExpressCompete2021Define;
using BI = RMBI::BiEventRM9;
using Model = ExpressCompete2021ActivityModel;

Model& Race() { return *Model::Instance(); }

void SetText(engine::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The button's only action becomes `action`.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

engine::GameObject* Instantiate(const char* path, engine::Transform* parent) {
  engine::GameObject* object = engine::Resources::InstantiateLayout(path, parent ? parent->gameObject() : nullptr);
  if (!object) return nullptr;
  UIRoot::LocalizePlainTexts(object);
  object->transform()->SetLocalPosition({0, 0, 0});
  return object;
}

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->gameObject());
}

std::vector<ExpressCompete2021RewardVO> LinesOf(int kind, int rankOrId) {
  return kind == 0 ? Race().GetRankingTipsList(rankOrId) : Race().GetScoreTipsList(rankOrId);
}

// One reward line: the item's icon and its amount, or the head picture
// (`head`: the line's head group, null on lines without one).
void FillLine(const ExpressCompeteGetRewardCellView& line, engine::GameObject* head,
              const ExpressCompete2021RewardVO& reward) {
  if (reward.m_RewardType == ExpressCompete2021RewardType::HeadIcon) {
    if (line.IconImage) SetActive(line.IconImage->gameObject(), false);
    if (line.QuantityText) SetActive(line.QuantityText->gameObject(), false);
    SetActive(head, true);
    return;
  }
  if (reward.m_RewardType != ExpressCompete2021RewardType::General) return;
  if (auto* icon = line.IconImage.Get())
    CommonUtils::SetRewardIconAndCountAuto(icon, reward.m_RewardId, reward.m_RewardAmount);
  SetText(line.QuantityText.Get(), "x" + std::to_string(reward.m_RewardAmount));
}

bool Offline() {
  return engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
         CorvaneKit::Asset::VersionManager::Instance()->OfflineMode();
}

}  // namespace

// ---- analytics ----

void ExpressCompete2021Activity2021::SendEvent(int action, bool isAuto, const std::string& data1,
                                               const std::string& data2, const std::string& data3) {
  BI::OpsEvent event;
  event.set_event_id(Race().ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_EXPRESSSCOMPLETE2021);
  event.set_event_action(static_cast<BI::OpsEventAction>(action));
  event.set_is_auto(isAuto);
  event.set_round(RoundCount());
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

unsigned ExpressCompete2021Activity2021::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? static_cast<unsigned>(cook->ActivityDataNew->ActivityExpressCompete2021.Count()) : 0;
}

void ExpressCompete2021Activity2021::GoToLobbyShowIcon() {
  SendEvent(BI::OPS_EVENT_ACTION_SHOW_ICON, true, Race().ActivityId);
}
void ExpressCompete2021Activity2021::ShowNotice(bool isAuto) { SendEvent(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, isAuto); }
void ExpressCompete2021Activity2021::ClickPlayButtonOnNotice() {
  SendEvent(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION_BUTTON, false);
}
void ExpressCompete2021Activity2021::ShowMain(int score, int rankChange) {
  SendEvent(BI::OPS_EVENT_ACTION_POP_MAIN, true, std::to_string(score), std::to_string(Race().GetCurRank()),
            std::to_string(rankChange));
}
void ExpressCompete2021Activity2021::ClickGamePlayButton(int levelId) {
  SendEvent(BI::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false, Race().ActivityId, std::to_string(levelId));
}
void ExpressCompete2021Activity2021::PopHelp() { SendEvent(BI::OPS_EVENT_ACTION_POP_HELP, false, Race().ActivityId); }
void ExpressCompete2021Activity2021::CumulativeReward(int rewardId) {
  SendEvent(BI::OPS_EVENT_ACTION_CUMULATIVE_REWARD, false, std::to_string(rewardId));
}
void ExpressCompete2021Activity2021::CumulativeRankReward(int place) {
  SendEvent(BI::OPS_EVENT_ACTION_RANK_REWARD, false, std::to_string(place));
}

// ---- the lobby's controller ----

IMainUIScrollListButton* ExpressCompete2021ActivityController::CreateButton(engine::Transform* parent) {
  const int state = Race().CurrentState();
  if (state == Model::kStateNone) return nullptr;
  if (state == Model::kStateReward && !Race().GetInvolvedActivity()) return nullptr;
  return ExpressCompeteButtonController::CreateButton(parent);
}

UIWindow* ExpressCompete2021ActivityController::OpenNoticeUI(bool) {
  return ExpressCompeteIllustratetUIController::OpenNoticeUI(false);
}

UIWindow* ExpressCompete2021ActivityController::OpenMainUI(bool isAuto) {
  return ExpressCompeteRankingListMainUIController::OpenMainUI(isAuto);
}

bool ExpressCompete2021ActivityController::CanGetAnyScoreReward() { return Race().TryGetScoreRewardID() > 0; }

void ExpressCompete2021ActivityController::ClaimCurrTurnReward(int rewardId) { Race().GetScoreReward(rewardId); }

namespace {

// The rounds of up to four worlds, kept between navigations.
std::map<int32_t, CommonUtils::RoundRows>& RoundConfigsCache() {
  static std::map<int32_t, CommonUtils::RoundRows> cache;
  return cache;
}

// Scrolls the lobby to the map in half a second, then runs `then` (which the
// lobby skips when the restaurant is not on the map).
void ScrollThen(WorldController* world, int mapId, std::function<void()> then) {
  world->ScrollToRestaurant(std::to_string(mapId), 0.5f, std::move(then));
}

void OpenStartPanel(int levelId) {
  if (WorldController* w = ClientMgr::Instance()->WorldController) w->AutoOpenLevelStartUI(levelId);
}

// The level the map's restaurant stands at, -1 without one.
int CurrentLevelOfMap(WorldController* world, int mapId) {
  for (const auto& ref : world->RestaurantControllers) {
    RestaurantController* restaurant = ref.Get();
    if (!restaurant || restaurant->MapId() != mapId) continue;
    auto level = RestaurantUtils::FindLevel(restaurant->restaurantModel);
    return level && level->StaticData ? level->StaticData->LevelId() : -1;
  }
  return -1;
}

}  // namespace

void ExpressCompete2021ActivityController::TryGoToRecommendLevel() {
  ClientMgr* client = ClientMgr::Instance();
  WorldController* lobby = client->WorldController;
  const int max = client->MaxLevel();
  const int maxMap = CommonUtils::GetMapIdByLevelId(max);
  const int world = client->WorldIdMax();
  int next = CommonUtils::GetNextOneStarLevel(max);
  const int nextMap = CommonUtils::GetMapIdByLevelId(next);
  const int nextWorld = CommonUtils::GetWorldIdByMapId(nextMap);
  const bool inWorld = client->CurrWorldId == world && lobby;
  auto enterWorld = [world](auto fill) {
    ::EnterWorldParm parm;
    parm.WorldId = world;
    fill(parm);
    ClientMgr::Instance()->BeforeEnterWorld(parm);
  };

  if (nextWorld < world) {
    next = max;
  } else if (nextWorld != world && KeyModel::PlayerKeysRecord() >= CommonUtils::KeysProducedBeforeWorld(nextWorld)) {
    // The player can open a later world: lead to the way out of this one.
    ExpressCompete2021Activity2021::ClickGamePlayButton(max);
    if (!inWorld) {
      const int lastDigit = max % 10;
      enterWorld([&](::EnterWorldParm& p) { p.NavigateRecommendLevelID = lastDigit == 1 || lastDigit == 2 ? max + 1 : max; });
      return;
    }
    ScrollThen(lobby, maxMap, [] {
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CRUISE_GOTO_NEXT_WORLD"));
    });
    return;
  }

  const int rec = CommonUtils::GetExpressCompeteRecommendedNextLevelByWorldID(world, RoundConfigsCache());
  if (rec >= 1) {
    ExpressCompete2021Activity2021::ClickGamePlayButton(rec);
    if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelId = rec; });
    const int mapOfRec = nextMap == maxMap ? maxMap : CommonUtils::GetMapIdByLevelId(rec);
    return ScrollThen(lobby, mapOfRec, [rec] { OpenStartPanel(rec); });
  }
  ExpressCompete2021Activity2021::ClickGamePlayButton(max);
  if (nextMap == maxMap) {
    if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelStartMapID = maxMap; });
    return ScrollThen(lobby, maxMap, [maxMap] {
      WorldController* w = ClientMgr::Instance()->WorldController;
      if (const int level = w ? CurrentLevelOfMap(w, maxMap) : -1; level >= 0) OpenStartPanel(level);
    });
  }
  if (!inWorld) return enterWorld([&](::EnterWorldParm& p) { p.AutoOpenLevelId = next; });
  ScrollThen(lobby, nextMap, [next] { OpenStartPanel(next); });
}

// ---- the lobby button ----

ExpressCompeteButtonController* ExpressCompeteButtonController::CreateButton(engine::Transform* parent) {
  engine::GameObject* object = Instantiate(Define::PATH_BUTTON, parent);
  if (!object) return nullptr;
  object->SetName("ExpressCompete2021");  // the name the lobby's tools tap
  if (Race().CurrentState() == Model::kStateReward) {
    if (const int id = Race().TryGetScoreRewardID(); id > 0) {
      Race().GetScoreReward(id);
      ExpressCompete2021Activity2021::CumulativeReward(id);
    }
  } else {
    Race().SetInvolvedActivity();
  }
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON"));
  return object->AddComponent<ExpressCompeteButtonController>();
}

std::string ExpressCompeteButtonController::Key() { return Race().ActivityId; }

void ExpressCompeteButtonController::Awake() {
  // Made at the local zero of its parent already.
  _view.FindChildren(transform(), false);
  OnClick(_view.RootButton.Get(), [] { ExpressCompeteRankingListMainUIController::OpenMainUI(false); });
  Refresh();
  ExpressCompete2021Activity2021::GoToLobbyShowIcon();
}

void ExpressCompeteButtonController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  Refresh();
}

void ExpressCompeteButtonController::Refresh() {
  const int state = Race().CurrentState();
  if (state != _currentState) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON"));
    _currentState = state;
  }
  if (state == Model::kStateNone) {
    // The list makes the button again once the race shows.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(
        static_cast<int>(MainUICommonButtonListController::ButtonType::ExpressCompete2021)));
    return;
  }
  SetText(_view.TimerText.Get(), Race().GetLeftTimeStr(Model::kStateNone));
}

// ---- a lane ----

void ExpressCompeteCellController::Awake() {
  // Made at the local zero of its lane target already.
  _view.FindChildren(transform(), false);
}

void ExpressCompeteCellController::UpdateData(const ExpressCompete2021PlayerEntry& entry, uint64_t maxScore,
                                              uint64_t minScore, bool showBox) {
  if (entry.m_IsSelf) Race().SetRank(entry.m_RankIndex);
  m_entryData = std::make_unique<ExpressCompete2021PlayerEntry>(entry);
  m_maxScore = maxScore;
  m_minScore = minScore;
  m_showBox = showBox;
  Refresh();
}

void ExpressCompeteCellController::Refresh() {
  const auto& entry = *m_entryData;
  std::string name = entry.m_PlayerName;
  // The player's own lane: the Facebook name, or without one "You" (a player does not know their id by sight).
  if (entry.m_IsSelf)
    name = Race().GetSubFacebookName().empty()
               ? LocalizationManager::Instance().GetLocalizedString("UI_expresscompete_2021_you")
               : Race().GetSubFacebookName();
  SetText(_view.PlayNameText.Get(), name);
  if (auto* points = _view.IntegralNumText.Get()) {
    const size_t digits = std::to_string(entry.m_Score).size();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(points->gameObject()->transform()))
      rect->SetSizeWithCurrentAnchors(true, (points->fontSize - 6) * static_cast<float>(digits));
    points->SetText(entry.m_IsSelf ? "0" : std::to_string(entry.m_Score));
  }
  SetActive(_view.RewardBox.Get(), m_showBox);
  if (m_showBox) {
    const int rank = entry.m_RankIndex;
    engine::Transform* tip = _view.TipGroup.Get();
    OnClick(_view.RewardBoxButton.Get(), [this, rank, tip] { OnRankBoxClick(rank, tip); });
  }
  targetX_ = Model::RunnerX(entry.m_Score, m_maxScore, m_minScore);
  fromX_ = Model::kLaneStart;
  moveTime_ = 1.0f;
  jumpTime_ = 0.6f;
  if (engine::Transform* runner = _view.PlayerGroup.Get()) {
    engine::Vector3 p = runner->LocalPosition();
    runner->SetLocalPosition({fromX_, p.y, p.z});
  }
}

void ExpressCompeteCellController::Update() {
  if (!m_entryData) return;
  const float dt = engine::Time::DeltaTime();
  if (moveTime_ > 0) {
    moveTime_ = std::max(0.0f, moveTime_ - dt);
    const float t = 1.0f - moveTime_;
    if (engine::Transform* runner = _view.PlayerGroup.Get()) {
      engine::Vector3 p = runner->LocalPosition();
      runner->SetLocalPosition({std::round(fromX_ + (targetX_ - fromX_) * t), p.y, p.z});
    }
  }
  if (jumpTime_ > 0) {
    jumpTime_ = std::max(0.0f, jumpTime_ - dt);
    // 18 steps over 0.6 s, the last one exactly the points.
    const int steps = 18;
    const int step = std::min(steps, static_cast<int>((0.6f - jumpTime_) / 0.6f * steps));
    const int to = static_cast<int>(static_cast<uint32_t>(m_entryData->m_Score));
    const int shown = step >= steps || jumpTime_ <= 0 ? to : to / steps * step;
    SetText(_view.IntegralNumText.Get(), std::to_string(shown));
  }
}

void ExpressCompeteCellController::OnRankBoxClick(int rank, engine::Transform* node) {
  if (ExpressCompeteTipsController::IsOpen()) return;
  ExpressCompeteTipsController::Open(0, rank, node, 0, 10);
}

// ---- the ranking window ----

ExpressCompeteRankingListMainUIController* ExpressCompeteRankingListMainUIController::OpenMainUI(bool isAuto) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteRankingListMainUIController>(
      Define::PATH_RANKING, UIWindowType::PopupTip, {std::any(isAuto)});
}

void ExpressCompeteRankingListMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { OnBtnClose(); });
  OnClick(_view.OKButton.Get(), [this] { OnOkBtn(); });
  OnClick(_view.HelpButton.Get(), [this] { OnHelpBtn(); });
  offline = Offline();
  if (!offline) {
    for (int lane = 1; lane <= ExpressCompeteRankingListMainUIView::kLanes; ++lane) {
      engine::Transform* target = _view.TargetPositionRank[static_cast<size_t>(lane - 1)].Get();
      engine::GameObject* cell = Instantiate(lane == 1 ? Define::PATH_CELL_SELF : Define::PATH_CELL_OTHER, target);
      if (!cell) continue;
      auto* controller = cell->AddComponent<ExpressCompeteCellController>();
      if (lane == 1) m_PlayerSelf = controller;
      else m_PlayerOthers.emplace_back(controller);
    }
  } else {
    SetActive(_view.RankContent.Get(), false);
    SetActive(_view.NoNetworkGroup.Get(), true);
  }
  // The slider and the gift boxes; no score rows leaves the slider empty.
  const uint64_t maxScore = Race().GetMaxScoreReward();
  if (auto* slider = _view.ProgressSlider.Get())
    slider->SetValue(maxScore == 0 ? 0.0f
                                   : std::min(1.0f, static_cast<float>(Race().GetCurrTurnTotalScore()) /
                                                        static_cast<float>(maxScore)));
  const auto claimed = Race().GetScoreRewardIDs();
  const int claimable = Race().TryGetScoreRewardID();
  const auto scoreRows = Race().Config().RewardsOfType(ExpressCompete2021RewardConfig::kScoreReward);
  engine::GameObject* claimableBox = nullptr;
  static_assert(ExpressCompeteRankingListMainUIView::kGiftBoxes == kGiftBoxes);
  for (int i = 0; i < kGiftBoxes; ++i) {
    engine::Transform* box = _view.GiftCell[static_cast<size_t>(i)].Get();
    // A box the layout lacks keeps its place: the boxes go by reward id.
    m_giftsBox.emplace_back(box ? box->gameObject() : nullptr);
    if (!box) continue;
    const int id = i + kFirstBoxRewardId;
    if (static_cast<size_t>(i) < scoreRows.size())
      SetText(_view.GiftNumText[static_cast<size_t>(i)].Get(),
              std::to_string(scoreRows[static_cast<size_t>(i)]->RewardLevel()));
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end())
      if (auto* animator = box->gameObject()->GetComponent<engine::Animator>()) animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
    if (id == claimable) claimableBox = box->gameObject();
    if (auto* button = box->gameObject()->GetComponent<engine::Button>()) {
      button->onClick.Clear();
      button->onClick.Add([this, id, box] { OnScoreBoxClick(id, box); });
    }
  }
  if (!offline) {
    const int before = Race().GetCurRank();
    UpdateData();
    const int after = Race().GetCurRank();
    ExpressCompete2021Activity2021::ShowMain(static_cast<int>(static_cast<uint32_t>(Race().GetCurrTurnTotalScore())),
                                             before - after);
  }
  if (claimable > 0) {
    Race().GetScoreReward(claimable);
    ExpressCompete2021Activity2021::CumulativeReward(claimable);
    if (Race().IsActivityOpened() && claimableBox) PlayAnimationGitfBox(claimableBox, claimable);
    const auto nowClaimed = Race().GetScoreRewardIDs();
    for (size_t i = 0; i < m_giftsBox.size(); ++i) {
      const int id = static_cast<int>(i) + kFirstBoxRewardId;
      if (std::find(nowClaimed.begin(), nowClaimed.end(), id) == nowClaimed.end() || !m_giftsBox[i]) continue;
      if (auto* animator = m_giftsBox[i]->GetComponent<engine::Animator>()) animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
    }
  } else if (Race().CurrentState() == Model::kStateOpen) {
    if (auto* group = _view.GuideGroup.Get())
      ExpressCompeteGuideController::Init(group, [] {
        UIManager::Instance()->OpenWindow<ExpressCompeteGuideUIController>(Define::PATH_GUIDE, UIWindowType::PopupTip);
      });
  }
  if (!offline && Race().IsActivityInReward()) {
    TryGetRankReward();
    SetActive(_view.ScheduleGroup.Get(), false);
    SetActive(_view.ButtomdGroup.Get(), false);
    SetActive(_view.NotTimeText.Get(), true);
  }
  currentActivityState = Race().CurrentState();
}

void ExpressCompeteRankingListMainUIController::UpdateData() {
  Race().AllNPCTryGetScore();
  m_playerEntrylist.clear();
  std::vector<uint64_t> scores;
  uint64_t max = 0;
  for (const auto& racer : Race().GetPlayersdata()) {
    if (!racer) continue;
    m_playerEntrylist.emplace_back(*racer, 2);
    scores.push_back(racer->Score());
    max = std::max(max, racer->Score());
  }
  const auto ranks = Model::RanksOf(scores);
  for (size_t i = 0; i < m_playerEntrylist.size(); ++i) m_playerEntrylist[i].m_RankIndex = ranks[i];
  const uint64_t min = 0;
  auto boxFor = [&](int rank) { return max != 0 && Race().CanGetRankReward(rank); };
  if (!m_playerEntrylist.empty() && m_PlayerSelf)
    m_PlayerSelf->UpdateData(m_playerEntrylist[0], max, min, boxFor(m_playerEntrylist[0].m_RankIndex) && true);
  for (size_t i = 0; i < m_PlayerOthers.size() && i + 1 < m_playerEntrylist.size(); ++i)
    if (m_PlayerOthers[i])
      m_PlayerOthers[i]->UpdateData(m_playerEntrylist[i + 1], max, min, boxFor(m_playerEntrylist[i + 1].m_RankIndex));
}

void ExpressCompeteRankingListMainUIController::TryGetRankReward() {
  const int rank = Race().GetCurRank();
  if (!Race().IsActivityInReward() || Race().HaveGetRankReward() || !Race().CanGetRankReward(rank)) return;
  Race().GetRankReward(rank);
  ExpressCompete2021Activity2021::CumulativeRankReward(rank);
  ExpressCompeteGetRewardController::Open(0, rank);
}

void ExpressCompeteRankingListMainUIController::PlayAnimationGitfBox(engine::GameObject* box, int rewardId) {
  float length = 1.0f;
  if (auto* animator = box->GetComponent<engine::Animator>()) {
    animator->Play(Define::ANIMATION_GIFTBOX_OPENING);
    if (auto clip = animator->ClipLength(Define::ANIMATION_GIFTBOX_OPENING)) length = *clip;
  }
  StartRoutine(OpenRewardAfter(length, rewardId));
}

engine::Routine ExpressCompeteRankingListMainUIController::OpenRewardAfter(float seconds, int rewardId) {
  co_await engine::WaitForSecondsRealtime{seconds};
  const int index = rewardId - kFirstBoxRewardId;
  if (index >= 0 && static_cast<size_t>(index) < m_giftsBox.size() && m_giftsBox[static_cast<size_t>(index)])
    if (auto* animator = m_giftsBox[static_cast<size_t>(index)]->GetComponent<engine::Animator>())
      animator->Play(Define::ANIMATION_GIFTBOX_OPEN);
  ExpressCompeteGetRewardController::Open(1, rewardId);
}

void ExpressCompeteRankingListMainUIController::OnScoreBoxClick(int rewardId, engine::Transform* node) {
  if (ExpressCompeteTipsController::IsOpen()) return;
  ExpressCompeteTipsController::Open(1, rewardId, node, 0, 30);
}

void ExpressCompeteRankingListMainUIController::OnBtnClose() { CloseWindowWithinUIMgr(true); }

void ExpressCompeteRankingListMainUIController::OnOkBtn() {
  CloseWindowWithinUIMgr(true);
  ExpressCompete2021ActivityController::TryGoToRecommendLevel();
}

void ExpressCompeteRankingListMainUIController::OnHelpBtn() {
  UIManager::Instance()->OpenWindow<ExpressCompeteHelpController>(Define::PATH_HELP, UIWindowType::PopupTip);
}

void ExpressCompeteRankingListMainUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetText(_view.TimeText.Get(), Race().GetLeftTimeStr(Model::kStateNone));
  if (Race().CurrentState() != currentActivityState) CloseWindowWithinUIMgr(true);
}

// ---- the tips bubble ----

ExpressCompeteTipsController* ExpressCompeteTipsController::Open(int kind, int rankOrId, engine::Transform* node,
                                                                 int offsetX, int offsetY) {
  auto* window = UIManager::Instance()->OpenWindow<ExpressCompeteTipsController>(
      Define::PATH_TIPS, UIWindowType::PopupTip, {std::any(kind), std::any(rankOrId)});
  if (window) window->SetPos(node, offsetX, offsetY);
  return window;
}

bool ExpressCompeteTipsController::IsOpen() {
  auto* window = UIManager::Instance()->GetUIWindow<ExpressCompeteTipsController>(Define::PATH_TIPS);
  return window && window->mIsOpen;
}

void ExpressCompeteTipsController::PrivateAwake() { _view.FindChildren(transform(), true); }

void ExpressCompeteTipsController::Clear() { DestroyChildren(_view.RewardsContent.Get()); }

int ExpressCompeteTipsController::CellCount() const {
  engine::Transform* content = _view.RewardsContent.Get();
  return content ? content->ChildCount() : 0;
}

void ExpressCompeteTipsController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  Clear();
  int kind = 0, rankOrId = 0;
  if (objs.size() >= 2) {
    if (const int* v = std::any_cast<int>(&objs[0])) kind = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) rankOrId = *v;
  }
  engine::Transform* content = _view.RewardsContent.Get();
  for (const auto& line : LinesOf(kind, rankOrId))
    if (engine::GameObject* cell = Instantiate(Define::PATH_TIPS_CELL, content)) {
      ExpressCompeteTipsCellView cellView;
      cellView.FindChildren(cell->transform(), false);
      FillLine(cellView, cellView.HeadGroup.Get(), line);
    }
}

void ExpressCompeteTipsController::OnCloseWindow(bool) { Clear(); }

void ExpressCompeteTipsController::SetPos(engine::Transform* node, int offsetX, int offsetY) {
  engine::Transform* back = _view.Root.Get();
  if (!back || !node) return;
  engine::Transform* parent = back->Parent();
  back->SetLocalScale({0, 0, 0});
  back->SetParent(node, true);
  back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
  back->SetLocalScale({1, 1, 1});
  back->SetParent(parent, true);
  back->SetLocalScale({1, 1, 1});
}

void ExpressCompeteTipsController::Update() {
  if (closing_ || !engine::Input::GetMouseButtonDown(0)) return;
  closing_ = true;
  StartRoutine(DeleyTimeAction());
}

bool ExpressCompeteTipsController::IsRaycastLocationValid(engine::Vector2, engine::Camera*) {
  if (engine::Input::GetMouseButtonDown(0) && !closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  return false;  // the press goes on to what lies below
}

engine::Routine ExpressCompeteTipsController::DeleyTimeAction() {
  co_await engine::EndOfFrame{};
  Clear();
  CloseWindowWithinUIMgr(true);
}

// ---- the reward window ----

ExpressCompeteGetRewardController* ExpressCompeteGetRewardController::Open(int kind, int rewardId) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteGetRewardController>(
      Define::PATH_GET_REWARD, UIWindowType::PopupTip, {std::any(kind), std::any(rewardId)});
}

void ExpressCompeteGetRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.ClaimButton.Get(), [this] { OnBtnClaim(); });
  canInteractive = true;
}

int ExpressCompeteGetRewardController::CellCount() const {
  engine::Transform* content = _view.ContentsGroup.Get();
  return content ? content->ChildCount() : 0;
}

void ExpressCompeteGetRewardController::OnOpenWindow(const Args& objs) {
  int kind = 0, id = 0;
  if (objs.size() >= 2) {
    if (const int* v = std::any_cast<int>(&objs[0])) kind = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) id = *v;
  }
  engine::Transform* content = _view.ContentsGroup.Get();
  DestroyChildren(content);
  for (const auto& line : LinesOf(kind, id))
    if (engine::GameObject* cell = Instantiate(Define::PATH_GET_REWARD_CELL, content)) {
      ExpressCompeteGetRewardCellView cellView;
      cellView.FindChildren(cell->transform(), false);
      FillLine(cellView, nullptr, line);
    }
}

void ExpressCompeteGetRewardController::OnCloseWindow(bool) {
  DestroyChildren(_view.ContentsGroup.Get());
  canInteractive = true;
}

void ExpressCompeteGetRewardController::OnBtnClaim() {
  if (!canInteractive) return;
  canInteractive = false;
  CloseWindowWithinUIMgr(true);
}

// ---- the notice ----

ExpressCompeteIllustratetUIController* ExpressCompeteIllustratetUIController::OpenNoticeUI(bool isAuto) {
  return UIManager::Instance()->OpenWindow<ExpressCompeteIllustratetUIController>(
      Define::PATH_NOTICE, UIWindowType::PopupTip, {std::any(isAuto)});
}

void ExpressCompeteIllustratetUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { OnBtnClose(); });
  OnClick(_view.PlayButton.Get(), [this] { OnPlayBtnClick(); });
  currentActivityState = Race().CurrentState();
  ExpressCompete2021Activity2021::ShowNotice(true);
}

void ExpressCompeteIllustratetUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetText(_view.TimeText.Get(), Race().GetActivityLeftTimeString());
  if (Race().CurrentState() != currentActivityState) CloseWindowWithinUIMgr(true);
}

void ExpressCompeteIllustratetUIController::OnPlayBtnClick() {
  CloseWindowWithinUIMgr(true);
  ExpressCompeteRankingListMainUIController::OpenMainUI(true);
  ExpressCompete2021Activity2021::ClickPlayButtonOnNotice();
}

void ExpressCompeteIllustratetUIController::OnBtnClose() {
  CloseWindowWithinUIMgr(true);
  ExpressCompeteRankingListMainUIController::OpenMainUI(true);
}

// ---- help and guide windows ----

void ExpressCompeteHelpController::PrivateAwake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Add([this] { OnCloseBtnClick(); });
  ExpressCompete2021Activity2021::PopHelp();
  untilClose_ = 0;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    if (auto clip = animator->ClipLength("appear")) untilClose_ = *clip;
  isCanClose = untilClose_ <= 0;
}

void ExpressCompeteHelpController::Update() {
  if (isCanClose) return;
  untilClose_ -= engine::Time::DeltaTime();
  if (untilClose_ <= 0) isCanClose = true;
}

void ExpressCompeteHelpController::OnCloseBtnClick() {
  if (isCanClose) CloseWindowWithinUIMgr(true);
}

void ExpressCompeteGuideUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
}

// ---- the guide ----

ExpressCompeteGuideController* ExpressCompeteGuideController::Init(engine::RectTransform* guideGroup,
                                                                   std::function<void()> step5CallBack) {
  if (!guideGroup) return nullptr;
  auto* guide = guideGroup->gameObject()->GetOrAddComponent<ExpressCompeteGuideController>();
  guide->guideTransform = guideGroup;
  guide->Build();
  if (step5CallBack) guide->SetGuideStep5Action(std::move(step5CallBack));
  const int step = Race().GetGuideStep();
  if (step != 0) guide->UpdateStepState(step);
  else guide->ToNextStep();
  return guide;
}

void ExpressCompeteGuideController::Build() {
  if (GuideMaskComponent) return;
  engine::GameObject* layer = nullptr;
  if (UIRoot* ui = UIRoot::Instance(); ui && ui->mRoot)
    if (engine::Transform* t = ui->mRoot->transform()->Find("GuideRoot")) layer = t->gameObject();
  if (!layer) {
    engine::Debug::LogWarning("express race guide: the UI root has no guide layer; guide not shown");
    return;
  }
  // Made once and kept in the layer for every later ranking window.
  GuideMask* mask = FindOrLoadGuideWidget<GuideMask>(layer, "ExpressCompeteGuideMask", GuideMask::kLayoutPath);
  mask->SetOnTouchMaskEvent([this](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
    OnTouchMaskEvent(result, canvasPoint, screenPoint);
  });
  mask->Hide();
  GuideMaskComponent = mask;
  GuideArrow* hand = FindOrLoadGuideWidget<GuideArrow>(layer, "ExpressCompeteGuideHand", GuideArrow::kLayoutPath);
  hand->Hide();
  m_GuideHand = hand;
  GuideNpcSay* npc = FindOrLoadGuideWidget<GuideNpcSay>(layer, "ExpressCompeteGuideNpc", GuideNpcSay::kLayoutPath);
  npc->Hide();
  npc->transform()->SetLocalScale({m_MaskScale, m_MaskScale, m_MaskScale});
  GuideNpcSayComponent = npc;
}

void ExpressCompeteGuideController::OnDestroy() {
  // The widgets stay in the guide layer, hidden, and no longer answer to this window.
  if (GuideMask* mask = GuideMaskComponent.Get()) {
    mask->SetOnTouchMaskEvent(nullptr);
    mask->Hide();
  }
  if (GuideArrow* hand = m_GuideHand.Get()) hand->Hide();
  if (GuideNpcSay* npc = GuideNpcSayComponent.Get()) npc->Hide();
}

void ExpressCompeteGuideController::ToNextStep() {
  const int step = Race().GetGuideStep() + 1;
  Race().SetGuideStep(step);
  UpdateStepState(step);
}

void ExpressCompeteGuideController::OnTouchMaskEvent(GGTouchMaskEnum, engine::Vector2, engine::Vector2) {
  ToNextStep();
}

void ExpressCompeteGuideController::UpdateStepState(int step) {
  shownStep_ = step;
  if (step == 5) {
    HideGuide();
    if (step5CallBack_) step5CallBack_();
    return;
  }
  if (step < 1 || step > 4) return;
  const auto& rows = Race().Config().GuideConfigs;
  if (static_cast<size_t>(step) > rows.size() || !rows[static_cast<size_t>(step - 1)]) {
    engine::Debug::LogWarning("express race guide: no guide row " + std::to_string(step));
    return;
  }
  const ExpressCompete2021GuideConfig& row = *rows[static_cast<size_t>(step - 1)];
  engine::Transform* group = guideTransform.Get();
  auto find = [group](const std::string& name) { return group && !name.empty() ? group->Find(name) : nullptr; };

  if (GuideMask* mask = GuideMaskComponent.Get())
    if (auto* target = dynamic_cast<engine::RectTransform*>(find(row.MaskNodeName()))) {
      mask->ChangeTarget(target, row.MaskType() == 1,
                         {row.MaskParm1() * m_MaskScale, row.MaskParm2() * m_MaskScale});
      mask->Show();
    }
  if (engine::Transform* target = find(row.HandNodeName())) InitArrow(row.ShowHand(), target, row.MaskParm1() * m_MaskScale);
  if (GuideNpcSay* npc = GuideNpcSayComponent.Get()) {
    engine::Transform* head = find(row.HeadNodeName());
    if (!row.TextKey().empty() && head) npc->NpcSayOnPosition(row.TextKey(), head->Position(), m_MaskScale * row.NpcScale());
  }
}

void ExpressCompeteGuideController::InitArrow(bool show, engine::Transform* target, float radius) {
  GuideArrow* hand = m_GuideHand.Get();
  if (!hand) return;
  if (!show || !target) {
    hand->Hide();
    return;
  }
  hand->WorldPointTo(target->Position(), radius, true);
  hand->SetCircleVisible(false);
}

void ExpressCompeteGuideController::HideGuide() {
  if (GuideMask* mask = GuideMaskComponent.Get()) mask->Hide();
  if (GuideArrow* hand = m_GuideHand.Get()) hand->Hide();
  if (GuideNpcSay* npc = GuideNpcSayComponent.Get()) npc->Hide();
  const int step = Race().GetGuideStep() + 1;
  Race().SetGuideStep(step);
  shownStep_ = step;
}

}  // namespace Corvane
