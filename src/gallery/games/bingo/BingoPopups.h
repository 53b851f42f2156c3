#pragma once
// The bingo window's pop-ups: the new-card window (a fresh card for gems, the
// possible line rewards and the time to the free card, closing itself as that
// time runs out), the reward tip that closes on a press outside its panel,
// and the help pages, closing after the last.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "gallery/games/bingo/BingoViews.h"
#include "ui/UIWindow.h"

namespace Corvane {

class PagingScrollRect;

// The line rewards (reward id, amount) by rising id; a later row of one id sets its amount.
std::vector<std::pair<int, int>> BingoLineRewards();

class GalleryGoldCoinGameBuyBingoCardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = GalleryGoldCoinGameBuyBingoCardUIView::AssetPath4UIWindow;
  static constexpr int kIconCount = GalleryGoldCoinGameBuyBingoCardUIView::kIcons;
  static GalleryGoldCoinGameBuyBingoCardUIController* Open(std::function<void()> callback);
  void PrivateAwake() override;
  void UpdateTime();
  void OnSureClick();
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  const GalleryGoldCoinGameBuyBingoCardUIView& View() const { return _view; }

 private:
  engine::Routine EverySecond();
  GalleryGoldCoinGameBuyBingoCardUIView _view;
  std::vector<engine::Ref<engine::Transform>> _items;
  std::function<void()> _callback;
  bool closing_ = false;
};

class GalleryGoldCoinGameTipBoxUIController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = GalleryGoldCoinGameTipBoxUIView::AssetPath4UIWindow;
  static constexpr int kIconCount = GalleryGoldCoinGameTipBoxUIView::kIcons;
  static GalleryGoldCoinGameTipBoxUIController* Open(engine::Transform* t);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Whether a screen point lies inside "Root".
  bool Inside(engine::Vector2 screenPoint) const;
  // The left and bottom edges are in, the right and top ones out.
  static bool Contains(const engine::Rect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
  }
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  const GalleryGoldCoinGameTipBoxUIView& View() const { return _view; }

 private:
  GalleryGoldCoinGameTipBoxUIView _view;
  std::vector<engine::Ref<engine::Transform>> _icons;
};

class GalleryGoldCoinGameHelpUIController : public UIWindow {
 public:
  static constexpr const char* kPath = GalleryGoldCoinGameHelpUIView::AssetPath4UIWindow;
  static GalleryGoldCoinGameHelpUIController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  // Next page, or close after the last.
  void OnCloseClick();
  PagingScrollRect* Pager() const;
  // The pagination toggles show the page the pager is on.
  void LateUpdate() override;
  const GalleryGoldCoinGameHelpUIView& View() const { return _view; }

 private:
  void TurnPage(int step);
  GalleryGoldCoinGameHelpUIView _view;
};

}  // namespace Corvane
