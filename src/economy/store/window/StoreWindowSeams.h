#pragma once
// What the store window, its cells and the buy-energy window ask of features
// built later: the diamond-pack promotions of the store sale, the new-player
// offer, the pushed bundle, the cross-promotion, the rewarded-video offer on
// close, the Facebook login windows and the world guide's boost-store flag.
// StoreWindowServices hands out the installed provider, or a default that
// answers as a game without those features (no sale, no offer, nothing
// pushed) and logs one warning per operation the first time it is asked.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Fwd.h"

namespace Corvane {

// One diamond-pack promotion entry as the cells show it.
struct StoreSaleEntry {
  int shopItemId = 0;
  int storeSaleData1 = 0;
  int storeSaleData2 = 0;
  int storeSaleData3 = 0;  // the discounted shop row of a second-discount sale
  int64_t endTime = 0;     // server time, ms
  int buyCount = 0;        // purchases of the pack counted by the sale
};

class IStoreOffers {
 public:
  virtual ~IStoreOffers() = default;

  // Store sale (diamond-pack promotions).
  virtual bool HasGemSaleLive() = 0;
  virtual std::optional<StoreSaleEntry> GetDisplayItem() = 0;
  virtual std::optional<StoreSaleEntry> GetGemSaleConfig(int shopItemId) = 0;
  virtual bool SaleIsOpen(int shopItemId) = 0;
  virtual bool IsHandselMultiplesOpen(int shopItemId) = 0;
  virtual bool IsSecondDiscountOpen(int shopItemId) = 0;
  virtual bool IsSecondDiscountDiscount(int shopItemId) = 0;
  virtual bool IsBuyGetFreeOpen(int shopItemId) = 0;
  virtual bool IsBuyGetFreeFree(int shopItemId) = 0;
  virtual bool IsBuyGetSpinOpen(int shopItemId) = 0;
  virtual bool IsBuyGetSpinSpin(int shopItemId) = 0;
  virtual std::string GetDescString(int shopItemId) = 0;
  // The buy-get-spin wheel of the pack; `done` runs once the drawn reward is
  // granted and the purchase counted.
  virtual void OpenBuyGetSpinWheel(int shopItemId, std::function<void()> done) = 0;

  // New-player offer.
  virtual bool NewChefCheckIfCanOpen() = 0;
  virtual bool NewChefGetBuyState(int shopItemId) = 0;
  virtual int64_t NewChefGetLeftTime() = 0;  // ms
  // Shows (or hides) the offer's mark for the pack under `reminderRoot`.
  virtual void NewChefShowMark(engine::Transform* reminderRoot, int shopItemId, bool show) = 0;

  // Pushed bundle on store close: true when one was triggered; then its pop-up.
  virtual bool TryTriggerPushBundleOnCloseShop() = 0;
  virtual void TryPopPushBundleUI() = 0;
  // Cross-promotion asked when the buy-energy window closes without energy.
  virtual void TryPopPromotion() = 0;
  // The rewarded-video offer window "Common/RewardVideo": invite (1) or ad (0),
  // shown at the rewarded-video position.
  virtual void OpenRewardVideoOffer(int storeType, int videoPosition) = 0;
  // The Facebook login windows "Common/FBLoginFirst" / "Common/FBLoginSecond"
  // with the entrance ("lobby" or "level").
  virtual void OpenFacebookLogin(bool second, const std::string& entrance) = 0;

  // The world guide's flag that the store's own guide points at the boost tab.
  virtual void SetBoostStoreGuideFlag(bool on) = 0;
  virtual bool BoostStoreGuideFlag() = 0;
};

// A layer over the provider installed before: every call goes to `next`;
// a feature overrides only what it answers.
class ForwardingStoreOffers : public IStoreOffers {
 public:
  explicit ForwardingStoreOffers(IStoreOffers& next) : next_(next) {}
  IStoreOffers& Next() const { return next_; }

  bool HasGemSaleLive() override { return next_.HasGemSaleLive(); }
  std::optional<StoreSaleEntry> GetDisplayItem() override { return next_.GetDisplayItem(); }
  std::optional<StoreSaleEntry> GetGemSaleConfig(int shopItemId) override { return next_.GetGemSaleConfig(shopItemId); }
  bool SaleIsOpen(int shopItemId) override { return next_.SaleIsOpen(shopItemId); }
  bool IsHandselMultiplesOpen(int shopItemId) override { return next_.IsHandselMultiplesOpen(shopItemId); }
  bool IsSecondDiscountOpen(int shopItemId) override { return next_.IsSecondDiscountOpen(shopItemId); }
  bool IsSecondDiscountDiscount(int shopItemId) override { return next_.IsSecondDiscountDiscount(shopItemId); }
  bool IsBuyGetFreeOpen(int shopItemId) override { return next_.IsBuyGetFreeOpen(shopItemId); }
  bool IsBuyGetFreeFree(int shopItemId) override { return next_.IsBuyGetFreeFree(shopItemId); }
  bool IsBuyGetSpinOpen(int shopItemId) override { return next_.IsBuyGetSpinOpen(shopItemId); }
  bool IsBuyGetSpinSpin(int shopItemId) override { return next_.IsBuyGetSpinSpin(shopItemId); }
  std::string GetDescString(int shopItemId) override { return next_.GetDescString(shopItemId); }
  void OpenBuyGetSpinWheel(int shopItemId, std::function<void()> done) override {
    next_.OpenBuyGetSpinWheel(shopItemId, std::move(done));
  }
  bool NewChefCheckIfCanOpen() override { return next_.NewChefCheckIfCanOpen(); }
  bool NewChefGetBuyState(int shopItemId) override { return next_.NewChefGetBuyState(shopItemId); }
  int64_t NewChefGetLeftTime() override { return next_.NewChefGetLeftTime(); }
  void NewChefShowMark(engine::Transform* reminderRoot, int shopItemId, bool show) override {
    next_.NewChefShowMark(reminderRoot, shopItemId, show);
  }
  bool TryTriggerPushBundleOnCloseShop() override { return next_.TryTriggerPushBundleOnCloseShop(); }
  void TryPopPushBundleUI() override { next_.TryPopPushBundleUI(); }
  void TryPopPromotion() override { next_.TryPopPromotion(); }
  void OpenRewardVideoOffer(int storeType, int videoPosition) override {
    next_.OpenRewardVideoOffer(storeType, videoPosition);
  }
  void OpenFacebookLogin(bool second, const std::string& entrance) override {
    next_.OpenFacebookLogin(second, entrance);
  }
  void SetBoostStoreGuideFlag(bool on) override { next_.SetBoostStoreGuideFlag(on); }
  bool BoostStoreGuideFlag() override { return next_.BoostStoreGuideFlag(); }

 private:
  IStoreOffers& next_;
};

// Set keeps the pointer (not owned; null restores the default).
struct StoreWindowServices {
  static IStoreOffers& Offers();
  static void SetOffers(IStoreOffers* offers);
};

}  // namespace Corvane
