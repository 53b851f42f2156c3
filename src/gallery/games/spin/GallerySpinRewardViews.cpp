/*
 * Ties the fields of the two reward views to named children of their layouts. Each constructor
 * only registers pairs of path and field; the layout is searched later, when FindChildren gets a
 * root, so no field should be read before that call succeeds. The window view is itself a
 * CodeGenView, while the cell view owns a private one and forwards to it.
 */
#include "gallery/games/spin/GallerySpinRewardViews.h"

#include <string>

namespace Corvane {

GallerySpinRewardView::GallerySpinRewardView() {
  const std::string next = "GallerySpinReward/BottomGroup/Buttons/__NextButton";
  Bind("", Transform, GameObject, RectTransform);
  Bind(next, __NextButtonRectTransform, __NextButtonImage);
  Bind("GallerySpinReward/CloseButton", CloseButtonButton);
  Bind("GallerySpinReward/RewardGroup/Viewport/Content", ContentTransform);
}

bool GallerySpinRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The cell holds this helper instead of deriving from CodeGenView; the using line makes Bind
// callable from the cell's constructor.
class GallerySpinRewardCellView::Lookups : public CodeGenView {
 public:
  using CodeGenView::Bind;
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }
};

GallerySpinRewardCellView::GallerySpinRewardCellView() : lookups_(std::make_unique<Lookups>()) {
  Lookups& l = *lookups_;
  l.Bind("__NewCard", tf_NewCard);
  l.Bind("__NewCard", _img_NewCard);
  l.Bind("__NewCard/__cardText", tf_NewCardText);
  l.Bind("__NewCard/__cardText", _txt_NewCardText);
  l.Bind("__NewCard/PuzzleImage", _img_PuzzleImage);
  l.Bind("__NewCard/StateGroup/NewState", NewStateGameObject);
  l.Bind("__OldCard", tf_OldCard);
  l.Bind("__OldCard/__cardText", tf_OldCardText);
  l.Bind("__OldCard/__cardText", _txt_OldCardText);
  l.Bind("__item", tf_item);
  l.Bind("__item/__itemImage", tf_itemImage);
  l.Bind("__item/__itemImage", _img_itemImage);
  l.Bind("__item/__itemText", tf_itemText);
  l.Bind("__item/__itemText", _txt_itemText);
  l.Bind("Effect", tf_Effect);
}

// Defaulted here, where Lookups is complete, because unique_ptr cannot delete a type that is only
// forward-declared.
GallerySpinRewardCellView::~GallerySpinRewardCellView() = default;

bool GallerySpinRewardCellView::FindChildren(engine::Transform* root) { return lookups_->FindChildren(root, true); }

const std::vector<std::string>& GallerySpinRewardCellView::BoundPaths() const { return lookups_->BoundPaths(); }

const std::vector<std::string>& GallerySpinRewardCellView::MissingPaths() const { return lookups_->MissingPaths(); }

}  // namespace Corvane
