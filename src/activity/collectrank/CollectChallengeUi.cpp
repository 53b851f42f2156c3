/*
 * Runs the windows of the collection rank event: the lobby button, the leaderboard with the
 * player's own row, the reward windows, the notice and the warning on quitting a level. They share
 * CollectionRankActivityModel, which supplies ranks, scores, stage state and claims; a
 * state-changed event makes the button and the open leaderboard redraw. Windows find their
 * children in PrivateAwake, then read std::any arguments in OnOpenWindow, so callers must keep the
 * argument order and exact types. Showing the leaderboard claims a finished stage and then opens
 * its reward window.
 */
#include "activity/collectrank/CollectChallengeUi.h"

#include <algorithm>
#include <any>
#include <memory>

#include "account/AccountManager.h"
#include "account/social/FacebookPicMgr.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/tips/TipRewardController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/PictureDecode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/level/GGConfig.h"
#include "guide/level/GameGuideManager.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/MoreguestController.h"
#include "sdk/NetworkFileIOManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/ReuseScrollView.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"
#include "world/map/WorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeButtonController, CollectChallengeButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeLeaderboardController, CollectChallengeLeaderboardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeRewardController, CollectChallengeRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeWarningController, CollectChallengeWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeNoticeController, CollectChallengeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeLeaderboardOtherItemController,
                             CollectChallengeLeaderboardOtherItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeLeaderboardOwnItemController,
                             CollectChallengeLeaderboardOwnItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeOwnPicture, CollectChallengeOwnPicture);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeLeadController, CollectChallengeLeadController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::CollectChallengeFinalRewardController, CollectChallengeFinalRewardController);

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;
// The lobby button and the leaderboard both listen under this name. Removing a listener has to
// repeat the same name, object and method that were used to add it.
constexpr const char* kStateChanged = "COLLECTION_RANK_ACTIVITY_STATE_CHANGED";
constexpr const char* kRowLayout = "UI/CollectChallenge/CollectChallengeLeaderboardOtherItem";
constexpr const char* kAddAnimation = "CollectChallengeButton_add";

// Dereferences the instance at each use, so the model has to exist whenever a controller here
// runs.
CollectionRankActivityModel& Model() { return *CollectionRankActivityModel::Instance(); }

// Each report carries the running activity's id and the collection rank type; callers choose the
// action and up to two free strings. isAuto is true just for the stage reward that the leaderboard
// pops up by itself.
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

// A child the bind missed (and logged) is left alone.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}
void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetShown(engine::GameObject* node, bool shown) {
  if (node) node->SetActive(shown);
}
// An empty name or a sprite that can't be found leaves the old picture in place. A caller that
// wants no picture must hide the node itself, as the row code does with the crown.
void SetSprite(engine::Image* image, const std::string& atlas, const std::string& name) {
  if (!image || name.empty()) return;
  if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, name)) image->SetSprite(sprite);
}

// The stage part shared by the button and the leaderboard.
void FillStage(engine::Slider* slider, engine::Text* text) {
  CollectionRankActivityModel& m = Model();
  // The text pairs the progress with the current stage's target, for example "30/50", while the
  // slider takes the model's ready ratio.
  const int target = m.GetTaskCollectionNumber(m.GetCurrentTaskId());
  if (slider) slider->SetValue(m.GetCurrentTaskRatio());
  if (text) text->SetText(std::to_string(m.GetCurrentTaskProgress()) + "/" + std::to_string(target));
}

}  // namespace

// Finds the own row's distance from the top of the list, held inside the visible part. With rows
// and own height of 100, a viewport of 500 and rank 10, its natural place is 900. Scrolled to 0 it
// sticks to the bottom edge at 400, scrolled to 600 it lies at 900, and scrolled to 1200 it sticks
// to the top edge at 1200.
float CollectChallengeOwnRowTop(float scrolled, float viewport, float ownHeight, float rowSize, int myRank) {
  // Rank 1 lies at 0; a rank of 0 or less is treated the same, so the place is not negative.
  const float top = rowSize * static_cast<float>(std::max(myRank - 1, 0));
  float c = top;
  if (viewport + scrolled < top + ownHeight) c = viewport + scrolled - ownHeight;
  // Tested last so that the top edge wins when the viewport is shorter than the own row.
  if (c < scrolled) c = scrolled;
  return c;
}

// The Facebook name needs loaded storage, an account manager and a bound account. Otherwise the
// name is "Player." plus the player id in text form, with id 0 while the storage is not loaded.
std::string CollectChallengeOwnName() {
  using CorvaneKit::Storage::StorageCommon;
  using CorvaneKit::Storage::StorageManager;
  auto* common = StorageManager::LoadedStorage<StorageCommon>();
  auto* account = CorvaneKit::Account::AccountManager::Instance();
  if (common && account && account->HasBindFacebook()) return common->FacebookName();
  return "Player." + CorvaneKit::Utils::PlayerIdToString(common ? common->PlayerId() : 0);
}

