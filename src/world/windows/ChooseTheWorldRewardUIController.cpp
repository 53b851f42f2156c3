/*
 * Shows the reward box of one progress step and pays its content out when the player accepts.
 * Opening checks the arguments, copies them into fields, shows the matching box and fills its
 * nodes from the reward text. Accepting copies those fields to locals, closes the window, then
 * claims through ChooseWorldModel and refreshes the entry. Node copies and filled images are
 * remembered from the fill until the close, which destroys or clears them. A rejected opening
 * leaves boxIndex at 0, which the accept path takes as nothing to claim.
 */
#include "world/windows/ChooseTheWorldRewardUIController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/WorldProgress.h"
#include "world/windows/ChooseTheWorldItemController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ChooseTheWorldRewardUIController, ChooseTheWorldRewardUIController);

namespace Corvane {
namespace {

// Succeeds only when argument i exists and holds exactly T: std::any_cast converts nothing, so a
// string literal passed for a std::string is refused. On false, out keeps its old value.
template <class T>
bool Take(const UIWindow::Args& objs, size_t i, T& out) {
  if (i >= objs.size()) return false;
  if (const T* value = std::any_cast<T>(&objs[i])) {
    out = *value;
    return true;
  }
  return false;
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

}  // namespace

ChooseTheWorldRewardUIController::View::View() {
  Bind("Button", Button);
  // Child names count from 1 and the arrays from 0: i = 0 binds "Box1" and "Box1/goods/Content"
  // into slot 0.
  for (int i = 0; i < kSteps; ++i) {
    const std::string box = "Box" + std::to_string(i + 1);
    Bind(box, Box[static_cast<size_t>(i)]);
    Bind(box + "/goods/Content", BoxContent[static_cast<size_t>(i)]);
  }
}
bool ChooseTheWorldRewardUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ChooseTheWorldRewardUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAcceptBtn = _view.Button;
  if (mAcceptBtn) {
    mAcceptBtn->onClick.Add([this] { OnClickAccept(); });
    mAcceptBtn->interactable = true;
  }
  openBoxAnimator = gameObject()->GetComponent<engine::Animator>();
}

void ChooseTheWorldRewardUIController::OnOpenWindow(const Args& objs) {
  // The flag and the button are reset together, because an earlier accept leaves both spent.
  accepted_ = false;
  if (mAcceptBtn) mAcceptBtn->interactable = true;
  int world = 0, step = 0;
  std::string text;
  engine::Ref<ChooseTheWorldItemController> item;
  // The values go into locals first, so a refused opening never mixes half-read arguments into the
  // fields. The step is compared only after its own read succeeded, because || stops at the first
  // failure.
  if (!Take(objs, 0, world) || !Take(objs, 1, step) || !Take(objs, 2, text) || !Take(objs, 3, item) || step < 1 ||
      step > kSteps) {
    // Nothing can be claimed from this opening; accepting only closes it.
    engine::Debug::LogError("[ChooseTheWorld] the reward window needs (world id, step 1-3, reward text, entry)");
    worldId = 0;
    // Step 0 makes OnClickAccept stop after closing, before it claims. The other resets drop what
    // an earlier opening stored.
    boxIndex = 0;
    rewardStr.clear();
    uiItemController = nullptr;
    boxTr = nullptr;
    for (const auto& box : _view.Box)
      if (box) SetShown(box->gameObject(), false);
    return;
  }
  worldId = world;
  boxIndex = step;
  rewardStr = std::move(text);
  uiItemController = item;

  // Stays null when the chosen box was not bound, and FillRewards then returns at once. The claim
  // needs only boxIndex, so accepting still works.
  boxTr = nullptr;
  for (int i = 1; i <= kSteps; ++i) {
    engine::Transform* box = _view.Box[static_cast<size_t>(i - 1)].Get();
    if (!box) continue;
    SetShown(box->gameObject(), i == boxIndex);
    if (i == boxIndex) boxTr = box;
  }
  if (!boxTr) engine::Debug::LogError("[ChooseTheWorld] the reward window has no box " + std::to_string(boxIndex));
  FillRewards();
  if (openBoxAnimator) openBoxAnimator->SetBool("open" + std::to_string(boxIndex), true);
  AudioManager::PlaySound("sfx_open_keybox");
}

void ChooseTheWorldRewardUIController::FillRewards() {
  if (!boxTr) return;
  // boxTr is set only for a step from 1 to 3, so the slot here is 0 to 2.
  engine::Transform* content = _view.BoxContent[static_cast<size_t>(boxIndex - 1)].Get();
  if (!content) {
    engine::Debug::LogError("[ChooseTheWorld] Box" + std::to_string(boxIndex) + " has no \"goods/Content\"");
    return;
  }
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardStr, rewards, '#', ','))
    engine::Debug::LogError("[ChooseTheWorld] reward text \"" + rewardStr + "\" does not parse; no rewards shown");
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  int count = 0;
  for (const auto& [index, amount] : rewards) {
    // Raised before use, so the first reward takes "ActivityReward1". Afterwards count is the
    // number of the last node tried.
    const std::string name = "ActivityReward" + std::to_string(++count);
    engine::Transform* node = content->Find(name);
    if (!node) {
      // More rewards than the layout holds nodes for: one more like the first.
      engine::Transform* first = content->Find("ActivityReward1");
      if (!first) break;
      // The copy is placed under the same parent and renamed, so it fits the numbered sequence
      // that the lookups by name rely on.
      engine::GameObject* copy = engine::Instantiate(first->gameObject(), content->gameObject());
      copy->SetName(name);
      cacheTransforms.emplace_back(copy);
      node = copy->transform();
    }
    SetShown(node->gameObject(), true);
    // A negative amount is shown as 0; cast directly to uint32_t, -1 would become 4294967295.
    if (engine::Transform* text = node->Find("Text"))
      if (auto* label = text->gameObject()->GetComponent<engine::Text>())
        label->SetText(Config::RewardsConfig::ParseRewardNumText(index, static_cast<uint32_t>(std::max(0, amount))));
    if (engine::Transform* icon = node->Find("Image"))
      if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
        // The reward key is a position in the rewards table. One outside the table, or on an empty
        // row, gives an empty image name instead of a bad access.
        const bool known = rows && index >= 0 && index < static_cast<int>(rows->size()) && (*rows)[index];
        AtlasUtils::SetAtlas(image, CommonUtils::GetRewardSpriteAtlasname(), known ? (*rows)[index]->Image() : "",
                             true);
        mImgs.emplace_back(image);
      }
  }
  // The layout's nodes beyond the rewards stay hidden.
  for (int i = count + 1;; ++i) {
    engine::Transform* node = content->Find("ActivityReward" + std::to_string(i));
    if (!node) break;
    SetShown(node->gameObject(), false);
  }
}

