#pragma once
// The windows and lobby buttons of the store offers: the starter pack's
// window and button, the store sale's lobby buttons, notices and coupon
// windows, the special-offer sale's one- and two-offer windows, its reward
// window and lobby button. Each window is destroyed when it closes.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/offers/PromotionManager.h"
#include "activity/storesale/NewChefWindows.h"
#include "activity/storesale/PushBundleWindows.h"
#include "activity/storesale/SaleSpecialOfferWindows.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "activity/storesale/SaleConfig.h"
#include "activity/storesale/StoreSaleModel.h"
#include "app/CorvaneTuple.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "sdk/Utils.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

// Sets the models' window openers and registers the lobby buttons.
void InstallStoreOfferWindows();
void UninstallStoreOfferWindows();

// The children the code reaches in one of these layouts (below "UI/"); the
// layouts test checks them. Empty for a layout that is not one of these.
class StoreOfferLayoutView : public CodeGenView {
 public:
  explicit StoreOfferLayoutView(const std::string& layout);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  static const std::vector<std::string>& Layouts();

 private:
  // Never on a layout: stands for a child a layout's own view missed.
  class Absent : public engine::Component {};
  std::string layout_;
  std::vector<engine::Ref<engine::Transform>> nodes_;
  std::vector<engine::Ref<Absent>> absent_;
};

namespace StarterPackWindows {
// Closes "Common/StarterPack" when it is open (a bought pack).
void CloseIfOpen();
}  // namespace StarterPackWindows

// "Common/StarterPack": the panel, its texts and buttons, the four reward
// slots (slot 1 apart, 2 to 4 under "goods") and the two backgrounds.
class StarterPackView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StarterPack";
  static constexpr const char* AssetPath = "UI/Common/StarterPack";
  static constexpr int kSlots = 4;
  struct Slot {
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Image> Image;
    engine::Ref<LocalizeText> Text;
  };
  engine::Ref<engine::Transform> SpecialOffer;
  engine::Ref<LocalizeText> TimeText, DiscountText;
  engine::Ref<engine::Text> MoneyText;  // the price
  engine::Ref<engine::Button> BuyButton, CloseButton;
  Slot reward[kSlots];  // slots 1..4
  engine::Ref<engine::GameObject> __UIBG_NoAds, __UIBG_HaveAds;
  StarterPackView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// "Common/StarterPack".
class StarterPackController : public UIWindow {
 public:
  static constexpr const char* kPath = StarterPackView::AssetPath4UIWindow;
  using RewardSlot = CorvaneTuple<engine::Ref<engine::Transform>, engine::Ref<engine::Image>, engine::Ref<LocalizeText>>;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void OnBuy();
  // The close tween on "SpecialOffer", then closed and destroyed.
  void OnClose();

  StarterPackView view;
  // Slot number 1..4 -> its transform, icon and count text.
  std::map<int, RewardSlot> Rewards;

 private:
  void Init();
  engine::Ref<LocalizeText> TimeText, DiscountText;
  engine::Ref<engine::Text> MoneyText;
  engine::Ref<engine::GameObject> mAniNode;
  CorvaneKit::DateTime BeginTime;
  int64_t LeftSeconds = -1;
  bool closing_ = false;
};

// "Common/StarterPackButton": the root's rect, button and image, and the
// time text.
class StarterPackButtonView : public CodeGenView {
 public:
  static constexpr const char* kWindowPath = "Common/StarterPackButton";
  static constexpr const char* kResourcePath = "UI/Common/StarterPackButton";
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Button> rootButton;
  engine::Ref<engine::Image> rootImage;
  engine::Ref<LocalizeText> Text;
  StarterPackButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// "UI/Common/StarterPackButton" in the lobby's offer list (type 201).
class StarterPackButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kPath = StarterPackButtonView::kResourcePath;
  static StarterPackButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "StarterPackButton"; }
  void Awake() override;
  void Update() override;

  StarterPackButtonView view;

 private:
  void UpdateTime();
  engine::Ref<LocalizeText> _timeText;
  float tick_ = 0;
};

// The store sale's lobby buttons (type 205): one controller and layout per
// sale kind, alike but for the bonus multiple's text.
class StoreSaleButtonView : public CodeGenView {
 public:
  engine::Ref<engine::Button> root;
  engine::Ref<engine::Transform> __RedPoint;
  engine::Ref<LocalizeText> __TimerText;
  StoreSaleButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};
class StoreSaleHandselMultiplesButtonView : public StoreSaleButtonView {
 public:
  engine::Ref<LocalizeText> __handselMultiplesNum;
  StoreSaleHandselMultiplesButtonView();
};
class StoreSaleSecondDiscountButtonView : public StoreSaleButtonView {};
class StoreSaleBuyGetFreeButtonView : public StoreSaleButtonView {};
class StoreSaleBuyGetSpinButtonView : public StoreSaleButtonView {};

class StoreSaleButtonController : public MainUIScrollListButton {
 public:
  // The button of the display item's open kind; null when it has none or
  // its display style is not a button.
  static StoreSaleButtonController* Create(engine::Transform* parent);
  std::string Key() override { return storeSaleConfig.StoreSaleInsId; }
  void SetData(const StoreSaleConfigModel& entry);
  void Awake() override;
  void Update() override;
  void OnButtonClick();

  StoreSaleGemType type = StoreSaleGemType::Normal;
  StoreSaleConfigModel storeSaleConfig;
  float TickTime = 0;

 protected:
  virtual StoreSaleButtonView& BaseView() = 0;
  virtual int IconPlacement() const = 0;
  template <class T>
  static T* CreateOf(engine::Transform* parent);
};

