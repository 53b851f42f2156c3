// The notice's once-per-run flag is the lobby queue's own: the window and the
// queue read and write the same value.
#include <gtest/gtest.h>

#include "activity/roguelike/RogueLikeTop.h"
#include "world/checks/WorldCheckModel.h"

namespace rogueliketest {
namespace rogue_like_notice_flag_test {

using Corvane::RogueLikeNoticeController;
using Corvane::WorldCheckModel;

TEST(RogueLikeNoticeFlagTest, TheWindowAndTheQueueShareTheAutoOpenedFlag) {
  WorldCheckModel::RogueLikeNoticeAutoOpened() = false;
  EXPECT_FALSE(RogueLikeNoticeController::IsAutoOpened());
  WorldCheckModel::RogueLikeNoticeAutoOpened() = true;
  EXPECT_TRUE(RogueLikeNoticeController::IsAutoOpened());
  RogueLikeNoticeController::IsAutoOpened() = false;
  EXPECT_FALSE(WorldCheckModel::RogueLikeNoticeAutoOpened());
}

}  // namespace rogue_like_notice_flag_test
}  // namespace rogueliketest
