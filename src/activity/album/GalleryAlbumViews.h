#pragma once
// The view bindings of the event album windows, previews and share pictures.
// Each declares one Bind a child it needs; a child the layout lacks fails the
// bind with a logged error naming the layout and the path, and the window
// carries on with what it found. The card slots are not part of a binding:
// a window looks for the slots of its edition's bound and passes over the
// ones a layout lacks (the later cards move up), so the views only find
// them (`Slots`, `Copies`, slot n at index n - 1, empty where absent).
// Sub-views (the token counter, the information tips) bind under their own
// node; their misses count as the parent's.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

// A binding that can hold sub-views: their misses are reported with the
// sub-view's node path in front, after the parent's own.
class AlbumCodeGenView : public CodeGenView {
 public:
  // Every missing path of the last bind, the sub-views' included.
  std::vector<std::string> AllMissingPaths() const;

 protected:
  // Binds `sub` under the child `path` of `root` (without moving it). An
  // absent child fails the bind only when `required`.
  bool BindSub(engine::Transform* root, const std::string& path, CodeGenView& sub, bool required);
  // The child at `path` under `root`, or nothing (no error: optional children).
  static engine::GameObject* Optional(engine::Transform* root, const std::string& path);
  // Finds "<prefix><n><suffix>" under `parent` for n = 1..count (slot n at index n - 1).
  static std::vector<engine::Ref<engine::GameObject>> FindSlots(engine::GameObject* parent, const std::string& prefix,
                                                                const std::string& suffix, int count);
  void ClearSubs() { subMissing_.clear(); }

 private:
  std::vector<std::string> subMissing_;
};

// The flip-card token counter: the node's animation (when it has one) and
// its count "__QuantityText"; the windows reach its "AddButton" themselves.
class MapleleavesView : public CodeGenView {
 public:
  engine::Ref<engine::AnimationPlayer> Animation;  // the node's, when it has one
  engine::Ref<engine::Text> __QuantityText;
  MapleleavesView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The text of an album's information tip ("Root/ContentGroup/__Text" under
// "**GalleryContentTip"). Each album names its own.
class GalleryContentTipView : public CodeGenView {
 public:
  engine::Ref<engine::Text> __Text;
  GalleryContentTipView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};
using GalleryEaster2020GalleryContentTipView = GalleryContentTipView;
using GalleryEaster2022GalleryContentTipView = GalleryContentTipView;
using GalleryHalloween2020GalleryContentTipView = GalleryContentTipView;
using GalleryHalloween2021GalleryContentTipView = GalleryContentTipView;
using GalleryPuzzleXmasUIGalleryContentTipView = GalleryContentTipView;
using GalleryPuzzleXmasUI2GalleryContentTipView = GalleryContentTipView;

// ---- the family's album (all fifteen seasons) --------------------------------------------

// `slots`: the slots "ThanksgivingGalleryCell<n>" to look for (0: none at
// the bind; the window looks them up for its album's card count when it
// opens); `copies`: also their copies "ThanksgivingGalleryCell<n>Diabled".
// "Mapleleaves" is bound only when the layout has it.
class GalleryThanksgivingView : public AlbumCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Thanksgiving/GalleryThanksgiving";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Thanksgiving/GalleryThanksgiving";
  engine::Ref<engine::Image> Background;  // the root's picture
  engine::Ref<engine::GameObject> ROOT;   // the Christmas albums' animated root
  engine::Ref<engine::Button> __backBtn;
  engine::Ref<engine::GameObject> __ContentGroup;
  engine::Ref<engine::Button> __BgButton, __InformationButton;
  engine::Ref<engine::GameObject> GalleryContentTip;
  GalleryContentTipView ContentTip;
  engine::Ref<engine::Button> __cardPackageBtn;
  engine::Ref<engine::AnimationPlayer> CardPackageAnimation;  // the button's, when it has one
  MapleleavesView Mapleleaves;             // its gameObject is empty when the layout has none
  engine::Ref<engine::Button> AddButton;   // "Mapleleaves/AddButton", when there
  std::vector<engine::Ref<engine::GameObject>> Slots, Copies;
  GalleryThanksgivingView(int slots, bool copies);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  // Looks the slots 1..count (and their copies) up again.
  void FindSlots(int count);

