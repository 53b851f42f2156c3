/*
 * Plays the part of an ad mediation SDK inside the process: calls are logged, ad units and views
 * change state, and listeners hear the outcome on a callback thread. Methods that touch State hold
 * mutex_ and hand events to Raise, which queues the handlers, so events arrive in the order they
 * were raised. For a full-screen ad the order is InitializeSdk with a key, LoadAd, then ShowAd;
 * answers come from per-format queues, then the control file, then defaults. Instance keeps one
 * object until a world reset deletes it.
 */
#include "platform/ads/MediationService.h"

#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ads/CallbackThread.h"

namespace CorvaneKit::Ads {

namespace {

// Sizes the arrays that Index subscripts with the enum's own value, so a format added to AdFormat
// must raise it too.
constexpr int kFormats = 4;
int Index(AdFormat format) { return static_cast<int>(format); }
bool IsFullScreen(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::Interstitial; }

std::atomic<MediationService*> g_instance{nullptr};
std::mutex g_instanceLock;

std::string PositionText(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopCenter: return "top_center";
    case AdViewPosition::Centered: return "centered";
    case AdViewPosition::BottomCenter: return "bottom_center";
  }
  return "bottom_center";
}

}  // namespace

std::string_view AdFormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
  }
  return "REWARDED";
}

// Read and written under mutex_, also from the callback thread.
struct MediationService::State {
  struct Unit {
    bool ready = false;
    std::map<std::string, std::string> extras;
  };
  // A full-screen ad that was shown but has not closed; FinishHeldShow needs both texts to build
  // the closing events.
  struct Held {
    std::string adUnitId, placement;
  };
  std::string sdkKey, userId;
  std::vector<std::string> testDevices;
  std::optional<bool> verbose;
  bool initialized = false;
  bool muted = false;
  std::vector<InitializedHandler> initListeners;
  std::map<std::pair<int, int>, std::vector<EventHandler>> listeners;
  // Keyed by format and ad unit id, so one id used for two formats makes two units.
  std::map<std::pair<int, std::string>, Unit> units;
  std::array<std::deque<LoadAnswer>, kFormats> loadAnswers;
  std::array<std::deque<ShowAnswer>, kFormats> showAnswers;
  ShowAnswer defaultShow = ShowAnswer::Complete;
  std::optional<LoadAnswer> fileLoad;
  std::optional<ShowAnswer> fileShow;
  std::optional<double> fileRevenue;
  double revenue = 0.01;
  std::string network = "LocalNetwork";
  bool clickWhileShowing = false;
  std::array<std::optional<Held>, kFormats> held;
  std::array<AdViewState, kFormats> views;
  std::vector<Call> calls;
};

// The first load avoids the lock once the service exists, and the second, under the lock, keeps
// two threads from both creating one. A world reset deletes the object, so callers should ask
// again rather than keep the reference.
MediationService& MediationService::Instance() {
  if (MediationService* current = g_instance.load()) return *current;
  std::lock_guard guard(g_instanceLock);
  if (MediationService* current = g_instance.load()) return *current;
  auto* created = new MediationService();
  g_instance = created;
  // Tests start from a fresh world; the service's state goes with it.
  engine::World::AddResetHook([] {
    std::lock_guard lock(g_instanceLock);
    delete g_instance.exchange(nullptr);
  });
  return *created;
}

MediationService::MediationService()
    : state_(std::make_unique<State>()), thread_(std::make_unique<CallbackThread>("ad mediation")) {}

// Events still queued are dropped rather than delivered, since CallbackThread clears its queue
// when destroyed.
MediationService::~MediationService() {
  thread_.reset();  // joins the callback thread before the state goes
}

std::optional<MediationService::LoadAnswer> MediationService::ParseLoadAnswer(std::string_view text) {
  if (text == "loaded") return LoadAnswer::Loaded;
  if (text == "fail") return LoadAnswer::Fail;
  return std::nullopt;
}

// Silent and Hold have no text, so the control file cannot pick them; QueueShowAnswer and
// SetDefaultShowAnswer can.
std::optional<MediationService::ShowAnswer> MediationService::ParseShowAnswer(std::string_view text) {
  if (text == "complete") return ShowAnswer::Complete;
  if (text == "close_early") return ShowAnswer::CloseEarly;
  if (text == "display_fail") return ShowAnswer::DisplayFail;
  return std::nullopt;
}

