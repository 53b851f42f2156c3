/*
 * Runs the lobby's map: it builds the current world's layout, binds restaurants to its nodes,
 * plays the world's music and remembers how far the map was scrolled. Awake finds the parent for
 * the map and registers the lobby, then Init takes the world model, and InitWorld fills
 * RestaurantControllers, which refreshing, scrolling and the activity icon walk later. Scroll
 * positions live in a static table by world id, so they outlast the controller. OnDisable and
 * OnDestroy undo the registrations, and OnDestroy also releases the layout.
 */
#include "world/map/WorldController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/GameMainServices.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/Device.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/SetModel.h"
#include "world/WorldModel.h"
#include "world/checks/WorldCheckModel.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/LobbySeams.h"
#include "world/map/MapLinks.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldScrollMapController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(WorldController);

namespace {

constexpr const char* kRestaurantsPath = "MapLevel/Viewport/Content/Restaurants/";
constexpr const char* kActivityIconEvent = "ACTIVITY_REFRESH_LEVELCONTROLLER_ACTIVITYICON";
constexpr float kNewWorldGuideX = -4096.0f;

// The engine's vector equality: a difference shorter than 1e-5.
bool IsZero(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 9.9999994e-11f; }

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace

// World 3 gives "UI/World3/restaurants_CS".
std::string WorldController::MapLayoutPath(int worldId) {
  return "UI/World" + std::to_string(worldId) + "/restaurants_CS";
}

// Shared by successive lobbies, so coming back to a world finds its last position. A zero vector
// stands for "nothing stored", see UpdatePosition.
std::map<int32_t, engine::Vector3>& WorldController::V() {
  static std::map<int32_t, engine::Vector3> v;
  return v;
}

engine::RectTransform* WorldController::Content() const { return _content.Get(); }

Corvane::GotoNextWorldButtonController* WorldController::GotoNextWorldButtonController() const {
  return _gotoNextWorldButtonController.Get();
}

// ---- creation ----

void WorldController::Awake() {
  mainUI = UIManager::Instance()->Cached("Common/MainUI");
  engine::GameObject* self = gameObject();
  engine::GameObject* map = nullptr;
  engine::Transform* tr = self->transform();
  // The map is looked for among the children first, and only then among the open windows.
  // "(Clone)" is the suffix an instantiated copy carries in its name.
  for (int i = 0; i < tr->ChildCount(); ++i) {
    engine::Transform* child = tr->GetChild(i);
    const std::string& name = child->gameObject()->Name();
    if (name == "WorldScrollMap(Clone)" || name == "WorldScrollMap") {
      map = child->gameObject();
      break;
    }
  }
  if (!map) {
    if (auto* window = UIManager::Instance()->GetUIWindow<WorldScrollMapController>(WorldScrollMapController::kPath))
      map = window->gameObject();
  }
  // Without the map window the controller stays alive, but InitWorld later stops for lack of a
  // parent.
  if (map) WorldScrollMap = map->transform();
  else engine::Debug::LogError("WorldController: the world map window is not open");
  ClientMgr::Instance()->IsInTheWorld = true;
  WorldServices::SetLobby(this);
}

void WorldController::Start() {
  CorvaneKit::Device::Instance()->AddBackButtonCallback(
      CorvaneKit::BackButtonCallback::Bind(this, &WorldController::BackButtonCallback));
  // Tells OnDisable that there is a callback to remove.
  backKeyAdded_ = true;
}

// The parameters are copied before anything else runs, so later steps and outside readers see
// those of this entry. The map is built before the activity icon is worked out and the popup queue
// started.
void WorldController::Init(std::shared_ptr<Corvane::WorldModel> model, const ::EnterWorldParm& parm) {
  RecommendLevel = parm.RecommendLevel;
  AutoOpenLevelId = parm.AutoOpenLevelId;
  AutoOpenLevelStartMapID = parm.AutoOpenLevelStartMapID;
  NavigateRecommendLevelID = parm.NavigateRecommendLevelID;
  IsCompletedReunlockLevel = parm.IsCompletedReunlockLevel;
  Navigate = parm.Navigate;
  OpenFoodCookerWindow = parm.OpenFoodCookerWindow;
  PlayMusic();
  WorldModel = std::move(model);
  InitWorld();
  // Walks RestaurantControllers, so it has to come after InitWorld.
  GetAcitvityRecommendLevel();
  // The game's queue unless another was installed (tests).
  if (!LobbyServices::HasPopupQueue()) WorldCheckModel::Instance();
  LobbyServices::PopupQueue().Init(parm);
  // Keeps a repeated Init from registering the listener twice, and tells OnDestroy whether there
  // is one to remove.
  if (!listening_) {
    EventDispatcher::Instance()->AddEventListener(kActivityIconEvent, this, &WorldController::RefreshActiviyIcon);
    listening_ = true;
  }
}

void WorldController::PlayMusic() {
  AudioManager::MusicClose(SetModel::MusicClose());
  AudioManager::SoundClose(SetModel::SoundClose());
  std::string name;
  if (LobbyServices::Platform().IsXmasActive()) {
    name = "christmas/christmas";
  } else {
    // Takes the world id from the manager, because Init calls this before it assigns WorldModel.
    auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
    const std::string bgm = world ? world->WorldBGM() : std::string();
    // A table name becomes a resource path only as one bare name.
    if (!CorvaneKit::Asset::IsBareName(bgm)) {
      engine::Debug::LogWarning("WorldController: world music name refused: '" + bgm + "'");
      // Returns without starting a track, so whatever was playing is left alone.
      return;
    }
    // Music lies in a folder of its own name: "forest" becomes "forest/forest".
    name = bgm + "/" + bgm;
  }
  AudioManager::PlayMusic(name, true);
}

void WorldController::InitWorld() {
  // Cleared before the checks, so that a failed build leaves no nodes of an earlier map in the
  // list.
  RestaurantControllers.clear();
  if (!WorldModel) {
    engine::Debug::LogError("WorldController: no world model to show");
    return;
  }
  // Kept as a member because OnDestroy releases the layout by this path.
  mMapPath = MapLayoutPath(WorldModel->WorldId());
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  auto layout = resources->LoadResource<CorvaneKit::Asset::LayoutAsset>(mMapPath, false, true);
  engine::Transform* parent = WorldScrollMap.Get();
  if (!layout || !parent) {
    engine::Debug::LogError("WorldController: cannot show the map " + mMapPath);
    return;
  }
  engine::GameObject* mapGo = layout->layout->Build(parent->gameObject());
  if (!mapGo) {
    engine::Debug::LogError("WorldController: the map layout is malformed: " + mMapPath);
    return;
  }
  mMapGo = mapGo;
  // The map is not a window: its plain texts are localized here.
  UIRoot::LocalizePlainTexts(mapGo);

  for (const auto& restaurant : WorldModel->Restaurants) {
    if (!restaurant || !restaurant->StaticData) continue;
    // Art map number 7 leads to the node "restaurant7" under the Restaurants path. The number is
    // the artwork's, not the map id, and a restaurant without a node in the layout is skipped.
    const std::string path = kRestaurantsPath + std::string("restaurant") +
                             std::to_string(restaurant->StaticData->ArtMapNum());
    engine::GameObject* node = mapGo->Find(path);
    if (!node) continue;
    auto* controller = node->AddComponent<RestaurantController>();
    controller->Init(WorldModel, restaurant);
    node->SetActive(true);
    // Nodes are added in the world's restaurant order; GetAcitvityRecommendLevel counts on this
    // when it searches from the back.
    RestaurantControllers.emplace_back(controller);
  }

  // The train and the two world buttons are optional parts of a layout.
  if (engine::GameObject* train = mapGo->Find(std::string(kRestaurantsPath) + "Train")) maplinks::AddTrain(train);
  if (engine::GameObject* next = mapGo->Find(std::string(kRestaurantsPath) + "NextWorldButton"))
    _gotoNextWorldButtonController = maplinks::AddNextWorldButton(next);
  if (engine::GameObject* last = mapGo->Find(std::string(kRestaurantsPath) + "LastWorldButton"))
    maplinks::AddLastWorldButton(last);

  // Has to precede UpdatePosition, which on a first visit stores the content's position as the
  // layout left it.
  engine::LayoutRebuilder::Rebuild(mapGo->rectTransform());
  if (engine::GameObject* scroll = mapGo->Find("MapLevel")) _scrollRect = scroll->GetComponent<engine::ScrollRect>();
  if (engine::GameObject* content = mapGo->Find("MapLevel/Viewport/Content")) _content = content->rectTransform();

  UpdatePosition();

  // Added after the position is restored, so that only later scrolling is written to the table.
  // The lambda holds `this`, which is why OnDestroy removes it.
  if (auto* scroll = _scrollRect.Get())
    scrollListener_ = scroll->onValueChanged.Add([this](engine::Vector2) { OnScrollValueChanged(); });

  LobbyServices::Hud().ShowForWorld();
}

void WorldController::UpdatePosition() {
  if (!WorldModel) return;
  auto* content = _content.Get();
  if (!content) return;
  auto& v = V();
  const int world = WorldModel->WorldId();
  // Adds a zero entry for a world not seen yet and leaves an existing one as it is.
  auto [it, added] = v.try_emplace(world, engine::Vector3{});
  // First visit: the entry is zero, so the layout's own position is stored and the content stays
  // put. Later visit: a stored x of -800 is put back on the content.
  if (IsZero(it->second)) {
    it->second = content->LocalPosition();
    return;
  }
  content->SetLocalPosition(it->second);
}

void WorldController::OnScrollValueChanged() {
  auto* content = _content.Get();
  if (!content || !WorldModel) return;
  // Written on each scroll change, so the table is current whenever the lobby goes away.
  V()[WorldModel->WorldId()] = content->LocalPosition();
}

// ---- what others ask ----

void WorldController::RefreshRestaurantControllers() {
  // A node destroyed in the meantime reads as null and is skipped.
  for (const auto& node : RestaurantControllers)
    if (RestaurantController* c = node.Get()) c->Refresh();
}

bool WorldController::NeedCheckActityRecommendedNextLevel() {
  return WorldModel && WorldModel->NeedCheckActityRecommendedNextLevel();
}

void WorldController::GetAcitvityRecommendLevel() {
  // -1 means no recommendation; values below 1 hide the icon without searching the restaurants.
  AcitvityRecommendLevel = WorldModel ? WorldModel->TryGetExpressCompeteRecommendedNextLevel() : -1;
  bool show = false;
  if (AcitvityRecommendLevel >= 1) {
    int offered = -1;
    // Only the furthest restaurant that is not locked counts, and the loop ends there even if it
    // offers no level. With level 205 recommended, the icon shows if that restaurant would open on
    // 205 and stays hidden if it would open on 204.
    for (auto it = RestaurantControllers.rbegin(); it != RestaurantControllers.rend(); ++it) {
      RestaurantController* c = it->Get();
      if (!c || !c->restaurantModel || c->restaurantModel->RestauState == RestaurantState::Locked) continue;
      auto level = maplinks::FindLevel(c->restaurantModel);
      if (level && level->StaticData) offered = level->StaticData->LevelId();
      break;
    }
    show = AcitvityRecommendLevel > 0 && AcitvityRecommendLevel == offered;
  }
  LobbyServices::Hud().ShowSelectPlayButtonIcon(show);
}

void WorldController::RefreshActiviyIcon(BaseEvent&) {
  // The icon is recomputed before the level list is refreshed.
  GetAcitvityRecommendLevel();
  maplinks::RefreshLevelPropertyList();
}

// The content jumps in one step and the callback runs before this returns. When no active node
// bears the name, nothing moves and the callback is not called.
void WorldController::ScrollToRestaurant(const std::string& mapID, float, std::function<void()> callback) {
  auto* content = _content.Get();
  if (!content) return;
  const std::string name = "restaurant" + mapID;
  for (const auto& node : RestaurantControllers) {
    RestaurantController* c = node.Get();
    if (!c || !c->gameObject()->ActiveInHierarchy() || c->gameObject()->Name() != name) continue;
    engine::Transform* target = c->transform();
    engine::Transform* parent = target->Parent();
    engine::Vector3 p = content->LocalPosition();
    p.x -= (parent ? parent->LocalPosition().x : 0.0f) + target->LocalPosition().x;
    content->SetLocalPosition(p);
    if (callback) callback();
    return;
  }
}

void WorldController::AutoOpenLevelStartUI(int32_t levelid) {
  auto* bus = EventDispatcher::Instance();
  // An open level window is closed first, so that the open event starts from a closed one.
  bus->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  bus->DispatchEvent(std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Level, levelid));
}

