/*
 * Keeps the event albums, the download state of their bundles and the player's event cards. The
 * manager builds one model per configuration row on first use and again on each Init; owned cards
 * and their new flags live in the save, so a rebuild loses neither. A card belongs to an album
 * when event type and puzzle type both match. Granted cards go through SaveCard, which stores the
 * record, then asks the analytics routers, then raises the new-card event. A model's State follows
 * the bundles on disk, except while a download reports progress.
 */
#include "activity/album/GalleryActivityModel.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "activity/album/GalleryAlbumListCells.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/album/GalleryPuzzleWindows.h"
#include "app/CommonUtilsCollections.h"
#include "app/EventDispatcher.h"
#include "app/SDKEventsHooks.h"
#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "assets/VersionManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryEvents.h"
#include "storage/StorageCook.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageGallery;
using CorvaneKit::Storage::StorageGalleryCard;
using AnalyticsOwner = GalleryActivityModelManager::AnalyticsOwner;

constexpr const char* kNewCardEvent = "GALLERY_GET_NEW_ACTIVITY_CARD";

bool SafeBundle(const std::string& path) {
  if (CorvaneKit::Asset::IsSafeRelativePath(path)) return true;
  engine::Debug::LogError("GalleryActivityModel: refused bundle path \"" + path + "\"");
  return false;
}

// Null until a save is loaded; the callers then answer as if no card were owned, and change
// nothing.
StorageGallery* Save() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? &cook->Gallery.Get() : nullptr;
}

// The map is ordered by owner, which fixes the order in which SaveCard asks the routers. Being a
// local static, it exists as soon as the first registration needs it.
std::map<AnalyticsOwner, GalleryActivityModelManager::CardAnalytics>& Routers() {
  static std::map<AnalyticsOwner, GalleryActivityModelManager::CardAnalytics> routers;
  return routers;
}

bool SameAlbum(const Config::GalleryActivityCardConfig& card, const Config::GalleryActivityConfig& album) {
  return card.ActivityType() == album.ActivityType() && card.GalleryPuzzleType() == album.GalleryPuzzleType();
}

}  // namespace

bool IsAlbumResDownloaded(const Config::GalleryActivityConfig& cfg) { return GalleryActivityRes::IsResDownloaded(cfg); }

// Keeps the configured order and drops refused paths, so one bad path does not stop the album's
// other bundles from being fetched.
std::vector<std::string> SafeAlbumBundles(const Config::GalleryActivityConfig& cfg) {
  std::vector<std::string> out;
  for (const std::string& path : cfg.DownloadRes())
    if (SafeBundle(path)) out.push_back(path);
  return out;
}

std::set<std::string>& AllowedAlbumWindows() {
  static std::set<std::string> names;
  return names;
}

void AllowAlbumWindow(const std::string& controllerName) { AllowedAlbumWindows().insert(controllerName); }

bool OpenAlbumWindow(const GalleryActivityModel& album, bool fromEvent) {
  RegisterAlbumWindows();
  const std::string& path = album.Config().GalleryPrefab();
  // The window's controller name is the last path part plus a suffix: "UI/Album/Foo" gives
  // "FooController". Without a slash, npos + 1 wraps to 0 and the whole path is used.
  const std::string controller = path.substr(path.find_last_of('/') + 1) + "Controller";
  if (!CorvaneKit::Asset::IsSafeRelativePath(path) || !AllowedAlbumWindows().count(controller)) {
    engine::Debug::LogError("GalleryActivityModel: no album window \"" + path + "\" to open");
    return false;
  }
  // The window gets shared ownership of the album, so the album must already be held by a
  // shared_ptr; shared_from_this throws otherwise.
  auto self = std::const_pointer_cast<GalleryActivityModel>(album.shared_from_this());
  const GalleryActivityEntry entry = fromEvent ? GalleryActivityEntry::Activity : GalleryActivityEntry::Gallery;
  return UIManager::Instance()->OpenWindow(path, UIWindowType::PopupTip, {self, entry}) != nullptr;
}

void InstallEventAlbums() {
  RegisterAlbumWindows();
  RegisterPuzzleWindows();
  InstallGalleryAlbumCells();
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add("event albums",
                                                            [] { GalleryActivityModelManager::Instance()->Init(); });
  CommonUtils::SetGalleryDebrisOwner(
      [](uint32_t count) { GalleryActivityModelManager::Instance()->AddCardByDebris(static_cast<int>(count)); });
}

