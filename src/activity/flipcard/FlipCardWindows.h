#pragma once
// The flip-card event's windows, opened from the folder "Thanksgiving" +
// sub type (the flip board from "Thanksgiving/ThanksgivingMainUI_FlipCard"):
// the main window (cards, stages, tokens), the stage reward window, the flip
// board, the card purchase window, the lack-of-resources window and the
// common dialogs. InstallFlipCardWindows fills the model's window hooks.
//
// The main window closes and is destroyed once the event is neither running
// nor paying out, so the next opening builds it afresh. The board cannot be
// left while a paid flip waits for its card. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumViews.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Corvane {

void InstallFlipCardWindows();
// Lets the help page and the stage reward window hear the end of their clips (once).
void RegisterFlipCardAnimationEvents();

// The children every flip-card window shares: the panel "__ROOT" that opens
// and closes with the shared tween. Each window's view derives from it.
class FlipCardRootView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> __ROOT;
  FlipCardRootView() { Bind("__ROOT", __ROOT); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// Binds `sub` on `node` without moving it; false (the sub-view logs what it
// lacks) when the node is missing or the sub-view misses a child.
inline bool BindNested(engine::GameObject* node, CodeGenView& sub) {
  return node && sub.FindChildren(node->transform(), false);
}

// One reward slot of a stage tip: the slot itself; its "Image" and "Text"
// are found by name when the slot is filled.
class Tip1View : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> Node;
  Tip1View() { Bind("", Node); }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// A stage's tip "ThanksgivingMainUITipReward": eight slots "__Tip1" to "__Tip8".
class ThanksgivingMainUITipRewardView : public CodeGenView {
 public:
  static constexpr int kSlots = 8;
  engine::Ref<engine::GameObject> __Root;
  engine::Ref<engine::Image> __rewards;
  engine::Ref<engine::GameObject> TipNodes[kSlots];
  Tip1View __Tip[kSlots];
  ThanksgivingMainUITipRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// A stage gift of the main window (all four share one layout): the gift's
// button, image and clips, and its tip.
class GiftCellView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::GameObject> ThanksgivingMainUITipRewardNode;
  ThanksgivingMainUITipRewardView ThanksgivingMainUITipReward;
  GiftCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};
class GiftCell1View : public GiftCellView {};
class GiftCell2View : public GiftCellView {};
class GiftCell3View : public GiftCellView {};
class GiftCell4View : public GiftCellView {};

// A card cell of the main window's list "ThanksgivingMainUICell".
class ThanksgivingMainUICellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingMainUICell";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingMainUICell";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> __CardNameText;
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::GameObject> __StateGroup, __NormalState, __FinishState;
  engine::Ref<engine::Text> __QuantityText;
  ThanksgivingMainUICellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};
// The same cell children; no window binds it.
class ThanksgivingCardCellView : public ThanksgivingMainUICellView {};

