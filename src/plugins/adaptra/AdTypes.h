#pragma once
// Ad enumerations shared by the providers, the ads manager and the game's ad
// rules.
namespace Adaptra {

enum class AD_Type : int {
  Unknown = 0,
  Interstitial = 1,
  RewardVideo = 2,
  CrossPromotion = 3,
  Banner = 4,
  OfferWall = 5,
  Mrec = 6,
  Count = 7,
};

enum class AD_PlayingProgress : int { Idle = 0, Playing = 1, Rewarded = 2 };

enum class AD_Event_Type : int { Impression = 0, Click = 1 };

// The value's name ("RewardVideo"); "Unknown" for a value out of range.
const char* ToString(AD_Type type);

}  // namespace Adaptra
