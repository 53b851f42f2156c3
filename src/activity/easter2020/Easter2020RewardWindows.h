#pragma once
// The Easter 2020 reward windows: the stage gift window, the egg window, the
// golden coupon notice, the golden props notice and the golden props reward.
// Each binds its layout through its view (one declaration a child); a child
// the layout lacks is logged and the window goes on with what it found.
// Main thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/seasonal/SeasonalGiftReward.h"
#include "activity/seasonal/SeasonalGoldenTicketWindow.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class Easter2020ActivityBI;
class Easter2020ActivityConfigManager;
class Easter2020ActivityModel;
class Easter2020LevelPassBonusConfig;
class GalleryConfigManager;

// ---- views ----

// One reward cell of the gift window: its icon and its amount.
class Easter2020GiftRewardRewardView : public SeasonalGiftRewardCellView {};

// "Easter2020/Easter2020GiftReward": the whole-window button, the panel, six
// reward cells, the four gift boxes and the confirm button.
class Easter2020GiftRewardView : public SeasonalGiftRewardView<Easter2020GiftRewardRewardView>,
                                 public SeasonalLayoutPaths<"Easter2020", "Easter2020GiftReward"> {};

// One egg of the egg window.
class Easter2020EggLevelRewardEggView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> Node;
  Easter2020EggLevelRewardEggView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// One reward cell of the egg window: icon, amount and the multiplier badge.
