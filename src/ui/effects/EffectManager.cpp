/*
 * Turns a reward or a direct request into a burst of flying icons and one delayed end action. The
 * Fly methods settle the destination, the icon count and the picture, create objects under the
 * effect layer and hand the path to mover components, which then run by themselves. The end action
 * goes into _Callbacks, where Update counts it down, so its moment is computed when the flight
 * starts and not reported by the icons. The UI root, lobby and event atlas sources are shared
 * static state and must be set before a flight can use them.
 */
#include "ui/effects/EffectManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/EffectFly.h"

namespace ui {

using Corvane::Config::RewardType;
using engine::Vector2;

namespace {

// Milliseconds of the steady clock, wrapped to 32 bits like a tick count.
int32_t TickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  // Going through uint32_t keeps the low 32 bits, so the value wraps after about 49.7 days and can
  // be negative. That does no harm to its one use, as a random seed.
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

constexpr const char* kSpriteFly = "UI/Common/SpriteFly";
constexpr const char* kDiamond = "UI/Effect/DiamondRotation";
constexpr const char* kFlyProp = "UI/Effect/FlyProp";
constexpr const char* kCommonAtlas = "UICommon/UICommon";

// A function-local static is built on first use, so a setter called during static initialization
// of another file still finds a constructed object. The two accessors below work the same way.
std::function<engine::GameObject*()>& RootSource() {
  static std::function<engine::GameObject*()> source;
  return source;
}
std::function<std::optional<LobbyFlyTargets>()>& LobbySource() {
  static std::function<std::optional<LobbyFlyTargets>()> source;
  return source;
}
std::map<int, std::function<std::string()>>& EventAtlasSources() {
  static std::map<int, std::function<std::string()>> sources;
  return sources;
}

// The sources point into the world's objects: a world reset (tests) forgets
// them. Reset hooks run once, so the hook is registered again after each reset.
void ForgetSourcesOnReset() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::World::AddResetHook([] {
    RootSource() = nullptr;
    LobbySource() = nullptr;
    EventAtlasSources().clear();
    registered = false;
  });
}

Vector2 Pos2(const engine::Transform* t) {
  engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

// Fewer icons for large amounts: 5 and below stay, then a slower rise, 25 at most.
int ReducedCount(int n) {
  // Integer division makes the steps: 6 gives 6, 50 gives 15, 51 gives 17 and 200 gives 25, so the
  // result never falls as n grows. Zero and negative amounts pass through unchanged and make the
  // callers' loops empty.
  if (n <= 5) return n;
  if (n <= 50) return n / 5 + 5;
  if (n <= 200) return n / 20 + 15;
  return 25;
}

std::shared_ptr<engine::Sprite> FindSprite(const std::string& atlas, const std::string& name) {
  return engine::SpriteAtlas::Find(atlas, name);
}

}  // namespace

void EffectManager::SetEffectRootSource(std::function<engine::GameObject*()> source) {
  ForgetSourcesOnReset();
  RootSource() = std::move(source);
}
void EffectManager::SetLobbyTargetsSource(std::function<std::optional<LobbyFlyTargets>()> source) {
  ForgetSourcesOnReset();
  LobbySource() = std::move(source);
}
void EffectManager::SetEventAtlasSource(int buttonType, std::function<std::string()> source) {
  ForgetSourcesOnReset();
  if (source) EventAtlasSources()[buttonType] = std::move(source);
  else EventAtlasSources().erase(buttonType);
}

// Blends a to b and b to c, then blends the two results. For a (0,0), b (0,10), c (10,10) and t
// 0.5 the halves are (0,5) and (5,10), and the point is (2.5,7.5). The clamp matters to the
// movers, whose last step usually overshoots 1 and must land exactly on c.
Vector2 EffectManager::Bezier(float t, Vector2 a, Vector2 b, Vector2 c) {
  t = std::clamp(t, 0.0f, 1.0f);
  Vector2 ab{engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)};
  Vector2 bc{engine::Lerp(b.x, c.x, t), engine::Lerp(b.y, c.y, t)};
  return {engine::Lerp(ab.x, bc.x, t), engine::Lerp(ab.y, bc.y, t)};
}

