// The platform's tracking-consent question: shown once, the answer delivered
// by name on the main thread, nothing at all where the platform does not ask.
#include "platform/tracking/TrackingAuthorization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/tracking/ATTResponsor.h"
#include "support/engine/WorldTest.h"

using CorvaneKit::Tracking::TrackingAuthorization;

namespace {

// Puts the tracking question to a scripted player and checks which callback reaches a Receiver.
// The request carries just an object name; on a later frame the answer calls OnATTAccepted or
// OnATTRefused on the object of that name. SetAsksForTracking, SetPlayerAccepts and SetStatus
// prepare the platform and therefore come before the request.
class Receiver : public engine::Behaviour, public IATTResponsor {
 public:
  void OnATTAccepted(const std::string&) override { answers.push_back("accepted"); }
  void OnATTRefused(const std::string&) override { answers.push_back("refused"); }
  std::vector<std::string> answers;
};

class TrackingAuthorizationTest : public testsupport::WorldTest {
 protected:
  // The name given here must match the one passed to RequestTrackingAuthorization. The returned
  // pointer belongs to the game object and dies with it.
  Receiver* MakeReceiver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
  }
};

TEST_F(TrackingAuthorizationTest, WithoutTheQuestionNothingIsAskedOrAnswered) {
  auto& platform = TrackingAuthorization::Instance();
  Receiver* receiver = MakeReceiver("R");
  EXPECT_EQ(platform.ATTStatus(), -1);
  EXPECT_FALSE(platform.NeedTrackingAuthorization());
  EXPECT_FALSE(platform.HasTrackingAuthorization());
  platform.RequestTrackingAuthorization("R");
  platform.OpenSettingIOS();
  // Two frames, so that an answer arriving late would still be noticed.
  Step(2);
  EXPECT_TRUE(receiver->answers.empty());
  EXPECT_EQ(platform.QuestionsShown(), 0);
  EXPECT_EQ(platform.SettingsOpened(), 0);
}

TEST_F(TrackingAuthorizationTest, TheQuestionIsShownOnceAndTheDecisionIsKept) {
  struct Case {
    bool accepts;
    std::int32_t status;
    const char* answer;
  };
  for (const Case& c : {Case{true, 3, "accepted"}, Case{false, 2, "refused"}}) {
    // Clears the decision of the round before; otherwise the second case would be answered with
    // the first one's status and no question.
    engine::World::Reset();
    auto& platform = TrackingAuthorization::Instance();
    platform.SetAsksForTracking(true);
    platform.SetPlayerAccepts(c.accepts);
    Receiver* receiver = MakeReceiver("R");
    EXPECT_TRUE(platform.NeedTrackingAuthorization());
    platform.RequestTrackingAuthorization("R");
    EXPECT_TRUE(receiver->answers.empty()) << "the answer comes with a later frame";
    Step();
    EXPECT_EQ(receiver->answers, std::vector<std::string>{c.answer});
    EXPECT_EQ(platform.ATTStatus(), c.status);
    EXPECT_FALSE(platform.NeedTrackingAuthorization());

    platform.SetPlayerAccepts(!c.accepts);  // the player would answer otherwise now
    platform.RequestTrackingAuthorization("R");
    Step();
    // The second request repeats the stored decision, for example "accepted" twice with status 3,
    // although the player would now refuse. The question count stays at 1.
    EXPECT_EQ(receiver->answers, (std::vector<std::string>{c.answer, c.answer}));
    EXPECT_EQ(platform.QuestionsShown(), 1);
  }
}

TEST_F(TrackingAuthorizationTest, ARestrictedDeviceIsRefusedWithoutAQuestion) {
  auto& platform = TrackingAuthorization::Instance();
  platform.SetAsksForTracking(true);
  // With status 1 the answer is a refusal straight away, although the platform asks and the player
  // was never set to refuse.
  platform.SetStatus(1);
  Receiver* receiver = MakeReceiver("R");
  platform.RequestTrackingAuthorization("R");
  Step();
  EXPECT_EQ(receiver->answers, std::vector<std::string>{"refused"});
  EXPECT_EQ(platform.QuestionsShown(), 0);
}

TEST_F(TrackingAuthorizationTest, AnAnswerForAReceiverThatIsGoneIsDropped) {
  auto& platform = TrackingAuthorization::Instance();
  platform.SetAsksForTracking(true);
  Receiver* receiver = MakeReceiver("R");
  platform.RequestTrackingAuthorization("R");
  // From here on receiver dangles, so the checks below look at the platform alone.
  engine::DestroyImmediate(receiver->gameObject());
  Step();  // no crash, nothing delivered
  // The decision is kept even though nobody heard it. The player accepts unless told otherwise,
  // hence 3.
  EXPECT_EQ(platform.ATTStatus(), 3);
}

}  // namespace
