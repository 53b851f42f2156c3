#pragma once
// The event album windows: one album window, one preview and one share
// picture per season, all sharing the behaviour of the Thanksgiving album and
// differing by the rows of a season table (slot bound, copy slots, when the
// card package button and the token counter show, where the button leads).
//
// An album window is opened by its row's window path; the class is the
// path's last part + "Controller", taken only from the classes registered
// here (RegisterAlbumWindows), never made from the configuration's text.
// Opening clears the new marks of every card of the album; the k-th slot
// found shows the k-th card (a missing slot moves the later cards up). The
// preview lights only owned cards; the share picture sets every slot of its
// bound from the cards owned and the sharing service renders, uploads and
// shares it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/album/GalleryAlbumViews.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class GalleryActivityModel;
class GalleryThanksgivingCell;

// How an album window was reached: from a list of albums, or from an event's
// own windows (back then leads to the event).
enum class GalleryActivityEntry : int32_t { Gallery = 0, Activity = 1 };

// The album model and the entry of an album window's open arguments (the
// entry may come as the enumeration or as its number; anything else: Gallery).
std::shared_ptr<GalleryActivityModel> AlbumOfArgs(const UIWindow::Args& args);
GalleryActivityEntry EntryOfArgs(const UIWindow::Args& args);

// The events of other seasons the album windows reach, for the events not
// built here. Unfilled: the event counts as not running and opens nothing
// (one warning each).
struct AlbumEventHooks {
  std::function<bool()> christmas2020Live;          // running or paying out
  std::function<void()> openChristmas2020Main;      // not automatic, no play prompt
  std::function<bool()> halloween2020Opened;
  // Unfilled: the Halloween 2020 main window opens as a pop-up.
  std::function<void()> openHalloween2020Main;
  static AlbumEventHooks& Instance();
};

// The album funnel events of one album window: the album's own key, and
// "own" when every card of it is owned, else "miss".
// An event that reports its album itself registers its three sends under
// the album's key; the album window then calls them in place of its own.
struct AlbumBI {
  struct EventAnalytics {
    std::function<void()> openGallery, viewCards, shareGallery;
  };
  static void OpenGallery(const GalleryActivityModel* album);
  static void ViewCards(const GalleryActivityModel* album);
  static void ShareGallery(const GalleryActivityModel* album);
  // Empty members (or all of them) restore the album's own sends for the key.
  static void SetEventAnalytics(const std::string& activityType, EventAnalytics analytics);
  // The funnel events that name the album of `activityType` whatever album is
  // shown: that key, and "own"/"miss" of that album (empty without it).
  static void OpenGalleryFor(const std::string& activityType);
  static void ViewCardsFor(const std::string& activityType);
  static void ShareGalleryFor(const std::string& activityType);
  // The album key the family's album windows and previews report.
  static constexpr const char* kThanksgivingType = "OPS_EVENT_TYPE_THANKS_GIVING";
  // The key the Christmas 2020 and 2021 album windows and previews report.
  static constexpr const char* kChristmas2020Type = "OPS_EVENT_TYPE_CHRISTMAS2020";
};

// ---- the season table --------------------------------------------------------------------

struct AlbumSeason {
  // When the card package button (and, with counterFollows, the counter) shows.
  enum class Rule { ThanksgivingAtCreate, SpringAtCreate, NameAtOpen, NameAtOpenRunning, ChristmasAtCreate, Hidden };
  enum class AddButton { Untouched, HiddenAtOpen, TokenStore };
  // Where the card package button (and back, when reached from an event) leads.
  enum class Package {
    FlipCardMain,           // close all, the flip-card main window with "album"
    FlipCardMainDirect,     // close all, the main window without the running check
    CloseSelfThenFlipCard,  // close this one, then the flip-card main window
    CloseAll,               // close all, open nothing
    Christmas2020Main,      // close this one, the Christmas 2020 main window
    CloseSelf
  };
  std::string_view window;  // the class name
  std::string_view infoKey;
  int slots;                // 0: the album's card count
  bool copies;
  std::string_view preview;
  Rule rule;
  bool counterFollows;      // the counter takes the button's visibility
  bool counterHiddenAtCreate;
  AddButton addButton;
  Package package;
  bool christmas;           // open and close tweens on "ROOT"
  std::string_view unloadAtlas;
};

