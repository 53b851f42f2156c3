/*
 * Builds the objects a level shows again and again (effects, flying foods, coins, avatars) ahead
 * of time, hides them, and hands out hidden ones on request. Layout templates are cached by path
 * and by kind; copies sit in lists, with a second set of lists and roots for a sub-level. TryInit
 * makes the effects that outlast a level, PreloadGameScene the desk and HUD, and PreloadGame then
 * fills the pools that hang under that desk. LevelCollection decides which set the getters serve.
 * Event-specific content comes through hooks, and a missing hook is reported and replaced by a
 * plainer result.
 */
#include "assets/ResourcesManager.h"
#include "level/pool/GameItemPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "analytics/BIManager.h"
#include "app/CommonUtilsDeferred.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/CharacterAnimationController.h"
#include "level/desk/DeskController.h"
#include "ui/UIRoot.h"
#include "ui/widgets/FlyTransformEffect.h"

namespace Corvane {

namespace {

using engine::Debug;
using engine::GameObject;
using EventType = CorvaneKit::Storage::EActivityType;

// Besides being the canvas order, this value marks in PreloadKind the kinds that may use a
// sub-level template. Giving a kind another order in SpecOf therefore also stops it from looking
// in SubSceneObjMap.
constexpr int kComboSortingOrder = 8;
// Negative on purpose: Preload touches a copy's canvas only when the order is 0 or more.
constexpr int kUnchangedSortingOrder = -1;

// The static inside the function is built on first use, so hooks can be set at any time, and one
// set is shared by all pools.
PoolEventHooks& Hooks() {
  static PoolEventHooks hooks;
  return hooks;
}

// An object whose destruction is only pending already counts as gone, so it is neither handed out
// nor used as a parent.
bool Alive(const GameObject* go) { return go && !go->IsDestroyed() && !go->IsDestroyPending(); }


// Uses get-or-add, so a layout that already carries the component does not end up with two.
void AddFlyEffect(GameObject* copy) { copy->GetOrAddComponent<FlyTransformEffect>(); }

bool IsHalloween(EventType type) {
  return type == EventType::OPS_EVENT_TYPE_HALLOWEEN2020 || type == EventType::OPS_EVENT_TYPE_HALLOWEEN2021;
}

// The first free (hidden) copy of a list, dropping copies destroyed elsewhere.
GameObject* FirstFree(PoolCloneList& list) {
  // Pruning comes first so the loop below can dereference each entry without a check.
  std::erase_if(list, [](const engine::Ref<GameObject>& r) { return !Alive(r.Get()); });
  // Hidden means free: there is no separate in-use flag. The caller must activate the copy it
  // receives; two requests in a row without activation return the same object. Hiding a copy is
  // all it takes to give it back.
  for (auto& ref : list)
    if (!ref->ActiveSelf()) return ref.Get();
  return nullptr;
}

// Detaches and hides before destroying, because destruction may still be pending after the call.
// The copy thus leaves its parent's children and the screen at once. Null or already dying objects
// are skipped.
void DestroyCopy(GameObject* go) {
  if (!Alive(go)) return;
  go->SetParent(nullptr, false);
  go->SetActive(false);
  engine::Destroy(go);
}

// The level HUD interface on a HUD object, whichever component carries it.
IGameUIController* FindGameUI(GameObject* go) {
  // The interface is not an engine component type, so each component is cast across to it; the
  // first that implements it wins, and null means none does.
  if (!go) return nullptr;
  for (const auto& c : go->Components())
    if (auto* ui = dynamic_cast<IGameUIController*>(c.get())) return ui;
  return nullptr;
}

// The trailing slash matters, since callers append the prefab name directly: map 12 gives
// "UI/Map12/", and prefab "Soup" then "UI/Map12/Soup".
std::string MapFolder(int mapId) { return "UI/Map" + std::to_string(mapId) + "/"; }

}  // namespace

// Replaces the whole set: a hook left empty in the new set is unset even if it was filled before.
void GameItemPool::SetEventHooks(PoolEventHooks hooks) {
  Hooks() = std::move(hooks);
  // A world reset (tests) forgets them.
  engine::World::AddResetHook([] { Hooks() = {}; });
}
const PoolEventHooks& GameItemPool::EventHooks() { return Hooks(); }


// ---- resources ----

GameItemPool::Template GameItemPool::LoadTemplate(const std::string& path) {
  // A hit skips the resources manager altogether. Entries stay until ReleaseRes is called with the
  // same path.
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // Through the resources manager (the bundle of the path's folder); this
  // map holds the level's own set.
  auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(path);
  Template tpl = asset ? asset->layout : nullptr;
  // Only a JSON object can be built into a node. A failure is not cached, so a later call for the
  // same path tries the load again.
  if (!tpl || !tpl->IsObject()) return nullptr;
  templates_[path] = tpl;
  return tpl;
}

// LoadTemplate plus bookkeeping: the path goes into preloadObjs, which ReleaseGameScene walks to
// release the scene's resources. Templates loaded with LoadTemplate alone are not on that list
// unless the caller adds them.
GameItemPool::Template GameItemPool::LoadResource(const std::string& path) {
  Template tpl = LoadTemplate(path);
  // Recorded once, even when the load failed, so the release loop does not release a path twice.
  if (std::find(preloadObjs.begin(), preloadObjs.end(), path) == preloadObjs.end()) preloadObjs.push_back(path);
  if (!tpl) {
    const std::string message = "Load [" + path + "] failed.";
    Debug::LogError(message);
    CorvaneKit::BIManager::Instance().SendException(std::runtime_error(message), 0, "");
  }
  return tpl;
}

// Drops both holders of the template, this pool's map and the resources manager's cache. The
// instance check keeps a late release from creating the manager again just to free something.
void GameItemPool::ReleaseRes(const std::string& path) {
  templates_.erase(path);
  // The resources manager's cache entry and bundle reference go too.
  using CorvaneKit::Asset::ResourcesManager;
  if (ResourcesManager::HasInstance()) ResourcesManager::Instance()->ReleaseRes(path);
}

GameObject* GameItemPool::MakeCopy(const Template& tpl, Node* root) {
  if (!tpl) return nullptr;
  // A dead or missing root gives a copy without a parent rather than no copy.
  GameObject* copy = engine::Layout::Build(*tpl, Alive(root) ? root : nullptr);
  // GetOrderFoodClone finds pictures by this suffix, so the two places must use the same text.
  if (copy) copy->SetName(copy->Name() + "(Clone)");
  return copy;
}

// Null while there is no UI root; callers pass that null on, and copies are then made without a
// parent.
GameObject* GameItemPool::UiMainNode() const {
  UIRoot* ui = UIRoot::Instance();
  return ui ? ui->mRoot.Get() : nullptr;
}

GameObject* GameItemPool::UiRootNode(const char* name) const {
  GameObject* main = UiMainNode();
  return main ? main->Find(name) : nullptr;
}

// ---- set-up ----

void GameItemPool::RegisterGrow(GamePrefabEnum kind, void (GameItemPool::*op)(int, bool)) {
  // Stores the grow operation so GetClone can call it by kind alone. The closure holds this pool's
  // address, so it is valid only while the pool stays where it is.
  FuncMap[kind] = [this, op](int count, bool subScene) { (this->*op)(count, subScene); };
}

// One-time set-up, in a fixed order: templates, then empty pools and grow operations, then the
// roots, then the copies. The preload calls read ObjMap and MainEffectRoot, so moving them up
// would give missing templates or copies without a parent.
void GameItemPool::TryInit() {
  if (IsInitDone) return;
  static const std::pair<GamePrefabEnum, const char*> kTemplates[] = {
      {GamePrefabEnum::SmallFood, "UI/Effect/SmallFood"},
      {GamePrefabEnum::BigFood, "UI/Effect/Bigfood"},
      {GamePrefabEnum::Combo1, "UI/Effect/Combo1_effect"},
      {GamePrefabEnum::Combo2, "UI/Effect/Combo2_effect"},
      {GamePrefabEnum::Combo3, "UI/Effect/Combo3_effect"},
      {GamePrefabEnum::Combo4, "UI/Effect/Combo4_effect"},
      {GamePrefabEnum::Combo5, "UI/Effect/Combo5_effect"},
      {GamePrefabEnum::Happy, "UI/Effect/CharacterHappy_effect"},
      {GamePrefabEnum::InstantCook, "UI/Effect/InstantCook"},
      {GamePrefabEnum::FlyDish, "UI/Effect/FlyDish"},
      {GamePrefabEnum::FlyPraise, "UI/Effect/FlyPraise"},
  };
  for (const auto& [kind, path] : kTemplates) {
    ObjMap[kind] = LoadTemplate(path);
    // The path is kept even for a failed load, so ReleaseGameRes can release by path without
    // knowing this table.
    objPaths_[kind] = path;
    if (!ObjMap[kind]) Debug::LogWarning("Load " + std::string(path) + " error !");
  }
  using P = GameItemPool;
  // Pay and FlyCoin appear here but not among the templates above, because their paths depend on
  // the level's world row. PreloadGame supplies the templates and copies; the grow operation is
  // already in place by then.
  const std::pair<GamePrefabEnum, void (P::*)(int, bool)> kGrow[] = {
      {GamePrefabEnum::SmallFood, &P::PreloadSmallFood},     {GamePrefabEnum::BigFood, &P::PreloadBigFood},
      {GamePrefabEnum::Combo3, &P::PreloadCombo3},           {GamePrefabEnum::Combo4, &P::PreloadCombo4},
      {GamePrefabEnum::Combo5, &P::PreloadCombo5},           {GamePrefabEnum::Pay, &P::PreloadPay},
      {GamePrefabEnum::FlyCoin, &P::PreloadFlyCoin},         {GamePrefabEnum::Happy, &P::PreloadHappy},
      {GamePrefabEnum::InstantCook, &P::PreloadInstantCook}, {GamePrefabEnum::FlyDish, &P::PreloadFlyDish},
      {GamePrefabEnum::FlyPraise, &P::PreloadFlyPraise},     {GamePrefabEnum::Combo1, &P::PreloadCombo1},
      {GamePrefabEnum::Combo2, &P::PreloadCombo2},
  };
  for (const auto& [kind, op] : kGrow) {
    // Indexing creates an empty list. GetClone treats a kind without an entry as not belonging to
    // the level and does not try to grow it.
    CloneMap[kind];
    RegisterGrow(kind, op);
  }
  // Looked up before the first preload. UIEffect1 is the sub-level's layer, which PreloadGame
  // hides and SubScenePreloadGame shows.
  MainEffectRoot = UiRootNode("UIEffect");
  SubSceneMainEffectRoot = UiRootNode("UIEffect1");
  PreloadSmallFood(4, false);
  PreloadBigFood(2, false);
  PreloadFlyDish(8, false);
  PreloadFlyPraise(4, false);
  PreloadHappy(4, false);
  PreloadInstantCook(6, false);
  PreloadCombo3(2, false);
  PreloadCombo4(2, false);
  PreloadCombo5(2, false);
  PreloadCombo1(2, false);
  PreloadCombo2(2, false);
  PrewarmAnimatorCommon();
  // Set even if some templates were missing; they are not tried again here until ReleaseGameRes
  // clears the flag.
  IsInitDone = true;
}

namespace {

// The desk roots, from the desk's fields, else by the desk's node names.
GameObject* DeskRoot(DeskController* desk, engine::Transform* field, const char* name) {
  // The desk's own field wins. The search by name is for a desk whose field is not set, and a null
  // desk gives a null root.
  if (field) return field->gameObject();
  if (!desk) return nullptr;
  return desk->gameObject()->Find(name);
}

}  // namespace

// Fills the pools that depend on the level. PreloadGameScene has to run first, since the flying
// food, avatar and coin roots are taken from the desk it creates. TryInit should have run too: it
// finds the effect layers and registers how coins and payments grow.
void GameItemPool::PreloadGame(Corvane::LevelCollection* levelCollection) {
  if (MainEffectRoot) MainEffectRoot->SetActive(true);
  if (SubSceneMainEffectRoot) SubSceneMainEffectRoot->SetActive(false);
  // Assigned before any copy is made: PreloadFlyFoodClone reads the map id from it, and
  // PreloadAvatarClone uses it to choose between the main and the sub-level pool.
  LevelCollection = levelCollection;
  if (!levelCollection) {
    Debug::LogError("PreloadGame without a level");
    return;
  }
  // These two hang under the main effect layer, not the desk, so they need not wait for the desk's
  // roots below.
  TryInitActivity(GamePrefabEnum::FlySmile, levelCollection);
  TryInitActivity(GamePrefabEnum::LinkFood, levelCollection);

  DeskController* desk = GetDeskController();
  FlyFoodCloneMap.clear();
  FlyFoodRoot = DeskRoot(desk, desk ? desk->FlyFoodRoot : nullptr, "FlyFoodRoot");
  if (levelCollection->MapConfigSet.FoodConfigs) {
    for (const auto& food : *levelCollection->MapConfigSet.FoodConfigs) {
      const std::string& prefab = food->OrderPrefab.Get();
      // Several foods can share one order prefab. The first makes the pool of five and the others
      // skip it, so ten foods over four prefabs give 20 copies, not 50.
      if (prefab.empty() || FlyFoodCloneMap.count(prefab)) continue;
      // The entry exists before the load, so a prefab that failed still has an empty pool, and
      // GetFlyFoodClone can try again later instead of reporting an unknown food.
      FlyFoodCloneMap[prefab];
      PreloadFlyFoodClone(prefab, 5, false);
    }
  } else {
    Debug::LogWarning("PreloadGame: the map has no food table; no flying foods are made");
  }

  AvatarCloneMap.clear();
  AvatarRoot = DeskRoot(desk, desk ? desk->NPCsNode : nullptr, "NPC");
  for (const std::string& name : AvatarConfig::Names) {
    if (AvatarCloneMap.count(name)) continue;
    // As with the foods, the entry comes first so that a repeated name in the list is skipped.
    AvatarCloneMap[name];
    PreloadAvatarClone(name, 2);
  }
  // The hook receives the map and two makers, and decides itself which event avatars to add. It
  // runs after the common avatars, so it sees which names already have a pool.
  if (Hooks().PreloadAvatarClone) {
    Hooks().PreloadAvatarClone(
        AvatarCloneMap, [this](const std::string& n, int c) { PreloadAvatarClone(n, c); },
        [this](const std::string& n, int c, const std::string& f) { PreloadActivityAvatarClone(n, c, f); },
        levelCollection->ActivityType);
  } else {
    engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (PreloadAvatarClone)", "no event avatars are made");
  }

  FlyCoinRoot = DeskRoot(desk, desk ? desk->FlyCoinRoot : nullptr, "FlyCoinRoot");
  if (levelCollection->WorldConfig) {
    const std::string payPath = "UI/Effect/" + levelCollection->WorldConfig->PayEffect.Get();
    std::string coinPath = "UI/Effect/" + levelCollection->WorldConfig->FlyCoinEffect.Get();
    // Rogue-like levels swap only the coin, not the payment effect. With a UI path of "RL1" the
    // coin comes from "UI/RL1/RogueLikeFlyCoin_1"; an empty path keeps the coin named in the world
    // row.
    if (levelCollection->ActivityType == EventType::OPS_EVENT_TYPE_ROGUELIKE) {
      const std::string uiPath = RogueLikeUiPath();
      if (!uiPath.empty()) coinPath = "UI/" + uiPath + "/RogueLikeFlyCoin_1";
    }
    ObjMap[GamePrefabEnum::Pay] = LoadTemplate(payPath);
    objPaths_[GamePrefabEnum::Pay] = payPath;
    ObjMap[GamePrefabEnum::FlyCoin] = LoadTemplate(coinPath);
    objPaths_[GamePrefabEnum::FlyCoin] = coinPath;
    // Both lists restart for each level: the template may differ from the previous level's, and
    // the old copies hung under the previous desk's coin root.
    CloneMap[GamePrefabEnum::Pay].clear();
    CloneMap[GamePrefabEnum::FlyCoin].clear();
    PreloadPay(4, false);
    PreloadFlyCoin(4, false);
  } else {
    Debug::LogWarning("PreloadGame: the level has no world row; no coin or payment effects are made");
  }

  // Comes after FlyCoinRoot is set, because double-pay copies are made under the coin layer. The
  // special combos go to the effect layer.
  TryInitActivity(GamePrefabEnum::DoublePay, levelCollection);
  for (GamePrefabEnum kind : {GamePrefabEnum::SpecialCombo1, GamePrefabEnum::SpecialCombo2,
                              GamePrefabEnum::SpecialCombo3, GamePrefabEnum::SpecialCombo4,
                              GamePrefabEnum::SpecialCombo5})
    TryInitActivity(kind, levelCollection);
}

std::string GameItemPool::RogueLikeUiPath() const {
  if (Hooks().RogueLikeUiPath) return Hooks().RogueLikeUiPath();
  engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (RogueLikeUiPath)",
                        "rogue-like levels get the normal coin effect and no event effects");
  return {};
}

