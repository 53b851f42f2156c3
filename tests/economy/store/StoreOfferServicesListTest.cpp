// The store's offer services are a list: sales, the new-player offer and the
// ad logic each answer their own part of a purchase.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/store/StoreUIModelSeams.h"
#include "engine/Log.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace Corvane;

// Registers small providers that each override only part of IStoreOfferServices and then asks the
// one object returned by StoreOfferServices::Get, checking how their answers are merged. Calls a
// provider does not override fall back to the interface's neutral answers. The provider list is
// shared by all tests and receives plain pointers to objects on a test's stack, so the fixture
// clears it both before and after each test.
struct Sale final : IStoreOfferServices {
  explicit Sale(int multiplier) : multiplier(multiplier) {}
  int GemMultiplier(int) override { return multiplier; }
  void AddGemBuyCount(int shopItemId) override { counted.push_back(shopItemId); }
  int multiplier;
  std::vector<int> counted;
};

struct NewPlayerOffer final : IStoreOfferServices {
  NewPlayerBonus TakeNewPlayerBonus(int) override { return {30, showApart}; }
  bool showApart = false;
};

struct Ads final : IStoreOfferServices {
  void SetAdSpecialOrder() override { ++skips; }
  int skips = 0;
};

class StoreOfferServicesListTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StoreOfferServices::Clear();
    // The handler keeps what is logged, so a test can check for a warning as well as for its
    // absence.
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    // The log handler is global too; without this, later tests would still log into this fixture's
    // capture.
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    StoreOfferServices::Clear();
    WorldTest::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(StoreOfferServicesListTest, SalesDoNotCompoundAndBonusesAddUp) {
  Sale doubling(2), tripling(3);
  NewPlayerOffer first, second;
  second.showApart = true;
  Ads ads;
  for (IStoreOfferServices* p : std::vector<IStoreOfferServices*>{&doubling, &first, &tripling, &second, &ads})
    StoreOfferServices::Add(p);
  StoreOfferServices::Add(&ads);
  IStoreOfferServices& offers = StoreOfferServices::Get();

  // With sales of 2 and 3 the answer 3 rules out both the first sale's 2 and a compounded 6.
  EXPECT_EQ(offers.GemMultiplier(1), 3) << "the largest sale applies";
  const auto bonus = offers.TakeNewPlayerBonus(1);
  // Each offer gives 30, so 30 + 30 = 60, and one offer asking for showApart is enough to set it.
  EXPECT_EQ(bonus.extra, 60);
  EXPECT_TRUE(bonus.showApart);
  offers.AddGemBuyCount(7);
  EXPECT_EQ(doubling.counted, std::vector<int>{7});
  EXPECT_EQ(tripling.counted, std::vector<int>{7});
  offers.SetAdSpecialOrder();
  EXPECT_EQ(ads.skips, 1) << "added twice, told once";

  StoreOfferServices::Remove(&tripling);
  EXPECT_EQ(offers.GemMultiplier(1), 2);
  // Must stand before the reset call below, which logs exactly this text.
  EXPECT_FALSE(logs->Contains("is not connected"));

  // Nobody resets the pushed bundle: the default answers and warns.
  offers.ResetPushBundleTrigger();
  EXPECT_TRUE(logs->Contains("StoreOfferServices::Add is not connected: no pushed bundle to reset"));
}

TEST_F(StoreOfferServicesListTest, WithoutProvidersAPackIsSoldAsIs) {
  IStoreOfferServices& offers = StoreOfferServices::Get();
  EXPECT_EQ(offers.GemMultiplier(1), 1);
  EXPECT_EQ(offers.TakeNewPlayerBonus(1).extra, 0);
  Ads ads;
  StoreOfferServices::Add(&ads);
  EXPECT_EQ(offers.GemMultiplier(1), 1) << "the ads sell no sale";
}

}  // namespace
