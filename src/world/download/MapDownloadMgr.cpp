#include "world/download/MapDownloadMgr.h"

#include <utility>

#include "assets/DownloadInfo.h"
#include "assets/DownloadUtils.h"
#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UIWindow.h"
#include "world/download/MapDownloadItem.h"

namespace Corvane {

namespace {
// Without the world map window the widgets get a layer of their own, above
// the windows opened so far.
constexpr int kOwnLayerSortingOrder = 1400;
constexpr const char* kMapWindow = "Common/WorldScrollMap";
// One unit of "Tasks" is ten pixels: the widgets are laid out at 0.01 with
// offsets of 5 and 10 units, so their layout is drawn ten times larger.
constexpr float kTasksScale = 10;
}  // namespace

void MapDownloadMgr::InitImmediately() { EnsureContent(); }

engine::Transform* MapDownloadMgr::EnsureContent() {
  if (ContentTr) return ContentTr.Get();
  // The widgets sit on the world map, below the windows opened over it.
  engine::GameObject* parent = nullptr;
  if (UIManager::HasInstance())
    if (UIWindow* map = UIManager::Instance()->GetUIWindow<UIWindow>(kMapWindow)) parent = map->gameObject();
  if (!parent) {
    engine::GameObject* root = gameObject();
    if (UIRoot::HasInstance() && UIRoot::Instance()->mRoot) root = UIRoot::Instance()->mRoot.Get();
    parent = engine::GameObject::Create("MapDownloadLayer", root, true);
    auto* canvas = parent->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOwnLayerSortingOrder;
    if (auto* rect = parent->rectTransform()) {
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->sizeDelta = {0, 0};
    }
  }
  engine::GameObject* tasks = engine::GameObject::Create("Tasks", parent, true);
  if (auto* rect = tasks->rectTransform()) {
    // Right of the middle, clear of the HUD's top bar.
    rect->anchorMin = {1, 0.5f};
    rect->anchorMax = {1, 0.5f};
    rect->anchoredPosition = {-260, 500};
    rect->sizeDelta = {0, 0};
  }
  tasks->transform()->SetLocalScale({kTasksScale, kTasksScale, kTasksScale});
  ContentTr = tasks->transform();
  return ContentTr.Get();
}

void MapDownloadMgr::AddTask(const std::string& tag, Jobs tasks, ProgressAction onprogress) {
  // Widgets that went with their map window leave no entry behind.
  std::erase_if(DownloadTask, [](const auto& entry) { return !entry.second; });
  if (DownloadTask.contains(tag)) return;
  if (!EnsureContent()) return;
  const float n = static_cast<float>(DownloadTask.size());
  engine::GameObject* widget =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kWidgetPath, ContentTr->gameObject());
  if (!widget) widget = engine::GameObject::Create("DownloadProgress", ContentTr->gameObject(), true);
  widget->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  widget->transform()->SetLocalPosition({-5 * n, -10 * n, 0});
  auto* item = widget->AddComponent<MapDownloadItem>();
  item->AttachTask(tag, std::move(tasks), std::move(onprogress));
  DownloadTask[tag] = item;
}

void MapDownloadMgr::RemoveTask(const std::string& tag) {
  auto it = DownloadTask.find(tag);
  if (it == DownloadTask.end()) return;
  MapDownloadItem* item = it->second.Get();
  DownloadTask.erase(it);
  if (!item) return;
  engine::GameObject* widget = item->gameObject();
  widget->transform()->SetParent(nullptr, false);
  engine::Destroy(widget);
}

void MapDownloadMgr::InstallOnDemandWidgets() {
  CorvaneKit::Asset::DownloadProgressWidgets& widgets = CorvaneKit::Asset::DownloadProgressWidgets::Instance();
  widgets.AddTask = [](const std::string& taskKey, const Jobs& tasks, ProgressAction onProgress) {
    Instance()->AddTask(taskKey, tasks, std::move(onProgress));
  };
  widgets.RemoveTask = [](const std::string& taskKey) {
    if (HasInstance()) Instance()->RemoveTask(taskKey);
  };
}

MapDownloadMgr::Jobs MapDownloadMgr::TasksOf(const std::string& tag) const {
  auto it = DownloadTask.find(tag);
  if (it == DownloadTask.end() || !it->second) return {};
  return it->second->tasks;
}

}  // namespace Corvane
