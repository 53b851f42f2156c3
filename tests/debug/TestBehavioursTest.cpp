// The test scenes' behaviours: the late-bound callback check and the social
// SDK's start-up with the profile picture fetch (https only, capped, decoded
// as a picture or refused).
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "DebugFixture.h"
#include "debug/TestBehaviours.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "net/MessageText.h"
#include "platform/social/SocialSdk.h"
#include "protocol/Protocol.h"

namespace debugtest {
namespace {

using Corvane::TestDelegate;
using Corvane::TestFB;
using CorvaneKit::Social::GraphResult;
using CorvaneKit::Social::PictureReply;
using CorvaneKit::Social::SocialSdk;

// A 1 by 1 PNG.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80,
    0xeb, 0x47, 0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr const char* kUser = "100000000000001";
// Replies are posed under this exact string and one test compares it with the query sent, so it
// has to change together with the user or the size that TestFB asks for.
const std::string kQuery = std::string("/") + kUser + "/picture?width=128&height=128";

class TestBehavioursTest : public DebugFixture {
 protected:
  // The graph answers the picture query with this address.
  static void PoseGraphUrl(const std::string& url) {
    GraphResult reply;
    // The address is pasted into the JSON unescaped, so it must hold no quote or backslash.
    reply.rawResult = R"({"data": {"url": ")" + url + R"(", "width": 128, "height": 128}})";
    SocialSdk::Instance().SetGraphReply(kQuery, reply);
  }
  TestFB* StartTestFB() {
    TestFB* test = engine::GameObject::Create("TestScene")->AddComponent<TestFB>();
    // Start-up, graph query and download have to end within these four steps, as the tests read
    // the outcome right after.
    Step(4);
    return test;
  }
};

TEST_F(TestBehavioursTest, TheDelegateLogsOneLoginMessageOfDeviceHello) {
  TestDelegate* test = engine::GameObject::Create("TestScene")->AddComponent<TestDelegate>();
  log->entries.clear();
  test->Test();
  ASSERT_EQ(log->entries.size(), 1u);
  // The line is the messages' fixed text form, not the message's fields.
  EXPECT_EQ(log->entries[0].second, std::string("TestDelegate: ") + CorvaneKit::Network::API::kMessageTextForm);
  log->entries.clear();
  std::string deviceId;
  test->send([&deviceId](const std::vector<std::any>& args) {  // the one argument is a login of device "hello"
    // A failed ASSERT in a lambda leaves the lambda, not the test; deviceId then stays empty and
    // the check after the call fails.
    ASSERT_EQ(args.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* login = std::any_cast<CorvaneKit::Network::API::Protocol::CLogin>(&args[0]);
    ASSERT_NE(login, nullptr);
    deviceId = login->device_id();
  });
  EXPECT_EQ(deviceId, "hello");
  test->send([](const std::vector<std::any>&) {});  // any callback is called, none breaks
  test->send({});
  EXPECT_TRUE(log->entries.empty());
}

TEST_F(TestBehavioursTest, AnSdkThatRunsAlreadyOnlyHearsTheActivation) {
  // The test starts the SDK itself, so the one Init call counted below is this one and TestFB adds
  // none.
  SocialSdk::Instance().Init({}, {});
  Step();
  StartTestFB();
  EXPECT_EQ(SocialSdk::Instance().Activations(), 1);
  EXPECT_EQ(SocialSdk::Instance().InitCalls(), 1);
  EXPECT_TRUE(SocialSdk::Instance().GraphQueries().empty()) << "no picture is fetched";
}

TEST_F(TestBehavioursTest, AStartedSdkFetchesTheSampleUsersPicture) {
  const std::string url = "https://graph.example/pic.png";
  PoseGraphUrl(url);
  SocialSdk::Instance().SetPictureAnswer(url, PictureReply{200, kPng});
  TestFB* test = StartTestFB();
  EXPECT_EQ(SocialSdk::Instance().Activations(), 1);
  EXPECT_EQ(SocialSdk::Instance().GraphQueries(), (std::vector<std::string>{kQuery}));
  ASSERT_NE(test->profilePic, nullptr);
  // The graph reply says 128, so a width of 1 shows that the size comes from the decoded bytes.
  EXPECT_EQ(test->profilePic->Width(), 1);
}

TEST_F(TestBehavioursTest, OnlyAnHttpsPictureThatDecodesWithinTheCapIsTaken) {
  struct Case {
    const char* name;
    std::string url;
    PictureReply reply;
    bool fetched;  // a download was asked
    const char* logged;
  };
  // One byte over the cap. These bytes are no picture either, so a null profilePic alone would not
  // prove the cap; the logged "refused" does.
  const std::vector<std::uint8_t> big(TestFB::kMaxPictureBytes + 1, 0x89);
  const std::vector<std::uint8_t> page = {'<', 'h', 't', 'm', 'l', '>'};
  // The two addresses without https and the 404 carry a good PNG, so it is the scheme or the
  // status that refuses them, not the content.
  const Case cases[] = {
      {"plain http", "http://graph.example/pic.png", {200, kPng}, false, "not https"},
      {"no scheme", "graph.example/pic.png", {200, kPng}, false, "not https"},
      {"over the cap", "https://graph.example/big.png", {200, big}, true, "refused"},
      {"not a picture", "https://graph.example/page", {200, page}, true, "no picture"},
      {"an error status", "https://graph.example/gone.png", {404, kPng}, true, "download failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh SDK and log, as requests are counted from zero and an older line
    // could match. TearDown comes first because the framework has already run SetUp; the last
    // SetUp is paired with the framework's own TearDown.
    TearDown();
    SetUp();
    PoseGraphUrl(c.url);
    SocialSdk::Instance().SetPictureAnswer(c.url, c.reply);
    TestFB* test = StartTestFB();
    EXPECT_EQ(SocialSdk::Instance().PictureRequests().size(), c.fetched ? 1u : 0u);
    EXPECT_EQ(test->profilePic, nullptr);
    EXPECT_TRUE(log->Contains(c.logged));
  }
}

TEST_F(TestBehavioursTest, AGraphErrorOrAReplyWithoutAnAddressEndsTheCheck) {
  SocialSdk::Instance().QueueGraphAnswer(SocialSdk::Answer::Fail);
  StartTestFB();
  EXPECT_TRUE(log->Contains("error !!!!!!!"));
  EXPECT_TRUE(SocialSdk::Instance().PictureRequests().empty());

  // In turn: no data, a list where an object belongs, a number as the address, and text that does
  // not parse. Each has to end before a download is asked.
  for (const char* raw : {"{}", R"({"data": []})", R"({"data": {"url": 7}})", "not json"}) {
    SCOPED_TRACE(raw);
    TearDown();
    SetUp();
    GraphResult reply;
    reply.rawResult = raw;
    SocialSdk::Instance().SetGraphReply(kQuery, reply);
    StartTestFB();
    EXPECT_TRUE(SocialSdk::Instance().PictureRequests().empty());
  }
}

TEST_F(TestBehavioursTest, AFailedStartUpIsLoggedAndTheSdksScreensStopTheGame) {
  SocialSdk::Instance().SetInitSucceeds(false);
  StartTestFB();
  EXPECT_TRUE(log->Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_TRUE(SocialSdk::Instance().GraphQueries().empty());

  // The screen callback works although the start-up failed. The argument tells whether the game is
  // shown: false stops the time and true runs it again, which also leaves the global time scale at
  // 1.
  SocialSdk::Instance().HideGame(false);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  SocialSdk::Instance().HideGame(true);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace debugtest
