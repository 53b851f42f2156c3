/*
 * Draws one world's entry from a stored copy of its progress and answers taps on the entry and on
 * its reward box. Init stores the copy, binds the nodes and handlers on its first call and ends in
 * Refresh; until then the handlers do nothing. Refresh and OnBtnBox both ask GetReward, so the
 * open box and the claim follow one rule. Claiming is handed to the reward window, which receives
 * the step, the reward text and a reference to this entry.
 */
#include "world/windows/ChooseTheWorldItemController.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/scenes/SceneParms.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"
#include "world/windows/ChooseTheWorldRewardUIController.h"
#include "world/windows/ChooseTheWorldUIController.h"

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;
constexpr const char* kTipRewardPath = "Common/TipReward";

void SetShown(engine::GameObject* go, bool shown) {
  // Absent nodes are skipped, and a node already in the wanted state is left untouched.
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

std::string WorldText(const char* format, int worldId) {
  std::string text = format;
  // The format must contain "{0}": without it find returns npos and replace throws.
  text.replace(text.find("{0}"), 3, std::to_string(worldId));
  return text;
}

// Copies made of atlas sprites are the image's own; they go with the image.
void DropClonedSprite(engine::Image* image) {
  if (!image || !image->sprite()) return;
  std::string name = image->SpriteName();
  // Lower case makes the suffix test match "(Clone)" as well. The unsigned char parameter matters,
  // since tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.ends_with("(clone)")) image->SetSprite(std::shared_ptr<engine::Sprite>());
}

// The reward tip "Common/TipReward" beside the node with the rewards of the text.
void ShowRewardTip(const std::string& rewardStr, engine::Transform* node) {
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardStr, rewards, '#', ','))
    engine::Debug::LogError("[ChooseTheWorld] reward text \"" + rewardStr + "\" does not parse; the tip shows none");
  UIWindow* window = UIManager::Instance()->OpenWindow(kTipRewardPath, UIWindowType::PopupTip);
  if (!window) return;  // the manager logged it
  // The cast yields null when the window at this path is of another kind, which is then logged.
  if (auto* tip = dynamic_cast<CommonUtils::RewardTipWindow*>(window)) tip->ShowTipMsg(rewards, node, 1);
  else engine::Debug::LogError("[ChooseTheWorld] the window at Common/TipReward cannot show rewards");
}

}  // namespace

ChooseTheWorldItemController::Bindings::Bindings() {
  Bind("TopGroup/NewHigh3", WorldName);
  Bind("", CountryButton);
  Bind("MiddleGroup/CountryButton", CountryImage);
  Bind("MiddleGroup/ChooseCountryBottom", ChooseCountryBottom);
  Bind("MiddleGroup/SpotLightImage_1", SpotLight1);
  Bind("MiddleGroup/SpotLightImage_2", SpotLight2);
  Bind("MiddleGroup/LockButton", Lock);
  Bind("BottomGroup/SliderGroup", SliderGroup);
  Bind("BottomGroup/SliderGroup/SliderBG", SliderBG);
  Bind("BottomGroup/SliderGroup/Slider", Slider);
  Bind("BottomGroup/SliderGroup/NumberText", NumberText);
  // Takes two components from the same node: the button and the animator of the box.
  Bind("BottomGroup/SliderGroup/PromptImage", PromptButton, PromptAnimator);
  Bind("BottomGroup/SliderGroup/PromptImage/Box", Box);
  Bind("BottomGroup/CompleteGroup", CompleteGroup);
  Bind("BottomGroup/CompleteGroup/NewHigh3", CompleteText);
}

