/*
 * Claims a stage, shows its gift box and rewards, and holds the window until the box-open
 * animation ends. Open reports and claims first, then opens the window and hands it the stage
 * through Init. PrivateAwake binds the layout, switches both buttons off and starts the animation,
 * whose event reaches OnAnimationFinished and switches them on. OnClick closes the window and
 * passes a successful claim on to AfterClaimStage. The claim's result sits in a static that the
 * windows of one instantiation share, so it reflects the latest Open.
 */
#pragma once
// The steps of SeasonalGiftRewardWindow (and of the Easter 2020 / Halloween
// 2020 layout's view); included by an edition's window source, which
// instantiates its window once:
//   template class SeasonalGiftRewardWindow<EditionController, EditionModel, EditionView>;
#include <cstddef>
#include <cstdint>
#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalGiftReward.h"
#include "app/AtlasUtils.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace Corvane {

template <class CellView>
SeasonalGiftRewardView<CellView>::SeasonalGiftRewardView() {
  Bind("ROOT", ROOT);
  for (int n = 1; n <= kRewards; ++n) Bind("ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(n), Rewards[n - 1]);
  Bind("ROOT/MiddleGroup/__GiftGroup", GiftGroup);
  for (int n = 1; n <= kGifts; ++n) {
    const std::string cell = "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(n);
    // One path fills both arrays: the button and the image sit on the same node.
    Bind(cell, GiftRewardCellButtons[n - 1], GiftRewardCellImages[n - 1]);
  }
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButton);
}

template <class CellView>
bool SeasonalGiftRewardView<CellView>::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // Each reward cell binds its own children; the cells stay where the layout put them.
  for (int j = 0; j < kRewards; ++j)
    if (Rewards[j]) ok = RewardCells[j].FindChildren(Rewards[j].Get(), false) && ok;
  return ok;
}

// The index counts from 0 and is not checked here, so callers keep it below kGifts, as Init does.
template <class CellView>
engine::GameObject* SeasonalGiftRewardView<CellView>::GiftBox(int i) const {
  return easter2020ui::Go(GiftRewardCellButtons[i]);
}

template <class CellView>
engine::GameObject* SeasonalGiftRewardView<CellView>::RewardObject(int j) const {
  return easter2020ui::Go(Rewards[j]);
}

template <class Derived, class Model, class View>
Derived* SeasonalGiftRewardWindow<Derived, Model, View>::Open(int stageID) {
  Derived::ReportOpen(stageID);
  Model& model = *Model::Instance();
  // The claim comes before the window, so it has been made even when OpenWindow returns null.
  isStageReward = model.ClaimStage(stageID);
  auto* window = UIManager::Instance()->OpenWindow<Derived>(model.GetResFolder() + "/" + Derived::kGift.layout,
                                                            UIWindowType::PopupTip);
  if (window) window->Init(stageID);
  return window;
}

template <class Derived, class Model, class View>
void SeasonalGiftRewardWindow<Derived, Model, View>::PrivateAwake() {
  // The static's initialiser runs once per instantiation, at the first wake, so later windows of
  // the edition do not register the handler again.
  static const bool registered = [] {
    engine::AnimationEvents::Register("OnAnimationFinished", &SeasonalGiftRewardWindow::OnAnimationFinished);
    return true;
  }();
  (void)registered;
  using namespace easter2020ui;
  // A layout without its own button gets one: a tap anywhere takes the rewards.
  if (!gameObject()->template GetComponent<engine::Button>()) gameObject()->template AddComponent<engine::Button>();
  // Binding follows the AddComponent above so that the view's root button can pick up a button
  // added there.
  _view.FindChildren(transform(), true);
  engine::Ref<SeasonalGiftRewardWindow> self(this);
  auto click = [self] {
    if (self) self->OnClick();
  };
  WireButton(_view.Button.Get(), click);
  WireButton(_view.Confirm(), click);
  // The box opens first; its animation's event lets the rewards be taken.
  SetInteractable(_view.Confirm(), false);
  SetInteractable(_view.Button.Get(), false);
  auto* animator = gameObject()->template GetComponent<engine::Animator>();
  if (!animator || !animator->Play(Derived::kGift.appear, 0.0f)) {
    // Without the box animation nothing would ever let the window close.
    engine::Debug::LogWarning(Derived::kGift.noAppearLog);
    OnAnimationFinished();
  }
}

