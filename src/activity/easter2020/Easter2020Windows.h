#pragma once
// The Easter 2020 windows outside its levels: the lobby entry button, the
// daily and multiplier notices, the main window (album cards, stages, level
// progress, eggs, golden coupon), the start window of an event level, the
// card purchase and shortage windows, the stage gift window, the egg window
// and the golden coupon windows. They fill Easter2020Windows. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/easter2020/Easter2020EntryButton.h"
#include "activity/easter2020/Easter2020RewardWindows.h"
#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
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

class Easter2020MainUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020MainUI";
  static constexpr int kStages = 4;
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> CloseButton, PlayButton, GoldenCouponButton, GoldenCouponActiveButton;
    engine::Ref<engine::Button> InformationButton, ReadingGlassButton;
    engine::Ref<engine::Text> TimerText, QuantityText, DoubleText, ProgressText, LevelProgressText, HintText;
    engine::Ref<engine::GameObject> CurrencyGroup, Easter2020Currency, DoubleGroup, LevelProgressGroup;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::GameObject> CardListContent;
    // The stage gift cells, GiftCell1 to GiftCell4.
    engine::Ref<engine::Button> GiftCell[kStages];
    engine::Ref<engine::GameObject> GiftBox[kStages], GiftReady[kStages], GiftTip[kStages];
    engine::Ref<engine::Text> GiftNeedText[kStages], GiftTipText[kStages];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020MainUIController* Open(const std::string& source);
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  void Refresh();
  void OnClickPlay();
  void OnCloseClick();
  void OnClickStage(int index);
  void OnClickHelp();
  void OnClickWhole();
  // The cards in the order the list shows them.
  const std::vector<int>& CardOrder() const { return cardOrder_; }
  // The guide step the window offers now, 0 for none (the event not open, or every step done).
  int GuideStepNow() const;

 private:
  void InitCards();
  void RefreshCells();
  void StartCheckStages(bool openReward, int framesFirst);
  void OnGotNewCard(BaseEvent& e);
  void OnStageCompleted(BaseEvent& e);
  void OnRefresh(BaseEvent& e);
  void ShowGuide(int step);
  View _view;
  std::vector<int> cardOrder_;
  std::vector<engine::Ref<engine::GameObject>> cells_;  // in card order
  float timer_ = 0;
};

class Easter2020PuzzleBuyController : public UIWindow {
 public:
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> ROOT;
    engine::Ref<engine::Button> BuyButton, CloseButton;
    engine::Ref<engine::Text> CardIdText, PriceText, QuantityText;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static Easter2020PuzzleBuyController* Open(int cardId);
  const View& view() const { return _view; }
  void PrivateAwake() override;
  void Init(int cardId);
  void OnBuyClick();
  void OnCloseClick();

 private:
  View _view;
  int cardId_ = 0;
};

class Easter2020LackOfResourcesView;

// Shown when the bells do not cover a card: the card, its price, the bells
// owned and the diamonds for the shortfall; buys with diamonds (the store's
// purchase tab when they are too few) or offers an event level.
class Easter2020LackOfResourcesController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020LackOfResources";
  static Easter2020LackOfResourcesController* Open(int cardId);
  Easter2020LackOfResourcesController();
  ~Easter2020LackOfResourcesController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(int cardId);
  void OnClickBuy();
  void OnClickPlay();
  void OnCloseClick();
  const Easter2020LackOfResourcesView& View() const { return *_view; }

 private:
  std::unique_ptr<Easter2020LackOfResourcesView> _view;
  int cardId_ = 0;
  int price_ = 0;
  bool buying_ = false;
};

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
  class View : public CodeGenView {
   public:
    engine::Ref<engine::Button> Button;  // the whole window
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

}  // namespace Corvane
