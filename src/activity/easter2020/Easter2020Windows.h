#pragma once
// The Easter 2020 windows outside its levels: the lobby entry button, the
// daily and multiplier notices, the main window (album cards, stages, level
// progress, eggs, golden coupon), the start window of an event level, the
// card purchase and shortage windows, the stage gift window, the egg window
// and the golden coupon windows. They fill Easter2020Windows. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/easter2020/Easter2020EntryButton.h"
#include "activity/easter2020/Easter2020RewardWindows.h"
#include "activity/easter2020/Easter2020Stages.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalShortageWindow.h"
#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CodeGenView.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

#include "activity/easter2020/Easter2020StartWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class Easter2020ActivityBI;
class Easter2020ActivityModel;
class GalleryActivityModel;

// The event's one-time guides (saved in the finished-step list): the entry
// button, the main window's steps and the puzzle buy window's.
struct Easter2020Guides {
  static constexpr int kEnter = 41001;      // the entry button; saved whenever the main window opens
  static constexpr int kBells = 41002;      // the bell counter
  static constexpr int kFirstCard = 41003;  // the first card of the list
  static constexpr int kPrice = 41004;      // the first card's price badge, after the first card
  static constexpr int kCoupon = 41005;     // the golden coupon button
  static constexpr int kPlay = 41006;       // the play button
  static constexpr int kProgress = 41007;   // the level progress
  static constexpr int kBuy = 41009;        // the puzzle buy window's buy button, before any card
};

class Easter2020MainUIController;
class Easter2020MainUICellController;
class ActivityStage;

// One stage gift box of the main window: its stage, box, tip anchor and the
// reward tip made on the first tap. A tap shows or hides its tip and hides the
// others'; every tap is reported.
class Easter2020StageCell : public albumstages::StageCell<Easter2020StagesTypes> {
 public:
  static constexpr const char* kNormal = albumstages::StageClips::kNormal;
  static constexpr const char* kClick = albumstages::StageClips::kClick;
  static constexpr const char* kComplete = albumstages::StageClips::kComplete;
  Easter2020StageCell(Easter2020MainUIGiftCellView& view, Easter2020MainUIController& window);
  // Claimed: shown as claimed and no tap; else the tap toggles the reward tip.
  void Init(std::shared_ptr<ActivityStage> stage, std::vector<Easter2020StageCell*> cells);
  void Refresh();
  void PlayStageClaimed();
  Easter2020MainUITipRewardController* RewardView() const { return StageCell::RewardView.Get(); }
  engine::Transform* TipTr() const { return StageCell::TipTr.Get(); }

 private:
  void OnTap();
  Easter2020MainUIController& window_;
  std::vector<Easter2020StageCell*> cells_;
};

class Easter2020MainUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020MainUI";
  static constexpr int kStages = Easter2020MainUIView::kGiftCells;
  static Easter2020MainUIController* Open(const std::string& source);
  Easter2020MainUIController();
  ~Easter2020MainUIController() override;
  const Easter2020MainUIView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Refresh();
  void OnClickPlay();
  void OnCloseClick();
  void OnClickHelp();
  void OnClickWhole();
  void OnClickBuyGoldenCoupon();
  // The bell counter, the play button's hiding, the egg hint, the coupon buttons.
  void RefreshSnowflake();
  void RewardTimeHideButton();
  void RefreshLevelPassBonusUi();
  void RefreshGoldenCouponUi();
  // The cards in the order the list shows them (the content's child order).
  std::vector<int> CardOrder() const;
  const std::vector<engine::Ref<Easter2020MainUICellController>>& CardsCells() const { return _cardsCells; }
  Easter2020StageCell* StageCell(int index) const;
  const std::string& CellPathName() const { return mCellPathName; }
  // The guide step the window offers now, 0 for none (the event not open, or every step done).
  int GuideStepNow() const;

 private:
  void InitCards();
  // Back to the pool (or destroyed with it in low-capacity mode).
  void ReleaseCells();
  void StartCheckStages();
  void CheckStages(bool notOpenRewardUI);
  void OnGotNewCard(BaseEvent& e);
  void OnStageCompleted(BaseEvent& e);
  void OnLevelPassBonus(BaseEvent& e);
  void OnGoldenReward(BaseEvent& e);
  void OnBuyGoldenCoupon(BaseEvent& e);
  void ShowGuide(int step);
  void SetProgress(float value);
  Easter2020MainUIView _view;
  std::vector<std::unique_ptr<Easter2020StageCell>> _stageCells;
  std::vector<engine::Ref<Easter2020MainUICellController>> _cardsCells;
  std::string mCellPathName;
  float _timer = 0;
  bool listening_ = false;
};

