#pragma once
// The Easter 2020 windows outside its levels: the lobby entry button, the
// daily and multiplier notices, the main window (album cards, stages, level
// progress, eggs, golden coupon), the start window of an event level, the
// card purchase and shortage windows, the stage gift window, the egg window
// and the golden coupon windows. They fill Easter2020Windows. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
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

class Easter2020ButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kSlot = "Easter2020Button";
  // The button under `parent` while the event is open (or in a reward period that was met); else null.
  static Easter2020ButtonController* CreateButton(engine::Transform* parent);
  void Awake() override;
  void Start() override;
  void Update() override;
  // The entry guide while the event is open and it is not done; false when it does not start.
  bool TryShowGuide();
  void Refresh();
  void OnClick();

 private:
  bool sentBi_ = false;
  float timer_ = 0;
};

class Easter2020NoticeController : public UIWindow {
 public:
  static void Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnPlay();
};

class Easter2020DoubleRewardNoticeController : public UIWindow {
 public:
  static void Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
};

class Easter2020MainUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020MainUI";
  static Easter2020MainUIController* Open(const std::string& source);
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
  std::vector<int> cardOrder_;
  std::vector<engine::Ref<engine::GameObject>> cells_;  // in card order
  float timer_ = 0;
};

class Easter2020StartUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Easter2020/Easter2020StartUI";
  static Easter2020StartUIController* Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnClickBoost(int slot);
  void OnCloseClick();
  void OnPlayClick();

 private:
  void RefreshBoosts();
  std::vector<BoostTypeEnum> selected_;
  int activityLevelId_ = 0;
  int levelId_ = 0;
};

class Easter2020PuzzleBuyController : public UIWindow {
 public:
  static Easter2020PuzzleBuyController* Open(int cardId);
  void PrivateAwake() override;
  void Init(int cardId);
  void OnBuyClick();
  void OnCloseClick();

 private:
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

class Easter2020GiftRewardController : public UIWindow {
 public:
  // Claims the stage as it opens; closing after a claim finishes it.
  static Easter2020GiftRewardController* Open(int stageId);
  void PrivateAwake() override;
  void Init(int stageId);
  void OnCloseClick();
  bool Claimed() const { return claimed_; }

 private:
  int stageId_ = 0;
  bool claimed_ = false;
};

class Easter2020EggLevelRewardController : public UIWindow {
 public:
  static Easter2020EggLevelRewardController* Open(int eggLevel);
  void PrivateAwake() override;
  void Init(int eggLevel);
  void OnConfirm();

 private:
  bool done_ = false;
};

class Easter2020GoldenCouponActiveNoticeController : public UIWindow {
 public:
  static Easter2020GoldenCouponActiveNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnBuyClick();
};

class Easter2020GoldenPropsGetNoticeController : public UIWindow {
 public:
  static void Open();
  void PrivateAwake() override;
};

// The golden reward of one album card, right after the model granted it; it
// has no button and closes when its appear animation ends.
class Easter2020GoldenPropsRewardController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Easter2020GoldenPropsReward";
  static Easter2020GoldenPropsRewardController* Open(int cardId);
  void PrivateAwake() override;
  void SetData(int cardId);
  void OnAnimationOver();
  int CardId = 0;
};

// The whole picture of the event, from the main window's magnifier: back, or
// on to the event's album (every window down to the first fixed one closes).
// Another level event's complete show gives its own album.
class Easter2020CompleteShowController : public UIWindow {
 public:
  static Easter2020CompleteShowController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickGallery();

 protected:
  // The album the gallery button opens; none: the windows close and nothing opens.
  virtual std::shared_ptr<GalleryActivityModel> AlbumModel() const;
};

// The event's help: it cannot be closed before its appear animation ends.
class Easter2020HelpController : public UIWindow {
 public:
  static Easter2020HelpController* Open();
  void PrivateAwake() override;
  void OnAnimationFinished();
  void OnCloseClick();
};

// Fills Easter2020Windows with these windows.
void InstallEaster2020Windows();

}  // namespace Corvane
