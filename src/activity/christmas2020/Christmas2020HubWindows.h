#pragma once
// The Christmas 2020 hub's pop-ups, opened by the main window, the reward
// track and the model:
// - the help window (a tap closes it once 4 s have passed), the win-streak
//   tree's tips bubble and the lucky-days icon of the event's layouts;
// - the album complete-show window (back, or on to the album's gallery);
// - the golden ticket windows: the coupon notice and the older buy window
//   (price, buy, "already activated"; a delivery in the lobby claims the
//   level-1 golden reward), the explanation pop-up and the golden-props
//   notice after a delivery;
// - the level-up buy window: one cell per level bundle, the event's time
//   left; a delivered bundle's coins fly to the main window, which then plays
//   its level-up;
// - the get-reward window (items, chest, the golden ticket's three extras),
//   the stage gift window and the album puzzle of a card won on the track.
// Purchases go through the model (the store delivers them to it); these
// windows only react to its bus events. Install fills the window hooks of
// Christmas2020Windows. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/seasonal/SeasonalGiftReward.h"
#include "activity/seasonal/SeasonalGoldenTicketWindow.h"
#include "activity/seasonal/SeasonalHubPuzzleView.h"
#include "activity/seasonal/SeasonalHubPuzzleWindow.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/LevelEventRewardWindow.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityCardConfig;

// ---- help, tips, lucky days ------------------------------------------------------------------

// The rules page's background effect, bound where it sits.
class Christmas2020MainHelpBGeffectView : public SeasonalLevelRoot<BoundPartView, seasonalroot::Rect> {};

// The help window's layout: the root's rect, button (the whole window),
// image, animator and canvas, and the rules' background effect.
class Christmas2020MainHelpView : public SeasonalTappedWindowRoot<BoundView>,
                                  public SeasonalLayoutPaths<"Christmas2020", "Christmas2020MainHelp"> {
 public:
  engine::Ref<engine::Transform> BGeffectTransform;
  Christmas2020MainHelpBGeffectView BGeffectView;
  Christmas2020MainHelpView();
};

class Christmas2020MainHelpController : public UIWindow {
 public:
  static constexpr const char* AssetPath4UIWindow = Christmas2020MainHelpView::AssetPath4UIWindow;
  static constexpr double kCloseAfterSeconds = 4.0;
  // Null when the layout did not open.
  static Christmas2020MainHelpController* Open();
  Christmas2020MainHelpController() = default;
  // A copy binds its own layout and waits afresh when it wakes; the
  // opener's close call stays with the original.
  Christmas2020MainHelpController(const Christmas2020MainHelpController& other) : UIWindow(other) {}
  void PrivateAwake() override;
  void OnCloseClick();
  bool CanClose() const { return _canClose; }
  // Runs once, when the window object is destroyed.
  std::function<void()> onClose;
  const Christmas2020MainHelpView& view() const { return _view; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine AllowCloseLater();
  Christmas2020MainHelpView _view;
  bool _canClose = false;
};

class Christmas2020MainTreeTipsController
    : public UIActivityComponent<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                 Christmas2020MainTreeTipsController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020MainTreeTipsController, "Christmas2020MainTreeTips");
  static constexpr const char* kText = "ContentGroup/PropsGroup/DescribeText";
  // The bubble under `parent` showing `content`; null without a parent or outside the event.
  static Christmas2020MainTreeTipsController* Create(engine::Transform* parent, const std::string& content);
  void UpdateContent(const std::string& content);
  void Awake() override;
  void Start() override;
  void ShowHide(bool show, bool sound) override;
  // The bubble made last and its parent.
  static inline engine::Ref<Christmas2020MainTreeTipsController> m_current;
  static inline engine::Ref<engine::Transform> m_root;

 private:
  engine::Ref<engine::Text> descTxt;
  engine::Ref<engine::GameObject> m_button;
  engine::Ref<engine::GameObject> m_blocker;
  bool placed_ = false;
};

class Christmas2020LuckyDaysIconController
    : public leveleventui::LuckyDaysIcon<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                         Christmas2020LuckyDaysIconController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020LuckyDaysIconController, "Christmas2020Double");
  static constexpr const char* kTimerPath = "Image/__TimeText";
};

