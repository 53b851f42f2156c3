#pragma once
// The Halloween 2020 album puzzle: the album drawn as pieces, the chosen
// card's piece in front of a dark mask. Opened by the reward track for a card
// it grants (no price), or for a card to redeem with event tokens (a
// shortage opens the shortage window). Its close tells the album main window
// about an owned card (special only for the free reward of track level 1) and
// always tells the event's main window "EventHalloween2020CloseRewardUI"
// [0, level, gold]. Layout "Halloween2020/Halloween2020PuzzleBuy". Main thread only.
#include <memory>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/seasonal/SeasonalHubPuzzleView.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityCardConfig;
class GalleryActivityModel;

class Halloween2020PuzzleBuyController : public SeasonalHubPuzzleWindow<GalleryThanksgivingCell> {
 public:
  static constexpr const char* kName = "Halloween2020PuzzleBuy";
  static constexpr SeasonalHubPuzzlePaths kPaths{
      .root = "ROOT", .content = "ROOT/__ContentGroup", .mask = "ROOT/__ContentGroup/__MaskImage",
      .share = "ROOT/BottomGroup/ShareButton", .check = "ROOT/BottomGroup/CheckButton", .ret = "ROOT/ReturnButton"};
  static constexpr const char* kCost = "ROOT/BottomGroup/CostButton";
  static constexpr const char* kPrice = "ROOT/BottomGroup/CostButton/__NumberText";
  class View : public SeasonalHubPuzzleView {
   public:
    engine::Ref<engine::Button> CostButton;
    engine::Ref<engine::Text> PriceText;
    View();
  };
  const View& view() const { return _view; }

  // `showGet`: the card is granted by the track, no price shows.
  static Halloween2020PuzzleBuyController* Open(int cardId, bool showGet, int level, bool gold);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Init(int cardId, bool showGet);
  void OnGotNewCard();
  void OnClickBuy();
  void OnClickShare();
  void OnClickGallery();
  void OnCloseClick();

  int Level() const { return m_level; }
  bool Gold() const { return m_gold; }

 private:
  View _view;
  engine::Routine RevealLater(engine::Ref<GalleryThanksgivingCell> cell);
  void OnRefresh(BaseEvent& e);
};

// The Halloween 2020 album's share picture: its owned pieces in place.
class Halloween2020ShareController final : public GalleryAlbumShare {
 public:
  const AlbumShareSeason& Season() const override;
};

}  // namespace Corvane
