#pragma once
// Reward fly effects: small icons that fly on curved paths from where a
// reward is shown to the counter or button that holds it, and the caller's
// end action after a delay computed per flight. Counters are never touched
// here; the end action is where a counter moves. Icons are made per flight
// from their templates under the UI effect layer and destroyed on arrival.
// End actions are not tied to the icons: they run from this manager's frame
// step, and destroying an icon early does not cancel its end action.
//
// The UI root and the lobby window are reached through two sources set by
// their owners (SetEffectRootSource, SetLobbyTargetsSource). Without the
// lobby window (or its top bar or gallery button) a reward flight flies
// nothing and its end action never runs. A world reset forgets the sources.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine

namespace Corvane::Config {
enum class RewardType;
}

namespace ui {

class EffectFly;

// Gallery fragment kinds used here (the gallery owns the type): Blue 1, Red 2.
using GalleryDebrisType = Corvane::Config::Gallery::GalleryDebrisType;

class EventHalloween2020CoinsFly : public NumberAnimationEvent {
 public:
  EventHalloween2020CoinsFly() : NumberAnimationEvent("EventHalloween2020CoinsFly") {}
  int count = 0;
};

class EventChristmas2020CoinsFly : public NumberAnimationEvent {
 public:
  EventChristmas2020CoinsFly() : NumberAnimationEvent("EventChristmas2020CoinsFly") {}
  int count = 0;
};

// Where the lobby window "Common/MainUI" keeps the counters and buttons that
// rewards fly to. A missing member reads null.
struct LobbyFlyTargets {
  bool hasTopBar = false;
  engine::Ref<engine::Transform> DiamondIcon, CoinImage, TopEnergyUIObj;  // the top bar
  engine::Ref<engine::Transform> CakeIcon, ShopButtonButton, GalleryButtonTransform;
  std::map<int, engine::Ref<engine::Transform>> eventButtons;  // by button type (208, 209)
};

class EffectManager : public Manager<EffectManager> {
 public:
  using Action = std::function<void()>;
  struct EndCallback {
    float Delay = 0;
    std::function<void()> Action;
  };

  static constexpr int kHalloween2020Button = 208;
  static constexpr int kChristmas2020Button = 209;

  // The UI root's own object; the effect layer is its child "Canvas/UIEffect".
  static void SetEffectRootSource(std::function<engine::GameObject*()> source);
  // The lobby window's fly targets; nullopt while no lobby window is open.
  static void SetLobbyTargetsSource(std::function<std::optional<LobbyFlyTargets>()> source);
  // An event model's atlas path for the currency icons that fly to its lobby
  // button (208, 209); an empty source removes that event's entry.
  static void SetEventAtlasSource(int buttonType, std::function<std::string()> source);

  // The lobby top bar's diamond icon; null while there is no lobby top bar.
  engine::Transform* LobbyDiamondIcon() const;
  static engine::Vector2 Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

  void FlyReward(int rewardId, int rewardNum, engine::Vector2 srcPos, float time, Action action = {});
  void FlyReward(int rewardId, int rewardNum, engine::Vector2 srcPos,
                 const std::map<Corvane::Config::RewardType, engine::Vector2>& destPosDic, float time, Action action = {});
  void FlyDiamonds(engine::Vector2 srcPos, engine::Vector2 destPos, float time, int diamondNum, Action action = {});
  void FlyCoins(engine::Vector2 srcPos, engine::Vector2 destPos, float time, int coinNum, Action action = {});
  void FlySprite(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                 Action action = {}, float scale = 1, float delay = 0);
  void FlyCards(GalleryDebrisType debrisType, int num, engine::Vector2 srcPos, float time, Action action = {},
                float scale = 1);
  void FlyDebris(GalleryDebrisType debrisType, int num, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                 Action action = {});
  void FlyActivation(int num, engine::Vector2 srcPos, engine::Vector2 destPos, float time, Action action = {});
  bool FlyEffectImageToPos(engine::Vector2 srcPos, engine::Vector2 destPos, float time, int count,
                           const std::string& icon, Action action = {}, bool effect = true,
                           const std::string& atlasName = "");
  bool FlyEffectImageToPos(engine::Vector2 srcPos, engine::Vector2 destPos, int sortOrder, float time, int count,
                           const std::string& icon, Action action = {}, bool effect = true,
                           const std::string& atlasName = "");
  bool FlyObject(engine::Transform* target, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                 Action onComplete = {}, float delayDestroy = 0, float xx = 0.5f, float yy = 0.5f, float dd = 1.5f);
  bool FlyObject(const engine::GameObject* prefab, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                 Action onComplete = {}, float delayDestroy = 0, float xx = 0.5f, float yy = 0.5f, float dd = 1.5f);
  bool FlyHalloween2020Coins(engine::Vector2 srcPos, float time, int count, engine::Transform* dest = nullptr,
                             Action onComplete = {});
  bool FlyChristmas2020Coins(engine::Vector2 srcPos, float time, int count, engine::Transform* dest = nullptr,
                             Action onComplete = {});

  void PushFlyTargetTransform(Corvane::Config::RewardType rType, engine::Transform* t);
  void PopFlyTargetTransform(Corvane::Config::RewardType rType);
  engine::Transform* TryGetFlyTarget(Corvane::Config::RewardType rType) const;
  void DispatchEvent(std::shared_ptr<NumberAnimationEvent> e, float animationDuration = 0.3f);

  // The effect layer, looked up again once the cached one is destroyed.
  engine::GameObject* EffectRoot();
  const std::vector<EndCallback>& Callbacks() const { return _Callbacks; }

  void Update() override;

 protected:

 private:
  void AddCallback(float delay, Action action);
  std::optional<LobbyFlyTargets> Lobby() const;
  engine::GameObject* Spawn(const char* templatePath);
  engine::Vector2 SpriteControl(engine::Vector2 start, engine::Vector2 dest) const;
  bool FlyEventCoins(int buttonType, const char* sprite, std::shared_ptr<NumberAnimationEvent> event,
                     engine::Vector2 srcPos, float time, int count, engine::Transform* dest, Action onComplete);
  void FlyObjectWith(EffectFly* fly, engine::Vector2 srcPos, engine::Vector2 destPos, float time,
                     Action onComplete, float delayDestroy, float xx, float yy, float dd);
  void SpawnProps(engine::Vector2 srcPos, engine::Vector2 destPos, float time, int icons, const std::string& atlas,
                  const std::string& icon, bool effect, float scale, float endScale, float step);

  engine::Ref<engine::GameObject> _EffectRoot;
  std::vector<EndCallback> _Callbacks;
  std::map<int, std::vector<engine::Ref<engine::Transform>>> _targets;
};

}  // namespace ui
