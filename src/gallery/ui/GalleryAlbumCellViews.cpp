/*
 * Binds the children the album cells share, in layout order, and the fragment mark on request.
 */
#include "gallery/ui/GalleryAlbumCellViews.h"

namespace Corvane {

GalleryAlbumCellViewBase::GalleryAlbumCellViewBase(bool debrisMark) {
  BindAt("", RectTransform, Image, Animation);
  BindCover();
  BindRewards();
  // The achievement cell passes false, since binding a child its layout lacks would fail.
  if (debrisMark) {
    BindAt("__RedPointDebris", __RedPointDebrisTransform, __RedPointDebrisRectTransform, __RedPointDebrisAnimator);
  }
  BindNewCards();
  BindLoading();
}

}  // namespace Corvane