engine::GameObject* EffectManager::EffectRoot() {
  // The source is asked only when the cached layer reads null, so setting a new source does not
  // replace a layer that is still alive. Callers pass a null result on as the parent instead of
  // giving up.
  if (engine::GameObject* root = _EffectRoot.Get()) return root;
  if (!RootSource()) {
    engine::WarnSeamUnfilled("EffectManager::SetEffectRootSource", "icons fly at the top of the scene");
    return nullptr;
  }
  engine::GameObject* uiRoot = RootSource()();
  _EffectRoot = uiRoot ? uiRoot->Find("Canvas/UIEffect") : nullptr;
  return _EffectRoot.Get();
}

// The source is asked on every call and nothing is cached, so a lobby that opens or closes between
// two flights is noticed.
std::optional<LobbyFlyTargets> EffectManager::Lobby() const {
  if (!LobbySource()) {
    engine::WarnSeamUnfilled("EffectManager::SetLobbyTargetsSource", "no lobby window to fly to");
    return std::nullopt;
  }
  return LobbySource()();
}

engine::Transform* EffectManager::LobbyDiamondIcon() const {
  auto lobby = Lobby();
  return lobby && lobby->hasTopBar ? lobby->DiamondIcon.Get() : nullptr;
}

// Returns null after logging when the template cannot be made. Callers then create no icon, but
// still queue their end action, so a counter waiting for it moves anyway.
engine::GameObject* EffectManager::Spawn(const char* templatePath) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(templatePath, EffectRoot());
  if (!go) engine::Debug::LogError(std::string("EffectManager: no fly icon template ") + templatePath);
  return go;
}

// Draws new random values on each call, so the icons of one burst fan out over different curves.
Vector2 EffectManager::SpriteControl(Vector2 start, Vector2 dest) const {
  Vector2 d = dest - start;
  return start + Vector2{d.x * engine::Random::Range(-0.4f, 0.4f), d.y * engine::Random::Range(0.2f, 0.9f)};
}

void EffectManager::AddCallback(float delay, Action action) {
  // Empty actions are dropped here. Burst methods rely on this: they call FlySprite with {} for
  // each icon and queue the real action once themselves.
  if (action) _Callbacks.push_back({delay, std::move(action)});
}

void EffectManager::Update() {
  float dt = engine::Time::DeltaTime();
  // From the last entry to the first; entries added by an action wait a frame.
  for (std::size_t i = _Callbacks.size(); i-- > 0;) {
    if (i >= _Callbacks.size()) continue;  // an action removed entries
    if (_Callbacks[i].Delay <= 0) {
      // The action is moved out and its entry erased before it runs, because it may start another
      // flight, and that push can reallocate the vector.
      Action run = std::move(_Callbacks[i].Action);
      _Callbacks.erase(_Callbacks.begin() + static_cast<std::ptrdiff_t>(i));
      if (run) run();
    } else {
      _Callbacks[i].Delay -= dt;
    }
  }
}

// ---- fly targets ----

void EffectManager::PushFlyTargetTransform(RewardType rType, engine::Transform* t) {
  // Targets form a stack per reward type and the latest push wins. Each push needs a matching pop
  // of the same type, since the pop takes whatever is on top.
  _targets[static_cast<int>(rType)].push_back(t);
}

void EffectManager::PopFlyTargetTransform(RewardType rType) {
  auto it = _targets.find(static_cast<int>(rType));
  if (it != _targets.end() && !it->second.empty()) it->second.pop_back();
}

engine::Transform* EffectManager::TryGetFlyTarget(RewardType rType) const {
  auto it = _targets.find(static_cast<int>(rType));
  if (it == _targets.end() || it->second.empty()) return nullptr;
  // A top entry whose object is gone reads null and does not uncover the one below it; a gem
  // flight then turns to the lobby icon.
  return it->second.back().Get();
}

void EffectManager::DispatchEvent(std::shared_ptr<NumberAnimationEvent> e, float animationDuration) {
  if (!e) return;
  // Written before dispatching, so that listeners can read the duration from the event.
  e->NumberAnimationDuration = animationDuration;
  EventDispatcher::Instance()->DispatchEvent(std::move(e));
}

// ---- rewards ----

void EffectManager::FlyReward(int rewardId, int rewardNum, Vector2 srcPos, float time, Action action) {
  FlyReward(rewardId, rewardNum, srcPos, {}, time, std::move(action));
}

