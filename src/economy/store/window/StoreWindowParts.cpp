/*
 * Steps that store windows share: reading the open arguments, offering a rewarded video on close
 * and pointing the guide at the boost tab. The functions keep no state of their own; they work
 * through the service seams and whatever the calling window passes in.
 */
#include "economy/store/window/StoreWindowParts.h"

#include <any>
#include <string>

#include "economy/LevelUiSeams.h"
#include "economy/WorldGuideData.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Corvane::StoreWindows {

namespace {
constexpr int kRewardVideoInvite = 1, kRewardVideoAd = 0;
}

void OfferVideoOnClose() {
  if (!LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_CloseStore, true)) return;
  const int draw = engine::Random::Range(0, 100);
  // A draw of 59 still gives the ad, 60 gives the invite.
  StoreWindowServices::Offers().OpenRewardVideoOffer(draw > 59 ? kRewardVideoInvite : kRewardVideoAd,
                                                     static_cast<int>(RewardedVideoPositionEnum::E_CloseStore));
}

StoreUIModel::BiParm ReadOpenArgs(const UIWindow::Args& objs, const char* window, BIIAPExtra& extra) {
  StoreUIModel::BiParm parm;
  if (!objs.empty()) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so the
    // forms can be tried in turn. A null pointer argument ends in the error branch, and the
    // defaults stay.
    if (const auto* p = std::any_cast<StoreUIModel::BiParm>(&objs[0])) parm = *p;
    else if (const auto* pp = std::any_cast<const StoreUIModel::BiParm*>(&objs[0]); pp && *pp) parm = **pp;
    else engine::Debug::LogError(std::string(window) + ": the first open argument is not the store's open parameters");
  }
  if (objs.size() > 1) {
    // The const and non-const pointers need separate tests because any matches the exact type. A
    // null or unknown argument leaves extra unchanged without a log.
    if (const auto* e = std::any_cast<BIIAPExtra>(&objs[1])) extra = *e;
    else if (const auto* pe = std::any_cast<const BIIAPExtra*>(&objs[1]); pe && *pe) extra = **pe;
    else if (const auto* me = std::any_cast<BIIAPExtra*>(&objs[1]); me && *me) extra = **me;
  }
  return parm;
}

// The callbacks are taken by value so that they live in the coroutine frame across the waits.
engine::Routine BoostTabGuide(double wait, std::function<bool()> onBoostTab,
                              std::function<engine::GameObject*()> target, std::function<void()> tap) {
  constexpr int kBoostStoreStep = 2;  // GuideStepEnum E_BoostStore
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{wait};
  ILevelUiGuides& guides = LevelUiServices::Guides();
  if (guides.IsWorldGuideFinished(kBoostStoreStep)) co_return;
  StoreUIModel* store = StoreUIModel::Instance();
  if (!store->IsBoostUnlocked(1) || !store->IsBoostFreeBuy(1)) co_return;
  // Asked after the wait, as the player may have changed tabs meanwhile.
  if (onBoostTab()) co_return;
  co_await engine::NextFrame{};
  StoreWindowServices::Offers().SetBoostStoreGuideFlag(true);
  WorldGuideData data;
  data.step = kBoostStoreStep;
  data.subStep = 2;
  data.isSave = false;
  // Looked up only now, so the guide gets the tab as it stands after the waits.
  data.target = target();
  data.callbackInside = std::move(tap);
  guides.TryShowWorldGuide(data, false);
}

}  // namespace Corvane::StoreWindows
