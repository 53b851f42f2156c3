// Profile pictures by user id: fetched once from the graph's picture endpoint,
// cached, answered at once the second time; failures call nothing back.
#include "account/social/FacebookPicMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "platform/social/SocialSdk.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"

using Corvane::FacebookPicMgr;
using CorvaneKit::Social::PictureReply;
using CorvaneKit::Social::SocialSdk;

namespace {

// A 2x1 PNG.
constexpr const char* kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8DwHwQBEPgD/U6VwW8AAAAASUVORK5CYII=";

// One recorded callback. Keeping the texture pointer lets a test tell a cached answer (same
// pointer as before) from a second decode (a different one).
struct Call {
  std::string id;
  std::shared_ptr<engine::Texture> texture;
};

class FacebookPicMgrTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  // Undoes SetUp in reverse order: the log handler goes first, then the world.
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  static FacebookPicMgr& M() { return *FacebookPicMgr::Instance(); }
  static SocialSdk& Sdk() { return SocialSdk::Instance(); }
  // The decoded value is dereferenced unchecked, so kPng has to stay valid base64.
  static std::vector<std::uint8_t> Png() { return *CorvaneKit::Base64::Decode(kPng); }
  // Scripts the answer under the address PictureUrl builds, so the id has to be the one later
  // passed to GetFacebookPic. An empty optional stands for no response at all.
  void Serve(const std::string& id, std::optional<PictureReply> reply) {
    Sdk().SetPictureAnswer(FacebookPicMgr::PictureUrl(id), std::move(reply));
  }
  // The callback holds this fixture and appends to calls in the order the answers come, so
  // calls[1] is the later answer.
  FacebookPicMgr::PicCallback Record() {
    return [this](const std::string& id, const std::shared_ptr<engine::Texture>& t) { calls.push_back({id, t}); };
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::vector<Call> calls;
};

TEST_F(FacebookPicMgrTest, FetchesOnceThenAnswersFromTheCacheAtOnce) {
  Serve("1001", PictureReply{200, Png()});
  M().GetFacebookPic("1001", Record());
  ASSERT_EQ(Sdk().PictureRequests().size(), 1u);
  const auto& sent = Sdk().PictureRequests()[0];
  EXPECT_EQ(sent.url, "https://graph.facebook.com/1001/picture?width=84&height=84&type=normal");
  EXPECT_EQ(sent.connectTimeoutMs, 5'000);
  EXPECT_EQ(sent.timeoutMs, 20'000);
  EXPECT_FALSE(sent.useCache);
  EXPECT_FALSE(sent.useCookies);
  EXPECT_TRUE(calls.empty()) << "the download answers later, on the main thread";

  Step();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, "1001");
  ASSERT_TRUE(calls[0].texture);
  EXPECT_FALSE(calls[0].texture->IsPlaceholder());
  EXPECT_EQ(calls[0].texture->Width(), 2);
  EXPECT_EQ(calls[0].texture->Height(), 1);
  EXPECT_EQ(M().Cached("1001"), calls[0].texture);

  // Cached: called back before any frame, without a second request.
  M().GetFacebookPic("1001", Record());
  // No Step ran since the second request, so a count of 2 shows that the callback ran inside
  // GetFacebookPic itself.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].texture, calls[0].texture);
  EXPECT_EQ(Sdk().PictureRequests().size(), 1u);
  // An absent callback is fine either way.
  M().GetFacebookPic("1001", nullptr);
  // 1002 is not cached yet, so the null callback also goes through the download path; the 1001
  // call above covers the cache path.
  Serve("1002", PictureReply{200, Png()});
  M().GetFacebookPic("1002", nullptr);
  Step();
  EXPECT_TRUE(M().Cached("1002"));
}

TEST_F(FacebookPicMgrTest, AFailedFetchCallsNothingCachesNothingAndIsTriedAgain) {
  struct Case {
    const char* name;
    std::optional<PictureReply> reply;
    // A part of the expected log line, not the whole of it.
    const char* logged;
  };
  const std::vector<std::uint8_t> png = Png();
  // The 404 reply carries a sound PNG, so only its status can get it refused. The truncated one
  // keeps 30 bytes: the 8-byte signature, the 21 bytes of header length, type and data, and one
  // byte of the header checksum, with no image data.
  const std::vector<Case> cases = {
      {"no response", std::nullopt, "GetPicture() Response null https://graph.facebook.com/"},
      {"not found", PictureReply{404, png}, "GetPicture() Unexpected response from server, status = 404"},
      {"server error", PictureReply{503, {}}, "status = 503"},
      {"redirect left over", PictureReply{302, {}}, "status = 302"},
      {"text body", PictureReply{200, {'<', 'h', 't', 'm', 'l', '>'}}, "is no picture"},
      {"empty body", PictureReply{200, {}}, "is no picture"},
      {"truncated picture", PictureReply{200, std::vector<std::uint8_t>(png.begin(), png.begin() + 30)},
       "is no picture"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives "200", "201" and so on up to "206". Each case needs its own id because the previous
    // one ends up cached.
    const std::string id = "20" + std::to_string(n++);
    Serve(id, c.reply);
    log->entries.clear();
    const std::size_t before = Sdk().PictureRequests().size();
    M().GetFacebookPic(id, Record());
    Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(M().Cached(id));
    EXPECT_TRUE(log->Contains(c.logged));
    // The next request goes out again, and succeeds once the server does.
    Serve(id, PictureReply{200, Png()});
    M().GetFacebookPic(id, Record());
    Step();
    // One request for the failure and one for the retry. Had the failure been remembered, the
    // count would stop at before + 1.
    EXPECT_EQ(Sdk().PictureRequests().size(), before + 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(M().Cached(id));
    // The next case expects no calls after its failure, so this success must not be carried over.
    calls.clear();
  }
}

TEST_F(FacebookPicMgrTest, AnEmptyIdDoesNothing) {
  M().GetFacebookPic("", Record());
  Step(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Sdk().PictureRequests().empty());
  EXPECT_EQ(M().CacheSize(), 0u);
}

TEST_F(FacebookPicMgrTest, TwoRequestsInFlightEachCallBackAndTheLaterReplaces) {
  Serve("3003", PictureReply{200, Png()});
  M().GetFacebookPic("3003", Record());
  // Sent before any Step, so nothing is cached yet and the second call cannot be answered from the
  // cache.
  M().GetFacebookPic("3003", Record());
  EXPECT_EQ(Sdk().PictureRequests().size(), 2u);
  Step();
  ASSERT_EQ(calls.size(), 2u);
  // Each reply builds its own texture. The second overwrites the cache entry of the first, which
  // is why the size stays 1.
  EXPECT_NE(calls[0].texture, calls[1].texture);
  EXPECT_EQ(M().Cached("3003"), calls[1].texture);
  EXPECT_EQ(M().CacheSize(), 1u);
}

TEST_F(FacebookPicMgrTest, AReplyAfterTheManagerWentIsDropped) {
  Serve("4004", PictureReply{200, Png()});
  M().GetFacebookPic("4004", Record());
  // Destroyed at once, between request and delivery, so the reply due in the next Step finds no
  // manager.
  engine::DestroyImmediate(M().gameObject());
  Step();
  EXPECT_TRUE(calls.empty());
  // A new manager starts empty and fetches again.
  EXPECT_FALSE(M().Cached("4004"));
  M().GetFacebookPic("4004", Record());
  Step();
  EXPECT_EQ(calls.size(), 1u);
  // The dropped request still counts, so the total is 2 although only one callback ran.
  EXPECT_EQ(Sdk().PictureRequests().size(), 2u);
}

// Reserved characters are percent-encoded, so an id stays one path segment: the slash in "../me"
// becomes %2F. An id of just ".." holds nothing that ordinary encoding would touch, yet as a whole
// segment it would mean the parent path, so its dots become %2E%2E.
TEST_F(FacebookPicMgrTest, AnIdCannotChangeThePictureAddress) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1234567890", "https://graph.facebook.com/1234567890/picture?width=84&height=84&type=normal"},
      {"../me/friends?x=1#",
       "https://graph.facebook.com/..%2Fme%2Ffriends%3Fx%3D1%23/picture?width=84&height=84&type=normal"},
      {"..", "https://graph.facebook.com/%2E%2E/picture?width=84&height=84&type=normal"},
      {"a b&c", "https://graph.facebook.com/a%20b%26c/picture?width=84&height=84&type=normal"},
  };
  for (const auto& [id, url] : cases) EXPECT_EQ(FacebookPicMgr::PictureUrl(id), url) << id;
}

}  // namespace
