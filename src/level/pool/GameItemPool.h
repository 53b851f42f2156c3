#pragma once
// The level's pools of objects shown many times: effects, flying copies of
// foods, customer avatars and order pictures, made before the level starts.
// It also makes and destroys the level's desk and HUD, warms up animations and
// releases what a level loaded when it ends. A second set of pools serves the
// bonus sub-levels of some events; the served level model's SubLevel flag
// picks the set.
//
// Pool rule: a copy is free while its node is hidden. A getter returns a free
// copy, still hidden; the caller shows it, uses it and hides it again. A pool
// grows by one copy when a getter finds none free. Copies stay until the level
// is released. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "level/pool/GamePrefabEnum.h"
#include "level/pool/PoolEventHooks.h"

namespace engine {
class GameObject;
class LayoutTemplate;
}

namespace Corvane {

class LevelCollection;
class DeskController;
class IGameUIController;
namespace Config {
class FoodConfig;
}

class GameItemPool : public Manager<GameItemPool> {
 public:
  using EventType = CorvaneKit::Storage::EActivityType;
  using Node = engine::GameObject;
  using NodeRef = engine::Ref<engine::GameObject>;
  using CloneList = PoolCloneList;
  using KindCloneMap = std::map<GamePrefabEnum, CloneList>;
  using NameCloneMap = PoolNameCloneMap;
  // A loaded template: the layout description copies are built from.
  using Template = std::shared_ptr<const engine::LayoutTemplate>;
  using TemplateMap = std::map<GamePrefabEnum, Template>;
  // A kind's grow operation: (count, sub-scene).
  using GrowOperation = std::function<void(int, bool)>;
  // Adds a pooled copy's component when the template lacks it.
  using ComponentAdder = std::function<void(Node*)>;

  static void SetEventHooks(PoolEventHooks hooks);
  static const PoolEventHooks& EventHooks();

  // ---- main set ----
  TemplateMap ObjMap;
  KindCloneMap CloneMap;
  std::map<GamePrefabEnum, GrowOperation> FuncMap;
  NodeRef MainEffectRoot;
  NodeRef FlyFoodRoot;
  NodeRef FlyCoinRoot;
  NodeRef AvatarRoot;
  // The level model served now (the main level, or a sub-level while it runs).
  Corvane::LevelCollection* LevelCollection = nullptr;
  NameCloneMap FlyFoodCloneMap;
  NameCloneMap AvatarCloneMap;
  bool IsInitDone = false;
  std::map<int, bool> AnimatorPrewarmPoolMap;
  std::vector<NodeRef> AnimatorPrewarmObjects;
  std::vector<std::string> preloadObjs;
  NodeRef mPrewarmAnimCommon;

  // ---- sub-level set ----
  TemplateMap SubSceneObjMap;
  KindCloneMap SubSceneCloneMap;
  NodeRef SubSceneMainEffectRoot;
  NodeRef SubSceneFlyFoodRoot;
  NodeRef SubSceneFlyCoinRoot;
  NodeRef SubSceneAvatarRoot;
  NameCloneMap SubSceneFlyFoodCloneMap;
  NameCloneMap SubSceneAvatarCloneMap;
  bool SubSceneIsInitDone = false;

  // ---- set-up over one level ----
  void TryInit();
  void PreloadGame(Corvane::LevelCollection* levelCollection);
  void TryInitActivity(GamePrefabEnum kind, Corvane::LevelCollection* levelCollection);
  // The desk "UI/Map<id>/map<id>" with its desk component, and the HUD.
  void PreloadGameScene(int mapId, EventType eventType);
  void ReleaseGameScene();
  void ReleaseGameRes();
  void HideAll();
  void ClearLevelCollect();
  // A template through the resource cache; the path is kept for release.
  // Null (reported to analytics) when it cannot be loaded.
  Template LoadResource(const std::string& path);
  // Drops the cached template of a path and releases it in the resources
  // manager (copies and held templates stay).
  void ReleaseRes(const std::string& path);

  // ---- grow operations (count, sub-scene) ----
  void PreloadSmallFood(int count, bool subScene);
  void PreloadBigFood(int count, bool subScene);
  void PreloadCombo1(int count, bool subScene);
  void PreloadCombo2(int count, bool subScene);
  void PreloadCombo3(int count, bool subScene);
  void PreloadCombo4(int count, bool subScene);
  void PreloadCombo5(int count, bool subScene);
  void PreloadPay(int count, bool subScene);
  void PreloadHappy(int count, bool subScene);
  void PreloadFlyCoin(int count, bool subScene);
  void PreloadInstantCook(int count, bool subScene);
  void PreloadFlyDish(int count, bool subScene);
  void PreloadFlyPraise(int count, bool subScene);
  void PreloadFlySmile(int count, bool subScene);
  void PreloadPayDoublePay(int count, bool subScene);
  void PreloadSpecialCombo1(int count, bool subScene);
  void PreloadSpecialCombo2(int count, bool subScene);
  void PreloadSpecialCombo3(int count, bool subScene);
  void PreloadSpecialCombo4(int count, bool subScene);
  void PreloadSpecialCombo5(int count, bool subScene);
  void PreloadLinkFood(int count, bool subScene);

