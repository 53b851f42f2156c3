#pragma once
// The seasonal hubs' album share: the fill the share model runs on the
// edition's share picture, showing the album's owned cards. No album, no fill
// (the picture stays as its layout draws it).
#include <functional>
#include <memory>

#include "activity/album/GalleryActivityModel.h"

namespace Corvane {

template <class Picture>
std::function<void(Picture*)> AlbumShareFill(std::shared_ptr<GalleryActivityModel> album) {
  if (!album) return {};
  return [album = std::move(album)](Picture* picture) {
    if (picture) picture->Refresh(*album);
  };
}

}  // namespace Corvane
