#pragma once
// The information pop-up of a buyable gallery item (a card pack or a wheel
// spin): picture, description, price and a buy button that runs the
// opener's action; the window itself buys nothing.
#include <functional>

#include "gallery/ui/GalleryShopPanelViews.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class ILotteryInfoCfg;
}

class GalleryFunctionInformationController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryFunctionInformation";
  static GalleryFunctionInformationController* Open(const Config::ILotteryInfoCfg& infoCfg,
                                                    std::function<void()> lotteryAction);
  void Init(const Config::ILotteryInfoCfg& infoCfg, std::function<void()> lotteryAction);
  void PrivateAwake() override;
  void Update() override;
  void OnBtnClose();
  void OnBtnLottery();
  int Price() const { return _price; }
  // Bound on the window's own root when it wakes.
  GalleryFunctionInformationView _view;

 private:
  std::function<void()> _lotteryAction;
  int _price = 0;
  bool firstFrame_ = true;
};

}  // namespace Corvane