  // ---- copy makers ----
  // max(count, 1) copies of the kind's template under `root`. A sorting order
  // of 0 or more puts a copy's own canvas on that order.
  void Preload(KindCloneMap* cloneMap, GamePrefabEnum kind, int count, Node* root, bool keepWorldPosition,
               bool useSubSceneTemplate, int sortingOrder, const ComponentAdder& component = {});
  // max(count, 1) copies of folder + name under `root`, listed under the name.
  void Preload(const std::string& folder, const std::string& name, NameCloneMap* poolMap, int count, Node* root,
               bool keepWorldPosition, const ComponentAdder& component = {});
  void PreloadFlyFoodClone(const std::string& orderPrefab, int count, bool subScene);
  void PreloadAvatarClone(const std::string& name, int count);
  void PreloadActivityAvatarClone(const std::string& name, int count, const std::string& folder);

  // ---- getters (a free copy, still hidden; null when the level has no such pool) ----
  Node* GetClone(GamePrefabEnum kind);
  Node* GetFlyFoodClone(const std::string& orderPrefab);
  Node* GetAvatarClone(const std::string& name);

  // ---- order-frame pictures ----
  void PreloadOrderFood(Corvane::LevelCollection* levelCollection, Node* orderFrame);
  Node* GetOrderFoodClone(Corvane::LevelCollection* levelCollection, Node* orderFrame,
                          const std::shared_ptr<Config::FoodConfig>& food);

  // ---- animation warm-up ----
  void PrewarmAnimatorCommon();
  void PrewarmAnimatorGame(int mapId);
  void ResetPrewarmAnimatorGame();

  // ---- sub-level set ----
  void TryInitSubScene(EventType eventType);
  void PreloadSubScene(EventType eventType);
  void SubScenePreloadGame(Corvane::LevelCollection* subLevel);
  void ExitFromSubScene(Corvane::LevelCollection* mainLevel);
  void SubSceneHideAll();
  void ReleaseSubScene();

  // ---- accessors ----
  Corvane::DeskController* GetDeskController() const;
  IGameUIController* GetGameUIController() const;
  Node* GameUIObject() const { return gameUIObject_.Get(); }
  Node* DeskObject() const { return deskObject_.Get(); }
  Corvane::DeskController* GetSubSceneDeskController() const;
  IGameUIController* GetSubSceneGameUIController() const;
  Node* SubSceneDeskObject() const { return subSceneDeskObject_.Get(); }
  Node* SubSceneGameUIObject() const { return subSceneGameUIObject_.Get(); }
  // The event's loading curtain (its curtain component is the event's).
  Node* LevelLoadingController() const { return levelLoadingObject_.Get(); }

  // The warm-up hide delay in seconds.
  static constexpr float kPrewarmHideDelay = 0.2f;

 private:
  bool ServingSubLevel() const;
  KindCloneMap& ServedCloneMap();
  void RegisterGrow(GamePrefabEnum kind, void (GameItemPool::*op)(int, bool));
  // The grow operation shared by every kind.
  void PreloadKind(GamePrefabEnum kind, int count, bool subScene);
  // The cached template of a path, loaded on first use; null when missing.
  Template LoadTemplate(const std::string& path);
  // A copy of the template under `root` (or at the scene root), named after
  // the layout with "(Clone)" appended.
  static Node* MakeCopy(const Template& tpl, Node* root);
  void DestroyClones(NameCloneMap& map);
  void HideChildren(Node* root);
  void ShowAndHideLater(Node* node);
  void UnloadAnimators(Node* node);
  void DestroyNode(NodeRef& node);
  std::string RogueLikeUiPath() const;
  Node* UiMainNode() const;
  Node* UiRootNode(const char* name) const;

  NodeRef deskObject_;
  NodeRef gameUIObject_;
  IGameUIController* gameUIController_ = nullptr;
  NodeRef subSceneDeskObject_;
  NodeRef subSceneGameUIObject_;
  NodeRef levelLoadingObject_;
  // The resource cache of templates, by path.
  std::map<std::string, Template> templates_;
  // The path each kind's template came from, for its release.
  std::map<GamePrefabEnum, std::string> objPaths_;
};

}  // namespace Corvane
