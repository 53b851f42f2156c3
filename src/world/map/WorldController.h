#pragma once
// The lobby: the scrolling world map of the current world. The World scene
// state adds it to the UI root's root object (beside the "WorldScrollMap"
// window), stores it in ClientMgr::WorldController and calls Init. It loads
// the world's map layout into the window, binds one restaurant node per
// restaurant, remembers the map's scroll position per world for the whole
// run, plays the world's music and starts the lobby pop-up queue. While it
// lives it is the world progress's lobby (WorldServices::SetLobby).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneParms.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "world/WorldSeams.h"

class BaseEvent;

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class GotoNextWorldButtonController;
class RestaurantController;
class UIWindow;
class WorldModel;

class WorldController : public engine::Behaviour, public IWorldLobby {
 public:
  // The map of a world: "UI/World<id>/restaurants_CS".
  static std::string MapLayoutPath(int worldId);

  // Remembered local position of the map content per world id; one table for
  // the whole run (lost on restart). A zero entry means "where the layout
  // places it".
  static std::map<int32_t, engine::Vector3>& V();
  // The map content "MapLevel/Viewport/Content"; null before Init or without it.
  engine::RectTransform* Content() const;
  // The layout's next-world button; null when the layout has none.
  Corvane::GotoNextWorldButtonController* GotoNextWorldButtonController() const;

  bool IsCompletedReunlockLevel = false;
  int32_t AutoOpenLevelId = -1;
  int32_t AutoOpenLevelStartMapID = -1;
  int32_t NavigateRecommendLevelID = -1;
  int32_t AcitvityRecommendLevel = -1;
  bool Navigate = false;
  bool OpenFoodCookerWindow = false;
  bool RecommendLevel = false;
  // One per restaurant node found in the layout, in the world's restaurant order.
  std::vector<engine::Ref<RestaurantController>> RestaurantControllers;
  std::shared_ptr<Corvane::WorldModel> WorldModel;
  // The scroll-map window's object (the parent of the loaded layout).
  engine::Ref<engine::Transform> WorldScrollMap;
  std::string mMapPath;
  engine::Ref<engine::GameObject> mMapGo;
  // The lobby HUD window "Common/MainUI" as it was when this component was
  // created; null when it was not open then.
  engine::Ref<UIWindow> mainUI;

  // Sets up the lobby for the world model with the entry parameters.
  void Init(std::shared_ptr<Corvane::WorldModel> model, const ::EnterWorldParm& parm);

  // IWorldLobby.
  void RefreshRestaurantControllers() override;
  bool NeedCheckActityRecommendedNextLevel() override;
  void GetAcitvityRecommendLevel() override;

  // Shifts the content left by the node's x offset of the restaurant node
  // "restaurant<mapID>" (active nodes only), then calls back; no match: no
  // move and no call. The move is immediate.
  void ScrollToRestaurant(const std::string& mapID, float duration, std::function<void()> callback);
  // Closes the restaurant window and asks the node holding the level to
  // reopen it on the level tab at that level (both through the bus).
  void AutoOpenLevelStartUI(int32_t levelid);
  // Starts the new-world guide on the next-world button.
  void StartGuiderUnlockNewWorld();

  // The device back key: the quit confirmation.
  void BackButtonCallback();
  // Listener of "ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON".
  void RefreshActiviyIcon(BaseEvent& e);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void PlayMusic();
  void InitWorld();
  void UpdatePosition();
  void OnScrollValueChanged();

  engine::Ref<engine::RectTransform> _content;
  engine::Ref<Corvane::GotoNextWorldButtonController> _gotoNextWorldButtonController;
  engine::Ref<engine::ScrollRect> _scrollRect;
  int scrollListener_ = 0;
  bool listening_ = false;
  bool backKeyAdded_ = false;
};

}  // namespace Corvane