void EffectManager::FlyReward(int rewardId, int rewardNum, Vector2 srcPos,
                              const std::map<RewardType, Vector2>& destPosDic, float time, Action action) {
  auto config = Corvane::GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // An unknown reward id is logged and ends here, without a flight and without the end action.
  if (!config) {
    engine::Debug::LogError("FlyReward " + std::to_string(rewardId) + " error ");
    return;
  }
  auto type = static_cast<RewardType>(config->Type.Get());
  auto mapped = destPosDic.find(type);
  bool hasMapped = mapped != destPosDic.end();
  // The destination lookup depends on the type. Gems try the map, then the pushed target, then the
  // lobby's top bar; coins use the top bar; activity tokens need a point in the map.
  switch (type) {
    case RewardType::Gem: {
      if (hasMapped) {
        FlyDiamonds(srcPos, mapped->second, time, ReducedCount(rewardNum), std::move(action));
        return;
      }
      if (engine::Transform* pushed = TryGetFlyTarget(RewardType::Gem)) {
        FlyDiamonds(srcPos, Pos2(pushed), time, rewardNum, std::move(action));
        return;
      }
      auto lobby = Lobby();
      engine::Transform* icon = lobby && lobby->hasTopBar ? lobby->DiamondIcon.Get() : nullptr;
      if (!icon) return;  // nothing to fly to: no flight and no end action
      FlyDiamonds(srcPos, Pos2(icon), time, rewardNum, std::move(action));
      return;
    }
    case RewardType::Coin: {
      auto lobby = Lobby();
      engine::Transform* coin = lobby && lobby->hasTopBar ? lobby->CoinImage.Get() : nullptr;
      if (!coin) return;
      FlyCoins(srcPos, Pos2(coin), time, rewardNum, std::move(action));
      return;
    }
    case RewardType::Energy:
    case RewardType::InfinityEnergy:
    case RewardType::Boost:
    case RewardType::UnlimitedBoost: {
      bool energyKind = type == RewardType::Energy || type == RewardType::InfinityEnergy;
      auto lobby = Lobby();
      int n = std::clamp(rewardNum, 1, 10);
      int icons = 1;
      engine::Transform* dest = nullptr;
      // Both energy kinds need the top bar as well as the lobby window, while the boosts need only
      // the window.
      if (lobby && (!energyKind || lobby->hasTopBar)) {
        // Tested before the types, so the reward with id 6 goes to CakeIcon whichever of these
        // four types it has, with one icon per unit up to 10.
        if (config->Id.Get() == 6) {
          dest = lobby->CakeIcon.Get();
          icons = n;
        } else if (type == RewardType::InfinityEnergy) {
          // The destination for InfinityEnergy depends on the scene: the energy counter in the
          // world, the shop button elsewhere.
          bool world = SceneFsm::InWorld();
          dest = world ? lobby->TopEnergyUIObj.Get() : lobby->ShopButtonButton.Get();
        } else if (type == RewardType::Energy) {
          dest = lobby->TopEnergyUIObj.Get();
        } else if (type == RewardType::Boost) {
          dest = lobby->ShopButtonButton.Get();
          icons = n;
        } else {
          dest = lobby->ShopButtonButton.Get();
        }
      }
      // The lobby object must exist even if the map has a point for this type; the map only
      // changes where the icons land.
      if (!dest) return;
      Vector2 to = hasMapped ? mapped->second : Pos2(dest);
      auto sprite = FindSprite(kCommonAtlas, config->Image.Get());
      for (int i = 0; i < icons; ++i) FlySprite(sprite, srcPos, to, time, {}, 1, static_cast<float>(i) * 0.03f);
      // Due one stagger step after the last icon's nominal arrival. Three icons with time 0.6
      // start at 0, 0.03 and 0.06, and the action is due at 0.69.
      AddCallback(time + static_cast<float>(icons) * 0.03f, std::move(action));
      return;
    }
    case RewardType::ActivityToken: {
      if (!hasMapped) return;
      // An amount of 100 gives 20 icons, the last one starting 0.57 seconds after the first.
      int icons = ReducedCount(rewardNum);
      auto sprite = FindSprite(config->AtlasPath.Get(), config->Image.Get());
      for (int i = 0; i < icons; ++i)
        FlySprite(sprite, srcPos, mapped->second, time, {}, 1, static_cast<float>(i) * 0.03f);
      return;
    }
    default:
      return;
  }
}

