#pragma once
// The snow album's card purchase and its whole picture:
//  - the puzzle buy window sells one card for snowflakes. Its sixteen pieces
//    show the owned cards in place and the card for sale highlighted; a tap
//    on the price pays it only when the balance covers it (else the
//    snowflake shortage window opens over it), grants the card and plays the
//    piece's completion, whose "mask_disappear" brings the share and album
//    buttons. Closing it after the card was got tells the main window once
//    ("GALLERY_REFRESH_ACTIVITY_MAIN_UI", not special), which then checks
//    the stages. A diamond purchase in the shortage window reaches it as the
//    same event and counts as its own purchase;
//  - the whole-picture window shows the finished album picture and leads to
//    the album.
// Layouts "XmasPuzzleBuy" and "XmasPuzzleCompleteShow" of the snow phase's
// resource folder. Main thread only.
#include <memory>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/xmas/XmasConfig.h"
#include "activity/xmas/XmasLevelWindows.h"

namespace Corvane {

class GalleryActivityModel;

class XmasPuzzleBuyController : public XmasWindowBase {
 public:
  static constexpr const char* kName = "XmasPuzzleBuy";
  static constexpr int kPieces = XmasPuzzleBuyView::kPieces;

  static XmasPuzzleBuyController* Open(int cardId);
  static XmasPuzzleBuyController* GetWindow();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(int cardId);
  void OnGotNewCard();
  void OnClickBuy();
  void OnClickShare();
  void OnClickGallery();
  void OnCloseClick();

  int CardId() const { return activityCard_ ? activityCard_->CardID() : 0; }
  const std::vector<engine::Ref<GalleryXmasCell>>& Cells() const { return cells_; }
  const XmasPuzzleBuyView& view() const { return view_; }

 private:
  XmasPuzzleBuyView view_;
  GalleryXmasCell* CellOf(int cardId) const;
  std::shared_ptr<ActivityCardConfig> activityCard_;
  std::vector<engine::Ref<GalleryXmasCell>> cells_;
};

class XmasPuzzleCompleteShowController : public XmasWindowBase {
 public:
  static constexpr const char* kName = "XmasPuzzleCompleteShow";
  static XmasPuzzleCompleteShowController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickGallery();
  const XmasPuzzleCompleteShowView& view() const { return view_; }

 private:
  XmasPuzzleCompleteShowView view_;
};

}  // namespace Corvane
