/*
 * Binds the event-album cell by running the shared groups in this layout's order, then adding the
 * progress fill, progress text and button found under the download state.
 */
#include "gallery/ui/GalleryActivityCellView.h"

#include <string>

namespace Corvane {

GalleryActivityCellView::GalleryActivityCellView() {
  const std::string download = kDownload;
  BindAt("", RectTransform, Image);
  BindCover();
  BindNewCards();
  BindRewards();
  BindLoading();
  BindAt(download + "/__Image", __ImageTransform_b718c4e5, __ImageRectTransform_b718c4e5, __ImageImage_b718c4e5);
  BindAt(download + "/__TextProgress", __TextProgressTransform, __TextProgressRectTransform, __TextProgressTextMesh);
  BindAt(download + "/__DownLoadButton", __DownLoadButtonTransform, __DownLoadButtonRectTransform);
}

}  // namespace Corvane
