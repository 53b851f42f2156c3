/*
 * Turns the server's crossPromo configuration into a list of apps, downloads their pictures in the
 * background and picks the app a pop-up shows. RequestPromotionConfig feeds ApplyConfig, which
 * fills the sorted list and starts the downloads; a picture landing in PromotionTextures is the
 * last condition IsPromotionEnabled asks for. TryPopPromotion chooses among the enabled apps,
 * hands one to the window opener and records the pop in the save record. Without a window opener
 * no pop-up opens.
 */
#include "activity/offers/PromotionManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "activity/offers/OfferSupport.h"
#include "assets/AssetConfigController.h"
#include "config/CommonUtilsLevels.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lobby/news/WebPicture.h"
#include "lobby/support/BrowserLinks.h"
#include "net/APIManager.h"
#include "protocol/others.proto.h"
#include "protocol/EnumText.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCook.h"
#include "storage/StorageShopRecords.h"

namespace Corvane {
namespace {

namespace Protocol = CorvaneKit::Network::API::Protocol;
using Json = nlohmann::json;
// An app is supported when its platforms list holds this number; ApplyConfig reads the minimum
// version under the same number as the text key "3".
constexpr int kGooglePlatform = 3;

engine::Ref<PromotionManager>& Held() {
  static engine::Ref<PromotionManager> held;
  return held;
}
PromotionManager::Fetcher& TheFetcher() {
  static PromotionManager::Fetcher fetcher;
  return fetcher;
}
PromotionManager::WindowOpener& Opener() {
  static PromotionManager::WindowOpener opener;
  return opener;
}
PromotionManager::InstalledCheck& Installed() {
  static PromotionManager::InstalledCheck check;
  return check;
}

// Adapts the web picture download to the interface a test fetcher also implements, so LoadUrlImage
// treats both alike. The picture is held by value and goes away with the fetch.
class WebFetch final : public PromotionManager::PictureFetch {
 public:
  explicit WebFetch(const std::string& url) : picture_(url) {}
  bool Done() override { return picture_.Done(); }
  std::shared_ptr<engine::Texture> Texture() override { return picture_.Texture(); }
  std::string Error() override { return picture_.Error(); }

 private:
  WebPicture picture_;
};

// Takes a JSON integer or a text of digits, as a version may come in either form. "120" builds up
// as 1, 12, 120; an empty text, a sign or a space clears ok. The 0 returned on failure looks like
// a real value, so callers must test ok.
int64_t ParseInt64(const Json& value, bool& ok) {
  ok = true;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty()) {
      ok = false;
      return 0;
    }
    int64_t v = 0;
    for (char c : text) {
      if (c < '0' || c > '9') {
        ok = false;
        return 0;
      }
      v = v * 10 + (c - '0');
    }
    return v;
  }
  ok = false;
  return 0;
}

