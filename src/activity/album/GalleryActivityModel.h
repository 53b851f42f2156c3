#pragma once
// The event albums: one live album per row of the event-album file, and the
// event cards the player owns (the save's gallery.activityCardsDict, shared by
// every album; card ids are unique over all albums). Seasonal events find
// their album by key in Models() and grant cards with SaveCard, which grants
// a card once; each event that reports its own card analytics adds a router
// (AddCardAnalytics), tried in a fixed order, the first that claims a card
// being the one that reports it.
//
// A bundle path of an album row is outside input: one that is empty,
// absolute or climbs out of the download folder (".."), counts as missing and
// is never fetched (logged). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/DownloadUtils.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class GalleryActivityConfig;
class GalleryActivityCardConfig;
}  // namespace Corvane::Config

namespace Corvane {

// Whether every bundle of the row is in the download folder (an empty list:
// true). An unsafe bundle path counts as missing.
bool IsAlbumResDownloaded(const Config::GalleryActivityConfig& cfg);
// The row's bundle paths that may be fetched: safe relative paths, list order.
std::vector<std::string> SafeAlbumBundles(const Config::GalleryActivityConfig& cfg);

// Rebuilds the albums when the server replaced the save and makes them the
// owner of album-card rewards. Installing again changes nothing.
void InstallEventAlbums();

class GalleryActivityModel;

// Album windows open by their row's window path, with the controller named
// after the path's last part + "Controller". The path comes with the
// configuration, so only the known album classes are opened (the window gets
// [the album, the entry: from an event or from a list]); false otherwise.
void AllowAlbumWindow(const std::string& controllerName);
bool OpenAlbumWindow(const GalleryActivityModel& album, bool fromEvent = true);

class GalleryActivityModel final : public CorvaneKit::Asset::DownloadingListener,
                                   public std::enable_shared_from_this<GalleryActivityModel> {
 public:
  enum State : int { NotDownloaded = 0, Downloading = 1, Downloaded = 2 };

  // The album of the row: its cards are the card rows of the same key and
  // puzzle type, in table order.
  explicit GalleryActivityModel(std::shared_ptr<const Config::GalleryActivityConfig> cfg);

  const Config::GalleryActivityConfig& Config() const { return *config_; }
  const std::shared_ptr<const Config::GalleryActivityConfig>& ConfigPtr() const { return config_; }
  const std::vector<std::shared_ptr<Config::GalleryActivityCardConfig>>& Cards() const { return cards_; }

  // State 2 when the bundles are on disk; otherwise unchanged.
  void CheckRes();
  // Fetches the missing bundles of the album (group "GalleryActivityRes"),
  // the album's key as task key; the routine runs on the window root.
  void DownloadRes();
  // The files the download asks for: bundle path -> md5 (first entry wins).
  std::map<std::string, std::string> FilesToFetch() const;

  void OnDownloadVersionFileFailed() override;
  void OnDownloadResFailed() override;
  void OnDownloadFinished() override;
  void OnDownloading(float rate) override;

  int State = NotDownloaded;
  float FillAmount = 0.0f;

#ifndef NDEBUG
  // The album unlocks at once: its configuration becomes a copy without the
  // unlock delay (in memory only).
  void Debug_UnlockNow();
#endif

 private:
  std::shared_ptr<const Config::GalleryActivityConfig> config_;
  std::vector<std::shared_ptr<Config::GalleryActivityCardConfig>> cards_;
};

class GalleryActivityModelManager : public Manager<GalleryActivityModelManager> {
 public:
  using CardRow = std::shared_ptr<Config::GalleryActivityCardConfig>;
  // The owners of card analytics, in the order they are asked.
  enum class AnalyticsOwner : int { FlipCard = 1, Xmas, Easter2020, Halloween2020, Christmas2020, RogueLike };
  // Reports the saved card when the router's event owns it; false: not mine.
  using CardAnalytics = std::function<bool(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward)>;

  // Rebuilds the albums from the loaded rows: one per row, last row first.
  // The first use builds them when no Init ran yet.
  void Init();
  const std::vector<std::shared_ptr<GalleryActivityModel>>& Models();
  // The first album (Models order) of the key, or of key and puzzle type.
  std::shared_ptr<GalleryActivityModel> FindModel(const std::string& activityType);
  std::shared_ptr<GalleryActivityModel> FindModel(const std::string& activityType, int puzzleType);

  bool IsMyCard(int cardId) const;
  // Grants the card once: saves it as new, reports it through the first
  // router that claims it and raises "GALLERY_GET_NEW_ACTIVITY_CARD". An
  // owned card changes nothing. False when nothing was granted.
  bool SaveCard(int cardId, bool isReward);
  int MyCardsCount(const GalleryActivityModel* model) const;
  int NewCardsCount(const GalleryActivityModel* model) const;
  bool IsNew(int cardId) const;
  bool HasAnyNewCard() const;
  // Marks an owned card as seen and raises "GALLERY_CARD_VISITED".
  void SaveHasShownNewFlag(int cardId);
  // Up to `debrisNum` random unowned cards of the album key in
  // GalleryCardTypeByDebris (all its puzzle types).
  void AddCardByDebris(int debrisNum);

  std::string GalleryCardTypeByDebris;

  // One router per owner; adding again replaces it, null removes it.
  static void AddCardAnalytics(AnalyticsOwner owner, CardAnalytics analytics);

 private:
  std::vector<std::shared_ptr<GalleryActivityModel>> models_;
  bool inited_ = false;
};

}  // namespace Corvane