template <class Derived, class Model, class View>
void SeasonalGiftRewardWindow<Derived, Model, View>::Init(int stageID) {
  _stageID = stageID;
  for (int j = 0; j < kRewardCells; ++j) easter2020ui::SetActive(_view.RewardObject(j), false);
  const auto& stages = Derived::SnowActivityConfigManager().Stages();
  const std::size_t boxes = kGiftBoxes;
  // How many stages to look at. With six stages and four boxes this is 4, or 6 when the edition
  // lists rewards past the boxes; with three stages it is 3 either way.
  const std::size_t looked = Derived::kGift.rewardsPastTheBoxes || stages.size() < boxes ? stages.size() : boxes;
  for (std::size_t i = 0; i < looked; ++i) {
    const auto& stage = stages[i];
    const bool match = stage && stage->Id() == stageID;
    // Boxes go by position, not by id: a match at index 4 has no box to show, yet its rewards are
    // still filled in below.
    if (i < boxes) easter2020ui::SetActive(_view.GiftBox(static_cast<int>(i)), match);
    if (!match) continue;
    const auto& types = stage->RewardType();
    const auto& counts = stage->RewardCount();
    // Stops at the shortest of the types, the counts and the cells, so three types with two counts
    // show two rewards.
    for (std::size_t j = 0; j < types.size() && j < counts.size() && j < static_cast<std::size_t>(kRewardCells); ++j)
      UpdateRewardCell(_view.RewardCell(static_cast<int>(j)), types[j], counts[j]);
  }
  // A box with no stage at its position stays hidden.
  for (std::size_t i = stages.size(); i < boxes; ++i) easter2020ui::SetActive(_view.GiftBox(static_cast<int>(i)), false);
}

template <class Derived, class Model, class View>
void SeasonalGiftRewardWindow<Derived, Model, View>::UpdateRewardCell(Cell& cell, int rewardId, int cnt) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // Returning early leaves the cell hidden, because Init switched every reward object off
  // beforehand.
  if (!row || !cell.gameObject) return;
  cell.gameObject->SetActive(true);
  if (engine::Image* image = cell.Icon()) AtlasUtils::SetCommonAtlas(image, row->Image(), true);
  easter2020ui::SetText(cell.Amount(), Config::RewardsConfig::ParseRewardNumText(row.get(), static_cast<int64_t>(cnt)));
}

template <class Derived, class Model, class View>
void SeasonalGiftRewardWindow<Derived, Model, View>::OnAnimationFinished() {
  finished_ = true;
  easter2020ui::SetInteractable(_view.Confirm(), true);
  easter2020ui::SetInteractable(_view.Button.Get(), true);
}

template <class Derived, class Model, class View>
void SeasonalGiftRewardWindow<Derived, Model, View>::OnClick() {
  if ((Derived::kGift.clickWaitsForTheBox && !finished_) || closing_) return;
  // Set before the tween starts, so a second tap while the window closes cannot run
  // AfterClaimStage twice.
  closing_ = true;
  // The stage and the result are copied now, so the callback neither reads the window after it
  // closes nor sees a result changed by a later Open.
  const int stageID = _stageID;
  const bool claimed = isStageReward;
  easter2020ui::TweenCloseThen(this, _view.Panel(), [stageID, claimed] {
    if (claimed) Model::Instance()->AfterClaimStage(stageID);
  });
}

}  // namespace Corvane