struct AlbumPreviewSeason {
  std::string_view window;
  std::string_view path;
  bool byPath;              // open by path (the class from the path) or typed
  int slots;                // 0: the album's card count
  std::string_view share;   // the share operation of ShareModel
  bool easter2022View;      // the Easter 2022 preview layout's names
  std::string_view analyticsKey;  // the album key its share event reports
};

struct AlbumShareSeason {
  std::string_view controller;
  std::string_view operation;
  std::string_view pictureRoot;
  int slots;                // 0: the album's card count
  bool shadow;
};

const std::vector<AlbumSeason>& AlbumSeasons();
const AlbumSeason* FindAlbumSeason(std::string_view windowClass);
const std::vector<AlbumPreviewSeason>& AlbumPreviewSeasons();
const AlbumPreviewSeason* FindAlbumPreviewSeason(std::string_view windowClass);
const std::vector<AlbumShareSeason>& AlbumShareSeasons();
const AlbumShareSeason* FindAlbumShareSeason(std::string_view operation);

// Allows every album window class built here for OpenAlbumWindow (once).
void RegisterAlbumWindows();

// ---- album windows -----------------------------------------------------------------------

class GalleryAlbumWindow : public UIWindow {
 public:
  explicit GalleryAlbumWindow(std::string_view windowClass);
  const AlbumSeason& Season() const { return *season_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;

  void OnBtnClose();
  void OnBtnCardPackage();
  void OnClickShare();
  void OnClickInfo();
  void OnAddActivityTokenClick();

  // Whether the layout held every child the view declares.
  bool Bound() const { return view_.AllMissingPaths().empty(); }
  const GalleryThanksgivingView& view() const { return view_; }
  const std::shared_ptr<GalleryActivityModel>& Model() const { return _model; }
  GalleryActivityEntry Entry() const { return _entry; }
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& Cells() const { return _cells; }
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& CopyCells() const { return _cellsDisabled; }

 private:
  bool ButtonRuleAtOpen() const;
  bool OwnsAnyCard() const;
  void CloseSelf();
  void ApplyButtonRule(bool shown);

  const AlbumSeason* season_;
  GalleryThanksgivingView view_;
  bool closeRaised_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  GalleryActivityEntry _entry = GalleryActivityEntry::Gallery;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cells;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cellsDisabled;
};

// ---- previews ----------------------------------------------------------------------------

class GalleryAlbumPreview : public UIWindow {
 public:
  explicit GalleryAlbumPreview(std::string_view windowClass);
  const AlbumPreviewSeason& Season() const { return *season_; }
  // Opens the season's preview with the album (typed or by path, as the season says).
  static UIWindow* Open(std::string_view windowClass, const std::shared_ptr<GalleryActivityModel>& model);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickShare();

  // Whether the layout held every child the view declares.
  bool Bound() const { return view_->AllMissingPaths().empty(); }
  const AlbumPreviewView& view() const { return *view_; }
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& Cells() const { return _cells; }

 private:
  const AlbumPreviewSeason* season_;
  std::unique_ptr<AlbumPreviewView> view_;
  bool closing_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cells;
};

// ---- share pictures ----------------------------------------------------------------------

class GalleryAlbumShare : public engine::Behaviour {
 public:
  // Shows, in each slot of the season's bound, the picture and the shadow of
  // an owned card and nothing else; absent children are skipped.
  void Refresh(const GalleryActivityModel& model);
  virtual const AlbumShareSeason& Season() const = 0;
};

// Builds the share picture of `operation` for the album, renders it, uploads
// it and shares the link (`debug`: the layout as designed). False when no
// picture came out or the operation is unknown (logged).
bool ShareAlbum(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug);

}  // namespace Corvane
