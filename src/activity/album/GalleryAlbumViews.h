#pragma once
// The view bindings of the event album windows. An edition's card slots are
// per-index arrays bound in a loop, sized by the edition's row (slot 1 at
// index 0); a slot the layout lacks stays empty and is logged with the other
// missing children, and the window shows its cards in the slots it found.
// Editions that share a layout shape share one view, their differences
// given to its constructor.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// The album template (the Thanksgiving layout): `slots` slots
// "ThanksgivingGalleryCell<n>" and, with `copies`, their copies
// "ThanksgivingGalleryCell<n>Diabled".
class GalleryAlbumView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Thanksgiving/GalleryThanksgiving";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Thanksgiving/GalleryThanksgiving";
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> __backBtn, __BgButton, __InformationButton, __cardPackageBtn;
  engine::Ref<engine::GameObject> GalleryContentTip;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::GameObject> Mapleleaves;
  engine::Ref<engine::Text> __QuantityText;
  engine::Ref<engine::Button> AddButton;
  std::vector<engine::Ref<engine::GameObject>> Slots, Copies;
  GalleryAlbumView(int slots, bool copies);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The previews of the template albums: the panel `root` ("__ROOT", or
// Halloween 2021's "ROOT") with `slots` slots; `easter2022Names`: slots 17
// and 18 are "Cell17" and "Cell18".
class GalleryAlbumPreviewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Thanksgiving/ThanksgivingPreview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Thanksgiving/ThanksgivingPreview";
  engine::Ref<engine::GameObject> Root;
  engine::Ref<engine::Button> __ShareButton, __ReturnButton;
  std::vector<engine::Ref<engine::GameObject>> Slots;
  GalleryAlbumPreviewView(const std::string& root, int slots, bool easter2022Names);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// Easter 2022 and the Halloween albums: a slot and a copy
// "ThanksgivingGalleryCell<n>Disabled" per card (`firstCopy` names copy 1),
// the picture's button `bgButton`; Easter 2022 adds its card package button
// and counter (`packageAndCounter`), Halloween 2020 its event's badge
// (`floatingIcon`).
class GallerySeasonAlbumView : public CodeGenView {
 public:
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> __backBtn, BgButton, __InformationButton;
  engine::Ref<engine::GameObject> GalleryContentTip;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::Button> __cardPackageBtn;           // packageAndCounter only
  engine::Ref<engine::GameObject> Mapleleaves;            // packageAndCounter only
  engine::Ref<engine::GameObject> FloatingObject;         // floatingIcon only
  std::vector<engine::Ref<engine::GameObject>> Slots, Copies;
  GallerySeasonAlbumView(int slots, const std::string& bgButton, const std::string& firstCopy, bool packageAndCounter,
                         bool floatingIcon);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The Easter 2020 album: 18 slots "**GalleryCell<n>".
class GalleryEaster2020View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2020/GalleryEaster2020";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2020/GalleryEaster2020";
  static constexpr int kSlots = 18;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> CloseButton, BgButton, InformationButton, CardPackageBtn;
  engine::Ref<engine::GameObject> GalleryContentTip;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::GameObject> Slots[kSlots];
  GalleryEaster2020View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryEaster2020PreviewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2020/GalleryEaster2020Preview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2020/GalleryEaster2020Preview";
  static constexpr int kSlots = GalleryEaster2020View::kSlots;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> ShareButton, CloseButton;
  engine::Ref<engine::GameObject> Slots[kSlots];
  GalleryEaster2020PreviewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The Xmas snow album (16 cells "PuzzleCell<n>", the counter "Snowflake") or
// bell album (its first cell, the counter "Bell"); the whole window is a
// button (a tap hides the tip).
class GalleryXmasAlbumView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/GalleryPuzzleXmasUI";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI";
  static constexpr const char* AssetPath2 = "UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI2";
  static constexpr int kSnowCells = 16;
  engine::Ref<engine::Button> Window;
  engine::Ref<engine::Button> backBtn, __BgButton, __InformationButton, cardPackageBtn;
  engine::Ref<engine::GameObject> GalleryContentTip, TipContentGroup;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::GameObject> Counter;
  engine::Ref<engine::Text> BellQuantityText;  // the bell album only (the snowflake counter has its own view)
  std::vector<engine::Ref<engine::GameObject>> Cells;
  explicit GalleryXmasAlbumView(bool bell);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The Xmas previews: 16 cells (snow) or the first one (bell).
class GalleryXmasPreviewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/XmasPreview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/XmasPreview";
  static constexpr const char* AssetPath2 = "UI/GalleryActivity/Xmas/XmasPreview2";
  static constexpr int kSnowCells = 16;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> ShareButton, ReturnButton;
  std::vector<engine::Ref<engine::GameObject>> Cells;
  explicit GalleryXmasPreviewView(bool bell);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
