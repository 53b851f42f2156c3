#pragma once
// Binding of a download-state button layout: the button at the root, its
// progress image, progress text and inner button. No window binds it yet.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class DownloadStateView : public CodeGenView {
 public:
  engine::Ref<engine::Button> DownloadStateButton;
  engine::Ref<engine::RectTransform> ImageProgressRectTransform;
  engine::Ref<engine::Image> ImageProgressImage;
  engine::Ref<engine::RectTransform> TextProgressRectTransform;
  engine::Ref<LocalizeText> TextProgressTextMesh;
  engine::Ref<engine::RectTransform> ButtonRectTransform;

  DownloadStateView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