void EffectManager::FlyDiamonds(Vector2 srcPos, Vector2 destPos, float time, int diamondNum, Action action) {
  // The icon count grows far more slowly than the amount. 300 gives 3.6, rounded up to 4, which is
  // below 6 and so becomes a random small handful; 1100 gives 14; 5000 is capped at 50.
  int k = static_cast<int>(std::ceil(static_cast<float>(diamondNum) * 0.012f));
  int count;
  if (k >= 6) {
    count = std::min(k, 50);
  } else {
    count = engine::Random::Range(2, 6);  // 2 to 5
  }
  Vector2 d = destPos - srcPos;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = Spawn(kDiamond);
    if (!go) break;
    auto* gem = go->AddComponent<EffectDiamond>();
    // Each gem reseeds the shared generator from the clock's tick count.
    engine::Random::InitState(TickCount());
    Vector2 start = srcPos + Vector2{engine::Random::Range(-0.7f, 0.7f), engine::Random::Range(-0.5f, 0.5f)};
    // Measured from srcPos and not from the scattered start, with a wider sideways range than
    // SpriteControl uses.
    Vector2 control =
        srcPos + Vector2{d.x * engine::Random::Range(-0.8f, 0.8f), d.y * engine::Random::Range(0.1f, 0.9f)};
    gem->InitData(start, control, destPos, time);
    // Set after InitData, which takes no delay.
    gem->Delay = static_cast<float>(i) * 0.01f;
  }
  AddCallback(time + static_cast<float>(count) * 0.01f, std::move(action));
}

void EffectManager::FlyCoins(Vector2 srcPos, Vector2 destPos, float time, int coinNum, Action action) {
  // Amounts below 10 show 2 coins, then each full ten adds 4: 37 gives 12, and 50 or more gives
  // 20.
  int count = coinNum < 10 ? 2 : std::min((coinNum / 10) * 4, 20);
  auto sprite = FindSprite(kCommonAtlas, "icon_coin");
  for (int i = 0; i < count; ++i) FlySprite(sprite, srcPos, destPos, time, {}, 1, static_cast<float>(i) * 0.03f);
  // Due when the first coin should land; the staggered coins behind it may still be flying.
  AddCallback(time, std::move(action));
}

void EffectManager::FlySprite(std::shared_ptr<engine::Sprite> sprite, Vector2 srcPos, Vector2 destPos, float time,
                              Action action, float scale, float delay) {
  // The action below is queued whether or not the icon could be made, and its time leaves out the
  // start delay. Callers that stagger icons therefore queue their own action.
  if (engine::GameObject* go = Spawn(kSpriteFly)) {
    auto* fly = go->GetOrAddComponent<EffectFly>();
    fly->InitData(std::move(sprite), srcPos, SpriteControl(srcPos, destPos), destPos, time, scale, delay);
  }
  AddCallback(time, std::move(action));
}

void EffectManager::FlyCards(GalleryDebrisType debrisType, int num, Vector2 srcPos, float time, Action action,
                             float scale) {
  auto lobby = Lobby();
  engine::Transform* button = lobby ? lobby->GalleryButtonTransform.Get() : nullptr;
  // The clamp shows one card even for zero or a negative number, and ten at most.
  int count = std::clamp(num, 1, 10);
  if (!button) return;  // no gallery button: no flight and no end action
  std::shared_ptr<engine::Sprite> sprite;
  // A kind other than 1 or 2 leaves the sprite null, and the icons then fly with the picture their
  // template has.
  if (static_cast<int>(debrisType) == 1)
    sprite = FindSprite("UIGalleryCommonAtlas/UIGalleryCommonAtlas", "icon_Puzzle_card");
  else if (static_cast<int>(debrisType) == 2)
    sprite = FindSprite(kCommonAtlas, "icon_Puzzle");
  for (int i = 0; i < count; ++i) FlySprite(sprite, srcPos, Pos2(button), time, {}, scale, static_cast<float>(i) * 0.03f);
  AddCallback(time + static_cast<float>(count) * 0.03f, std::move(action));
}

void EffectManager::FlyDebris(GalleryDebrisType debrisType, int num, Vector2 srcPos, Vector2 destPos, float time,
                              Action action) {
  std::shared_ptr<engine::Sprite> sprite;
  // A kind other than 1 or 2 ends the call here, with no flight and no end action, unlike in
  // FlyCards.
  if (static_cast<int>(debrisType) == 1)
    sprite = FindSprite(kCommonAtlas, "icon_chip");
  else if (static_cast<int>(debrisType) == 2)
    sprite = FindSprite(kCommonAtlas, "icon_chipPuzzle");
  else
    return;
  // Works in full hundreds: below 100 shows 2 icons, 250 gives 8, and 500 or more gives 20.
  int count = num < 100 ? 2 : std::min((num / 100) * 4, 20);
  for (int i = 0; i < count; ++i) FlySprite(sprite, srcPos, destPos, time, {}, 1, static_cast<float>(i) * 0.03f);
  AddCallback(time + static_cast<float>(count) * 0.03f, std::move(action));
}