// Gives the picture address for a social id made of digits alone, otherwise an empty string:
// "12a4" yields nothing. The separate test for an empty id is needed because all_of is true for an
// empty range.
std::string CollectChallengeOwnPictureUrl(std::string_view socialId) {
  if (socialId.empty() || !std::all_of(socialId.begin(), socialId.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {};
  std::string url = FacebookPicMgr::PictureUrl(socialId);
  // An address with another scheme also becomes empty, which Load treats as having no picture.
  return url.starts_with("https://") ? url : std::string();
}

// Turns downloaded bytes into a texture, or null. Size and leading signature are checked before
// the decoder sees the data, so an error page sent in place of a picture stops here.
std::shared_ptr<engine::Texture> CollectChallengeDecodeOwnPicture(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kOwnPictureMaxBytes) return nullptr;
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  auto startsWith = [&](std::span<const std::uint8_t> magic) {
    // The length test comes first, since std::equal would read past the end of a reply shorter
    // than the signature.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
  };
  if (!startsWith(kPng) && !startsWith(kJpeg)) return nullptr;
  return engine::DecodePicture(bytes, "CollectChallengeOwnHead");
}

// True means that the picture was requested or taken from the cache, not that it is on screen; a
// failed download or decode leaves the head as it was. False means that nothing was asked for, and
// an earlier request stays as it is.
bool CollectChallengeOwnPicture::Load(engine::Image* head, const std::string& socialId) {
  const std::string url = CollectChallengeOwnPictureUrl(socialId);
  if (!head || url.empty()) {
    if (!socialId.empty() && url.empty()) engine::Debug::LogWarning("collect challenge: the social id is not a number, no picture");
    return false;
  }
  // Drops the response registered by an earlier Load before the new one is registered, so repeated
  // refreshes don't pile up callbacks.
  if (!url_.empty()) CorvaneKit::NetworkFileIOManager::Instance()->RemoveGetFileBytesResponse(url_);
  url_ = url;
  // The reply can come after the row is gone. The callback therefore holds a Ref to the image and
  // tests it on arrival, and it captures neither this nor the raw pointer.
  engine::Ref<engine::Image> target(head);
  auto show = [target](bool ok, const CorvaneKit::FileBytes& data) {
    engine::Image* image = target.Get();
    if (!ok || !data || !image) return;
    auto texture = CollectChallengeDecodeOwnPicture(std::span<const std::uint8_t>(data->data(), data->size()));
    if (!texture) {
      engine::Debug::LogWarning("collect challenge: the social picture reply is no picture or too large");
      return;
    }
    image->SetSprite(engine::Sprite::FromTexture(std::move(texture), "CollectChallengeOwnHead"));
  };
  // Bytes returned directly are shown at once. Without them, the registered callback shows the
  // picture when the reply arrives.
  if (auto cached = CorvaneKit::NetworkFileIOManager::Instance()->GetFileBytesWithUrl(
          url, [show](bool ok, CorvaneKit::FileBytes data, std::int32_t) { show(ok, data); }))
    show(true, cached);
  return true;
}

void CollectChallengeOwnPicture::OnDestroy() {
  // At shutdown the network manager may be gone before this component, hence the instance check.
  if (!url_.empty() && CorvaneKit::NetworkFileIOManager::HasInstance())
    CorvaneKit::NetworkFileIOManager::Instance()->RemoveGetFileBytesResponse(url_);
  url_.clear();
}

// Fills the parts that the other players' rows and the own row have in common. The crown picture
// and the rank number exclude each other: a rank with a crown image hides the number, any other
// rank hides the crown. A rank without a reward box hides the whole box button.
void FillCollectChallengeRow(const CollectChallengeRowView& row, int rank, const std::string& name, int score) {
  SetText(row.StarNumText.Get(), std::to_string(score));
  SetText(row.NameText.Get(), name);
  const std::string crown = CollectionRankActivityModel::GetRankImageName(rank);
  if (auto* image = row.RankImage.Get()) SetShown(image->gameObject(), !crown.empty());
  SetSprite(row.RankImage.Get(), CollectionRankActivityModel::kAtlas, crown);
  if (auto* text = row.RankNumText.Get()) SetShown(text->gameObject(), crown.empty());
  SetText(row.RankNumText.Get(), std::to_string(rank));
  const std::string box = CollectionRankActivityModel::GetRankRewardBoxImageName(rank);
  if (auto* button = row.RewardBoxButton.Get()) {
    SetShown(button->gameObject(), !box.empty());
    // The box picture is the Image on the button's own node, not a separate child.
    SetSprite(button->gameObject()->GetComponent<engine::Image>(), CollectionRankActivityModel::kAtlas, box);
  }
}

// Shows the reward bubble at the given node. An empty reward text or a missing node returns false
// before a tip is opened, so no blank bubble appears.
bool OpenCollectChallengeRewardTip(const std::string& rewards, engine::Transform* node) {
  if (rewards.empty() || !node) return false;
  TipRewardController* tip = TipRewardController::Open();
  if (!tip) return false;
  tip->ShowTipMsg(rewards, node);
  return true;
}

void CollectChallengeLeaderboardOtherItemController::OnRewardBoxClick() {
  engine::Button* box = _view.RewardBoxButton.Get();
  // dataIndex counts from 0 and ranks from 1, so the row with index 0 asks for the rewards of rank
  // 1.
  OpenCollectChallengeRewardTip(Model().GetRankRewardString(dataIndex + 1), box ? box->transform() : nullptr);
}

// The scroll list reuses a small pool of rows and calls this to give a row another place. The
// base's Reload runs every time, while the contents are refilled just when the index changes.
void CollectChallengeLeaderboardOtherItemController::Reload(ui::ReuseScrollView* sv, int index) {
  ui::ReuseItemBase::Reload(sv, index);
  if (!bound_) {
    // Binding happens once per pooled row; repeating it would add another click handler, and one
    // press would then open several tips.
    bound_ = true;
    _view.FindChildren(transform(), false);
    OnClick(_view.RewardBoxButton.Get(), [this] { OnRewardBoxClick(); });
  }
  if (index == dataIndex) return;
  dataIndex = index;
  CollectionRankActivityModel& m = Model();
  const std::optional<RankData> found = m.GetRankData(index + 1);
  if (!found) return;
  const RankData& data = *found;
  const auto& names = m.Config().CollectionRankRobotConfigs;
  // The player's own place: the row keeps what it showed; the own row lies
  // over it.
  if (data.UserId <= 0) return;
  // UserId counts from 1 into the robot table, so id 3 takes the entry at position 2. An id beyond
  // the table's end gets an empty name, but still its score and rank.
  const bool named = data.UserId <= static_cast<int>(names.size());
  FillCollectChallengeRow(_view, index + 1,
                          named ? names[static_cast<size_t>(data.UserId - 1)]->DisplayName() : std::string(), data.Score);
  auto [atlas, head] = CollectionRankActivityModel::GetRobotHeadImageName(data.UserId);
  SetSprite(_view.HeadImage.Get(), atlas, head);
}

// ---- own row ----

void CollectChallengeLeaderboardOwnItemController::Awake() {
  _view.FindChildren(transform(), false);
  OnClick(_view.RewardBoxButton.Get(), [this] { OnRewardBoxClick(); });
}

void CollectChallengeLeaderboardOwnItemController::Update() {
  // The row fills itself on its first frame, not in Awake; later changes need a direct call to
  // Refresh.
  if (filled_) return;
  filled_ = true;
  Refresh();
}

void CollectChallengeLeaderboardOwnItemController::Refresh() {
  CollectionRankActivityModel& m = Model();
  // The rank is kept so that the reward tip opened later belongs to the rank that the row
  // displays.
  RankNum = m.GetMyRank();
  FillCollectChallengeRow(_view, RankNum, CollectChallengeOwnName(), m.GetScore());
  // The default head; a bound social account's picture replaces it once loaded.
  SetSprite(_view.HeadImage.Get(), "UICommon/UICommon", "background_head");
  using CorvaneKit::Storage::StorageCommon;
  using CorvaneKit::Storage::StorageManager;
  auto* common = StorageManager::LoadedStorage<StorageCommon>();
  auto* account = CorvaneKit::Account::AccountManager::Instance();
  if (common && account && account->HasBindFacebook()) {
    HeadImageUrl = CollectChallengeOwnPictureUrl(common->FacebookId());
    // One picture component is reused across refreshes. It remembers the requested address, which
    // is how a second Load can cancel the first.
    auto* picture = gameObject()->GetOrAddComponent<CollectChallengeOwnPicture>();
    picture->Load(_view.HeadImage.Get(), common->FacebookId());
  }
}

void CollectChallengeLeaderboardOwnItemController::OnRewardBoxClick() {
  engine::Button* box = _view.RewardBoxButton.Get();
  OpenCollectChallengeRewardTip(Model().GetRankRewardString(RankNum), box ? box->transform() : nullptr);
}

// ---- lobby button ----

void CollectChallengeButtonController::Awake() {
  UIRoot::LocalizePlainTexts(gameObject());
  _view.FindChildren(transform(), false);
  TimeState = _view.TimeState.Get();
  ProgressState = _view.ProgressState.Get();
  RewardMark = _view.RewardMark.Get();
  TimeText = _view.TimeText.Get();
  ProgressText = _view.ProgressText.Get();
  ProgressSlider = _view.ProgressSlider.Get();
  if (auto* button = _view.Button.Get()) button->onClick.Add([this] { OnButtonClick(); });
  // Hidden until TryPlayAnimation has points to announce.
  if (auto* number = _view.AddNumber.Get()) number->SetActive(false);
  EventDispatcher::Instance()->AddEventListener(kStateChanged, this, &CollectChallengeButtonController::OnStateChanged);
  // Lets OnDestroy skip the removal when Awake has not run.
  listening_ = true;
}

std::string CollectChallengeButtonController::Key() { return Model().ActivityId; }

void CollectChallengeButtonController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kStateChanged, this,
                                                     &CollectChallengeButtonController::OnStateChanged);
  listening_ = false;
}

