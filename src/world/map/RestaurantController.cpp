/*
 * Runs one restaurant node on the world map: its look, its taps, its download progress and its
 * answers to bus events. Awake subscribes to the bus; Init then binds the models, registers for
 * downloads, wires the child nodes and ends in Refresh, which derives the look from the model's
 * state. Taps and bus events meet in OpenLevelProperty, which decides between a download prompt,
 * the opening animation, the key window and the restaurant window. OnDestroy undoes both
 * registrations and releases the shared art.
 */
#include "world/map/RestaurantController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/currency/KeyModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/map/MapLinks.h"
#include "world/map/RestaurantAnimationController.h"
#include "world/map/WorldController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(RestaurantController);

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Map 12 gives "Map12Atlas/Map12Atlas". Loading and unloading both build the path here, so they
// name the same atlas.
std::string MapAtlas(int mapId) {
  const std::string id = std::to_string(mapId);
  return "Map" + id + "Atlas/Map" + id + "Atlas";
}

// A level id carries its map id in front of the last three digits: 12003 / 1000 = 12. A level
// without data gives -1, which matches no real map.
int LevelMapId(const LevelModel& level) { return level.StaticData ? level.StaticData->LevelId() / 1000 : -1; }
int LevelIdOf(const LevelModel& level) { return level.StaticData ? level.StaticData->LevelId() : -1; }

void OpenConfirm(const char* textKey, std::function<void()> ok = {}, const char* okKey = nullptr) {
  NoticeUIData data;
  data.DescString = Localized(textKey);
  data.OKCallback = std::move(ok);
  if (okKey) data.OKButtonText = Localized(okKey);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace

// ---- the download chain ----

int RestaurantController::DownloadStatesChain::Add(RefreshDownloadStates fn) {
  // The id is raised before use and not handed out again, so an old id cannot remove a newer link.
  list_.emplace_back(++next_, std::move(fn));
  return next_;
}

void RestaurantController::DownloadStatesChain::Remove(int id) {
  std::erase_if(list_, [id](const auto& e) { return e.first == id; });
}

void RestaurantController::DownloadStatesChain::operator()(float progress) const {
  // A link may remove itself (or another) while it runs.
  const auto snapshot = list_;
  // The loop runs on the copy, so a link removed during this pass is still called once more, and
  // one added during it waits for the next pass.
  for (const auto& [id, fn] : snapshot)
    if (fn) fn(progress);
}

// ---- set-up ----

int RestaurantController::KeysInThisWorld() {
  // Keys are counted from the start of the current world: with 50 keys on record and 30 produced
  // by earlier worlds the result is 20.
  return KeyModel::PlayerKeysRecord() - CommonUtils::KeysProducedBeforeWorld(ClientMgr::Instance()->CurrWorldId);
}

RestaurantAnimationController* RestaurantController::Animator() const { return _animator.Get(); }

void RestaurantController::Awake() {
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("SCROLL_TO_1ST_KEY_LEVEL_CELL", this, &RestaurantController::OnScroll2FirstKeyLevel);
  bus->AddEventListener("OPEN_LEVEL_UI", this, &RestaurantController::OnScroll2Level);
  bus->AddEventListener("UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED", this,
                        &RestaurantController::OnUnlockNewRestaurant);
  // Tells OnDestroy that there are listeners to take off; a node that was never awake has none.
  listening_ = true;
}

void RestaurantController::Init(std::shared_ptr<WorldModel> wm, std::shared_ptr<RestaurantModel> rm) {
  worldModel = std::move(wm);
  restaurantModel = std::move(rm);
  // Clearing the model marks the node as unusable: Refresh, the taps and the download handlers
  // test it and return.
  if (!restaurantModel || !restaurantModel->StaticData) {
    engine::Debug::LogError("RestaurantController: no restaurant for node " + gameObject()->Name());
    restaurantModel = nullptr;
    return;
  }
  maplinks::AddDownloadingListener(*restaurantModel, this);
  // Set before the search for child nodes, so that a node which stops at the next check is still
  // unregistered in OnDestroy.
  registered_ = true;
  _mapId = restaurantModel->StaticData->MapId();

  engine::GameObject* root = gameObject()->Find("restaurant");
  if (!root) return;  // inert node: no button, no looks, no refresh
  _root = root;
  if (engine::GameObject* lock = root->Find("lock")) LockTransform = lock->transform();

  if (engine::GameObject* btn = gameObject()->Find("restaurant/MapDownloadBtn")) {
    DownloadButton = btn->GetComponent<engine::Button>();
    if (engine::GameObject* face = btn->Find("DownLoadButton")) DownloadButtonNode = face;
    if (engine::GameObject* image = btn->Find("Image")) {
      if (auto* img = image->GetComponent<engine::Image>()) {
        // The fill amount has an effect only on an image of the Filled type, so the type is set
        // first.
        img->type = engine::ImageType::Filled;
        img->SetFillAmount(0);
        DownlaodImage = img;
      }
    }
    if (engine::GameObject* text = btn->Find("TextProgress")) {
      if (auto* t = text->GetComponent<engine::Text>()) {
        t->SetText("0%");
        DownloadText = t;
      }
    }
    if (DownloadButton) DownloadButton->onClick.Add([this] { OnBtnDownload(); });
  }

  _button = gameObject()->GetComponent<engine::Button>();
  if (_button) _button->onClick.Add([this] { OnBtnOpenRestaurant("map"); });

  // The controller is added to the "restaurant" child because its Init looks for the animator on
  // its own object. It has to exist before Refresh, which picks the look through it.
  _animator = root->AddComponent<RestaurantAnimationController>();
  _animator->Init(restaurantModel);

  if (engine::GameObject* name = gameObject()->Find("restaurant/current/Text")) {
    if (auto* t = name->GetComponent<engine::Text>())
      t->SetText(LocalizationManager::Instance().GetLocalizedString(restaurantModel->StaticData->MapName()));
  }

  if (IsShouldShowArrow() && !m_GuideArrow) CreateGuideArrow();
  Refresh();
}

void RestaurantController::CreateGuideArrow() {
  m_GuideArrow = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kHandGuidePath, gameObject());
}

