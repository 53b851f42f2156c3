/*
 * Resolves layout children by path and changes their text, sprite, visibility, clicks or
 * animation, skipping whatever is absent. The path overloads go through Find and then look up the
 * component, while the pointer overloads take children that are already bound. No lookup is
 * cached, so each path call searches the tree again. Layout creation takes its folder from the
 * activity model, and displayed strings come from the localization manager.
 */
#include "activity/roguelike/RogueLikeSceneUi.h"

#include <algorithm>
#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane::roguelike_ui {

engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  // An empty path means the root itself, so a component on the root is reached through the same
  // overloads as one on a child.
  if (path.empty()) return root;
  return root->Find(std::string(path));
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
  engine::GameObject* go = Find(root, path);
  if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

std::string TextOf(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = Find(root, path);
  auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
  return label ? std::string(label->text()) : std::string();
}

void Show(engine::GameObject* root, std::string_view path, bool shown) {
  if (engine::GameObject* go = Find(root, path)) go->SetActive(shown);
}

bool Shown(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = Find(root, path);
  return go && go->ActiveSelf();
}

void OnClick(engine::GameObject* root, std::string_view path, std::function<void()> fn) {
  engine::GameObject* go = Find(root, path);
  if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->onClick.Add(std::move(fn));
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void OnClick(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

void SetSprite(engine::Image* image, const std::string& atlasPath, const std::string& name) {
  if (image) image->SetSprite(atlasPath, name);
}

bool Press(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = Find(root, path);
  auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
  if (!b) return false;
  b->onClick.Invoke();
  return true;
}

void SetSprite(engine::GameObject* root, std::string_view path, const std::string& atlasPath, const std::string& name) {
  engine::GameObject* go = Find(root, path);
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->SetSprite(atlasPath, name);
}

void Play(engine::GameObject* root, std::string_view path, std::string_view state) {
  engine::GameObject* go = Find(root, path);
  Play(go ? go->GetComponent<engine::Animator>() : nullptr, state);
}

void Play(engine::Animator* animator, std::string_view state) {
  // The controller is tested before HasState is asked. An unknown state leaves the running
  // animation alone.
  if (animator && animator->Controller() && animator->HasState(state)) animator->Play(state, 0.f);
}

std::pair<engine::Vector2, engine::Vector2> ScreenRect(engine::RectTransform* rt) {
  if (!rt) return {};
  auto corners = rt->GetWorldCorners();
  engine::Canvas* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>();
  if (canvas) canvas = canvas->RootCanvas();
  // Without a canvas above the rectangle, its world x and y are taken as screen coordinates.
  auto toScreen = [canvas](engine::Vector3 w) { return canvas ? canvas->WorldToScreen(w) : engine::Vector2{w.x, w.y}; };
  // Two opposite corners are enough for the box. Taking min and max per axis keeps the result
  // ordered when the rectangle is mirrored: (300, 80) and (100, 200) give (100, 80) to (300, 200).
  const engine::Vector2 a = toScreen(corners[0]), b = toScreen(corners[2]);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool ContainsScreenPoint(engine::RectTransform* rt, engine::Vector2 p) {
  if (!rt) return false;
  auto [lo, hi] = ScreenRect(rt);
  // The range is half open: with x from 100 to 300, 100 is inside and 300 is not, so two
  // rectangles sharing an edge don't both claim a point on it.
  return p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y;
}

std::string Folder() { return RogueLikeActivityModel::Instance()->GetUiPath(); }

engine::GameObject* Instantiate(const std::string& name, engine::GameObject* parent) {
  const std::string folder = Folder();
  // Stops before a path without its folder part is built; callers must expect null.
  if (folder.empty()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + folder + "/" + name, parent);
  if (go) UIRoot::LocalizePlainTexts(go);
  return go;
}

std::string Loc(std::string_view key) {
  // The prefix is five characters long, so "&key.abc" and "abc" look up the same entry.
  if (key.starts_with("&key.")) key.remove_prefix(5);
  return LocalizationManager::Instance().GetLocalizedString(key);
}

std::string LocFormat(std::string_view key, const std::string& arg) {
  std::string text = Loc(key);
  // Only the first "{0}" is replaced: "Get {0}" with "50" gives "Get 50". A text without the mark
  // comes back unchanged.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, arg);
  return text;
}

bool BlockedOffline() {
  // The check also opens the notice, so a caller should ask once per tap and stop when the answer
  // is true.
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) return false;
  NoticeUIData data;
  data.DescString = Loc("UI_store_common_offlineerr_text");
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
  return true;
}

}  // namespace Corvane::roguelike_ui
