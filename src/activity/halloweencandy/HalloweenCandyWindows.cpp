/*
 * Runs the candy event's screens: the lobby button, the collection window with its stage boxes,
 * the reward, help and warning windows, and the two candy counters. A tap on a claimable box plays
 * its opening and brings up the reward window, whose get button marks the stage in the model, lets
 * the collection window refresh and animate, and then pays. Progress is read from the model, and
 * the controllers keep just what they need for display. Opening a window and filling it are
 * separate steps: Open may return null, and SetData follows it.
 */
#include "activity/halloweencandy/HalloweenCandyWindows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "activity/halloweencandy/HalloweenCandyModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/streak/StreakUi.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/tips/TipRewardController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/FlyTransformEffect.h"
#include "ui/widgets/RedPointController.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyButtonController, HalloweenCandyButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyCollectMainController, HalloweenCandyCollectMainController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyCollectMainBoxController, HalloweenCandyCollectMainBoxController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyRewardController, HalloweenCandyRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyHelpController, HalloweenCandyHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyDiscontinueWarningController,
                             HalloweenCandyDiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyCompletedCandyQuantityController,
                             HalloweenCandyCompletedCandyQuantityController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HalloweenCandyGameUIController, HalloweenCandyGameUIController);

namespace Corvane {
namespace {

namespace ui = StreakUi;

HalloweenCandyModel& M() { return *HalloweenCandyModel::Instance(); }
HalloweenCandyActivityConfigManager& C() { return HalloweenCandyModel::Config(); }

constexpr const char* kWaterAtlas = "HalloweenCandyAtlas/HalloweenCandyAtlas";
constexpr const char* kWaterSprite = "rm_hw_icon_shui";
std::string Ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// What the windows do with a bound child; a child the bind missed changes nothing.
void CandyHook(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}
void CandyShowOf(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
void CandyShowOf(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void CandyTextOf(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void CandyPlayOf(engine::Animator* animator, const std::string& state) {
  // An animator without the state keeps playing what it has.
  if (animator && animator->HasState(state)) animator->Play(state, 0.f);
}

// Plays the world's music again (the lobby's, when a window of ours ends).
void PlayWorldMusic() {
  // The world's row may be missing, which leaves the name empty. The name is used as both folder
  // and file, so "x" becomes "x/x", and one that fails the bare-name check leaves the current
  // music playing.
  auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
  const std::string bgm = world ? world->WorldBGM() : std::string();
  if (!CorvaneKit::Asset::IsBareName(bgm)) return;
  AudioManager::PlayMusic(bgm + "/" + bgm, true);
}

}  // namespace

// ---- lobby button ---------------------------------------------------------------------------------

HalloweenCandyButtonController* HalloweenCandyButtonController::CreateButton(engine::Transform* list) {
  // The button is made while the event is open or has something left to claim; otherwise no layout
  // is loaded.
  if (!list || (!M().IsActivityOpened() && !M().IsActivityInReward())) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, list->gameObject());
  if (!go) {
    engine::Debug::LogWarning(std::string("HalloweenCandy: the button layout ") + kLayout + " does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<HalloweenCandyButtonController>();
}

void HalloweenCandyButtonController::Awake() {
  // The badge shows whatever UpdateRemind sets under this key, so the button never works out the
  // claim state itself.
  if (engine::GameObject* badge = ui::Child(transform(), "HalloweenReminder"))
    badge->GetOrAddComponent<RedPointController>()->SetData(HalloweenCandyModel::kBadge);
  ui::OnClick(transform(), "HalloweenCandyButton", [this] { OnClick(); });
  // Stays hidden until Update finds the event in its reward period.
  ui::Show(transform(), "EndlessReminder", false);
}

void HalloweenCandyButtonController::OnClick() {
  if (auto* w = HalloweenCandyCollectMainController::Open()) w->SetData(false);
}

void HalloweenCandyButtonController::Update() {
  // Counts down by frame time and does the work below about once a second, since the timer text
  // and the state need no finer step.
  TickTime -= engine::Time::DeltaTime();
  if (TickTime >= 0) return;
  TickTime = 1;
  // The badge follows the event's state as time passes, not only the claims.
  M().UpdateRemind();
  if (M().IsActivityOpened()) {
    ui::SetText(transform(), "HalloweenCandyButton/TimerGroup/TimerText", M().GetActivityLeftTimeString());
    ui::Show(transform(), "HalloweenCandyButton/TimerGroup", true);
    ui::Show(transform(), "HalloweenCandyButton/EndGroup", false);
  } else if (M().IsActivityInReward()) {
    ui::Show(transform(), "HalloweenCandyButton/TimerGroup", false);
    ui::Show(transform(), "HalloweenCandyButton/EndGroup", true);
    // The reminder is switched on at the first tick of the reward period; later ticks leave it
    // alone.
    if (!IsInRewardUI) {
      IsInRewardUI = true;
      ui::Show(transform(), "EndlessReminder", true);
    }
  } else {
    // Also reached within the reward period, once the last claim is made, because
    // IsActivityInReward needs something claimable.
    gameObject()->SetActive(false);
  }
}

// ---- collection window ----------------------------------------------------------------------------

HalloweenCandyCollectMainController* HalloweenCandyCollectMainController::Open() {
  return UIManager::Instance()->OpenWindow<HalloweenCandyCollectMainController>(kPath, UIWindowType::PopupTip);
}

HalloweenCandyCollectMainController* HalloweenCandyCollectMainController::Current() {
  // Answers null unless the window is open, so the reward window can ask for it without bringing
  // it up.
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<HalloweenCandyCollectMainController>(kPath);
}

void HalloweenCandyCollectMainController::PrivateAwake() {
  // Set on creation, however the window was opened, so GetAutoOpenState answers false for the rest
  // of the run.
  M().IsAotuOpenWindow = true;
  view_.FindChildren(transform(), true);
  CandyHook(view_.CloseButton.Get(), [this] { CloseWithTween(); });
  CandyHook(view_.PlayButton.Get(), [this] { CloseWithTween(); });
  CandyHook(view_.GetButton.Get(), [] {
    if (M().GetFinalRewardClaimedState()) return;
    // Stage id 0 stands for the final reward throughout the reward window; real stages start at 1.
    if (auto* w = HalloweenCandyRewardController::Open(0)) w->SetData(0);
  });
  CandyHook(view_.HelpButton.Get(), [] {
    if (auto* w = HalloweenCandyHelpController::Open()) w->SetData(false);
  });
  // Ids run from 1 to 6 and the array from 0 to 5. A node missing from the layout gets no entry in
  // RewardBoxUis, so later refreshes pass over it.
  for (int id = 1; id <= HalloweenCandyCollectMainView::kStages; ++id) {
    engine::GameObject* node = view_.Stages[static_cast<size_t>(id - 1)].Get();
    if (!node) continue;
    auto* box = node->GetOrAddComponent<HalloweenCandyCollectMainBoxController>();
    box->SetData(id);
    RewardBoxUis[id] = box;
  }
}

void HalloweenCandyCollectMainController::OnOpenWindow(const Args&) {
  if (engine::Transform* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel);
  AudioManager::PlayMusic("bgm_halloween/bgm_halloween", true);
  // Progress lives in the save: before it is loaded the window shows its layout as it is.
  if (!CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>()) {
    engine::Debug::LogWarning("HalloweenCandy: the collection window opened before the save was loaded");
    return;
  }
  ResetUI();
}

// The opening replaced the music with the event's own track, so closing has to bring the world's
// back.
void HalloweenCandyCollectMainController::OnCloseWindow(bool) { PlayWorldMusic(); }

void HalloweenCandyCollectMainController::CloseWithTween() {
  engine::Transform* panel = view_.Panel.Get();
  if (!panel) {
    Close();
    return;
  }
  // The tween finishes after this method has returned, and the window may be gone by then. The
  // callback therefore holds a Ref and tests it instead of using this. Without a panel there is
  // nothing to animate, and the window closes at once.
  engine::Ref<HalloweenCandyCollectMainController> self(this);
  CommonUtils::TweenClose(panel, [self] {
    if (auto* w = self.Get()) w->Close();
  });
}

float HalloweenCandyCollectMainController::WaterRatio(float water, int limit) {
  // A limit of zero or less counts as full, which also avoids a division by zero: 30 of 120 gives
  // 0.25, 30 of 0 gives 1.
  if (limit <= 0) return 1.f;
  return water / static_cast<float>(limit);
}

void HalloweenCandyCollectMainController::ShowWater(float value, int limit, bool withMinimum) {
  float ratio = WaterRatio(value, limit);
  // Lifts the bar to a visible minimum when there is a little water, while an empty pumpkin stays
  // at zero. The text is not lifted: a value of 41.7 with a limit of 120 still reads "41/120".
  if (withMinimum && value > 0 && ratio < kSliderMinimum) ratio = kSliderMinimum;
  if (engine::Slider* bar = view_.WaterBar.Get()) bar->SetValue(ratio);
  CandyTextOf(view_.WaterText.Get(), Ratio(static_cast<int>(std::floor(value)), limit));
}

void HalloweenCandyCollectMainController::ResetUI() {
  CandyTextOf(view_.CandyQuantityText.Get(), std::to_string(M().CandyCount()));
  ResetClaimResetUi();
  ShowWater(static_cast<float>(M().GetHasWater()), C().GetWaterLimit(), false);
  // The pumpkin stands one level above the number of opened boxes, so two opened boxes play
  // "LV3_Loop", and a taken final reward plays "Opened_Loop". On the very first opening the intro
  // routine takes over and starts the pumpkin itself.
  if (M().GetStorageActivityData().OpenedWindow()) {
    PlayPumpkin(M().GetFinalRewardClaimedState() ? std::string("Opened_Loop")
                                                  : "LV" + std::to_string(M().GetClaimStageCount() + 1) + "_Loop",
                true);
  } else {
    StartRoutine(FirstOpenShow());
  }
}

void HalloweenCandyCollectMainController::ResetClaimResetUi() {
  for (auto& [id, box] : RewardBoxUis)
    if (auto* b = box.Get()) b->ResetUI();
  // Exactly one of the two buttons is shown. The get button appears only while the pumpkin is full
  // and the final reward is not taken; before and after that it is the play button.
  const bool play = !M().IsFullWater() || M().GetFinalRewardClaimedState();
  CandyShowOf(view_.PlayButton.Get(), play);
  CandyShowOf(view_.GetButton.Get(), !play);
}

void HalloweenCandyCollectMainController::PlayPumpkin(const std::string& animation, bool loop) {
  engine::SkeletonFigure* figure = view_.Pumpkin.Get();
  // The figure or its tracks may be missing, and then nothing plays. All pumpkin animations share
  // track 0.
  if (figure && figure->Tracks()) figure->Tracks()->Start(0, animation, loop);
}

engine::Routine HalloweenCandyCollectMainController::FirstOpenShow() {
  WaitingManager::Instance()->OpenWindow(5, 6);
  // Marked before the first wait, so closing the window during the intro does not make it run
  // again next time.
  M().GetStorageActivityData().OpenedWindow = true;
  CandyPlayOf(view_.Ghost.Get(), "Ghost_appear");
  co_await engine::WaitForSeconds{1.0f};
  AudioManager::PlaySound("sfx_halloween_pumpkin_grow");
  // The growth runs as a routine of its own and takes 0.2 + 2.3 = 2.5 seconds. The 3 second wait
  // below lets it end before the help window comes up.
  ToFinalBoxLevelUpAnim(1);
  co_await engine::WaitForSeconds{3.0f};
  if (auto* w = HalloweenCandyHelpController::Open()) w->SetData(false);
}

void HalloweenCandyCollectMainController::ToFinalBoxLevelUpAnim(int level) { StartRoutine(GrowShow(level)); }

engine::Routine HalloweenCandyCollectMainController::GrowShow(int level) {
  co_await engine::WaitForSeconds{0.2f};
  PlayPumpkin("LV" + std::to_string(level) + "_Appear", false);
  co_await engine::WaitForSeconds{2.3f};
  // The appearing animation does not loop, so the looping one of the same level has to follow it.
  PlayPumpkin("LV" + std::to_string(level) + "_Loop", true);
}

void HalloweenCandyCollectMainController::FinalBoxOpenAnim() { StartRoutine(OpenShow()); }

engine::Routine HalloweenCandyCollectMainController::OpenShow() {
  co_await engine::WaitForSeconds{0.2f};
  PlayPumpkin("Collect", false);
  co_await engine::WaitForSeconds{1.0f};
  // Ends in the state that ResetUI picks for a taken final reward, so reopening the window shows
  // the same pumpkin.
  PlayPumpkin("Opened_Loop", true);
}

void HalloweenCandyCollectMainController::AddWaterAnim(int add) {
  CandyPlayOf(view_.Ghost.Get(), "Ghost_appear");
  isAnimationning_ = true;
  // Despite its name this counts elapsed time upwards. Starting below zero keeps the bar still for
  // kFillDelay seconds.
  remainingTime_ = -kFillDelay;
  // The stage must already be marked when this runs, because the model's water then includes the
  // added amount. With 50 in all and 20 added, the bar runs from 30 to 50.
  startValue_ = nowValue_ = static_cast<float>(M().GetHasWater() - add);
  endValue_ = startValue_ + static_cast<float>(add);
  StartRoutine(WaterSound());
}

engine::Routine HalloweenCandyCollectMainController::WaterSound() {
  co_await engine::WaitForSeconds{1.3f};
  AudioManager::PlaySound("sfx_halloween_pumpkin_grow");
}

void HalloweenCandyCollectMainController::Update() {
  if (!isAnimationning_) return;
  remainingTime_ += engine::Time::DeltaTime();
  // Tested before the next step, so the frame that reaches the end is still drawn and the
  // following one stops the animation. When nothing is added, start equals end and it stops at the
  // first update.
  if (nowValue_ >= endValue_) {
    isAnimationning_ = false;
    return;
  }
  if (remainingTime_ <= 0) return;
  // A straight line over AnimTime: from 30 to 50, half the time gives 40. The min keeps a long
  // frame from running past the end.
  nowValue_ = std::min(startValue_ + (endValue_ - startValue_) * remainingTime_ / AnimTime, endValue_);
  ShowWater(nowValue_, C().GetWaterLimit(), true);
}

HalloweenCandyCollectMainBoxController* HalloweenCandyCollectMainController::Box(int stageId) const {
  // Uses find, so asking for an unknown id adds no empty entry. A known box whose object is gone
  // also gives null.
  auto it = RewardBoxUis.find(stageId);
  return it == RewardBoxUis.end() ? nullptr : it->second.Get();
}

// ---- stage box ------------------------------------------------------------------------------------

void HalloweenCandyCollectMainBoxController::SetData(int stageId) {
  StageId = stageId;
  StageConfig = C().GetStageConfig(stageId);
  // A later call only changes the stage. Without this guard it would add the handlers again, and
  // one tap would run OnClaim twice.
  if (wired_) return;
  wired_ = true;
  view_.FindChildren(transform(), false);
  CandyHook(view_.ClaimButton.Get(), [this] { OnClaim(); });
  CandyHook(view_.BoxButton.Get(), [this] { OnTip(); });
}

void HalloweenCandyCollectMainBoxController::ResetUI() {
  // One state picks which of the three nodes is seen, so they cannot show together. The progress
  // text goes only to the node on show, and a stage without a config row reads "0/0".
  const HalloweenCandyStageBoxState s = M().GetStageBoxState(StageId);
  const std::string progress = Ratio(M().GetOneStageCandyProgress(StageId), StageConfig ? StageConfig->NeedCandy() : 0);
  CandyShowOf(view_.ClaimButton.Get(), s == HalloweenCandyStageBoxState::FIHISH);
  CandyShowOf(view_.Locked.Get(), s == HalloweenCandyStageBoxState::DOING);
  CandyShowOf(view_.Opened.Get(), s == HalloweenCandyStageBoxState::CLAIMED);
  if (s == HalloweenCandyStageBoxState::DOING) CandyTextOf(view_.LockedQuantityText.Get(), progress);
  if (s == HalloweenCandyStageBoxState::FIHISH) CandyTextOf(view_.ClaimQuantityText.Get(), progress);
  CandyPlayOf(view_.BoxAnimator.Get(), s == HalloweenCandyStageBoxState::CLAIMED ? "Box_opened" : "Box_loop");
}

void HalloweenCandyCollectMainBoxController::OnTip() {
  // A stage with empty reward text shows no tip, even if it gives water.
  if (!StageConfig || StageConfig->Reward().empty()) return;
  auto* tip = TipRewardController::Open();
  if (!tip) return;
  engine::Button* box = view_.BoxButton.Get();
  tip->ShowTipMsg(StageConfig->Reward(), box ? box->transform() : transform());
  // Water is not part of the reward text, so it is added to the tip as an extra entry.
  tip->AddReward(kWaterAtlas, kWaterSprite, std::to_string(StageConfig->Water()));
}

void HalloweenCandyCollectMainBoxController::OnClaim() {
  const int need = StageConfig ? StageConfig->NeedCandy() : 0;
  // Too few candies and a missing config row both end in the notice. Without the null test, a
  // missing row would compare 0 with 0 and go on as claimable.
  if (!StageConfig || M().GetOneStageCandyProgress(StageId) < need) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_halloween_candy_notenough");
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  if (M().GetOneStageClaimedState(StageId)) return;
  CandyPlayOf(view_.BoxAnimator.Get(), "Box_open");
  AudioManager::PlaySound("sfx_halloween_boxopen");
  // Nothing is marked or paid yet. That happens when get is tapped in the reward window, so a box
  // stays claimable if the player never gets that far.
  StartRoutine(OpenReward());
}

engine::Routine HalloweenCandyCollectMainBoxController::OpenReward() {
  WaitingManager::Instance()->OpenWindow(0.5f, 1.5f);
  // Leaves the box's opening animation half a second before the reward window comes up over it.
  co_await engine::WaitForSeconds{0.5f};
  if (auto* w = HalloweenCandyRewardController::Open(StageId)) w->SetData(StageId);
}

// ---- reward window --------------------------------------------------------------------------------

HalloweenCandyRewardController* HalloweenCandyRewardController::Open(int /*stageId*/) {
  // The stage does not influence the opening; it reaches the window through SetData.
  return UIManager::Instance()->OpenWindow<HalloweenCandyRewardController>(kPath, UIWindowType::PopupTip);
}

void HalloweenCandyRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  CandyHook(view_.GetButton.Get(), [this] { OnGet(); });
}

void HalloweenCandyRewardController::OnOpenWindow(const Args&) {
  if (engine::Transform* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel);
}

void HalloweenCandyRewardController::AddItem(const std::string& atlas, const std::string& sprite,
                                             const std::string& label) {
  engine::GameObject* group = view_.MiddleGroup.Get();
  // A missing group or cell layout only leaves the reward out of the display. Payment goes through
  // the model and does not depend on the cells.
  if (!group) return;
  engine::GameObject* item = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/HalloweenCandy/HalloweenCandyRewardItem", group);
  if (!item) return;
  item->transform()->SetLocalScale({1, 1, 1});
  item->transform()->SetLocalPosition({0, 0, 0});
  // The view is needed just long enough to fill the cell, so it is a local; the cell itself stays
  // under the group.
  HalloweenCandyRewardItemView cell;
  cell.FindChildren(item->transform(), false);
  CandyTextOf(cell.Label.Get(), label);
  if (engine::Image* image = cell.IconImage.Get()) {
    if (!sprite.empty()) image->SetSprite(atlas, sprite);
    // Comes after the sprite is set, because the native size is taken from the sprite.
    image->SetNativeSize();
  }
}

void HalloweenCandyRewardController::SetData(int stageId) {
  StageId = stageId;
  // The row is filled once; a second call would otherwise add every cell again.
  if (filled_) return;
  filled_ = true;
  std::string text;
  std::shared_ptr<Config::HalloweenCandyStageConfig> stage;
  // Stage id 0 takes the text from the event row instead of a stage. Grant reads the same config
  // text, so the list and the payment share one source.
  if (stageId != 0) {
    stage = C().GetStageConfig(stageId);
    text = stage ? stage->Reward() : std::string();
  } else if (auto row = M().GetActivityConfig()) {
    text = row->FinalReward();
  }
  CommonUtils::RewardDic rewards;
  if (!text.empty() && !CommonUtils::RewardStringToData(text, rewards))
    engine::Debug::LogError("HalloweenCandy: reward text \"" + text + "\" does not read");
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  for (const auto& [index, amount] : rewards) {
    // A reward index is a position in the rewards table. One outside it is skipped, since indexing
    // the vector with it would read past its end.
    if (!rows || index < 0 || index >= static_cast<int>(rows->size())) continue;
    const auto& row = (*rows)[static_cast<size_t>(index)];
    AddItem(CommonUtils::GetRewardSpriteAtlasname(), row->Image(),
            Config::RewardsConfig::ParseRewardNumText(row.get(), amount));
  }
  // Only a stage gives water; for the final reward this pointer stays null and no water cell is
  // added.
  if (stage) AddItem(kWaterAtlas, kWaterSprite, std::to_string(stage->Water()));
}

void HalloweenCandyRewardController::OnGet() {
  if (closing_) return;
  if (StageId != 0) {
    if (M().GetOneStageClaimedState(StageId)) return;
    // Marked first: a box is never paid twice.
    M().SetOneStageClamedState(StageId, true);
    WaitingManager::Instance()->OpenWindow(2.5f, 3.5f);
    AudioManager::PlaySound("sfx_halloween_water");
    // Has to follow the mark above: the refresh then shows the box as opened, and the claim count
    // includes it, so opening the third box grows the pumpkin to level 4. If the collection window
    // is not open, only the animation is skipped.
    if (auto* main = HalloweenCandyCollectMainController::Current()) {
      main->ResetClaimResetUi();
      main->ToFinalBoxLevelUpAnim(M().GetClaimStageCount() + 1);
      auto stage = C().GetStageConfig(StageId);
      main->AddWaterAnim(stage ? stage->Water() : 0);
    }
    // Outside the block above, so the stage is paid whether or not there is a window to animate.
    M().ClaimStageReward(StageId);
  } else {
    // The final reward is paid once, however often "get" is tapped.
    if (M().GetFinalRewardClaimedState()) return;
    WaitingManager::Instance()->OpenWindow(1.5f, 2.5f);
    // Claimed before the refresh below, which then brings back the play button in place of get.
    M().ClaimFinalReward();
    if (auto* main = HalloweenCandyCollectMainController::Current()) {
      main->FinalBoxOpenAnim();
      main->ResetClaimResetUi();
    }
  }
  // From here on further taps return at the top, while the window is still tweening shut.
  closing_ = true;
  engine::Transform* panel = view_.Panel.Get();
  if (!panel) {
    Close();
    return;
  }
  // The Ref guards against the window being destroyed before the tween ends.
  engine::Ref<HalloweenCandyRewardController> self(this);
  CommonUtils::TweenClose(panel, [self] {
    if (auto* w = self.Get()) w->Close();
  });
}

// ---- help -----------------------------------------------------------------------------------------

HalloweenCandyHelpController* HalloweenCandyHelpController::Open() {
  return UIManager::Instance()->OpenWindow<HalloweenCandyHelpController>(kPath, UIWindowType::PopupTip);
}

void HalloweenCandyHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // Closes in the same way as the collection window: after a tween if the panel was bound, at once
  // if not.
  CandyHook(view_.ConfirmButton.Get(), [this] {
    engine::Transform* panel = view_.Panel.Get();
    if (!panel) {
      Close();
      return;
    }
    engine::Ref<HalloweenCandyHelpController> self(this);
    CommonUtils::TweenClose(panel, [self] {
      if (auto* w = self.Get()) w->Close();
    });
  });
}

// Unlike the event's other windows, help appears without an opening tween.
void HalloweenCandyHelpController::OnOpenWindow(const Args&) {}

// ---- leave warning --------------------------------------------------------------------------------

HalloweenCandyDiscontinueWarningController* HalloweenCandyDiscontinueWarningController::Open(
    std::function<void()> openLastWindow, std::function<void()> closeWarning, LevelCollection* level) {
  auto* w = UIManager::Instance()->OpenWindow<HalloweenCandyDiscontinueWarningController>(kPath, UIWindowType::Normal);
  // The callbacks arrive after the window is created, so the button handlers read them from the
  // members at tap time. If the window does not open, null is returned and neither callback runs.
  if (w) w->Init(std::move(openLastWindow), std::move(closeWarning), level);
  return w;
}

void HalloweenCandyDiscontinueWarningController::Init(std::function<void()> openLastWindow,
                                                      std::function<void()> closeWarning, LevelCollection* level) {
  actionOpenLastWindow_ = std::move(openLastWindow);
  actionCloseWarningCallback_ = std::move(closeWarning);
  levelCollection_ = level;
}

void HalloweenCandyDiscontinueWarningController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  CandyHook(view_.ExitButton.Get(), [this] { ButtonClose(); });
  // The warning button is the way back into the game; the exit button goes through with leaving.
  CandyHook(view_.WarningButton.Get(), [this] { ButtonContinue(); });
}

void HalloweenCandyDiscontinueWarningController::OnOpenWindow(const Args&) {
  if (engine::Transform* panel = view_.Panel.Get()) CommonUtils::TweenOpen(panel);
}

void HalloweenCandyDiscontinueWarningController::ButtonClose() {
  // The callback is moved to a local because Close may end this object's life, and next must still
  // be callable after it. Clearing the member makes a second tap run nothing.
  std::function<void()> next = std::move(actionCloseWarningCallback_);
  actionCloseWarningCallback_ = nullptr;
  Close();
  if (next) next();
}

void HalloweenCandyDiscontinueWarningController::ButtonContinue() {
  // Same order as in ButtonClose: take the callback, clear the member, close, then call, so
  // whatever it opens comes after this window has been closed.
  std::function<void()> next = std::move(actionOpenLastWindow_);
  actionOpenLastWindow_ = nullptr;
  Close();
  if (next) next();
}

// ---- level-completed counter ----------------------------------------------------------------------

HalloweenCandyCompletedCandyQuantityController* HalloweenCandyCompletedCandyQuantityController::Create(
    engine::GameObject* group, LevelCollection* level) {
  // Asks whether the event is open at this moment, whereas the in-level counter goes by the flag
  // stored with the level.
  if (!group || !level || !M().IsActivityOpened()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, group);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* counter = go->GetOrAddComponent<HalloweenCandyCompletedCandyQuantityController>();
  // Shows the candies of this level, not the saved total of the event.
  counter->SetData(level->GetCurrentActivityCount(HalloweenCandyModel::kType));
  return counter;
}

void HalloweenCandyCompletedCandyQuantityController::SetData(int candyCount) {
  ui::SetText(transform(), "CandyQuantityGroup/QuantityText", std::to_string(candyCount));
}

// ---- in-level counter -----------------------------------------------------------------------------

HalloweenCandyGameUIController* HalloweenCandyGameUIController::Create(LevelCollection* level,
                                                                       engine::GameObject* parent) {
  if (!level || !parent) return nullptr;
  auto it = level->IsCollectionActivity.find(HalloweenCandyModel::kTypeName);
  // The level's own flag decides. No entry and a false entry both mean that the level runs without
  // the event, and find leaves the map unchanged.
  if (it == level->IsCollectionActivity.end() || !it->second) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  auto* counter = go->GetOrAddComponent<HalloweenCandyGameUIController>();
  // The label starts at zero and changes only when a flying candy lands.
  ui::SetText(go->transform(), "NumberText", "0");
  return counter;
}

// Keeps the number of flying candies between 2 and 6: a count of 1 gives 2, 4 gives 4 and 20 gives
// 6. The label still gets the real count.
int HalloweenCandyGameUIController::FlyCount(int candyCount) { return std::min(std::max(candyCount, 2), 6); }

void HalloweenCandyGameUIController::FlyCandy(LevelCollection* level, Customer* customer) {
  if (!level || !customer || !customer->Avatar || !customer->OrderController) return;
  // Only a customer with the event's figure sends candies, and only once the whole order is
  // served, which the next test checks.
  if (!AvatarConfig::IsCollectionAvatarName(HalloweenCandyModel::kTypeName, customer->Avatar->AvatarName)) return;
  if (!customer->OrderController->IsProvideAll(false)) return;
  engine::GameObject* praise = customer->OrderController->PraiseTS.Get();
  // Candies start at the customer's praise object if there is one, otherwise at the counter
  // itself.
  const engine::Vector3 src = praise ? praise->transform()->Position() : transform()->Position();
  // Hands over the level's running count rather than what this customer added, because the label
  // is set and not increased.
  SetData(level->GetCurrentActivityCount(HalloweenCandyModel::kType), {src.x, src.y});
}

void HalloweenCandyGameUIController::SetData(int candyCount, engine::Vector2 source) {
  AudioManager::PlaySound("sfx_get_sugar");
  engine::GameObject* target = ui::Child(transform(), "HalloweenCandy");
  const engine::Vector3 dst3 = (target ? target->transform() : transform())->Position();
  const engine::Vector2 dst{dst3.x, dst3.y};
  engine::Ref<HalloweenCandyGameUIController> self(this);
  for (int i = 0; i < FlyCount(candyCount); ++i) {
    const float a = engine::Random::Range(-0.4f, 0.2f);
    const float b = engine::Random::Range(0.4f, 0.9f);
    // Bends each path differently. The control point lies between 0.4 of the way backwards and 0.2
    // forwards in x, and 0.4 to 0.9 of the way in y. From (0, 0) to (100, 200) with a = -0.4 and b
    // = 0.5 it is (-40, 100).
    const engine::Vector2 control{source.x + (dst.x - source.x) * a, source.y + (dst.y - source.y) * b};
    engine::GameObject* candy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kFlyLayout, gameObject());
    // If the layout does not load, an empty object flies in its place, so the landing callback
    // still runs and the label is updated.
    if (!candy) candy = engine::GameObject::Create("HalloweenCandyFlyCandy", gameObject());
    engine::Ref<engine::GameObject> flying(candy);
    // The fourth argument grows by 0.2 with each candy, from 0.7 for the first to 1.7 for a sixth,
    // so the candies do not move in step.
    candy->AddComponent<FlyTransformEffect>()->InitData(
        source, control, dst, 0.7f + 0.2f * static_cast<float>(i), 0, [self, flying, candyCount] {
          // The candy and the counter are both held by Ref, since either may be gone on landing.
          // Each landing writes the same captured count, so the first one already shows the full
          // number.
          if (auto* go = flying.Get()) engine::Destroy(go);
          if (auto* counter = self.Get()) ui::SetText(counter->transform(), "NumberText", std::to_string(candyCount));
        });
  }
}

}  // namespace Corvane