// The arrow shows on a downloaded, unlocked restaurant in which no level has a result yet. Missing
// storage or a missing upgrade record counts as no result.
bool RestaurantController::IsShouldShowArrow() const {
  if (!restaurantModel) return false;
  if (restaurantModel->RestauResState != DownloadContentState::Downloaded ||
      restaurantModel->RestauState != RestaurantState::Unlocked)
    return false;
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) return true;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> record;
  if (!cook->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(_mapId), record) || !record) return true;
  return record->LevelResults.Count() == 0;
}

// ---- the look ----

void RestaurantController::ShowDownloadButton(bool shown, bool faceShown) {
  if (DownloadButton) DownloadButton->gameObject()->SetActive(shown);
  // The face is a child of the button, so it is set only while the button is shown; while
  // downloading, the button stays visible without it.
  if (shown && DownloadButtonNode) DownloadButtonNode->SetActive(faceShown);
}

void RestaurantController::SetProgress(float fill, int maxPercent) {
  if (DownlaodImage) DownlaodImage->SetFillAmount(fill);
  // The cast cuts off the fraction, so 0.457 reads 45%. `maxPercent` caps the text alone, not the
  // filled image.
  const int percent = std::min(static_cast<int>(fill * 100.0f), maxPercent);
  if (DownloadText) DownloadText->SetText(std::to_string(percent) + "%");
}

