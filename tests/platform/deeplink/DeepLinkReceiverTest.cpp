/*
 * Splits deep link addresses into their query parts and checks how links reach subscribed
 * handlers. Activate hands a link over to another thread, so a test calls WaitIdle before it looks
 * at what was heard. Handlers belong to static state that a world reset has to empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"
#include "platform/deeplink/DeepLinkReceiver.h"
#include "support/engine/WorldTest.h"

namespace deeplinkreceivertest {
namespace {

using CorvaneKit::DeepLink::DeepLinkReceiver;
using CorvaneKit::DeepLink::LinkActivation;

class DeepLinkReceiverTest : public testsupport::WorldTest {};

TEST_F(DeepLinkReceiverTest, ALinkIsSplitLikeADeviceReceiverAndDeliveredOffTheCallersThread) {
  LinkActivation link = DeepLinkReceiver::FromUri("corvane://open/path?route=coupon&couponId=A%20B&flag#frag");
  // The query runs from after "?" up to "#", so the fragment "frag" is left out.
  EXPECT_EQ(link.RawQueryString, "route=coupon&couponId=A%20B&flag");
  EXPECT_EQ(link.QueryString.at("couponId"), "A%20B") << "the receiver does not unescape";
  EXPECT_EQ(link.QueryString.at("flag"), "");
  EXPECT_EQ(DeepLinkReceiver::FromUri("corvane://open").RawQueryString, "");

  std::vector<std::string> heard;
  bool offCaller = true;
  const auto caller = std::this_thread::get_id();
  const int token = DeepLinkReceiver::AddLinkActivated([&](const LinkActivation& l) {
    offCaller = offCaller && std::this_thread::get_id() != caller;
    heard.push_back(l.Uri);
  });
  DeepLinkReceiver::Activate(link);
  ASSERT_TRUE(DeepLinkReceiver::WaitIdle());
  DeepLinkReceiver::RemoveLinkActivated(token);
  // Sent after the handler was removed; if it were still heard, the list would hold the link
  // twice.
  DeepLinkReceiver::Activate(link);
  ASSERT_TRUE(DeepLinkReceiver::WaitIdle());
  EXPECT_EQ(heard, (std::vector<std::string>{link.Uri}));
  EXPECT_TRUE(offCaller);
}

// Every world reset drops the handlers, not only the first one after the
// receiver's state was made.
TEST_F(DeepLinkReceiverTest, EveryWorldResetDropsTheHandlers) {
  int heard = 0;
  // The counter spans the three rounds, so a handler that survives any one reset makes a check
  // fail.
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    DeepLinkReceiver::AddLinkActivated([&](const LinkActivation&) { ++heard; });
    engine::World::Reset();
    DeepLinkReceiver::Activate(DeepLinkReceiver::FromUri("corvane://open?a=1"));
    ASSERT_TRUE(DeepLinkReceiver::WaitIdle());
    EXPECT_EQ(heard, 0);
  }
}

}  // namespace
}  // namespace deeplinkreceivertest
