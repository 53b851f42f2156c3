#pragma once
// What the store's diamond-pack delivery and purchase start ask of features
// that later parts of the game build: the store sale promotions, the
// new-player diamond bonus, the pushed bundle and the ad logic. Every feature
// adds its provider; they are asked in the order they were added: the largest
// sale multiplier applies (sales do not compound), the new-player extras add
// up, and notices reach every provider. A provider implements only its
// feature's members (the others decline). With no provider, or none
// answering, the default answers as a game without them (no multiplier, no
// bonus, nothing to reset) and logs one warning per question. Main thread only.
#include "engine/ProviderList.h"

namespace Corvane {

class IStoreOfferServices {
 public:
  virtual ~IStoreOfferServices() = default;

  // The store sale's diamond multiplier of a pack (1 when no sale multiplies it).
  virtual int GemMultiplier(int /*shopItemId*/) { return engine::DeclineAnswer(1); }
  // Counts a bought pack for the store sale.
  virtual void AddGemBuyCount(int /*shopItemId*/) { engine::DeclineAnswer(); }

  // The new-player offer's extra diamonds for a pack, taken once per pack:
  // `extra` is added to the pack; when `showApart`, it shows in a second pop-up.
  struct NewPlayerBonus {
    int extra = 0;
    bool showApart = false;
  };
  virtual NewPlayerBonus TakeNewPlayerBonus(int /*shopItemId*/) { return engine::DeclineAnswer(NewPlayerBonus{}); }

  // After every delivery: the pushed bundle's trigger starts again.
  virtual void ResetPushBundleTrigger() { engine::DeclineAnswer(); }
  // Before a platform purchase: the next interstitial advert is skipped.
  virtual void SetAdSpecialOrder() { engine::DeclineAnswer(); }
};

struct StoreOfferServices {
  // The providers' combined answers.
  static IStoreOfferServices& Get();
  // Not owned. Adding one already added keeps it once.
  static void Add(IStoreOfferServices* services);
  static void Remove(IStoreOfferServices* services);
  // Drops every provider (tests).
  static void Clear();
};

}  // namespace Corvane