void RestaurantController::Refresh() {
  if (!restaurantModel) return;
  // The model is refreshed even for a node without a "restaurant" child; only the visible part
  // below needs one.
  restaurantModel->Refresh();
  if (!_root) return;
  // Reset on each pass because the locked case below may have switched it off earlier.
  if (_button) _button->interactable = true;

  if (DownloadButton) {
    switch (restaurantModel->RestauResState) {
      case DownloadContentState::Downloaded:
        ShowDownloadButton(false, false);
        break;
      case DownloadContentState::Downloading:
        ShowDownloadButton(true, false);
        break;
      case DownloadContentState::NeedDownload:
        ShowDownloadButton(true, true);
        SetProgress(0);
        break;
      // No download state is known, so the button stays as it was.
      case DownloadContentState::None:
        break;
    }
  }
  // Links in the chain get the fill that is on show, or 0 when there is no progress image.
  if (!RefreshDownloadStatesDelegate.Empty())
    RefreshDownloadStatesDelegate(DownlaodImage ? DownlaodImage->FillAmount() : 0.0f);

  auto next = restaurantModel->NextRestaurant();
  auto pre = restaurantModel->PreRestaurant();
  auto* anim = _animator.Get();
  if (!anim) return;
  switch (restaurantModel->RestauState) {
    case RestaurantState::HasNewUnlockItem:
    case RestaurantState::All3Star:
      // The completed look needs a next restaurant that is no longer locked. The last restaurant
      // of a world has no next one and stays on the current look here.
      if (anim->IsOpenAnimationPlayed() && next && next->RestauState != RestaurantState::Locked) anim->Completed();
      else anim->Current();
      break;
    case RestaurantState::Unlocked:
      if (anim->IsOpenAnimationPlayed()) {
        // For the last restaurant, the next world being unlocked takes the place of the next
        // restaurant.
        const bool onward = next ? next->RestauState != RestaurantState::Locked
                                 : ClientMgr::Instance()->IsNextWorldUnlocked();
        if (onward) anim->Completed();
        else anim->Current();
        if (IsShouldShowArrow() && !m_GuideArrow) CreateGuideArrow();
      } else {
        // Unlocked but not yet opened: the key board stays up until a tap or the unlock event
        // plays the opening.
        RefreshKeyCount();
      }
      break;
    case RestaurantState::Locked:
      // A locked restaurant directly after an unlocked one is the next goal, so it shows its key
      // count and stays tappable. Those further on, and one without a predecessor, show the lock
      // and take no taps.
      if (pre && pre->RestauState != RestaurantState::Locked) {
        RefreshKeyCount();
      } else {
        anim->Lock();
        if (_button) _button->interactable = false;
      }
      break;
  }
}

// Shows owned against needed keys of this world, such as "20/25". The look is switched first and
// needs no model; the text does.
void RestaurantController::RefreshKeyCount() {
  if (auto* anim = _animator.Get()) anim->Unlocking();
  if (!restaurantModel) return;
  if (engine::GameObject* node = gameObject()->Find("restaurant/lock/Text")) {
    if (auto* t = node->GetComponent<engine::Text>())
      t->SetText(std::to_string(KeysInThisWorld()) + "/" + std::to_string(restaurantModel->AllKeysRecord));
  }
}

// ---- taps ----

void RestaurantController::OnBtnOpenRestaurant(const std::string& bi) {
  if (m_GuideArrow) m_GuideArrow->SetActive(false);
  if (!restaurantModel) return;
  // The event is sent only when the restaurant window was really requested; a tap that led to a
  // prompt, the opening or the key window is not counted.
  if (OpenLevelProperty(OpenLevelUIEvent::Tab::Level, maplinks::FindLevel(restaurantModel)))
    RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_OPEN_LEVEL_ENTRY, bi);
}