// The event-currency layouts' bindings (no window of the event places them).
class Christmas2020CurrencyView : public leveleventui::EventCurrencyView,
                                  public SeasonalLayoutPaths<"Christmas2020", "Christmas2020Currency"> {};
class Christmas2020FlyCurrencyView : public leveleventui::EventFlyCurrencyView,
                                     public SeasonalLayoutPaths<"Christmas2020", "Christmas2020FlyCurrency"> {};

// ---- album complete show ---------------------------------------------------------------------

// Back, or on to the event album's gallery (every stacked window closes first).
class Christmas2020CompleteShowController : public Easter2020CompleteShowController {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020CompleteShow";
  static Christmas2020CompleteShowController* Open();

 protected:
  std::shared_ptr<GalleryActivityModel> AlbumModel() const override;
};

// ---- golden ticket ---------------------------------------------------------------------------

// The golden ticket windows' base: price, buy or owned, the purchase heard.
template <class W, class View>
using Christmas2020TicketWindow =
    SeasonalGoldenTicketWindow<UIActivityWindow<Christmas2020ActivityModel, Christmas2020ConfigManager, W>,
                               Christmas2020ActivityModel, Christmas2020ActivityBI, View>;

class Christmas2020GoldenCouponActiveNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::Button> CloseButton, CostButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::GameObject> Owned;
  Christmas2020GoldenCouponActiveNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The coupon notice hears a purchase from its waking until it is destroyed;
// one claims the level-1 golden reward in the lobby and the notice stays open.
class Christmas2020GoldenCouponActiveNoticeController
    : public Christmas2020TicketWindow<Christmas2020GoldenCouponActiveNoticeController,
                                       Christmas2020GoldenCouponActiveNoticeView> {
 public:
  using View = Christmas2020GoldenCouponActiveNoticeView;
  ACTIVITY_RES_NAME(Christmas2020GoldenCouponActiveNoticeController, "Christmas2020Buy");
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020GoldenCouponActiveNotice";
  static constexpr const char* kCost = "Root/BottomGroup/CostButton";
  static constexpr const char* kOwned = "Root/BottomGroup/__AlreadyActivatedButton";
  // Opens as a pop-up; null when nothing opened.
  static Christmas2020GoldenCouponActiveNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnCloseClick();
  void OnHelpClick();
  void OnAnimationFinished() {}
  // Runs once at every close (the opener's follow-up).
  std::function<void()> onClose;

 protected:
  void OnDestroy() override;
  void AfterPurchase() override;
};

class Christmas2020BuyView : public CodeGenView {
 public:
  engine::Ref<engine::Button> CloseButton, HelpButton, BuyButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::GameObject> PurchasedGroup;
  Christmas2020BuyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The older buy window: a purchase while it is open claims the level-1
// golden reward in the lobby and closes it.
class Christmas2020BuyController : public Christmas2020TicketWindow<Christmas2020BuyController, Christmas2020BuyView> {
 public:
  using View = Christmas2020BuyView;
  ACTIVITY_RES_NAME(Christmas2020BuyController, "Christmas2020Buy");
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnHelpClick();
  void OnAnimationFinished() {}
  // Runs after the close button hid the window.
  std::function<void()> onClose;

 protected:
  void AfterPurchase() override;
};

class Christmas2020BuyIllustrateController
    : public UIActivityWindow<Christmas2020ActivityModel, Christmas2020ConfigManager,
                              Christmas2020BuyIllustrateController> {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Close;
    engine::Ref<engine::Text> ContentText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return _view; }
  ACTIVITY_RES_NAME(Christmas2020BuyIllustrateController, "Christmas2020BuyIllustrate");
  static constexpr const char* kContent = "Root/IllustrateGroup/ContentText1";
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;

 private:
  View _view;
};

class Christmas2020GoldenPropsGetNoticeController
    : public leveleventui::GoldenPropsNotice<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                             Christmas2020GoldenPropsGetNoticeController> {
 public:
  ACTIVITY_RES_NAME(Christmas2020GoldenPropsGetNoticeController, "Christmas2020GoldenPropsGetNotice");
  void OnAnimationFinished() {}
};

// ---- reward windows --------------------------------------------------------------------------