void CollectChallengeButtonController::OnStateChanged(BaseEvent&) { UpdateUI(); }

void CollectChallengeButtonController::Update() {
  // The first frame draws everything, reports the icon as shown once, and plays the animation for
  // points won in the last level. Returning here starts the one-second countdown on the next
  // frame.
  if (!shown_) {
    shown_ = true;
    UpdateUI();
    UpdateTime();
    SendOps(BI::OPS_EVENT_ACTION_SHOW_ICON, false, "lobby");
    TryPlayAnimation();
    untilTick_ = 1;
    return;
  }
  // Unscaled time keeps the countdown running while game time is slowed or paused.
  untilTick_ -= engine::Time::UnscaledDeltaTime();
  if (untilTick_ <= 0) {
    // Adding 1 instead of setting 1 carries the overshoot along: at -0.2 the next tick follows
    // after 0.8 seconds, so the ticks don't drift.
    untilTick_ += 1;
    UpdateTime();
  }
}

// Once all stages are claimed, the time part replaces the progress part. Before that the progress
// is shown, and the reward mark appears while a stage can be claimed.
void CollectChallengeButtonController::UpdateUI() {
  const CollectionRankTaskState state = Model().GetTaskState();
  if (RewardMark) RewardMark->SetActive(state == CollectionRankTaskState::CanClame);
  if (TimeState) TimeState->SetActive(state == CollectionRankTaskState::ClamedAll);
  if (ProgressState) ProgressState->SetActive(state != CollectionRankTaskState::ClamedAll);
  // With every stage claimed the progress part is hidden, so there is nothing to fill.
  if (state == CollectionRankTaskState::ClamedAll) return;
  FillStage(ProgressSlider.Get(), ProgressText.Get());
}

