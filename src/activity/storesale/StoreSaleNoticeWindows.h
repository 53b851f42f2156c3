#pragma once
// The store sale's lobby pop-ups. A notice ("Common/StoreSale<Kind>Notice")
// pops once per run for an open sale and leads to the store; a coupon window
// ("Common/StoreSale<Kind>GetCoupon") pops until its coupons are claimed and
// its only button claims them and opens the store. One controller per sale
// kind, each a small override of its family's base; each window is bound
// through its declared view and destroyed when it closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/storesale/StoreSaleModel.h"
#include "analytics/RMBI.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// What differs between the notices of the four sale kinds.
struct StoreSaleNoticeKind {
  StoreSaleGemType type;
  const char* path;
  int placement;  // the purchase placement of the store the check button opens
  bool chefSkins, openAnimation, freesStoreAtlas;
};

// The purchase store, opened from a store sale's window or button with the
// window's placement and the sale's instance id.
void OpenStoreSaleStore(int placement, const std::string& insId);
// A store sale's operations event in the lobby (data2: the sale's kind).
void SendStoreSaleOps(const StoreSaleConfigModel& entry, RMBI::BiEventRM9::OpsEventAction action);

// ---- notice views ----

class StoreSaleNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> Root;  // the tweened panel
  engine::Ref<engine::Button> InfoButton, CheckButton, CloseButton;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }

 protected:
  StoreSaleNoticeView();
};

class StoreSaleHandselMultiplesNoticeView : public StoreSaleNoticeView {
 public:
  engine::Ref<engine::Transform> __handselMultiplesRoot;
  engine::Ref<engine::Text> __handselMultiplesNum;
  StoreSaleHandselMultiplesNoticeView();
};

class StoreSaleSecondDiscountNoticeView : public StoreSaleNoticeView {
 public:
  engine::Ref<engine::Transform> __secondDiscountRoot;
  engine::Ref<engine::Text> __secondDiscountBuyText, __secondDiscountGetText, __secondDiscountNum;
  StoreSaleSecondDiscountNoticeView();
};

// The buy-n-get-m notices (free packs, wheel spins) share their children.
class StoreSaleBuyGetNoticeView : public StoreSaleNoticeView {
 public:
  engine::Ref<engine::Image> __saleRoot;
  engine::Ref<engine::Text> __BuyText, __GetText;
  StoreSaleBuyGetNoticeView();
};
class StoreSaleBuyGetFreeNoticeView : public StoreSaleBuyGetNoticeView {};
class StoreSaleBuyGetSpinNoticeView : public StoreSaleBuyGetNoticeView {};

// ---- coupon views ----

// One card of a coupon window, bound inside it without moving it.
class StoreSaleGetCouponCardGroupView : public CodeGenView {
 public:
  engine::Ref<engine::Text> __BuyText, __GetText;
  StoreSaleGetCouponCardGroupView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    return BindAll(root, resetPosition);
  }
};
class StoreSaleSecondDiscountGetCouponCardGroupView : public StoreSaleGetCouponCardGroupView {
 public:
  engine::Ref<engine::Text> __secondDiscountNum;
  StoreSaleSecondDiscountGetCouponCardGroupView();
};
class StoreSaleBuyGetFreeGetCouponCardGroupView : public StoreSaleGetCouponCardGroupView {};
class StoreSaleBuyGetSpinGetCouponCardGroupView : public StoreSaleGetCouponCardGroupView {};

class StoreSaleGetCouponView : public CodeGenView {
 public:
  static constexpr const char* kScrollView = "Floor/Image/Mail_content/Content/Scroll View";
  static constexpr const char* kCardGroups[2] = {"Viewport/Content/Activity/CardGroup1",
                                                 "Viewport/Content/Activity/CardGroup2"};
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::Transform> Floor;  // the tweened panel
  engine::Ref<engine::Transform> Viewport, Content, CardGroup1Root, CardGroup2Root;
  engine::Ref<engine::Text> __TimerText, __descText;
  engine::Ref<engine::Button> Button;
  // The card groups; a missing card group fails the bind like any child.
  StoreSaleGetCouponCardGroupView& CardGroup(int i) { return *cards_[i]; }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  // The paths the last bind missed, the cards' included (from the window's root).
  std::vector<std::string> AllMissingPaths() const;

 protected:
  explicit StoreSaleGetCouponView(std::unique_ptr<StoreSaleGetCouponCardGroupView> card1,
                                  std::unique_ptr<StoreSaleGetCouponCardGroupView> card2);

 private:
  std::unique_ptr<StoreSaleGetCouponCardGroupView> cards_[2];
};

class StoreSaleSecondDiscountGetCouponView : public StoreSaleGetCouponView {
 public:
  StoreSaleSecondDiscountGetCouponView();
};
class StoreSaleBuyGetFreeGetCouponView : public StoreSaleGetCouponView {
 public:
  StoreSaleBuyGetFreeGetCouponView();
};
class StoreSaleBuyGetSpinGetCouponView : public StoreSaleGetCouponView {
 public:
  StoreSaleBuyGetSpinGetCouponView();
};

