/*
 * Checks how a group passes calls on to its member providers. Calls that need one taker stop at
 * the first member that accepts, while notifications go to all members in the order they were
 * added. The members write to one shared Journal, so its lines show both who was called and in
 * which order.
 */
#include <gtest/gtest.h>

#include "TestProviders.h"
#include "plugins/adaptra/GroupProviders.h"

namespace group_providers_test {

namespace {

using adaptratest::Journal;
using adaptratest::TestAds;
using adaptratest::TestDataStat;

TEST(GroupProvidersTest, PlayAdsStopsAtTheFirstMemberThatAccepts) {
  auto journal = std::make_shared<Journal>();
  Adaptra::GroupAdsProvider group;
  // The last argument is the member's answer: "one" refuses, "two" accepts, and so "three" is
  // never asked.
  group.AddService(std::make_shared<TestAds>("one", journal, false));
  group.AddService(std::make_shared<TestAds>("two", journal, true));
  group.AddService(std::make_shared<TestAds>("three", journal, true));
  EXPECT_TRUE(group.PlayAds(nullptr));
  EXPECT_EQ(*journal, (Journal{"one.PlayAds", "two.PlayAds"}));

  journal->clear();
  group.PreloadAds({});
  EXPECT_EQ(*journal, (Journal{"one.PreloadAds", "two.PreloadAds", "three.PreloadAds"}));

  Adaptra::GroupAdsProvider refusing;
  refusing.AddService(std::make_shared<TestAds>("no", journal, false));
  // With no member accepting, the group's own answer is false.
  EXPECT_FALSE(refusing.IsAdsReady(nullptr));
}

TEST(GroupProvidersTest, MembersAreHeldOnceAndDisposedFromTheLast) {
  auto journal = std::make_shared<Journal>();
  Adaptra::GroupDataStatProvider group;
  group.DisposePlugin("x");  // empty: nothing
  auto a = std::make_shared<TestDataStat>("a", journal);
  group.AddService(a);
  // The same pointer again and the null below are both ignored, so five AddService calls leave
  // three members.
  group.AddService(a);
  group.AddService(nullptr);
  group.AddService(std::make_shared<TestDataStat>("b", journal));
  group.AddService(std::make_shared<TestDataStat>("c", journal));
  EXPECT_EQ(group.Count(), 3u);
  group.DisposePlugin("id");
  // Last added, first disposed; afterwards the group is empty.
  EXPECT_EQ(*journal, (Journal{"c.Dispose id", "b.Dispose id", "a.Dispose id"}));
  EXPECT_EQ(group.Count(), 0u);
}

TEST(GroupProvidersTest, AnalyticsFanOutAndTheFirstNonEmptyTrackeeId) {
  auto journal = std::make_shared<Journal>();
  Adaptra::GroupDataStatProvider group;
  auto a = std::make_shared<TestDataStat>("a", journal);
  auto b = std::make_shared<TestDataStat>("b", journal);
  auto c = std::make_shared<TestDataStat>("c", journal);
  b->trackeeId = "B";
  c->trackeeId = "C";
  group.AddService(a);
  group.AddService(b);
  group.AddService(c);
  // a's id is empty and is passed over, so b's is taken and c's does not matter.
  EXPECT_EQ(group.GetTrackeeID(), "B");
  group.TrackLaunch(12);
  group.TrackLogin({"u1"}, 13);
  // The line ends in a space because a launch has no parameters to write after the time.
  EXPECT_EQ(journal->front(), "a.TrackEvent launchApp 12 ");
  EXPECT_EQ(journal->back(), R"(c.TrackEvent login 13 {"userId":"u1"})");
  // Two events for three members make six lines.
  EXPECT_EQ(journal->size(), 6u);

  Adaptra::GroupDataStatProvider blank;
  blank.AddService(a);
  // When no member has an id, the result is no value rather than an empty string.
  EXPECT_FALSE(blank.GetTrackeeID());
}

}  // namespace

}  // namespace group_providers_test
