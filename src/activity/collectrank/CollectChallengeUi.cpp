#include "activity/collectrank/CollectChallengeUi.h"

#include <algorithm>
#include <any>
#include <memory>

#include "account/AccountManager.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/MoreguestController.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"
#include "world/map/WorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeButtonController, CollectChallengeButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeLeaderboardController, CollectChallengeLeaderboardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeRewardController, CollectChallengeRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeWarningController, CollectChallengeWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeNoticeController, CollectChallengeNoticeController);

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;
constexpr const char* kStateChanged = "COLLECTION_RANK_ACTIVITY_STATE_CHANGED";
constexpr const char* kRowLayout = "UI/CollectChallenge/CollectChallengeLeaderboardOtherItem";
constexpr const char* kGroup = "CollectChallengeLeaderboard/LeaderboardGroup/";

CollectionRankActivityModel& Model() { return *CollectionRankActivityModel::Instance(); }

void SendOps(BI::OpsEventAction action, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {}) {
  BI::OpsEvent event;
  event.set_event_id(Model().ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_COLLECTION_RANK);
  event.set_event_action(action);
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  RMBI::SendEvent(event);
}

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
  return root ? root->Find(path) : nullptr;
}
template <class T>
T* ChildComponent(engine::GameObject* root, const std::string& path) {
  engine::GameObject* child = Child(root, path);
  return child ? child->GetComponent<T>() : nullptr;
}
void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
  if (auto* label = ChildComponent<engine::Text>(root, path)) label->SetText(text);
}
void SetShown(engine::GameObject* root, const std::string& path, bool shown) {
  if (engine::GameObject* child = Child(root, path)) child->SetActive(shown);
}
void SetSprite(engine::GameObject* root, const std::string& path, const std::string& atlas, const std::string& name) {
  auto* image = ChildComponent<engine::Image>(root, path);
  if (!image || name.empty()) return;
  if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, name)) image->SetSprite(sprite);
}
void OnClick(engine::GameObject* root, const std::string& path, std::function<void()> action) {
  if (auto* button = ChildComponent<engine::Button>(root, path)) button->onClick.Add(std::move(action));
}

// The stage part shared by the button and the leaderboard.
void FillStage(engine::Slider* slider, engine::Text* text) {
  CollectionRankActivityModel& m = Model();
  const int target = m.GetTaskCollectionNumber(m.GetCurrentTaskId());
  if (slider) slider->SetValue(m.GetCurrentTaskRatio());
  if (text) text->SetText(std::to_string(m.GetCurrentTaskProgress()) + "/" + std::to_string(target));
}

}  // namespace

float CollectChallengeOwnRowTop(float scrolled, float viewport, float ownHeight, float rowSize, int myRank) {
  const float top = rowSize * static_cast<float>(std::max(myRank - 1, 0));
  float c = top;
  if (viewport + scrolled < top + ownHeight) c = viewport + scrolled - ownHeight;
  if (c < scrolled) c = scrolled;
  return c;
}

std::string CollectChallengeOwnName() {
  using CorvaneKit::Storage::StorageCommon;
  using CorvaneKit::Storage::StorageManager;
  auto* common = StorageManager::LoadedStorage<StorageCommon>();
  auto* account = CorvaneKit::Account::AccountManager::Instance();
  if (common && account && account->HasBindFacebook() && !common->FacebookName().empty())
    return common->FacebookName();
  return "Player." + CorvaneKit::Utils::PlayerIdToString(common ? common->PlayerId() : 0);
}

void FillCollectChallengeRow(engine::GameObject* row, int rank, const std::string& name, int score) {
  if (!row) return;
  SetText(row, "ItemBg/FractionNumberGroup/FractionNumberText", std::to_string(score));
  SetText(row, "ItemBg/PlayerInformationGroup/Text", name);
  const std::string crown = CollectionRankActivityModel::GetRankImageName(rank);
  SetShown(row, "ItemBg/RankingGroup/CrownImage", !crown.empty());
  SetSprite(row, "ItemBg/RankingGroup/CrownImage", CollectionRankActivityModel::kAtlas, crown);
  SetShown(row, "ItemBg/RankingGroup/RankingText", crown.empty());
  SetText(row, "ItemBg/RankingGroup/RankingText", std::to_string(rank));
  const std::string box = CollectionRankActivityModel::GetRankRewardBoxImageName(rank);
  SetShown(row, "ItemBg/PromptGroup/PromptButton", !box.empty());
  SetSprite(row, "ItemBg/PromptGroup/PromptButton", CollectionRankActivityModel::kAtlas, box);
}