// ---- one album ----------------------------------------------------------------------

GalleryActivityModel::GalleryActivityModel(std::shared_ptr<const Config::GalleryActivityConfig> cfg)
    : config_(std::move(cfg)) {
  // State and card list are taken once, here. Cards configured later reach the album only when
  // Init builds new models.
  State = IsAlbumResDownloaded(*config_) ? Downloaded : NotDownloaded;
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (card && SameAlbum(*card, *config_)) cards_.push_back(card);
}

// Moves State only towards Downloaded; a bundle that has gone missing does not reset it.
void GalleryActivityModel::CheckRes() {
  if (IsAlbumResDownloaded(*config_)) State = Downloaded;
}

// Keyed by path, so a file that several bundles of the album share is listed once.
std::map<std::string, std::string> GalleryActivityModel::FilesToFetch() const {
  std::map<std::string, std::string> files;
  for (const std::string& bundle : SafeAlbumBundles(*config_))
    for (auto& [path, md5] : CorvaneKit::Asset::VersionManager::Instance()->GetUpdateFilesDict(
             AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::GalleryActivity), bundle))
      files.emplace(path, md5);  // the first entry of a path wins
  return files;
}

void GalleryActivityModel::DownloadRes() {
  UIRoot* root = UIRoot::Instance();
  // Without a UI root there is nothing to run the routine on; the call does nothing and State
  // stays as it was.
  if (!root) return;
  root->StartRoutine(
      CorvaneKit::Asset::DownloadUtils::DownloadRes(shared_from_this(), FilesToFetch(), config_->ActivityType()));
}

void GalleryActivityModel::OnDownloading(float rate) {
  State = Downloading;
  FillAmount = rate;
}

void GalleryActivityModel::OnDownloadFinished() {
  // The result is read from the disk instead of being assumed. FillAmount becomes 1 either way, so
  // State, not the fill, tells whether the album is usable.
  State = IsAlbumResDownloaded(*config_) ? Downloaded : NotDownloaded;
  FillAmount = 1.0f;
}

void GalleryActivityModel::OnDownloadVersionFileFailed() {
  // An album whose bundles were already complete stays Downloaded even though this attempt failed.
  State = IsAlbumResDownloaded(*config_) ? Downloaded : NotDownloaded;
  FillAmount = 0.0f;
}

void GalleryActivityModel::OnDownloadResFailed() { OnDownloadVersionFileFailed(); }

// ---- all albums and the owned cards -----------------------------------------------------

void GalleryActivityModelManager::Init() {
  std::vector<std::shared_ptr<GalleryActivityModel>> models;
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row) models.push_back(std::make_shared<GalleryActivityModel>(row));
  // Rows A, B, C become C, B, A, so the last configured album comes first. The list is built aside
  // and replaces the old one only when complete.
  std::reverse(models.begin(), models.end());
  models_ = std::move(models);
  inited_ = true;
}

// The returned reference sees the next Init's list, but iterators into it do not survive that
// call.
const std::vector<std::shared_ptr<GalleryActivityModel>>& GalleryActivityModelManager::Models() {
  if (!inited_) Init();
  return models_;
}

// With several albums of one event type the first in the reversed list wins, which is the last
// configured row. The overload with a puzzle type tells them apart.
std::shared_ptr<GalleryActivityModel> GalleryActivityModelManager::FindModel(const std::string& activityType) {
  for (const auto& m : Models())
    if (m->Config().ActivityType() == activityType) return m;
  return nullptr;
}

std::shared_ptr<GalleryActivityModel> GalleryActivityModelManager::FindModel(const std::string& activityType,
                                                                             int puzzleType) {
  for (const auto& m : Models())
    if (m->Config().ActivityType() == activityType && m->Config().GalleryPuzzleType() == puzzleType) return m;
  return nullptr;
}

bool GalleryActivityModelManager::IsMyCard(int cardId) const {
  const StorageGallery* save = Save();
  return save && save->ActivityCardsDict.ContainsKey(cardId);
}