void CollectChallengeButtonController::UpdateTime() {
  SetText(TimeText.Get(), Model().GetActivityLeftTimeString());
  // At the event's end the button hides its whole node, and nothing in this controller turns it on
  // again.
  if (Model().GetActivityLeftTime() == 0) gameObject()->SetActive(false);
}

void CollectChallengeButtonController::TryPlayAnimation() {
  CollectionRankActivityModel& m = Model();
  // The model holds the points of the last level until they are announced here. A gain of 7 shows
  // "+7", and a value below 1 leaves the number hidden.
  if (m.AddScoreInLevel < 1) return;
  if (auto* number = _view.AddNumber.Get()) number->SetActive(true);
  SetText(_view.AddNumberText.Get(), "+" + std::to_string(m.AddScoreInLevel));
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(kAddAnimation);
  // Clearing the points makes the animation play once per gain, even when the lobby button is
  // built again.
  m.AddScoreInLevel = 0;
}

void CollectChallengeButtonController::OnButtonClick() { Model().PopRankListWindow(); }

// ---- leaderboard ----

void CollectChallengeLeaderboardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::GameObject* root = gameObject();
  CollectionRankActivityModel& m = Model();
  // Rank and list are taken once, as the window is built. State changes redraw the stage part, not
  // the order of the rows.
  MyRank = m.GetMyRank();
  const std::vector<RankData> ranks = m.GetRankList();

  ViewPortRectTransform = _view.Viewport;
  Content = _view.Content;
  engine::GameObject* own = _view.OwnItem ? _view.OwnItem->gameObject() : nullptr;
  engine::GameObject* scroll = _view.ScrollView.Get();
  engine::RectTransform* content = Content.Get();
  if (scroll && content) {
    // The row prototype waits under a hidden holder; the list clones it into
    // a small pool that follows the scroll position.
    engine::GameObject* holder = engine::GameObject::Create("RowPrototype", root);
    // The inactive holder keeps the prototype itself out of sight.
    holder->SetActive(false);
    engine::GameObject* prototype = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kRowLayout, holder);
    if (prototype) {
      UIRoot::LocalizePlainTexts(prototype);
      prototype->GetOrAddComponent<CollectChallengeLeaderboardOtherItemController>();
      ui::ReuseScrollView* view = scroll->GetOrAddComponent<ui::ReuseScrollView>();
      view->content = content;
      view->itemSize = kRowSize;
      const float viewport = ViewPortRectTransform ? ViewPortRectTransform->Size().y : 0;
      // Makes enough rows for the viewport plus two for those partly visible at the edges, and at
      // least 8. With rows of 100 and a viewport of 850 that is 8 + 2 = 10; an unknown viewport
      // counts as 0 and gives 8.
      view->itemGenerate = std::max(static_cast<int>(viewport / kRowSize) + 2, 8);
      view->Setup(static_cast<int>(ranks.size()), prototype);
      List = view;
      Rows = view->loopItemList;
    } else {
      // Without the row layout the list stays empty, but the own row, the stage part and the
      // buttons still work.
      engine::Debug::LogError(std::string("collect challenge: no row layout ") + kRowLayout);
    }
  }
  if (own) {
    // Being the last sibling draws the own row above the others. It has to cover the pooled row at
    // the player's rank, which Reload does not fill.
    own->transform()->SetAsLastSibling();
    OwnedRectTransform = _view.OwnItem;
    own->GetOrAddComponent<CollectChallengeLeaderboardOwnItemController>();  // fills itself on its first frame
  }
  // Start scrolled to the player's row.
  if (engine::RectTransform* content = Content.Get()) {
    const float viewport = ViewPortRectTransform ? ViewPortRectTransform->Size().y : 0;
    // The furthest scroll position. The lower limit of 0 matters for a list shorter than the
    // viewport, since std::clamp needs its upper bound not to be below its lower one.
    const float most = std::max(content->sizeDelta.y - viewport, 0.0f);
    // With rows of 100, a content height of 2000 and a viewport of 500, rank 12 starts at 1100,
    // while rank 20 wants 1900 and is held at 1500.
    content->anchoredPosition.y = std::clamp(kRowSize * static_cast<float>(MyRank - 1), 0.0f, most);
  }
  // The scroll position was set directly, so the pooled rows must be laid out again for it.
  if (ui::ReuseScrollView* view = List.Get()) view->InternalReload();
  if (engine::ScrollRect* rect = _view.ScrollRect.Get())
    rect->onValueChanged.Add([this](engine::Vector2) { OnScrollValueChanged(); });
  // Places the own row for the starting position without waiting for a scroll event.
  OnScrollValueChanged();

  ProgressSlider = _view.SliderState;
  ProgressText = _view.ScheduleText;
  AllCompletedTransform = _view.LabelState;
  GetRewardButton = _view.PromptButton ? _view.PromptButton->gameObject() : nullptr;
  TimeText = _view.TimerText;
  OnClick(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  OnClick(_view.NoticeButton.Get(), [this] { OnHelpClick(); });
  OnClick(_view.PromptButton.Get(), [this] { OnGetRewardClick(); });
}

// Shows what the current stage will give; it claims nothing. The claim itself happens in
// FirstDisplay.
void CollectChallengeLeaderboardController::OnGetRewardClick() {
  CollectionRankActivityModel& model = Model();
  engine::GameObject* box = GetRewardButton.Get();
  OpenCollectChallengeRewardTip(model.GetTaskRewardString(model.GetCurrentTaskId()), box ? box->transform() : nullptr);
  SendOps(BI::OPS_EVENT_ACTION_VIEW_REWARD, false, std::to_string(model.GetCurrentTaskId()),
          std::to_string(model.GetCurrentTaskProgress()));
}

