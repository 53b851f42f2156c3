#include "plugins/wrappers/DeepLinkPlugin.h"

#include "analytics/BIManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "platform/deeplink/DeepLinkReceiver.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"

namespace Corvane {

namespace {
using CommonEvent = CorvaneKit::BIManager::BiEventCommon;
using CorvaneKit::DeepLink::DeepLinkReceiver;
using CorvaneKit::DeepLink::LinkActivation;
}  // namespace

std::atomic<DeepLinkPlugin*> DeepLinkPlugin::instance{nullptr};
std::mutex DeepLinkPlugin::syslock;

DeepLinkPlugin& DeepLinkPlugin::Instance() {
  DeepLinkPlugin* plugin = instance.load(std::memory_order_acquire);
  if (plugin) return *plugin;
  std::lock_guard lock(syslock);
  plugin = instance.load(std::memory_order_relaxed);
  if (!plugin) {
    plugin = new DeepLinkPlugin();  // lives for the process
    instance.store(plugin, std::memory_order_release);
  }
  return *plugin;
}

void DeepLinkPlugin::Init() {
  std::lock_guard lock(syslock);
  if (subscription_ != 0) return;
  // The receiver calls on its own thread; the link is handled on the main thread.
  subscription_ = DeepLinkReceiver::AddLinkActivated([](const LinkActivation& link) {
    engine::MainThreadDispatcher::Post([link] { DeepLinkPlugin::Instance().Instance_LinkActivated(link); });
  });
  // A world reset empties the receiver; the next Init subscribes again.
  engine::World::AddResetHook([] {
    std::lock_guard reset(syslock);
    instance.load()->subscription_ = 0;
  });
}

void DeepLinkPlugin::Instance_LinkActivated(const LinkActivation& s) {
  std::string receiverMap;
  for (const auto& [name, value] : s.QueryString) receiverMap += name + "=" + value + ";";
  engine::Debug::Log("[deeplink] link activated: " + s.Uri + " query: " + s.RawQueryString + " map: " + receiverMap);
  if (s.RawQueryString.empty()) return;
  // The pairs as they stand (nothing is unescaped). The raw query comes
  // without its "?": one is put back in front, so that a "?" inside a value
  // does not cut off the pairs before it.
  CorvaneKit::NameValueCollection query = CorvaneKit::Utils::ParseQueryString("?" + s.RawQueryString);
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DeepLinkEvent>()->Data(&query).Trigger();
  engine::Preferences::SetString(kRawQueryKey, s.RawQueryString);
  CorvaneKit::BIManager::Instance().SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_DEEP_LINK,
                                                        {s.Uri, s.RawQueryString});
}

}  // namespace Corvane
