/*
 * Opens a popup for one reward row, moves it next to a map node and fills two groups with reward
 * cells. Open drives it all: the window binds its view in PrivateAwake, Open stores the row, Show
 * places the box, and Fill builds the cells through Create and SetData. The row is kept in
 * rewardsConfig, so the lists stay valid while the box holds it. A press off the text area or a
 * click on the coupon button closes the box.
 */
#include "activity/roguelike/RogueLikeMapTipBox.h"

#include <utility>
#include <vector>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeMainUITipBoxController, RogueLikeMainUITipBoxController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeMainUITipBoxCellController, RogueLikeMainUITipBoxCellController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Rebuilds a group from scratch. The children are first collected in a separate vector, so the
// loop that hides and destroys them does not walk the group's own list. Hiding comes first because
// the old cells would otherwise show beside the new ones until the frame ends.
void Fill(engine::GameObject* group, const std::vector<int>& ids, const std::vector<int>& counts) {
  if (!group) return;
  // Hidden now, destroyed at the end of the frame.
  std::vector<engine::GameObject*> old;
  for (const auto& child : group->Children()) old.push_back(child.get());
  for (engine::GameObject* child : old) {
    child->SetActive(false);
    engine::Destroy(child);
  }
  // The ids decide how many cells there are. With ids {5, 7} and counts {3}, the first cell gets 3
  // and the second gets 0; surplus counts are ignored, and a repeated id gets a cell for each
  // entry.
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (auto* cell = RogueLikeMainUITipBoxCellController::Create(group->transform()))
      cell->SetData(ids[i], i < counts.size() ? counts[i] : 0);
}

}  // namespace

RogueLikeMainUITipBoxController* RogueLikeMainUITipBoxController::Open(
    engine::Transform* node, std::shared_ptr<Config::RogueLike::Rewards> row, int offsetX, int offsetY) {
  const std::string folder = ui::Folder();
  // kLayout begins with a slash, so an empty folder would give a path without its first part.
  if (folder.empty() || !row) return nullptr;
  auto* box = UIManager::Instance()->OpenWindow<RogueLikeMainUITipBoxController>(folder + kLayout, UIWindowType::PopupTip);
  if (!box) return nullptr;
  // The row is moved from here, so the lines below must read it through the box; the local pointer
  // is null by then.
  box->rewardsConfig = std::move(row);
  box->Show(node, offsetX, offsetY);
  Fill(box->_view.FreeCellGroup.Get(), box->rewardsConfig->FreeReward(), box->rewardsConfig->FreeRewardCount());
  Fill(box->_view.BottomCellGroup.Get(), box->rewardsConfig->KeyReward(), box->rewardsConfig->KeyRewardCount());
  return box;
}

RogueLikeMainUITipBoxController* RogueLikeMainUITipBoxController::GetWindow() {
  const std::string folder = ui::Folder();
  if (folder.empty() || !UIManager::HasInstance()) return nullptr;
  return UIManager::Instance()->GetUIWindow<RogueLikeMainUITipBoxController>(folder + kLayout);
}

RogueLikeMainUITipBoxController::View::View() {
  Bind("Input", Input);
  Bind("Input/TipsGroup", TipsGroup);
  Bind(kFreeGroup, FreeCellGroup);
  Bind(kGoldenGroup, BottomCellGroup);
  Bind(kCouponButton, IconButton);
}
bool RogueLikeMainUITipBoxController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeMainUITipBoxController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  Back = _view.Input;
  TextBack = _view.TipsGroup;
  ui::Wire(this, _view.IconButton.Get(), &RogueLikeMainUITipBoxController::OnCouponClick);
  ui::Show(_view.IconButton ? _view.IconButton->gameObject() : nullptr, !M().IsBoughtGold());
}

void RogueLikeMainUITipBoxController::Show(engine::Transform* node, int offsetX, int offsetY) {
  engine::Transform* back = Back.Get();
  // Open still fills the box when this returns early; it then stays where its layout put it.
  if (!back || !node) return;
  // Placed in the node's space at the offset, then handed back to its own parent where it now stands.
  engine::Transform* parent = back->Parent();
  back->SetLocalScale({0, 0, 1});
  back->SetParent(node, false);
  back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
  back->SetLocalScale({1, 1, 1});
  back->SetParent(parent, true);
  // Keeping the place in the world can rewrite the local scale: under a node drawn at half size
  // the box would come back at 0.5. This sets it to 1 again.
  back->SetLocalScale({1, 1, 1});
}

// The point is converted to the text area's own space before the comparison. With xMin -100 and
// width 200, x = -100 is inside and x = 100 is outside. Without a text area the answer is false,
// so a press anywhere closes the box.
bool RogueLikeMainUITipBoxController::IsOnText(engine::Vector2 screenPoint) const {
  engine::RectTransform* rt = TextBack.Get();
  if (!rt) return false;
  const engine::Vector2 p = CommonUtils::ScreenToCanvasPos(rt, {screenPoint.x, screenPoint.y, 0});
  const engine::Rect r = rt->GetRect();
  return p.x >= r.xMin() && p.x < r.xMin() + r.width && p.y >= r.yMin() && p.y < r.yMin() + r.height;
}

void RogueLikeMainUITipBoxController::OnPointerDown(engine::PointerEventData& e) {
  if (IsOnText(e.position)) return;
  CloseWindowWithinUIMgr(true, false);
}

// Opens the coupon's window before this one closes, and closes the tip box whether or not that
// window came up.
void RogueLikeMainUITipBoxController::OnCouponClick() {
  RogueLikeDiamondKeyController::Open();
  CloseWindowWithinUIMgr(true, false);
}

RogueLikeMainUITipBoxCellController::View::View() {
  Bind(kNumText, NumText);
  Bind("__IconImage", IconImage);
}
bool RogueLikeMainUITipBoxCellController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Returns null without a parent or when the layout gives no object; Fill then skips that reward
// and goes on.
RogueLikeMainUITipBoxCellController* RogueLikeMainUITipBoxCellController::Create(engine::Transform* parent) {
  engine::GameObject* go = parent ? ui::Instantiate(kLayout, parent->gameObject()) : nullptr;
  if (!go) return nullptr;
  auto* cell = go->GetOrAddComponent<RogueLikeMainUITipBoxCellController>();
  // A row of the box's layout group: it stays where the group puts it.
  cell->_view.FindChildren(go->transform(), false);
  return cell;
}

// An id without a reward config still shows its bare amount, for example "3", and leaves the icon
// as the layout has it.
void RogueLikeMainUITipBoxCellController::SetData(int rewardId, int amount) {
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  ui::SetText(_view.NumText.Get(),
              reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), amount) : std::to_string(amount));
  if (reward) ui::SetSprite(_view.IconImage.Get(), reward->AtlasPath(), reward->Image());
}

}  // namespace Corvane
