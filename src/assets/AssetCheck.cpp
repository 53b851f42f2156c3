/*
 * Checks the game's asset bundles in a scene of its own, and holds the tap counter that opens that
 * scene. CheckStart swaps the packed scene in; Start then launches Check, which awaits its steps
 * one after another: version files, packed bundles copied out and opened, remote bundles
 * downloaded and opened. The steps share the two version objects, the log text and two flags: fail
 * turns the closing line red, while stepOk set to false skips the steps still to come. The version
 * step has to run first, because the later ones read what it stores.
 */
#include "assets/AssetCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "assets/AssetBundle.h"
#include "assets/AssetConfigController.h"
#include "assets/AssetText.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "platform/HttpClient.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"

namespace CorvaneKit::Asset {

ENGINE_REGISTER_COMPONENT(AssetCheck);
ENGINE_REGISTER_COMPONENT(EnterAssetCheck);

namespace {

namespace fs = std::filesystem;

// One decimal with no percent sign, which callers add themselves: 3 of 8 bundles is 37.5 and gives
// "37.5".
std::string Percent(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}


// The component types a layout names that no registered class answers, and the
// name of the object that holds the first of them.
bool HasMissingComponent(const nlohmann::json& node, std::string& where) {
  if (!node.is_object()) return false;
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps) {
      // A component entry that is not an object, or has no string "type", counts as missing too.
      // The end iterator stands for "no type found", so the test below handles both cases without
      // reading through it.
      const auto type = c.is_object() ? c.find("type") : c.end();
      if (type == c.end() || !type->is_string() || !engine::ComponentRegistry::Has(type->get<std::string>())) {
        where = node.value("name", std::string("?"));
        return true;
      }
    }
  // An object's own components are looked at before its children, so `where` names the first
  // offender from the top down and the search stops there.
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children)
      if (HasMissingComponent(child, where)) return true;
  return false;
}

}  // namespace

