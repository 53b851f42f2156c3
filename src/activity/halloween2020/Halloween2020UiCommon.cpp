/*
 * Closes a window once one node's closing tween has ended, and toggles optional objects without
 * repeating a SetActive they already have.
 */
#include "activity/halloween2020/Halloween2020UiCommon.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/UIWindow.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane::halloween2020ui {

void TweenCloseThen(UIWindow* window, const char* node, std::function<void()> then) {
  // The tween can outlive the window, so its callback tests a Ref first; `then` runs even if the
  // window is gone.
  engine::Ref<UIWindow> self = window;
  auto finish = [self, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (then) then();
  };
  engine::GameObject* root = window->gameObject()->Find(node);
  if (root) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace Corvane::halloween2020ui
