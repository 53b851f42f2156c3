/*
 * Runs two separate checks. One hands a typed message callback to a caller that knows only an
 * untyped argument list. The other starts the social SDK and follows a chain of replies to a
 * stored picture: SDK start, graph query for the picture's address, download, decode. Each link of
 * that chain is started from the callback of the one before, so a failure at one link ends it
 * there. The chain's callbacks hold an engine::Ref and test Get() before use, so nothing touches
 * the behaviour once Get() gives null.
 */
#include "debug/TestBehaviours.h"

#ifndef NDEBUG

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/PictureDecode.h"
#include "net/MessageText.h"
#include "platform/social/SocialSdk.h"
#include "protocol/Protocol.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TestDelegate, TestDelegate);
ENGINE_REGISTER_COMPONENT_AS(Corvane::TestFB, TestFB);

namespace Corvane {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Social::SocialSdk;

constexpr int kConnectTimeoutMs = 10000;
constexpr int kTimeoutMs = 30000;

bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

// The picture's address from a graph result: {"data": {"url": "..."}}.
std::optional<std::string> PictureUrl(const std::string& raw) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends at the next test instead of throwing.
  const nlohmann::json reply = nlohmann::json::parse(raw, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return std::nullopt;
  const auto url = data->find("url");
  if (url == data->end() || !url->is_string()) return std::nullopt;
  return url->get<std::string>();
}

// Both download paths build their request here, so they share the same two timeouts.
CorvaneKit::Social::PictureRequest Request(std::string url) {
  CorvaneKit::Social::PictureRequest request;
  request.url = std::move(url);
  request.connectTimeoutMs = kConnectTimeoutMs;
  request.timeoutMs = kTimeoutMs;
  return request;
}

std::string GraphAddress(const std::string& path) { return "https://graph.facebook.com" + path; }

}  // namespace

// ---- TestDelegate ---------------------------------------------------------------

void TestDelegate::Test() {
  // A plain `this` is enough here because send runs the callback before it returns.
  std::function<void(const P::CLogin&)> typed = [this](const P::CLogin& msg) { OnLoginResult(msg); };
  send([typed](const std::vector<std::any>& args) {
    // The count is tested first so that args[0] exists. The pointer form of any_cast gives null
    // for another type where the reference form would throw, so a wrong argument ends in the log.
    const P::CLogin* msg = args.size() == 1 ? std::any_cast<P::CLogin>(&args[0]) : nullptr;
    if (!msg) {
      engine::Debug::LogError("TestDelegate: the callback takes one login message");
      return;
    }
    typed(*msg);
  });
}

void TestDelegate::send(const Untyped& callback) {
  P::CLogin msg;
  msg.set_device_id("hello");
  // Calling an empty std::function throws, hence the test. The std::any holds its own copy of the
  // message.
  if (callback) callback({std::any(msg)});
}

void TestDelegate::OnLoginResult(const P::CLogin& msg) {
  // A message's text form is the fixed sentence: its contents never reach the log.
  engine::Debug::Log("TestDelegate: " + CorvaneKit::Network::API::MessageText(msg));
}

// ---- TestFB ---------------------------------------------------------------------

void TestFB::Awake() {
  SocialSdk& sdk = SocialSdk::Instance();
  // An SDK that already runs gets the activation only. InitCallback is not called on this path, so
  // no picture is fetched.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  engine::Ref<TestFB> self(this);
  sdk.Init(
      [self] {
        if (TestFB* test = self.Get()) test->InitCallback();
      },
      [self](bool shown) {
        if (TestFB* test = self.Get()) test->OnHideGame(shown);
      });
}

void TestFB::InitCallback() {
  SocialSdk& sdk = SocialSdk::Instance();
  // The callback alone does not mean success, so the SDK's state is asked again before the
  // activation and the first graph request.
  if (!sdk.IsInitialized()) {
    engine::Debug::Log("Failed to Initialize the Facebook SDK");
    return;
  }
  sdk.ActivateApp();
  GetProfilePicture(SampleUserId);
}

// The game stands still while the SDK's own screens are up.
void TestFB::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void TestFB::GetProfilePicture(const std::string& userId) {
  engine::Ref<TestFB> self(this);
  const std::string size = std::to_string(kPictureSize);
  // The query becomes "/<userId>/picture?width=128&height=128". The reply is expected to be JSON
  // that names the picture's address, not the picture itself.
  SocialSdk::Instance().GraphGet("/" + userId + "/picture?width=" + size + "&height=" + size,
                                 [self](const CorvaneKit::Social::GraphResult* result) {
                                   if (TestFB* test = self.Get()) test->OnGetProfilePicture(result);
                                 });
}

void TestFB::OnGetProfilePicture(const CorvaneKit::Social::GraphResult* result) {
  // The null test must come first, since the others read the result. A cancelled request may carry
  // no error text; the log line then ends after its prefix.
  if (!result || !result->error.empty() || result->cancelled) {
    engine::Debug::LogError("error !!!!!!!" + (result ? result->error : std::string("no result")));
    return;
  }
  // A reply without a readable address ends the chain here with no log line and leaves profilePic
  // as it was.
  if (const auto url = PictureUrl(result->rawResult)) fetchProfilePic(*url);
}

void TestFB::fetchProfilePic(const std::string& url) {
  // Only an https address: a plain one could be read or replaced on the way.
  if (!IsHttps(url)) {
    engine::Debug::LogError("TestFB: the picture address is not https; nothing is downloaded");
    return;
  }
  engine::Debug::LogError("url=" + url);
  engine::Ref<TestFB> self(this);
  SocialSdk::Instance().GetPicture(Request(url), [self](const CorvaneKit::Social::PictureReply* reply) {
    TestFB* test = self.Get();
    if (!test) return;
    if (!reply || reply->status != 200) {
      engine::Debug::LogError("TestFB: the picture download failed");
      return;
    }
    // The limit, 2u << 20, is 2,097,152 bytes, and a body of exactly that size still passes. The
    // test stands before the decode so that the decoder never gets a larger body.
    if (reply->body.size() > kMaxPictureBytes) {
      engine::Debug::LogError("TestFB: the picture reply is over " + std::to_string(kMaxPictureBytes) +
                              " bytes; refused");
      return;
    }
    auto picture = engine::DecodePicture(reply->body, "profilePic");
    if (!picture) {
      engine::Debug::LogError("TestFB: the picture reply is no picture; refused");
      return;
    }
    // Reached only after a successful decode. Each earlier return keeps the picture of the
    // previous download.
    test->profilePic = std::move(picture);
  });
}

// The address is built from SampleUserId. The callback captures nothing, so it can run after the
// behaviour is gone; it only writes the outcome to the log.
void TestFB::DownloadImage(const std::string&) {
  SocialSdk::Instance().GetPicture(Request(GraphAddress("/" + SampleUserId + "/picture")),
                                   [](const CorvaneKit::Social::PictureReply* reply) {
                                     if (reply && reply->status == 200)
                                       engine::Debug::LogError("ok111111111 : ");
                                     else
                                       engine::Debug::LogError("Download friend head image error : " +
                                                               std::string(reply ? "status " +
                                                                                       std::to_string(reply->status)
                                                                                 : "no response"));
                                   });
}

}  // namespace Corvane

#endif  // NDEBUG