void CollectChallengeLeaderboardController::OnHelpClick() {
  // The true argument makes the notice a help window, whose button merely closes it instead of
  // leading to a level.
  UIManager::Instance()->OpenWindow<CollectChallengeNoticeController>(CollectionRankActivityModel::kNoticePath,
                                                                      UIWindowType::PopupTip, {std::any(true)});
  SendOps(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, false, "lobby");
}

void CollectChallengeLeaderboardController::OnCloseClick() {
  // Further presses while the panel shrinks are ignored, so the window is closed once.
  if (closing_) return;
  closing_ = true;
  // The window may be destroyed before the tween ends, so the callback holds a Ref and tests it.
  engine::Ref<CollectChallengeLeaderboardController> self = this;
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::Transform* panel = _view.Panel.Get())
    CommonUtils::TweenClose(panel, close);
  else
    close();
}

void CollectChallengeLeaderboardController::OnOpenWindow(const Args&) {
  // Makes the close button work again if the same window object is reopened.
  closing_ = false;
  if (engine::Transform* panel = _view.Panel.Get()) CommonUtils::TweenOpen(panel);
  // The leaderboard listens only between opening and closing; OnCloseWindow takes the listener off
  // again.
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

// Runs at each scroll step to keep the player's row in view. It needs the rank and row size used
// for the list, or the row would not lie on its own place.
void CollectChallengeLeaderboardController::OnScrollValueChanged() {
  engine::RectTransform* own = OwnedRectTransform.Get();
  engine::RectTransform* content = Content.Get();
  if (!own || !content) return;
  const float viewport = ViewPortRectTransform ? ViewPortRectTransform->Size().y : 0;
  const float top =
      CollectChallengeOwnRowTop(content->anchoredPosition.y, viewport, own->sizeDelta.y, kRowSize, MyRank);
  // Distances from the top count downwards while the node's y axis points up, so a top of 400
  // becomes y = -400.
  own->anchoredPosition = {0, -top};
}

void CollectChallengeLeaderboardController::Update() {
  // Claiming a stage and opening its reward window wait for the first frame instead of running
  // while this window is still being built.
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

// Draws the board, then claims a finished stage and shows its reward. Further stages are not
// looked at in this call, so one showing of the board claims at most one.
void CollectChallengeLeaderboardController::FirstDisplay() {
  UpdateUI();
  UpdateTime();
  untilTick_ = 1;
  CollectionRankActivityModel& m = Model();
  if (m.GetTaskState() != CollectionRankTaskState::CanClame) return;
  // The id is read before the claim and used throughout, because claiming can change which stage
  // is the current one.
  const int id = m.GetCurrentTaskId();
  SendOps(BI::OPS_EVENT_ACTION_POP_REWARD, true, std::to_string(id));
  if (!m.ClameTaskReward(id)) return;
  // The order is fixed by the reward window: the reward text, the picture of the box's upper part,
  // then that of its lower part.
  UIWindow::Args args{std::any(m.GetTaskRewardString(id)), std::any(m.GetTaskRewardBoxUpImageName(id)),
                      std::any(m.GetTaskRewardBoxDownImageName(id))};
  auto* reward = UIManager::Instance()->OpenWindow<CollectChallengeRewardController>(
      CollectionRankActivityModel::kRewardPath, UIWindowType::PopupTip, args);
  // The claim is reported when the reward window closes, not when the model grants it. The
  // callback holds the id by value, so it does not depend on the leaderboard still being open.
  if (reward) reward->SetCloseCallback([id] { SendOps(BI::OPS_EVENT_ACTION_CLAIM_REWARD, false, std::to_string(id)); });
}

void CollectChallengeLeaderboardController::UpdateUI() {
  CollectionRankActivityModel& m = Model();
  // When all stages are claimed, the completed label takes the place of the slider and the reward
  // button.
  const bool all = m.GetTaskState() == CollectionRankTaskState::ClamedAll;
  if (engine::GameObject* label = AllCompletedTransform.Get()) label->SetActive(all);
  if (engine::Slider* slider = ProgressSlider.Get()) slider->gameObject()->SetActive(!all);
  if (engine::GameObject* box = GetRewardButton.Get()) box->SetActive(!all);
  if (!all) FillStage(ProgressSlider.Get(), ProgressText.Get());
  SetSprite(_view.PromptImage.Get(), CollectionRankActivityModel::kAtlas, m.GetTaskBoxImageName(m.GetCurrentTaskId()));
}

void CollectChallengeLeaderboardController::UpdateTime() {
  if (engine::Text* text = TimeText.Get()) text->SetText(Model().GetActivityLeftTimeString());
}

// ---- stage reward ----

static_assert(std::tuple_size_v<decltype(CollectChallengeRewardView::Slots)> ==
              CollectChallengeRewardController::MAX_REWARD_NUM);

void CollectChallengeRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  slots_.assign(_view.Slots.begin(), _view.Slots.end());
  OnClick(_view.Button.Get(), [this] { OnOKClick(); });
  if (engine::GameObject* box = _view.Box3.Get()) box->SetActive(true);
}

// Expects up to three strings. The slots are filled in the order of the reward text, and rewards
// beyond the number of slots are not shown.
void CollectChallengeRewardController::OnOpenWindow(const Args& args) {
  stringReward.clear();
  if (!args.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing. The argument
    // must be a std::string; a char pointer would be ignored.
    if (const auto* text = std::any_cast<std::string>(&args[0])) stringReward = *text;
  } else {
    engine::Debug::LogError("reward error ");
  }
  auto sprite = [&](size_t i, engine::Image* image) {
    if (args.size() > i)
      if (const auto* name = std::any_cast<std::string>(&args[i]))
        SetSprite(image, CollectionRankActivityModel::kAtlas, *name);
  };
  sprite(1, _view.BoxUp.Get());
  sprite(2, _view.BoxDown.Get());
  // All slots are hidden first, so a shorter reward list doesn't leave old entries visible.
  for (auto& slot : slots_)
    if (slot) slot->SetActive(false);
  size_t k = 0;
  for (const auto& [index, amount] : CollectChallengeRewardsInTextOrder(stringReward, "reward")) {
    if (k >= slots_.size()) break;
    // The widgets and the slot must come from the same k, so this is read before k advances. A
    // missing slot uses up its reward, which does not move on to the next slot.
    const CollectChallengeRewardUI& ui = _view.RewardUIs[k];
    engine::GameObject* slot = slots_[k++].Get();
    if (!slot) continue;
    slot->SetActive(true);
    FillCollectChallengeRewardSlot(ui, index, amount);
  }
}

int CollectChallengeRewardController::ShownRewards() const {
  int shown = 0;
  for (const auto& slot : slots_)
    if (slot && slot->ActiveSelf()) ++shown;
  return shown;
}

void CollectChallengeRewardController::OnOKClick() {
  // The callback is copied before closing because closing can destroy this window together with
  // its member.
  std::function<void()> callback = OkCallBack;
  CloseWindowWithinUIMgr(true, false);
  // Sent after the close so that the lobby button and the leaderboard redraw with the stage now
  // claimed.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<CollectionRankActivityStateChangedEvent>());
  if (callback) callback();
}

// Reads a reward text into index and amount pairs in the written order. Entries 5:10, 3:2, 5:7
// come out as (5,7), (3,2). A text that does not parse as a whole gives an empty list and a
// warning, which names the reader passed in `what`.
std::vector<std::pair<int, int>> CollectChallengeRewardsInTextOrder(const std::string& text, const char* what) {
  std::vector<std::pair<int, int>> out;
  CommonUtils::RewardDic all;
  if (!CommonUtils::RewardStringToData(text, all, '#', ',')) {
    engine::Debug::LogWarning(std::string("collect challenge ") + what + " text does not read: " + text);
    return out;
  }
  // The whole text reads; each entry is read on its own to keep the text's
  // order. A repeated reward keeps its first place with the later amount, as
  // the reward dictionary holds it.
  std::size_t start = 0;
  while (start <= text.size()) {
    // For the last entry find returns npos, which is cut to the text's length; start then becomes
    // one past it and ends the loop. Empty pieces between two separators are skipped by the test
    // below.
    const std::size_t end = std::min(text.find('#', start), text.size());
    CommonUtils::RewardDic one;
    if (end > start && CommonUtils::RewardStringToData(std::string_view(text).substr(start, end - start), one, '#', ','))
      for (const auto& entry : one) {
        auto same = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == entry.first; });
        if (same != out.end()) same->second = entry.second;
        else out.push_back(entry);
      }
    start = end + 1;
  }
  return out;
}

