/*
 * Chooses which server announcement may pop for this player and keeps its picture ready.
 * GetUpdateInfo requests the list, OnAnnouncements tries the entries in server order, and the
 * first that passes GetOpenState stays in Data while LoadImage fetches its picture. The window
 * code asks GetOpenState again before opening, because level, time and player state can change in
 * between. OnWindowClosed ends the round by noting the time and releasing the picture.
 */
#include "lobby/news/NewEventModel.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "lobby/LobbyAccountSeams.h"
#include "lobby/news/WebPicture.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace {

using CorvaneKit::DebugUtil;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::Protocol::CListAnnouncements;
using CorvaneKit::Network::API::Protocol::SListAnnouncements;
using Json = nlohmann::ordered_json;

// Accepts only text that is a decimal integer from start to end: "12" gives 12 and "-3" gives -3,
// while "", "12a", " 12" and values beyond int64_t give nothing.
std::optional<int64_t> ParseInt(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Lets a rule write a number as 120 or as "120"; fractions, booleans and other JSON types give
// nothing.
std::optional<int64_t> IntOf(const Json& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_string()) return ParseInt(v.get_ref<const std::string&>());
  return std::nullopt;
}

// A rule that cannot be evaluated (wrong JSON type, too few numbers, a key
// or value that is no number) makes the announcement not match.
struct Unreadable {
  std::string why;
};

// Both ends are inclusive: [100, 200] matches an install time of 100 or 200 but not 201. Without
// loaded storage the install time counts as 0, which matches only a range starting at 0. Negative
// bounds are not unsigned numbers and therefore throw.
bool CreatedTimeRange(const Json& v) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_number_unsigned() || !v[1].is_number_unsigned())
    throw Unreadable{"createdTimeRange needs two unsigned numbers"};
  const auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  const uint64_t installedAt = common ? common->InstalledAt() : 0;
  return v[0].get<uint64_t>() <= installedAt && installedAt <= v[1].get<uint64_t>();
}

// The rule must equal the player's state, so false targets the players without the property rather
// than switching the rule off.
bool Flag(const Json& v, const char* key, bool actual) {
  if (!v.is_boolean()) throw Unreadable{std::string(key) + " is not a bool"};
  return v.get<bool>() == actual;
}

// Looks for the entry whose key is the current platform number. Entries are visited in the order
// of the text, so a malformed key throws only if it stands before the matching one.
bool MaxNativeVersion(const Json& v, int platform) {
  if (!v.is_object()) throw Unreadable{"maxNativeVersion is not an object"};
  for (const auto& [key, value] : v.items()) {
    const auto keyNumber = ParseInt(key);
    if (!keyNumber) throw Unreadable{"maxNativeVersion key " + key + " is no number"};
    if (*keyNumber != platform) continue;
    const auto version = IntOf(value);
    if (!version) throw Unreadable{"maxNativeVersion value for " + key + " is no number"};
    // The limit itself is excluded: with 120 in the rule, version code 119 matches and 120 does
    // not.
    return *version > CorvaneKit::CorvaneNativeBridge::GetVersionCode();
  }
  // No entry for this platform means no version limit on it.
  return true;
}

}  // namespace

NewEventModel::NewEventModel() = default;
NewEventModel::~NewEventModel() = default;

void NewEventModel::GetUpdateInfo() {
  // The reply may arrive after the model is gone, so the callback checks the reference before
  // using it.
  engine::Ref<NewEventModel> self(this);
  APIManager::Instance()->Send<CListAnnouncements, SListAnnouncements>(
      CListAnnouncements{},
      [self](const SListAnnouncements& reply) {
        if (NewEventModel* model = self.Get()) model->OnAnnouncements(reply);
      },
      [](auto code, const std::string& text, const SListAnnouncements*) {
        // A failed request only logs; Data and a held picture stay, so an earlier announcement can
        // still pop.
        DebugUtil::LogWarning("[announcement] request failed: {0} {1}",
                              CorvaneKit::Network::API::Protocol::EnumValueText(code), text);
      });
}

void NewEventModel::OnAnnouncements(const SListAnnouncements& reply) {
  for (const Announcement& candidate : reply.announcement()) {
    // GetOpenState judges whatever is in Data, so each candidate has to be stored there before it
    // is tested.
    Data = std::make_shared<Announcement>(candidate);
    if (GetOpenState()) {
      StartRoutine(LoadImage());
      return;
    }
  }
  // Without this, the last rejected candidate would remain as the current announcement. An empty
  // list also ends here.
  Data.reset();
}