 private:
  int slots_;
  bool copies_;
};

// ---- previews ----------------------------------------------------------------------------

// What a preview window uses of its binding: the panel, the content group
// with its slots (looked for, "ThanksgivingGalleryCell<n>"), the share button
// with its label and the return button.
class AlbumPreviewView : public AlbumCodeGenView {
 public:
  engine::Ref<engine::GameObject> Root, ContentGroup;
  engine::Ref<engine::Button> ShareButton, ReturnButton;
  engine::Ref<engine::Text> ButtonText;
  std::vector<engine::Ref<engine::GameObject>> Slots;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  // Looks the slots 1..count up again (the preview does at every open).
  void FindSlots(int count);

 protected:
  // `slots`: the slots to look for; `cell17`: slots 17 and 18 are "Cell17", "Cell18".
  AlbumPreviewView(std::string root, int slots, bool cell17);
  // The declarations common to the previews, under the panel.
  void BindButtons();
  const std::string root_;

 private:
  int slots_;
  bool cell17_;
};

// The template preview: the panel "__ROOT", 18 owned-card pictures (bound in
// the layout's order, which decides the first miss reported), the buttons.
class ThanksgivingPreviewView : public AlbumPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Thanksgiving/ThanksgivingPreview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Thanksgiving/ThanksgivingPreview";
  static constexpr int kPictures = 18;
  engine::Ref<engine::Image> __ROOT;
  engine::Ref<engine::Image> NormalStates[kPictures];  // slot n at index n - 1
  explicit ThanksgivingPreviewView(int slots);
};

// The Easter 2022 preview (also the Easter 2021 album's): every slot's
// picture and copy, slots 17 and 18 named "Cell17" and "Cell18".
class GalleryEaster2022PreviewView : public AlbumPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2022/GalleryEaster2022Preview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2022/GalleryEaster2022Preview";
  static constexpr int kSlots = 20;
  engine::Ref<engine::Button> BGButton;
  engine::Ref<engine::GameObject> NormalStates[kSlots], DisabledStates[kSlots];
  explicit GalleryEaster2022PreviewView(int slots);
};

// The Halloween previews: the panel ("__ROOT"; Halloween 2021 "ROOT"), its
// picture button "BgImage" and the slots' pictures.
class GalleryHalloweenPreviewView : public AlbumPreviewView {
 public:
  engine::Ref<engine::Button> BgImage;
  std::vector<engine::Ref<engine::GameObject>> NormalStates;

 protected:
  GalleryHalloweenPreviewView(std::string root, int pictures);
};
class GalleryHalloween2020PreviewView : public GalleryHalloweenPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Halloween2020/GalleryHalloween2020Preview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Halloween2020/GalleryHalloween2020Preview";
  GalleryHalloween2020PreviewView() : GalleryHalloweenPreviewView("__ROOT", 20) {}
};
class GalleryHalloween2021PreviewView : public GalleryHalloweenPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Halloween2021/GalleryHalloween2021Preview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Halloween2021/GalleryHalloween2021Preview";
  GalleryHalloween2021PreviewView() : GalleryHalloweenPreviewView("ROOT", 9) {}
};

// ---- share pictures (described; the share controllers look their slots up by path) -------

class ThanksgivingShareView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/GalleryActivity/Thanksgiving/ThanksgivingShare";
  static constexpr int kSlots = 18;
  engine::Ref<engine::GameObject> __ContentGroup;
  engine::Ref<engine::Image> NormalStates[kSlots], SelectedStates[kSlots], DisabledStates[kSlots];
  ThanksgivingShareView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// ---- Easter 2022 and Halloween 2020 / 2021 albums ----------------------------------------