// Writes one reward's amount and icon into a slot. The index is a position in the rewards table; a
// missing table, an index out of range or an empty entry returns false and leaves the slot's
// widgets as they were.
bool FillCollectChallengeRewardSlot(const CollectChallengeRewardUI& slot, int rewardIndex, int amount) {
  const auto& table = GameConfigManager::Instance()->RewardsConfigs;
  const Config::RewardsConfig* config = table && rewardIndex >= 0 && static_cast<std::size_t>(rewardIndex) < table->size()
                                            ? (*table)[static_cast<std::size_t>(rewardIndex)].get()
                                            : nullptr;
  if (!config) return false;
  SetText(slot.NumText.Get(), Config::RewardsConfig::ParseRewardNumText(config, amount));
  if (auto* image = slot.IconImage.Get()) {
    if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(CommonUtils::GetRewardSpriteAtlasname(),
                                                                                 config->Image())) {
      image->SetSprite(sprite);
      // Called after the sprite is set, since the native size comes from that picture.
      image->SetNativeSize();
    }
  }
  return true;
}

// ---- lead window ----

void CollectChallengeLeadController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.OpenButton.Get(), [this] { OnOpenRewardClick(); });
}

void CollectChallengeLeadController::OnOpenWindow(const Args& args) {
  if (!args.empty())
    if (const auto* rank = std::any_cast<int>(&args[0])) RankNum = *rank;
  UpdateUI();
}

// The window has two faces. A rank without a reward shows a short message and starts the timer
// that closes it. A rank with one shows the box and stays until the button is pressed.
void CollectChallengeLeadController::UpdateUI() {
  const LocalizationManager& texts = LocalizationManager::Instance();
  if (Model().GetRankRewardString(RankNum).empty()) {
    SetShown(_view.TopLayout.Get(), false);
    SetShown(_view.BottomLayout.Get(), false);
    SetText(_view.DescriptionText.Get(), texts.GetLocalizedString("UI_collect_challenge_noreward"));
    closeIn_ = kAutoCloseSeconds;
    return;
  }
  // A negative value means no timer, so a window used for a rewarded rank does not close by
  // itself.
  closeIn_ = -1;
  SetText(_view.DescriptionText.Get(),
          texts.GetLocalizedStringWithFormat("UI_collect_challenge_reward", std::to_string(RankNum)));
  SetShown(_view.TopLayout.Get(), true);
  SetShown(_view.BottomLayout.Get(), true);
  SetSprite(_view.BoxImage.Get(), CollectionRankActivityModel::kAtlas,
            CollectionRankActivityModel::GetRankRewardBoxImageName(RankNum));
}