std::filesystem::path MediationService::ControlFile() {
  return engine::Application::PersistentDataPath() / "ad_mediation_control.json";
}

// Runs on each full-screen LoadAd and ShowAd, so an edit to the file counts from the next call.
// Clearing the three values first means a removed file or key falls back to the defaults. {"load":
// "fail", "revenue": 0.05} sets fileLoad and fileRevenue and leaves fileShow empty.
void MediationService::ReadControl() {
  // Called with mutex_ held.
  state_->fileLoad.reset();
  state_->fileShow.reset();
  state_->fileRevenue.reset();
  std::error_code ec;
  const auto path = ControlFile();
  if (!std::filesystem::exists(path, ec)) return;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the warning below.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogWarning("[ad mediation] control file is not a JSON object; ignored");
    return;
  }
  if (auto it = json.find("load"); it != json.end() && it->is_string()) {
    state_->fileLoad = ParseLoadAnswer(it->get<std::string>());
    if (!state_->fileLoad) engine::Debug::LogWarning("[ad mediation] control file: unknown load answer");
  }
  if (auto it = json.find("show"); it != json.end() && it->is_string()) {
    state_->fileShow = ParseShowAnswer(it->get<std::string>());
    if (!state_->fileShow) engine::Debug::LogWarning("[ad mediation] control file: unknown show answer");
  }
  if (auto it = json.find("revenue"); it != json.end() && it->is_number()) state_->fileRevenue = it->get<double>();
}

void MediationService::AddSdkInitializedListener(InitializedHandler handler) {
  if (!handler) return;
  std::lock_guard lock(mutex_);
  state_->initListeners.push_back(std::move(handler));
}

void MediationService::AddListener(AdFormat format, AdEvent event, EventHandler handler) {
  if (!handler) return;
  std::lock_guard lock(mutex_);
  state_->listeners[{Index(format), static_cast<int>(event)}].push_back(std::move(handler));
}

// Callers hold mutex_. Calls are logged before they are checked, so refused ones appear too.
void MediationService::Record(Call call) { state_->calls.push_back(std::move(call)); }

void MediationService::SetSdkKey(std::string sdkKey) {
  std::lock_guard lock(mutex_);
  state_->sdkKey = std::move(sdkKey);
  Record({"setSdkKey", AdFormat::Rewarded, {}, {}, {}});
}

void MediationService::InitializeSdk() {
  std::lock_guard lock(mutex_);
  Record({"initialize", AdFormat::Rewarded, {}, {}, {}});
  if (state_->sdkKey.empty()) {
    engine::Debug::LogWarning("[ad mediation] initialise without an SDK key: the SDK stays uninitialised");
    return;
  }
  // initialized changes only when this job runs, so a LoadAd straight after InitializeSdk can
  // still fail as uninitialised; WaitIdle closes that gap.
  thread_->Post([this] { RaiseInitialized(); });
}

void MediationService::RaiseInitialized() {
  std::vector<InitializedHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    state_->initialized = true;
    // Copied so the handlers run without mutex_, which must be free for a handler to call LoadAd
    // or another method here.
    handlers = state_->initListeners;
  }
  for (auto& handler : handlers) handler();
}

bool MediationService::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return state_->initialized;
}

void MediationService::SetVerboseLogging(bool verbose) {
  std::lock_guard lock(mutex_);
  state_->verbose = verbose;
}

void MediationService::SetUserId(std::string userId) {
  std::lock_guard lock(mutex_);
  Record({"setUserId", AdFormat::Rewarded, {}, userId, {}});
  state_->userId = std::move(userId);
}

void MediationService::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) {
  std::lock_guard lock(mutex_);
  state_->testDevices = std::move(ids);
}

void MediationService::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  state_->muted = muted;
}

bool MediationService::IsMuted() const {
  std::lock_guard lock(mutex_);
  return state_->muted;
}

