#pragma once
// The Halloween 2021 token sale: a pop-up with the event's first two bundles
// (bundle 1 in "Commodity1", bundle 2 in "Commodity2"): the tokens (the
// first reward) as a count, the store price, the discount twice (as it is and
// in the localized label) and the other rewards as item cells. A buy press
// starts the store purchase while the event runs (else the activity-over
// notice); the store delivers to the event model, the window grants nothing.
// Fewer than two bundles is a configuration error: the missing commodity is
// hidden and logged. It closes itself within a second once the event stops.
// Main thread only.
#include "ui/UIWindow.h"

namespace Corvane {

class Halloween2021BundleConfig;

class Halloween2021SaleController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Activities/Halloween2021/Halloween2021Sale";
  static constexpr int kBundles = 2;
  static Halloween2021SaleController* Open(bool isAuto);
  void PrivateAwake() override;
  void Update() override;
  void OnCloseClick();
  void OnSale01BtnClick() { Buy(0); }
  void OnSale02BtnClick() { Buy(1); }

 private:
  void Fill(int index);
  void Buy(int index);
  float time = 0;
};

// After a bundle's delivery, while the event's main window is open: the
// bundle's rewards in the common reward window, flying to the main window's
// targets (energy 301, unlimited energy 302, gems 101, tokens 7001, boosts
// to the target of the bundle's third reward).
void ShowHalloween2021BundleRewards(const Halloween2021BundleConfig& bundle);

}  // namespace Corvane