void CollectChallengeLeadController::Update() {
  if (closeIn_ < 0) return;
  closeIn_ -= engine::Time::UnscaledDeltaTime();
  if (closeIn_ > 0) return;
  // Stopping the timer before closing makes sure the close is asked for once, even if Update runs
  // again.
  closeIn_ = -1;
  CloseWindowWithinUIMgr(true, false);
}

void CollectChallengeLeadController::OnOpenRewardClick() {
  CollectionRankActivityModel& m = Model();
  // The reward text is tested first, so no claim is tried for a rank that has nothing. If the
  // model refuses the claim, the window closes without showing rewards.
  if (m.GetRankRewardString(RankNum).empty() || !m.ClameRankReward()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  UIManager::Instance()->OpenWindow<CollectChallengeFinalRewardController>(
      CollectionRankActivityModel::kFinalRewardPath, UIWindowType::PopupTip, {std::any(m.GetMyRank())});
  CloseWindowWithinUIMgr(true, false);
}

// ---- final reward ----

static_assert(std::tuple_size_v<decltype(CollectChallengeFinalRewardView::Slots)> ==
              CollectChallengeFinalRewardController::MAX_REWARD_NUM);

void CollectChallengeFinalRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  slots_.assign(_view.Slots.begin(), _view.Slots.end());
  OnClick(_view.Button.Get(), [this] { OnOKClick(); });
}

// Receives just the rank and looks up the rewards and the box skin from it, unlike the stage
// window, which is handed ready texts and picture names.
void CollectChallengeFinalRewardController::OnOpenWindow(const Args& args) {
  if (!args.empty())
    if (const auto* rank = std::any_cast<int>(&args[0])) RankNum = *rank;
  const std::string text = Model().GetRankRewardString(RankNum);
  for (auto& slot : slots_)
    if (slot) slot->SetActive(false);
  size_t k = 0;
  for (const auto& [index, amount] : CollectChallengeRewardsInTextOrder(text, "rank reward")) {
    if (k >= slots_.size()) break;
    const CollectChallengeRewardUI& ui = _view.RewardUIs[k];
    // As in the stage window, slot and widgets share one index, and entries beyond the last slot
    // are dropped.
    engine::GameObject* slot = slots_[k++].Get();
    if (!slot) continue;
    slot->SetActive(true);
    FillCollectChallengeRewardSlot(ui, index, amount);
  }
  BoxSkin = CollectionRankActivityModel::GetRankRewardBoxName(RankNum);
  if (auto* box = _view.Box ? _view.Box->GetComponent<engine::SkeletonFigure>() : nullptr) {
    if (engine::Skeleton* rig = box->Rig(); rig && !BoxSkin.empty()) {
      // The order matters: choose the skin, return to the set-up pose so that the slots take the
      // skin's pictures, then advance by 0 to apply it without moving the animation. After that
      // the rig can tell which picture the box shows.
      rig->ChooseSkin(BoxSkin);
      rig->ResetToSetUpPose();
      box->AdvanceNow(0);
      // The figure draws nothing of its own: the box picture shows the skin's box.
      if (const std::string* shown = rig->Showing("box"))
        SetSprite(_view.Box->GetComponent<engine::Image>(), CollectionRankActivityModel::kAtlas, *shown);
    }
  }
}

int CollectChallengeFinalRewardController::ShownRewards() const {
  int shown = 0;
  for (const auto& slot : slots_)
    if (slot && slot->ActiveSelf()) ++shown;
  return shown;
}

void CollectChallengeFinalRewardController::OnOKClick() { CloseWindowWithinUIMgr(true, false); }

// ---- notice ----

void CollectChallengeNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.CloseButton.Get(), [this] { OnClose(); });
  OnClick(_view.PlayButton.Get(), [this] { OnPlay(); });
}

// Runs `then` once the panel's close tween ended (at once without a panel);
// presses during the tween do nothing.
void CollectChallengeNoticeController::AfterCloseTween(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<CollectChallengeNoticeController> self = this;
  auto run = [self, then = std::move(then)] {
    // `then` captures a plain this pointer, so it may run just while the window still exists; this
    // test makes sure of that.
    if (self) then();
  };
  if (engine::GameObject* panel = _view.Panel.Get())
    CommonUtils::TweenClose(panel->transform(), run);
  else
    run();
}

void CollectChallengeNoticeController::OnClose() {
  AfterCloseTween([this] { CloseWindowWithinUIMgr(true, false); });
}

void CollectChallengeNoticeController::OnOpenWindow(const Args& args) {
  if (!args.empty())
    if (const auto* help = std::any_cast<bool>(&args[0])) IsHelpWindow = *help;
  closing_ = false;
  if (engine::GameObject* panel = _view.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
  SetText(_view.PlayText.Get(),
          LocalizationManager::Instance().GetLocalizedString(IsHelpWindow ? "UI_button_ok" : "UI_button_playnow"));
}

void CollectChallengeNoticeController::OnPlay() {
  // In the help form the button just closes the notice. Otherwise it also closes an open
  // leaderboard, so that neither covers the level window opened afterwards.
  AfterCloseTween([this] {
    if (IsHelpWindow) {
      CloseWindowWithinUIMgr(true, false);
      return;
    }
    if (UIManager::Instance()->IsWindowOpen(CollectionRankActivityModel::kLeaderboardPath))
      UIManager::Instance()->CloseWindow(CollectionRankActivityModel::kLeaderboardPath, true);
    CloseWindowWithinUIMgr(true, false);
    // The newest playable level's window (the search opens it).
    if (ClientMgr::Instance()->WorldController) RestaurantUtils::FindLevelNewest();
    // Runs after the window was closed and reads the model alone, none of the window's members.
    SendOps(BI::OPS_EVENT_ACTION_PLAY, false);
  });
}

// ---- level-quit warning ----

void CollectChallengeWarningController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnClick(_view.ExitButton.Get(), [this] { OnQuit(); });
  OnClick(_view.ContinueButton.Get(), [this] { OnContinue(); });
}

