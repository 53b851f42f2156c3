#pragma once
// One card an achievement stage has just paid, as the achievement card reward
// window shows it: the card and the stage's target (the argument of the
// card's description). Also the seam through which the card information
// window reads an achievement's progress from the achievements' owner.
#include <functional>
#include <map>
#include <string>

namespace Corvane {

struct EnterGalleryAchievementRewardParm {
  int CardId = 0;
  int needNum = 0;
};

// "progress" and "needNum" of an achievement by its id as decimal text.
using GalleryAchievementProgressSource = std::function<std::map<std::string, int>(const std::string& dataId)>;
// Set by the achievements' owner; until then (and after a world reset) a read
// writes one warning and finds no progress.
void SetGalleryAchievementProgressSource(GalleryAchievementProgressSource source);
std::map<std::string, int> GalleryAchievementProgress(const std::string& dataId);

}  // namespace Corvane
