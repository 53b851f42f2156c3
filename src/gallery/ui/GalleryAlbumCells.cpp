/*
 * Redraws one album cell from its reward row, its restaurant and the gallery model, and starts the
 * restaurant's resource download. Init binds the view once, stores the restaurant and the row, and
 * runs RefreshStates; gallery events and the download result callbacks come back to RefreshStates
 * too. Progress takes a shorter path, from the map node's delegate or OnDownloading straight to
 * RefreshDownloadStates. Both paths read RestauResState on the shared restaurant model, so it has
 * to be up to date before a redraw. OnEnable and OnDisable pair the event, download and map node
 * registrations.
 */
#include "gallery/ui/GalleryAlbumCells.h"

#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CardConfig.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/NoticeController.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldStates.h"
#include "world/download/RestaurantResModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using G = Config::Gallery::GalleryType;
using DS = DownloadContentState;

GalleryModelManager* Model() { return GalleryModelManager::Instance(); }

// An empty reference is skipped, so callers can switch parts that a cell's view does not have.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}

void OpenConfirm(const std::string& key, std::function<void()> ok = {}) {
  NoticeUIData data;
  data.DescString = GalleryUi::Text(key);
  data.OKCallback = std::move(ok);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace

void GalleryRestaurantCellController::Bind() {
  // Awake and Init both call this, in either order. Without the guard a second pass would add the
  // click callbacks again, and one tap would run OnClick twice.
  if (bound_) return;
  bound_ = true;
  // MakeView is virtual and is called here rather than in a constructor, so a derived cell gets
  // its own view type.
  _view = MakeView();
  _view->FindChildren(transform(), true);
  // Texts set here must not be localized again.
  Write(_view->__TextNameTextMesh, "");
  Write(_view->__RewardProgressTxtTextMesh, "");
  engine::Ref<GalleryRestaurantCellController> self(this);
  if (auto* image = _view->__ImageButton.Get())
    image->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnClick();
    });
  // If this node is missing, the download references stay empty, and the later Show, Write and
  // fill calls skip them.
  if (engine::Transform* download = _view->__DownloadStateTransform.Get()) {
    if (engine::GameObject* go = GalleryUi::Child(download, "DownLoadButton")) DownloadButtonNode = go->transform();
    DownlaodImage = GalleryUi::ChildComponent<engine::Image>(download, "Image");
    DownloadText = GalleryUi::ChildComponent<engine::Text>(download, "TextProgress");
  }
  if (auto* fill = DownlaodImage.Get()) fill->SetFillAmount(0);
  Write(DownloadText, "0%");
  DownloadButton = _view->__DownloadStateButton;
  if (auto* button = DownloadButton.Get())
    button->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnBtnDownload();
    });
}

void GalleryRestaurantCellController::Awake() { Bind(); }

void GalleryRestaurantCellController::OnEnable() {
  auto* bus = EventDispatcher::Instance();
  engine::Ref<GalleryRestaurantCellController> self(this);
  // Each token is stored with its event name because OnDisable needs both to remove the listener.
  tokens_.emplace_back(GalleryEventNames::kGetNewCard, bus->AddEventListener(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
    auto* c = self.Get();
    auto* got = dynamic_cast<GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>*>(&e);
    if (!c || !got) return;
    // An event without a card could concern any album, so it redraws too; a card of another
    // gallery type is ignored.
    if (!got->CardConfig || got->CardConfig->GalleryType() == G::RESTAURANT) c->RefreshStates();
  }));
  for (const char* name : {GalleryEventNames::kGetRewards, GalleryEventNames::kAlbumWindowClose})
    tokens_.emplace_back(name, bus->AddEventListener(name, [self](BaseEvent&) {
      if (auto* c = self.Get()) c->RefreshStates();
    }));
  // Restaurant is still null when the cell is enabled before its first Init; Init then does this
  // registration and the map node search itself.
  if (Restaurant) Restaurant->AddDownloadingListener(this);
  AttachMapNode();
  StartRoutine(RefreshAgain());
}