// Callers hold mutex_, since the network name is read here, and pass 0 as revenue for every event
// but RevenuePaid.
AdInfo MediationService::Info(AdFormat format, const std::string& adUnitId, const std::string& placement,
                              double revenue) const {
  return AdInfo{adUnitId, std::string(AdFormatLabel(format)), state_->network, placement, revenue};
}

void MediationService::Raise(AdFormat format, AdEvent event, AdEventArgs args) {
  // Called with mutex_ held: the handlers are taken now, delivered in order on the callback thread.
  auto it = state_->listeners.find({Index(format), static_cast<int>(event)});
  if (it == state_->listeners.end() || it->second.empty()) return;
  // The job owns copies of the handlers and arguments, so a listener added later does not hear
  // this event, and SetRevenue cannot alter it.
  thread_->Post([handlers = it->second, args = std::move(args)] {
    for (const auto& handler : handlers) handler(args);
  });
}

MediationService::LoadAnswer MediationService::NextLoadAnswer(AdFormat format) {
  auto& queue = state_->loadAnswers[Index(format)];
  if (!queue.empty()) {
    LoadAnswer answer = queue.front();
    queue.pop_front();
    return answer;
  }
  // With Fail queued once and no control file, the first load fails and the second loads.
  return state_->fileLoad.value_or(LoadAnswer::Loaded);
}

MediationService::ShowAnswer MediationService::NextShowAnswer(AdFormat format) {
  auto& queue = state_->showAnswers[Index(format)];
  if (!queue.empty()) {
    ShowAnswer answer = queue.front();
    queue.pop_front();
    return answer;
  }
  return state_->fileShow.value_or(state_->defaultShow);
}

void MediationService::LoadAd(AdFormat format, const std::string& adUnitId) {
  std::lock_guard lock(mutex_);
  Record({"load", format, adUnitId, {}, {}});
  // Banner and MRec calls are logged and go no further; those formats work through CreateAdView.
  if (!IsFullScreen(format)) return;
  ReadControl();
  const AdInfo info = Info(format, adUnitId, {}, 0);
  // Checked before an answer is taken, so a load made too early leaves the queued answers for
  // later loads.
  if (!state_->initialized) {
    Raise(format, AdEvent::LoadFailed, {adUnitId, info, {-5, "SDK not initialized"}});
    return;
  }
  // A failed load leaves ready as it was, so an ad loaded earlier for this unit can still be
  // shown.
  if (NextLoadAnswer(format) == LoadAnswer::Fail) {
    Raise(format, AdEvent::LoadFailed, {adUnitId, info, {204, "No Fill"}});
    return;
  }
  // Set before the event goes out, so a Loaded handler can find the ad ready and show it.
  state_->units[{Index(format), adUnitId}].ready = true;
  Raise(format, AdEvent::Loaded, {adUnitId, info, {}});
}

bool MediationService::IsAdReady(AdFormat format, const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  auto it = state_->units.find({Index(format), adUnitId});
  return it != state_->units.end() && it->second.ready;
}

// With a ready Rewarded ad and the answer Complete, the events are Displayed, RevenuePaid, Clicked
// if switched on, RewardReceived, Hidden. CloseEarly leaves out RewardReceived, DisplayFail raises
// DisplayFailed alone, Hold stops before the reward, and Silent raises nothing.
void MediationService::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) {
  std::lock_guard lock(mutex_);
  Record({"show", format, adUnitId, placement, customData});
  if (!IsFullScreen(format)) return;
  ReadControl();
  auto it = state_->units.find({Index(format), adUnitId});
  const bool ready = it != state_->units.end() && it->second.ready;
  const AdInfo info = Info(format, adUnitId, placement, 0);
  // One ad per format may be open, so a held Interstitial does not block a Rewarded show. A
  // refusal takes no answer and leaves ready untouched.
  if (!ready || state_->held[Index(format)]) {
    Raise(format, AdEvent::DisplayFailed, {adUnitId, info, {-23, ready ? "Ad already showing" : "Ad not ready"}});
    return;
  }
  const ShowAnswer answer = NextShowAnswer(format);
  it->second.ready = false;  // a loaded ad shows once
  if (answer == ShowAnswer::DisplayFail) {
    Raise(format, AdEvent::DisplayFailed, {adUnitId, info, {-4205, "Ad display failed"}});
    return;
  }
  if (answer == ShowAnswer::Silent) {
    state_->held[Index(format)] = State::Held{adUnitId, placement};
    return;
  }
  Raise(format, AdEvent::Displayed, {adUnitId, info, {}});
  // The file's revenue wins over SetRevenue's, even when it is 0, since value_or tests presence
  // and not size.
  Raise(format, AdEvent::RevenuePaid,
        {adUnitId, Info(format, adUnitId, placement, state_->fileRevenue.value_or(state_->revenue)), {}});
  if (state_->clickWhileShowing) Raise(format, AdEvent::Clicked, {adUnitId, info, {}});
  if (answer == ShowAnswer::Hold) {
    state_->held[Index(format)] = State::Held{adUnitId, placement};
    return;
  }
  // An interstitial gives no reward, so Complete and CloseEarly raise the same events for it.
  if (answer == ShowAnswer::Complete && format == AdFormat::Rewarded)
    Raise(format, AdEvent::RewardReceived, {adUnitId, info, {}});
  Raise(format, AdEvent::Hidden, {adUnitId, info, {}});
}

