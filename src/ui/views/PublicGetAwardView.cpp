/*
 * Fills the award view's fields through a nested CodeGenView helper that the view owns, so the
 * view itself only forwards its calls to it.
 */
#include "ui/views/PublicGetAwardView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The declarations of the view's fields, in binding order.
class PublicGetAwardView::Binder : public CodeGenView {
 public:
  // The bindings refer to fields of v, so v has to outlive the binder and stay at its address.
  explicit Binder(PublicGetAwardView& v) {
    Bind("", v._img);
    Bind("__TitleText", v.tf_TitleText, v._txt_TitleText);
    Bind("__AwardTypeGroup", v.tf_AwardTypeGroup);
    Bind("__AwardTypeGroup/__AchievementCircleGroup", v.tf_AchievementCircleGroup);
    Bind("__AwardTypeGroup/__GalleryAwardTypeImage", v.tf_GalleryAwardTypeImage, v._img_GalleryAwardTypeImage);
    Bind("__DescriptionText", v.tf_DescriptionText, v._txt_DescriptionText);
    Bind("goods/__Content", v.tf_Content, v._img_Content);
    Bind("__AcceptButton", v.tf_AcceptButton, v._btn_AcceptButton, v._img_AcceptButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

PublicGetAwardView::PublicGetAwardView() : binder_(std::make_unique<Binder>(*this)) {}
// Defaulted here because destroying the owned Binder needs its complete type.
PublicGetAwardView::~PublicGetAwardView() = default;

// Passes true for resetPosition, as callers of this method get no choice.
bool PublicGetAwardView::FindChildren(engine::Transform* transform) { return binder_->FindChildren(transform, true); }

const std::vector<std::string>& PublicGetAwardView::MissingPaths() const { return binder_->MissingPaths(); }

}  // namespace Corvane
