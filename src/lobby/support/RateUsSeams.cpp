#include "lobby/support/RateUsSeams.h"

#include "app/Seam.h"

namespace Corvane {

namespace {

class UnfilledReview : public IInAppReview {
 public:
  void Prepare() override { app::WarnSeamUnfilled("RateUsServices::SetReview", "no review flow is prepared"); }
  void OpenReview() override { app::WarnSeamUnfilled("RateUsServices::SetReview", "no review sheet is shown"); }
};

class UnfilledAds : public IRateUsAds {
 public:
  void SetSpecialOrder() override {
    app::WarnSeamUnfilled("RateUsServices::SetAds", "the next interstitial check is not skipped");
  }
};

UnfilledReview gUnfilledReview;
UnfilledAds gUnfilledAds;
IInAppReview* gReview = nullptr;
IRateUsAds* gAds = nullptr;

}  // namespace

IInAppReview& RateUsServices::Review() { return gReview ? *gReview : gUnfilledReview; }
IRateUsAds& RateUsServices::Ads() { return gAds ? *gAds : gUnfilledAds; }
void RateUsServices::SetReview(IInAppReview* review) { gReview = review; }
void RateUsServices::SetAds(IRateUsAds* ads) { gAds = ads; }

}  // namespace Corvane