bool NewEventModel::GetOpenState() {
  if (!Data) return false;
  const auto& global = Corvane::GameConfigManager::Instance()->GlobalConfig;
  if (!global) {
    DebugUtil::LogWarning("[announcement] no global configuration: no announcement pops");
    return false;
  }
  if (!CommonUtils::IsPassedLevel(global->AnouncementUnlockLevel())) return false;
  // Both the close time and now are server time, so a device clock set
  // forward or back neither skips nor stretches the cool-down.
  const uint64_t now = APIManager::Instance()->GetServerTime();
  // The close time is shared by all announcements, but the length of the wait comes from the one
  // being tested.
  const uint64_t cd = Data->cd_seconds();
  // Caps the conversion to milliseconds so that a huge number of seconds cannot wrap round to a
  // short wait.
  const uint64_t cdMs = cd > UINT64_MAX / 1000 ? UINT64_MAX : cd * 1000;
  // A negative time would turn into a huge unsigned one, so it is treated like 0: no window has
  // closed yet.
  const uint64_t last = LastPopWindowTime > 0 ? static_cast<uint64_t>(LastPopWindowTime) : 0;
  // A window closed at 1,000,000 with a cool-down of 60 seconds blocks until 1,060,000, and at
  // that moment the pop is allowed. If the sum would overflow, the cool-down counts as still
  // running.
  if (last > 0 && (cdMs > UINT64_MAX - last || now < last + cdMs)) return false;
  return MatchesPlayer(Data->player_condition());
}

// All rules present must match; absent keys set no condition and unknown keys are ignored, so "{}"
// matches everybody. The first mismatch returns at once, and a malformed rule after it is neither
// read nor logged.
bool NewEventModel::MatchesPlayer(const std::string& condition) {
  if (condition.empty()) return true;
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
  // catches.
  const Json rules = Json::parse(condition, nullptr, false);
  if (rules.is_discarded() || !rules.is_object()) {
    DebugUtil::LogWarning("[announcement] player_condition is not a JSON object: not shown");
    return false;
  }
  try {
    if (auto it = rules.find("createdTimeRange"); it != rules.end() && !CreatedTimeRange(*it)) return false;
    if (auto it = rules.find("isFacebook"); it != rules.end()) {
      const bool bound = Corvane::LobbyAccountHooks::HasBindFacebook();
      if (!Flag(*it, "isFacebook", bound)) return false;
    }
    if (auto it = rules.find("isPaid"); it != rules.end()) {
      const auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
      if (!Flag(*it, "isPaid", common && common->RevenueUSDCents() > 0)) return false;
    }
    const int platform = static_cast<int>(CorvaneKit::DeviceHelper::GetPlatform());
    if (auto it = rules.find("platform"); it != rules.end()) {
      // Unlike the version rule, this one takes only a JSON integer; a number in quotes is
      // unreadable.
      const auto wanted = it->is_number_integer() ? std::optional<int64_t>(it->get<int64_t>()) : std::nullopt;
      if (!wanted) throw Unreadable{"platform is not an integer"};
      if (*wanted != platform) return false;
    }
    if (auto it = rules.find("maxNativeVersion"); it != rules.end() && !MaxNativeVersion(*it, platform)) return false;
  } catch (const Unreadable& e) {
    DebugUtil::LogWarning("[announcement] {0}: not shown", e.why);
    return false;
  }
  return true;
}

engine::Routine NewEventModel::LoadImage() {
  // One picture and one download at a time: OmLoadImage covers the wait below, during which other
  // code can call this again.
  if (wwwImage || OmLoadImage || !Data) co_return;
  OmLoadImage = true;
  auto picture = std::make_unique<Corvane::WebPicture>(Data->img_url());
  Corvane::WebPicture* p = picture.get();
  // Polling Done() also finishes the transfer and builds the texture. The raw pointer stays valid
  // because the coroutine frame owns the picture until after the wait.
  co_await engine::WaitUntil{[p] { return p->Done(); }};
  if (p->Texture()) wwwImage = p->Texture();
  else DebugUtil::LogWarning("[announcement] picture download failed: {0}", p->Error());
  // Cleared after a failure too, so that a later call can try again.
  OmLoadImage = false;
  picture.reset();
}

// Falls back from the current locale to "en" and then to the plain message text. With texts for
// "en" and "de", a player using "fr" gets the "en" one.
std::string NewEventModel::GetCustomizeMsg() const {
  if (!Data) return {};
  const auto& infos = Data->locale_msg_infos();
  if (infos.empty()) return Data->msg_text();
  const std::string& code = Corvane::LocalizationManager::Instance().GetCurrentLocale();
  if (auto it = infos.find(code); it != infos.end()) return it->second;
  if (auto it = infos.find("en"); it != infos.end()) return it->second;
  return Data->msg_text();
}

// Data is kept, so the same announcement can pop again once its cool-down is over and a picture is
// held.
void NewEventModel::OnWindowClosed() {
  LastPopWindowTime = static_cast<int64_t>(APIManager::Instance()->GetServerTime());
  wwwImage.reset();
}
