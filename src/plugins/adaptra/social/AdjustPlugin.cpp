/*
 * Passes events, ad revenue and session parameters to the attribution SDK and takes the
 * attribution result back. Initialize reads the plug-in's own event tokens and starts the SDK;
 * before it, names resolve only through the third-party tracking configuration. TrackEvent turns a
 * name into a token and its JSON text into parameters, adding revenue for a real purchase, and a
 * failure on the way drops the event with a warning. The attribution result arrives in a callback
 * and is stored under m_Lock, from where the getters return copies.
 */
#include "plugins/adaptra/social/AdjustPlugin.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "analytics/BIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/PluginsInfoManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Adaptra {

namespace {

namespace Attr = CorvaneKit::Attribution;
using Json = nlohmann::ordered_json;

constexpr const char* kAgentName = "Adjust";

// A property's text form: a text as it is, anything else as JSON.
std::string TextForm(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

double ParseDecimal(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) throw std::invalid_argument("price is not a number");
  const std::string& text = value.get_ref<const std::string&>();
  double parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("price is not a number");
  return parsed;
}

// Letter case does not matter, so "True" passes, but 1 and "1" throw and cost the caller the whole
// event.
bool ParseBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
  }
  throw std::invalid_argument("isTest is not a boolean");
}

// The result points into the given object and is valid only as long as that object lives.
const Json& Property(const Json& object, const char* key) {
  if (!object.contains(key)) throw std::invalid_argument(std::string("purchase without \"") + key + "\"");
  return object.at(key);
}

}  // namespace

// The handle holds a pointer to the plug-in without owning it; callbacks keep it weakly and find
// it empty once the destructor has reset it.
AdjustPlugin::AdjustPlugin() : m_Self(std::make_shared<AdjustPlugin*>(this)) {}

AdjustPlugin::~AdjustPlugin() {
  // Callbacks already running may still hold the plug-in; wait for them.
  m_Self.reset();
  // The wait has to follow the reset. The other way round, a callback could still lock the handle
  // after the wait had ended.
  Attr::AttributionSdk::Instance().WaitForCallbacks();
  if (auto* agent = m_Agent.Get()) engine::DestroyImmediate(agent);
}

void AdjustPlugin::Initialize() {
  m_ConfigInfo = PluginsInfoManager::Instance().GetPluginConfig<AdjustConfigInfo>(Constants::Adjust);
  // Throws before the agent object is created or the SDK is started, so a missing record leaves
  // neither behind.
  if (!m_ConfigInfo) throw std::runtime_error("the plug-in configuration has no \"Adjust\" record");
  m_MyDefine = PluginDefine(m_ConfigInfo->GetAppToken(), std::string(Constants::Adjust), "1.0");
  m_PluginDefine = *m_MyDefine;

  engine::GameObject* agent = engine::GameObject::Create(kAgentName);
  engine::DontDestroyOnLoad(agent);
  m_Agent = agent;

  Attr::Config config;
  config.appToken = m_ConfigInfo->GetAppToken();
  config.environment = Attr::Environment::Production;
  config.logLevel = Attr::LogLevel::Info;
  config.sendInBackground = false;
  config.eventBuffering = true;
  config.launchDeferredDeeplink = true;
  config.delayStartSeconds = 10;
  config.callbackTarget = kAgentName;
  config.logDelegate = [](const std::string& line) { engine::Debug::Log("Adjust: " + line); };
  config.eventSuccess = [](const std::string& token) { engine::Debug::Log("Adjust: event tracked " + token); };
  config.eventFailure = [](const std::string& token, const std::string& message) {
    engine::Debug::Log("Adjust: event failed " + token + ": " + message);
  };
  config.sessionSuccess = [] { engine::Debug::Log("Adjust: session tracked"); };
  config.sessionFailure = [](const std::string& message) { engine::Debug::Log("Adjust: session failed: " + message); };
  config.deferredDeeplink = [](const std::string& uri) { engine::Debug::Log("Adjust: deferred deep link " + uri); };
  // This callback reaches into the plug-in, so it goes through the weak handle; the logging ones
  // above capture nothing and need none.
  config.attributionChanged = [self = std::weak_ptr<AdjustPlugin*>(m_Self)](const Attr::AttributionData& data) {
    if (auto plugin = self.lock()) (*plugin)->OnAttributionChanged(data);
  };
  Attr::AttributionSdk::Instance().Start(std::move(config));
}

void AdjustPlugin::OnAttributionChanged(const Attr::AttributionData& attribution) {
  {
    // The lock covers only the stored data and is released before the event is sent. A later
    // attribution from another network replaces the data but keeps an invite code found earlier.
    std::lock_guard guard(m_Lock);
    attributionData = attribution;
    if (attribution.network == "Invite" && !attribution.clickLabel.empty()) inviteCode = attribution.clickLabel;
  }
  // The analytics queue takes events from any thread.
  CorvaneKit::BIManager::Instance().SendCommonGameEvent(
      CorvaneKit::Network::API::Protocol::BiEventCommon::COMMON_GAME_EVENT_TYPE_ADJUST_ID_UPDATED, {attribution.adid});
}

