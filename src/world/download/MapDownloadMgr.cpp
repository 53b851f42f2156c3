#include "world/download/MapDownloadMgr.h"

#include <utility>

#include "assets/DownloadInfo.h"
#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/UIRoot.h"
#include "world/download/MapDownloadItem.h"

namespace Corvane {

namespace {
// The widgets sit above the world map and below tips and notices.
constexpr int kSortingOrder = 1400;
// One unit of "Tasks" is ten pixels: the widgets are laid out at 0.01 with
// offsets of 5 and 10 units, so their layout is drawn ten times larger.
constexpr float kTasksScale = 10;
}  // namespace

void MapDownloadMgr::InitImmediately() {
  engine::GameObject* parent = gameObject();
  if (UIRoot::HasInstance() && UIRoot::Instance()->mRoot) parent = UIRoot::Instance()->mRoot.Get();
  engine::GameObject* layer = engine::GameObject::Create("MapDownloadLayer", parent, true);
  auto* canvas = layer->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  if (auto* rect = layer->rectTransform()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
  engine::GameObject* tasks = engine::GameObject::Create("Tasks", layer, true);
  if (auto* rect = tasks->rectTransform()) {
    // Top right, clear of the HUD's top bar.
    rect->anchorMin = {1, 1};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {-260, -260};
    rect->sizeDelta = {0, 0};
  }
  tasks->transform()->SetLocalScale({kTasksScale, kTasksScale, kTasksScale});
  ContentTr = tasks->transform();
}

void MapDownloadMgr::AddTask(const std::string& tag, Jobs tasks, ProgressAction onprogress) {
  if (DownloadTask.contains(tag)) return;
  if (!ContentTr) {
    engine::Debug::LogError("[world] the download widgets have no place to go");
    return;
  }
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

MapDownloadMgr::Jobs MapDownloadMgr::TasksOf(const std::string& tag) const {
  auto it = DownloadTask.find(tag);
  if (it == DownloadTask.end() || !it->second) return {};
  return it->second->tasks;
}

}  // namespace Corvane
