#pragma once
// Cross-promotion of other apps: the server's "crossPromo" configuration
// (CGetConfig) lists apps with a picture address, a store address, the
// platforms and a minimum level; an app shows when it supports this
// platform, is not installed, its level is unlocked, its picture arrived and
// the cool-down (minutes x 60000 ms since the last counted pop) and the
// per-app pop limit allow. Pop-ups rotate between apps. Addresses are outside
// input: only https addresses are taken (others are dropped, logged), and
// pictures are fetched and decoded by the guarded picture download (15 tries,
// 5 s apart). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Texture;
}

namespace Corvane {

class PromotionManager : public engine::Behaviour {
 public:
  static constexpr int TRY_MAX_COUNT = 15;
  static constexpr double kRetrySeconds = 5;

  struct PromotionApp {
    int priority = 0;
    std::string iconURL, appName, appId, url;
    std::vector<int> platforms;
    int minLevel = 0;
  };
  // One picture download in progress.
  class PictureFetch {
   public:
    virtual ~PictureFetch() = default;
    virtual bool Done() = 0;
    virtual std::shared_ptr<engine::Texture> Texture() = 0;
    virtual std::string Error() = 0;
  };
  using Fetcher = std::function<std::unique_ptr<PictureFetch>(const std::string& url)>;
  // Opens "Common/Promo" with the app; false when it could not.
  using WindowOpener = std::function<bool(const PromotionApp& app)>;
  using InstalledCheck = std::function<bool(const std::string& appId)>;

  static PromotionManager* Instance();
  static void SetFetcher(Fetcher fetcher);  // null: the web picture download
  static void SetWindowOpener(WindowOpener opener);
  static void SetInstalledCheck(InstalledCheck check);  // null: the platform's
  // Drops the manager's state (tests).
  static void ResetForTests();

  void RequestPromotionConfig();
  // Applies a configuration text; false (logged, nothing changed) without "version".
  bool ApplyConfig(const std::string& json);
  bool TryPopPromotion(bool ignoreCD);
  bool IsHavePromotionCanPop(bool ignoreCD);
  bool IsPromotionEnabled(const PromotionApp* app, bool ignoreCD);
  bool TryPlayPormotionApp(const PromotionApp* app);
  void AddPromotionWatchCount(const std::string& appName);
  bool IsAppInstalled(const PromotionApp& app) const;
  static bool IsPlatformSupport(const PromotionApp& app);
  bool CheckDownloadImage();

  const std::vector<PromotionApp>& PromotionApps() const { return promotionApps; }
  std::map<std::string, std::shared_ptr<engine::Texture>> PromotionTextures;
  std::map<std::string, int> mTexsTryCount;
  bool IsOpen = false;
  double CoolDownTime = 0;  // ms
  int MaxPopTimes = 0;

 private:
  engine::Routine LoadUrlImage(std::string appName, std::string iconUrl);
  std::vector<PromotionApp> promotionApps;
  std::map<std::string, bool> loading_;
};

}  // namespace Corvane
