/*
 * Holds the one shared hook table, built on first use.
 */
#include "gallery/ui/GalleryListCells.h"

namespace Corvane {

GalleryListCells& GalleryListCells::Instance() {
  static GalleryListCells hooks;
  return hooks;
}

}  // namespace Corvane
