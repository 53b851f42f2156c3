// A friend's picture: fetched only from https addresses, in a routine the
// frame step drives; anything but a sound, small picture keeps the default.
#include "engine/BuildPaths.h"
#include "account/social/FriendHeadController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "platform/social/SocialSdk.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"

namespace {

using Corvane::FriendHeadController;
using CorvaneKit::Social::PictureReply;
using CorvaneKit::Social::SocialSdk;

// A 2x1 PNG and a 1100x1 PNG (wider than a friend picture may be).
constexpr const char* kFriendHeadControllerPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8DwHwQBEPgD/U6VwW8AAAAASUVORK5CYII=";
constexpr const char* kWidePng =
    "iVBORw0KGgoAAAANSUhEUgAABEwAAAABCAAAAADh42THAAAAEklEQVR42mNoGAWjYBSMAioAAACeJh9l9nOEAAAAAElFTkSuQmCC";

// Dereferences the decoded value unchecked, so it takes only valid base64.
std::vector<std::uint8_t> Bytes(const char* base64) { return *CorvaneKit::Base64::Decode(base64); }

class FriendHeadControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The picture layout is loaded from the built-in resources, so this root must be set before
    // the first MakeHead.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  static SocialSdk& Sdk() { return SocialSdk::Instance(); }
  // The picture layout with its controller, as the friends model adds it.
  static FriendHeadController* MakeHead(const std::string& url) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(FriendHeadController::kLayout, nullptr);
    // A fatal gtest assertion cannot be used in a function that returns a value, so the failure is
    // recorded here, null is returned and the callers stop with ASSERT_NE.
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    auto* head = go->AddComponent<FriendHeadController>();
    // Setting the address after AddComponent is early enough, because the download only starts in
    // the first Step.
    head->HeadUrl = url;
    return head;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(FriendHeadControllerTest, ASoundPictureReplacesTheDefaultOnceTheFramesDeliverIt) {
  const std::string url = "https://pictures.example.org/friend/1.png";
  Sdk().SetPictureAnswer(url, PictureReply{200, Bytes(kFriendHeadControllerPng)});
  FriendHeadController* head = MakeHead(url);
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(head->ImageImage);
  // The default sprite. Later checks compare pointers, so any replacement shows, whatever it looks
  // like.
  const auto before = head->ImageImage->sprite();
  EXPECT_TRUE(Sdk().PictureRequests().empty()) << "the download starts when the picture starts";

  // The first frame only sends the request; the sprite is not touched before a later one.
  Step();
  ASSERT_EQ(Sdk().PictureRequests().size(), 1u);
  EXPECT_EQ(Sdk().PictureRequests()[0].url, url);
  EXPECT_EQ(head->ImageImage->sprite(), before) << "the reply comes in a later frame";

  Step(3);
  const auto shown = head->ImageImage->sprite();
  ASSERT_TRUE(shown);
  ASSERT_NE(shown, before);
  ASSERT_TRUE(shown->texture);
  EXPECT_FALSE(shown->texture->IsPlaceholder());
  // The sprite has to cover the whole downloaded texture, which is 2 by 1 pixels.
  EXPECT_EQ(shown->region.x, 0);
  EXPECT_EQ(shown->region.y, 0);
  EXPECT_EQ(shown->region.width, 2);
  EXPECT_EQ(shown->region.height, 1);
}

TEST_F(FriendHeadControllerTest, AFailedBrokenOrOversizedDownloadKeepsTheDefaultPicture) {
  struct Case {
    const char* name;
    std::optional<PictureReply> reply;
  };
  const std::vector<std::uint8_t> png = Bytes(kFriendHeadControllerPng);
  // One byte over the limit. The buffer begins with a sound PNG and is filled up with zeros, so it
  // opens like a good picture and differs by its size.
  std::vector<std::uint8_t> huge(FriendHeadController::kMaxBytes + 1, 0);
  std::copy(png.begin(), png.end(), huge.begin());
  // The 404 reply has a sound picture as its body, so the status alone has to refuse it. The last
  // case is small in bytes and fails by its width instead.
  const std::vector<Case> cases = {
      {"no response", std::nullopt},
      {"not found", PictureReply{404, png}},
      {"server error", PictureReply{500, {}}},
      {"text body", PictureReply{200, {'<', 'h', 't', 'm', 'l', '>'}}},
      {"empty body", PictureReply{200, {}}},
      {"truncated picture", PictureReply{200, std::vector<std::uint8_t>(png.begin(), png.begin() + 30)}},
      {"too many bytes", PictureReply{200, huge}},
      {"too many pixels", PictureReply{200, Bytes(kWidePng)}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own address, from broken/0 to broken/7, so no scripted reply is shared
    // between cases.
    const std::string url = "https://pictures.example.org/broken/" + std::to_string(n++);
    Sdk().SetPictureAnswer(url, c.reply);
    log->entries.clear();
    FriendHeadController* head = MakeHead(url);
    ASSERT_NE(head, nullptr);
    const auto before = head->ImageImage->sprite();
    // As many frames as the successful download above is given (1 + 3), so an unchanged sprite is
    // not merely a reply still on its way.
    Step(4);
    EXPECT_EQ(head->ImageImage->sprite(), before);
    EXPECT_TRUE(log->Contains("Download friend head image error : "));
    // Removes this head and steps once before the next case makes its own.
    engine::Destroy(head->gameObject());
    Step();
  }
}

TEST_F(FriendHeadControllerTest, OnlyHttpsAddressesAreFetched) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://pictures.example.org/a.png", true},
      {"HTTPS://pictures.example.org/b.png", true},
      {"http://pictures.example.org/c.png", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///no-host.png", false},
      {"https://pictures.example.org/with space.png", false},
      {"//pictures.example.org/d.png", false},
  };
  for (const auto& [url, fetched] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(FriendHeadController::IsFetchableUrl(url), fetched);
    // A good picture is scripted even for the refused addresses, so a sprite that stays the same
    // comes from the refusal and not from a missing answer.
    Sdk().SetPictureAnswer(url, PictureReply{200, Bytes(kFriendHeadControllerPng)});
    const std::size_t asked = Sdk().PictureRequests().size();
    log->entries.clear();
    FriendHeadController* head = MakeHead(url);
    ASSERT_NE(head, nullptr);
    const auto before = head->ImageImage->sprite();
    Step(3);
    // Counted from the value taken before this case, since the request list keeps growing over the
    // loop: a fetched address adds one, a refused one adds none.
    EXPECT_EQ(Sdk().PictureRequests().size(), asked + (fetched ? 1 : 0));
    if (!fetched) {
      EXPECT_EQ(head->ImageImage->sprite(), before);
      EXPECT_TRUE(log->Contains("not an https address"));
    }
    engine::Destroy(head->gameObject());
    Step();
  }
  // No address: nothing is asked and nothing is logged.
  log->entries.clear();
  const std::size_t asked = Sdk().PictureRequests().size();
  MakeHead("");
  Step(3);
  EXPECT_EQ(Sdk().PictureRequests().size(), asked);
  EXPECT_FALSE(log->Contains("Download friend head image error"));
}

// Passes when the frames after the destruction run through without a crash; there is no state left
// to compare, as the head itself is gone.
TEST_F(FriendHeadControllerTest, APictureDestroyedBeforeItsReplyIsLeftAlone) {
  const std::string url = "https://pictures.example.org/late.png";
  Sdk().SetPictureAnswer(url, PictureReply{200, Bytes(kFriendHeadControllerPng)});
  FriendHeadController* head = MakeHead(url);
  ASSERT_NE(head, nullptr);
  Step();  // the request goes out
  ASSERT_EQ(Sdk().PictureRequests().size(), 1u);
  engine::Destroy(head->gameObject());
  Step(4);  // the reply arrives for nobody
  SUCCEED();
}

}  // namespace
