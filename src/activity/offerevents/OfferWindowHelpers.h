#pragma once
// The small steps the offer events' windows share: a child's component by
// path, a text that may be missing, a localized key, a tap that reaches its
// window only while the window lives, and a reward's row and icon atlas. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "activity/ui/NodeLookup.h"
#include "config/GameConfig.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane::OfferEventUi {

// The atlas of the reward icons.
inline constexpr const char* kRewardAtlas = "UICommon/UICommon";

// The component T of the child at `path` under `root`; null when either is missing.
template <class T>
T* Child(const engine::Component* root, std::string_view path) {
  return uinode::At<T>(root ? root->transform() : nullptr, path);
}

inline void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

inline std::string L(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// `action(owner)` on each tap while `owner` lives.
template <class T, class F>
void OnTap(engine::Button* button, T* owner, F action) {
  if (!button) return;
  engine::Ref<T> self(owner);
  button->onClick.Add([self, action] {
    if (auto* o = self.Get()) action(*o);
  });
}

inline std::shared_ptr<Config::RewardsConfig> Reward(int id) { return GameConfigManager::Instance()->GetRewardConfig(id); }

}  // namespace Corvane::OfferEventUi
