/*
 * Fills a notice with the display id of one level and closes it from its button. PrivateAwake
 * binds the child objects that OnOpenWindow later writes to, so it has to run first. The level is
 * looked up in two steps, first its world's set and then its record, and a miss at either leaves
 * the label as it was.
 */
#include "ui/Notice3Controller.h"

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Object.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"

ENGINE_REGISTER_COMPONENT(Notice3Controller);

Notice3Controller::Bindings::Bindings() {
  Bind("Notice3", panel);
  Bind("Notice3/Button", ButtonButton);
  Bind("Notice3/Text1", LevelText);
}

bool Notice3Controller::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Notice3Controller::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  if (view.ButtonButton)
    view.ButtonButton->onClick.Add([this] {
      // The close callback may run after this window is gone, so it holds a Ref and checks it
      // instead of using the raw pointer.
      engine::Ref<Notice3Controller> self = this;
      Corvane::WindowTweens::Close(view.panel.Get(), [self] {
        if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
      });
    });
}

void Notice3Controller::OnOpenWindow(const Args& objs) {
  Corvane::WindowTweens::Open(view.panel.Get());
  if (objs.empty()) return;
  // The pointer form of any_cast gives null for another type instead of throwing.
  const int* level = std::any_cast<int>(&objs[0]);
  if (!level) {
    engine::Debug::LogWarning("Notice3Controller: the argument is not a level id");
    return;
  }
  // The world of a level id is its thousands, computed in single precision.
  const int world = static_cast<int>(static_cast<float>(*level) * 0.001f);
  // Level 12034 gives 12.034, which the cast cuts to world 12.
  const auto& sets = Corvane::MapConfigManager::Instance()->MapConfigDict();
  auto it = sets.find(world);
  if (it == sets.end() || !it->second) return;
  auto record = it->second->GetCopyConfig(*level);
  if (!record || !view.LevelText) return;
  view.LevelText->SetText(Corvane::UIRoot::LocalizePlainText("&key.UI_common_text_LevelLabel") + " " +
                          record->DisplayID());
}