// What their album windows use: a slot and a copy for each card (looked for
// up to the card count), the picture button, the tip.
class SeasonAlbumView : public AlbumCodeGenView {
 public:
  engine::Ref<engine::GameObject> ROOT, __ContentGroup;
  engine::Ref<engine::Button> __backBtn, BgButton, __InformationButton;
  engine::Ref<engine::GameObject> GalleryContentTip;
  GalleryContentTipView ContentTip;
  engine::Ref<engine::Button> __cardPackageBtn;     // Easter 2022
  MapleleavesView Mapleleaves;                      // Easter 2022
  engine::Ref<engine::GameObject> FloatingObject;   // Halloween 2020
  std::vector<engine::Ref<engine::GameObject>> NormalStates, DisabledStates;
  std::vector<engine::Ref<engine::GameObject>> Slots, Copies;
  // Looks the slots and copies up for `count` cards; the copies by the
  // season's lookup name "ThanksgivingGalleryCell<n><copySuffix>".
  void FindSlots(int count);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  // `slots` pictures and copies bound; `bgButton` under the content group;
  // `firstCopy`: the bound copy 1's name when it carries no number;
  // `copySuffix`: what the copies are looked up by.
  SeasonAlbumView(int slots, const std::string& bgButton, std::string firstCopy, std::string copySuffix);
  void BindTip();
  std::string CopyName(int n) const;
  bool easter2022_ = false;

 private:
  int slots_;
  std::string firstCopy_;
  std::string copySuffix_;
};

class GalleryEaster2022View : public SeasonAlbumView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2022/GalleryEaster2022";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2022/GalleryEaster2022";
  GalleryEaster2022View();
};
class GalleryHalloween2020View : public SeasonAlbumView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Halloween2020/GalleryHalloween2020";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Halloween2020/GalleryHalloween2020";
  engine::Ref<engine::GameObject> __FloatingGroup;
  GalleryHalloween2020View();
};
class GalleryHalloween2021View : public SeasonAlbumView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Halloween2021/GalleryHalloween2021";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Halloween2021/GalleryHalloween2021";
  GalleryHalloween2021View();
};

// ---- Easter 2020 -------------------------------------------------------------------------

// One Easter 2020 card slot: the slot's own node.
class GalleryEaster2020GalleryCellView : public CodeGenView {
 public:
  GalleryEaster2020GalleryCellView() { Bind("", Node); }
  engine::Ref<engine::GameObject> Node;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};
using GalleryEaster2020PreviewGalleryCellView = GalleryEaster2020GalleryCellView;

// The Easter 2020 album: 18 slots "**GalleryCell<n>".
class GalleryEaster2020View : public AlbumCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2020/GalleryEaster2020";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2020/GalleryEaster2020";
  static constexpr int kSlots = 18;
  engine::Ref<engine::GameObject> ROOT, __ContentGroup;
  engine::Ref<engine::Button> CloseButton, BgButton, InformationButton, CardPackageBtn;
  engine::Ref<engine::GameObject> GalleryContentTip;
  GalleryEaster2020GalleryContentTipView ContentTip;
  engine::Ref<engine::GameObject> Slots[kSlots];
  GalleryEaster2020GalleryCellView Cells[kSlots];
  GalleryEaster2020View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryEaster2020PreviewView : public AlbumCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Easter2020/GalleryEaster2020Preview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Easter2020/GalleryEaster2020Preview";
  static constexpr int kSlots = GalleryEaster2020View::kSlots;
  engine::Ref<engine::GameObject> ROOT, __ContentGroup;
  engine::Ref<engine::Button> BgButton, ShareButton, CloseButton;
  engine::Ref<engine::GameObject> Slots[kSlots];
  GalleryEaster2020PreviewGalleryCellView Cells[kSlots];
  GalleryEaster2020PreviewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// ---- Xmas --------------------------------------------------------------------------------