void ChooseTheWorldRewardUIController::OnClickAccept() {
  if (accepted_) return;
  accepted_ = true;
  AudioManager::PlaySound("sfx_button_s");
  if (mAcceptBtn) mAcceptBtn->interactable = false;
  // Closing may destroy this window, so everything needed afterwards is copied first and no field
  // is read below the close.
  const int world = worldId, step = boxIndex;
  const std::string text = rewardStr;
  const engine::Ref<ChooseTheWorldItemController> item = uiItemController;
  CloseWindowWithinUIMgr(true);
  if (step < 1 || step > kSteps) return;
  ChooseWorldModel::GetReward(world, step, text);
  // Comes after the claim, so that the entry redraws from the updated progress. The entry may be
  // gone by now, hence the check.
  if (auto* entry = item.Get()) entry->Refresh();
}

void ChooseTheWorldRewardUIController::OnCloseWindow(bool) {
  // The copies go with each close, so the next fill starts from the layout's own nodes.
  for (auto& node : cacheTransforms)
    if (auto* go = node.Get()) engine::Destroy(go);
  cacheTransforms.clear();
  for (auto& image : mImgs) {
    engine::Image* img = image.Get();
    if (!img || !img->sprite()) continue;
    // Lower-casing makes the suffix test ignore case: "Coin(Clone)" becomes "coin(clone)" and its
    // sprite is dropped, while a plain "Coin" keeps it. The unsigned char parameter matters
    // because std::tolower is undefined for negative values.
    std::string name = img->SpriteName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.ends_with("(clone)")) img->SetSprite(std::shared_ptr<engine::Sprite>());
  }
  mImgs.clear();
}

}  // namespace Corvane