class Easter2020EggLevelRewardRewardView : public CodeGenView {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::GameObject> MultipleState;
  engine::Ref<engine::Text> MultipleText;
  Easter2020EggLevelRewardRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// "Easter2020/Easter2020EggLevelReward": the whole-window button, the panel,
// eggs 1 to 8, six reward cells and the confirm button.
class Easter2020EggLevelRewardView
    : public SeasonalLevelRoot<CodeGenView, seasonalroot::Button, seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020EggLevelReward"> {
 public:
  static constexpr int kEggs = 8;
  static constexpr int kRewards = 6;
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Transform> EggGroup;
  std::array<engine::Ref<engine::Transform>, kEggs> Eggs;
  std::array<engine::Ref<engine::Transform>, kRewards> Rewards;
  engine::Ref<engine::Button> ConfirmButton;
  Easter2020EggLevelRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020GoldenCouponActiveNotice": the panel, close, the buy
// button with its price and the "already active" badge.
class Easter2020GoldenCouponActiveNoticeView
    : public CodeGenView,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020GoldenCouponActiveNotice"> {
 public:
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> CostButton;
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::Image> AlreadyActivatedButton;
  Easter2020GoldenCouponActiveNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020GoldenPropsGetNotice": the whole-window button (live
// once the appear animation ends), the panel and the confirm button.
class Easter2020GoldenPropsGetNoticeView
    : public SeasonalLevelRoot<CodeGenView, seasonalroot::Button, seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Easter2020", "Easter2020GoldenPropsGetNotice"> {
 public:
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Button> ConfirmButton;
  Easter2020GoldenPropsGetNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The reward cell of the golden props reward: icon and amount.
class Easter2020GoldenPropsRewardRewardView : public CodeGenView {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Text;
  Easter2020GoldenPropsRewardRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// "Easter2020/Easter2020GoldenPropsReward": the appear animation and the reward cell.
class Easter2020GoldenPropsRewardView : public SeasonalLevelRoot<CodeGenView, seasonalroot::Animator>,
                                        public SeasonalLayoutPaths<"Easter2020", "Easter2020GoldenPropsReward"> {
 public:
  engine::Ref<engine::Transform> Reward1;
  Easter2020GoldenPropsRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020EggLevelCell1": an egg cell of the event's layouts
// (normal, claimable, claimed and multiplier states); no window uses it.
class Easter2020EggLevelCell1View : public CodeGenView,
                                    public SeasonalLayoutPaths<"Easter2020", "Easter2020EggLevelCell1"> {
 public:
  engine::Ref<engine::Button> NormalStateButton;
  engine::Ref<engine::Image> NormalStateImage;
  engine::Ref<engine::Animator> NormalStateAnimator;
  engine::Ref<engine::GameObject> Easter2020MainUITipReward;
  engine::Ref<engine::Button> ClaimableStateButton;
  engine::Ref<engine::Image> ClaimableStateImage;
  engine::Ref<engine::Animator> ClaimableStateAnimator;
  engine::Ref<engine::GameObject> ClaimedState;
  engine::Ref<engine::Image> MultipleStateImage;
  engine::Ref<engine::Animator> MultipleStateAnimator;
  engine::Ref<engine::Text> MultipleText;
  Easter2020EggLevelCell1View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// ---- animation-event interfaces: what the layouts' clips call by name ----

class Easter2020EggOpenAnimationEvent : public CodeGenAnimationEvent {
 public:
  virtual void OnAnimationOver() = 0;
};
class Easter2020GoldenPropsRewardAppearAnimationEvent : public CodeGenAnimationEvent {
 public:
  virtual void OnAnimationOver() = 0;
};

// ---- windows ----

// The rewards of an album stage: the claim is made as it opens; its buttons
// stay off until the box-open animation ends; closing after a successful
// claim finishes it (stage-completed event, the event's completion).
class Easter2020GiftRewardController
    : public SeasonalGiftRewardWindow<Easter2020GiftRewardController, Easter2020ActivityModel,
                                      Easter2020GiftRewardView> {
 public:
  static constexpr const char* kLayout = "Easter2020GiftReward";
  static constexpr const char* kAppear = "Easter2020GiftReward_appear";
  // A tap before the box opened meets a switched-off button; a call of its own closes at once.
  static constexpr SeasonalGiftRewardEdition kGift{
      .layout = kLayout, .appear = kAppear,
      .noAppearLog = "Easter2020GiftReward: no box-open animation; the rewards can be taken at once",
      .rewardsPastTheBoxes = true, .clickWaitsForTheBox = false};
  static void ReportOpen(int stageID);
  // The event model, its configuration and the gallery configuration.
  static Easter2020ActivityModel& SnowActivityModel();
  static Easter2020ActivityConfigManager& SnowActivityConfigManager();
  static GalleryConfigManager& _configManager();
  // Kept for callers of the older name.
  void OnCloseClick();
};

// One egg bonus: the egg, its bells (unmultiplied; the badge shows the
// multiplier while it runs) and its items. Confirming claims the next egg.
class Easter2020EggLevelRewardController : public UIWindow, public Easter2020EggOpenAnimationEvent {
 public:
  static constexpr const char* kLayout = "Easter2020EggLevelReward";
  static constexpr const char* kAppear = "Easter2020EggLevelReward_appear";
  static Easter2020EggLevelRewardController* Open(int eggLevel);
  void PrivateAwake() override;
  void Init(int eggLevel);
  void OnAnimationOver() override;
  void OnConfirm();
  const Easter2020EggLevelRewardView& view() const { return _view; }
  int EggLevel = 0;
  std::shared_ptr<Easter2020LevelPassBonusConfig> LevelPassBonusConfig;

 private:
  void FillItem(Easter2020EggLevelRewardRewardView& cell, int rewardId, int count);
  Easter2020EggLevelRewardView _view;
  std::array<Easter2020EggLevelRewardRewardView, Easter2020EggLevelRewardView::kRewards> _cells;
  bool done_ = false;
};

// The golden coupon as the ticket windows see it: its price, its state in
// the save record, its purchase (through the store, after the analytics;
// offline, the offline notice instead) and the bus event of its delivery.
struct Easter2020GoldenCoupon {
  static const char* PurchasedEvent();
  static std::string PriceText();
  static bool Owned();
  // Without the event's configuration a buy tap does nothing.
  static bool CanBuy();
  static void Buy();
  // A delivered coupon closes the notice as it was: it does not turn to the active state first.
  static constexpr bool kShowsStateOnPurchase = false;
};

// Offers the golden coupon with its price, or shows it active; the face is
// chosen as it wakes. A delivered coupon ("BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI")
// heard while it is open closes it.
class Easter2020GoldenCouponActiveNoticeController
    : public SeasonalGoldenTicketWindow<UIWindow, Easter2020ActivityModel, Easter2020ActivityBI,
                                        Easter2020GoldenCouponActiveNoticeView, Easter2020GoldenCoupon> {
 public:
  static constexpr const char* kLayout = "Easter2020GoldenCouponActiveNotice";
  static Easter2020GoldenCouponActiveNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  // The face by the coupon's state (the price only while it can be bought).
  void Refresh();
  void OnCloseClick();

 protected:
  void AfterPurchase() override { OnCloseClick(); }

 private:
  bool closing_ = false;
};

// Shown once a golden coupon purchase has been delivered.
class Easter2020GoldenPropsGetNoticeController : public UIWindow {
 public:
  static constexpr const char* kLayout = "Easter2020GoldenPropsGetNotice";
  static Easter2020GoldenPropsGetNoticeController* Open();
  void PrivateAwake() override;
  void OnAnimationFinished();
  void OnConfirm();
  const Easter2020GoldenPropsGetNoticeView& view() const { return _view; }

 private:
  Easter2020GoldenPropsGetNoticeView _view;
  bool closing_ = false;
};

// The golden reward of one album card, right after the model granted it; it
// has no button and closes when its appear animation ends.
class Easter2020GoldenPropsRewardController : public UIWindow, public Easter2020GoldenPropsRewardAppearAnimationEvent {
 public:
  static constexpr const char* kLayout = "Easter2020GoldenPropsReward";
  static Easter2020GoldenPropsRewardController* Open(int cardId);
  void PrivateAwake() override;
  void SetData(int cardId);
  void OnAnimationOver() override;
  const Easter2020GoldenPropsRewardView& view() const { return _view; }
  const Easter2020GoldenPropsRewardRewardView& reward() const { return _reward; }
  int CardId = 0;

 private:
  Easter2020GoldenPropsRewardView _view;
  Easter2020GoldenPropsRewardRewardView _reward;
};

// Registers the animation events of these windows (once).
void InstallEaster2020RewardWindows();

}  // namespace Corvane