// ---- lobby button ----

void CollectChallengeButtonController::Awake() {
  UIRoot::LocalizePlainTexts(gameObject());
  OnClick(gameObject(), "CollectChallengeButton", [this] { OnButtonClick(); });
  SetShown(gameObject(), "Text_number", false);
  EventDispatcher::Instance()->AddEventListener(kStateChanged, this, &CollectChallengeButtonController::OnStateChanged);
  listening_ = true;
}

void CollectChallengeButtonController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kStateChanged, this,
                                                     &CollectChallengeButtonController::OnStateChanged);
  listening_ = false;
}

void CollectChallengeButtonController::OnStateChanged(BaseEvent&) { UpdateUI(); }

void CollectChallengeButtonController::Update() {
  if (!shown_) {
    shown_ = true;
    UpdateUI();
    UpdateTime();
    SendOps(BI::OPS_EVENT_ACTION_SHOW_ICON, false, "lobby");
    TryPlayAnimation();
    untilTick_ = 1;
    return;
  }
  untilTick_ -= engine::Time::UnscaledDeltaTime();
  if (untilTick_ <= 0) {
    untilTick_ += 1;
    UpdateTime();
  }
}

void CollectChallengeButtonController::UpdateUI() {
  const CollectionRankTaskState state = Model().GetTaskState();
  engine::GameObject* root = gameObject();
  SetShown(root, "CollectChallengeReminder", state == CollectionRankTaskState::CanClame);
  SetShown(root, "TimerState", state == CollectionRankTaskState::ClamedAll);
  SetShown(root, "ScheduleState", state != CollectionRankTaskState::ClamedAll);
  if (state == CollectionRankTaskState::ClamedAll) return;
  FillStage(ChildComponent<engine::Slider>(root, "ScheduleState/Slider"),
            ChildComponent<engine::Text>(root, "ScheduleState/Slider/ScheduleText"));
}

void CollectChallengeButtonController::UpdateTime() {
  SetText(gameObject(), "TimerState/TimerText", Model().GetActivityLeftTimeString());
  if (Model().GetActivityLeftTime() == 0) gameObject()->SetActive(false);
}

void CollectChallengeButtonController::TryPlayAnimation() {
  CollectionRankActivityModel& m = Model();
  if (m.AddScoreInLevel < 1) return;
  SetShown(gameObject(), "Text_number", true);
  SetText(gameObject(), "Text_number", "+" + std::to_string(m.AddScoreInLevel));
  m.AddScoreInLevel = 0;
}

void CollectChallengeButtonController::OnButtonClick() { Model().PopRankListWindow(); }

// ---- leaderboard ----