// The get-reward window's forms; the golden-ticket form (2) binds its quit
// button and the texts of the ticket's three extras.
class Christmas2020GetRewardView : public leveleventui::GetRewardView {
 public:
  static constexpr int kExtras = 3;
  explicit Christmas2020GetRewardView(int form);
  engine::Ref<engine::Button> GoldenQuit;
  engine::Ref<engine::Text> TitleIconText[kExtras];  // "TitleIconText1" to 3
};

class Christmas2020GetRewardController
    : public LevelEventGetRewardWindow<Christmas2020ActivityModel, Christmas2020ConfigManager,
                                       Christmas2020GetRewardController> {
 public:
  static constexpr int kForms = 3;
  static constexpr const char* m_resNames[3] = {"Christmas2020GetReward", "Christmas2020BoxGetReward",
                                                "Christmas2020FixedGetReward"};
  static constexpr const char* kCellTemplate = "Christmas2020GetRewardCell";
  static constexpr bool kHideNegativeSlots = true;
  static constexpr const char* kGoldenQuit = "Root/QuitButton";
  static std::unique_ptr<leveleventui::GetRewardView> MakeView(int form) {
    return std::make_unique<Christmas2020GetRewardView>(form);
  }
  void PrivateAwake() override;
  std::string canvasNode() const override {
    return type_ == 2 ? std::string(kGoldenQuit) : LevelEventGetRewardWindow::canvasNode();
  }
  // The golden-ticket form's step, 0 to 3.
  int Step() const { return m_now; }

 protected:
  void RefreshOtherForm() override;

 private:
  void NextStep();
  const Christmas2020GetRewardView& GoldenView() const;
  int m_now = 0;
  engine::Ref<engine::GameObject> m_quit;
};

// One reward of the stage gift window, bound where it sits.
class Christmas2020GiftRewardCellView : public SeasonalLevelRoot<BoundPartView, seasonalroot::Rect>,
                                        public SeasonalLayoutPaths<"Christmas2020", "Christmas2020GiftRewardCell"> {
 public:
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextTextMesh;
  Christmas2020GiftRewardCellView();
  engine::Image* Icon() const { return __ImageImage.Get(); }
  engine::Text* Amount() const { return __TextTextMesh.Get(); }
};

// The stage gift window: the root (a tap anywhere takes the rewards), the
// four gift boxes, six reward cells and the confirm button.
class Christmas2020GiftRewardView : public SeasonalTappedWindowRoot<BoundView>,
                                    public SeasonalLayoutPaths<"Christmas2020", "Christmas2020GiftReward"> {
 public:
  static constexpr int kRewards = 6;
  static constexpr int kGifts = 4;
  engine::Ref<engine::Transform> __ROOTTransform;
  engine::Ref<engine::RectTransform> __ROOTRectTransform;
  engine::Ref<engine::Transform> __RewardGroupTransform;
  engine::Ref<engine::RectTransform> __RewardGroupRectTransform;
  // __Reward1 to __Reward6.
  engine::Ref<engine::Transform> __RewardTransform[kRewards];
  Christmas2020GiftRewardCellView __RewardView[kRewards];
  engine::Ref<engine::Transform> __GiftGroupTransform;
  engine::Ref<engine::RectTransform> __GiftGroupRectTransform;
  // __GiftRewardCell1 to __GiftRewardCell4.
  engine::Ref<engine::Transform> __GiftRewardCellTransform[kGifts];
  engine::Ref<engine::RectTransform> __GiftRewardCellRectTransform[kGifts];
  engine::Ref<engine::Button> __GiftRewardCellButton[kGifts];
  engine::Ref<engine::Image> __GiftRewardCellImage[kGifts];
  engine::Ref<engine::Transform> __ConfirmButtonTransform;
  engine::Ref<engine::RectTransform> __ConfirmButtonRectTransform;
  engine::Ref<engine::Button> __ConfirmButtonButton;
  engine::Ref<engine::Image> __ConfirmButtonImage;
  Christmas2020GiftRewardView();

  // What the gift window reaches (SeasonalGiftRewardWindow).
  using Cell = Christmas2020GiftRewardCellView;
  engine::Button* Confirm() const { return __ConfirmButtonButton.Get(); }
  engine::Transform* Panel() const { return __ROOTTransform.Get(); }
  engine::GameObject* GiftBox(int i) const;
  engine::GameObject* RewardObject(int j) const;
  Cell& RewardCell(int j) { return __RewardView[j]; }
};

