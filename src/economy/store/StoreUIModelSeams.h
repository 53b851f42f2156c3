#pragma once
// What the store's diamond-pack delivery and purchase start ask of features
// that later parts of the game build: the store sale promotions, the
// new-player diamond bonus, the pushed bundle and the ad logic. Until a
// provider is installed the default answers as a game without them (no
// multiplier, no bonus, nothing to reset) and logs one warning per question.
// Main thread only.

namespace Corvane {

class IStoreOfferServices {
 public:
  virtual ~IStoreOfferServices() = default;

  // The store sale's diamond multiplier of a pack (1 when no sale multiplies it).
  virtual int GemMultiplier(int shopItemId) = 0;
  // Counts a bought pack for the store sale.
  virtual void AddGemBuyCount(int shopItemId) = 0;

  // The new-player offer's extra diamonds for a pack, taken once per pack:
  // `extra` is added to the pack; when `showApart`, it shows in a second pop-up.
  struct NewPlayerBonus {
    int extra = 0;
    bool showApart = false;
  };
  virtual NewPlayerBonus TakeNewPlayerBonus(int shopItemId) = 0;

  // After every delivery: the pushed bundle's trigger starts again.
  virtual void ResetPushBundleTrigger() = 0;
  // Before a platform purchase: the next interstitial advert is skipped.
  virtual void SetAdSpecialOrder() = 0;
};

struct StoreOfferServices {
  static IStoreOfferServices& Get();
  // Not owned; null restores the default.
  static void Set(IStoreOfferServices* services);
};

}  // namespace Corvane