void EffectManager::FlyActivation(int num, Vector2 srcPos, Vector2 destPos, float time, Action action) {
  auto sprite = FindSprite("UIDailyTask/UIDailyTask", "task_icon_fire_1");
  // Four icons with time 0.5 start up to 0.09 apart, and the action is due at 0.62.
  int count = std::clamp(num, 1, 10);
  for (int i = 0; i < count; ++i) FlySprite(sprite, srcPos, destPos, time, {}, 1, static_cast<float>(i) * 0.03f);
  AddCallback(time + static_cast<float>(count) * 0.03f, std::move(action));
}

void EffectManager::SpawnProps(Vector2 srcPos, Vector2 destPos, float time, int icons, const std::string& atlas,
                               const std::string& icon, bool effect, float scale, float endScale, float step) {
  for (int i = 0; i < icons; ++i) {
    engine::GameObject* go = Spawn(kFlyProp);
    if (!go) break;
    auto* prop = go->AddComponent<EffectFlyProp>();
    // The scatter of up to half a unit on each axis keeps the icons from starting on one spot.
    Vector2 start = srcPos + Vector2{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f)};
    // The mover's own callback stays empty, because the callers queue a single end action for the
    // whole burst. Delay follows InitData, which does not set it.
    prop->InitData(atlas, icon, start, destPos, time, scale, endScale, {}, effect);
    prop->Delay = static_cast<float>(i) * step;
  }
}

bool EffectManager::FlyEffectImageToPos(Vector2 srcPos, Vector2 destPos, float time, int count,
                                        const std::string& icon, Action action, bool effect,
                                        const std::string& atlasName) {
  std::string atlas = atlasName.empty() ? kCommonAtlas : atlasName;
  SpawnProps(srcPos, destPos, time, std::clamp(count, 1, 10), atlas, icon, effect, 0.8f, 1.0f, 0.04f);
  // Pushed directly, since AddCallback would drop an empty action and the sound has to play
  // without one too. With time 0.9 this is due at 0.6, while the icons are still on their way.
  _Callbacks.push_back({time / 1.5f, [action = std::move(action)] {
                          Corvane::AudioManager::PlaySound("sfx_coin_add");
                          if (action) action();
                        }});
  return true;
}

bool EffectManager::FlyEffectImageToPos(Vector2 srcPos, Vector2 destPos, int sortOrder, float time, int count,
                                        const std::string& icon, Action action, bool effect,
                                        const std::string& atlasName) {
  engine::GameObject* root = EffectRoot();
  // Without an effect layer or a canvas on it the icons still fly, just with no change of order.
  engine::Ref<engine::Canvas> canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
  // Read before the order is overwritten, so the end callback can put it back. The change applies
  // to the whole effect layer, not only to this burst.
  int remembered = canvas ? canvas->sortingOrder : 0;
  if (canvas) canvas->sortingOrder = sortOrder;
  std::string atlas = atlasName.empty() ? kCommonAtlas : atlasName;
  SpawnProps(srcPos, destPos, time, std::clamp(count, 1, 10), atlas, icon, effect, 0.8f, 1.0f, 0.04f);
  _Callbacks.push_back({time + 0.1f, [action = std::move(action), canvas, remembered] {
                          Corvane::AudioManager::PlaySound("sfx_coin_add");
                          if (action) action();
                          // Runs after the action, which therefore still sees the changed order.
                          // The canvas is held as a Ref, so the restore is skipped if the canvas
                          // is gone by then.
                          if (engine::Canvas* c = canvas.Get()) c->sortingOrder = remembered;
                        }});
  return true;
}

// ---- single objects ----

void EffectManager::FlyObjectWith(EffectFly* fly, Vector2 srcPos, Vector2 destPos, float time, Action onComplete,
                                  float delayDestroy, float xx, float yy, float dd) {
  // Set separately because InitData has no parameter for it. The end action does not wait for this
  // linger; it is due after time alone.
  fly->DelayDestroy = delayDestroy;
  Vector2 d = destPos - srcPos;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A unit vector at right angles to the flight, or zero when both points coincide, which avoids
  // dividing by zero. From (0,0) to (4,0) with the default factors it is (0,1), and the control
  // point becomes (2,0) plus 1.5 upwards, (2,1.5).
  Vector2 n = len > 0.00001f ? Vector2{-d.y / len, d.x / len} : Vector2{};
  Vector2 control = srcPos + Vector2{d.x * xx, d.y * yy} + n * dd;
  fly->InitData(nullptr, srcPos, control, destPos, time, 1, 0);
  AddCallback(time, std::move(onComplete));
}

