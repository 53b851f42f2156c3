/*
 * Gives the Easter windows null-tolerant access to their widgets, in two forms: by path under a
 * root object, or on a component already bound by a view. The path forms for texts, images and
 * buttons go through At, which turns a missing root, node or component into null. Setters skip a
 * null target silently; the path form of WireButton is the one that logs it. The tween helpers
 * accept a missing node too, and closing then happens without animation.
 */
#include "activity/easter2020/Easter2020UiCommon.h"

#include <utility>

#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane::easter2020ui {

namespace {
// An empty path means the root object itself, so a caller can reach a component on the root
// without knowing its name.
template <class C>
C* At(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = root ? (path.empty() ? root : root->Find(path)) : nullptr;
  return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

engine::Text* TextAt(engine::GameObject* root, std::string_view path) { return At<engine::Text>(root, path); }
engine::Image* ImageAt(engine::GameObject* root, std::string_view path) { return At<engine::Image>(root, path); }
engine::Button* ButtonAt(engine::GameObject* root, std::string_view path) { return At<engine::Button>(root, path); }

void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
  if (auto* t = TextAt(root, path)) t->SetText(text);
}

void SetActive(engine::GameObject* root, std::string_view path, bool active) {
  engine::GameObject* go = root ? root->Find(path) : nullptr;
  // ActiveSelf is the object's own flag, not that of its parents; comparing first avoids a
  // repeated SetActive to the same state.
  if (go && go->ActiveSelf() != active) go->SetActive(active);
}

void WireButton(engine::GameObject* root, std::string_view path, std::function<void()> fn) {
  // The handler is added to those already on the button, so wiring the same button twice makes one
  // tap run both.
  if (auto* button = ButtonAt(root, path)) button->onClick.Add(std::move(fn));
  else engine::Debug::LogError("Easter2020 window: no button " + std::string(path));
}

void SetInteractable(engine::GameObject* root, std::string_view path, bool interactable) {
  if (auto* button = ButtonAt(root, path)) button->interactable = interactable;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(engine::GameObject* go, bool active) {
  if (go && go->ActiveSelf() != active) go->SetActive(active);
}

void WireButton(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

std::string Format(std::string_view key, int value) {
  return LocalizationManager::Instance().GetLocalizedStringWithFormat(key, value);
}

void ShowTip(engine::GameObject* node, std::string_view key) {
  // Checked before opening, so a missing node does not leave a tip box open with nothing to point
  // at.
  if (!node) return;
  auto* tip = UIManager::Instance()->OpenWindow<TipBoxController>(TipBoxController::kPath, UIWindowType::PopupTip);
  if (tip) tip->ShowTipMsg(Localized(key), node->transform());
}

void TweenIn(UIWindow* window, std::string_view node) {
  engine::GameObject* root = window ? window->gameObject()->Find(node) : nullptr;
  if (root) CommonUtils::TweenOpen(root->transform());
}

void TweenIn(engine::Transform* node) {
  if (node) CommonUtils::TweenOpen(node);
}

void TweenCloseThen(UIWindow* window, std::string_view node, std::function<void()> then) {
  if (!window) return;
  engine::GameObject* root = window->gameObject()->Find(node);
  TweenCloseThen(window, root ? root->transform() : nullptr, std::move(then));
}

void TweenCloseThen(UIWindow* window, engine::Transform* node, std::function<void()> then) {
  if (!window) return;
  // The tween may outlast the window, so the callback holds a Ref and tests it before closing. If
  // the window is gone by then, the close is skipped but `then` still runs, so `then` must not
  // assume a living window.
  engine::Ref<UIWindow> self = window;
  auto finish = [self, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (then) then();
  };
  // Without a node, finish runs inside this call: the close request and `then` are both done
  // before TweenCloseThen returns.
  if (node) CommonUtils::TweenClose(node, finish);
  else finish();
}

}  // namespace Corvane::easter2020ui