// Adds the pools that only certain events need. For another event type the kind gets no pool, so
// GetClone returns null for it with a warning instead of growing one.
void GameItemPool::TryInitActivity(GamePrefabEnum kind, Corvane::LevelCollection* levelCollection) {
  if (!levelCollection) return;
  const EventType type = levelCollection->ActivityType;
  const bool rogueLike = type == EventType::OPS_EVENT_TYPE_ROGUELIKE;
  // Loads a kind's template once; false when it is missing.
  auto loadOnce = [this](GamePrefabEnum k, const std::string& path, void (GameItemPool::*op)(int, bool)) {
    // Also false when the kind is loaded already. Callers that preload on true therefore make
    // their first copies once, however many levels are played before ReleaseGameRes.
    if (ObjMap.count(k) && ObjMap[k]) return false;
    Template tpl = LoadTemplate(path);
    if (!tpl) {
      Debug::LogWarning("Load " + path + " error !");
      return false;
    }
    ObjMap[k] = tpl;
    objPaths_[k] = path;
    CloneMap[k];
    RegisterGrow(k, op);
    return true;
  };
  switch (kind) {
    case GamePrefabEnum::FlySmile: {
      if (type != EventType::OPS_EVENT_TYPE_COLLECTION_RANK) return;
      bool smiles = false;
      if (Hooks().CollectsSmiles) {
        smiles = Hooks().CollectsSmiles();
      } else {
        engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (CollectsSmiles)", "no smile effects are made");
      }
      if (smiles && loadOnce(kind, "UI/CollectChallenge/CollectChallengeFlySmile", &GameItemPool::PreloadFlySmile))
        PreloadFlySmile(4, false);
      return;
    }
    case GamePrefabEnum::DoublePay: {
      if (!rogueLike) return;
      const std::string uiPath = RogueLikeUiPath();
      if (uiPath.empty()) return;
      // The result is ignored on purpose: what counts is whether a template exists, from now or
      // from an earlier level. These copies live under the desk's coin root, so the list is
      // emptied and refilled for each level, unlike the kinds under the effect layer.
      loadOnce(kind, "UI/" + uiPath + "/CharacterCoin_effect_RL", &GameItemPool::PreloadPayDoublePay);
      if (!ObjMap[kind]) return;
      CloneMap[kind].clear();
      PreloadPayDoublePay(4, false);
      return;
    }
    case GamePrefabEnum::LinkFood: {
      if (!rogueLike) return;
      const std::string uiPath = RogueLikeUiPath();
      if (uiPath.empty()) return;
      if (loadOnce(kind, "UI/" + uiPath + "/Link_TX", &GameItemPool::PreloadLinkFood)) PreloadLinkFood(4, false);
      return;
    }
    case GamePrefabEnum::SpecialCombo1:
    case GamePrefabEnum::SpecialCombo2:
    case GamePrefabEnum::SpecialCombo3:
    case GamePrefabEnum::SpecialCombo4:
    case GamePrefabEnum::SpecialCombo5: {
      if (!rogueLike) return;
      const std::string uiPath = RogueLikeUiPath();
      if (uiPath.empty()) return;
      // Relies on the five SpecialCombo enumerators being consecutive. SpecialCombo3 gives n = 3,
      // so the path ends in "Combo3_effect_RL" and the operation is kOps[2].
      const int n = static_cast<int>(kind) - static_cast<int>(GamePrefabEnum::SpecialCombo1) + 1;
      using P = GameItemPool;
      static constexpr void (P::*kOps[])(int, bool) = {&P::PreloadSpecialCombo1, &P::PreloadSpecialCombo2,
                                                         &P::PreloadSpecialCombo3, &P::PreloadSpecialCombo4,
                                                         &P::PreloadSpecialCombo5};
      if (loadOnce(kind, "UI/" + uiPath + "/Combo" + std::to_string(n) + "_effect_RL", kOps[n - 1]))
        (this->*kOps[n - 1])(4, false);
      return;
    }
    default:
      return;
  }
}

