/*
 * Binds the download button with its progress image and text, all resolved in one FindChildren
 * call.
 */
#include "ui/views/DownloadStateView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

DownloadStateView::DownloadStateView() {
  Bind("", DownloadStateButton);
  Bind("__ImageProgress", ImageProgressRectTransform, ImageProgressImage);
  Bind("__TextProgress", TextProgressRectTransform, TextProgressTextMesh);
  // Only the inner node's RectTransform is taken; the Button component comes from the first
  // binding.
  Bind("__Button", ButtonRectTransform);
}

bool DownloadStateView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