// The snowflake and bell counters: the count and, during a multiplier, the badge.
class XmasCounterView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::AnimationPlayer> Animator;  // the root's, when it has one
  // "__DoubleGroup", the multiplier badge.
  engine::Ref<engine::Transform> __DoubleGroupTransform;
  engine::Ref<engine::RectTransform> __DoubleGroupRectTransform;
  // "__DoubleGroup/__DoubleText", the multiplier.
  engine::Ref<engine::Transform> __DoubleTextTransform;
  engine::Ref<engine::RectTransform> __DoubleTextRectTransform;
  engine::Ref<LocalizeText> __DoubleTextTextMesh;
  // "__QuantityText", the count.
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<LocalizeText> __QuantityTextTextMesh;
  XmasCounterView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};
class SnowflakeView : public XmasCounterView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/Snowflake";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/Snowflake";
};
class BellView : public XmasCounterView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/Bell";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/Bell";
};

// The Xmas albums: `cells` puzzle cells under "ROOT/__PuzzleContentGroup",
// each with its picture and missing look, the counter (`counter`) as a
// sub-view; the whole window is a button (a tap hides the tip).
class GalleryXmasAlbumView : public AlbumCodeGenView {
 public:
  engine::Ref<engine::Button> Window;
  engine::Ref<engine::GameObject> ROOT, __PuzzleContentGroup;
  engine::Ref<engine::Button> backBtn, __BgButton, __InformationButton, cardPackageBtn;
  engine::Ref<engine::GameObject> GalleryContentTip, TipContentGroup;
  GalleryContentTipView ContentTip;
  engine::Ref<engine::Image> __WholePuzzleImage, __WholePuzzleImage2;
  engine::Ref<engine::GameObject> Counter;  // the counter's node
  std::vector<engine::Ref<engine::GameObject>> Cells, NormalStates, DisabledStates;
  virtual XmasCounterView& CounterView() = 0;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  GalleryXmasAlbumView(int cells, std::string counter);
  const std::string counter_;
};
class GalleryPuzzleXmasUIView : public GalleryXmasAlbumView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/GalleryPuzzleXmasUI";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI";
  static constexpr int kCells = 16;
  SnowflakeView Snowflake;
  GalleryPuzzleXmasUIView() : GalleryXmasAlbumView(kCells, "Snowflake") {}
  XmasCounterView& CounterView() override { return Snowflake; }
};
class GalleryPuzzleXmasUI2View : public GalleryXmasAlbumView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/GalleryPuzzleXmasUI2";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/GalleryPuzzleXmasUI2";
  BellView Bell;
  GalleryPuzzleXmasUI2View() : GalleryXmasAlbumView(1, "Bell") {}
  XmasCounterView& CounterView() override { return Bell; }
};

// The Xmas previews: `cells` cells "ROOT/ContentGroup/PuzzleCell<n>" with
// their picture and missing look, the share button and its label, return.
class GalleryXmasPreviewView : public AlbumCodeGenView {
 public:
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<engine::Button> ShareButton, ReturnButton;
  engine::Ref<engine::Text> ButtonText;
  std::vector<engine::Ref<engine::GameObject>> Cells, NormalStates, DisabledStates;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  explicit GalleryXmasPreviewView(int cells);
};
class XmasPreviewView : public GalleryXmasPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/XmasPreview";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/XmasPreview";
  static constexpr int kCells = 16;
  XmasPreviewView() : GalleryXmasPreviewView(kCells) {}
};
class XmasPreview2View : public GalleryXmasPreviewView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/XmasPreview2";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/XmasPreview2";
  XmasPreview2View() : GalleryXmasPreviewView(1) {}
};

// The Xmas share templates (described; the share controllers look their cells up by path).
class XmasShareViewBase : public CodeGenView {
 public:
  std::vector<engine::Ref<engine::GameObject>> NormalStates, DisabledStates;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  explicit XmasShareViewBase(int cells);
};
class XmasShareView : public XmasShareViewBase {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/XmasShare";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/XmasShare";
  XmasShareView() : XmasShareViewBase(16) {}
};
class XmasShare2View : public XmasShareViewBase {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Xmas/XmasShare2";
  static constexpr const char* AssetPath = "UI/GalleryActivity/Xmas/XmasShare2";
  XmasShare2View() : XmasShareViewBase(1) {}
};

}  // namespace Corvane