// A reward cell of the stage reward window.
class ThanksgivingRewardCellView : public CodeGenView {
 public:
  engine::Ref<engine::Image> __Image;
  engine::Ref<engine::Text> __Text;
  ThanksgivingRewardCellView() {
    Bind("__Image", __Image);
    Bind("__Text", __Text);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// Listens on the bus while alive; the listeners go with the window.
class FlipCardWindowBase : public UIWindow {
 protected:
  // The window's view when it derives from FlipCardRootView (its "__ROOT").
  virtual FlipCardRootView* RootView() { return nullptr; }
  // The shared opening tween on the view's "__ROOT".
  void TweenOpenRoot();
  void Listen(const std::string& name, std::function<void(BaseEvent&)> fn);
  void StopListening();
  void OnDestroy() override;
  // The shared closing tween on the view's "__ROOT" (none without a root
  // view: closed at once), then closed and destroyed.
  void CloseDestroyed(bool continueWorldCheck = false, std::function<void()> then = {});
  bool closing_ = false;

 private:
  std::vector<std::pair<std::string, uint64_t>> listeners_;
};

// A stage's tip over its gift: eight reward slots ("__Root/__rewards/__Tip1"
// to "__Tip8", each with "Image" and "Text"), the item rewards first, then
// the stage's card.
class ThanksgivingMainUITipRewardController : public engine::Behaviour {
 public:
  static constexpr int kSlots = ThanksgivingMainUITipRewardView::kSlots;
  // `view`: the tip's view, bound by the gift cell's view.
  void Init(const ThanksgivingMainUITipRewardView* view, std::shared_ptr<ActivityStage> stage);
  // A reward id without a reward row leaves its slot hidden.
  void UpdateRewardTips(engine::GameObject* slot, int rewardId, int count);
  engine::GameObject* Slot(int i) const;

 private:
  const ThanksgivingMainUITipRewardView* view_ = nullptr;
};

// One stage gift along the main window's progress bar.
struct TGStageCell {
  static constexpr const char* kNormal = "GiftCell1_normal";
  static constexpr const char* kClick = "GiftCell1_click";
  static constexpr const char* kComplete = "GiftCell1_Complete";
  std::shared_ptr<ActivityStage> stage;
  engine::Ref<engine::GameObject> node, tip;
  const ThanksgivingMainUITipRewardView* RewardView = nullptr;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Animator> animator;
  // Holds the stage; a claimed stage gets no tip and no tap.
  void Init(std::shared_ptr<ActivityStage> s, std::vector<TGStageCell>* cells, size_t self);
  void Refresh();
  void PlayNormal();
  void PlayClick();
  void PlayCanStageBeClaimed();
  void PlayStageClaimed();
  bool TipShown() const;
  void ShowTip(bool on);
};

// One album card of the main window's list: missing with its token price, or
// owned; a tap on a missing card for sale opens its purchase window. It
// follows new cards of its own id.
class ThanksgivingMainUICellController : public engine::Behaviour {
 public:
  static ThanksgivingMainUICellController* Create(engine::GameObject* parent, int cardId);
  void Awake() override;
  void Refresh(int cardId);
  void OnClick();
  int CardId() const { return _cardId; }
  // What the tutorial's card step runs for a tap on this cell.
  std::function<void()> GuideCallback();
  const ThanksgivingMainUICellView& view() const { return _view; }

 protected:
  void OnDestroy() override;

 private:
  ThanksgivingMainUICellView _view;
  int _cardId = 0;
  int _price = -1;
  uint64_t token_ = 0;
};

// The main window's layout "ThanksgivingMainUI".
class ThanksgivingMainUIView : public FlipCardRootView {
 public:
  static constexpr int kStageCells = 4;
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingMainUI";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingMainUI";
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> __TimerText, __PlayText;
  engine::Ref<engine::Button> __CloseButton, __PlayButton, __FlipCardButton, __InformationButton,
      __ReadingGlassButton, AddButton, __TipRewardCloseButton;
  engine::Ref<engine::GameObject> Mapleleaves, __Content;
  MapleleavesView MapleleavesCounter;
  // The cards list; its inertia is off for a moment after opening.
  engine::Ref<engine::ScrollRect> CardsGroup;
  engine::Ref<engine::Slider> __ProgressSlider;
  engine::Ref<engine::GameObject> GiftCell[kStageCells];
  GiftCell1View GiftCell1;
  GiftCell2View GiftCell2;
  GiftCell3View GiftCell3;
  GiftCell4View GiftCell4;
  // Gift cell i's view (0 to 3).
  GiftCellView& Gift(int i);
  ThanksgivingMainUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ThanksgivingMainUIController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingMainUI";
  static constexpr const char* kCellLayout = "ThanksgivingMainUICell";
  static constexpr int kStageCells = 4;
  static ThanksgivingMainUIController* Open();
  static ThanksgivingMainUIController* GetWindow();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  // The progress bar's tween after a card gain and the waits around the stage offer (seconds).
  static constexpr float kProgressSeconds = 1.0f / 6.0f;
  void Refresh();
  void CheckClaimStages();
  void OnCloseClick();
  void OnClickPlay();
  void OnClickFlipBoard();
  // The card cells in display order (their card ids).
  std::vector<int> CardOrder() const;
  float Progress() const;
  std::vector<TGStageCell>& StageCells() { return stageCells_; }
  using View = ThanksgivingMainUIView;
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void InitCards();
  View view_;
  void OnGotNewCard(BaseEvent& e);
  void RefreshLeaves();
  // The token text and which of the counter and the play button show.
  void RefreshPhase();
  void RefreshStages();
  void OfferFirstClaimable();
  engine::Routine StartCheckStages();
  engine::Routine CheckStages();
  // Turns the cards list's inertia back on 0.3 s after opening.
  engine::Routine RecoveryElasticity();
  float timer_ = 0;
  std::vector<int> stageIds_;  // stage of gift cell i (first four stages)
  std::vector<TGStageCell> stageCells_;
  std::vector<std::pair<int, engine::GameObject*>> cells_;
};

// The stage reward window's layout "ThanksgivingReward".
class ThanksgivingRewardView : public FlipCardRootView {
 public:
  static constexpr int kGifts = 4, kRewards = 6;
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingReward";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingReward";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Image> __RewardGroup;
  engine::Ref<engine::GameObject> __GiftGroup;
  engine::Ref<engine::Button> __ConfirmButton;
  engine::Ref<engine::Button> __GiftRewardCell[kGifts];
  engine::Ref<engine::GameObject> __Reward[kRewards];
  ThanksgivingRewardCellView __RewardCell[kRewards];
  ThanksgivingRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ThanksgivingRewardController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingReward";
  // Claims the stage and shows it; confirming finishes the claim.
  static ThanksgivingRewardController* Open(int stageId);
  void PrivateAwake() override;
  void Init(int stageId);
  void OnClick();
  // The box-opening clip's end: the window can be confirmed.
  void OnAnimationFinished();
  static inline bool isStageReward = false;
  int StageId() const { return stageId_; }
  static constexpr int kGifts = 4, kRewards = 6;
  using View = ThanksgivingRewardView;
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void SetButtonsInteractable(bool on);
  // Fills reward cell `cell` (0 to 5); a reward id without a row leaves it hidden.
  void UpdateRewardCell(int cell, int rewardId, int count);
  void PrepareCardCell(int cell, int cardId);
  View view_;
  int stageId_ = 0;
};

// One card of the flip board, bound on its cell without moving it: the
// tap, the cell's clips, the prize's face, the empty face and the glow.
class ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::Image> __EmptyImage;
  engine::Ref<engine::GameObject> __vfx_light_animation;
  ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The flip board's layout "Thanksgiving/ThanksgivingMainUI_FlipCard" with its
// four cards; a child the layout lacks fails the binding (logged).
class ThanksgivingMainUI_FlipCardView : public FlipCardRootView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingMainUI_FlipCard";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingMainUI_FlipCard";
  static constexpr int kCards = 4;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> __TipRewardCloseButton;
  engine::Ref<engine::GameObject> Mapleleaves;
  engine::Ref<engine::Text> __QuantityText;
  engine::Ref<engine::Button> AddButton;
  engine::Ref<engine::Text> __TimerText;
  engine::Ref<engine::Image> __IconImage2;
  engine::Ref<engine::Text> __IconImage2ChipNumText;
  engine::Ref<engine::Image> __MaxImage;
  engine::Ref<engine::Text> __MaxImageChipNumText;
  engine::Ref<engine::Button> __RewardHelpButton;
  engine::Ref<engine::Button> __CloseButton;
  engine::Ref<engine::Button> __InformationButton;
  engine::Ref<engine::Button> __ReadingGlassButton;
  engine::Ref<engine::Image> __CardsMask;
  engine::Ref<engine::Button> Effect[kCards];
  engine::Ref<engine::GameObject> CellNodes[kCards];
  ThanksgivingMainUI_FlipCardThanksgivingMainUICell_FlipCardView Cells[kCards];
  engine::Ref<engine::Button> __PlayButton;
  engine::Ref<engine::Text> __PlayText;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> __NumText;
  engine::Ref<engine::Button> __RefreshButton;
  ThanksgivingMainUI_FlipCardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ThanksgivingMainUI_FlipCardController : public FlipCardWindowBase {
 public:
  static constexpr const char* kPath = "Thanksgiving/ThanksgivingMainUI_FlipCard";
  // The sequences' waits (seconds).
  static constexpr float kShowFaces = 1.5f, kCover = 0.5f, kShuffle = 2.1f;
  static constexpr float kRevealPrize = 1.8f, kRevealEmpty = 1.2f, kAfterFlip = 0.4f;
  static constexpr float kRefreshAnim = 0.7f, kRefreshCover = 0.5f;
  static ThanksgivingMainUI_FlipCardController* Open();
  static ThanksgivingMainUI_FlipCardController* GetUiWindow();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // Stops hearing the token and album refreshes.
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  void OnPlayClick();
  void OnCardOpenClick(int index);
  void OnRefreshButtonClick();
  void OnCloseClick();
  void ResetCards();
  engine::GameObject* GetCanFlipCardTransform() const;
  engine::GameObject* PlayButtonNode() const;
  engine::GameObject* RefreshButtonNode() const;
  const ThanksgivingMainUI_FlipCardView& view() const { return view_; }
  // The token counter the tutorial points at.
  engine::GameObject* CounterNode() const { return view_.Mapleleaves.Get(); }
  void OnDestroy() override;
  bool Busy() const { return lock_; }
  bool CanOpenCard() const { return canOpenCard_; }
  // The shown face of a cell: its prize's reward id, 0 for the empty face.
  int ShownFace(int index) const;

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void RefreshCardState();
  void RefreshCardButtons();
  void RefreshCanCardFlipEffect();
  void RefreshLeaves();
  void RefreshMainUi();
  void RefreshCardResult(int index);
  void SetFace(int index, int rewardId);
  void PlayCells(const char* state, int index = -1);
  void PlayWindow(const char* state);
  engine::Routine PlayShuffle();
  engine::Routine PlayOpenCard(int index);
  engine::Routine PlayRefresh();
  // The event's time left; once at opening, then every second.
  void UpdateTime();
  void BuyOrThen(std::function<void()> otherwise);
  ThanksgivingMainUI_FlipCardView view_;
  bool lock_ = false;
  bool canOpenCard_ = false;
  float secondTimer_ = 0;
  std::vector<int> faces_ = std::vector<int>(4, 0);
};

// The card purchase window's layout "ThanksgivingPuzzleBuy": a grid of 18
// album cells, each with both state children.
class ThanksgivingPuzzleBuyView : public FlipCardRootView {
 public:
  static constexpr int kCells = 18;
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingPuzzleBuy";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingPuzzleBuy";
  engine::Ref<engine::Image> __ROOTImage;
  engine::Ref<engine::GameObject> __ContentGroup;
  engine::Ref<engine::Button> __ReturnButton, __CostButton, __ShareButton, __CheckButton, AddButton;
  engine::Ref<engine::Text> __CostButtonText, __NumberText, __ShareButtonText, __CheckButtonText;
  engine::Ref<engine::GameObject> __Mask, __Mapleleaves;
  engine::Ref<engine::Animator> __MaskAnimator;
  MapleleavesView Mapleleaves;
  engine::Ref<engine::GameObject> Cells[kCells];
  engine::Ref<engine::Image> __NormalState[kCells], __SelectedState[kCells];
  ThanksgivingPuzzleBuyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ThanksgivingPuzzleBuyController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingPuzzleBuy";
  static ThanksgivingPuzzleBuyController* Open(int cardId, bool showGet);
  static ThanksgivingPuzzleBuyController* GetWindow();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnClickBuy();
  void OnClickShare();
  void OnCloseClick();
  int CardId() const { return cardId_; }
  bool CostShown() const;
  // The grid's dimming mask under "__ContentGroup".
  engine::GameObject* Mask() const { return view_.__Mask.Get(); }
  // The album cells found in the grid, in the order found.
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& Cells() const { return cells_; }
  using View = ThanksgivingPuzzleBuyView;
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void Init(int cardId, bool showGet);
  void RefreshLeaves();
  View view_;
  void OnGotNewCard();
  // The get sound, a second after the card is obtained.
  engine::Routine PlayGetSound();
  int cardId_ = 0;
  std::vector<engine::Ref<GalleryThanksgivingCell>> cells_;
};

// The lack-of-resources window's layout "ThanksgivingLackOfResources".
class ThanksgivingLackOfResourcesView : public FlipCardRootView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingLackOfResources";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingLackOfResources";
  engine::Ref<engine::Image> Image, __ROOTImage, __card;
  engine::Ref<engine::Button> __close, __ButtonBuy, __ButtonLevel;
  engine::Ref<engine::GameObject> __ContentGroup, __ToLevel;
  engine::Ref<engine::Text> __Title, __LackOfQuantityText1, __QuantityText2, __QuantityText3;
  // The layout's own texts.
  engine::Ref<engine::Text> __QuantityText1, __LackOfQuantityText2, __LackOfQuantityText3;
  ThanksgivingLackOfResourcesView();
};

class ThanksgivingLackOfResourcesController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingLackOfResources";
  static ThanksgivingLackOfResourcesController* Open(int cardId, int sortingOrder);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnClickBuy();
  void OnClickPlay();
  void OnCloseClick();
  using View = ThanksgivingLackOfResourcesView;
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void Init(int cardId);
  View view_;
  int cardId_ = 0;
};