// ---- notice controllers ----

class StoreSaleNoticeController : public UIWindow {
 public:
  // Opens the notice of the entry's kind (false for a kind with none).
  static bool Open(StoreSaleGemType type, const StoreSaleConfigModel& entry);
  static const StoreSaleNoticeKind* KindOf(StoreSaleGemType type);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void OnDestroy() override;
  // Keeps the entry and sends the notice's pop event.
  void SetData(const StoreSaleConfigModel& entry);
  void OnCloseButtonClick();
  void OnCheckButtonClick();
  // The sale's description in the text tip beside the info button.
  void OnInfolick();

  StoreSaleConfigModel storeSaleConfig;
  engine::Ref<engine::Transform> mAniNode;

 protected:
  virtual const StoreSaleNoticeKind& Kind() const = 0;
  virtual StoreSaleNoticeView& BaseView() = 0;
  virtual void FillTexts() = 0;
  void FillBuyGet(StoreSaleBuyGetNoticeView& v);

 private:
  void CloseAnimated(bool continueQueue);
  bool filled_ = false;
  bool closing_ = false;
};

class StoreSaleHandselMultiplesNoticeController final : public StoreSaleNoticeController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleHandselMultiplesNotice";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleHandselMultiplesNoticeView view;

 protected:
  const StoreSaleNoticeKind& Kind() const override;
  StoreSaleNoticeView& BaseView() override { return view; }
  void FillTexts() override;
};

class StoreSaleSecondDiscountNoticeController final : public StoreSaleNoticeController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleSecondDiscountNotice";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleSecondDiscountNoticeView view;

 protected:
  const StoreSaleNoticeKind& Kind() const override;
  StoreSaleNoticeView& BaseView() override { return view; }
  void FillTexts() override;
};

class StoreSaleBuyGetFreeNoticeController final : public StoreSaleNoticeController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetFreeNotice";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleBuyGetFreeNoticeView view;

 protected:
  const StoreSaleNoticeKind& Kind() const override;
  StoreSaleNoticeView& BaseView() override { return view; }
  void FillTexts() override { FillBuyGet(view); }
};

class StoreSaleBuyGetSpinNoticeController final : public StoreSaleNoticeController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetSpinNotice";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleBuyGetSpinNoticeView view;

 protected:
  const StoreSaleNoticeKind& Kind() const override;
  StoreSaleNoticeView& BaseView() override { return view; }
  void FillTexts() override { FillBuyGet(view); }
};

// ---- coupon controllers ----

class StoreSaleGetCouponController : public UIWindow {
 public:
  // Opens the coupon window of the entry's kind (false for a kind with none).
  static bool Open(StoreSaleGemType type, const StoreSaleConfigModel& entry);

  void PrivateAwake() override;
  void Update() override;
  // Keeps the entry and sends the coupon's pop event.
  void SetData(const StoreSaleConfigModel& entry);
  // Claims every coupon sale, opens the store and leaves.
  void OnButtonClick();

  StoreSaleConfigModel storeSaleConfig;
  engine::Ref<engine::Transform> mAniNode;
  float TickTime = 0;

 protected:
  virtual int Placement() const = 0;
  virtual StoreSaleGetCouponView& BaseView() = 0;
  // The description's text key; its first value is the number to buy.
  virtual const char* DescKey() const = 0;
  virtual bool SecondDiscount() const { return false; }

 private:
  void Fill();
  bool filled_ = false;
  bool closing_ = false;
};

class StoreSaleSecondDiscountGetCouponController final : public StoreSaleGetCouponController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleSecondDiscountGetCoupon";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleSecondDiscountGetCouponView view;

 protected:
  int Placement() const override { return 25; }
  StoreSaleGetCouponView& BaseView() override { return view; }
  const char* DescKey() const override { return "&key.UI_store_bogo_email_SecondDiscount"; }
  bool SecondDiscount() const override { return true; }
};

class StoreSaleBuyGetFreeGetCouponController final : public StoreSaleGetCouponController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetFreeGetCoupon";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleBuyGetFreeGetCouponView view;

 protected:
  int Placement() const override { return 22; }
  StoreSaleGetCouponView& BaseView() override { return view; }
  const char* DescKey() const override { return "&key.UI_store_bogo_email_BuyGetFree"; }
};

class StoreSaleBuyGetSpinGetCouponController final : public StoreSaleGetCouponController {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetSpinGetCoupon";
  static bool Open(const StoreSaleConfigModel& entry);
  StoreSaleBuyGetSpinGetCouponView view;

 protected:
  int Placement() const override { return 28; }
  StoreSaleGetCouponView& BaseView() override { return view; }
  const char* DescKey() const override { return "&key.UI_store_bogo_email_BuyGetSpin"; }
};

// Binds the view of a notice or coupon layout under `root` and returns the
// paths it missed; null for any other layout (the layouts check uses it).
std::optional<std::vector<std::string>> StoreSaleNoticeLayoutMisses(const std::string& layout,
                                                                    engine::Transform* root);

}  // namespace Corvane
