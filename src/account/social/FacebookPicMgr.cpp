#include "account/social/FacebookPicMgr.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "platform/social/SocialSdk.h"

namespace Corvane {

namespace {

// Unreserved characters stay; everything else (a '/', '?', '&', '#', '%' …)
// is percent-encoded.
std::string EncodePathPart(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  // "." and ".." would still walk the path.
  if (out == "." || out == "..") {
    std::string dots;
    for (std::size_t i = 0; i < out.size(); ++i) dots += "%2E";
    return dots;
  }
  return out;
}

}  // namespace

std::string FacebookPicMgr::PictureUrl(std::string_view fbId) {
  std::string url(fbAvatarUrl);
  constexpr std::string_view kSlot = "{0}";
  url.replace(url.find(kSlot), kSlot.size(), EncodePathPart(fbId));
  return url;
}

void FacebookPicMgr::GetFacebookPic(const std::string& fbId, PicCallback callback) {
  if (fbId.empty()) return;
  if (auto found = mFacebookPicCacheDict.find(fbId); found != mFacebookPicCacheDict.end()) {
    if (callback) callback(fbId, found->second);
    return;
  }
  GetPicture(fbId, std::move(callback));
}

std::shared_ptr<engine::Texture> FacebookPicMgr::Cached(const std::string& fbId) const {
  auto found = mFacebookPicCacheDict.find(fbId);
  return found == mFacebookPicCacheDict.end() ? nullptr : found->second;
}

void FacebookPicMgr::GetPicture(const std::string& fbId, PicCallback callback) {
  CorvaneKit::Social::PictureRequest request;
  request.url = PictureUrl(fbId);
  request.connectTimeoutMs = kConnectTimeoutMs;
  request.timeoutMs = kTimeoutMs;
  request.useCache = false;
  request.useCookies = false;
  engine::Ref<FacebookPicMgr> self(this);
  std::string url = request.url;
  auto finished = [self, fbId, url, callback = std::move(callback)](const CorvaneKit::Social::PictureReply* reply) {
    if (!reply) {
      engine::Debug::LogError("GetPicture() Response null " + url);
      return;
    }
    if (reply->status < 200 || reply->status > 299) {
      engine::Debug::LogError("GetPicture() Unexpected response from server, status = " +
                              std::to_string(reply->status));
      return;
    }
    // Decoded defensively: bytes that are no picture come back as the
    // placeholder, which is neither cached nor handed on.
    auto texture = engine::Texture::FromBytes(std::span<const std::uint8_t>(reply->body), "fb_" + fbId);
    if (!texture || texture->IsPlaceholder()) {
      engine::Debug::LogWarning("GetPicture() the reply of " + url + " is no picture");
      return;
    }
    // The manager is gone (destroyed or its world reset): nothing to fill.
    if (!self) return;
    self->mFacebookPicCacheDict[fbId] = texture;
    if (callback) callback(fbId, texture);
  };
  CorvaneKit::Social::SocialSdk::Instance().GetPicture(std::move(request), std::move(finished));
}

}  // namespace Corvane