// Undoes the registrations of OnEnable. The tokens are cleared even when the dispatcher is already
// gone, so that the next OnEnable starts with an empty list.
void GalleryRestaurantCellController::OnDisable() {
  if (EventDispatcher::HasInstance())
    for (const auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
  if (Restaurant) Restaurant->RemoveDownloadingListener(this);
  DetachMapNode();
}

void GalleryRestaurantCellController::OnDestroy() { DetachMapNode(); }

// Hooks the cell to the first map node whose MapId equals that of its restaurant, so that the
// node's download progress is drawn here. OnEnable and Init both call this; the check on _ctrl
// keeps a second call from adding a second callback. With no world or no matching node the cell
// stays unattached, and OnBtnDownload then takes its own path.
void GalleryRestaurantCellController::AttachMapNode() {
  if (_ctrl.Get() || !Restaurant || !Restaurant->StaticData) return;
  WorldController* world = ClientMgr::Instance()->WorldController;
  if (!world) return;
  for (const auto& ref : world->RestaurantControllers) {
    RestaurantController* node = ref.Get();
    if (!node || !node->restaurantModel || !node->restaurantModel->StaticData) continue;
    if (node->restaurantModel->StaticData->MapId() != Restaurant->StaticData->MapId()) continue;
    engine::Ref<GalleryRestaurantCellController> self(this);
    nodeCallback_ = node->RefreshDownloadStatesDelegate.Add([self](float fill) {
      if (auto* c = self.Get()) c->RefreshDownloadStates(fill);
    });
    _ctrl = node;
    return;
  }
}

void GalleryRestaurantCellController::DetachMapNode() {
  // A nodeCallback_ of -1 means nothing is registered. Resetting both fields below makes a
  // repeated call harmless, as when OnDisable is followed by OnDestroy.
  if (auto* node = _ctrl.Get(); node && nodeCallback_ >= 0) node->RefreshDownloadStatesDelegate.Remove(nodeCallback_);
  nodeCallback_ = -1;
  _ctrl = nullptr;
}

engine::Routine GalleryRestaurantCellController::RefreshAgain() {
  co_await engine::WaitForSeconds{kRefreshAgainDelay};
  // Calls Refresh and not RefreshStates, which would start this routine again and redraw the cell
  // every 0.1 seconds without end.
  Refresh();
}

// Gives -1 for an album without a restaurant. Card lookup, card counting and the album window all
// receive this same value, so they agree on which cards belong to the album.
int GalleryRestaurantCellController::MapRoom() const {
  return Restaurant && Restaurant->StaticData ? Restaurant->StaticData->MapRoom() : -1;
}

bool GalleryRestaurantCellController::HasRedPoint() const {
  auto* point = _view ? _view->__RedPointTransform.Get() : nullptr;
  return point && point->gameObject()->ActiveSelf();
}

bool GalleryRestaurantCellController::Unlocked() const {
  return GalleryUtils::IsRestaurantUnlocked(Restaurant.get(), false);
}

void GalleryRestaurantCellController::Init(std::shared_ptr<RestaurantModel> m, std::shared_ptr<Config::RewardConfig> rc) {
  Bind();
  // The old restaurant must be released before the pointer is replaced; afterwards there is no way
  // to reach it, and it would go on reporting its downloads to this cell.
  if (Restaurant && Restaurant != m) Restaurant->RemoveDownloadingListener(this);
  Restaurant = std::move(m);
  if (Restaurant) Restaurant->AddDownloadingListener(this);
  Row = std::move(rc);
  _cardConfigs.clear();
  // Without a row the cell keeps what was drawn before, and Refresh also does nothing until a row
  // is set.
  if (!Row) return;
  if (auto cards = GalleryConfigManager::Instance()->GetCardConfigs(Row->GalleryType(), MapRoom(), Row->GalleryCardType()))
    _cardConfigs.assign(cards->begin(), cards->end());
  Write(_view->__TextNameTextMesh, GalleryUi::Text(Row->RestaurantName()));
  if (Restaurant) AttachMapNode();
  RefreshStates();
  if (auto* image = _view->__ImageImage.Get()) {
    // A picture that cannot be loaded is only logged, so the material below is still set and the
    // cell stays usable.
    try {
      image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, Row->RestaurantImage()));
    } catch (const std::exception& ex) {
      engine::Debug::LogWarning(std::string("album cell: no picture ") + Row->RestaurantImage() + ": " + ex.what());
    }
    // An unlocked album draws with an empty material name, a locked one with kMaterial.
    // RefreshDownloadStates clears the name later if the album is unlocked by the time its
    // resources are downloaded.
    image->material = Unlocked() ? std::string() : std::string(kMaterial);
  }
}

void GalleryRestaurantCellController::RefreshStates() {
  Refresh();
  // The second, delayed pass runs only for a cell active in the hierarchy; a cell that is enabled
  // later gets its delayed pass from OnEnable.
  if (gameObject()->ActiveInHierarchy()) StartRoutine(RefreshAgain());
}