// The help page's layout "ThanksgivingHelp": the whole page is the button,
// and its clip player runs the appear clip.
class ThanksgivingHelpView : public FlipCardRootView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingHelp";
  static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingHelp";
  engine::Ref<engine::Button> Page;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  ThanksgivingHelpView();
};

// The event's rules, a page of its own resource; a tap anywhere closes it.
class ThanksgivingHelpController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingHelp";
  static ThanksgivingHelpController* Open();
  void PrivateAwake() override;
  void OnCloseClick();
  // The appear clip's end: taps close the page from then on.
  void OnAnimationFinished();
  using View = ThanksgivingHelpView;
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  View view_;
};

// The completed album's picture, with a way to the event's album window.
class ThanksgivingCompleteShowController : public FlipCardWindowBase {
 public:
  static constexpr const char* kName = "ThanksgivingCompleteShow";
  static ThanksgivingCompleteShowController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickGallery();
  struct View : FlipCardRootView {
    static constexpr const char* AssetPath4UIWindow = "Thanksgiving/ThanksgivingCompleteShow";
    static constexpr const char* AssetPath = "UI/Thanksgiving/ThanksgivingCompleteShow";
    engine::Ref<engine::Button> __BackButton, __SwitchToGalleryButton;
    View();
  };
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  View view_;
};

