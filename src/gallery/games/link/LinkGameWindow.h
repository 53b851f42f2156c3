#pragma once
// The link-tiles game window "GallerySameConnection/GallerySameConnectionUI":
// the board of the current level as pooled tile cells, the timer, the levels
// cleared and the chest box; the coin payment that starts a game, taps turned
// into the logic's links, the pause pop-up (also on a lost focus), and the
// low-time sound. The game lives in the window's logic component and ends
// with the window.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGameViews.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "ui/UIWindow.h"

namespace Corvane {

class GallerySameConnectionCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GallerySameConnection/GallerySameConnectionCell";
  static GallerySameConnectionCellController* Create(engine::Transform* parent);
  static void Clear();
  void Init(int index, LinkGameLogic* model);
  void Appear() { Play("appear"); }
  void Link() { Play("disapper"); }
  void Up() { Play("up"); }
  void OnLinkClick();
  void Recycle();
  int Index = -1;

 private:
  void Bind();
  void Play(const char* state);
  GallerySameConnectionCellView _view;
  engine::Ref<LinkGameLogic> _linkGameLogic;
  bool bound_ = false;
};

class GallerySameConnectionUIController : public UIWindow, public GalleryShopContentInterface {
 public:
  static constexpr const char* kPath = "GallerySameConnection/GallerySameConnectionUI";
  static GallerySameConnectionUIController* Open();
  static GallerySameConnectionUIController* Get();

  void PrivateAwake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  // A running game never keeps the shop panel open.
  bool IsLockState() override { return false; }

  Corvane::LinkGameLogic* LinkGameLogic() const { return _linkGameLogic.Get(); }
  // The clear and raise states on the tile at a board index.
  void Link(int index);
  void Up(int index);
  void InitContent();
  void DelayRefreshContent(float delay);
  void OnGameEnd();
  void OnReset();
  void TryPlayTimeSound();
  void TryStopTimeSound();
  void UpdateTime();
  void OnBuyClick();
  void OnPauseClick();
  void OnCloseClick() { CloseWindowWithinUIMgr(true, false); }
  void OnHelpClick();
  void OnInformationClick();
  // The box guide, once the first box flight has landed.
  void CheckGuideBox();
  GallerySameConnectionCellController* Cell(int index) const;
  bool PauseWindowOpen() const { return pauseOpen_; }

 private:
  engine::Routine EverySecond();
  engine::Routine RefreshLater(float delay);
  void CheckFirstPlayGuide();
  void GuideSecondTile(int second);
  void Resume();
  GallerySameConnectionUIView _view;
  engine::Ref<Corvane::LinkGameLogic> _linkGameLogic;
  std::vector<engine::Ref<GallerySameConnectionCellController>> _cells;
  engine::Ref<engine::Transform> _lvEffect;
  engine::Ref<engine::Image> _lvBoxImage;
  int _soundId = -1;
  bool pauseOpen_ = false;
};

}  // namespace Corvane
