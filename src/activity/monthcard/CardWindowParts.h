#pragma once
// Small helpers the month card's and the weekly card's windows share: texts,
// shown parts, reward amounts and layouts copied under a parent.
#include <string>
#include <utility>

#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/UIRoot.h"

namespace Corvane::CardWindowParts {

inline void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

inline void Show(engine::Component* c, bool on) {
  if (c && c->gameObject()) c->gameObject()->SetActive(on);
}
inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The amount text of a reward, or the plain number without its row.
inline std::string AmountText(int rewardType, int num) {
  auto config = GameConfigManager::Instance()->GetRewardConfig(rewardType);
  return config ? Config::RewardsConfig::ParseRewardNumText(config.get(), num) : std::to_string(num);
}

// A layout copied under `parent` with the component T added, or null (logged
// under `owner`).
template <class T>
T* Instantiate(const char* owner, const char* path, engine::Transform* parent) {
  if (!parent) return nullptr;
  // Through the resources manager: a downloaded bundle serves the layout and the cache keeps it.
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  engine::GameObject* go = resources->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string(owner) + ": cannot build " + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  go->transform()->SetLocalPosition({0, 0, 0});
  return go->AddComponent<T>();
}

}  // namespace Corvane::CardWindowParts
