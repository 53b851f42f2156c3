/*
 * Answers the store windows' questions about optional offers through one provider pointer shared
 * by the whole program. Offers() hands out the provider that SetOffers installed, or a built-in
 * default while there is none. The default turns every question down, opens nothing and logs
 * through Warn on each call; its one piece of state is the guide flag.
 */
#include "economy/store/window/StoreWindowSeams.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

// A store without the later offers: no sale, no new-player offer, nothing
// pushed, no video offer, no guide flag.
class NoStoreOffers final : public IStoreOffers {
 public:
  // The comma runs Warn, which returns void, and then yields the fallback value. The operation
  // name goes into the warning text, so each operation has a text of its own.
  bool HasGemSaleLive() override { return Warn("HasGemSaleLive", "no store sale"), false; }
  std::optional<StoreSaleEntry> GetDisplayItem() override { return Warn("GetDisplayItem", "no store sale"), std::nullopt; }
  std::optional<StoreSaleEntry> GetGemSaleConfig(int) override {
    return Warn("GetGemSaleConfig", "no store sale"), std::nullopt;
  }
  bool SaleIsOpen(int) override { return Warn("SaleIsOpen", "no store sale"), false; }
  bool IsHandselMultiplesOpen(int) override { return Warn("IsHandselMultiplesOpen", "no store sale"), false; }
  bool IsSecondDiscountOpen(int) override { return Warn("IsSecondDiscountOpen", "no store sale"), false; }
  bool IsSecondDiscountDiscount(int) override { return Warn("IsSecondDiscountDiscount", "no store sale"), false; }
  bool IsBuyGetFreeOpen(int) override { return Warn("IsBuyGetFreeOpen", "no store sale"), false; }
  bool IsBuyGetFreeFree(int) override { return Warn("IsBuyGetFreeFree", "no store sale"), false; }
  bool IsBuyGetSpinOpen(int) override { return Warn("IsBuyGetSpinOpen", "no store sale"), false; }
  bool IsBuyGetSpinSpin(int) override { return Warn("IsBuyGetSpinSpin", "no store sale"), false; }
  std::string GetDescString(int) override { return Warn("GetDescString", "no sale description"), std::string(); }
  // `done` is dropped without being run, so a caller must not rely on it to continue while the
  // default is in place.
  void OpenBuyGetSpinWheel(int, std::function<void()>) override { Warn("OpenBuyGetSpinWheel", "no wheel"); }
  bool NewChefCheckIfCanOpen() override { return Warn("NewChefCheckIfCanOpen", "no new-player offer"), false; }
  bool NewChefGetBuyState(int) override { return Warn("NewChefGetBuyState", "no new-player offer"), false; }
  int64_t NewChefGetLeftTime() override { return Warn("NewChefGetLeftTime", "no new-player offer"), 0; }
  void NewChefShowMark(engine::Transform*, int, bool) override { Warn("NewChefShowMark", "no new-player mark"); }
  bool TryTriggerPushBundleOnCloseShop() override {
    return Warn("TryTriggerPushBundleOnCloseShop", "no pushed bundle"), false;
  }
  void TryPopPushBundleUI() override { Warn("TryPopPushBundleUI", "no pushed bundle"); }
  void TryPopPromotion() override { Warn("TryPopPromotion", "no cross-promotion"); }
  void OpenRewardVideoOffer(int, int) override { Warn("OpenRewardVideoOffer", "no rewarded-video offer"); }
  void OpenFacebookLogin(bool, const std::string&) override { Warn("OpenFacebookLogin", "no Facebook login"); }
  void SetBoostStoreGuideFlag(bool on) override {
    Warn("SetBoostStoreGuideFlag", "the flag is kept here");
    flag_ = on;
  }
  bool BoostStoreGuideFlag() override { return Warn("BoostStoreGuideFlag", "the flag kept here"), flag_; }

 private:
  static void Warn(const char* operation, const char* fallback) {
    engine::WarnSeamUnfilled(std::string("StoreWindowServices::SetOffers (") + operation + ")", fallback);
  }
  // Belongs to the default alone: a flag set here is not passed on to a provider installed later,
  // nor is that provider's flag copied back.
  bool flag_ = false;
};

IStoreOffers* g_offers = nullptr;

}  // namespace

IStoreOffers& StoreWindowServices::Offers() {
  // A function-local static is built on the first call and lasts until the program ends, so a
  // forwarding layer made over the default may keep a reference to it.
  static NoStoreOffers none;
  return g_offers ? *g_offers : none;
}

// Takes effect at the next Offers() call; a reference fetched before still leads to the former
// provider.
void StoreWindowServices::SetOffers(IStoreOffers* offers) { g_offers = offers; }

}  // namespace Corvane