// ---- grow operations ----

namespace {

// How copies of a kind are made: under the coin layer or the effect layer,
// their own canvas at a sorting order (or left alone), and with the curve
// flight component.
struct KindSpec {
  bool coinRoot = false;
  int sortingOrder = kUnchangedSortingOrder;
  bool flyEffect = false;
};

// The one place that decides layer, order and flight component for a kind. A kind not listed gets
// the defaults: effect layer, canvas untouched, no flight component.
KindSpec SpecOf(GamePrefabEnum kind) {
  using K = GamePrefabEnum;
  switch (kind) {
    case K::SmallFood: case K::FlyDish: case K::FlyPraise: case K::FlySmile:
      return {false, kUnchangedSortingOrder, true};
    case K::FlyCoin:
      return {true, kUnchangedSortingOrder, true};
    case K::Pay: case K::DoublePay:
      return {true, kUnchangedSortingOrder, false};
    case K::Combo1: case K::Combo2: case K::Combo3: case K::Combo4: case K::Combo5: case K::Happy:
    case K::SpecialCombo1: case K::SpecialCombo2: case K::SpecialCombo3: case K::SpecialCombo4:
    case K::SpecialCombo5: case K::LinkFood:
      return {false, kComboSortingOrder, false};
    case K::BigFood: case K::InstantCook:
      return {};
  }
  return {};
}

}  // namespace

