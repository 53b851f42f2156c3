// The objects an event level needs besides the ordinary ones: event customer
// clones and skins, the event HUD, desk, curtain and combo effects, the
// bundle lists of event maps, and the gallery album's event model.
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "activity/level/ActivityUtils.h"
#include "activity/ui/ActivityUiSupport.h"
#include "assets/LoadedAsset.h"
#include "assets/SafeNames.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "level/core/ActivityType.h"
#include "level/customers/AvatarConfig.h"
#include "ui/CommonUtilsLayout.h"

namespace Corvane {

namespace {

using Slot = ActivityLevelSlot;

int Num(EActivityType type) { return static_cast<int>(type); }
constexpr int kHalloween2020 = 34;
constexpr int kRogueLike = 36;
constexpr int kHalloween2021 = 47;
// The map of the Halloween super-customer levels (both events).
constexpr int kGhostMapId = 97;

// The slot's event while it is the live event of the level.
IActivityLevelEvent* LiveEvent(Slot slot) {
  IActivityLevelEvent* event = ActivityUtils::GetLevelEvent(slot);
  // Live means chosen by name when the level was built, not opened at this moment. An event that
  // closes during the level therefore keeps its customers and skins.
  return event && ActivityUtils::IsActivityAvailableInGameState(event->ActivityType()) ? event : nullptr;
}

bool OpenedOrInReward(IActivityLevelEvent* event) {
  // The reward period counts too, so that ghosts and the rogue-like map's resources remain
  // available after the event itself has closed.
  return event && (event->IsActivityOpened() || event->IsInRewardPeriod());
}

bool HasFreeClone(const PoolCloneList& list) {
  // A clone is free while its object is inactive. Empty entries are passed over, and an empty list
  // has no free clone.
  for (const auto& clone : list)
    if (clone && !clone->ActiveSelf()) return true;
  return false;
}

// Avatar names come from event tables and become resource paths: only bare names.
bool SafeAvatarName(const std::string& name) {
  // Must come before the name is joined to a folder: a name with path parts could otherwise lead
  // outside the intended folder.
  if (CorvaneKit::Asset::IsBareName(name)) return true;
  engine::Debug::LogError("ActivityUtils: the event avatar name \"" + name + "\" is not a plain name; skipped");
  return false;
}

// A missing list gets 2 clones, an existing one 1 more.
void TopUp(PoolNameCloneMap& map, IActivityLevelEvent* event, const std::string& folder,
           const PoolEventHooks::EventAvatarMaker& newAvatar) {
  for (const std::string& name : event->AvatarNames()) {
    if (!SafeAvatarName(name)) continue;
    // The entry is made even when there is no maker, so the name is known to the map with an empty
    // list. A name listed twice by the event first asks for 2 clones and then for 1 more.
    auto [it, added] = map.try_emplace(name);
    if (newAvatar) newAvatar(name, added ? 2 : 1, folder);
  }
}

engine::GameObject* Instantiate(const std::string& path, engine::GameObject* parent) {
  // An empty path stands for a type without such an object and is no error; only a template that
  // fails to load is logged.
  if (path.empty()) return nullptr;
  auto layout = activityui::LoadLayout(path);
  if (!layout || !layout->layout) {
    engine::Debug::LogError("ActivityUtils: the template \"" + path + "\" cannot be loaded");
    return nullptr;
  }
  return layout->layout->Build(parent);
}

// The event of a sub-level type (34, 47), or of the rogue-like type.
IActivityLevelEvent* EventOfType(EActivityType type) {
  // Covers just the types for which the path functions below return something. Others end in null,
  // though CreateFor has normally left by then because their path is empty.
  switch (Num(type)) {
    case kHalloween2020: return ActivityUtils::GetLevelEvent(Slot::Halloween2020);
    case kHalloween2021: return ActivityUtils::GetLevelEvent(Slot::Halloween2021);
    case kRogueLike: return ActivityUtils::GetLevelEvent(Slot::RogueLike);
    default: return nullptr;
  }
}

engine::GameObject* CreateFor(ActivityLevelObject kind, EActivityType type, const std::string& path,
                              engine::GameObject* parent) {
  // Tested before the event is looked up, so an ordinary level type returns null quietly. The
  // warning below is kept for a type that has a template but whose event slot is empty.
  if (path.empty()) return nullptr;
  IActivityLevelEvent* event = EventOfType(type);
  if (!event) {
    engine::WarnSeamUnfilled("ActivityUtils event objects (" + ActivityTypeToName(type) + ")",
                          "the event is not running; the level uses its common objects");
    return nullptr;
  }
  // The event itself builds the object, so it can treat each kind in its own way. No level
  // collection is at hand here, hence the null argument.
  return event->CreateLevelObject(kind, path, nullptr, parent);
}

std::string RogueLikeUiFolder() {
  IActivityLevelEvent* rogue = ActivityUtils::GetLevelEvent(Slot::RogueLike);
  const std::string folder = rogue ? rogue->GetResFolder() : std::string();
  // The folder comes from the event and becomes part of a resource path, so an unsafe one is
  // treated like a missing one. Callers turn the empty result into an empty path, and then nothing
  // is created.
  if (folder.empty() || !CorvaneKit::Asset::IsSafeRelativePath(folder)) return {};
  return folder;
}

}  // namespace

// The basic way to build a level object: the path alone decides what is made, while the kind and
// the level collection are not looked at.
engine::GameObject* IActivityLevelEvent::CreateLevelObject(ActivityLevelObject /*kind*/, const std::string& path,
                                                           LevelCollection* /*lc*/, engine::GameObject* parent) {
  return Instantiate(path, parent);
}

// ---- customers ------------------------------------------------------------------------

void ActivityUtils::PreloadAvatarClone(PoolNameCloneMap& map, const PoolEventHooks::AvatarMaker& changeSkin,
                                       const PoolEventHooks::EventAvatarMaker& newAvatar, EActivityType activityType) {
  // These customers are made through changeSkin, which takes no folder, unlike the other events'
  // customers, which newAvatar makes from the folder it is given.
  if (IActivityLevelEvent* flip = LiveEvent(Slot::Thanksgiving)) {
    for (const std::string& name : flip->AvatarNames()) {
      if (!SafeAvatarName(name)) continue;
      auto it = map.find(name);
      // A new name asks for 2 clones. A known name asks for 1 more only when all its clones are in
      // use, so repeated calls do not grow the list while one is free.
      if (it == map.end()) {
        map.try_emplace(name);
        if (changeSkin) changeSkin(name, 2);
      } else if (!HasFreeClone(it->second)) {
        if (changeSkin) changeSkin(name, 1);
        // The message says that the event customers have run out and that one more is being
        // created.
        engine::Debug::LogError("活动客人不够了 再创建一个 " + name);
      }
    }
  }
  // Asks for opened rather than live, so the pumpkin customer is preloaded even in a level where
  // another event is the live one.
  if (IActivityLevelEvent* candy = OpenedLevelEvent(Slot::HalloweenCandy)) {
    (void)candy;
    const std::string name = "pumpkinman";
    // Only the first call makes clones: once the name is in the map, try_emplace reports false and
    // the list is not topped up.
    if (map.try_emplace(name).second && newAvatar) newAvatar(name, 2, "UI/HalloweenCandy/");
  }
  if (IActivityLevelEvent* snow = LiveEvent(Slot::XmasSnow)) TopUp(map, snow, "UI/Xmas/Character/", newAvatar);
  if (IActivityLevelEvent* bell = LiveEvent(Slot::XmasBell)) TopUp(map, bell, "UI/Xmas/Character/", newAvatar);
  if (IActivityLevelEvent* easter = LiveEvent(Slot::Easter2020)) {
    std::string folder = easter->GetResFolder();
    // A missing or unsafe folder falls back to a fixed one, so the customers are then looked for
    // under UI/Easter2020/.
    if (folder.empty() || !CorvaneKit::Asset::IsSafeRelativePath(folder)) folder = "Easter2020";
    TopUp(map, easter, "UI/" + folder + "/", newAvatar);
  }
  // One more ghost on every call, free or not.
  for (auto [slot, type, folder] :
       {std::tuple{Slot::Halloween2020, kHalloween2020, std::string("UI/Map97/")},
        std::tuple{Slot::Halloween2021, kHalloween2021, "UI/Map" + std::to_string(kGhostMapId) + "/"}}) {
    IActivityLevelEvent* event = GetLevelEvent(slot);
    // The level's type picks at most one of the two events: with type 47 the first pass is skipped
    // even if the 2020 event is open.
    if (!OpenedOrInReward(event) || Num(activityType) != type) continue;
    // Both events share the one "ghost" entry, and both folder texts come to UI/Map97/. The maker
    // may be unset; the entry exists then without a new clone.
    map.try_emplace("ghost");
    if (newAvatar) newAvatar("ghost", 1, folder);
  }
  if (IActivityLevelEvent* christmas = LiveEvent(Slot::Christmas2020))
    TopUp(map, christmas, "UI/Christmas2020/", newAvatar);
}

std::string ActivityUtils::GetOriginalAvatarName(const std::string& activityType, const std::string& avatarName) {
  // Needed for the loop below: an empty text is found at every position and erasing it removes
  // nothing, so the loop would not end.
  if (activityType.empty()) return avatarName;
  std::string name = avatarName;
  // Removes each occurrence, so with the type XY the name XYcookXY becomes cook. The search goes
  // on from the cut, not from the start, so a match that only arises across the cut is left: AABB
  // without AB gives AB.
  for (size_t at = name.find(activityType); at != std::string::npos; at = name.find(activityType, at))
    name.erase(at, activityType.size());
  return name;
}

std::string ActivityUtils::GetOriginalAvatarName(const std::string& avatarName) {
  // Uses filled slots, live or not, because a name has to be resolved even after its event has
  // stopped. The first event whose naming fits decides, and a name that fits none comes back
  // unchanged.
  for (Slot slot : {Slot::Thanksgiving, Slot::XmasSnow, Slot::XmasBell, Slot::Easter2020}) {
    IActivityLevelEvent* event = GetLevelEvent(slot);
    if (!event) continue;
    const std::string typeName = ActivityTypeToName(event->ActivityType());
    if (AvatarConfig::IsCollectionAvatarName(typeName, avatarName)) return GetOriginalAvatarName(typeName, avatarName);
  }
  return avatarName;
}

std::optional<std::string> ActivityUtils::GetAvatarSkin(const std::string& avatarName) {
  // For any other avatar name the search goes on to the Christmas test below.
  if (IActivityLevelEvent* flip = LiveEvent(Slot::Thanksgiving))
    if (AvatarConfig::IsCollectionAvatarName(ActivityTypeToName(flip->ActivityType()), avatarName)) return "Valentine";
  if (IActivityLevelEvent* christmas = LiveEvent(Slot::Christmas2020)) {
    // Ordinary customers wear the Christmas look in that event's levels.
    if (AvatarConfig::IsCollectionAvatarName(ActivityTypeToName(christmas->ActivityType()), avatarName))
      return std::nullopt;
    // Reached by the customers that are not the event's own; those returned above without a skin,
    // since they already have their own look.
    return "Christmas_day";
  }
  return std::nullopt;
}

// ---- event level objects ------------------------------------------------------------------

std::string ActivityUtils::GameUIPath(EActivityType type) {
  // Only the rogue-like type replaces the whole HUD; the Halloween types get theirs for the
  // sub-level through SubSceneGameUIPath.
  if (Num(type) != kRogueLike) return {};
  const std::string folder = RogueLikeUiFolder();
  if (folder.empty()) return {};
  // The two templates lie in the same folder, and the screen test picks between them on each call.
  return "UI/" + folder + (CommonUtils::IsLE_16_10() ? "/RogueLikeGameUI_IPAD" : "/RogueLikeGameUI");
}

std::string ActivityUtils::SubSceneGameUIPath(EActivityType type) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kHalloween2021) return {};
  // Both Halloween types use this one template, whose name carries 2020:
  // UI/Map97/Halloween2020GameUI.
  return "UI/Map" + std::to_string(kGhostMapId) + "/Halloween2020GameUI";
}

