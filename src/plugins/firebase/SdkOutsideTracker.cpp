/*
 * Passes the game's analytics events on to Firebase, Adjust and the social SDK, and exceptions to
 * crash reporting. It keeps no state of its own: every call looks up the plug-in or service again,
 * so one that appears later is picked up without registering. Calls whose target is absent or not
 * ready are dropped, not queued.
 */
#include "plugins/firebase/SdkOutsideTracker.h"

#include <map>
#include <sstream>

#include "platform/firebase/FirebaseService.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/adaptra/social/AdjustPlugin.h"

namespace Corvane {

namespace {

std::string Text(const CorvaneKit::TrackValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  // What is left is a double. The classic locale keeps the decimal point a "." and adds no digit
  // grouping on any device: 1234.5 becomes "1234.5". The stream's default precision gives six
  // significant digits, so 3.14159265 becomes "3.14159".
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::get<double>(value);
  return out.str();
}

}  // namespace

bool SdkOutsideTracker::HasFirebase() const { return Adaptra::SDK::GetInstance().firebasePlugin() != nullptr; }
bool SdkOutsideTracker::HasAdjust() const { return Adaptra::SDK::GetInstance().adjustPlugin() != nullptr; }
bool SdkOutsideTracker::FacebookAppEventsReady() const {
  return CorvaneKit::Social::SocialSdk::Instance().IsInitialized();
}
bool SdkOutsideTracker::FirebaseInitialized() const { return Adaptra::FirebaseState::Instance().Initialized.load(); }

void SdkOutsideTracker::FirebaseTrackEvent(const std::string& eventName,
                                           const std::optional<CorvaneKit::TrackParameters>& parameters) {
  Adaptra::FirebasePlugin* plugin = Adaptra::SDK::GetInstance().firebasePlugin();
  if (!plugin) return;
  // No parameters at all is passed on as a null pointer, while a list that is present but empty
  // arrives as a pointer to an empty EventParams.
  if (!parameters) {
    plugin->TrackEvent(eventName, nullptr);
    return;
  }
  Adaptra::EventParams params;
  // The visit hands over each value in its own type, so numbers stay numbers here; only the social
  // log below turns them into text.
  for (const auto& [name, value] : *parameters)
    std::visit([&, &name = name](const auto& v) { params.emplace_back(name, Adaptra::EventParamValue(v)); }, value);
  plugin->TrackEvent(eventName, &params);
}

void SdkOutsideTracker::AdjustTrackEvent(const std::string& eventName, std::uint64_t secondsInUTC,
                                         const std::string& info) {
  if (Adaptra::AdjustPlugin* adjust = Adaptra::SDK::GetInstance().adjustPlugin())
    adjust->TrackEvent(eventName, static_cast<std::int64_t>(secondsInUTC), info);
}

void SdkOutsideTracker::FacebookLogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                                            const std::optional<CorvaneKit::TrackParameters>& parameters) {
  auto& social = CorvaneKit::Social::SocialSdk::Instance();
  // Checked before the map is built, so an event that cannot be sent costs no conversion.
  if (!social.IsInitialized()) return;
  std::map<std::string, std::string> texts;
  if (parameters)
    for (const auto& [name, value] : *parameters) texts.emplace(name, Text(value));
  social.LogAppEvent(eventName, valueToSum, std::move(texts));
}

void SdkOutsideTracker::ReportException(const std::string& typeName, const std::string& message) {
  // An exception reported before the ready flag is set is lost, as nothing here stores it for
  // later.
  if (!FirebaseInitialized()) return;
  CorvaneKit::Firebase::FirebaseService::RecordException(typeName, message);
}

}  // namespace Corvane