void AssetCheck::CheckStart() {
  auto packed = engine::Resources::Locate("Android/AssetCheck");
  if (!packed) {
    ConfirmWindowEvent::UIData data;
    data.DescString = "Not supported on the current platform";
    EventManager::Instance().Trigger<ConfirmWindowEvent>()->Data(std::move(data)).Trigger();
    return;
  }
  // The packed scene opens before the game is torn down: a damaged one leaves
  // the game running and says so.
  std::ifstream in(*packed, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::shared_ptr<AssetBundle> opened = AssetBundle::LoadFromMemory(std::move(bytes), "assetcheck");
  if (!opened) {
    engine::Debug::LogError("AssetCheck: the packed check scene " + packed->string() + " does not open");
    ConfirmWindowEvent::UIData data;
    data.DescString = "The asset check cannot start: its scene is damaged";
    EventManager::Instance().Trigger<ConfirmWindowEvent>()->Data(std::move(data)).Trigger();
    return;
  }
  // From here on the game is given up: the clear event goes out first, then the loaded resources
  // are cleared, and the new scene is loaded last.
  EventManager::Instance().Trigger<AssetCheckClearEvent>()->Data().Trigger();
  ResourcesManager::Instance()->Clear();
  // The scene builder captures nothing and reads this variable when it runs, which may be after
  // this function has returned, so the bundle must outlive the call. Being static, it stays held
  // until another start replaces it.
  static std::shared_ptr<AssetBundle> sceneBundle;
  sceneBundle = std::move(opened);
  engine::SceneManager::RegisterBuilder("AssetCheck", [] {
    std::shared_ptr<LoadedAsset> layout = sceneBundle ? sceneBundle->LoadAsset("AssetCheck", AssetType::Template) : nullptr;
    engine::GameObject* root = nullptr;
    if (auto* l = dynamic_cast<LayoutAsset*>(layout.get())) root = l->Instantiate(nullptr);
    // Without a usable layout in the bundle the check still runs, on a bare object.
    if (!root) root = engine::GameObject::Create("AssetCheck");
    auto* check = root->AddComponent<AssetCheck>();
    auto texts = root->GetComponentsInChildren<engine::Text>(true);
    // Both the text and the scroll view are optional. Log tests each before use, so without them
    // the lines still collect in logValue.
    if (!texts.empty()) check->text = texts.front();
    auto scrolls = root->GetComponentsInChildren<engine::ScrollRect>(true);
    if (!scrolls.empty()) check->scrollControl = scrolls.front();
  });
  engine::SceneManager::LoadScene("AssetCheck");
}

void AssetCheck::Start() { StartRoutine(Check()); }

void AssetCheck::Log(const std::string& value, bool refreshEndLine) {
  const std::string line = value + "\n";
  // A line is replaced only when both it and the line before it are refresh lines. Say "init\n"
  // fills bytes 0 to 4 and a progress line of 7 bytes starts at 5: the next progress line erases
  // those 7 bytes and is written at 5 again. A Fail in between clears lastRefreshEndLine, so the
  // following progress line is appended and the red line stays.
  if (refreshEndLine && lastRefreshEndLine && lastIndex >= 0 && lastLength > 0 &&
      static_cast<std::size_t>(lastIndex + lastLength) <= logValue.size())
    logValue.erase(static_cast<std::size_t>(lastIndex), static_cast<std::size_t>(lastLength));
  // Taken after the erase and before the append, so it is the start of the new line; lastLength
  // includes the line break.
  lastIndex = static_cast<std::int64_t>(logValue.size());
  lastLength = static_cast<std::int64_t>(line.size());
  lastRefreshEndLine = refreshEndLine;
  logValue += line;
  if (text) text->SetText(logValue);
  if (scrollControl) StartRoutine(Bottom());
}

engine::Routine AssetCheck::Bottom() {
  // After the frame's layout the text has its new height.
  co_await engine::EndOfFrame{};
  // The reference is looked up again after the wait, since the scroll view may have been destroyed
  // in the meantime.
  if (engine::ScrollRect* scroll = scrollControl.Get()) scroll->SetVerticalNormalizedPosition(0);
}

// Only records the failure. It does not stop the running step; a step that must end the check also
// clears stepOk and returns.
void AssetCheck::Fail(const std::string& value) {
  Log("<color=#880000FF>" + value + "</color>");
  fail = true;
}

void AssetCheck::Warning(const std::string& value) { Log("<color=#CCCC00FF>" + value + "</color>"); }

void AssetCheck::Result() {
  Log(fail ? "<color=#880000FF>fail!!!</color>" : "<color=#00FF00FF>success!!!</color>");
  finished = true;
}

// Passes the refresh flag, so repeated calls update one line. The plain "0.0%" line a phase logs
// first is not a refresh line and therefore stays above the running one.
void AssetCheck::Progress(const std::string& label, double percent, const std::string& tail) {
  Log(label + Percent(percent) + tail, true);
}

// CheckInitPackage and CheckAsset never clear stepOk, so bad packed bundles turn the result red
// but the downloads still go ahead. Result runs on each path, so the log gets its closing line
// after an early stop as well.
engine::Routine AssetCheck::Check() {
  co_await InitVersion();
  if (stepOk) co_await CheckInitPackage();
  if (stepOk) co_await DownLoadAllAsset();
  if (stepOk) co_await CheckAllAsset();
  Result();
}

engine::Routine AssetCheck::InitVersion() {
  std::string error;
  // The app package's version file: the packed set's when the build names it.
  const std::string text = VersionManager::Instance()->GetLocalVersionFileFromResources();
  if (!text.empty()) {
    if (auto parsed = VersionInfo::Parse(text, error)) localVersion = std::make_shared<VersionInfo>(std::move(*parsed));
  }
  // An empty version object replaces a missing or unreadable local file, so CheckInitPackage can
  // use localVersion without a null test.
  if (!localVersion) localVersion = std::make_shared<VersionInfo>();
  const std::string url = FilePathTools::AssetBundleDownloadPath() + "/" + VersionManager::Instance()->RemoteVersionFileName();
  // The address is tested before any request is made; a refused one gets the same message as a
  // server that does not answer.
  if (!IsAllowedResourceUrl(url)) {
    Fail("Response null. Server unreachable? Try again later. " + url);
    stepOk = false;
    co_return;
  }
  std::shared_ptr<Network::HttpTransfer> transfer = VersionManager::RequestVersionFile(url);
  // The raw pointer stays valid during the wait because `transfer` lives in this coroutine's frame
  // and owns the object.
  Network::HttpTransfer* watched = transfer.get();
  co_await engine::WaitUntil{[watched] { return !watched->IsPending(); }};
  const Network::HttpResponse* reply = transfer->Response();
  if (!reply) {
    Fail("Response null. Server unreachable? Try again later. " + url);
    stepOk = false;
    co_return;
  }
  // Any 2xx status is accepted; for example 304 or 404 ends the check here, before the body is
  // parsed.
  if (reply->status < 200 || reply->status > 299) {
    Fail("Unexpected response from server: " + url + ", StatusCode = " + std::to_string(reply->status));
    stepOk = false;
    co_return;
  }
  auto parsed = VersionInfo::Parse(std::string(reply->body.begin(), reply->body.end()), error);
  if (!parsed) {
    Fail("Unexpected response from server: " + url + ", " + error);
    stepOk = false;
    co_return;
  }
  remoteVersion = std::make_shared<VersionInfo>(std::move(*parsed));
  // The downloads address bundles of the version manager's remote version.
  VersionManager::Instance()->SetRemoteVersion(remoteVersion);
  Log("init version done");
}

engine::Routine AssetCheck::CheckInitPackage() {
  const std::string folder = FilePathTools::persistentRootPath_Platform();
  std::error_code ec;
  // The folder is emptied before copying, so files left from earlier runs are not there to stand
  // in for a packed bundle. With the error code overload a missing folder is simply skipped
  // instead of throwing.
  if (fs::is_directory(folder, ec)) AssetUtils::Empty(folder);
  Log("clean initpackage done");
  // Filled per group, its own bundles before the library ones. A state with path "UI/Home" becomes
  // the name "ui/home.ab", paired with the md5 that the local version records for it under that
  // group.
  std::vector<std::pair<std::string, std::string>> bundles;  // name, recorded md5
  if (const AssetConfigController* settings = AssetConfigController::Instance())
    for (const BundleGroup& group : settings->Groups)
      for (bool inside : {true, false})
        for (const std::string& path : group.GetInInitialPacketPaths(inside))
          bundles.emplace_back(path + ".ab", localVersion->GetAssetBundleMd5(group.GroupName, LowerAscii(path) + ".ab"));
  Log("copy progress：" + Percent(0) + "%");
  std::size_t copied = 0;
  std::vector<std::string> names;
  for (const auto& [name, md5] : bundles) {
    // Added before the copy is tried, so a bundle that could not be copied is also tried by
    // CheckAsset below and may be reported there a second time.
    names.push_back(name);
    const std::string source = FilePathTools::packedAssetsPath_Platform() + "/" + name;
    co_await engine::NextFrame{};
    // The name comes from the settings and is joined to folder paths, so it has to be a safe
    // relative path before any file is read, removed or written.
    if (!IsSafeRelativePath(name)) {
      Fail("can not copy file : " + source);
      continue;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      Fail("can not copy file : " + source);
      continue;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      const std::string target = FilePathTools::GetBundleLoadPath(name);
      fs::create_directories(fs::path(target).parent_path());
      fs::remove(target);
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // Closing flushes the stream, so the test of `out` below also catches a write that fails
      // late, and the md5 is taken from the complete file.
      out.close();
      FilePathTools::NoteBundleFoldersChanged();
      if (!out) throw std::runtime_error("cannot write " + target);
      if (AssetUtils::BuildFileMd5(target) != md5) Fail(source + " md5 not equal version record");
      // Counts files written, including those whose md5 differs. Files that failed earlier are
      // left out, so the running line can stop short: 3 of 4 copied shows 75.0 until the closing
      // line sets 100.
      ++copied;
      Progress("copy progress：", static_cast<double>(copied) / static_cast<double>(bundles.size()) * 100.0);
    } catch (const std::exception& e) {
      Fail(e.what());
    }
  }
  Progress("copy progress：", 100);
  Log("copy initpackage done");
  co_await CheckAsset(names);
  Log("check initpackage done");
}

// Works in three passes: open the bundles, try their objects, unload them. The names are taken by
// value because the coroutine keeps them across its waits. An empty list is fine, as the divisions
// happen only inside the loops.
engine::Routine AssetCheck::CheckAsset(std::vector<std::string> bundleNames) {
  std::vector<std::shared_ptr<AssetBundle>> opened;
  Log("load bundle progress：" + Percent(0) + "%");
  for (std::size_t i = 0; i < bundleNames.size(); ++i) {
    // One bundle per frame, so that the screen and the log can refresh between bundles.
    co_await engine::NextFrame{};
    const std::string& name = bundleNames[i];
    std::shared_ptr<AssetBundle> bundle;
    if (IsSafeRelativePath(name)) bundle = AssetBundle::LoadFromFile(FilePathTools::GetBundleLoadPath(name), name);
    if (bundle) opened.push_back(bundle);
    else Fail("can not load bundle file : " + name);
    Progress("load bundle progress：", static_cast<double>(i + 1) / static_cast<double>(bundleNames.size()) * 100.0);
  }
  Progress("load bundle progress：", 100);

  Log("Object progress：" + Percent(0) + "% ");
  for (std::size_t i = 0; i < opened.size(); ++i) {
    co_await engine::NextFrame{};
    const std::string& name = opened[i]->name();
    for (auto& [entry, asset] : opened[i]->LoadAllAssets()) {
      if (!asset) {
        Fail("null in bundle load : " + name);
        continue;
      }
      auto* layout = dynamic_cast<LayoutAsset*>(asset.get());
      // Only layouts are instantiated; for other asset types it is enough that they loaded as
      // non-null.
      if (!layout) continue;
      std::string where;
      const bool missing = HasMissingComponent(layout->Description(), where);
      if (missing) Fail(where + " exist null component in bundle ：" + name);
      engine::GameObject* instance = layout->Instantiate(nullptr);
      if (!instance) {
        Fail(entry + " instance is null inbundle ：" + name);
        continue;
      }
      if (missing) Fail(instance->Name() + " instance exist null component in bundle ：" + name);
      // Destroyed at once, so trial objects do not pile up in the check scene.
      engine::DestroyImmediate(instance);
    }
    Progress("Object progress：", static_cast<double>(i + 1) / static_cast<double>(opened.size()) * 100.0, "% ");
  }
  Progress("Object progress：", 100, "% ");

  Log("unload bundle progress：" + Percent(0) + "%");
  for (std::size_t i = 0; i < opened.size(); ++i) {
    co_await engine::NextFrame{};
    opened[i]->Unload(false);
    Progress("unload bundle progress：", static_cast<double>(i + 1) / static_cast<double>(opened.size()) * 100.0);
  }
  Progress("unload bundle progress：", 100);
}

engine::Routine AssetCheck::DownLoadAllAsset() {
  std::vector<std::string> order;
  std::map<std::string, std::string> md5s;
  if (remoteVersion)
    for (const auto& [groupName, group] : remoteVersion->ResGroups)
      if (group)
        for (const auto& [name, info] : group->AssetBundles) {
          // A name listed in several groups is queued once, with the md5 of the group visited
          // last. `total` counts these distinct names.
          if (!md5s.count(name)) order.push_back(name);
          md5s[name] = info.Md5.value_or("");
        }
  if (order.empty()) {
    // Nothing to wait for: the check cannot show the remote bundles are sound.
    Fail("the remote version file lists no bundle");
    stepOk = false;
    co_return;
  }
  const std::size_t total = order.size();
  // The counters are shared with the callbacks, which may still run after this routine has ended;
  // `self` is tested there for the same reason.
  auto succeeded = std::make_shared<std::size_t>(0);
  auto failed = std::make_shared<std::size_t>(0);
  engine::Ref<AssetCheck> self(this);
  for (const std::string& name : order)
    DownloadManager::Instance()->DownloadInSeconds(name, md5s[name], [self, succeeded, failed](DownloadInfo& info) {
      if (info.result == DownloadResult::Success) {
        ++*succeeded;
      } else {
        ++*failed;
        if (self) self->Fail("can not download : " + info.url);
      }
    });
  Log("download progress：" + Percent(0) + "%");
  // Ends once each queued name has reported, so one failure does not cut the others short. The
  // percentage counts successes alone: with 1 succeeded and 1 failed out of 4 it shows 25.0.
  while (*succeeded + *failed < total) {
    Progress("download progress：", static_cast<double>(*succeeded) / static_cast<double>(total) * 100.0);
    co_await engine::NextFrame{};
  }
  if (*failed > 0) {
    stepOk = false;
    co_return;
  }
  Progress("download progress：", 100);
  Log("download all asset done");
}

engine::Routine AssetCheck::CheckAllAsset() {
  std::vector<std::string> names;
  if (remoteVersion)
    for (const auto& [groupName, group] : remoteVersion->ResGroups)
      if (group)
        for (const auto& [name, info] : group->AssetBundles) names.push_back(name);
  co_await CheckAsset(names);
  Log("check all asset done");
}

void EnterAssetCheck::Awake() {
  engine::Ref<EnterAssetCheck> self = this;
  auto bind = [&](const char* name, void (EnterAssetCheck::*onClick)()) {
    engine::Transform* area = transform()->Find(name);
    engine::Button* button = area ? area->gameObject()->GetComponent<engine::Button>() : nullptr;
    // A missing area or button is passed over, and taps there are then not counted.
    if (!button) return;
    button->onClick.Add([self, onClick] {
      if (EnterAssetCheck* enter = self.Get()) (enter->*onClick)();
    });
  };
  bind(kLeftArea, &EnterAssetCheck::LeftOnClick);
  bind(kRightArea, &EnterAssetCheck::RightOnClick);
}

void EnterAssetCheck::LeftOnClick() {
  ++leftCnt;
  Enter();
}

void EnterAssetCheck::RightOnClick() {
  ++rightCnt;
  Enter();
}

void EnterAssetCheck::Enter() {
  // Both counts must be exactly ten, in any order of taps. With loopTime at 1, the first ten and
  // ten lower it to 0 and reset the counts; the second ten and ten pass on to the start.
  if (enter || leftCnt != 10 || rightCnt != 10) return;
  if (loopTime > 0) {
    --loopTime;
    leftCnt = 0;
    rightCnt = 0;
    return;
  }
  // Set before the call, so further taps on this component do not start the check again.
  enter = true;
  AssetCheck::CheckStart();
}

}  // namespace CorvaneKit::Asset