bool ChooseTheWorldItemController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ChooseTheWorldItemController::Init(const WorldProgress& wp) {
  wpData = wp;
  // Init may run again with new progress. Binding only once keeps the handlers from being added
  // twice, which would make one tap act twice.
  if (!bound_) {
    bound_ = true;
    view_.FindChildren(gameObject()->transform(), false);
    worldNameText = view_.WorldName;
    countryButton = view_.CountryButton;
    countryImage = view_.CountryImage;
    chooseCountryBottom = view_.ChooseCountryBottom;
    spotLightImage_1 = view_.SpotLight1;
    spotLightImage_2 = view_.SpotLight2;
    lockNode = view_.Lock;
    sliderGroupTr = view_.SliderGroup;
    progressBgImage = view_.SliderBG;
    progresSlider = view_.Slider;
    progressText = view_.NumberText;
    promptButton = view_.PromptButton;
    boxAnimator = view_.PromptAnimator;
    promptImage = view_.Box;
    completeGroupTr = view_.CompleteGroup;
    completeText = view_.CompleteText;
    // The handlers hold a plain `this`, so they must not run after this component is gone.
    if (countryButton) countryButton->onClick.Add([this] { OnBtnSelectCountry(); });
    if (promptButton) promptButton->onClick.Add([this] { OnBtnBox(); });
  }
  Refresh();
}

void ChooseTheWorldItemController::Refresh() {
  if (!wpData) return;
  const WorldProgress& wp = *wpData;
  // OnBtnBox disables the box button when it opens the reward window; this makes it usable again.
  if (promptButton) promptButton->interactable = true;

  const auto row = WorldConfigManager::Instance()->GetWorldConfig(wp.worldID);
  if (worldNameText)
    worldNameText->SetText(row ? LocalizationManager::Instance().GetLocalizedString(row->WorldName()) : std::string());

  const std::string country =
      "CountryItem_" + std::to_string(wp.worldID) + (wp.isUnlock ? "_Enabled" : "_Disabled");
  AtlasUtils::SetAtlas(countryImage.Get(), kAtlas, country);
  SetShown(lockNode.Get(), !wp.isUnlock);

  if (!wp.isUnlock) {
    SetShown(sliderGroupTr.Get(), false);
    SetShown(completeGroupTr.Get(), false);
    // A locked world shows no progress: both groups are hidden, the lights become fully
    // transparent, and the step and the box below are not worked out.
    for (engine::Image* light : {spotLightImage_1.Get(), spotLightImage_2.Get()})
      if (light) light->color = {0, 0, 0, 0};
    return;
  }

  currStarIdx = wp.GetCurrStarStep();
  // Steps 1 to 3 have a bar and a reward; any other value shows the complete group instead.
  if (currStarIdx >= 1 && currStarIdx <= 3) {
    SetShown(sliderGroupTr.Get(), true);
    SetShown(completeGroupTr.Get(), false);
    const std::string step = std::to_string(currStarIdx);
    AtlasUtils::SetAtlas(progressBgImage.Get(), kAtlas, "CountryGradeBottom_" + step);
    // The step picks which count fills the bar. At step 2, with 12 levels counted in twoStarAmount
    // out of 20, the bar stands at 0.6 and the text reads "12/20".
    const int stars = currStarIdx == 1 ? wp.oneStarAmount : currStarIdx == 2 ? wp.twoStarAmount : wp.threeStarAmount;
    // A world row without a level count shows an empty bar rather than dividing by zero.
    const float value = wp.totalLevelAmount > 0 ? static_cast<float>(stars) / static_cast<float>(wp.totalLevelAmount) : 0.f;
    if (progresSlider) progresSlider->SetValue(value);
    if (progressText) progressText->SetText(std::to_string(stars) + "/" + std::to_string(wp.totalLevelAmount));
    AtlasUtils::SetAtlas(promptImage.Get(), kAtlas, "PromptImage_" + step);
  } else {
    SetShown(sliderGroupTr.Get(), false);
    SetShown(completeGroupTr.Get(), true);
  }
  // Has to follow the sprite changes above, because the native size is that of the current sprite.
  if (progressBgImage) progressBgImage->SetNativeSize();
  if (promptImage) promptImage->SetNativeSize();

  bool canClaim = false;
  std::string rewardStr;
  GetReward(canClaim, rewardStr);
  // Set on every refresh of an open world, so the box also closes again once the reward is no
  // longer due.
  if (boxAnimator) boxAnimator->SetBool("open", canClaim);
}