void WorldController::StartGuiderUnlockNewWorld() {
  auto* button = _gotoNextWorldButtonController.Get();
  auto& guide = LobbyServices::NewWorldGuide();
  // Needs both the layout's next-world button, which the guide points at, and the guide's consent;
  // otherwise the map is not moved.
  if (!button || !guide.CanNewWorldBeUnlocked()) return;
  if (auto* content = _content.Get(); content && WorldModel) {
    engine::Vector3 p = content->LocalPosition();
    p.x = kNewWorldGuideX;
    content->SetLocalPosition(p);
    // Stored directly, so the table is right without waiting for a scroll event.
    V()[WorldModel->WorldId()] = p;
  }
  // A zero entry reads as not stored: leaving world 3 for world 4, the map of 4 opens where its
  // layout puts it and not at an older position.
  if (WorldModel) V()[WorldModel->WorldId() + 1] = engine::Vector3{};
  guide.StartGuiderUnlockNewWorld(this, button->gameObject(), [] { maplinks::GotoNextWorld(true, "guide"); });
}

// ---- device ----

void WorldController::BackButtonCallback() {
  // The quit question is held back while the progress choice or the waiting screen is open.
  if (LobbyServices::Platform().IsChooseProgressOpen()) return;
  if (WaitingManager::Instance()->IsOpening()) return;
  NoticeUIData data;
  data.DescString = Localized("&key.UI_quit_game_tips_text");
  data.OKButtonText = Localized("&key.UI_button_yes");
  data.CancelButtonText = Localized("&key.UI_button_no");
  data.HasCancelButton = true;
  data.OKCallback = [] {
    // Notifications are scheduled before Quit, as nothing after it can be relied on to run. An
    // unset hook only logs a warning and the game still quits.
    if (auto& push = GameMainServices::Instance().PushLocalNotifications) push();
    else engine::WarnSeamUnfilled("GameMainServices.PushLocalNotifications", "local notifications are not re-scheduled");
    engine::Application::Quit();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

void WorldController::OnApplicationPause(bool paused) {
  // Acts on the return from the background, not on leaving.
  if (!paused) LobbyServices::Platform().TryShowBackgroundInterstitial();
}

void WorldController::OnDisable() {
  // The flag makes a second disable harmless and covers one that comes before Start.
  if (backKeyAdded_) {
    CorvaneKit::Device::Instance()->RemoveBackButtonCallback(
        CorvaneKit::BackButtonCallback::Bind(this, &WorldController::BackButtonCallback));
    backKeyAdded_ = false;
  }
}

void WorldController::OnDestroy() {
  // Managers gone already (a world torn down) are not brought back.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kActivityIconEvent, this, &WorldController::RefreshActiviyIcon);
  listening_ = false;
  // Cleared only while this object is still the registered lobby; if a new one has taken over, its
  // registration stays.
  if (&WorldServices::Lobby() == static_cast<IWorldLobby*>(this)) WorldServices::SetLobby(nullptr);
  if (ClientMgr::HasInstance()) ClientMgr::Instance()->IsInTheWorld = false;
  LobbyServices::Platform().ToggleMainUIShowInvite();
  // The listener goes before the map is destroyed, and a scroll view that is already gone is
  // skipped.
  if (auto* scroll = _scrollRect.Get()) scroll->onValueChanged.Remove(scrollListener_);
  if (engine::GameObject* map = mMapGo.Get()) {
    map->transform()->SetParent(nullptr);
    engine::Destroy(map);
  }
  // Gives back the layout that InitWorld loaded; the path is empty when it never got that far.
  if (!mMapPath.empty() && CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->ReleaseRes(mMapPath, false);
  // As with the lobby registration, a controller that has already replaced this one is left in
  // place.
  if (ClientMgr::HasInstance() && ClientMgr::Instance()->WorldController == this)
    ClientMgr::Instance()->WorldController = nullptr;
}

}  // namespace Corvane