// Turns a kind and a count into a full Preload call. FlyCoin in the main level, for example, goes
// to CloneMap under FlyCoinRoot, keeps its canvas order and gets FlyTransformEffect; Combo1 in a
// sub-level goes to SubSceneCloneMap under SubSceneMainEffectRoot at order 8.
void GameItemPool::PreloadKind(GamePrefabEnum kind, int count, bool subScene) {
  const KindSpec spec = SpecOf(kind);
  KindCloneMap* map = subScene ? &SubSceneCloneMap : &CloneMap;
  Node* root = subScene ? (spec.coinRoot ? SubSceneFlyCoinRoot.Get() : SubSceneMainEffectRoot.Get())
                        : (spec.coinRoot ? FlyCoinRoot.Get() : MainEffectRoot.Get());
  // A sub-level build takes the event's own template of the kinds drawn at order 8.
  const bool subTemplate = subScene && spec.sortingOrder == kComboSortingOrder;
  Preload(map, kind, count, root, false, subTemplate, spec.sortingOrder,
          spec.flyEffect ? ComponentAdder(&AddFlyEffect) : ComponentAdder());
}

// These wrappers share one signature so that they can be stored as member pointers and registered
// as grow operations; the behaviour is all in PreloadKind.
void GameItemPool::PreloadSmallFood(int c, bool s) { PreloadKind(GamePrefabEnum::SmallFood, c, s); }
void GameItemPool::PreloadBigFood(int c, bool s) { PreloadKind(GamePrefabEnum::BigFood, c, s); }
void GameItemPool::PreloadCombo1(int c, bool s) { PreloadKind(GamePrefabEnum::Combo1, c, s); }
void GameItemPool::PreloadCombo2(int c, bool s) { PreloadKind(GamePrefabEnum::Combo2, c, s); }
void GameItemPool::PreloadCombo3(int c, bool s) { PreloadKind(GamePrefabEnum::Combo3, c, s); }
void GameItemPool::PreloadCombo4(int c, bool s) { PreloadKind(GamePrefabEnum::Combo4, c, s); }
void GameItemPool::PreloadCombo5(int c, bool s) { PreloadKind(GamePrefabEnum::Combo5, c, s); }
void GameItemPool::PreloadPay(int c, bool s) { PreloadKind(GamePrefabEnum::Pay, c, s); }
void GameItemPool::PreloadHappy(int c, bool s) { PreloadKind(GamePrefabEnum::Happy, c, s); }
void GameItemPool::PreloadFlyCoin(int c, bool s) { PreloadKind(GamePrefabEnum::FlyCoin, c, s); }
void GameItemPool::PreloadInstantCook(int c, bool s) { PreloadKind(GamePrefabEnum::InstantCook, c, s); }
void GameItemPool::PreloadFlyDish(int c, bool s) { PreloadKind(GamePrefabEnum::FlyDish, c, s); }
void GameItemPool::PreloadFlyPraise(int c, bool s) { PreloadKind(GamePrefabEnum::FlyPraise, c, s); }
void GameItemPool::PreloadFlySmile(int c, bool s) { PreloadKind(GamePrefabEnum::FlySmile, c, s); }
void GameItemPool::PreloadPayDoublePay(int c, bool s) { PreloadKind(GamePrefabEnum::DoublePay, c, s); }
void GameItemPool::PreloadSpecialCombo1(int c, bool s) { PreloadKind(GamePrefabEnum::SpecialCombo1, c, s); }
void GameItemPool::PreloadSpecialCombo2(int c, bool s) { PreloadKind(GamePrefabEnum::SpecialCombo2, c, s); }
void GameItemPool::PreloadSpecialCombo3(int c, bool s) { PreloadKind(GamePrefabEnum::SpecialCombo3, c, s); }
void GameItemPool::PreloadSpecialCombo4(int c, bool s) { PreloadKind(GamePrefabEnum::SpecialCombo4, c, s); }
void GameItemPool::PreloadSpecialCombo5(int c, bool s) { PreloadKind(GamePrefabEnum::SpecialCombo5, c, s); }
void GameItemPool::PreloadLinkFood(int c, bool s) { PreloadKind(GamePrefabEnum::LinkFood, c, s); }

// ---- copy makers ----

void GameItemPool::Preload(KindCloneMap* cloneMap, GamePrefabEnum kind, int count, Node* root,
                           [[maybe_unused]] bool keepWorldPosition, bool useSubSceneTemplate, int sortingOrder,
                           const ComponentAdder& component) {
  if (!cloneMap) return;
  Template tpl;
  // The sub-level template is only a preference. Happy has order 8 too and is looked up here, but
  // SubSceneObjMap is filled for the Combo kinds only, so it falls back to ObjMap.
  if (useSubSceneTemplate)
    if (auto it = SubSceneObjMap.find(kind); it != SubSceneObjMap.end()) tpl = it->second;
  if (!tpl)
    if (auto it = ObjMap.find(kind); it != ObjMap.end()) tpl = it->second;
  // Returns before the list is touched, so a kind without a template does not gain a pool entry
  // here.
  if (!tpl) {
    Debug::LogWarning("Preload [" + std::string(GamePrefabName(kind)) + "] failed, template is null.");
    return;
  }
  // Unlike a missing template, a missing root does not stop the work: the copies are made without
  // a parent.
  if (!Alive(root)) {
    Debug::LogWarning("root is null in preload " + std::string(GamePrefabName(kind)) + " !");
    root = nullptr;
  }
  CloneList& list = (*cloneMap)[kind];
  // At least one copy is made, so a count of 0 still yields one.
  for (int i = 0; i < std::max(count, 1); ++i) {
    GameObject* copy = MakeCopy(tpl, root);
    // The copies made so far stay in the list and remain usable.
    if (!copy) return;
    if (sortingOrder >= 0)
      if (auto* canvas = copy->GetComponent<engine::Canvas>()) {
        // The sorting order of a nested canvas has an effect only when it overrides its parent's,
        // so both are set together.
        canvas->overrideSorting = true;
        canvas->sortingOrder = sortingOrder;
      }
    if (component) component(copy);
    // Hidden last, after the components are in place; from here on FirstFree sees the copy as
    // available.
    copy->SetActive(false);
    list.emplace_back(copy);
  }
}

// The variant for pools keyed by name. The folder is joined to the name as it is, so it must end
// in a slash. LoadResource records the path, so the template is released together with the scene.
void GameItemPool::Preload(const std::string& folder, const std::string& name, NameCloneMap* poolMap, int count,
                           Node* root, [[maybe_unused]] bool keepWorldPosition, const ComponentAdder& component) {
  if (name.empty() || !poolMap) return;
  Template tpl = LoadResource(folder + name);
  if (!tpl) {
    Debug::LogWarning("Load " + folder + name + " error !");
    return;
  }
  if (!Alive(root)) root = nullptr;
  CloneList& list = (*poolMap)[name];
  for (int i = 0; i < std::max(count, 1); ++i) {
    GameObject* copy = MakeCopy(tpl, root);
    if (!copy) return;
    if (component) component(copy);
    copy->SetActive(false);
    list.emplace_back(copy);
  }
}

