/*
 * Ties paths in two layouts, the bonus cell and the lobby button, to the typed references their
 * views declare. Each constructor only registers paths with Bind and needs no layout yet;
 * FindChildren later hands the real root to BindAll and passes on its result. The paths are plain
 * strings, so a node renamed in the layout has to be renamed here as well.
 */
#include "plugins/adrewards/views/TVRewardPropCellView.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
constexpr const char* kNormal = "RewardGroup/TypeGroup/__NormalType";
constexpr const char* kBetter = "RewardGroup/TypeGroup/__BetterType";
constexpr const char* kUndoneLevel = "NumberGroup/StateGroup/UndoneState/__LevelText";
constexpr const char* kFinishLevel = "NumberGroup/StateGroup/FinishState/__LevelText";
// Both type groups have a child called __QuantityText, so the parent path tells them apart:
// Quantity(kNormal) gives "RewardGroup/TypeGroup/__NormalType/__QuantityText".
std::string Quantity(const char* group) { return std::string(group) + "/__QuantityText"; }
}  // namespace

TVRewardPropCellView::TVRewardPropCellView() {
  Bind("", RectTransform);
  Bind(kNormal, __NormalTypeTransform, __NormalTypeRectTransform);
  Bind(Quantity(kNormal), __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  Bind(kBetter, __BetterTypeTransform, __BetterTypeRectTransform);
  Bind(Quantity(kBetter), __QuantityTextTransform_1, __QuantityTextRectTransform_1, __QuantityTextTextMesh_1);
  Bind("RewardGroup/__Icon", __IconTransform, __IconRectTransform, __IconImage);
  Bind("RewardGroup/StateGroup/__FinishState", __FinishStateTransform, __FinishStateRectTransform);
  Bind("RewardGroup/StateGroup/__CanGetState", __CanGetStateTransform, __CanGetStateRectTransform, __CanGetStateImage);
  // The plain level references belong to UndoneState and the "_1" ones to FinishState; swapping
  // the two paths would still compile but send each number to the other state's label.
  Bind(kUndoneLevel, __LevelTextTransform, __LevelTextRectTransform, __LevelTextTextMesh);
  Bind(kFinishLevel, __LevelTextTransform_1, __LevelTextRectTransform_1, __LevelTextTextMesh_1);
}

bool TVRewardPropCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

TVRewradButtonView::TVRewradButtonView() {
  Bind("", RectTransform, Button, Animator);
}

bool TVRewradButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
