#pragma once
// What the level item pool asks of the event layer and of the level HUD,
// neither of which is built yet. Each member left empty falls back to the
// normal-level answer (nothing made, no skin, the name unchanged) and warns
// once, the first time a level needs it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class IGameUIController;

using PoolCloneList = std::vector<engine::Ref<engine::GameObject>>;
using PoolNameCloneMap = std::map<std::string, PoolCloneList>;

struct PoolEventHooks {
  using EventType = CorvaneKit::Storage::EActivityType;
  // Plain avatar maker (name, count) and event avatar maker (name, count, resource folder).
  using AvatarMaker = std::function<void(const std::string& name, int count)>;
  using EventAvatarMaker = std::function<void(const std::string& name, int count, const std::string& folder)>;

  // The event's objects, made under `parent`; null for events without one.
  std::function<engine::GameObject*(EventType, engine::GameObject* parent)> CreateDeskController;
  std::function<engine::GameObject*(EventType, engine::GameObject* parent)> CreateGameUI;
  std::function<engine::GameObject*(EventType, engine::GameObject* parent)> CreateLevelLoading;
  std::function<engine::GameObject*(EventType, engine::GameObject* parent)> CreateSubSceneGameUI;
  // Adds the avatars of the running events that apply to the level: creates
  // the missing lists in the map and asks the makers for copies.
  std::function<void(PoolNameCloneMap&, const AvatarMaker&, const EventAvatarMaker&, EventType)> PreloadAvatarClone;
  // The event skin of an avatar, if any.
  std::function<std::optional<std::string>(const std::string& avatarName)> GetAvatarSkin;
  // The plain avatar behind an event avatar's name.
  std::function<std::string(const std::string& avatarName)> GetOriginalAvatarName;
  // The running collection-rank event collects smiles.
  std::function<bool()> CollectsSmiles;
  // The rogue-like event's UI folder (below "UI/").
  std::function<std::string()> RogueLikeUiPath;
  // The level HUD component, added to a copy of the common HUD layout.
  std::function<IGameUIController*(engine::GameObject* hud)> AddGameUIController;
};

}  // namespace Corvane
