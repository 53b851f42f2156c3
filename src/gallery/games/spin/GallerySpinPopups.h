#pragma once
// The wheel's two small pop-ups: the video offer "GallerySpin/GallerySpinADS"
// (coins short for a paid spin: play a level, or, when the ad rules allow and
// the shortfall is within the ad row's Arg1, watch a video that pays the
// shortfall and spins), and the information panel
// "GallerySpin/GallerySpinInformationPanel" (the wheel's description and one
// icon per distinct reward; a press outside its background closes it).
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "gallery/games/spin/GallerySpinViews.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
}

namespace Corvane {

class GallerySpinADSController : public UIWindow {
 public:
  static constexpr const char* kPath = "GallerySpin/GallerySpinADS";
  static constexpr const char* kPlacement = "E_SpinInsteadOfCoin";

  static GallerySpinADSController* Open(std::function<void()> callback, int price);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

  void OnPlayLevel();
  void OnPlayAds();
  void OnCloseClick();
  void OnPlayFinished();
  bool VideoButtonShown() const;
  const GallerySpinADSView& View() const { return _view; }
  const GallerySpinADSView& view() const { return _view; }

 private:
  void Close();
  // Bound on the window's own root when it wakes.
  GallerySpinADSView _view;
  std::function<void()> _callbackByWatchedAds;
  int _price = 0;
  bool firstFrame_ = true;
};

class GallerySpinInformationPanelController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "GallerySpin/GallerySpinInformationPanel";
  static constexpr int kIcons = 10;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  // The icons shown, in order.
  int IconsShown() const;
  const GallerySpinInformationPanelView& View() const { return m_View; }
  const GallerySpinInformationPanelView& view() const { return m_View; }

 private:
  GallerySpinInformationPanelView m_View;
  // The ten icon views of the binding, in order.
  std::vector<GallerySpinInformationPanelIconImageView*> m_ItemList;
};

}  // namespace Corvane
