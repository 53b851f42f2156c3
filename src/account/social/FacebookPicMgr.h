#pragma once
// Profile pictures of social-network users by user id, fetched from the
// social graph's picture endpoint (84 by 84) and kept in memory for the
// process's life: a second request for a cached id is answered at once.
// A failed fetch (no response, a status outside 2xx, a body that is no
// picture) calls nothing back and caches nothing; the next request tries
// again. Requests and callbacks run on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace engine {
class Texture;
}

namespace Corvane {

class FacebookPicMgr : public Manager<FacebookPicMgr> {
 public:
  using PicCallback = std::function<void(const std::string& fbId, const std::shared_ptr<engine::Texture>& texture)>;

  // {0}: the user id.
  static constexpr std::string_view fbAvatarUrl =
      "https://graph.facebook.com/{0}/picture?width=84&height=84&type=normal";
  static constexpr int kConnectTimeoutMs = 5'000;
  static constexpr int kTimeoutMs = 20'000;

  // An empty id does nothing; a cached id calls back at once; otherwise the
  // download starts and the call returns at once. `callback` may be empty.
  void GetFacebookPic(const std::string& fbId, PicCallback callback);

  // The cached picture of `fbId`, or null.
  std::shared_ptr<engine::Texture> Cached(const std::string& fbId) const;
  std::size_t CacheSize() const { return mFacebookPicCacheDict.size(); }

  // The address of `fbId`'s picture. Ids that are not plain digits are
  // percent-encoded so they cannot change the address's path or query.
  static std::string PictureUrl(std::string_view fbId);

 private:
  void GetPicture(const std::string& fbId, PicCallback callback);

  std::map<std::string, std::shared_ptr<engine::Texture>> mFacebookPicCacheDict;
};

}  // namespace Corvane