void CollectChallengeWarningController::OnOpenWindow(const Args& args) {
  // Both fields are reset first, so a reopened window doesn't keep the level or the pause flag of
  // an earlier opening.
  mLevelCollection = nullptr;
  mIsFromPause = false;
  if (!args.empty())
    if (const auto* level = std::any_cast<LevelCollection*>(&args[0])) mLevelCollection = *level;
  if (args.size() > 1)
    if (const auto* fromPause = std::any_cast<bool>(&args[1])) mIsFromPause = *fromPause;
  closing_ = false;
  if (engine::GameObject* panel = _view.Panel.Get()) CommonUtils::TweenOpen(panel->transform());
  // Without a level or a result the count is 0, and the text then shows "0".
  const int smiles = mLevelCollection && mLevelCollection->LevelResult ? mLevelCollection->LevelResult->CurrentSmileCount : 0;
  SetText(_view.NumberText.Get(), std::to_string(smiles));
  if (mLevelCollection)
    SendOps(BI::OPS_EVENT_ACTION_QUIT_POPUP, false, std::to_string(mLevelCollection->ActivityLevelId),
            std::to_string(smiles));
  // The music stays off while the warning is open; OnCloseWindow starts the level's map music
  // again.
  AudioManager::StopAllMusic();
}

void CollectChallengeWarningController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  // The level's map music again, as the level plays it.
  if (mLevelCollection && mLevelCollection->WorldMapConfig) {
    const std::string& music = mLevelCollection->WorldMapConfig->MapMusic();
    // The track is named after its folder, so a map music of "Harbor" plays "Harbor/Harbor".
    if (!music.empty()) AudioManager::PlayMusic(music + "/" + music, true);
  }
}

void CollectChallengeWarningController::OnContinue() {
  LevelCollection* level = mLevelCollection;
  if (!level) return;
  SendOps(BI::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(level->ActivityLevelId),
          std::to_string(level->LevelResult ? level->LevelResult->CurrentSmileCount : 0));
  if (closing_) return;
  closing_ = true;
  // The flag and the level are held as local copies, so nothing is read from the window after it
  // closes.
  const bool fromPause = mIsFromPause;
  engine::Ref<CollectChallengeWarningController> self = this;
  auto then = [self, level, fromPause] {
    if (!self) return;
    self->CloseWindowWithinUIMgr(true, false);
    // From the pause menu the player just returns to the level. Otherwise the level had come to
    // its end, and the offer for more guests opens on the same level.
    if (fromPause) return;
    if (auto* offer =
            UIManager::Instance()->OpenWindow<MoreguestController>(MoreguestController::kPath, UIWindowType::Normal))
      offer->Init(level);
  };
  if (engine::GameObject* panel = _view.Panel.Get())
    CommonUtils::TweenClose(panel->transform(), then);
  else
    then();
}

void CollectChallengeWarningController::OnQuit() {
  LevelCollection* level = mLevelCollection;
  if (level)
    SendOps(BI::OPS_EVENT_ACTION_QUIT_YES, false, std::to_string(level->ActivityLevelId),
            std::to_string(level->LevelResult ? level->LevelResult->CurrentSmileCount : 0));
  // Copied before the close, after which the window's members may be gone.
  const bool fromPause = mIsFromPause;
  CloseWindowWithinUIMgr(true, false);
  // Quitting from the pause menu skips the failed window and goes straight to the world. The
  // result is reported, the level is marked as finished without success and the tutorial is reset,
  // all before the world is entered.
  if (fromPause) {
    if (level && level->LevelResult) level->LevelResult->SendEvent(true);
    ClientMgr::Instance()->SetIsLastLevelSuccess(false);
    ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->Reset();
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
    return;
  }
  // The failure goes through the tutorial trigger, whose end opens the failed
  // window; a running tutorial gives the screen back first.
  auto openFailed = [level] {
    // The window is opened before LevelFailedInit hands it the level. If no end-window service is
    // set, it opens without a level and a warning is logged.
    UIManager::Instance()->OpenWindow(MoreguestController::kLevelFailedPath, UIWindowType::Normal);
    if (ILevelEndWindows* windows = SceneFsmGame::Services().endWindows) windows->LevelFailedInit(level);
    else engine::WarnSeamUnfilled("LevelDriverServices.endWindows", "the level-failed window gets no level");
  };
  // Without a tutorial manager nobody would run the trigger's end action, so the failed window is
  // opened directly.
  if (!GameGuideManager::HasInstance()) {
    openFailed();
    return;
  }
  auto trigger = std::make_shared<GuideGameEvent>(GGEventTypeEnum::PopLevelFailedUI, 0);
  // Set before the event is handed over, because the manager may finish the trigger within that
  // call.
  trigger->EndAction = std::move(openFailed);
  GameGuideManager::Instance()->OnGameEvent(trigger);
}

}  // namespace Corvane
