#pragma once
// The puzzle album windows of the card gallery: the album window (twelve
// pieces, up to four stage boxes placed at target / total of the box row, the
// whole picture once complete), the piece cells, the card information window
// (pages through the pieces, wrapping; redeems a missing piece with debris:
// the effect at once, the save 0.6 s later, a redraw 3 s after that), the
// help page, the preview of the whole picture and its share picture.
//
// Claimable stages are claimed one after another: each stage's award, when
// closed, redraws the album and claims the next. "GalleryPuzzle_complete"
// plays the first time a completed puzzle is shown, "GalleryPuzzle_fin"
// afterwards. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
}
namespace Corvane::Config {
class CardConfig;
class RewardConfig;
}  // namespace Corvane::Config

namespace Corvane {

class GallerySpinRewardCellController;

// The whole picture of a puzzle row: {atlas, sprite}; the no-resources
// picture while the puzzle's pictures are missing; empty for a row that is
// not a puzzle.
std::pair<std::string, std::string> PuzzleCompletedSprite(const Config::RewardConfig& row);

// Registers the puzzle windows' classes (once).
void RegisterPuzzleWindows();

// Listens on the bus while alive.
class PuzzleListening {
 protected:
  void Listen(const char* name, std::function<void(BaseEvent&)> fn);
  void StopListening();
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
};

class GalleryPuzzleCellController : public engine::Behaviour, PuzzleListening {
 public:
  void Awake() override;
  void Init(std::shared_ptr<Config::CardConfig> cfg, std::vector<std::shared_ptr<Config::CardConfig>> cfgs,
            int index);
  void Refresh();
  void OnClickInfo();
  void OnDestroy() override;
  const std::shared_ptr<Config::CardConfig>& Card() const { return _config; }
  bool NewShown() const;

 private:
  std::shared_ptr<Config::CardConfig> _config;
  std::vector<std::shared_ptr<Config::CardConfig>> _configs;
  int _index = 0;
};

// The puzzle album window's children. A piece cell or a box the layout lacks
// stays null in its place.
class GalleryPuzzleUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryPuzzle/GalleryPuzzleUI";
  static constexpr const char* AssetPath = "UI/GalleryPuzzle/GalleryPuzzleUI";
  static constexpr int kPieces = 12;
  static constexpr int kBoxes = 4;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> backBtn, cardPackageBtn, WholePuzzleButton;
  engine::Ref<engine::Image> WholePuzzleImage, WholePuzzleImage2;
  engine::Ref<engine::Slider> SliderFood;
  engine::Ref<engine::GameObject> SliderFoodGiftGroup;
  engine::Ref<engine::Text> ScheduleTextFood;
  // Bound with the layout, not used by the window.
  engine::Ref<engine::GameObject> ButtonReward;
  engine::Ref<engine::Canvas> GalleryTipReward;
  engine::Ref<engine::Image> rewards;
  engine::Ref<engine::GameObject> PuzzleGroupContent;
  engine::Ref<engine::GameObject> PuzzleCells[kPieces];
  engine::Ref<engine::GameObject> GiftCells[kBoxes];
  engine::Ref<engine::Image> GiftBottoms[kBoxes], GiftTops[kBoxes];
  GalleryPuzzleUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryPuzzleUIController : public UIWindow, PuzzleListening {
 public:
  static constexpr const char* kPath = "GalleryPuzzle/GalleryPuzzleUI";
  static constexpr int kPieces = GalleryPuzzleUIView::kPieces;
  static constexpr int kBoxes = GalleryPuzzleUIView::kBoxes;
  using View = GalleryPuzzleUIView;
  const View& view() const { return _view; }

  static GalleryPuzzleUIController* Open(const std::shared_ptr<Config::RewardConfig>& config);
  static void Close();

  void PrivateAwake() override;
  void Start() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;
  void OnBtnClose();
  void OnBtnCardPackage();
  void OnWholeClick();
  void OnClickRewardBoxClick(int stage);
  void RefreshRewardStates();
  void RefreshWholeImage();

  const std::shared_ptr<Config::RewardConfig>& Config() const { return _config; }
  const std::vector<engine::Ref<GalleryPuzzleCellController>>& Pieces() const { return _controllers; }
  engine::GameObject* Box(int k) const;  // 1..4
  float RowLength() const { return mRewardSliderLength; }

 private:
  View _view;
  std::shared_ptr<Config::RewardConfig> _config;
  std::vector<engine::Ref<GalleryPuzzleCellController>> _controllers;
  std::vector<engine::Ref<engine::GameObject>> mRewardBoxList;
  float mRewardSliderLength = 0;
};

class GalleryPuzzleCardInformationView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryPuzzle/GalleryPuzzleCardInformation";
  static constexpr const char* AssetPath = "UI/GalleryPuzzle/GalleryPuzzleCardInformation";
  engine::Ref<engine::Text> TitleText;  // from the layout
  engine::Ref<engine::Button> CloseButton, PreviousButton, NextButton, CostButton2, ShareButton;
  engine::Ref<engine::GameObject> State2, State3;
  engine::Ref<engine::Transform> placeholderGalleryCardCell;
  engine::Ref<engine::Text> NumberText, CardScheduleText;
  GalleryPuzzleCardInformationView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryPuzzleCardInformationController : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryPuzzle/GalleryPuzzleCardInformation";
  static constexpr float kExchangeDelay = 0.6f, kRefreshDelay = 3.0f;
  using View = GalleryPuzzleCardInformationView;
  const View& view() const { return _view; }

