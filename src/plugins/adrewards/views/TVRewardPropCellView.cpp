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
std::string Quantity(const char* group) { return std::string(group) + "/__QuantityText"; }
}  // namespace

TVRewardPropCellView::TVRewardPropCellView() {
  Bind("", RectTransform);
  Bind(kNormal, __NormalTypeTransform);
  Bind(kNormal, __NormalTypeRectTransform);
  Bind(Quantity(kNormal), __QuantityTextTransform);
  Bind(Quantity(kNormal), __QuantityTextRectTransform);
  Bind(Quantity(kNormal), __QuantityTextTextMesh);
  Bind(kBetter, __BetterTypeTransform);
  Bind(kBetter, __BetterTypeRectTransform);
  Bind(Quantity(kBetter), __QuantityTextTransform_1);
  Bind(Quantity(kBetter), __QuantityTextRectTransform_1);
  Bind(Quantity(kBetter), __QuantityTextTextMesh_1);
  Bind("RewardGroup/__Icon", __IconTransform);
  Bind("RewardGroup/__Icon", __IconRectTransform);
  Bind("RewardGroup/__Icon", __IconImage);
  Bind("RewardGroup/StateGroup/__FinishState", __FinishStateTransform);
  Bind("RewardGroup/StateGroup/__FinishState", __FinishStateRectTransform);
  Bind("RewardGroup/StateGroup/__CanGetState", __CanGetStateTransform);
  Bind("RewardGroup/StateGroup/__CanGetState", __CanGetStateRectTransform);
  Bind("RewardGroup/StateGroup/__CanGetState", __CanGetStateImage);
  Bind(kUndoneLevel, __LevelTextTransform);
  Bind(kUndoneLevel, __LevelTextRectTransform);
  Bind(kUndoneLevel, __LevelTextTextMesh);
  Bind(kFinishLevel, __LevelTextTransform_1);
  Bind(kFinishLevel, __LevelTextRectTransform_1);
  Bind(kFinishLevel, __LevelTextTextMesh_1);
}

bool TVRewardPropCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

TVRewradButtonView::TVRewradButtonView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Animator);
}

bool TVRewradButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