// A missing key or a value of another type gives an empty text, so one bad field does not throw;
// ApplyConfig then decides whether the app can be kept.
std::string Text(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int Int(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

// Uses the held manager, then one already in the scene, and creates one only when both are
// missing. The created object is kept across scene loads, so its list, pictures and routines carry
// on.
PromotionManager* PromotionManager::Instance() {
  if (PromotionManager* held = Held().Get()) return held;
  PromotionManager* found = engine::FindObjectOfType<PromotionManager>();
  if (!found) {
    engine::GameObject* go = engine::GameObject::Create(" PromotionManager(Singleton)");
    engine::DontDestroyOnLoad(go);
    found = go->AddComponent<PromotionManager>();
  }
  Held() = found;
  return found;
}

void PromotionManager::SetFetcher(Fetcher fetcher) { TheFetcher() = std::move(fetcher); }
void PromotionManager::SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }
void PromotionManager::SetInstalledCheck(InstalledCheck check) { Installed() = std::move(check); }

void PromotionManager::ResetForTests() {
  if (PromotionManager* m = Held().Get()) {
    // Routines stop before the maps are cleared, so no download writes into the emptied state. The
    // component itself stays in the scene and Instance can find it again, which is why its fields
    // are reset by hand. The installed fetcher, opener and check are kept.
    m->StopAllRoutines();
    m->promotionApps.clear();
    m->PromotionTextures.clear();
    m->mTexsTryCount.clear();
    m->loading_.clear();
    m->IsOpen = false;
    m->CoolDownTime = 0;
    m->MaxPopTimes = 0;
  }
  Held() = engine::Ref<PromotionManager>();
}

void PromotionManager::RequestPromotionConfig() {
  Protocol::CGetConfig request;
  request.set_route("crossPromo");
  // The reply comes later, so the callback holds a Ref and asks it again then; with no manager
  // left the reply is dropped.
  engine::Ref<PromotionManager> self(this);
  CorvaneKit::Network::API::APIManager::Instance()->Send<Protocol::CGetConfig, Protocol::SGetConfig>(
      request,
      [self](const Protocol::SGetConfig& reply) {
        if (PromotionManager* m = self.Get()) m->ApplyConfig(reply.config().json());
      },
      [](Protocol::ErrorCode code, const std::string& text, const Protocol::SGetConfig*) {
        engine::Debug::LogWarning("[promotion] crossPromo error " + Protocol::EnumValueText(code) + ": " + text);
      });
}

bool PromotionManager::ApplyConfig(const std::string& text) {
  // With exceptions turned off, bad text gives a discarded value that is no object, so it ends in
  // the same warning as a missing version.
  const Json root = Json::parse(text, nullptr, false);
  auto version = root.is_object() ? root.find("version") : Json::const_iterator{};
  if (!root.is_object() || version == root.end() || !version->is_object()) {
    engine::Debug::LogWarning("PromotionConfig error, not found version");
    return false;
  }
  auto google = version->find("3");
  bool ok = false;
  // ok starts false and is set only by the parse, so a missing "3" and an unreadable minimum are
  // both refused before any field changes.
  const int64_t minimum = google == version->end() ? 0 : ParseInt64(*google, ok);
  if (!ok) {
    engine::Debug::LogWarning("PromotionConfig error, no version for this platform");
    return false;
  }
  int64_t own = 0;
  if (auto* assets = CorvaneKit::Asset::AssetConfigController::Instance()) own = ParseInt64(Json(assets->VersionCode), ok);
  // Promotions open when the app's own version reaches the minimum: own 130 against 120 opens, 119
  // does not. An own version that cannot be parsed clears ok and keeps them closed, though the app
  // list is still loaded.
  IsOpen = ok && own >= minimum;
  CoolDownTime = static_cast<double>(Int(root, "cooldownMinutes")) * 60000.0;
  MaxPopTimes = Int(root, "maxPopTimes");
  // Pointers and references to entries of the old list end here. Pictures and try counts are keyed
  // by app name and survive a new configuration.
  promotionApps.clear();
  if (auto apps = root.find("apps-new"); apps != root.end() && apps->is_array()) {
    for (const Json& a : *apps) {
      if (!a.is_object()) continue;
      PromotionApp app;
      app.priority = Int(a, "priority");
      app.iconURL = Text(a, "iconURL");
      app.appName = Text(a, "appName");
      app.appId = Text(a, "appId");
      app.url = Text(a, "url");
      app.minLevel = Int(a, "minLevel");
      if (auto p = a.find("platforms"); p != a.end() && p->is_array())
        for (const Json& v : *p)
          if (v.is_number_integer()) app.platforms.push_back(v.get<int>());
      if (app.appName.empty() || !Support::IsBrowserUrl(app.iconURL) || !Support::IsBrowserUrl(app.url)) {
        engine::Debug::LogWarning("[promotion] app \"" + app.appName + "\" dropped: its addresses must be https");
        continue;
      }
      promotionApps.push_back(std::move(app));
    }
  }
  // Lowest priority number first; the stable sort keeps the server's order among equals.
  // TryPopPromotion relies on this order when it takes the first fitting app.
  std::stable_sort(promotionApps.begin(), promotionApps.end(),
                   [](const PromotionApp& a, const PromotionApp& b) { return a.priority < b.priority; });
  // try_emplace leaves an existing count alone, so failed tries from an earlier configuration
  // still count towards the limit.
  for (const auto& app : promotionApps) mTexsTryCount.try_emplace(app.appName, 0);
  CheckDownloadImage();
  return true;
}

bool PromotionManager::CheckDownloadImage() {
  for (const auto& app : promotionApps) {
    // Skips apps whose picture is present or already on its way, so applying a configuration again
    // does not start a second download for the same name.
    if (!IsPlatformSupport(app) || PromotionTextures.contains(app.appName) || loading_[app.appName]) continue;
    loading_[app.appName] = true;
    StartRoutine(LoadUrlImage(app.appName, app.iconURL));
  }
  return true;
}

// Both texts are taken by value because the routine outlives the call and promotionApps may be
// replaced while it waits. After each wait the picture is looked up again, as it may have arrived
// by another way meanwhile.
engine::Routine PromotionManager::LoadUrlImage(std::string appName, std::string iconUrl) {
  while (true) {
    co_await engine::NextFrame{};
    if (PromotionTextures.contains(appName)) break;
    std::unique_ptr<PictureFetch> fetch =
        TheFetcher() ? TheFetcher()(iconUrl) : std::make_unique<WebFetch>(iconUrl);
    // The wait polls through a borrowed pointer; fetch owns the download and must stay alive until
    // the wait ends. A fetcher that returns null skips the wait and counts as a failed try.
    PictureFetch* f = fetch.get();
    if (f) co_await engine::WaitUntil{[f] { return f->Done(); }};
    if (PromotionTextures.contains(appName)) break;
    if (auto texture = f ? f->Texture() : nullptr) {
      PromotionTextures[appName] = std::move(texture);
      engine::Debug::LogWarning("Download promotion image success " + appName);
      break;
    }
    // Starting from 0, the 15th failure ends the routine, after 14 pauses of 5 s, 70 s in all plus
    // the download time.
    const int tries = ++mTexsTryCount[appName];
    if (tries >= TRY_MAX_COUNT) {
      engine::Debug::LogWarning("Try Download promotion image error : " + (f ? f->Error() : std::string("no download")));
      break;
    }
    fetch.reset();
    co_await engine::WaitForSeconds{kRetrySeconds};
    if (PromotionTextures.contains(appName)) break;
  }
  // Cleared on success and on giving up alike, so a later CheckDownloadImage may start again if
  // the picture is still missing.
  loading_[appName] = false;
}

bool PromotionManager::IsPlatformSupport(const PromotionApp& app) {
  return std::find(app.platforms.begin(), app.platforms.end(), kGooglePlatform) != app.platforms.end();
}

bool PromotionManager::IsAppInstalled(const PromotionApp& app) const {
  return Installed() ? Installed()(app.appId) : CorvaneKit::CorvaneNativeBridge::IsAppInstalled(app.appId);
}

bool PromotionManager::IsPromotionEnabled(const PromotionApp* app, bool ignoreCD) {
  if (!app || !IsPlatformSupport(*app) || IsAppInstalled(*app) || !CommonUtils::IsLevelUnlocked(app->minLevel))
    return false;
  // ignoreCD skips both the cool-down and the per-app pop limit, but not the platform, installed,
  // level and picture conditions.
  if (!ignoreCD) {
    auto* cook = Offers::Cook();
    if (!cook) return false;
    // With cooldownMinutes 30 the limit is 1,800,000 ms, so a counted pop 10 minutes ago (600,000
    // ms) still blocks every app. The time is shared; the watch count below is per app.
    if (static_cast<double>(Offers::DeviceNowMs() - cook->LastPromotionPopTime()) < CoolDownTime) return false;
    std::shared_ptr<CorvaneKit::Storage::StorageCookPromotion> saved;
    if (cook->PromotionDataNew.TryGetValue(app->appName, saved) && saved && saved->WatchCount() >= MaxPopTimes)
      return false;
    // An app without a saved record has been counted zero times, so a limit of 0 must stop it
    // here.
    if (!saved && MaxPopTimes <= 0) return false;
  }
  return PromotionTextures.contains(app->appName);
}

bool PromotionManager::IsHavePromotionCanPop(bool ignoreCD) {
  for (const auto& app : promotionApps)
    if (IsPromotionEnabled(&app, ignoreCD)) return true;
  return false;
}

bool PromotionManager::TryPopPromotion(bool ignoreCD) {
  if (!IsOpen) return false;
  std::vector<const PromotionApp*> enabled;
  for (const auto& app : promotionApps)
    if (IsPromotionEnabled(&app, ignoreCD)) enabled.push_back(&app);
  if (enabled.empty()) return false;
  auto* cook = Offers::Cook();
  const std::string last = cook ? cook->LastPromotionPopAppName() : std::string();
  const PromotionApp* chosen = nullptr;
  if (enabled.size() == 1) {
    chosen = enabled.front();
  } else {
    // Takes the first enabled app that is not the last one shown: with A, B and C enabled and A
    // shown last, B is chosen. If they all carry the last name, chosen stays null and nothing
    // opens.
    for (const auto* app : enabled)
      if (app->appName != last) {
        chosen = app;
        break;
      }
  }
  // Nothing opened: say so, so the lobby queue goes on.
  if (!chosen || !Opener() || !Opener()(*chosen)) return false;
  // Recorded only after the window opened, so a failed opening does not affect the next choice.
  // chosen points into promotionApps and is read again here, so the opener must not apply a new
  // configuration while it runs.
  if (cook) cook->LastPromotionPopAppName = chosen->appName;
  // A pop that ignored the cool-down neither counts towards the limit nor restarts the cool-down.
  if (!ignoreCD) AddPromotionWatchCount(chosen->appName);
  return true;
}

void PromotionManager::AddPromotionWatchCount(const std::string& appName) {
  auto* cook = Offers::Cook();
  if (!cook) return;
  cook->AddPromotionWatch(appName);
  cook->LastPromotionPopTime = Offers::DeviceNowMs();
}

bool PromotionManager::TryPlayPormotionApp(const PromotionApp* app) {
  if (!app || IsAppInstalled(*app)) return false;
  return Support::OpenBrowserUrl(app->url, "promotion");
}

}  // namespace Corvane