// Needs a current level, because the food's folder comes from its map id. The caller chooses the
// main or sub-level set with subScene; it is not derived from the level here.
void GameItemPool::PreloadFlyFoodClone(const std::string& orderPrefab, int count, bool subScene) {
  if (!LevelCollection) {
    Debug::LogWarning("PreloadFlyFoodClone " + orderPrefab + ": no level is served");
    return;
  }
  Preload(MapFolder(LevelCollection->MapId), orderPrefab, subScene ? &SubSceneFlyFoodCloneMap : &FlyFoodCloneMap,
          count, subScene ? SubSceneFlyFoodRoot.Get() : FlyFoodRoot.Get(), false);
}

void GameItemPool::PreloadAvatarClone(const std::string& name, int count) {
  std::optional<std::string> skin;
  if (Hooks().GetAvatarSkin) {
    skin = Hooks().GetAvatarSkin(name);
  } else {
    engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (GetAvatarSkin)", "avatars wear their normal skin");
  }
  // Without a skin the avatar loads the layout of its own name. With one, the layout is that of
  // the original avatar and the skin is put on it, yet the copies are still pooled under the
  // requested name, which is what GetAvatarClone looks for.
  std::string templateName = name;
  if (skin) {
    if (Hooks().GetOriginalAvatarName) {
      templateName = Hooks().GetOriginalAvatarName(name);
    } else {
      engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (GetOriginalAvatarName)", "the avatar's own name is used");
    }
  }
  const std::string path = "Character/" + templateName;
  Template tpl = LoadTemplate(path);
  // LoadTemplate does not record paths, so it is done here to have the avatar released with the
  // scene.
  if (std::find(preloadObjs.begin(), preloadObjs.end(), path) == preloadObjs.end()) preloadObjs.push_back(path);
  const std::string failure = "PreloadAvatarClone error " + name + " " + templateName + " " + skin.value_or("");
  // Checked after the load, so a count of 0 only brings the template into the cache. No copy is
  // forced here, unlike in the Preload functions.
  if (count < 1) return;
  if (!tpl) {
    Debug::LogError(failure);
    return;
  }
  const bool sub = ServingSubLevel();
  Node* root = sub ? SubSceneAvatarRoot.Get() : AvatarRoot.Get();
  CloneList& list = (sub ? SubSceneAvatarCloneMap : AvatarCloneMap)[name];
  for (int i = 0; i < count; ++i) {
    GameObject* copy = MakeCopy(tpl, root);
    if (!copy) {
      Debug::LogError(failure);
      return;
    }
    auto* controller = copy->GetOrAddComponent<CharacterAnimationController>();
    // The alternatives are tried left to right and stop at the first success. A requested skin
    // falls back to "Normal"; without a request, "Normal" falls back to "default". Only when both
    // fail is the copy given up.
    const bool dressed = skin ? (controller->SetSkin(*skin) || controller->SetSkin("Normal"))
                              : (controller->SetSkin("Normal") || controller->SetSkin("default"));
    if (!dressed) {
      // An undressed copy is not pooled; it must not stay on the desk either.
      engine::DestroyImmediate(copy);
      Debug::LogError(failure);
      return;
    }
    copy->SetActive(false);
    list.emplace_back(copy);
  }
}

// Event avatars come from a folder given by the hook and get a controller but no skin. The pool
// and the root follow the level being served, so the same callback works for main and sub-level.
void GameItemPool::PreloadActivityAvatarClone(const std::string& name, int count, const std::string& folder) {
  const bool sub = ServingSubLevel();
  Preload(folder, name, sub ? &SubSceneAvatarCloneMap : &AvatarCloneMap, count,
          sub ? SubSceneAvatarRoot.Get() : AvatarRoot.Get(), false,
          [](GameObject* copy) { copy->GetOrAddComponent<CharacterAnimationController>(); });
}

// ---- getters ----

bool GameItemPool::ServingSubLevel() const { return LevelCollection && LevelCollection->SubLevel; }

// Chosen anew on each call from LevelCollection, so switching the level redirects the getters
// without moving any copies.
GameItemPool::KindCloneMap& GameItemPool::ServedCloneMap() {
  return ServingSubLevel() ? SubSceneCloneMap : CloneMap;
}

// Returns a hidden copy, which the caller has to show. It takes a free one if there is one,
// otherwise grows the pool by one; null means the level has no such pool or a copy could not be
// made.
GameObject* GameItemPool::GetClone(GamePrefabEnum kind) {
  const bool sub = ServingSubLevel();
  KindCloneMap& map = ServedCloneMap();
  auto pool = map.find(kind);
  if (pool == map.end()) {
    Debug::LogWarning("GetClone: no " + std::string(sub ? "sub-level " : "") + "pool of " +
                      std::string(GamePrefabName(kind)) + " in this level");
    return nullptr;
  }
  if (GameObject* free = FirstFree(pool->second)) return free;
  auto grow = FuncMap.find(kind);
  if (grow == FuncMap.end() || !grow->second) {
    Debug::LogWarning("GetClone: " + std::string(GamePrefabName(kind)) + " cannot grow");
    return nullptr;
  }
  // With four SmallFood copies all showing, this makes a fifth, which the search below finds
  // because new copies start hidden. If the template is missing nothing is added and the search
  // returns null.
  grow->second(1, sub);
  return FirstFree(map[kind]);
}

// Same scheme as GetClone, but keyed by order prefab. Only prefabs given a pool during preloading
// are served; an unknown one is not loaded on demand.
GameObject* GameItemPool::GetFlyFoodClone(const std::string& orderPrefab) {
  const bool sub = ServingSubLevel();
  NameCloneMap& map = sub ? SubSceneFlyFoodCloneMap : FlyFoodCloneMap;
  auto pool = map.find(orderPrefab);
  if (pool == map.end()) {
    Debug::LogWarning("GetFlyFoodClone: no pool of " + orderPrefab + " in this level");
    return nullptr;
  }
  if (GameObject* free = FirstFree(pool->second)) return free;
  PreloadFlyFoodClone(orderPrefab, 1, sub);
  return FirstFree(map[orderPrefab]);
}

// Looks for a free copy, then lets the event hook add its avatars, then makes a common one if
// allowed, and searches once more. Unlike the other getters it also accepts a name that has no
// pool yet.
GameObject* GameItemPool::GetAvatarClone(const std::string& name) {
  const bool sub = ServingSubLevel();
  NameCloneMap& map = sub ? SubSceneAvatarCloneMap : AvatarCloneMap;
  if (auto pool = map.find(name); pool != map.end())
    if (GameObject* free = FirstFree(pool->second)) return free;
  // The hook is not told which name is wanted; it gets the same arguments as during preloading and
  // may add to the map, so the pool is looked up again afterwards.
  if (Hooks().PreloadAvatarClone && LevelCollection) {
    Hooks().PreloadAvatarClone(
        map, [this](const std::string& n, int c) { PreloadAvatarClone(n, c); },
        [this](const std::string& n, int c, const std::string& f) { PreloadActivityAvatarClone(n, c, f); },
        LevelCollection->ActivityType);
  }
  // In a sub-level avatars come from the hook alone, just as SubScenePreloadGame fills that pool
  // only through the hook.
  if (!sub) {
    // A name that has a skin and whose original avatar has a different name is left to the event
    // hook. If "A" wears a skin of "B", no common copy is made; if the original name is "A"
    // itself, one is.
    bool plain = true;
    if (Hooks().GetAvatarSkin && Hooks().GetAvatarSkin(name) && Hooks().GetOriginalAvatarName)
      plain = Hooks().GetOriginalAvatarName(name) == name;
    if (plain) PreloadAvatarClone(name, 1);
  }
  auto pool = map.find(name);
  if (pool == map.end()) {
    Debug::LogWarning("GetAvatarClone: no avatar " + name + " in this level");
    return nullptr;
  }
  return FirstFree(pool->second);
}

