/*
 * Looks the slot up through the current lobby window on every call and keeps no pointer, then
 * clears it, instantiates the layout and localizes its texts, in that order.
 */
#include "activity/ui/LobbyQuickPlayButton.h"

#include <string>

#include "assets/ResourcesManager.h"
#include "engine/Log.h"
#include "lobby/main/MainUIController.h"
#include "ui/views/MainUIView.h"
#include "ui/UIRoot.h"

namespace Corvane::activityui {

engine::Transform* QuickPlaySlot() {
  MainUIController* main = MainUIController::GetUIWindow();
  return main ? main->View().__HalloweenButtonGroupTransform.Get() : nullptr;
}

engine::GameObject* FillQuickPlaySlot(const char* layout) {
  engine::Transform* group = QuickPlaySlot();
  if (!group) return nullptr;
  // Counts down so the indices still to visit stay valid even if a destroyed child leaves the
  // group at once: three children go as 2, 1, 0.
  for (int i = group->ChildCount() - 1; i >= 0; --i) engine::Destroy(group->GetChild(i)->gameObject());
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, group->gameObject());
  // The old children are already destroyed here, so a failed load leaves the slot empty.
  if (!go) {
    engine::Debug::LogError(std::string("Quick play button: the layout does not load: ") + layout);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go;
}

}  // namespace Corvane::activityui