// Closes what Hold or Silent left open; false when the format has nothing open. After Silent the
// listeners get Hidden without an earlier Displayed.
bool MediationService::FinishHeldShow(AdFormat format, bool rewarded) {
  std::lock_guard lock(mutex_);
  auto& held = state_->held[Index(format)];
  if (!held) return false;
  const AdInfo info = Info(format, held->adUnitId, held->placement, 0);
  if (rewarded && format == AdFormat::Rewarded) Raise(format, AdEvent::RewardReceived, {held->adUnitId, info, {}});
  Raise(format, AdEvent::Hidden, {held->adUnitId, info, {}});
  // Comes last because the events above read their ad unit id through held.
  held.reset();
  return true;
}

void MediationService::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                              std::string value) {
  std::lock_guard lock(mutex_);
  Record({"extra", format, adUnitId, key, value});
  // Creates the unit when needed, with ready false, so extras can be set before the first load.
  state_->units[{Index(format), adUnitId}].extras[key] = std::move(value);
}

// One view exists per format: a second call replaces the id and position but keeps the placement,
// colour and shown flag.
void MediationService::CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
  std::lock_guard lock(mutex_);
  Record({"createView", format, adUnitId, PositionText(position), {}});
  if (IsFullScreen(format) || adUnitId.empty()) return;
  auto& view = state_->views[Index(format)];
  view.adUnitId = adUnitId;
  view.created = true;
  view.position = position;
  // A view made before initialisation is kept but raises nothing here; RefreshAdView can raise its
  // events later.
  if (!state_->initialized) return;
  Raise(format, AdEvent::Loaded, {adUnitId, Info(format, adUnitId, view.placement, 0), {}});
  Raise(format, AdEvent::RevenuePaid, {adUnitId, Info(format, adUnitId, view.placement, state_->revenue), {}});
}

// Raises the same two events as a new view, with the revenue from SetRevenue; ReadControl is not
// used for views.
bool MediationService::RefreshAdView(AdFormat format) {
  std::lock_guard lock(mutex_);
  if (IsFullScreen(format)) return false;
  auto& view = state_->views[Index(format)];
  if (!view.created) return false;
  Raise(format, AdEvent::Loaded, {view.adUnitId, Info(format, view.adUnitId, view.placement, 0), {}});
  Raise(format, AdEvent::RevenuePaid,
        {view.adUnitId, Info(format, view.adUnitId, view.placement, state_->revenue), {}});
  return true;
}

void MediationService::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) {
  std::lock_guard lock(mutex_);
  std::ostringstream text;
  text << r << ',' << g << ',' << b << ',' << a;
  Record({"bannerColor", AdFormat::Banner, adUnitId, text.str(), {}});
  state_->views[Index(AdFormat::Banner)].background = {r, g, b, a};
}

void MediationService::SetBannerPlacement(const std::string& adUnitId, std::string placement) {
  std::lock_guard lock(mutex_);
  Record({"bannerPlacement", AdFormat::Banner, adUnitId, placement, {}});
  // Kept whether or not a banner exists, so a placement set first appears in the events
  // CreateAdView raises.
  state_->views[Index(AdFormat::Banner)].placement = std::move(placement);
}

