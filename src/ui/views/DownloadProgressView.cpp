#include "ui/views/DownloadProgressView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

DownloadProgressView::DownloadProgressView() {
  Bind("Slider", Slider);
  Bind("Slider/Fill Area/Number", Number);
}

bool DownloadProgressView::FindChildren(engine::Transform* root, bool resetPosition) {
  // The widget is placed by its manager: never moved here.
  (void)resetPosition;
  return BindAll(root, false);
}

}  // namespace Corvane
