#pragma once
// The album windows whose layouts depart from the family's template: Easter
// 2020 (18 fixed slots with unmarked names, back to the Easter 2020 event),
// Easter 2022 and the two Halloween albums (a slot and a copy for each card,
// no card package button or token counter), and the Xmas snow and bell
// albums (puzzle cells, the phase's counter, a tip that hides itself).
//
// They open like every album: by their row's window path, the class being the
// path's last part + "Controller", taken only from the classes registered
// here. Opening clears the new marks of the cards the window shows (the bell
// album: its first card only); the k-th slot found shows the k-th card.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/album/GalleryAlbumWindows.h"
// The Halloween 2020 album carries that event's badge.
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Corvane {

class GalleryActivityModel;
class GalleryThanksgivingCell;
class GalleryEaster2020Cell;
class GalleryXmasCell;

// ---- Easter 2022 and Halloween 2020 / 2021 ------------------------------------------------

struct SeasonAlbum {
  enum class Back {
    PackageWhenActivity,    // from an event: close every window; else close this one
    Halloween2020Main,      // from an event: close every window, the Halloween 2020 main window
    CloseAlways
  };
  std::string_view window;       // the class name
  std::string_view infoKey;
  std::string_view preview;      // the preview class, opened typed
  Back back;
  bool floatingIcon;             // the Halloween 2020 event's icon
  bool easter2022Cells;          // GalleryEaster2022Cell, the button and the counter kept hidden
  std::string_view analyticsKey; // the album key of its funnel events (its event's sender)
  // The picture button, the slots and the copies' names are the season's view's.
};
const std::vector<SeasonAlbum>& SeasonAlbums();
const SeasonAlbum* FindSeasonAlbum(std::string_view windowClass);

class GallerySeasonAlbumWindow : public UIWindow {
 public:
  explicit GallerySeasonAlbumWindow(std::string_view windowClass);
  const SeasonAlbum& Season() const { return *season_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;

  void OnBtnBack();
  void OnBtnCardPackage();
  void OnClickShare();
  void OnClickInfo();

  // Whether the layout held every child the view declares.
  bool Bound() const { return view_->AllMissingPaths().empty(); }
  const SeasonAlbumView& view() const { return *view_; }
  const std::shared_ptr<GalleryActivityModel>& Model() const { return _model; }
  GalleryActivityEntry Entry() const { return _entry; }
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& Cells() const { return _cells; }
  const std::vector<engine::Ref<GalleryThanksgivingCell>>& CopyCells() const { return _cellsDisabled; }

 private:
  const SeasonAlbum* season_;
  std::unique_ptr<SeasonAlbumView> view_;
  std::shared_ptr<GalleryActivityModel> _model;
  GalleryActivityEntry _entry = GalleryActivityEntry::Gallery;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cells;
  std::vector<engine::Ref<GalleryThanksgivingCell>> _cellsDisabled;
};

// ---- Easter 2020 -------------------------------------------------------------------------

class GalleryEaster2020Window : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryActivity/Easter2020/GalleryEaster2020";
  static constexpr int kSlots = 18;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;

  void OnBtnClose();
  void OnBtnCardPackage();
  void OnClickShare();
  void OnClickInfo();

  bool Bound() const { return view_.AllMissingPaths().empty(); }
  const GalleryEaster2020View& view() const { return view_; }
  const std::shared_ptr<GalleryActivityModel>& Model() const { return _model; }
  GalleryActivityEntry Entry() const { return _entry; }
  const std::vector<engine::Ref<GalleryEaster2020Cell>>& Cells() const { return _cells; }

 private:
  void Close();
  GalleryEaster2020View view_;
  bool closing_ = false;
  bool closeRaised_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  GalleryActivityEntry _entry = GalleryActivityEntry::Gallery;
  std::vector<engine::Ref<GalleryEaster2020Cell>> _cells;
};

class GalleryEaster2020PreviewWindow : public UIWindow {
 public:
  static constexpr const char* kPath = "GalleryActivity/Easter2020/GalleryEaster2020Preview";
  static UIWindow* Open(const std::shared_ptr<GalleryActivityModel>& model);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickShare();

  bool Bound() const { return view_.AllMissingPaths().empty(); }
  const GalleryEaster2020PreviewView& view() const { return view_; }
  const std::vector<engine::Ref<GalleryEaster2020Cell>>& Cells() const { return _cells; }

 private:
  GalleryEaster2020PreviewView view_;
  bool closing_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  std::vector<engine::Ref<GalleryEaster2020Cell>> _cells;
};

// The Easter 2020 share picture: slots 1..18, the picture and shadow of owned cards only.
class GalleryEaster2020ShareController : public engine::Behaviour {
 public:
  void Refresh(const GalleryActivityModel& model);
};

// ---- Xmas snow and bell ------------------------------------------------------------------

class GalleryXmasAlbumWindow : public UIWindow {
 public:
  static constexpr float kTipSeconds = 2.0f;
  static constexpr float kNoHide = 3.4028235e38f;
  explicit GalleryXmasAlbumWindow(bool bell);
  bool IsBell() const { return bell_; }

  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;

  void OnCloseClick();
  void OnBtnCardPackage();
  void OnClickShare();
  void OnClickInfo();
  void HideTip();

  bool Bound() const { return view_->AllMissingPaths().empty(); }
  const GalleryXmasAlbumView& view() const { return *view_; }
  bool Links() const { return links_; }
  float TipCountDown() const { return xxGalleryContentTipViewCountDown; }
  const std::shared_ptr<GalleryActivityModel>& Model() const { return _model; }
  GalleryActivityEntry Entry() const { return _entry; }
  const std::vector<engine::Ref<GalleryXmasCell>>& Cells() const { return _cells; }

 private:
  const bool bell_;
  std::unique_ptr<GalleryXmasAlbumView> view_;
  bool links_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  GalleryActivityEntry _entry = GalleryActivityEntry::Gallery;
  std::vector<engine::Ref<GalleryXmasCell>> _cells;
  float xxGalleryContentTipViewCountDown = kNoHide;
};

class GalleryXmasPreviewWindow : public UIWindow {
 public:
  static constexpr const char* kSnowPath = "GalleryActivity/Xmas/XmasPreview";
  static constexpr const char* kBellPath = "GalleryActivity/Xmas/XmasPreview2";
  explicit GalleryXmasPreviewWindow(bool bell);
  static UIWindow* Open(bool bell, const std::shared_ptr<GalleryActivityModel>& model);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnClickShare();

  bool Bound() const { return view_->AllMissingPaths().empty(); }
  const GalleryXmasPreviewView& view() const { return *view_; }
  const std::vector<engine::Ref<GalleryXmasCell>>& Cells() const { return _cells; }

 private:
  const bool bell_;
  std::unique_ptr<GalleryXmasPreviewView> view_;
  bool closing_ = false;
  std::shared_ptr<GalleryActivityModel> _model;
  std::vector<engine::Ref<GalleryXmasCell>> _cells;
};

// The Xmas share pictures: owned cards show their picture, the rest their
// missing look (snow: slots 1..18, bell: slot 1).
class GalleryXmasShare : public engine::Behaviour {
 public:
  void Refresh(const GalleryActivityModel& model);
  virtual int Slots() const = 0;
};

// Renders, uploads and shares the picture of one of these albums (operations
// "ShareEaster2020", "ShareXmas", "ShareXmas2"); false when the operation is
// not one of them or no picture came out.
bool ShareSeasonAlbum(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug);
bool IsSeasonAlbumShare(std::string_view operation);

// Registers these classes and allows their album windows (once; called by RegisterAlbumWindows).
void RegisterSeasonAlbums();

}  // namespace Corvane