// Checks go from the most basic obstacle to the least: missing resources, an opening not yet
// played, missing keys. Each of them uses up the call and returns false; true means that the
// restaurant window was asked to open.
bool RestaurantController::OpenLevelProperty(OpenLevelUIEvent::Tab tab, std::shared_ptr<LevelModel> levelModel) {
  if (!restaurantModel || !restaurantModel->StaticData) return false;
  const DownloadContentState res = restaurantModel->RestauResState;
  if (res == DownloadContentState::NeedDownload || res == DownloadContentState::Downloading) {
    engine::Ref<RestaurantController> self(this);
    std::shared_ptr<RestaurantModel> model = restaurantModel;
    OpenConfirm(
        "&key.UI_download_resources_tip",
        [model] {
          // The prompt may stay open for a while, so the state is read again when the player
          // confirms; a download started meanwhile is not started twice.
          if (model->RestauResState == DownloadContentState::Downloading) return;
          auto* lobby = ClientMgr::Instance()->WorldController;
          if (!lobby) return;
          const int room = model->StaticData->MapRoom();
          // The node is looked up anew in the current lobby instead of captured, since the map may
          // have been rebuilt by then. OnBtnDownload runs on the first node with the same room.
          for (const auto& node : lobby->RestaurantControllers) {
            RestaurantController* c = node.Get();
            if (c && c->restaurantModel && c->restaurantModel->StaticData &&
                c->restaurantModel->StaticData->MapRoom() == room) {
              c->OnBtnDownload();
              break;
            }
          }
        },
        "&key.UI_button_confirm");
    return false;
  }
  // The first tap on an unlocked restaurant plays its opening. Open saves it as played, so the
  // next tap gets false here and goes on to the window.
  if (restaurantModel->RestauState == RestaurantState::Unlocked && _animator && _animator->Open(false)) return false;
  if (restaurantModel->RestauState == RestaurantState::Locked) {
    const int keys = KeysInThisWorld();
    std::shared_ptr<LevelModel> first;
    // The first level of this map is passed along only when the keys suffice: 25 owned of 25
    // needed finds it, 24 leaves `first` null.
    if (keys >= restaurantModel->AllKeysRecord && worldModel) {
      for (const auto& level : worldModel->Levels) {
        if (level && LevelMapId(*level) == _mapId) {
          first = level;
          break;
        }
      }
    }
    maplinks::OpenKeyWindow(keys, restaurantModel->AllKeysRecord, first);
    return false;
  }

  EnterRestaurantParm parm;
  parm.restaurantUIType = RestaurantUIType::Levels;
  parm.worldModel = worldModel;
  parm.restaurantModel = restaurantModel;
  parm.MapId = _mapId;
  parm.targetLevelModel = std::move(levelModel);
  parm.tab = tab;
  AudioManager::PlaySound("sfx_button_s");
  CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(MapAtlas(_mapId));
  // A window still open for another restaurant is closed first, so that the new one starts from
  // its own parameters.
  maplinks::CloseLevelPropertyWindow();
  maplinks::OpenLevelPropertyWindow(parm);
  return true;
}

void RestaurantController::OnBtnDownload() {
  // Accepting only NeedDownload makes repeated taps harmless while a download runs or after it is
  // done.
  if (!restaurantModel || restaurantModel->RestauResState != DownloadContentState::NeedDownload) return;
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  if (versions->ProtectMode) versions->EndProtect();
  const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
  if (online && !versions->OfflineMode()) {
    // The display is reset before the download starts, so a progress report sent from within that
    // call is not overwritten with 0.
    Prepare2Download(true);
    maplinks::DownloadRes(restaurantModel);
  } else {
    OpenConfirm("&key.UI_no_internet_tips");
  }
}

// ---- download progress ----

void RestaurantController::Prepare2Download(bool) {
  if (DownloadButtonNode) DownloadButtonNode->SetActive(false);
  SetProgress(0);
  if (!RefreshDownloadStatesDelegate.Empty()) RefreshDownloadStatesDelegate(0);
}

void RestaurantController::OnDownloading(float rate) {
  // Progress for a hidden image, or one that arrives after the state has left Downloading, is
  // dropped so that it cannot bring the button back.
  if (!DownlaodImage || !DownlaodImage->gameObject()->ActiveInHierarchy()) return;
  if (!restaurantModel || restaurantModel->RestauResState != DownloadContentState::Downloading) return;
  // Only the finished download shows all of it: a rate of 1 (a failed job
  // counts as done) or a broken value never reads 100% while it runs.
  if (!std::isfinite(rate)) rate = 0;
  // The finite test has to come before this: std::clamp lets a NaN through, and SetProgress could
  // not convert it to an int.
  const float fill = std::clamp(rate, 0.0f, kMaxRunningProgress);
  ShowDownloadButton(true, false);
  SetProgress(fill, 99);
  if (!RefreshDownloadStatesDelegate.Empty()) RefreshDownloadStatesDelegate(fill);
}

void RestaurantController::OnFailedDownload() {
  // Whatever arrived before the failure, the progress starts again from 0.
  SetProgress(0);
  // Refresh takes the button's look from the model's state, so a restaurant that needs its
  // download again gets the tappable face back.
  Refresh();
}

void RestaurantController::OnDownloadVersionFileFailed() { OnFailedDownload(); }
void RestaurantController::OnDownloadResFailed() { OnFailedDownload(); }

