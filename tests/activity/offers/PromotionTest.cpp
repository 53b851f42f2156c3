// Cross-promotion: the configuration's gate and addresses, the rotation
// between apps, the cool-down and pop limit, and the picture retries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OfferTestSupport.h"
#include "config/CommonUtilsLevels.h"
#include "engine/render/Sprite.h"
#include "storage/StorageShopRecords.h"

namespace offertest {
namespace {

using Corvane::PromotionManager;
using Json = nlohmann::json;

// A download that ends at once: a picture, or a failure.
class InstantFetch final : public PromotionManager::PictureFetch {
 public:
  explicit InstantFetch(bool ok) : ok_(ok) {}
  bool Done() override { return true; }
  // A failed fetch hands back a null texture together with a non-empty error text; a good one
  // hands back a texture and no error, so the two getters agree on the outcome.
  std::shared_ptr<engine::Texture> Texture() override { return ok_ ? engine::Texture::Placeholder() : nullptr; }
  std::string Error() override { return ok_ ? "" : "offline"; }

 private:
  bool ok_;
};

// The icon and the store link share one scheme, so passing "http" makes both addresses plain. The
// default platform 3 matches the "3" key of the version block in Config().
Json App(const std::string& name, int priority, std::vector<int> platforms = {3}, const std::string& scheme = "https") {
  return Json{{"priority", priority},
              {"iconURL", scheme + "://cdn.example.org/" + name + ".png"},
              {"appName", name},
              {"appId", "org.example." + name},
              {"url", scheme + "://store.example.org/" + name},
              {"platforms", platforms},
              {"minLevel", 1011}};
}

class PromotionTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    CommonUtils::LevelPassed(1011);  // the apps ask for level 1011
    PromotionManager::SetInstalledCheck([](const std::string&) { return false; });
    // The three hooks are static on the manager and two of them capture this fixture, so TearDown
    // has to clear them before the fixture is destroyed.
    PromotionManager::SetFetcher([this](const std::string& url) {
      requested.push_back(url);
      // The postfix decrement compares the old value: a count of 0 lets the next fetch succeed,
      // while 100 makes the next hundred fail.
      return std::make_unique<InstantFetch>(failuresLeft-- <= 0);
    });
    PromotionManager::SetWindowOpener([this](const PromotionManager::PromotionApp& app) {
      shown.push_back(app.appName);
      return true;
    });
  }
  void TearDown() override {
    PromotionManager::SetInstalledCheck(nullptr);
    PromotionManager::SetFetcher(nullptr);
    PromotionManager::SetWindowOpener(nullptr);
    OfferTest::TearDown();
  }
  static PromotionManager* M() { return PromotionManager::Instance(); }
  // B stands before A here, so a test that sees A first proves the sort by priority and not the
  // order of the text.
  Json Config(int cooldown = 0, int maxPop = 10) const {
    return Json{{"version", {{"3", "1"}}},
                {"cooldownMinutes", cooldown},
                {"maxPopTimes", maxPop},
                {"apps-new", {App("B", 2), App("A", 1), App("C", 3, {1}), App("D", 4, {3}, "http")}}};
  }
  void Apply(const Json& config) {
    // A failed ASSERT leaves this helper but not the calling test. The three frames after it give
    // the manager time to request its pictures.
    ASSERT_TRUE(M()->ApplyConfig(config.dump()));
    Step(3);
  }
  std::vector<std::string> requested, shown;
  int failuresLeft = 0;
};

TEST_F(PromotionTest, OnlyHttpsAppsOfThisPlatformAreKeptAndFetched) {
  Apply(Config());
  ASSERT_EQ(M()->PromotionApps().size(), 3u);  // D's plain http addresses dropped
  EXPECT_EQ(M()->PromotionApps().front().appName, "A");
  EXPECT_EQ(requested.size(), 2u);  // C does not support this platform
  // Index 2 is C: the priorities 1, 2 and 3 sort the kept apps as A, B, C.
  EXPECT_FALSE(M()->IsPromotionEnabled(&M()->PromotionApps()[2], true));
}

TEST_F(PromotionTest, RotatesBetweenAppsAndCountsThePops) {
  Apply(Config());
  // With a cool-down of 0 the three pops can follow each other without moving the clock.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(M()->TryPopPromotion(false));
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(Cook().PromotionDataNew["A"]->WatchCount(), 2);
  EXPECT_EQ(Cook().LastPromotionPopTime(), device);
}

TEST_F(PromotionTest, CoolDownAndPopLimit) {
  Apply(Config(30, 1));
  EXPECT_TRUE(M()->TryPopPromotion(false));
  // One millisecond short of the 1,800,000 ms cool-down is refused; the next millisecond is
  // accepted, so the limit itself counts as cooled down.
  device += 30 * 60000 - 1;
  EXPECT_FALSE(M()->TryPopPromotion(false));
  device += 1;
  EXPECT_TRUE(M()->TryPopPromotion(false));   // B
  device += 30 * 60000;
  EXPECT_FALSE(M()->TryPopPromotion(false));  // both shown once: the limit
  EXPECT_TRUE(M()->TryPopPromotion(true));    // ignoring the limits, not counted
  EXPECT_EQ(Cook().PromotionDataNew["A"]->WatchCount(), 1);
}

TEST_F(PromotionTest, OlderBuildOrMissingVersionNeverPops) {
  Json config = Config();
  config["version"]["3"] = "999999";
  Apply(config);
  EXPECT_FALSE(M()->TryPopPromotion(true));
  // This text has no version block at all, and the configuration is refused as a whole.
  EXPECT_FALSE(M()->ApplyConfig(R"({"apps-new": []})"));
}

TEST_F(PromotionTest, FailedPicturesRetryEveryFiveSecondsUpToFifteenTries) {
  // More failures than the fifteen allowed tries, so no fetch can succeed until the count is reset
  // below.
  failuresLeft = 100;
  Json config = Config();
  // A single app keeps the request count equal to that app's number of tries.
  config["apps-new"] = Json::array({App("A", 1)});
  Apply(config);
  EXPECT_EQ(requested.size(), 1u);
  Step(60 * 4, 1.0 / 60);  // 4 s: no retry yet
  EXPECT_EQ(requested.size(), 1u);
  Step(60 * 2, 1.0 / 60);
  EXPECT_EQ(requested.size(), 2u);
  // These 6000 frames are 100 s. Fifteen tries need about 70 s, so the rest of the time shows that
  // the retries have stopped.
  Step(60 * 5 * 20, 1.0 / 60);
  EXPECT_EQ(requested.size(), 15u);
  EXPECT_FALSE(M()->TryPopPromotion(true));
  failuresLeft = 0;
  Apply(config);  // a later reply tries once more
  EXPECT_EQ(requested.size(), 16u);
  EXPECT_TRUE(M()->TryPopPromotion(true));
}

}  // namespace
}  // namespace offertest