void CollectChallengeLeaderboardController::PrivateAwake() {
  engine::GameObject* root = gameObject();
  const std::string list = std::string(kGroup) + "LeaderboardGroup/Vertical Scroll View";
  CollectionRankActivityModel& m = Model();
  MyRank = m.GetMyRank();
  const std::vector<RankData> ranks = m.GetRankList();

  ViewPortRectTransform = ChildComponent<engine::RectTransform>(root, list + "/Viewport");
  Content = ChildComponent<engine::RectTransform>(root, list + "/Viewport/Content");
  engine::GameObject* own = Child(root, list + "/Viewport/Content/CollectChallengeLeaderboardOwnItem");
  const auto& names = m.Config().CollectionRankRobotConfigs;
  if (engine::RectTransform* content = Content.Get()) {
    content->sizeDelta.y = kRowSize * static_cast<float>(ranks.size());
    // Robot rows; the player's place is left for the own row, which covers it.
    for (size_t i = 0; i < ranks.size(); ++i) {
      const RankData& data = ranks[i];
      if (data.UserId <= 0) continue;
      engine::GameObject* row = engine::Resources::InstantiateLayout(kRowLayout, content->gameObject());
      if (!row) break;
      UIRoot::LocalizePlainTexts(row);
      if (auto* rect = row->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, -kRowSize * static_cast<float>(i)};
      const bool named = data.UserId <= static_cast<int>(names.size());
      FillCollectChallengeRow(row, static_cast<int>(i) + 1,
                              named ? names[static_cast<size_t>(data.UserId - 1)]->DisplayName() : std::string(),
                              data.Score);
      auto [atlas, head] = CollectionRankActivityModel::GetRobotHeadImageName(data.UserId);
      SetSprite(row, "ItemBg/PlayerInformationGroup/PlayerImage", atlas, head);
      Rows.emplace_back(row);
    }
  }
  if (own) {
    own->transform()->SetAsLastSibling();
    OwnedRectTransform = own->GetComponent<engine::RectTransform>();
    FillCollectChallengeRow(own, MyRank, CollectChallengeOwnName(), m.GetScore());
  }
  // Start scrolled to the player's row.
  if (engine::RectTransform* content = Content.Get()) {
    const float viewport = ViewPortRectTransform ? ViewPortRectTransform->Size().y : 0;
    const float most = std::max(content->sizeDelta.y - viewport, 0.0f);
    content->anchoredPosition.y = std::clamp(kRowSize * static_cast<float>(MyRank - 1), 0.0f, most);
  }
  if (auto* scroll = ChildComponent<engine::ScrollRect>(root, list))
    scroll->onValueChanged.Add([this](engine::Vector2) { OnScrollValueChanged(); });
  OnScrollValueChanged();

  ProgressSlider = ChildComponent<engine::Slider>(root, std::string(kGroup) + "ScheduleGroup/SliderState");
  ProgressText = ChildComponent<engine::Text>(root, std::string(kGroup) + "ScheduleGroup/SliderState/ScheduleText");
  AllCompletedTransform = Child(root, std::string(kGroup) + "ScheduleGroup/LabelState");
  GetRewardButton = Child(root, std::string(kGroup) + "PromptButton");
  TimeText = ChildComponent<engine::Text>(root, std::string(kGroup) + "TimerGroup/TimerBg/TimerText");
  OnClick(root, std::string(kGroup) + "TopGroup/CloseButton", [this] { CloseWindowWithinUIMgr(true, false); });
  OnClick(root, std::string(kGroup) + "TopGroup/NoticeButton", [] {
    UIManager::Instance()->OpenWindow<CollectChallengeNoticeController>(CollectionRankActivityModel::kNoticePath,
                                                                        UIWindowType::PopupTip, {std::any(true)});
    SendOps(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, false, "lobby");
  });
  OnClick(root, std::string(kGroup) + "PromptButton", [] {
    CollectionRankActivityModel& model = Model();
    SendOps(BI::OPS_EVENT_ACTION_VIEW_REWARD, false, std::to_string(model.GetCurrentTaskId()),
            std::to_string(model.GetCurrentTaskProgress()));
  });
}

void CollectChallengeLeaderboardController::OnOpenWindow(const Args&) {
  EventDispatcher::Instance()->AddEventListener(kStateChanged, this,
                                                &CollectChallengeLeaderboardController::OnStateChanged);
}

void CollectChallengeLeaderboardController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kStateChanged, this,
                                                     &CollectChallengeLeaderboardController::OnStateChanged);
}

void CollectChallengeLeaderboardController::OnStateChanged(BaseEvent&) { UpdateUI(); }

void CollectChallengeLeaderboardController::OnScrollValueChanged() {
  engine::RectTransform* own = OwnedRectTransform.Get();
  engine::RectTransform* content = Content.Get();
  if (!own || !content) return;
  const float viewport = ViewPortRectTransform ? ViewPortRectTransform->Size().y : 0;
  const float top =
      CollectChallengeOwnRowTop(content->anchoredPosition.y, viewport, own->sizeDelta.y, kRowSize, MyRank);
  own->anchoredPosition = {0, -top};
}