void MediationService::ShowAdView(AdFormat format, const std::string& adUnitId) {
  std::lock_guard lock(mutex_);
  Record({"showView", format, adUnitId, {}, {}});
  auto& view = state_->views[Index(format)];
  if (!IsFullScreen(format) && view.created && view.adUnitId == adUnitId) view.shown = true;
}

void MediationService::HideAdView(AdFormat format, const std::string& adUnitId) {
  std::lock_guard lock(mutex_);
  Record({"hideView", format, adUnitId, {}, {}});
  auto& view = state_->views[Index(format)];
  if (!IsFullScreen(format) && view.adUnitId == adUnitId) view.shown = false;
}

void MediationService::UpdateAdViewPosition(AdFormat format, const std::string& adUnitId, float x, float y) {
  std::lock_guard lock(mutex_);
  std::ostringstream text;
  text << x << ',' << y;
  Record({"moveView", format, adUnitId, text.str(), {}});
  auto& view = state_->views[Index(format)];
  if (!IsFullScreen(format) && view.adUnitId == adUnitId) view.movedTo = std::make_pair(x, y);
}

void MediationService::SetBannerWidth(const std::string& adUnitId, float width) {
  std::lock_guard lock(mutex_);
  // to_string writes six decimals, so a width of 320 is logged as "320.000000".
  Record({"bannerWidth", AdFormat::Banner, adUnitId, std::to_string(width), {}});
  auto& view = state_->views[Index(AdFormat::Banner)];
  if (view.adUnitId == adUnitId) view.width = width;
}

void MediationService::QueueLoadAnswer(AdFormat format, LoadAnswer answer) {
  std::lock_guard lock(mutex_);
  state_->loadAnswers[Index(format)].push_back(answer);
}

void MediationService::QueueShowAnswer(AdFormat format, ShowAnswer answer) {
  std::lock_guard lock(mutex_);
  state_->showAnswers[Index(format)].push_back(answer);
}

void MediationService::SetDefaultShowAnswer(ShowAnswer answer) {
  std::lock_guard lock(mutex_);
  state_->defaultShow = answer;
}

void MediationService::SetRevenue(double revenue, std::string networkName) {
  std::lock_guard lock(mutex_);
  state_->revenue = revenue;
  state_->network = std::move(networkName);
}

void MediationService::SetClickWhileShowing(bool click) {
  std::lock_guard lock(mutex_);
  state_->clickWhileShowing = click;
}

// Takes no mutex_, as the handlers it waits for may need that lock.
bool MediationService::WaitIdle(std::chrono::milliseconds timeout) { return thread_->WaitIdle(timeout); }

std::vector<MediationService::Call> MediationService::Calls() const {
  std::lock_guard lock(mutex_);
  return state_->calls;
}

// setSdkKey, initialize and setUserId are counted under Rewarded, the format they are logged with.
int MediationService::CountCalls(std::string_view op, AdFormat format) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& call : state_->calls)
    if (call.op == op && call.format == format) ++count;
  return count;
}

std::string MediationService::SdkKey() const {
  std::lock_guard lock(mutex_);
  return state_->sdkKey;
}

std::string MediationService::UserId() const {
  std::lock_guard lock(mutex_);
  return state_->userId;
}

std::vector<std::string> MediationService::TestDeviceAdvertisingIdentifiers() const {
  std::lock_guard lock(mutex_);
  return state_->testDevices;
}

std::optional<bool> MediationService::VerboseLogging() const {
  std::lock_guard lock(mutex_);
  return state_->verbose;
}

std::map<std::string, std::string> MediationService::LocalExtraParameters(AdFormat format,
                                                                          const std::string& adUnitId) const {
  std::lock_guard lock(mutex_);
  // find adds no unit, unlike operator[], so asking about an unknown id leaves the state
  // unchanged.
  auto it = state_->units.find({Index(format), adUnitId});
  return it == state_->units.end() ? std::map<std::string, std::string>{} : it->second.extras;
}

MediationService::AdViewState MediationService::AdView(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return state_->views[Index(format)];
}

}  // namespace CorvaneKit::Ads