// Sets the whole cell in layers: the reward parts first, then the exception for new cards, then
// the lock and download state. Later steps override earlier ones, so their order matters.
void GalleryRestaurantCellController::Refresh() {
  if (!Row || !_view) return;
  const GalleryAlbumCellViewBase& v = *_view;
  const int current = Model()->CurrentCards(Row->GalleryType(), MapRoom(), Row->GalleryCardType());
  const int total = Row->TotalTarget();
  Show(v.__RedPointTransform, Model()->IsHaveCanClaimReward(Row->GalleryType(), MapRoom(), Row->GalleryCardType()));
  // With 3 of 10 cards the album is open; with 10 of 10 it is not, and the completed state shows
  // instead. A total of 0 counts as open, so an album without a target is not drawn as completed.
  const bool open = current < total || total < 1;
  Show(v.__RewardStateTransform, open);
  Show(v.__SliderTransform, true);
  Show(v.__RewardBtnTransform, true);
  Show(v.__RewardProgressTxtTransform, true);
  // No division by an empty target: the bar stays empty.
  if (auto* slider = v.__SliderSlider.Get())
    slider->SetValue(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
  Write(v.__RewardProgressTxtTextMesh, std::to_string(current) + "/" + std::to_string(total));
  Show(v.__CompletedStateTransform, current >= total && total > 0);
  int fresh = 0;
  // The condition adds 1 for a card with the new flag and 0 otherwise; a null entry adds 0 and is
  // not dereferenced.
  for (const auto& card : _cardConfigs) fresh += card && Model()->ShouldShowNewFlag(card->CardId());
  Show(v.__NewCardStateTransform, fresh > 0);
  Write(v.__PlusNumberTextTextMesh, "+" + std::to_string(fresh));
  // A completed album that still has unseen cards turns the reward group back on but without its
  // bar, button and count. These three were switched on above, so that a later pass can bring them
  // back.
  if (!open && fresh > 0) {
    Show(v.__RewardStateTransform, true);
    Show(v.__SliderTransform, false);
    Show(v.__RewardBtnTransform, false);
    Show(v.__RewardProgressTxtTransform, false);
  }
  if (!Restaurant) {
    Show(v.__LoadingStateGroupTransform, false);
  } else if (Unlocked()) {
    const DS res = Restaurant->RestauResState;
    // Neither state has anything to fetch, so no overlay is drawn. NeedDownload and Downloading
    // show the download part in place of the lock.
    if (res == DS::Downloaded || res == DS::None) {
      Show(v.__LoadingStateGroupTransform, false);
    } else {
      Show(v.__LoadingStateGroupTransform, true);
      Show(v.__DownloadStateTransform, true);
      Show(v.__LockStateTransform, false);
    }
    // Sets the button, bar and percentage to match the state. For Downloaded it also lets go of
    // the map node and clears the picture's material.
    RefreshDownloadStates(0);
  } else {
    Show(v.__LoadingStateGroupTransform, true);
    Show(v.__LockStateTransform, true);
    Show(v.__DownloadStateTransform, false);
    // Must come after the reward steps above, which may have just shown this group; a locked album
    // hides its progress.
    Show(v.__RewardStateTransform, false);
  }
  if (HasDebrisMark())
    Show(v.__RedPointDebrisTransform, Model()->GetRemindExchangedGalleryRewardConfigId(Row->GalleryType()) == Row->RewardId());
}

// Draws the download part for the current state. The fill amount is a fraction from 0 to 1 and
// matters only while downloading; the other states ignore it.
void GalleryRestaurantCellController::RefreshDownloadStates(float fillAmount) {
  if (!Restaurant || !_view) return;
  const GalleryAlbumCellViewBase& v = *_view;
  auto* fill = DownlaodImage.Get();
  switch (Restaurant->RestauResState) {
    case DS::Downloaded: {
      // The download is over: the node's whole chain goes (the paired cell's link too).
      if (auto* node = _ctrl.Get()) node->RefreshDownloadStatesDelegate.Clear();
      // The callback went with the cleared chain, so the id is dropped as well and DetachMapNode
      // has nothing left to remove.
      nodeCallback_ = -1;
      _ctrl = nullptr;
      const bool unlocked = Unlocked();
      if (unlocked)
        if (auto* image = v.__ImageImage.Get()) image->material.clear();
      // Resources can be present while the restaurant is still locked; the overlay then stays up
      // with the lock alone.
      Show(v.__LoadingStateGroupTransform, !unlocked);
      Show(v.__LockStateTransform, !unlocked);
      Show(v.__DownloadStateTransform, false);
      break;
    }
    case DS::Downloading:
      Show(v.__DownloadStateTransform, true);
      Show(DownloadButtonNode, false);
      if (fill) fill->SetFillAmount(fillAmount);
      // The cast cuts off the fraction, so a fill of 0.374 reads 37%, and 100% appears only once
      // the fill reaches 1.
      Write(DownloadText, std::to_string(static_cast<int>(fillAmount * 100)) + "%");
      break;
    case DS::NeedDownload:
      Show(v.__DownloadStateTransform, true);
      Show(DownloadButtonNode, true);
      if (fill) fill->SetFillAmount(0);
      Write(DownloadText, "0%");
      break;
    // Nothing was requested, so the parts stay as Refresh left them.
    case DS::None:
      break;
  }
}

void GalleryRestaurantCellController::OnClick() {
  if (!Row) return;
  if (!GalleryUtils::IsRestaurantUnlocked(Restaurant.get(), true)) return;
  // The album window is not opened while resources are missing or still arriving; the player gets
  // the confirm window instead.
  if (Restaurant && (Restaurant->RestauResState == DS::NeedDownload || Restaurant->RestauResState == DS::Downloading)) {
    engine::Ref<GalleryRestaurantCellController> self(this);
    OpenConfirm("&key.UI_gallery_card_resource", [self] {
      auto* c = self.Get();
      // The state is read again because a download may have started while the confirm window was
      // open. If one is running, OK does nothing.
      if (c && c->Restaurant && c->Restaurant->RestauResState != DS::Downloading) c->OnBtnDownload();
    });
    return;
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, std::to_string(Row->GalleryPuzzleType()),
                      std::to_string(Row->GalleryMapRoom()));
  GalleryRestaurantsUIController::Open(MapRoom(), Row);
}

void GalleryRestaurantCellController::OnBtnDownload() {
  // An attached map node takes over the whole request; the steps below serve a cell without one.
  if (auto* node = _ctrl.Get()) {
    node->OnBtnDownload();
    return;
  }
  if (!Restaurant || Restaurant->RestauResState != DS::NeedDownload) return;
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  // Comes before the connection check, so protect mode is ended even when the tap leads only to
  // the no-internet notice.
  if (versions->ProtectMode) versions->EndProtect();
  const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
  if (online && !versions->OfflineMode()) {
    // Marks the restaurant as Downloading before the request goes out, so another tap on this path
    // stops at the NeedDownload check above.
    Prepare2Download(true);
    RestaurantResModel::Instance()->DownloadRes(Restaurant, nullptr, false);
  } else {
    OpenConfirm("&key.UI_no_internet_tips");
  }
}

// Puts the cell into the downloading look. The tapped cell passes true and forwards to its paired
// cell with false; as only the starter forwards, two cells that point at each other do not call
// back and forth forever.
void GalleryRestaurantCellController::Prepare2Download(bool isDownloadingStarter) {
  _isDownloadingStarter = isDownloadingStarter;
  Show(DownloadButtonNode, false);
  if (Restaurant) Restaurant->RestauResState = DS::Downloading;
  if (auto* fill = DownlaodImage.Get()) fill->SetFillAmount(0);
  RefreshDownloadStates(0);
  if (_isDownloadingStarter)
    if (auto* other = RestaurantDownloadingListenerOfSameRestaurant.Get()) other->Prepare2Download(false);
}

// Like the other result callbacks, this redraws from RestauResState and does not change it.
// Prepare2Download left it at Downloading, so the cell shows the new result only once that state
// has been changed elsewhere.
void GalleryRestaurantCellController::OnDownloadVersionFileFailed() {
  RefreshStates();
  if (_isDownloadingStarter)
    if (auto* other = RestaurantDownloadingListenerOfSameRestaurant.Get()) other->OnDownloadVersionFileFailed();
}

void GalleryRestaurantCellController::OnDownloadResFailed() {
  RefreshStates();
  if (_isDownloadingStarter)
    if (auto* other = RestaurantDownloadingListenerOfSameRestaurant.Get()) other->OnDownloadResFailed();
}

void GalleryRestaurantCellController::OnDownloadFinished() {
  RefreshStates();
  if (_isDownloadingStarter)
    if (auto* other = RestaurantDownloadingListenerOfSameRestaurant.Get()) other->OnDownloadFinished();
}

void GalleryRestaurantCellController::OnDownloading(float rate) {
  if (!Restaurant) return;
  // Skips the full Refresh, so a progress step touches only the download part and starts no
  // delayed redraw.
  RefreshDownloadStates(rate);
  if (_isDownloadingStarter)
    if (auto* other = RestaurantDownloadingListenerOfSameRestaurant.Get()) other->OnDownloading(rate);
}

}  // namespace Corvane