std::string ActivityUtils::DeskControllerPath(EActivityType type) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kHalloween2021) return {};
  const std::string id = std::to_string(kGhostMapId);
  // The id appears twice, as folder and as template name: UI/Map97/map97.
  return "UI/Map" + id + "/map" + id;
}

std::string ActivityUtils::LevelLoadingPath(EActivityType type) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kHalloween2021) return {};
  // Shared by types 34 and 47, so a change to this template shows in both events.
  return "UI/Map" + std::to_string(kGhostMapId) + "/Halloween2020_ghost_Loading";
}

std::string ActivityUtils::OrderFramePath(EActivityType type) {
  const int t = Num(type);
  if (t != kHalloween2020 && t != kHalloween2021) return {};
  // Has no create function beside it, unlike the other templates here; the caller receives only
  // the path.
  return "UI/Map" + std::to_string(kGhostMapId) + "/OrderFrame";
}

std::string ActivityUtils::FoodLinkPath(EActivityType type) {
  if (Num(type) != kRogueLike) return {};
  const std::string folder = RogueLikeUiFolder();
  // The folder test keeps a broken path such as UI//UI_RogueLike_link from being tried when the
  // event is absent or its folder is refused.
  return folder.empty() ? std::string() : "UI/" + folder + "/UI_RogueLike_link";
}

