#include "account/social/FriendHeadController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "platform/social/SocialSdk.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(FriendHeadController);

namespace {

constexpr const char* kError = "Download friend head image error : ";

// What the download left behind; shared with the request's callback, which
// may outlive the routine.
struct Pending {
  bool done = false;
  std::optional<CorvaneKit::Social::PictureReply> reply;
};

}  // namespace

bool FriendHeadController::IsFetchableUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return false;
  }
  const char first = url[kScheme.size()];
  if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\') return false;
  return true;
}

FriendHeadController::Bindings::Bindings() { Bind("Image", Image); }

bool FriendHeadController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void FriendHeadController::Awake() {
  Bindings view;
  view.FindChildren(transform(), false);
  ImageImage = view.Image;
}

void FriendHeadController::Start() {
  if (HeadUrl.empty()) return;
  if (!IsFetchableUrl(HeadUrl)) {
    engine::Debug::LogWarning(std::string(kError) + "not an https address; the default picture stays");
    return;
  }
  StartRoutine(Download(HeadUrl));
}

engine::Routine FriendHeadController::Download(std::string url) {
  auto pending = std::make_shared<Pending>();
  {
    CorvaneKit::Social::PictureRequest request;
    request.url = url;
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.timeoutMs = kTimeoutMs;
    std::weak_ptr<Pending> answer = pending;
    CorvaneKit::Social::SocialSdk::Instance().GetPicture(
        std::move(request), [answer](const CorvaneKit::Social::PictureReply* reply) {
          auto target = answer.lock();
          if (!target) return;  // the picture is gone; nothing to fill
          if (reply) target->reply = *reply;
          target->done = true;
        });
  }
  Pending* state = pending.get();
  co_await engine::WaitUntil{[state] { return state->done; }};

  // From here on only this routine holds the reply; it is released on return.
  std::optional<CorvaneKit::Social::PictureReply> reply = std::move(state->reply);
  pending.reset();
  if (!reply) {
    engine::Debug::LogWarning(std::string(kError) + "no response");
    co_return;
  }
  if (reply->status < 200 || reply->status > 299) {
    engine::Debug::LogWarning(std::string(kError) + "status " + std::to_string(reply->status));
    co_return;
  }
  if (reply->body.empty() || reply->body.size() > kMaxBytes) {
    engine::Debug::LogWarning(std::string(kError) + "a picture of " + std::to_string(reply->body.size()) +
                              " bytes is not used");
    co_return;
  }
  auto texture = engine::Texture::FromBytes(std::span<const std::uint8_t>(reply->body), "friend_head");
  reply.reset();
  if (!texture || texture->IsPlaceholder()) {
    engine::Debug::LogWarning(std::string(kError) + "the reply is no picture");
    co_return;
  }
  if (texture->Width() > kMaxSide || texture->Height() > kMaxSide) {
    engine::Debug::LogWarning(std::string(kError) + "a picture of " + std::to_string(texture->Width()) + "x" +
                              std::to_string(texture->Height()) + " pixels is too large");
    co_return;
  }
  if (ImageImage) ImageImage->SetSprite(engine::Sprite::FromTexture(std::move(texture)));
}

}  // namespace Corvane