void CollectChallengeLeaderboardController::Update() {
  if (!firstDisplayed_) {
    firstDisplayed_ = true;
    FirstDisplay();
  }
  untilTick_ -= engine::Time::UnscaledDeltaTime();
  if (untilTick_ <= 0) {
    untilTick_ += 1;
    UpdateTime();
  }
}

void CollectChallengeLeaderboardController::FirstDisplay() {
  UpdateUI();
  UpdateTime();
  untilTick_ = 1;
  CollectionRankActivityModel& m = Model();
  if (m.GetTaskState() != CollectionRankTaskState::CanClame) return;
  const int id = m.GetCurrentTaskId();
  SendOps(BI::OPS_EVENT_ACTION_POP_REWARD, true, std::to_string(id));
  if (!m.ClameTaskReward(id)) return;
  UIWindow::Args args{std::any(m.GetTaskRewardString(id)), std::any(m.GetTaskRewardBoxUpImageName(id)),
                      std::any(m.GetTaskRewardBoxDownImageName(id))};
  auto* reward = UIManager::Instance()->OpenWindow<CollectChallengeRewardController>(
      CollectionRankActivityModel::kRewardPath, UIWindowType::PopupTip, args);
  if (reward) reward->SetCloseCallback([id] { SendOps(BI::OPS_EVENT_ACTION_CLAIM_REWARD, false, std::to_string(id)); });
}

void CollectChallengeLeaderboardController::UpdateUI() {
  CollectionRankActivityModel& m = Model();
  const bool all = m.GetTaskState() == CollectionRankTaskState::ClamedAll;
  if (engine::GameObject* label = AllCompletedTransform.Get()) label->SetActive(all);
  if (engine::Slider* slider = ProgressSlider.Get()) slider->gameObject()->SetActive(!all);
  if (engine::GameObject* box = GetRewardButton.Get()) box->SetActive(!all);
  if (!all) FillStage(ProgressSlider.Get(), ProgressText.Get());
  SetSprite(gameObject(), std::string(kGroup) + "PromptButton", CollectionRankActivityModel::kAtlas,
            m.GetTaskBoxImageName(m.GetCurrentTaskId()));
}

void CollectChallengeLeaderboardController::UpdateTime() {
  if (engine::Text* text = TimeText.Get()) text->SetText(Model().GetActivityLeftTimeString());
}

// ---- stage reward ----

void CollectChallengeRewardController::PrivateAwake() {
  for (int i = 1; i <= MAX_REWARD_NUM; ++i)
    slots_.emplace_back(Child(gameObject(), "Box3/goods/Content/ActivityReward" + std::to_string(i)));
  OnClick(gameObject(), "Button", [this] { OnOKClick(); });
  SetShown(gameObject(), "Box3", true);
}

void CollectChallengeRewardController::OnOpenWindow(const Args& args) {
  stringReward.clear();
  if (!args.empty()) {
    if (const auto* text = std::any_cast<std::string>(&args[0])) stringReward = *text;
  } else {
    engine::Debug::LogError("reward error ");
  }
  auto sprite = [&](size_t i, const char* path) {
    if (args.size() > i)
      if (const auto* name = std::any_cast<std::string>(&args[i]))
        SetSprite(gameObject(), path, CollectionRankActivityModel::kAtlas, *name);
  };
  sprite(1, "Box3/Box_U");
  sprite(2, "Box3/Box_d");
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(stringReward, rewards, '#', ','))
    engine::Debug::LogWarning("collect challenge reward text does not read: " + stringReward);
  for (auto& slot : slots_)
    if (slot) slot->SetActive(false);
  size_t k = 0;
  for (const auto& [index, amount] : rewards) {
    if (k >= slots_.size()) break;
    engine::GameObject* slot = slots_[k++].Get();
    if (!slot) continue;
    slot->SetActive(true);
    SetText(slot, "Text", "x" + std::to_string(amount));
  }
}

int CollectChallengeRewardController::ShownRewards() const {
  int shown = 0;
  for (const auto& slot : slots_)
    if (slot && slot->ActiveSelf()) ++shown;
  return shown;
}

