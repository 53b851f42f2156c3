#pragma once
// The view binding of the gallery list's event-album cell: cover, title, new
// cards, reward progress, completion, red point, lock and download state (the
// album cells' children, with localized texts), and the download's progress.
// The cell's controller reads its children only through these fields.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryAlbumCellViews.h"

namespace Corvane {

class GalleryActivityCellView : public GalleryAlbumCellParts<LocalizeText> {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Main/GalleryActivityCell";
  static constexpr const char* AssetPath4Component = "UI/GalleryActivity/Main/GalleryActivityCell";
  // The download state's progress fill: a second "__Image", hence the generated suffix.
  engine::Ref<engine::Transform> __ImageTransform_b718c4e5;
  engine::Ref<engine::RectTransform> __ImageRectTransform_b718c4e5;
  engine::Ref<engine::Image> __ImageImage_b718c4e5;
  engine::Ref<engine::Transform> __TextProgressTransform;
  engine::Ref<engine::RectTransform> __TextProgressRectTransform;
  engine::Ref<LocalizeText> __TextProgressTextMesh;
  engine::Ref<engine::Transform> __DownLoadButtonTransform;
  engine::Ref<engine::RectTransform> __DownLoadButtonRectTransform;
  GalleryActivityCellView();
};

}  // namespace Corvane