class Christmas2020GiftRewardController
    : public SeasonalGiftRewardWindow<Christmas2020GiftRewardController, Christmas2020ActivityModel,
                                      Christmas2020GiftRewardView> {
 public:
  static constexpr const char* kName = "Christmas2020GiftReward";
  // Only the first four stages have a gift box, and only theirs list rewards.
  static constexpr SeasonalGiftRewardEdition kGift{
      .layout = kName, .appear = "Christmas2020GiftReward_appear",
      .noAppearLog = "Christmas2020GiftReward: no opening animation; the rewards can be taken at once",
      .rewardsPastTheBoxes = false, .clickWaitsForTheBox = true};
  static constexpr const char* kConfirm = "__ROOT/BottomGroup/__ConfirmButton";
  using View = Christmas2020GiftRewardView;
  static void ReportOpen(int stageID);
  // The event's other windows' animation events are registered here too.
  void PrivateAwake() override;
  static Christmas2020ActivityModel* SnowActivityModel() { return Christmas2020ActivityModel::Instance(); }
  static Christmas2020ActivityConfigManager& SnowActivityConfigManager() { return SnowActivityModel()->Sheets(); }
};

// The album share picture of this event.
class Christmas2020ShareController final : public GalleryAlbumShare {
 public:
  const AlbumShareSeason& Season() const override;
};

class Christmas2020PuzzleBuyView;
class Christmas2020PuzzleBuyController;
using Christmas2020PuzzleWindow = SeasonalHubPuzzleWindow<Christmas2020PuzzleBuyController, GalleryChristmas2020Cell,
                                                          Christmas2020ActivityModel, Christmas2020ActivityBI,
                                                          Christmas2020PuzzleBuyView>;

// The album puzzle of a card won on the track (no price in this layout):
// only owned pieces show, a finished album without the card's row shows
// share and album at once, the album tap closes only this window, the got
// card's sound follows 1 s later and the destroyed window asks the main
// window for its next guide step.
class Christmas2020PuzzleBuyView : public SeasonalHubPuzzleView {
 public:
  Christmas2020PuzzleBuyView();
};

class Christmas2020PuzzleBuyController : public Christmas2020PuzzleWindow {
 public:
  static constexpr const char* kName = "Christmas2020PuzzleBuy";
  static constexpr SeasonalHubPuzzlePaths kPaths{
      .root = "__ROOT", .content = "__ROOT/__ContentGroup", .mask = "__ROOT/__ContentGroup/__maskNode",
      .share = "__ROOT/BottomGroup/__ShareButton", .check = "__ROOT/BottomGroup/__CheckButton",
      .ret = "__ROOT/__ReturnButton"};
  static const SeasonalHubPuzzleEdition kPuzzle;
  using View = Christmas2020PuzzleBuyView;
  using SharePicture = Christmas2020ShareController;
  engine::GameObject* ShareObject() const;
  engine::GameObject* CheckObject() const;

  // Closes an open one first; null when nothing opened.
  static Christmas2020PuzzleBuyController* Open(int cardId, int level, bool gold);
  static Christmas2020PuzzleBuyController* GetWindow();
  void OnReturnClick() { OnCloseClick(); }
  void OnShareClick() { OnClickShare(); }
  void OnCheckClick() { OnClickGallery(); }

 protected:
  void OnDestroy() override;
  void AfterGotCard(GalleryChristmas2020Cell* cell) override;

 private:
  engine::Routine SoundLater();
};

// Made once, in the window's source.
extern template class SeasonalHubPuzzleWindow<Christmas2020PuzzleBuyController, GalleryChristmas2020Cell,
                                              Christmas2020ActivityModel, Christmas2020ActivityBI,
                                              Christmas2020PuzzleBuyView>;

struct Christmas2020HubWindows {
  // Fills the model's window hooks that these windows serve.
  static void Install();
  static void Uninstall();
};

}  // namespace Corvane
