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
#include "ui/UIWindow.h"

namespace Corvane {

class PagingScrollRect;

// The line rewards (reward id, amount) by rising id; a later row of one id sets its amount.
std::vector<std::pair<int, int>> BingoLineRewards();

class GalleryGoldCoinGameBuyBingoCardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryGoldCoinGame/GalleryGoldCoinGameBuyBingoCardUI";
  static constexpr const char* kIcons = "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon";
  static constexpr int kIconCount = 7;
  static GalleryGoldCoinGameBuyBingoCardUIController* Open(std::function<void()> callback);
  void PrivateAwake() override;
  void UpdateTime();
  void OnSureClick();
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

 private:
  engine::Routine EverySecond();
  std::function<void()> _callback;
  bool closing_ = false;
};

class GalleryGoldCoinGameTipBoxUIController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "GalleryGoldCoinGame/GalleryGoldCoinGameTipBoxUI";
  static constexpr const char* kIcons = "Root/BackgroundImage/ShowGroup/PropGroup/**IconImage";
  static constexpr int kIconCount = 8;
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
};

class GalleryGoldCoinGameHelpUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryGoldCoinGame/GalleryGoldCoinGameHelpUI";
  static constexpr const char* kPager = "Root/MainGroup/Scroll-Snap/MaskArea/Scroll View";
  static constexpr const char* kNext = "Root/MainGroup/Scroll-Snap/RightSwitchButton";
  static GalleryGoldCoinGameHelpUIController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  // Next page, or close after the last.
  void OnCloseClick();
  PagingScrollRect* Pager() const;
};

}  // namespace Corvane