engine::GameObject* ActivityUtils::CreateGameUI(EActivityType type, engine::GameObject* parent) {
  // The create functions differ only in kind and path. All return null for a type without a
  // template and for an event that is not running, and the level then keeps its common object.
  return CreateFor(ActivityLevelObject::GameUI, type, GameUIPath(type), parent);
}
engine::GameObject* ActivityUtils::CreateSubSceneGameUI(EActivityType type, engine::GameObject* parent) {
  return CreateFor(ActivityLevelObject::SubSceneGameUI, type, SubSceneGameUIPath(type), parent);
}
engine::GameObject* ActivityUtils::CreateDeskController(EActivityType type, engine::GameObject* parent) {
  return CreateFor(ActivityLevelObject::DeskController, type, DeskControllerPath(type), parent);
}
engine::GameObject* ActivityUtils::CreateLevelLoading(EActivityType type, engine::GameObject* parent) {
  return CreateFor(ActivityLevelObject::LevelLoading, type, LevelLoadingPath(type), parent);
}
engine::GameObject* ActivityUtils::TryCreateFoodLink(EActivityType type, engine::GameObject* parent) {
  return CreateFor(ActivityLevelObject::FoodLink, type, FoodLinkPath(type), parent);
}

void ActivityUtils::TryPreloadSubSceneGameObject(EActivityType type,
                                                 const std::function<void(GamePrefabEnum, const std::string&)>& load) {
  std::string folder;
  // The effects lie in a different folder for each event, unlike the Map97 templates that both
  // share. Type 47 with Combo3 loads UI/Activities/Halloween2021/Combo3_effect.
  if (Num(type) == kHalloween2021) folder = "UI/Activities/Halloween2021/";
  else if (Num(type) == kHalloween2020) folder = "UI/Halloween2020/";
  else return;
  if (!load) return;
  static constexpr std::pair<GamePrefabEnum, const char*> kEffects[] = {
      {GamePrefabEnum::Combo1, "Combo1_effect"}, {GamePrefabEnum::Combo2, "Combo2_effect"},
      {GamePrefabEnum::Combo3, "Combo3_effect"}, {GamePrefabEnum::Combo4, "Combo4_effect"},
      {GamePrefabEnum::Combo5, "Combo5_effect"}};
  for (const auto& [kind, name] : kEffects) load(kind, folder + name);
}

