/*
 * Keeps a local copy of the server's persona and sorts the player into a purchase group. Init()
 * loads the cached persona first, so there is one to show while the request runs or if it fails,
 * then starts a sync, an upload and a first grouping. After that Update() repeats the work on two
 * timers. Replies arrive later through callbacks, and `syncLock` keeps a second sync from starting
 * before the first is answered. The group is decided in `m_PlayerType` from stored values and
 * remote flags, and a campaign override may replace it unless the player counts as paying.
 */
#include "config/PlayerPropertiesManager.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

#include "config/ChangeableConfig.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "protocol/others.proto.h"
#include "protocol/personas_api.proto.h"
#include "protocol/personas_common.proto.h"
#include "platform/RemoteConfig.h"
#include "sdk/Ciphers.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::PlayerProperties {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;


// The switch has no default, so a compiler can warn when an enumerator is added; a value outside
// the list also ends up as "Unknown".
const char* NetworkName(DeviceHelper::NetworkStatus status) {
  switch (status) {
    case DeviceHelper::NetworkStatus::NoNetwork: return "NoNetwork";
    case DeviceHelper::NetworkStatus::Cellular: return "Cellular";
    case DeviceHelper::NetworkStatus::Wifi: return "Wifi";
    case DeviceHelper::NetworkStatus::Unknown: break;
  }
  return "Unknown";
}

std::string Squeezed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The casts to unsigned char are required: isspace and tolower are undefined for negative
  // values, which a plain char can hold for bytes of non-ASCII text.
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Defined here with the destructor because the header only forward-declares Personas, and
// unique_ptr needs the complete type to delete it. The object is created once and later only
// assigned to, so PlayerProperties() can dereference it without a check.
PlayerPropertiesManager::PlayerPropertiesManager() : personas(std::make_unique<P::Personas>()) {}
PlayerPropertiesManager::~PlayerPropertiesManager() = default;

bool PlayerPropertiesManager::PlayerPurchaseTypeMarketingOverride() const {
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  return common && common->AdsUserGroupMarketingOverride();
}

void PlayerPropertiesManager::Init(std::function<void(bool)> callback) {
  Load();
  Sync(std::move(callback));
  Upload();
  FetchPlayerPurchaseType();
}

void PlayerPropertiesManager::Load() {
  if (!engine::Preferences::HasKey(PLAYER_PROPERTIES_KEY)) return;
  // Parsed into a local message first, so unreadable bytes leave the current persona untouched.
  auto bytes = Base64::Decode(engine::Preferences::GetString(PLAYER_PROPERTIES_KEY));
  P::Personas stored;
  if (!bytes || !stored.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
    // The next sync stores the server's again.
    CorvaneKit::GameLog::LogWarning("[persona] the stored persona is unreadable; dropped");
    engine::Preferences::DeleteKey(PLAYER_PROPERTIES_KEY);
    engine::Preferences::Save();
    return;
  }
  *personas = std::move(stored);
}

void PlayerPropertiesManager::Save() {
  // Base64 turns the binary wire form into plain text that a string preference can hold.
  const std::string wire = personas->SerializeAsString();
  engine::Preferences::SetString(PLAYER_PROPERTIES_KEY, Base64::Encode(AsBytes(wire)));
  engine::Preferences::Save();
}

void PlayerPropertiesManager::Sync(std::function<void(bool)> callback) {
  // A call during a running sync is not queued: its callback gets false at once, whatever the
  // running request later brings.
  if (syncLock) {
    if (callback) callback(false);
    return;
  }
  syncLock = true;
  Asset::ChangeableConfig::Instance().FetchDataAsync(false);
  // Both reply handlers need the callback, so they share one copy of it.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
  APIManager::Instance()->Send<P::CGetPersonas, P::SGetPersonas>(
      P::CGetPersonas(),
      [this, shared](const P::SGetPersonas& reply) {
        if (!reply.has_personas()) {
          // Nothing to keep: the cached persona stays.
          CorvaneKit::GameLog::LogWarning("[persona] the server sent no persona; the cached one stays");
          syncLock = false;
          if (*shared) (*shared)(false);
          return;
        }
        *personas = reply.personas();
        // The persona is stored, the lock released and `isInitialized` set before the callback
        // runs, so the callback sees the finished state and may itself start another sync.
        Save();
        syncLock = false;
        // Set only by a successful sync; loading the cached persona does not count.
        isInitialized = true;
        if (*shared) (*shared)(true);
      },
      [this, shared](ErrorCode, const std::string& message, const P::SGetPersonas*) {
        CorvaneKit::GameLog::LogError("[persona] sync failed: " + message);
        syncLock = false;
        if (*shared) (*shared)(false);
      });
}