// True only when the card was added; an owned card or a missing save gives false and raises no
// event. The record goes in before routers and listeners run, so they already see the card as
// owned. An id without a configuration row is still saved, but skips the routers and its event
// carries a null row.
bool GalleryActivityModelManager::SaveCard(int cardId, bool isReward) {
  StorageGallery* save = Save();
  if (!save || save->ActivityCardsDict.ContainsKey(cardId)) return false;
  auto card = std::make_shared<StorageGalleryCard>();
  card->CardId = cardId;
  card->HasShownNewFlag = false;
  save->ActivityCardsDict.Add(cardId, card);
  std::shared_ptr<Config::GalleryActivityCardConfig> row;
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  if (auto it = index.find(cardId); it != index.end()) row = it->second;
  if (row) {
    // Copied: a router may add or remove routers.
    const auto routers = Routers();
    for (const auto& [owner, route] : routers)
      if (route && route(*row, cardId, isReward)) break;
  }
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GalleryGetNewCardEvent<CardRow>>(row, kNewCardEvent));
  return true;
}

int GalleryActivityModelManager::MyCardsCount(const GalleryActivityModel* model) const {
  const StorageGallery* save = Save();
  if (!model || !save) return 0;
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  int n = 0;
  // Presence of the key is ownership, as in IsMyCard, so the record itself is not looked at. Cards
  // without a configuration row belong to no album and are left out.
  for (const auto& [id, card] : save->ActivityCardsDict) {
    auto it = index.find(id);
    if (it != index.end() && it->second && SameAlbum(*it->second, model->Config())) ++n;
  }
  return n;
}

int GalleryActivityModelManager::NewCardsCount(const GalleryActivityModel* model) const {
  const StorageGallery* save = Save();
  if (!model || !save) return 0;
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  int n = 0;
  for (const auto& [id, card] : save->ActivityCardsDict) {
    if (!card || card->HasShownNewFlag()) continue;
    auto it = index.find(id);
    if (it != index.end() && it->second && SameAlbum(*it->second, model->Config())) ++n;
  }
  return n;
}

bool GalleryActivityModelManager::IsNew(int cardId) const {
  const StorageGallery* save = Save();
  std::shared_ptr<StorageGalleryCard> card;
  return save && save->ActivityCardsDict.TryGetValue(cardId, card) && card && !card->HasShownNewFlag();
}

// Looks at the whole save, including cards without a configuration row, which NewCardsCount leaves
// out.
bool GalleryActivityModelManager::HasAnyNewCard() const {
  const StorageGallery* save = Save();
  if (!save) return false;
  for (const auto& [id, card] : save->ActivityCardsDict)
    if (card && !card->HasShownNewFlag()) return true;
  return false;
}

// An unowned card is ignored. For an owned one the visited event is raised on each call, even if
// the flag was already set.
void GalleryActivityModelManager::SaveHasShownNewFlag(int cardId) {
  StorageGallery* save = Save();
  std::shared_ptr<StorageGalleryCard> card;
  if (!save || !save->ActivityCardsDict.TryGetValue(cardId, card) || !card) return;
  card->HasShownNewFlag = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kCardVisited));
}

// Grants random cards of the type in GalleryCardTypeByDebris; an empty type grants nothing. Only
// unowned cards are candidates, each id once, so a draw is not spent on a duplicate.
void GalleryActivityModelManager::AddCardByDebris(int debrisNum) {
  if (GalleryCardTypeByDebris.empty() || debrisNum <= 0) return;
  std::vector<int> candidates;
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (card && card->ActivityType() == GalleryCardTypeByDebris && !IsMyCard(card->CardId()) &&
        std::find(candidates.begin(), candidates.end(), card->CardId()) == candidates.end())
      candidates.push_back(card->CardId());
  CommonUtils::Shuffle(candidates);
  // With 3 candidates and a debrisNum of 5, three cards are granted and the other two draws bring
  // nothing. The cast is sound because values of zero or less returned above.
  const size_t n = std::min(candidates.size(), static_cast<size_t>(debrisNum));
  for (size_t i = 0; i < n; ++i) SaveCard(candidates[i], false);
}

// Each owner has one router: a new one replaces the old, and an empty function removes it.
void GalleryActivityModelManager::AddCardAnalytics(AnalyticsOwner owner, CardAnalytics analytics) {
  if (analytics) Routers()[owner] = std::move(analytics);
  else Routers().erase(owner);
}

#ifndef NDEBUG
void GalleryActivityModel::Debug_UnlockNow() {
  if (!config_) return;
  // The row is shared with the configuration manager, so a copy is changed instead. The unlock
  // holds for this model only and ends when Init rebuilds the list.
  auto unlocked = std::make_shared<Config::GalleryActivityConfig>(*config_);
  unlocked->UnlockTimeSeconds = 0;
  config_ = std::move(unlocked);
}
#endif

}  // namespace Corvane