void RestaurantController::OnDownloadFinished() {
  SetProgress(1);
  Refresh();
}

// ---- bus ----

void RestaurantController::OnScroll2FirstKeyLevel(BaseEvent& e) {
  // The event goes to the nodes in turn, and filled `datas` means that an earlier node has taken
  // it.
  if (!e.datas.empty() || !worldModel) return;
  const int id = worldModel->GetFistKeyInCurrWorld();
  if (id < 1) return;
  for (const auto& level : worldModel->Levels) {
    if (level && LevelMapId(*level) == _mapId && LevelIdOf(*level) == id) {
      // Marked as taken before the window opens, so the other nodes leave the event alone whatever
      // OpenLevelProperty decides.
      e.datas = {std::any(1)};
      OpenLevelProperty(OpenLevelUIEvent::Tab::Level, level);
      return;
    }
  }
}

void RestaurantController::OnScroll2Level(BaseEvent& e) {
  auto* open = dynamic_cast<OpenLevelUIEvent*>(&e);
  // A cell id of -1 means that another node has already answered this event.
  if (!open || open->cellConfigId == -1 || !worldModel || !restaurantModel) return;
  for (const auto& level : worldModel->Levels) {
    // The map id is compared as well, so the node that owns the level is the one that opens it.
    if (level && LevelMapId(*level) == _mapId && LevelIdOf(*level) == open->cellConfigId) {
      open->cellConfigId = -1;
      OpenLevelProperty(open->tab, level);
      return;
    }
  }
  // Only the world's last restaurant looks into the next world.
  if (worldModel->Restaurants.empty() || worldModel->Restaurants.back() != restaurantModel) return;
  auto next = ClientMgr::Instance()->GetWorldModel(worldModel->WorldId() + 1);
  if (!next || next->Levels.empty() || !next->Levels.front()) return;
  auto first = next->Levels.front();
  // The next world's first level is offered only while it is still a key box and the player's keys
  // cover its cost.
  if (first->LevelState != LevelState::KeyBox) return;
  if (KeyModel::PlayerKeys() < first->KeysCost()) return;
  // Set to -1 here too, so that the event counts as answered on this path as well.
  open->cellConfigId = -1;
  OpenLevelProperty(open->tab, first);
}

void RestaurantController::OnUnlockNewRestaurant(BaseEvent& e) {
  auto* unlock = dynamic_cast<UnlockNewRestaurantEvent*>(&e);
  // The matching node does not refresh now, because that would replace the look while the opening
  // plays; the animation's event refreshes it later. The other nodes refresh at once, since their
  // look depends on their neighbours.
  if (unlock && unlock->mapId == _mapId && _animator) _animator->Open(true);
  else Refresh();
}

// ---- end ----

void RestaurantController::OnDestroy() {
  // At shutdown the dispatcher may already be gone; asking HasInstance first avoids calling
  // Instance on it.
  if (listening_ && EventDispatcher::HasInstance()) {
    auto* bus = EventDispatcher::Instance();
    bus->RemoveEventListener("SCROLL_TO_1ST_KEY_LEVEL_CELL", this, &RestaurantController::OnScroll2FirstKeyLevel);
    bus->RemoveEventListener("OPEN_LEVEL_UI", this, &RestaurantController::OnScroll2Level);
    bus->RemoveEventListener("UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED", this,
                             &RestaurantController::OnUnlockNewRestaurant);
  }
  listening_ = false;
  // The model is shared and may outlive this node, so it must not keep a pointer to it. Init
  // clears the model when it is unusable, and then nothing was registered.
  if (registered_ && restaurantModel) maplinks::RemoveDownloadingListener(*restaurantModel, this);
  registered_ = false;
  // The state machines' controllers and their clips are shared by path while
  // held: dropping every animator's hold under the node frees them.
  for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true))
    animator->SetController(nullptr);
  if (RestaurantAnimationController* animation = _animator.Get()) engine::Destroy(animation);
  _animator.Reset();
  // `_mapId` is above 0 only after Init found a usable restaurant; without one there is no atlas
  // name to build.
  if (_mapId > 0 && CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(MapAtlas(_mapId));
}

}  // namespace Corvane