// ---- order-frame pictures ----

void GameItemPool::PreloadOrderFood(Corvane::LevelCollection* levelCollection, Node* orderFrame) {
  // Pictures are not tracked in a pool list. They are hidden children of the order frame, three
  // for each distinct prefab, and GetOrderFoodClone finds them there by name.
  if (!levelCollection || !levelCollection->MapConfigSet.FoodConfigs) return;
  std::set<std::string> handled;
  for (const auto& food : *levelCollection->MapConfigSet.FoodConfigs) {
    const std::string& prefab = food->OrderPrefab.Get();
    // The insert is both test and record: a prefab met a second time reports false and is skipped.
    if (prefab.empty() || !handled.insert(prefab).second) continue;
    const std::string path = MapFolder(levelCollection->MapId) + prefab;
    Template tpl = LoadTemplate(path);
    if (std::find(preloadObjs.begin(), preloadObjs.end(), path) == preloadObjs.end()) preloadObjs.push_back(path);
    if (!tpl) {
      Debug::LogWarning("Load foodGO failed : " + path);
      continue;
    }
    for (int i = 0; i < 3; ++i)
      if (GameObject* copy = MakeCopy(tpl, orderFrame)) copy->SetActive(false);
  }
}

GameObject* GameItemPool::GetOrderFoodClone(Corvane::LevelCollection* levelCollection, Node* orderFrame,
                                           const std::shared_ptr<Config::FoodConfig>& food) {
  if (!levelCollection || !food || food->OrderPrefab.Get().empty()) return nullptr;
  const std::string& prefab = food->OrderPrefab.Get();
  GameObject* found = nullptr;
  // Scans the frame's own children for a hidden picture of this prefab. The loop does not stop at
  // the first match, so the last one is used.
  if (Alive(orderFrame)) {
    const std::string cloneName = prefab + "(Clone)";
    for (const auto& child : orderFrame->Children())
      if (Alive(child.get()) && child->Name() == cloneName && !child->ActiveSelf()) found = child.get();
  }
  // All pictures of this food are showing, or none was made: add one to the frame. It stays there
  // as a child and can be found again once hidden.
  if (!found) {
    const std::string path = MapFolder(levelCollection->MapId) + prefab;
    Template tpl = LoadTemplate(path);
    if (std::find(preloadObjs.begin(), preloadObjs.end(), path) == preloadObjs.end()) preloadObjs.push_back(path);
    if (!tpl) {
      Debug::LogWarning("Load foodGO failed : " + path);
      return nullptr;
    }
    found = MakeCopy(tpl, orderFrame);
    if (!found) return nullptr;
  }
  // A new copy may come out of its layout active, so it is hidden to match a reused one. The
  // caller shows it.
  found->SetActive(false);
  return found;
}

// ---- animation warm-up ----

void GameItemPool::ShowAndHideLater(Node* node) {
  // The object has to be active for its animators to start; a moment later it is hidden again.
  node->SetActive(true);
  // The delayed work holds a reference rather than the raw pointer, because the object may be
  // destroyed before the delay ends, for example by ResetPrewarmAnimatorGame.
  engine::Ref<GameObject> ref(node);
  StartRoutine(CommonUtils::DelayWork(kPrewarmHideDelay, [ref] {
    if (GameObject* go = ref.Get()) go->SetActive(false);
  }));
}

// Run from TryInit after MainEffectRoot is found, since the copy is placed there. The object is
// remembered so ReleaseGameRes can destroy it.
void GameItemPool::PrewarmAnimatorCommon() {
  Template tpl = LoadTemplate("UI/Effect/AnimatorPrewarmPoolCommon");
  if (!tpl) {
    Debug::LogWarning("Load UI/Effect/AnimatorPrewarmPoolCommon error !");
    return;
  }
  GameObject* copy = MakeCopy(tpl, MainEffectRoot.Get());
  if (!copy) return;
  mPrewarmAnimCommon = copy;
  ShowAndHideLater(copy);
}

void GameItemPool::PrewarmAnimatorGame(int mapId) {
  // Warms up a map once. The flag is set only after a copy exists, so a failed load is tried again
  // on the next call.
  if (AnimatorPrewarmPoolMap[mapId]) return;
  const std::string id = std::to_string(mapId);
  Template tpl = LoadResource("UI/Map" + id + "/AnimatorPrewarmPoolMap" + id);
  if (!tpl) return;
  GameObject* copy = MakeCopy(tpl, MainEffectRoot.Get());
  if (!copy) return;
  ShowAndHideLater(copy);
  AnimatorPrewarmPoolMap[mapId] = true;
  AnimatorPrewarmObjects.emplace_back(copy);
}

void GameItemPool::UnloadAnimators([[maybe_unused]] Node* node) {
  // Animation clips and controllers are cached by path while an animator uses
  // them; destroying the warm-up object lets them go.
}

void GameItemPool::ResetPrewarmAnimatorGame() {
  // Forgetting the flags lets the maps be warmed up again when they are next entered.
  AnimatorPrewarmPoolMap.clear();
  while (!AnimatorPrewarmObjects.empty()) {
    // Copied before pop_back, which would leave a reference to the last element dangling.
    NodeRef ref = AnimatorPrewarmObjects.back();
    AnimatorPrewarmObjects.pop_back();
    if (GameObject* go = ref.Get(); Alive(go)) {
      UnloadAnimators(go);
      engine::Destroy(go);
    }
  }
}

// ---- the level's desk and HUD ----