class GalleryEaster2020Cell;
class ActivityCardConfig;

// The album as a puzzle: the chosen missing card's piece in front of a mask,
// bought with bells (the shortage window when they are too few); once owned
// the piece completes and the share and album buttons appear.
class Easter2020PuzzleBuyController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020PuzzleBuy";
  static constexpr int kPieces = Easter2020PuzzleBuyView::kPieces;
  static Easter2020PuzzleBuyController* Open(int cardId);
  Easter2020PuzzleBuyController();
  ~Easter2020PuzzleBuyController() override;
  const Easter2020PuzzleBuyView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Start() override;
  void Init(int cardId);
  void OnClickBuy();
  void OnGotNewCard();
  void OnCloseClick();
  void OnClickShare();
  void OnClickGallery();
  int CardId = 0;
  const std::vector<engine::Ref<GalleryEaster2020Cell>>& Cells() const { return _cells; }

 private:
  void OnRefresh(BaseEvent& e);
  void CheckShowGuideStep5();
  Easter2020PuzzleBuyView _view;
  std::shared_ptr<ActivityCardConfig> _activityCard;
  std::vector<engine::Ref<GalleryEaster2020Cell>> _cells;
  bool listening_ = false;
  bool inited_ = false;
  bool started_ = false;
  bool closing_ = false;
};

// Shown when the bells do not cover a card: the card, its price, the bells
// owned and the diamonds for the shortfall; buys with diamonds (the store's
// purchase tab when they are too few) or offers an event level.
class Easter2020LackOfResourcesController
    : public SeasonalShortageWindow<Easter2020LackOfResourcesController, Easter2020ActivityModel,
                                    Easter2020LackOfResourcesView, Easter2020ActivityBI> {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020LackOfResources";
  static const SeasonalShortageEdition kShortage;
  void OnClickBuy() { OnBuyClick(); }
  void OnClickPlay() { OnPlayClick(); }
  const Easter2020LackOfResourcesView& View() const { return view(); }
};

// Made once, in the window's source.
extern template class SeasonalShortageWindow<Easter2020LackOfResourcesController, Easter2020ActivityModel,
                                             Easter2020LackOfResourcesView, Easter2020ActivityBI>;

// The whole picture of the event, from the main window's magnifier: back, or
// on to the event's album (every window down to the first fixed one closes).
// Another level event's complete show gives its own album.
class Easter2020CompleteShowController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> BackButton, SwitchToGalleryButton;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020CompleteShowController* Open();
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickGallery();

 protected:
  // The album the gallery button opens; none: the windows close and nothing opens.
  virtual std::shared_ptr<GalleryActivityModel> AlbumModel() const;

 private:
  View _view;
};

// The event's help: it cannot be closed before its appear animation ends.
class Easter2020HelpController : public UIWindow {
 public:
  // Its root's button is the whole window.
  class View : public SeasonalLevelRoot<CodeGenView, seasonalroot::Button> {
   public:
    engine::Ref<engine::Transform> ROOT;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020HelpController* Open();
  void PrivateAwake() override;
  void OnAnimationFinished();
  void OnCloseClick();
  const View& view() const { return _view; }

 private:
  View _view;
};

// Fills Easter2020Windows with these windows.
void InstallEaster2020Windows();

// What the event's windows and its lobby button find and guide alike.
namespace easter2020windows {
// The event's layout `layout` ("Easter2020/<layout>").
std::string Path(const char* layout);
// The event's layout `layout` opened as a pop-up; null when it did not open.
template <class W>
W* Popup(const char* layout) {
  return UIManager::Instance()->OpenWindow<W>(Path(layout), UIWindowType::PopupTip);
}
}  // namespace easter2020windows

}  // namespace Corvane