class FlipCardCommonGetRewardController : public FlipCardWindowBase {
 public:
  static constexpr const char* kPath = "Thanksgiving/FlipCardCommonGetReward";
  static FlipCardCommonGetRewardController* Open(const std::vector<std::pair<int, int>>& rewards,
                                                 std::function<void()> callback = {});
  void PrivateAwake() override;
  void SetData(const std::vector<std::pair<int, int>>& rewards, std::function<void()> callback);
  void OnCloseClick();
  FlipCardCommonGetRewardItemController* Cell(size_t i) const { return i < cells_.size() ? cells_[i].Get() : nullptr; }
  static constexpr int kItems = 2;
  // The layout has no "__ROOT" panel: the window closes without the tween.
  struct View : CodeGenView {
    static constexpr const char* AssetPath4UIWindow = "Thanksgiving/FlipCardCommonGetReward";
    static constexpr const char* AssetPath = "UI/Thanksgiving/FlipCardCommonGetReward";
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> vfx_change;
    engine::Ref<engine::GameObject> Items[kItems];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
      return BindAll(root, resetPosition);
    }
  };
  const View& view() const { return view_; }

 private:
  void ResetUi();
  View view_;
  std::vector<std::pair<int, int>> rewards_;
  std::function<void()> callback_;
  std::vector<engine::Ref<FlipCardCommonGetRewardItemController>> cells_;
};

class FlipCardConfirmExitController : public FlipCardWindowBase {
 public:
  static constexpr const char* kPath = "Thanksgiving/FlipCardConfirmExit";
  static FlipCardConfirmExitController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(std::function<void()> warnCallback, std::function<void()> sureCallback, const std::string& warnKey);
  void OnWarnClick();
  void OnSureClick();
  struct View : FlipCardRootView {
    static constexpr const char* AssetPath4UIWindow = "Thanksgiving/FlipCardConfirmExit";
    static constexpr const char* AssetPath = "UI/Thanksgiving/FlipCardConfirmExit";
    engine::Ref<engine::Button> CloseButton, __ExitButton, __WarningButton;
    // The description and the warning label come from the layout.
    engine::Ref<engine::Text> __DescriptionText, __ExitText, __WarningText;
    View();
  };
  const View& view() const { return view_; }

 protected:
  FlipCardRootView* RootView() override { return &view_; }

 private:
  void RunThenClose(std::function<void()> action);
  View view_;
  std::function<void()> warn_, sure_;
};

}  // namespace Corvane