void ChooseTheWorldItemController::GetReward(bool& canClaim, std::string& rewardStr) {
  // Both results are reset first, so each early return means no reward.
  canClaim = false;
  rewardStr.clear();
  if (!wpData) return;
  const WorldProgress& wp = *wpData;
  const int step = wp.GetCurrStarStep();
  // Kept in step with the reward text, as OnBtnBox passes both to the reward window.
  currStarIdx = step;
  const auto row = WorldConfigManager::Instance()->GetWorldConfig(wp.worldID);
  if (!row) return;
  switch (step) {
    case 3:
      // Due once the step's count reaches the number of levels: 20 of 20 is due, 19 is not. The
      // text is filled in either way, for the tip.
      canClaim = wp.threeStarAmount >= wp.totalLevelAmount;
      rewardStr = row->Sublevel3Rewards();
      break;
    case 2:
      canClaim = wp.twoStarAmount >= wp.totalLevelAmount;
      rewardStr = row->Sublevel2Rewards();
      break;
    case 1:
      canClaim = wp.oneStarAmount >= wp.totalLevelAmount;
      rewardStr = row->Sublevel1Rewards();
      break;
    default:
      break;
  }
}

void ChooseTheWorldItemController::OnBtnSelectCountry() {
  if (!wpData) return;
  AudioManager::PlaySound("sfx_button_s");
  const int worldId = wpData->worldID;
  // A locked world only explains itself in a notice; the button stays usable.
  if (!wpData->isUnlock) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_worldselect_locked_tip");
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  // Disabled before closing or travelling, so that a second tap cannot start either again.
  if (countryButton) countryButton->interactable = false;
  if (worldId == ClientMgr::Instance()->CurrWorldId) {
    ChooseTheWorldUIController::CloseWindow();
    return;
  }
  ::EnterWorldParm parm;
  parm.Navigate = true;
  parm.WorldId = worldId;
  // The loading screen is the one numbered for the world before: world 3 uses
  // "UI/Common/World2Loading_2". World 1 has none before it and uses its own, the same one as
  // world 2. It is set before the travel begins.
  UiLoadingController::SetLoadingPrefab(
      worldId == 1 ? std::string("UI/Common/World1Loading_2") : WorldText("UI/Common/World{0}Loading_2", worldId - 1),
      true);
  ClientMgr::Instance()->BeforeEnterWorld(parm);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ENTER_WORLD, std::to_string(worldId), "worldselect");
}

void ChooseTheWorldItemController::OnBtnBox() {
  if (!wpData) return;
  AudioManager::PlaySound("sfx_button_s");
  bool canClaim = false;
  std::string rewardStr;
  // Asked afresh at the tap rather than read from the box's animation.
  GetReward(canClaim, rewardStr);
  if (canClaim) {
    // Stays disabled until the next Refresh, so the reward window cannot be opened twice by quick
    // taps.
    if (promptButton) promptButton->interactable = false;
    if (boxAnimator) boxAnimator->SetBool("open", false);
    // The arguments go by position and exact type: world id and step as int, the text as
    // std::string, and the reference to this entry. std::any_cast fails on any other type, so the
    // reading side must change together with this list.
    UIManager::Instance()->OpenWindow<ChooseTheWorldRewardUIController>(
        ChooseTheWorldRewardUIController::kPath, UIWindowType::PopupTip,
        {std::any(wpData->worldID), std::any(currStarIdx), std::any(rewardStr),
         std::any(engine::Ref<ChooseTheWorldItemController>(this))});
    return;
  }
  // Not due yet: the tip shows what the step holds, beside the box, or beside the entry when the
  // layout has no box button.
  ShowRewardTip(rewardStr, promptButton ? promptButton->gameObject()->transform() : gameObject()->transform());
}

void ChooseTheWorldItemController::OnDestroy() {
  // These three are the images whose sprites Refresh takes from the atlas.
  DropClonedSprite(countryImage.Get());
  DropClonedSprite(progressBgImage.Get());
  DropClonedSprite(promptImage.Get());
}

}  // namespace Corvane