// ---- event maps --------------------------------------------------------------------------

namespace {
IActivityLevelSource* MapSource(int mapId) {
  auto sourceOf = [](Slot slot) -> IActivityLevelSource* {
    IActivityLevelEvent* event = ActivityUtils::GetLevelEvent(slot);
    return event ? event->LevelSource() : nullptr;
  };
  // The fixed map ids are answered first and finally: if the slot is empty the result is null, and
  // the rogue-like event is not asked. These events need not be open.
  if (mapId == 98) return sourceOf(Slot::Easter2020);
  if (mapId == kGhostMapId) return sourceOf(Slot::Halloween2020);
  if (mapId == 96) return sourceOf(Slot::Christmas2020);
  IActivityLevelEvent* rogue = ActivityUtils::GetLevelEvent(Slot::RogueLike);
  // The rogue-like map has no fixed id, so its source is asked for it, and only while the event is
  // open or in its reward period.
  if (OpenedOrInReward(rogue))
    if (IActivityLevelSource* source = rogue->LevelSource(); source && source->ActivityMapId() == mapId) return source;
  return nullptr;
}
}  // namespace

std::optional<std::vector<std::string>> ActivityUtils::AllResInGameScene(int mapId) {
  IActivityLevelSource* source = MapSource(mapId);
  // No value means either that no event owns the map or that its source has no list of its own.
  return source ? source->AllResInGameScene() : std::nullopt;
}