void GameItemPool::PreloadGameScene(int mapId, EventType eventType) {
  // Desk and HUD both go directly under the UI root. A failed desk is logged and the HUD is still
  // made, so the two are independent.
  GameObject* parent = UiMainNode();
  const std::string id = std::to_string(mapId);
  const std::string deskPath = "UI/Map" + id + "/map" + id;
  Template deskTpl = LoadTemplate(deskPath);
  if (!deskTpl) {
    Debug::LogError("PreloadGameScene: the desk " + deskPath + " cannot be loaded; the level has no desk");
  } else if (GameObject* desk = MakeCopy(deskTpl, parent)) {
    // GetDeskController looks for this component on the desk, so a layout without it gets one
    // here.
    desk->GetOrAddComponent<Corvane::DeskController>();
    deskObject_ = desk;
  }

  GameObject* hud = nullptr;
  if (eventType == EventType::OPS_EVENT_TYPE_ROGUELIKE) {
    if (Hooks().CreateGameUI) {
      hud = Hooks().CreateGameUI(eventType, parent);
    } else {
      engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (CreateGameUI)", "the common level HUD is used");
    }
  }
  // A HUD made by the event brings its own controller, which is searched for among its components.
  // If the hook is unset or returns null, the common layout below is used instead.
  if (hud) {
    gameUIObject_ = hud;
    gameUIController_ = FindGameUI(hud);
    return;
  }
  Template hudTpl = LoadTemplate("UI/Common/GameUI");
  if (!hudTpl) {
    Debug::LogError("PreloadGameScene: UI/Common/GameUI cannot be loaded; the level has no HUD");
    return;
  }
  hud = MakeCopy(hudTpl, parent);
  gameUIObject_ = hud;
  // Cleared first, so that a failed build or a missing hook does not leave the previous HUD's
  // controller behind.
  gameUIController_ = nullptr;
  if (!hud) return;
  if (Hooks().AddGameUIController) {
    gameUIController_ = Hooks().AddGameUIController(hud);
  } else {
    engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (AddGameUIController)", "the HUD layout has no controller");
  }
}

// Resets the reference even if the object is already gone, so calling it twice does nothing the
// second time.
void GameItemPool::DestroyNode(NodeRef& node) {
  if (GameObject* go = node.Get(); Alive(go)) engine::Destroy(go);
  node.Reset();
}

void GameItemPool::DestroyClones(NameCloneMap& map) {
  for (auto& [name, list] : map)
    for (auto& ref : list) DestroyCopy(ref.Get());
  map.clear();
}

// Undoes PreloadGameScene and the name-keyed pools of PreloadGame. The copies are destroyed before
// their templates are released, and the controller pointer is cleared along with the HUD it
// belongs to.
void GameItemPool::ReleaseGameScene() {
  DestroyNode(deskObject_);
  DestroyNode(gameUIObject_);
  gameUIController_ = nullptr;
  DestroyClones(FlyFoodCloneMap);
  DestroyClones(AvatarCloneMap);
  for (const std::string& path : preloadObjs) ReleaseRes(path);
  preloadObjs.clear();
}

// The wider release, which undoes TryInit: templates, kind copies and grow operations all go.
// ReleaseGameScene handles the name-keyed pools and the recorded paths separately.
void GameItemPool::ReleaseGameRes() {
  ReleaseRes("UI/Effect/AnimatorPrewarmPoolCommon");
  // Every kind template goes, the per-level coin and event templates too.
  for (const auto& [kind, path] : objPaths_) ReleaseRes(path);
  // Emptied only after the release loop, which reads the paths from it.
  objPaths_.clear();
  ObjMap.clear();
  if (GameObject* go = mPrewarmAnimCommon.Get(); Alive(go)) {
    UnloadAnimators(go);
    engine::Destroy(go);
  }
  mPrewarmAnimCommon.Reset();
  for (auto& [kind, list] : CloneMap) {
    for (auto& ref : list)
      if (GameObject* go = ref.Get(); Alive(go)) engine::Destroy(go);
    list.clear();
  }
  CloneMap.clear();
  FuncMap.clear();
  ClearLevelCollect();
  // Allows the next TryInit to load the templates and fill the pools again.
  IsInitDone = false;
}

// Since a hidden copy is a free copy, this returns the whole layer to the pools. Only direct
// children are hidden; the root keeps its own state.
void GameItemPool::HideChildren(Node* root) {
  if (!Alive(root)) return;
  for (const auto& child : root->Children())
    if (Alive(child.get())) child->SetActive(false);
}

void GameItemPool::HideAll() {
  HideChildren(MainEffectRoot.Get());
  HideChildren(FlyFoodRoot.Get());
  HideChildren(FlyCoinRoot.Get());
}

// With no current level ServingSubLevel is false, so the getters turn to the main pools, and
// PreloadFlyFoodClone refuses to make copies.
void GameItemPool::ClearLevelCollect() {
  LevelCollection = nullptr;
  // The HUD component goes; its object goes with the scene.
  if (gameUIController_)
    if (auto* component = dynamic_cast<engine::Component*>(gameUIController_)) engine::Destroy(component);
  gameUIController_ = nullptr;
}

// ---- accessors ----

DeskController* GameItemPool::GetDeskController() const {
  GameObject* desk = deskObject_.Get();
  return Alive(desk) ? desk->GetComponent<Corvane::DeskController>() : nullptr;
}

IGameUIController* GameItemPool::GetGameUIController() const {
  // The stored pointer does not own the HUD or track its life, so it is given out only while the
  // HUD object is alive.
  return Alive(gameUIObject_.Get()) ? gameUIController_ : nullptr;
}

DeskController* GameItemPool::GetSubSceneDeskController() const {
  GameObject* desk = subSceneDeskObject_.Get();
  return Alive(desk) ? desk->GetComponent<Corvane::DeskController>() : nullptr;
}

// No controller pointer is stored for the sub-level HUD; its components are searched on each call.
IGameUIController* GameItemPool::GetSubSceneGameUIController() const {
  GameObject* hud = subSceneGameUIObject_.Get();
  return Alive(hud) ? FindGameUI(hud) : nullptr;
}

// ---- sub-level set ----

namespace {

// The event's own sub-level combo effects.
std::vector<std::pair<GamePrefabEnum, std::string>> SubSceneComboPaths(EventType type) {
  std::string folder;
  if (type == EventType::OPS_EVENT_TYPE_HALLOWEEN2021) folder = "UI/Activities/Halloween2021/";
  if (type == EventType::OPS_EVENT_TYPE_HALLOWEEN2020) folder = "UI/Halloween2020/";
  // Events without their own effects return an empty list, which leaves SubSceneObjMap as it is
  // and makes sub-level combos use the level's templates.
  if (folder.empty()) return {};
  const GamePrefabEnum kinds[] = {GamePrefabEnum::Combo1, GamePrefabEnum::Combo2, GamePrefabEnum::Combo3,
                                  GamePrefabEnum::Combo4, GamePrefabEnum::Combo5};
  std::vector<std::pair<GamePrefabEnum, std::string>> out;
  // For the 2021 event, i = 2 pairs Combo3 with "UI/Activities/Halloween2021/Combo3_effect".
  for (int i = 0; i < 5; ++i) out.emplace_back(kinds[i], folder + "Combo" + std::to_string(i + 1) + "_effect");
  return out;
}

}  // namespace

// The sub-level counterpart of TryInit. It makes its own copies but takes most templates from
// ObjMap, so TryInit must have run before it; only combos may have templates of their own.
void GameItemPool::TryInitSubScene(EventType eventType) {
  if (SubSceneIsInitDone) return;
  for (const auto& [kind, path] : SubSceneComboPaths(eventType)) {
    if (Template tpl = LoadTemplate(path)) {
      SubSceneObjMap[kind] = tpl;
    } else {
      Debug::LogWarning("The sub-level effect " + path + " is missing; the level's own is used");
    }
  }
  for (GamePrefabEnum kind :
       {GamePrefabEnum::SmallFood, GamePrefabEnum::BigFood, GamePrefabEnum::Combo3, GamePrefabEnum::Combo4,
        GamePrefabEnum::Combo5, GamePrefabEnum::Pay, GamePrefabEnum::FlyCoin, GamePrefabEnum::Happy,
        GamePrefabEnum::InstantCook, GamePrefabEnum::FlyDish, GamePrefabEnum::FlyPraise, GamePrefabEnum::Combo1,
        GamePrefabEnum::Combo2})
    SubSceneCloneMap[kind];
  // TryInit normally found this layer already; the lookup is repeated for when it did not. The
  // layer stays hidden until SubScenePreloadGame shows it.
  if (!SubSceneMainEffectRoot) SubSceneMainEffectRoot = UiRootNode("UIEffect1");
  if (SubSceneMainEffectRoot) SubSceneMainEffectRoot->SetActive(false);
  PreloadSmallFood(4, true);
  PreloadBigFood(2, true);
  PreloadFlyDish(8, true);
  PreloadFlyPraise(4, true);
  PreloadHappy(4, true);
  PreloadInstantCook(6, true);
  PreloadCombo3(2, true);
  PreloadCombo4(2, true);
  PreloadCombo5(2, true);
  PreloadCombo1(2, true);
  PreloadCombo2(2, true);
  SubSceneIsInitDone = true;
}