// An empty token counts as not found and moves the search on: first the plain configuration value,
// then the configuration's tracker token, then the third-party tracking entry. An empty result
// means the name is unknown everywhere.
std::string AdjustPlugin::GetTrackerToken(const std::string& name) const {
  if (m_ConfigInfo) {
    if (std::string token = m_ConfigInfo->GetValue(name); !token.empty()) return token;
    if (std::string token = m_ConfigInfo->GetTrackerToken(name); !token.empty()) return token;
  }
  if (auto entry = CorvaneKit::BIManager::Instance().GetThirdPartyTrackingConfig(name);
      entry && !entry->adjustEventToken.empty())
    return entry->adjustEventToken;
  return {};
}

void AdjustPlugin::TrackEvent(const std::string& eventName, std::int64_t /*secondsInUTC*/, const std::string& info) {
  const std::string token = GetTrackerToken(eventName);
  if (token.empty()) {
    engine::Debug::LogWarning("config not contain the event : " + eventName);
    return;
  }
  Attr::Event event;
  event.token = token;
  try {
    // Empty or malformed text throws here, so an event without parameters still has to pass "{}".
    const Json parameters = Json::parse(info);
    if (!parameters.is_object()) throw std::invalid_argument("the event information is not a JSON object");
    for (const auto& [key, value] : parameters.items()) event.partnerParameters.emplace_back(key, TextForm(value));
    // Without a loaded storage, or with player id 0, the event goes out without a playerId.
    if (auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
        common && common->PlayerId() != 0)
      event.callbackParameters.emplace_back("playerId", std::to_string(common->PlayerId()));
    // All four properties are read before the test flag is looked at, so a test purchase lacking
    // one is dropped too. A price of "4.99" with isTest "false" sets revenue to 4.99; with "true"
    // the event is still sent, carrying its partner parameters but no revenue.
    if (eventName == "purchase") {
      const double price = ParseDecimal(Property(parameters, "price"));
      const std::string currency = TextForm(Property(parameters, "currency"));
      const std::string transactionId = TextForm(Property(parameters, "transactionId"));
      const bool isTest = ParseBool(Property(parameters, "isTest"));
      if (!isTest) {
        event.revenue = price;
        event.currency = currency;
        event.transactionId = transactionId;
      }
    }
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("adjust send event invalid json ") + e.what());
    return;
  }
  Attr::AttributionSdk::Instance().TrackEvent(event);
}

// Skips the name lookup: the caller passes the token itself, and no parameters are attached.
void AdjustPlugin::TrackEventWithToken(const std::string& eventToken) {
  Attr::Event event;
  event.token = eventToken;
  Attr::AttributionSdk::Instance().TrackEvent(event);
}

void AdjustPlugin::TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                  const std::string& placement) {
  if (revenue < 0) return;
  Attr::AdRevenue record;
  record.source = kAdRevenueSource;
  record.revenue = revenue;
  record.currency = "USD";
  // Each call stands for one paid impression. Empty names below stay unset and are not sent as
  // empty texts.
  record.impressionsCount = 1;
  if (!network.empty()) record.network = network;
  if (!adUnit.empty()) record.adUnit = adUnit;
  if (!placement.empty()) record.placement = placement;
  Attr::AttributionSdk::Instance().TrackAdRevenue(record);
}

void AdjustPlugin::SetPartnerParameter(const std::string& key, const std::string& value) {
  Attr::AttributionSdk::Instance().AddSessionPartnerParameter(key, value);
}

// Sets a callback parameter; partner parameters go through SetPartnerParameter.
void AdjustPlugin::SetSessionParameter(const std::string& key, const std::string& value) {
  Attr::AttributionSdk::Instance().AddSessionCallbackParameter(key, value);
}

void AdjustPlugin::SetPushToken(const std::string& token) {
  // An empty token is ignored, so it cannot replace one set earlier.
  if (token.empty()) return;
  Attr::AttributionSdk::Instance().SetDeviceToken(token);
}

std::string AdjustPlugin::GetTrackeeID() { return Attr::AttributionSdk::Instance().GetAdid(); }
std::string AdjustPlugin::GetIdfa() { return Attr::AttributionSdk::Instance().GetIdfa(); }

// Copies under the lock, since the attribution callback may write at the same time. Empty until an
// "Invite" attribution with a click label has arrived.
std::optional<std::string> AdjustPlugin::GetInviteCode() const {
  std::lock_guard guard(m_Lock);
  return inviteCode;
}

std::optional<Attr::AttributionData> AdjustPlugin::GetAdjustAttribution() const {
  std::lock_guard guard(m_Lock);
  return attributionData;
}

// For an unknown name the token is empty and the result is the base URL alone.
std::string AdjustPlugin::GetTrackerUrl(const std::string& name) { return kTrackerBaseUrl + GetTrackerToken(name); }

// Drops only the definition. The SDK and the agent object stay, and events are still tracked; the
// agent goes in the destructor.
void AdjustPlugin::DisposePlugin(const std::string& /*pluginId*/) { m_MyDefine.reset(); }

}  // namespace Adaptra