std::optional<std::vector<std::string>> ActivityUtils::AllResInMap(int mapId) {
  IActivityLevelSource* source = MapSource(mapId);
  return source ? source->AllResInMap() : std::nullopt;
}

// ---- gallery albums -------------------------------------------------------------------------

ActivityModelInterface* ActivityUtils::GetActivityModel(const std::string* albumActivityType, bool isSnowAlbum,
                                                        bool isBellAlbum) {
  // An album without a type belongs to no event.
  if (!albumActivityType) return nullptr;
  auto modelOf = [](Slot slot) -> ActivityModelInterface* {
    IActivityLevelEvent* event = GetLevelEvent(slot);
    return event ? event->Model() : nullptr;
  };
  const std::string& type = *albumActivityType;
  // Compared with the event's own type name rather than a fixed text, and therefore only possible
  // while the slot is filled. The model itself may still be null.
  if (IActivityLevelEvent* flip = GetLevelEvent(Slot::Thanksgiving); flip && type == ActivityTypeToName(flip->ActivityType()))
    return flip->Model();
  if (type == "OPS_EVENT_TYPE_XMAS") {
    // Both Xmas events share one type text, so the flags decide. Snow is tested first and wins if
    // both are set; with neither, no model is chosen.
    if (isSnowAlbum) return modelOf(Slot::XmasSnow);
    if (isBellAlbum) return modelOf(Slot::XmasBell);
    return nullptr;
  }
  // From here on the type text alone names the slot; an empty slot gives null, just like an
  // unknown type.
  if (type == "OPS_EVENT_TYPE_EASTER") return modelOf(Slot::Easter2020);
  if (type == "OPS_EVENT_TYPE_HALLOWEEN2020") return modelOf(Slot::Halloween2020);
  if (type == "OPS_EVENT_TYPE_HALLOWEEN2021") return modelOf(Slot::Halloween2021);
  if (type == "OPS_EVENT_TYPE_CHRISTMAS2020") return modelOf(Slot::Christmas2020);
  return nullptr;
}

}  // namespace Corvane