  static GalleryPuzzleCardInformationController* Open(std::vector<std::shared_ptr<Config::CardConfig>> cfgs,
                                                      int index);
  void PrivateAwake() override;
  void Start() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void Refresh();
  void OnBtnClose();
  void OnClickPreCard();
  void OnClickNextCard();
  void OnClickCostButton();
  void OnClickShare();

  int Index() const { return _index; }
  bool RedeemShown() const;
  bool ShareShown() const;
  bool Busy() const { return exchangeIn_ >= 0; }
  // The card shown, in the spin reward cell's card mode.
  GallerySpinRewardCellController* Cell() const;

 private:
  View _view;
  void SetButtonsTappable(bool on);
  void DelayExchange();
  std::vector<std::shared_ptr<Config::CardConfig>> _configs;
  int _index = 0;
  engine::Ref<GallerySpinRewardCellController> _controller;
  float exchangeIn_ = -1, refreshIn_ = -1;
};

class GalleryPuzzleHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryPuzzleHelp";
  static GalleryPuzzleHelpController* Open();
  void PrivateAwake() override;
};

class GalleryPuzzlePreviewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryPuzzle/GalleryPuzzlePreview";
  static constexpr const char* AssetPath = "UI/GalleryPuzzle/GalleryPuzzlePreview";
  engine::Ref<engine::Image> ROOT;
  engine::Ref<engine::GameObject> ContentGroup;
  engine::Ref<engine::Image> WholePuzzleImage;
  engine::Ref<engine::Button> ShareButton, ReturnButton;
  engine::Ref<engine::Text> ButtonText;  // the share label, from the layout
  GalleryPuzzlePreviewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryPuzzlePreviewController : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryPuzzle/GalleryPuzzlePreview";
  using View = GalleryPuzzlePreviewView;
  const View& view() const { return _view; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnShareClick();
  void OnCloseClick();

 private:
  View _view;
  std::shared_ptr<Config::RewardConfig> mRewardConfig;
};

class GalleryPuzzleShareView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/GalleryPuzzle/GalleryPuzzleShare";
  engine::Ref<engine::GameObject> ContentGroup;
  engine::Ref<engine::Image> WholePuzzleImage;
  GalleryPuzzleShareView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The off-screen share picture of a completed puzzle; it binds its view when
// it is created.
class GalleryPuzzleShareController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/GalleryPuzzle/GalleryPuzzleShare";
  void Awake() override;
  void Refresh(const Config::RewardConfig& config);
  const GalleryPuzzleShareView& view() const { return m_View; }

 private:
  GalleryPuzzleShareView m_View;
  bool bound_ = false;
};

// Renders the share picture of the puzzle, uploads it and shares its link.
bool SharePuzzleWholeImage(const std::shared_ptr<Config::RewardConfig>& config);

}  // namespace Corvane
