/*
 * Shows the shared progress of a group of download jobs on a slider and a text, and passes it on
 * to a callback. Awake finds the child widgets, AttachTask hands over the jobs, and from then on
 * Update polls them each frame. Once the jobs have finished, the widget drops its list and has the
 * manager remove it.
 */
#include "world/download/MapDownloadItem.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "app/ExtensionsNodes.h"
#include "assets/DownloadInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "world/download/MapDownloadMgr.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(MapDownloadItem);

void MapDownloadItem::Awake() {
  engine::Transform* root = transform();
  ProgressSlider = NodeVisitor::FindComponentAt<engine::Slider>(root, "Slider");
  ProgressText = NodeVisitor::FindComponentAt<engine::Text>(root, "Slider/Fill Area/Number");
  if (!ProgressSlider || !ProgressText)
    engine::Debug::LogWarning("MapDownloadItem: the widget lacks \"Slider\" or \"Slider/Fill Area/Number\"");
  // Set without notifying, so listeners on the slider don't take the reset for a change of value.
  if (ProgressSlider) ProgressSlider->SetValueWithoutNotify(0);
  if (ProgressText) ProgressText->SetText("0/100");
  if (CommonUtils::IsWideScreenDevice()) {
    engine::Vector3 p = root->LocalPosition();
    p.y -= 50;
    root->SetLocalPosition(p);
  }
}

void MapDownloadItem::AttachTask(const std::string& tag, Jobs jobs, ProgressAction callback) {
  taskTag = tag;
  tasks = std::move(jobs);
  ProgressCallback = std::move(callback);
}

void MapDownloadItem::RefreshProgress(float progress) {
  if (ProgressSlider) ProgressSlider->SetValueWithoutNotify(progress);
  // Floor keeps the text from running ahead: 0.999 shows "99/100", and "100/100" needs the full
  // 1.0.
  if (ProgressText) ProgressText->SetText(std::to_string(static_cast<int>(std::floor(progress * 100))) + "/100");
  if (!ProgressCallback) return;
  try {
    ProgressCallback(progress);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("MapDownloadItem: the progress action failed: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("MapDownloadItem: the progress action failed");
  }
}

void MapDownloadItem::Update() {
  // Empty before AttachTask and again after the jobs have finished, so the callback is not run
  // then.
  if (tasks.empty()) return;
  float sum = 0;
  bool allFinished = true;
  for (const auto& job : tasks) {
    if (!job) continue;
    sum += job->currProgress;
    allFinished = allFinished && job->isFinished;
  }
  // Two jobs at 0.5 and 1.0 give 0.75, shown as "75/100". The callback runs after the loop and so
  // can't disturb the iteration.
  RefreshProgress(sum / static_cast<float>(tasks.size()));
  if (allFinished) {
    tasks.clear();
    if (!MapDownloadMgr::HasInstance()) return;
    MapDownloadMgr* manager = MapDownloadMgr::Instance();
    // Only this widget's own entry: the tag may be shown anew by another widget.
    auto it = manager->DownloadTask.find(taskTag);
    if (it != manager->DownloadTask.end() && it->second.Get() == this) manager->RemoveTask(taskTag);
  }
}

}  // namespace Corvane