void CollectChallengeRewardController::OnOKClick() {
  std::function<void()> callback = OkCallBack;
  CloseWindowWithinUIMgr(true, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<CollectionRankActivityStateChangedEvent>());
  if (callback) callback();
}

// ---- notice ----

void CollectChallengeNoticeController::PrivateAwake() {
  OnClick(gameObject(), "CollectChallengeNotice/UI_TOP/close", [this] { CloseWindowWithinUIMgr(true, false); });
  OnClick(gameObject(), "CollectChallengeNotice/UI_BOTTOM/PlayButton", [this] { OnPlay(); });
}

void CollectChallengeNoticeController::OnOpenWindow(const Args& args) {
  if (!args.empty())
    if (const auto* help = std::any_cast<bool>(&args[0])) IsHelpWindow = *help;
  SetText(gameObject(), "CollectChallengeNotice/UI_BOTTOM/PlayButton/PlayText",
          LocalizationManager::Instance().GetLocalizedString(IsHelpWindow ? "UI_button_ok" : "UI_button_playnow"));
}

void CollectChallengeNoticeController::OnPlay() {
  if (IsHelpWindow) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  if (UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath))
    UIManager::Instance()->CloseWindow(CollectionRankActivityModel::kLeaderboardPath, true);
  CloseWindowWithinUIMgr(true, false);
  if (WorldController* world = ClientMgr::Instance()->WorldController)
    world->AutoOpenLevelStartUI(RestaurantUtils::FindLevelNewest());
  SendOps(BI::OPS_EVENT_ACTION_PLAY, false);
}

// ---- level-quit warning ----

void CollectChallengeWarningController::PrivateAwake() {
  OnClick(gameObject(), "CollectChallengeWarning/BottomGroup/ExitButton", [this] { OnQuit(); });
  OnClick(gameObject(), "CollectChallengeWarning/BottomGroup/ContinueButton", [this] { OnContinue(); });
}

void CollectChallengeWarningController::OnOpenWindow(const Args& args) {
  mLevelCollection = nullptr;
  mIsFromPause = false;
  if (!args.empty())
    if (const auto* level = std::any_cast<LevelCollection*>(&args[0])) mLevelCollection = *level;
  if (args.size() > 1)
    if (const auto* fromPause = std::any_cast<bool>(&args[1])) mIsFromPause = *fromPause;
  const int smiles = mLevelCollection && mLevelCollection->LevelResult ? mLevelCollection->LevelResult->CurrentSmileCount : 0;
  SetText(gameObject(), "CollectChallengeWarning/ShowGroup/EnabledStateShow/NumberText", std::to_string(smiles));
  if (mLevelCollection)
    SendOps(BI::OPS_EVENT_ACTION_QUIT_POPUP, false, std::to_string(mLevelCollection->ActivityLevelId),
            std::to_string(smiles));
}

void CollectChallengeWarningController::OnContinue() {
  LevelCollection* level = mLevelCollection;
  if (!level) return;
  SendOps(BI::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(level->ActivityLevelId),
          std::to_string(level->LevelResult ? level->LevelResult->CurrentSmileCount : 0));
  const bool fromPause = mIsFromPause;
  CloseWindowWithinUIMgr(true, false);
  if (fromPause) return;
  if (auto* offer =
          UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath, UIWindowType::Normal))
    offer->Init(level);
}

void CollectChallengeWarningController::OnQuit() {
  LevelCollection* level = mLevelCollection;
  if (level)
    SendOps(BI::OPS_EVENT_ACTION_QUIT_YES, false, std::to_string(level->ActivityLevelId),
            std::to_string(level->LevelResult ? level->LevelResult->CurrentSmileCount : 0));
  const bool fromPause = mIsFromPause;
  CloseWindowWithinUIMgr(true, false);
  if (fromPause) {
    ClientMgr::Instance()->SetIsLastLevelSuccess(false);
    ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
    return;
  }
  UIManager::Instance()->OpenWindow(MoreguestController::kLevelFailedPath, UIWindowType::Normal);
  if (ILevelEndWindows* windows = SceneFsmGame::Services().endWindows) windows->LevelFailedInit(level);
  else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "the level-failed window gets no level");
}

}  // namespace Corvane
