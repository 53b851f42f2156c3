/*
 * Fills reward slots from one stage of a reward row, for a pop-up window and for a tip bubble.
 * Both collect their slots once by child name, start them hidden and let FillRewardCells show the
 * ones a stage needs. The pop-up also takes a close action at opening, which OnClose runs after
 * the window has been closed.
 */
#include "gallery/ui/PublicGetAwardController.h"

#include <any>

#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"

namespace Corvane {

using G = Config::Gallery::GalleryType;

// A null transform leaves all three references empty; Init and SetActive test `object`, so such a
// slot simply does nothing.
PublicGetAwardCell::PublicGetAwardCell(engine::Transform* t) {
  if (!t) return;
  object = t->gameObject();
  image = GalleryUi::ChildComponent<engine::Image>(t, "Image");
  text = GalleryUi::ChildComponent<engine::Text>(t, "Text");
  // The amount is written by code.
  GalleryUi::ClearTerm(text.Get());
}

void PublicGetAwardCell::Init(int rewardId, int cnt) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // Checked before the slot is activated, so a hidden slot stays hidden when the id has no row.
  if (!row || !object) return;
  object->SetActive(true);
  if (image) {
    image->SetSprite("UICommon/UICommon", row->Image());
    image->SetNativeSize();
  }
  if (text) text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), cnt));
}

void PublicGetAwardCell::SetActive(bool active) {
  if (object) object->SetActive(active);
}

// Stage counts from 1 while the lists count from 0. With rewards {{1, 2}, {3}} and amounts {{10,
// 20}, {5}}, stage 2 reads index 1 and gives the first cell id 3 with amount 5, returning 1. A
// stage of 0 or 3 returns 0 and touches no cell.
int FillRewardCells(std::vector<PublicGetAwardCell>& cells, const Config::RewardConfig& config, int stage) {
  const auto rewards = config.RewardList();
  const auto nums = config.RewardNumList();
  if (stage < 1 || stage > static_cast<int>(rewards.size())) return 0;
  const auto& ids = rewards[static_cast<std::size_t>(stage - 1)];
  // Stands in when a stage has ids but no amounts: the loop stops at the shortest of cells, ids
  // and amounts, so nothing is filled. It is a named local because `counts` refers to it.
  const std::vector<int> none;
  const auto& counts = static_cast<std::size_t>(stage - 1) < nums.size() ? nums[static_cast<std::size_t>(stage - 1)] : none;
  int filled = 0;
  for (std::size_t i = 0; i < cells.size() && i < ids.size() && i < counts.size(); ++i, ++filled)
    cells[i].Init(ids[i], counts[i]);
  return filled;
}

// ---- the award pop-up ----

void PublicGetAwardController::PrivateAwake() {
  _view.FindChildren(transform());
  if (engine::Transform* content = _view.tf_Content.Get()) {
    for (int k = 1; k <= content->ChildCount(); ++k) {
      // Slot names count from 1 here, but from 0 in the tip's Init.
      auto& cell = _cells.emplace_back(content->Find("ActivityReward" + std::to_string(k)));
      cell.SetActive(false);
    }
  }
  // The description shows what the window writes.
  if (LocalizeText* description = _view._txt_DescriptionText.Get()) description->SetTerm({});
  // The listener holds a Ref and closes only if Get() still yields the window.
  engine::Ref<PublicGetAwardController> self(this);
  if (engine::Button* accept = _view._btn_AcceptButton.Get())
    accept->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnClose();
    });
}

void PublicGetAwardController::OnOpenWindow(const Args& objs) {
  // Cleared first, so an action left from an earlier opening cannot run when this one passes none.
  mCloseCallback = nullptr;
  std::shared_ptr<Config::RewardConfig> config;
  int stage = 0;
  if (!objs.empty())
    if (auto* c = std::any_cast<std::shared_ptr<Config::RewardConfig>>(&objs[0])) config = *c;
  if (objs.size() > 1)
    if (auto* s = std::any_cast<int>(&objs[1])) stage = *s;
  if (objs.size() > 2)
    if (auto* a = std::any_cast<std::function<void()>>(&objs[2])) mCloseCallback = *a;
  if (!config) return;
  FillRewardCells(_cells, *config, stage);
  engine::Transform* root = transform();
  const std::string name = GalleryUi::Text(config->RestaurantName());
  GalleryUi::SetText(root, "__DescriptionText",
                     LocalizationManager::Instance().GetLocalizedStringWithFormat(
                         "&key.UI_gallery_cardbag_reward_tip_2", name));
  GalleryUi::SetActive(root, "__AwardTypeGroup/__AchievementCircleGroup", config->GalleryType() == G::ACHIEVEMENT);
  if (auto* picture = GalleryUi::ChildComponent<engine::Image>(root, "__AwardTypeGroup/__GalleryAwardTypeImage")) {
    picture->SetSprite(config->GalleryType() == G::PUZZLE ? "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas"
                                                          : "GalleryAtlas/GalleryAtlas",
                       config->RestaurantImage());
    picture->SetNativeSize();
  }
  // The description belongs to the final stage: with three targets it is hidden at stages 1 and 2
  // and shown at 3.
  GalleryUi::SetActive(root, "__DescriptionText", stage >= static_cast<int>(config->TargetList().size()));
}

bool PublicGetAwardController::DescriptionShown() const {
  engine::GameObject* text = GalleryUi::Child(transform(), "__DescriptionText");
  return text && text->ActiveSelf();
}

void PublicGetAwardController::Update() {
  // The flag is never set again, so the sorting check runs once per controller, at its first
  // update.
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

void PublicGetAwardController::OnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  // The action is moved to a local before closing, so it no longer depends on the window's
  // members, and a second call finds none to run.
  auto action = std::move(mCloseCallback);
  mCloseCallback = nullptr;
  CloseWindowWithinUIMgr(true, !action);
  if (action) action();
  // The main window keeps using the puzzle atlas while it is open.
  if (!UIManager::Instance()->IsWindowOpen("Gallery/GalleryUI"))
    CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(
        "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas");
}

// ---- the reward tip ----

void GalleryTipRewardController::Init(engine::Transform* tf_rewards) {
  _cells.clear();
  if (!tf_rewards) return;
  for (int i = 0; i < tf_rewards->ChildCount(); ++i) {
    auto& cell = _cells.emplace_back(tf_rewards->Find("Reward" + std::to_string(i)));
    cell.SetActive(false);
  }
}

void GalleryTipRewardController::Refresh(const Config::RewardConfig& config, int state) {
  // FillRewardCells never hides a slot, so after a stage with three rewards a stage with two would
  // still show the old third one.
  for (auto& cell : _cells) cell.SetActive(false);
  FillRewardCells(_cells, config, state);
}

void GalleryTipRewardController::SetActive(bool b) { gameObject()->SetActive(b); }
bool GalleryTipRewardController::IsActive() const { return gameObject()->ActiveSelf(); }

void GalleryTipRewardController::Update() {
  if (engine::Input::TouchCount() > 0 || engine::Input::AnyKeyDown()) SetActive(false);
}

}  // namespace Corvane
