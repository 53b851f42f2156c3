/*
 * Keeps the review and ad services behind two replaceable pointers and falls back to defaults that
 * only warn, so callers need no null test.
 */
#include "lobby/support/RateUsSeams.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

class UnfilledReview : public IInAppReview {
 public:
  void Prepare() override { engine::WarnSeamUnfilled("RateUsServices::SetReview", "no review flow is prepared"); }
  void OpenReview() override { engine::WarnSeamUnfilled("RateUsServices::SetReview", "no review sheet is shown"); }
};

class UnfilledAds : public IRateUsAds {
 public:
  void SetSpecialOrder() override {
    engine::WarnSeamUnfilled("RateUsServices::SetAds", "the next interstitial check is not skipped");
  }
};

UnfilledReview gUnfilledReview;
UnfilledAds gUnfilledAds;
IInAppReview* gReview = nullptr;
IRateUsAds* gAds = nullptr;

}  // namespace

// The pointer is read on each call, so a newly installed service serves the next call.
IInAppReview& RateUsServices::Review() { return gReview ? *gReview : gUnfilledReview; }
IRateUsAds& RateUsServices::Ads() { return gAds ? *gAds : gUnfilledAds; }
// Only the address is kept: an installed object must stay alive until it is replaced or reset with
// nullptr.
void RateUsServices::SetReview(IInAppReview* review) { gReview = review; }
void RateUsServices::SetAds(IRateUsAds* ads) { gAds = ads; }

}  // namespace Corvane