class StoreSaleHandselMultiplesButtonController final : public StoreSaleButtonController {
 public:
  static constexpr const char* kPath = "UI/Common/StoreSaleHandselMultiplesButton";
  static StoreSaleHandselMultiplesButtonController* CreateButton(engine::Transform* parent);
  StoreSaleHandselMultiplesButtonController() { type = StoreSaleGemType::HandselMultiples; }
  StoreSaleHandselMultiplesButtonView view;

 protected:
  StoreSaleButtonView& BaseView() override { return view; }
  int IconPlacement() const override { return 18; }
};

class StoreSaleSecondDiscountButtonController final : public StoreSaleButtonController {
 public:
  static constexpr const char* kPath = "UI/Common/StoreSaleSecondDiscountButton";
  static StoreSaleSecondDiscountButtonController* CreateButton(engine::Transform* parent);
  StoreSaleSecondDiscountButtonController() { type = StoreSaleGemType::SecondDiscount; }
  StoreSaleSecondDiscountButtonView view;

 protected:
  StoreSaleButtonView& BaseView() override { return view; }
  int IconPlacement() const override { return 23; }
};

class StoreSaleBuyGetFreeButtonController final : public StoreSaleButtonController {
 public:
  static constexpr const char* kPath = "UI/Common/StoreSaleBuyGetFreeButton";
  static StoreSaleBuyGetFreeButtonController* CreateButton(engine::Transform* parent);
  StoreSaleBuyGetFreeButtonController() { type = StoreSaleGemType::BuyGetFree; }
  StoreSaleBuyGetFreeButtonView view;

 protected:
  StoreSaleButtonView& BaseView() override { return view; }
  int IconPlacement() const override { return 20; }
};

class StoreSaleBuyGetSpinButtonController final : public StoreSaleButtonController {
 public:
  static constexpr const char* kPath = "UI/Common/StoreSaleBuyGetSpinButton";
  static StoreSaleBuyGetSpinButtonController* CreateButton(engine::Transform* parent);
  StoreSaleBuyGetSpinButtonController() { type = StoreSaleGemType::BuyGetSpin; }
  StoreSaleBuyGetSpinButtonView view;

 protected:
  StoreSaleButtonView& BaseView() override { return view; }
  int IconPlacement() const override { return 26; }
};

// A host placed in a layout that empties itself at the end of the frame of
// every store-sale or purchase-store refresh (and once when it is created).
class StoreSaleButtonListController : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  void ReloadFromData(BaseEvent& event);

 private:
  engine::Routine Reload();
};

// One line of "UI/Common/SaleRewardItem": the reward's picture and amount.
class SaleRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Common/SaleRewardItem";
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Text;
  SaleRewardItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    return BindAll(root, resetPosition);
  }
};

// "Common/SaleReward": the close button and the list of goods.
class SaleRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/SaleReward";
  static constexpr const char* AssetPath = "UI/Common/SaleReward";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Transform> Content;
  SaleRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// "Common/SaleReward": the goods of a bought bundle (granted before it opens).
// Its button flies the bundle's diamonds to the lobby's counter and runs the
// kept callback.
class SaleRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = SaleRewardView::AssetPath4UIWindow;
  static bool Open(const Config::SaleConfig& sale);
  void PrivateAwake() override;
  void Fill(const Config::SaleConfig& sale);
  void SetButtonCallback(std::function<void()> callback) { _callback = std::move(callback); }
  void OnButtonClick();

  SaleRewardView view;
  engine::Ref<engine::Image> GemIcon;
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::Transform> ContentNode;
  int _gemNum = 0;
  std::shared_ptr<Config::ShopConfig> _shopConfig;

 private:
  std::function<void()> _callback;
};

class PromoView : public CodeGenView {
 public:
  engine::Ref<engine::Image> Promotion, Image;
  engine::Ref<engine::Button> close, Play;
  PromoView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// "Common/Promo": a promoted app's picture and its play button.
class PromoController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Promo";
  PromoView view;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  // The close tween on "Promotion", then closed and destroyed, the lobby queue going on.
  void OnClickClose();

  engine::Ref<engine::Image> ImagePromotion, ImageImage;
  engine::Ref<engine::Button> Buttonclose, ButtonPlay;
  std::optional<PromotionManager::PromotionApp> PromotionApp;

 private:
  bool closing_ = false;
};

class HolidaySaleButtonView : public CodeGenView {
 public:
  engine::Ref<engine::Button> __HolidaySaleButton;
  engine::Ref<engine::GameObject> __SaleFlagGroup, __HolidaySaleReminder;
  engine::Ref<engine::Text> __SaleNumberText, __SaleDescriptionText, __TimerText;
  engine::Ref<engine::Image> __SaleImage;
  HolidaySaleButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// The special-offer sale's lobby button (type 210), layout "UI/" + MainUIButton.
class HolidaySaleButtonController : public MainUIScrollListButton {
 public:
  static HolidaySaleButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  void Init(const std::vector<std::string>& ids);
  int GetIndex();
  void Awake() override;
  void Update() override;
  void OnClick();

  HolidaySaleButtonView _view;

 private:
  std::vector<std::string> _activityBundleIds;
  std::vector<std::shared_ptr<Config::SaleConfig>> _saleConfigs;
  bool SentCollectionBI = false;
  float _tickTime = 0;
};

// Places the special-offer sale's button inside another window's layout and
// rebuilds it when the sale changes or downloads finish.
class SaleButtonListController : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  void ReloadFromData(BaseEvent& event);
  HolidaySaleButtonController* Button() const { return _ctrl.Get(); }

 private:
  engine::Routine Rebuild();
  engine::Ref<HolidaySaleButtonController> _ctrl;
  std::optional<std::string> _activityBundleId;
};

}  // namespace Corvane
