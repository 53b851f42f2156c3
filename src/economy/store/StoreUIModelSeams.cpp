#include "economy/store/StoreUIModelSeams.h"

#include <algorithm>

#include "engine/Seam.h"

namespace Corvane {
namespace {

// A game without the later offers.
class NoOfferServices final : public IStoreOfferServices {
 public:
  int GemMultiplier(int) override {
    engine::WarnSeamUnfilled("StoreOfferServices::Add", "no store sale multiplies diamond packs");
    return 1;
  }
  void AddGemBuyCount(int) override {
    engine::WarnSeamUnfilled("StoreOfferServices::Add", "diamond packs are not counted for a store sale");
  }
  NewPlayerBonus TakeNewPlayerBonus(int) override {
    engine::WarnSeamUnfilled("StoreOfferServices::Add", "no new-player diamond bonus");
    return {};
  }
  void ResetPushBundleTrigger() override {
    engine::WarnSeamUnfilled("StoreOfferServices::Add", "no pushed bundle to reset");
  }
  void SetAdSpecialOrder() override {
    engine::WarnSeamUnfilled("StoreOfferServices::Add", "the next interstitial is not skipped");
  }
};

// Built on first use, so an Add made while another source file's globals are being constructed
// still finds a ready list.
engine::ProviderList<IStoreOfferServices>& Providers() {
  static engine::ProviderList<IStoreOfferServices> providers;
  return providers;
}

// The providers' answers combined; the default answers what none answered.
class CombinedOfferServices final : public IStoreOfferServices {
 public:
  int GemMultiplier(int shopItemId) override {
    // Answers 2 and 3 give 3, not 6.
    return engine::OrDefault(
        Providers().Fold(1, [&](IStoreOfferServices& p) { return p.GemMultiplier(shopItemId); },
                         [](int largest, int multiplier) { return std::max(largest, multiplier); }),
        [&] { return none_.GemMultiplier(shopItemId); });
  }
  void AddGemBuyCount(int shopItemId) override {
    if (!Providers().All([&](IStoreOfferServices& p) { p.AddGemBuyCount(shopItemId); })) none_.AddGemBuyCount(shopItemId);
  }
  NewPlayerBonus TakeNewPlayerBonus(int shopItemId) override {
    return engine::OrDefault(Providers().Fold(NewPlayerBonus{},
                                              [&](IStoreOfferServices& p) { return p.TakeNewPlayerBonus(shopItemId); },
                                              [](NewPlayerBonus total, NewPlayerBonus bonus) {
                                                total.extra += bonus.extra;
                                                // There is one flag for the whole sum: extras of 10
                                                // (not apart) and 20 (apart) become 30 shown apart.
                                                total.showApart = total.showApart || bonus.showApart;
                                                return total;
                                              }),
                             [&] { return none_.TakeNewPlayerBonus(shopItemId); });
  }
  void ResetPushBundleTrigger() override {
    if (!Providers().All([](IStoreOfferServices& p) { p.ResetPushBundleTrigger(); })) none_.ResetPushBundleTrigger();
  }
  void SetAdSpecialOrder() override {
    if (!Providers().All([](IStoreOfferServices& p) { p.SetAdSpecialOrder(); })) none_.SetAdSpecialOrder();
  }

 private:
  NoOfferServices none_;
};

}  // namespace

IStoreOfferServices& StoreOfferServices::Get() {
  static CombinedOfferServices combined;
  return combined;
}

// The list keeps the raw pointer, so a provider must be removed before it is destroyed, or the
// next question would call into a dead object.
void StoreOfferServices::Add(IStoreOfferServices* services) { Providers().Add(services); }
void StoreOfferServices::Remove(IStoreOfferServices* services) { Providers().Remove(services); }
void StoreOfferServices::Clear() { Providers().Clear(); }

}  // namespace Corvane