bool EffectManager::FlyObject(engine::Transform* target, Vector2 srcPos, Vector2 destPos, float time,
                              Action onComplete, float delayDestroy, float xx, float yy, float dd) {
  // This overload flies the given object itself and EffectFly destroys it at the end, so the
  // caller gives the object up. A false result means that no end action was queued.
  if (!target || target->gameObject()->IsDestroyed()) return false;
  FlyObjectWith(target->gameObject()->GetOrAddComponent<EffectFly>(), srcPos, destPos, time, std::move(onComplete),
                delayDestroy, xx, yy, dd);
  return true;
}

bool EffectManager::FlyObject(const engine::GameObject* prefab, Vector2 srcPos, Vector2 destPos, float time,
                              Action onComplete, float delayDestroy, float xx, float yy, float dd) {
  if (!prefab || prefab->IsDestroyed()) return false;
  // Here a copy flies and is destroyed, and the prefab stays. The SetActive call covers a prefab
  // that is kept inactive.
  engine::GameObject* copy = engine::Instantiate(prefab, EffectRoot(), false);
  if (!copy) return false;
  copy->SetActive(true);
  FlyObjectWith(copy->GetOrAddComponent<EffectFly>(), srcPos, destPos, time, std::move(onComplete), delayDestroy, xx,
                yy, dd);
  return true;
}

// ---- event currencies ----

bool EffectManager::FlyEventCoins(int buttonType, const char* sprite, std::shared_ptr<NumberAnimationEvent> event,
                                  Vector2 srcPos, float time, int count, engine::Transform* dest,
                                  Action onComplete) {
  // A given dest bypasses the lobby. Otherwise the event's button must be there; if it is not, the
  // result is false and neither the event nor onComplete follows.
  if (!dest) {
    auto lobby = Lobby();
    if (!lobby) return false;
    auto it = lobby->eventButtons.find(buttonType);
    if (it == lobby->eventButtons.end() || !it->second) return false;
    dest = it->second.Get();
  }
  std::string atlas;
  if (auto source = EventAtlasSources().find(buttonType); source != EventAtlasSources().end()) {
    // SetEventAtlasSource erases instead of storing an empty function, so the call is valid. A
    // source that returns an empty path also ends up with the common atlas, but without the
    // warning.
    atlas = source->second();
  } else {
    engine::WarnSeamUnfilled("EffectManager::SetEventAtlasSource",
                             "event currency icons of button " + std::to_string(buttonType) + " use the common atlas");
  }
  if (atlas.empty()) atlas = kCommonAtlas;
  // Between 3 and 5 icons whatever the amount; the event carries the real count.
  int icons = std::clamp(count, 3, 5);
  SpawnProps(srcPos, Pos2(dest), time, icons, atlas, sprite, true, 1.0f, 0.7f, 0.04f);
  _Callbacks.push_back({time + static_cast<float>(icons) * 0.02f,
                        [event = std::move(event), onComplete = std::move(onComplete)] {
                          // The event goes out before onComplete. The lambda keeps no pointer to
                          // the manager and looks it up when it runs.
                          if (EffectManager::HasInstance()) EffectManager::Instance()->DispatchEvent(event, 0.3f);
                          if (onComplete) onComplete();
                        }});
  return true;
}

bool EffectManager::FlyHalloween2020Coins(Vector2 srcPos, float time, int count, engine::Transform* dest,
                                          Action onComplete) {
  auto e = std::make_shared<EventHalloween2020CoinsFly>();
  // The full amount, even if fewer icons fly. The event is simply dropped if FlyEventCoins finds
  // no destination.
  e->count = count;
  return FlyEventCoins(kHalloween2020Button, "Halloween2020_Icon_Currency_1", e, srcPos, time, count, dest,
                       std::move(onComplete));
}

bool EffectManager::FlyChristmas2020Coins(Vector2 srcPos, float time, int count, engine::Transform* dest,
                                          Action onComplete) {
  auto e = std::make_shared<EventChristmas2020CoinsFly>();
  e->count = count;
  // Takes the same path as the Halloween flight, with its own event class so that listeners can
  // tell the two currencies apart.
  return FlyEventCoins(kChristmas2020Button, "Christmas2020_icon_currency_3", e, srcPos, time, count, dest,
                       std::move(onComplete));
}

}  // namespace ui
