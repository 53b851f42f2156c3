#pragma once
// One card an achievement stage has just paid, as the achievement card reward
// window shows it: the card and the stage's target (the argument of the
// card's description).

namespace Corvane {

struct EnterGalleryAchievementRewardParm {
  int CardId = 0;
  int needNum = 0;
};

}  // namespace Corvane