void PlayerPropertiesManager::Upload() {
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  if (!common) return;
  P::CUpdatePersonas request;
  try {
    P::Personas& p = *request.mutable_personas();
    // Leaves a field unset when the client has no value for it, instead of sending an empty text.
    auto setIf = [](const std::string& value, auto setter) {
      if (!value.empty()) setter(value);
    };
    // In field order; only what the client itself knows.
    p.set_player_id(common->PlayerId());
    p.set_player_type(Network::API::AccountLink::HasBindFacebook() ? 1 : 0);
    setIf(common->Country(), [&](const std::string& v) { p.set_country(v); });
    p.set_platform("android");
    p.set_installed_at(common->InstalledAt());
    setIf(common->NaviveVersion(), [&](const std::string& v) { p.set_client_version(v); });
    setIf(common->ResVersion(), [&](const std::string& v) { p.set_res_version(v); });
    setIf(common->DeviceId(), [&](const std::string& v) { p.set_device_id(v); });
    p.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
    p.set_device_model(DeviceHelper::GetDeviceModel());
    p.set_device_type(DeviceHelper::GetDeviceType());
    p.set_device_os_version(DeviceHelper::GetOSVersion());
    p.set_device_language(DeviceHelper::GetLanguage());
    p.set_network_type(NetworkName(DeviceHelper::GetNetworkStatus()));
    setIf(common->Email(), [&](const std::string& v) { p.set_email(v); });
    setIf(common->FacebookEmail(), [&](const std::string& v) { p.set_facebook_email(v); });
    setIf(common->FacebookName(), [&](const std::string& v) { p.set_facebook_name(v); });
    setIf(common->FacebookId(), [&](const std::string& v) { p.set_facebook_id(v); });
  } catch (const std::exception& e) {
    // This upload is dropped; the next attempt comes with the timer or another explicit call.
    CorvaneKit::GameLog::LogError(std::string("[persona] the upload cannot be built: ") + e.what());
    return;
  }
  APIManager::Instance()->Send<P::CUpdatePersonas, P::SUpdatePersonas>(
      request, {}, [](ErrorCode, const std::string& message, const P::SUpdatePersonas*) {
        CorvaneKit::GameLog::LogError("[persona] upload failed: " + message);
      });
}

void PlayerPropertiesManager::ManualUpload() {
  // Restarts the interval, so the next timed upload is a full UPLOAD_INTERVAL away.
  uploadTimer = 0;
  Upload();
}

// Sources are tried from strongest to weakest: recorded revenue, a stored marketing override, then
// the remote flags. When none of them decides, the type keeps its earlier value, which starts as
// the stored group.
void PlayerPropertiesManager::FetchPlayerPurchaseType() {
  if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
    // Only fills a gap, so a group worked out earlier in this run is not overwritten by the stored
    // one.
    if (m_PlayerType == PlayerPurchaseType::UNKNOWN)
      m_PlayerType = static_cast<PlayerPurchaseType>(common->AdsPredictUserGroup());
    if (common->RevenueUSDCents() != 0) {
      m_PlayerType = PlayerPurchaseType::PAID;
      return;
    }
    if (common->AdsUserGroupMarketingOverride() && common->AdsPredictUserGroup() > 0) {
      m_PlayerType = static_cast<PlayerPurchaseType>(common->AdsPredictUserGroup());
      return;
    }
  }
  if (!FirebaseState::Initialized) return;
  // The values as they stand; the fetch's results count from the next call.
  Asset::ChangeableConfig::Instance().FetchDataAsync(false);
  // The flags are asked from most to least likely and the first true one wins; if all are false
  // the type stays as it is.
  if (RemoteConfig::GetBool("purchase_probability_most_likely"))
    m_PlayerType = PlayerPurchaseType::HIGH_POSSIBILITY_TO_PAY;
  else if (RemoteConfig::GetBool("purchase_probability_middle"))
    m_PlayerType = PlayerPurchaseType::LOW_POSSIBILITY_TO_PAY;
  else if (RemoteConfig::GetBool("purchase_probability_least_likely"))
    m_PlayerType = PlayerPurchaseType::NO_POSSIBILITY_TO_PAY;
}

