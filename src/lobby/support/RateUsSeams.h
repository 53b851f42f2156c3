#pragma once
// What the rate-us prompt needs of services that are not built yet: the app
// store's in-app review flow and the ad rules' one-shot "special order" that
// makes the next interstitial check fail once. Until something is installed
// each call logs one warning and does nothing (no review sheet, no change to
// the ad rules). Main thread only.
namespace Corvane {

class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  // Asks the store to prepare a review flow.
  virtual void Prepare() = 0;
  // Shows the review sheet when the prepared flow is ready; otherwise nothing.
  virtual void OpenReview() = 0;
};

class IRateUsAds {
 public:
  virtual ~IRateUsAds() = default;
  virtual void SetSpecialOrder() = 0;
};

class RateUsServices {
 public:
  // Never null: the warning default until one is installed.
  static IInAppReview& Review();
  static IRateUsAds& Ads();
  // nullptr restores the default. The caller keeps ownership.
  static void SetReview(IInAppReview* review);
  static void SetAds(IRateUsAds* ads);
};

}  // namespace Corvane
