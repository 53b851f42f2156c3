#pragma once
// Binding of the album award panel "Common/PublicGetAward", in the older form
// of the views: a plain class without root fields whose FindChildren always
// moves the root to local position zero. A child the layout lacks is logged
// with the layout and the path, and the bind answers false.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class PublicGetAwardView {
 public:
  PublicGetAwardView();
  ~PublicGetAwardView();
  // The binding holds the addresses of the fields: a view is never copied.
  PublicGetAwardView(const PublicGetAwardView&) = delete;
  PublicGetAwardView& operator=(const PublicGetAwardView&) = delete;

  engine::Ref<engine::Image> _img;  // the root
  engine::Ref<engine::Transform> tf_TitleText;  // "__TitleText"
  engine::Ref<LocalizeText> _txt_TitleText;
  engine::Ref<engine::Transform> tf_AwardTypeGroup;  // "__AwardTypeGroup"
  engine::Ref<engine::Transform> tf_AchievementCircleGroup;  // "__AchievementCircleGroup" under it
  engine::Ref<engine::Transform> tf_GalleryAwardTypeImage;  // "__GalleryAwardTypeImage" under it
  engine::Ref<engine::Image> _img_GalleryAwardTypeImage;
  engine::Ref<engine::Transform> tf_DescriptionText;  // "__DescriptionText"
  engine::Ref<LocalizeText> _txt_DescriptionText;
  engine::Ref<engine::Transform> tf_Content;  // "goods/__Content"
  engine::Ref<engine::Image> _img_Content;
  engine::Ref<engine::Transform> tf_AcceptButton;  // "__AcceptButton"
  engine::Ref<engine::Button> _btn_AcceptButton;
  engine::Ref<engine::Image> _img_AcceptButton;

  bool FindChildren(engine::Transform* transform);
  // The paths of the last FindChildren that the layout lacked.
  const std::vector<std::string>& MissingPaths() const;

 private:
  class Binder;
  std::unique_ptr<Binder> binder_;
};

}  // namespace Corvane
