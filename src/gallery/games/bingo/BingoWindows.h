#pragma once
// The gold-coin bingo window "GalleryGoldCoinGame/GalleryGoldCoinGameUI": the
// card's 25 number cells, the row of drawn balls with their count, the next
// draw's price, the time to the daily card, and the draw, new-card, help,
// reward-tip and close buttons. A draw shows its balls one by one, flies each
// to its card cell and lights it; a lit box holds the show until its reward
// pop-up closes; a complete line plays its effect, and the line reward pop-up
// follows 3 s after the completion effect. The window is locked meanwhile.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/games/bingo/BingoViews.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "lobby/buttons/ScrollViewExtension.h"
#include "ui/UIWindow.h"
#include "ui/views/FlyTrailView.h"

namespace Corvane {

// Holds (true) or releases (false) the window's draw show.
class PauseShowLottosEvent : public BaseEvent {
 public:
  static constexpr const char* kType = "PAUSE_SHOW_LOTTOS";
  explicit PauseShowLottosEvent(bool pause) : BaseEvent(kType), IsPause(pause) {}
  bool IsPause;
};

class GalleryGoldCoinGameUICellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = GalleryGoldCoinGameUICellView::AssetPath4Component;
  static GalleryGoldCoinGameUICellController* Create(engine::Transform* parent);
  void Awake() override { Bind(); }
  static void Clear();
  void Init(int lottoIndex);
  void Refresh(bool isInit, std::function<void()> boxCallback);
  void OnEnd();
  void OnButtonClick();
  void Fly(engine::Vector3 scrPos);
  void Recycle();
  const GalleryGoldCoinGameUICellView& View() const { return _view; }
  int Lotto = 0;
  bool Actived = false;

 private:
  void Bind();
  void Play(const std::string& state);
  GalleryGoldCoinGameUICellView _view;
  std::function<void()> _openBoxCallback;
  int _index = -1;
  bool bound_ = false;
};

class GalleryGoldCoinGameTeeingCellController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = GalleryGoldCoinGameTeeingCellView::AssetPath4Component;
  static GalleryGoldCoinGameTeeingCellController* Create(engine::Transform* parent);
  static void Clear();
  void Awake() override { Bind(); }
  void Init(int lotto);
  void ShowNewest(bool newest);
  void PlayAnimation(const std::string& name);
  void Recycle();
  int Lotto() const { return _lotto; }
  const GalleryGoldCoinGameTeeingCellView& View() const { return _view; }

 private:
  void Bind();
  GalleryGoldCoinGameTeeingCellView _view;
  int _lotto = 0;
  bool bound_ = false;
};

class FlyTrailController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = FlyTrailView::AssetPath4Component;
  static FlyTrailController* Create(engine::Transform* parent);
  void Awake() override { _view.FindChildren(transform(), false); }
  void FlyTo(engine::Vector3 scrPos, engine::Vector3 destPos, float time);

 private:
  FlyTrailView _view;
};

// The line effect; its animation ends by calling OnEnd, which runs the callback once.
class BingoEffectController : public engine::Behaviour {
 public:
  static constexpr const char* kState = "Effect_bingo";
  static BingoEffectController* Create(int pos, engine::Transform* parent, std::function<void()> callback);
  static const char* LayoutOf(int pos);
  void Start() override;
  void OnEnd();

 private:
  engine::Routine EndNextFrame();
  std::function<void()> _callback;
};

// The completion effect: runs its callback 3 s after it shows.
class BINGO_completionController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = BINGO_completionView::AssetPath4Component;
  static constexpr float kDelay = 3.0f;
  static BINGO_completionController* Open(engine::Transform* parent, std::function<void()> callback);
  void Awake() override { _view.FindChildren(transform(), false); }
  void Start() override;
  // Its callback has not run yet.
  bool Pending() const { return static_cast<bool>(_callback); }

 private:
  engine::Routine Later();
  BINGO_completionView _view;
  std::function<void()> _callback;
};

class GalleryGoldCoinGameUIController : public UIWindow, public GalleryShopContentInterface {
 public:
  static constexpr const char* kPath = GalleryGoldCoinGameUIView::AssetPath4UIWindow;
  static GalleryGoldCoinGameUIController* Open();
  static GalleryGoldCoinGameUIController* Get();

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  bool IsLockState() override { return _lockState || PauseShowLottos; }

  void InitWindows();
  void RefreshWinidow();
  void UpdateBoughtLottos();
  void SortLottos();
  void OnBuyLottosClick();
  void RefreshCardCell(int lotto);
  bool IsCardCellActived(int lotto) const;
  void FlyCardCell(int lotto, engine::Transform* src);
  void OnBuyBingoCardClick();
  void RefreshWholeCard();
  void UpdateTime();
  void OnHelpClick();
  void OnInfromationClick();
  void OnCloseClick();

  const std::vector<engine::Ref<GalleryGoldCoinGameUICellController>>& CardCells() const { return _bingoCardCells; }
  std::size_t BallCount() const { return _boughtLottoCells.size(); }
  ScrollViewExtension* BallScroll() const { return _scrollViewExtension.Get(); }
  const GalleryGoldCoinGameUIView& View() const { return _view; }
  bool PauseShowLottos = false;

 private:
  engine::Routine ShowLottos();
  engine::Routine EverySecond();
  GalleryGoldCoinGameUICellController* CellOf(int lotto) const;
  void SetShowButtons(bool on);
  engine::Transform* AnchorOf(int pos) const;
  GalleryGoldCoinGameUIView _view;
  std::vector<engine::Ref<GalleryGoldCoinGameUICellController>> _bingoCardCells;
  std::vector<engine::Ref<GalleryGoldCoinGameTeeingCellController>> _boughtLottoCells;
  std::vector<int> _currentLottos;
  std::vector<int> _addLottos;
  bool _lockState = false;
  engine::Ref<BingoEffectController> _bingoEffectController;
  engine::Ref<BINGO_completionController> _bingoCompletionController;
  engine::Ref<ScrollViewExtension> _scrollViewExtension;
  std::vector<std::pair<const char*, std::uint64_t>> tokens_;
  bool refreshQueued_ = false;
};

}  // namespace Corvane
