/*
 * Reads an album's type codes as plain integers for the item-change reports; a null album gives -1
 * instead of being dereferenced, so callers need no check.
 */
#include "activity/ActivityCardAnalytics.h"

#include "config/gallery/GalleryConfigRecords.h"

namespace Corvane::ActivityCardAnalytics {

int CardTypeOf(const Config::GalleryActivityConfig* album) {
  return album ? static_cast<int>(album->GalleryCardType()) : -1;
}
int DebrisTypeOf(const Config::GalleryActivityConfig* album) {
  return album ? static_cast<int>(album->GalleryDebrisType()) : -1;
}
int PuzzleTypeOf(const Config::GalleryActivityConfig* album) { return album ? album->GalleryPuzzleType() : -1; }

}  // namespace Corvane::ActivityCardAnalytics
