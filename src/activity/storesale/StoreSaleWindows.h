#pragma once
// The windows and lobby buttons of the store offers: the starter pack's
// window and button, the store sale's lobby buttons, notices and coupon
// windows, the special-offer sale's one- and two-offer windows, its reward
// window and lobby button. Each window is destroyed when it closes.
#include <optional>
#include <string>
#include <vector>

#include "activity/offers/PromotionManager.h"
#include "activity/storesale/SaleConfig.h"
#include "activity/storesale/StoreSaleModel.h"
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
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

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
  std::vector<engine::Ref<engine::Transform>> nodes_;
};

namespace StarterPackWindows {
// Closes "Common/StarterPack" when it is open (a bought pack).
void CloseIfOpen();
}  // namespace StarterPackWindows

// "Common/StarterPack".
class StarterPackController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/StarterPack";
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void OnBuy();
  // The close tween on "SpecialOffer", then closed and destroyed.
  void OnClose();

 private:
  void Init();
  engine::Ref<engine::Text> TimeText, DiscountText, MoneyText;
  engine::Ref<engine::Button> BuyButton, CloseButton;
  engine::Ref<engine::GameObject> mAniNode;
  CorvaneKit::DateTime BeginTime;
  int64_t LeftSeconds = -1;
  bool closing_ = false;
};

// "UI/Common/StarterPackButton" in the lobby's offer list (type 201).
class StarterPackButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kPath = "UI/Common/StarterPackButton";
  static StarterPackButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "StarterPackButton"; }
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  engine::Ref<engine::Text> _timeText;
  float tick_ = 0;
};

// The store sale's lobby button (type 205), one layout per sale kind.
class StoreSaleButtonController : public MainUIScrollListButton {
 public:
  static StoreSaleButtonController* Create(engine::Transform* parent);
  std::string Key() override { return storeSaleConfig.StoreSaleInsId; }
  void SetData(const StoreSaleConfigModel& entry);
  void Awake() override;
  void Update() override;
  void OnButtonClick();

  StoreSaleGemType type = StoreSaleGemType::Normal;
  StoreSaleConfigModel storeSaleConfig;

 private:
  engine::Ref<engine::Text> timer_, multiple_;
  float TickTime = 0;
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

// The notice ("Common/StoreSale<Kind>Notice") and coupon
// ("Common/StoreSale<Kind>GetCoupon") windows of a store sale.
class StoreSaleNoticeController : public UIWindow {
 public:
  static bool Open(StoreSaleModel::Window window, StoreSaleGemType type, const StoreSaleConfigModel& entry);
  void PrivateAwake() override;
  void Update() override;
  void SetData(StoreSaleModel::Window window, StoreSaleGemType type, const StoreSaleConfigModel& entry);
  // The notice's info button: the sale's description in a tip.
  void OnInfoClick();
  void OnDestroy() override;

 private:
  void CloseAnimated(bool continueQueue);
  void Fill();
  void OpenStore();
  StoreSaleModel::Window window_ = StoreSaleModel::Window::Notice;
  StoreSaleGemType type_ = StoreSaleGemType::Normal;
  StoreSaleConfigModel storeSaleConfig;
  bool filled_ = false;
  bool closing_ = false;
  float TickTime = 0;
};

// "Common/SpecialOffer1" and "Common/SpecialOffer2": one or two sale bundles.
class SaleSpecialOfferBaseController : public UIWindow {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  std::string Get1stActivityBundleId() const;
  void Buy(const std::string& activityBundleId);
  void OnClickClose();

  std::vector<std::string> activityBundleIds;
  std::vector<std::shared_ptr<Config::SaleConfig>> saleConfigs;
  std::function<void()> nextCheck;

 protected:
  virtual void RefreshView() = 0;
  // Fills one offer under `half`: its diamonds, `cells` reward cells in the
  // walk order, price, discount and the buy or bought button.
  void FillHalf(engine::Transform* half, const std::string& id, const Config::SaleConfig& sale,
                const std::vector<int>& cellOrder, const std::string& cellPrefix, bool showBought);

 private:
  engine::Routine Tick();
  int listener_ = 0;
  bool sentPopMain_ = false;
};

class SpecialOffer1Controller : public SaleSpecialOfferBaseController {
 public:
  static constexpr const char* kPath = "Common/SpecialOffer1";
  // The cell walk: 8..1, or 8,7,6,4,3,2,1,5 for six or seven rewards.
  static std::vector<int> CellOrder(int count);

 protected:
  void RefreshView() override;
};

class SpecialOffer2Controller : public SaleSpecialOfferBaseController {
 public:
  static constexpr const char* kPath = "Common/SpecialOffer2";

 protected:
  void RefreshView() override;
};

// "Common/SaleReward": the goods of a bought bundle (granted before it opens).
class SaleRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/SaleReward";
  static bool Open(const Config::SaleConfig& sale);
  void PrivateAwake() override;
  void Fill(const Config::SaleConfig& sale);
};

// "Common/Promo": a promoted app's picture and its play button.
class PromoController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Promo";
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

 private:
  std::optional<PromotionManager::PromotionApp> PromotionApp;
};

// "NewChef/NewChefDoubleNotice" and "NewChef/NewChefRandomNotice".
class NewChefNoticeController : public UIWindow {
 public:
  static constexpr const char* kDoublePath = "NewChef/NewChefDoubleNotice";
  static constexpr const char* kRandomPath = "NewChef/NewChefRandomNotice";
  void PrivateAwake() override;
};

// The new-player offer's marks on a store diamond-pack cell (under the
// cell's reminder root) and its reminder on the lobby's shop button.
namespace NewChefMarks {
// Shows the mark of the offer's display type for the pack (made on first
// need, then kept) and hides the other; `show` false hides both.
void Show(engine::Transform* reminderRoot, int shopItemId, bool show);
// While the offer is open: the reminder layout of its display type under the
// shop button, with a badge on "storeNewChef".
void TryAddRedPoint(engine::Transform* shopButton);
}  // namespace NewChefMarks

// "UI/NewChef/NewChefDoubleStorePurchaseItemRoot": the pack's doubled and
// original diamonds.
class NewChefDoubleStorePurchaseItemRoot : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/NewChef/NewChefDoubleStorePurchaseItemRoot";
  static NewChefDoubleStorePurchaseItemRoot* Create(engine::Transform* parent);
  void Init(int shopItemId);
  void Start() override;

 private:
  void Refresh();
  int _shopItemId = -1;
};

// "UI/NewChef/NewChefRandomStorePurchaseItemRoot": its button tells the range
// of the extra diamonds.
class NewChefRandomStorePurchaseItemRoot : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/NewChef/NewChefRandomStorePurchaseItemRoot";
  static constexpr const char* kTipPath = "NewChef/NewChefRandomStorePurchaseItemTips";
  static NewChefRandomStorePurchaseItemRoot* Create(engine::Transform* parent);
  void Init(int shopItemId);
  void Awake() override;
  void Start() override;
  void OnClick();

  int LowLimit = 0, UpLimit = 0;
};

// "PushBundle/PushBundle": the live pushed bundle; it closes itself when the
// bundle's time runs out.
class PushBundleController : public UIWindow {
 public:
  static constexpr const char* kPath = "PushBundle/PushBundle";
  static bool Open();
  // The row (0 first, 1 second) of reward i of the n rewards after the first.
  static int RowOf(int i, int n);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 0;
};

// "UI/PushBundle/PushBundleButton" in the lobby's offer list (type 204).
class PushBundleButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kPath = "UI/PushBundle/PushBundleButton";
  static PushBundleButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "PushBundleButton"; }
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 0;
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