// For example "Summer Sale_US" becomes "summersale_us", which contains "SUMMER sale" squeezed to
// "summersale". An empty or all-blank `b` is found in every `a`.
bool PlayerPropertiesManager::fuzzyContains(std::string_view a, std::string_view b) {
  return Squeezed(a).find(Squeezed(b)) != std::string::npos;
}

void PlayerPropertiesManager::FetchMarketingOverrides(std::function<void(std::int32_t)> callback) {
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  // Copied, since the reply handler compares against it after this function has returned.
  const std::string campaign = common ? common->Marketing->Campaign() : std::string();
  if (campaign.empty()) {
    if (callback) callback(static_cast<std::int32_t>(PlayerPurchaseType::UNKNOWN));
    return;
  }
  auto shared = std::make_shared<std::function<void(std::int32_t)>>(std::move(callback));
  auto answer = [shared](std::int32_t group) {
    if (*shared) (*shared)(group);
  };
  P::CGetConfig request;
  request.set_route("campaigns_group");
  APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [campaign, answer](const P::SGetConfig& reply) {
        const std::string& text = reply.config().json();
        if (text.empty()) return answer(0);
        // A table that cannot be read ends the handling without an answer; the
        // request layer reports the error. Its members are gone through in the
        // order the table lists them (the first match wins).
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!table.is_object()) throw std::runtime_error("the campaign table is not a JSON object");
        for (auto it = table.begin(); it != table.end(); ++it) {
          if (!fuzzyContains(campaign, it.key())) continue;
          // Read as a 32-bit whole number: anything else is an error, not a skip.
          const bool whole = it->is_number_unsigned()
                                 ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                 : it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN &&
                                       it->get<std::int64_t>() <= INT32_MAX;
          if (!whole) throw std::runtime_error("the campaign table's \"" + it.key() + "\" is no whole number");
          const auto value = static_cast<std::int32_t>(it->get<std::int64_t>());
          // A match with 0 or a negative number does not end the search. With campaign "us_summer"
          // and the table {"summer": 0, "us": 3}, "summer" is passed over and the answer is 3.
          if (value >= 1) return answer(value);
        }
        answer(0);
      },
      [answer](ErrorCode, const std::string& message, const P::SGetConfig*) {
        CorvaneKit::GameLog::LogError("[persona] campaign table request failed: " + message);
        answer(0);
      });
}

void PlayerPropertiesManager::OverrideStep(std::int32_t group) {
  // Checked again here because the type may have become PAID while the request was running.
  if (group < 1 || m_PlayerType == PlayerPurchaseType::PAID) return;
  m_PlayerType = static_cast<PlayerPurchaseType>(group);
  if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
    // Stored together with the flag, so that FetchPlayerPurchaseType() returns to this group on
    // later calls instead of asking the remote flags.
    common->AdsPredictUserGroup = group;
    common->AdsUserGroupMarketingOverride = true;
  }
}

void PlayerPropertiesManager::Update() {
  const float dt = engine::Time::DeltaTime();
  syncTimer += dt;
  uploadTimer += dt;
  if (syncTimer >= SYNC_INTERVAL) {
    // Set to zero rather than reduced by the interval, so a long frame causes one sync and not
    // several in a row.
    syncTimer = 0;
    Sync();
    FetchPlayerPurchaseType();
    // A paying player needs no override, and the upload waits for the next frame.
    if (m_PlayerType == PlayerPurchaseType::PAID) return;
    FetchMarketingOverrides([this](std::int32_t group) { OverrideStep(group); });
  }
  if (uploadTimer >= UPLOAD_INTERVAL) {
    uploadTimer = 0;
    Upload();
  }
}

}  // namespace CorvaneKit::Network::PlayerProperties