// Creates the sub-level's desk, HUD and loading screen ahead of time and keeps them hidden.
void GameItemPool::PreloadSubScene(EventType eventType) {
  // A copy left from before (a restart without release) goes first.
  DestroyNode(subSceneDeskObject_);
  DestroyNode(subSceneGameUIObject_);
  DestroyNode(levelLoadingObject_);
  // Tested after the clean-up, so starting a level of another event still removes what an earlier
  // one left.
  if (!IsHalloween(eventType)) return;
  GameObject* parent = UiMainNode();
  const auto make = [&](const std::function<GameObject*(EventType, GameObject*)>& hook, const char* seam,
                        NodeRef& field) {
    if (!hook) {
      engine::WarnSeamUnfilled(seam, "the level runs without its sub-level");
      return;
    }
    // A hook that returns null leaves the field empty, as the clean-up above has reset it.
    if (GameObject* go = hook(eventType, parent)) {
      go->SetActive(false);
      field = go;
    }
  };
  make(Hooks().CreateDeskController, "GameItemPool::SetEventHooks (CreateDeskController)", subSceneDeskObject_);
  // The sub-level's desk runs on the same controller as the level's own.
  if (GameObject* desk = subSceneDeskObject_.Get()) desk->GetOrAddComponent<Corvane::DeskController>();
  make(Hooks().CreateSubSceneGameUI, "GameItemPool::SetEventHooks (CreateSubSceneGameUI)", subSceneGameUIObject_);
  make(Hooks().CreateLevelLoading, "GameItemPool::SetEventHooks (CreateLevelLoading)", levelLoadingObject_);
}

// The sub-level counterpart of PreloadGame: it swaps the visible effect layer, makes the sub-level
// current and fills the SubScene pools under the sub-level's desk. PreloadSubScene must have
// created that desk, or the roots are null.
void GameItemPool::SubScenePreloadGame(Corvane::LevelCollection* subLevel) {
  if (MainEffectRoot) MainEffectRoot->SetActive(false);
  if (SubSceneMainEffectRoot) SubSceneMainEffectRoot->SetActive(true);
  // Set before the avatar hook runs. The maker callbacks choose their pool through this level's
  // SubLevel, so it must be set there for the copies to reach SubSceneAvatarCloneMap.
  LevelCollection = subLevel;
  if (!subLevel) {
    Debug::LogError("SubScenePreloadGame without a sub-level");
    return;
  }
  DeskController* desk = GetSubSceneDeskController();
  SubSceneFlyFoodCloneMap.clear();
  SubSceneFlyFoodRoot = DeskRoot(desk, desk ? desk->FlyFoodRoot : nullptr, "FlyFoodRoot");
  if (subLevel->MapConfigSet.FoodConfigs) {
    for (const auto& food : *subLevel->MapConfigSet.FoodConfigs) {
      const std::string& prefab = food->OrderPrefab.Get();
      if (prefab.empty() || SubSceneFlyFoodCloneMap.count(prefab)) continue;
      SubSceneFlyFoodCloneMap[prefab];
      PreloadFlyFoodClone(prefab, 5, true);
    }
  }
  SubSceneAvatarCloneMap.clear();
  SubSceneAvatarRoot = DeskRoot(desk, desk ? desk->NPCsNode : nullptr, "NPC");
  if (Hooks().PreloadAvatarClone) {
    Hooks().PreloadAvatarClone(
        SubSceneAvatarCloneMap, [this](const std::string& n, int c) { PreloadAvatarClone(n, c); },
        [this](const std::string& n, int c, const std::string& f) { PreloadActivityAvatarClone(n, c, f); },
        subLevel->ActivityType);
  } else {
    engine::WarnSeamUnfilled("GameItemPool::SetEventHooks (PreloadAvatarClone)", "no event avatars are made");
  }
  SubSceneFlyCoinRoot = DeskRoot(desk, desk ? desk->FlyCoinRoot : nullptr, "FlyCoinRoot");
  if (!subLevel->WorldConfig) {
    Debug::LogWarning("SubScenePreloadGame: the sub-level has no world row; no coin or payment effects are made");
    // Foods and avatars are ready by now; only coins and payments are skipped.
    return;
  }
  const std::string payPath = "UI/Effect/" + subLevel->WorldConfig->PayEffect.Get();
  const std::string coinPath = "UI/Effect/" + subLevel->WorldConfig->FlyCoinEffect.Get();
  ObjMap[GamePrefabEnum::Pay] = LoadTemplate(payPath);
  objPaths_[GamePrefabEnum::Pay] = payPath;
  ObjMap[GamePrefabEnum::FlyCoin] = LoadTemplate(coinPath);
  objPaths_[GamePrefabEnum::FlyCoin] = coinPath;
  // Old copies belonged to an earlier template and coin root, so both lists start empty, as in
  // PreloadGame.
  SubSceneCloneMap[GamePrefabEnum::Pay].clear();
  SubSceneCloneMap[GamePrefabEnum::FlyCoin].clear();
  PreloadPay(4, true);
  PreloadFlyCoin(4, true);
}

// Makes the main level current again, so the getters return to its pools, which were kept while
// the sub-level ran. Nothing is rebuilt or released here.
void GameItemPool::ExitFromSubScene(Corvane::LevelCollection* mainLevel) {
  LevelCollection = mainLevel;
  if (MainEffectRoot) MainEffectRoot->SetActive(true);
  if (SubSceneMainEffectRoot) SubSceneMainEffectRoot->SetActive(false);
}

// Returns the sub-level's effects, foods and coins to their pools by hiding them. Avatars are left
// alone, as in HideAll.
void GameItemPool::SubSceneHideAll() {
  HideChildren(SubSceneMainEffectRoot.Get());
  HideChildren(SubSceneFlyFoodRoot.Get());
  HideChildren(SubSceneFlyCoinRoot.Get());
}

// Removes what hangs on one sub-level: its desk, HUD, loading screen, foods and avatars. The
// effect copies from TryInitSubScene stay, and SubSceneIsInitDone stays set, so a later sub-level
// uses them again.
void GameItemPool::ReleaseSubScene() {
  DestroyNode(subSceneDeskObject_);
  DestroyNode(subSceneGameUIObject_);
  DestroyNode(levelLoadingObject_);
  DestroyClones(SubSceneFlyFoodCloneMap);
  DestroyClones(SubSceneAvatarCloneMap);
}

}  // namespace Corvane
