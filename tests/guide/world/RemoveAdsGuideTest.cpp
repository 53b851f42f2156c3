// The installed guide services tell the remove-ads offer when a lobby guide
// runs, so the offer's automatic pop waits for the guide's end.
#include <gtest/gtest.h>

#include <memory>

#include "GuideFixture.h"
#include "config/CommonUtilsLevels.h"
#include "economy/store/removeads/RemoveAdsModel.h"

namespace guidetest {
namespace {

using Corvane::RemoveAdsModel;

class RemoveAdsGuideTest : public GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    engine::Debug::SetHandler(log);
    CommonUtils::LevelPassed(1022);  // the sample tuning's unlock level
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    GuideFixture::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(RemoveAdsGuideTest, ARunningLobbyGuideHoldsBackTheAutomaticOffer) {
  Wgm().IsRunning = true;
  const int before = RemoveAdsModel::Instance().GetTodayOpenWindowCount();
  EXPECT_FALSE(RemoveAdsModel::Instance().TryPopBuyRemoveAdsUi(0));
  EXPECT_TRUE(log->Contains("RemoveAds: 正在引导,不弹出"));
  EXPECT_FALSE(log->Contains("RemoveAdsModel::SetLobbyGuideRunning"));
  EXPECT_EQ(RemoveAdsModel::Instance().GetTodayOpenWindowCount(), before);
  EXPECT_EQ(Cook().TodayOpenRemoveAdsWindowCount(), before);

  // Without the guide the refusal is not for the guide.
  Wgm().IsRunning = false;
  log->entries.clear();
  RemoveAdsModel::Instance().TryPopBuyRemoveAdsUi(1);
  EXPECT_FALSE(log->Contains("正在引导"));
}

}  // namespace
}  // namespace guidetest
