/*
 * Turns the declared paths of the album windows, previews and share pictures into references to
 * the nodes of a loaded layout. Each constructor only declares pairs of path and field; nothing is
 * found until FindChildren runs BindAll over them. In the album and preview views FindChildren
 * then adds what the declarations cannot hold: sub-views, optional components and the numbered
 * card slots. The slots depend on the content group, so BindAll or the lookup of that group has to
 * come first. A bind that fails does not stop the later steps, so a view may be left partly filled
 * and its references need checking before use.
 */
#include "activity/album/GalleryAlbumViews.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
// Slot names are this prefix plus a number counted from 1, so "ThanksgivingGalleryCell3" is kept
// at index 2. The Easter 2022 and Halloween views use it too, not only the Thanksgiving ones.
const std::string kSlot = "ThanksgivingGalleryCell";
// Relative to a content group: users put the group's path with its closing "/" in front, both to
// declare the node and to bind the tip as a sub-view.
const std::string kTip = "__InformationButton/**GalleryContentTip";
}  // namespace

// ---- shared parts ------------------------------------------------------------------------

std::vector<std::string> AlbumCodeGenView::AllMissingPaths() const {
  // The parent's own misses come first, then those of the sub-views in the order they were bound.
  std::vector<std::string> all = MissingPaths();
  all.insert(all.end(), subMissing_.begin(), subMissing_.end());
  return all;
}

// The return value tells whether the parent may still count as bound: an absent node gives true
// when optional and false when required. A node that is there gives the result of the sub-view's
// own bind, even when the node itself was optional.
bool AlbumCodeGenView::BindSub(engine::Transform* root, const std::string& path, CodeGenView& sub, bool required) {
  engine::GameObject* node = Optional(root, path);
  if (!node) {
    // Clears what an earlier bind may have left, so that callers can test gameObject to learn
    // whether the layout has this part.
    sub.gameObject = nullptr;
    sub.transform = nullptr;
    // A required node is one of the parent's own declarations, which logged it.
    return !required;
  }
  const bool ok = sub.FindChildren(node->transform(), false);
  // The sub-view reports paths relative to its own node. A "__QuantityText" missing under
  // "Mapleleaves" is kept as "Mapleleaves/__QuantityText", which can be followed from the parent's
  // root.
  for (const std::string& missing : sub.MissingPaths()) subMissing_.push_back(path + "/" + missing);
  return ok;
}

// An empty path stands for the root itself. A null root gives null, so callers need no check of
// their own.
engine::GameObject* AlbumCodeGenView::Optional(engine::Transform* root, const std::string& path) {
  engine::GameObject* go = root ? root->gameObject() : nullptr;
  if (!go) return nullptr;
  return path.empty() ? go : go->Find(path);
}

std::vector<engine::Ref<engine::GameObject>> AlbumCodeGenView::FindSlots(engine::GameObject* parent,
                                                                         const std::string& prefix,
                                                                         const std::string& suffix, int count) {
  // The result has `count` entries even when the parent or some slots are absent, so index n - 1
  // stays valid for each n up to `count`. A zero or negative count gives an empty vector; without
  // the clamp a negative one would turn into a huge size.
  std::vector<engine::Ref<engine::GameObject>> slots(static_cast<size_t>(count > 0 ? count : 0));
  if (!parent) return slots;
  for (int n = 1; n <= count; ++n)
    slots[static_cast<size_t>(n - 1)] = parent->Find(prefix + std::to_string(n) + suffix);
  return slots;
}

MapleleavesView::MapleleavesView() { Bind("__QuantityText", __QuantityText); }

bool MapleleavesView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  // Looked up outside the declarations, so a counter without an animation leaves this empty and
  // does not fail the bind.
  Animation = root ? root->gameObject()->GetComponent<engine::AnimationPlayer>() : nullptr;
  return ok;
}

GalleryContentTipView::GalleryContentTipView() { Bind("Root/ContentGroup/__Text", __Text); }

bool GalleryContentTipView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the family's album ------------------------------------------------------------------

GalleryThanksgivingView::GalleryThanksgivingView(int slots, bool copies) : slots_(slots), copies_(copies) {
  // The paths declared here include the tip's node, because BindSub logs nothing itself when a
  // required node is absent.
  const std::string content = "ROOT/__ContentGroup/";
  Bind("", Background);
  Bind("ROOT", ROOT);
  Bind("ROOT/__backBtn", __backBtn);
  Bind("ROOT/__ContentGroup", __ContentGroup);
  Bind(content + "__BgButton", __BgButton);
  Bind(content + "__InformationButton", __InformationButton);
  Bind(content + kTip, GalleryContentTip);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtn);
}

bool GalleryThanksgivingView::FindChildren(engine::Transform* root, bool resetPosition) {
  // BindSub appends its misses, so a second bind without this would report those of the first one
  // again.
  ClearSubs();
  bool ok = BindAll(root, resetPosition);
  // BindSub stands to the left of && on purpose: with `ok` first, an earlier failure would skip
  // the call and leave the sub-view unbound.
  ok = BindSub(root, "ROOT/__ContentGroup/" + kTip, ContentTip, true) && ok;
  ok = BindSub(root, "Mapleleaves", Mapleleaves, false) && ok;
  CardPackageAnimation =
      __cardPackageBtn ? __cardPackageBtn->gameObject()->GetComponent<engine::AnimationPlayer>() : nullptr;
  // Found by its full path from the window's root, since MapleleavesView does not bind the button.
  // A layout without the counter ends with a null button and no failure.
  engine::GameObject* add = Optional(root, "Mapleleaves/AddButton");
  AddButton = add ? add->GetComponent<engine::Button>() : nullptr;
  // With slots_ at 0 this empties both lists, and they stay empty until FindSlots is called again
  // with a card count.
  FindSlots(slots_);
  return ok;
}

void GalleryThanksgivingView::FindSlots(int count) {
  // The qualified name is needed: this one-argument member hides the base's static FindSlots. The
  // list is replaced as a whole, so references or indexes into the old one must not be kept across
  // a call.
  Slots = AlbumCodeGenView::FindSlots(__ContentGroup.Get(), kSlot, "", count);
  Copies = copies_ ? AlbumCodeGenView::FindSlots(__ContentGroup.Get(), kSlot, "Diabled", count) : decltype(Copies){};
}

// ---- previews ----------------------------------------------------------------------------

AlbumPreviewView::AlbumPreviewView(std::string root, int slots, bool cell17)
    : root_(std::move(root)), slots_(slots), cell17_(cell17) {}

// Derived constructors call this last, which puts the buttons after the pictures in the order of
// declaration.
void AlbumPreviewView::BindButtons() {
  Bind(root_ + "/BottomGroup/__ShareButton", ShareButton);
  Bind(root_ + "/BottomGroup/__ShareButton/__ButtonText", ButtonText);
  Bind(root_ + "/__ReturnButton", ReturnButton);
}

bool AlbumPreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  const bool ok = BindAll(root, resetPosition);
  // Some previews also declare these two nodes and some do not. Looking them up here fills them
  // for each preview, and adds no error where a node was not declared.
  Root = Optional(root, root_);
  ContentGroup = Optional(root, root_ + "/__ContentGroup");
  FindSlots(slots_);
  return ok;
}

void AlbumPreviewView::FindSlots(int count) {
  Slots = AlbumCodeGenView::FindSlots(ContentGroup.Get(), kSlot, "", count);
  // The general lookup has already filled indexes 16 and 17 under the usual names; this replaces
  // them with "Cell17" and "Cell18". The bound on n keeps the index inside the list: with a count
  // of 17 only "Cell17" is looked up, with 16 neither.
  if (cell17_ && ContentGroup)
    for (int n : {17, 18})
      if (n <= count) Slots[static_cast<size_t>(n - 1)] = ContentGroup->Find("Cell" + std::to_string(n));
}

ThanksgivingPreviewView::ThanksgivingPreviewView(int slots) : AlbumPreviewView("__ROOT", slots, false) {
  Bind("__ROOT", __ROOT);
  // The layout's order of the pictures: it decides which missing one is reported first.
  for (int n : {17, 18, 16, 12, 15, 13, 8, 9, 10, 11, 3, 2, 5, 4, 6, 7, 1, 14})
    Bind("__ROOT/__ContentGroup/" + kSlot + std::to_string(n) + "/__NormalState", NormalStates[n - 1]);
  BindButtons();
}

GalleryEaster2022PreviewView::GalleryEaster2022PreviewView(int slots) : AlbumPreviewView("__ROOT", slots, true) {
  const std::string content = "__ROOT/__ContentGroup/";
  Bind("__ROOT", Root);
  Bind("__ROOT/__ContentGroup", ContentGroup);
  Bind(content + "BGButton", BGButton);
  for (int n = 1; n <= kSlots; ++n) {
    // Pictures 17 and 18 sit under "Cell17" and "Cell18", while 16 is under
    // "ThanksgivingGalleryCell16". The names must agree with those FindSlots uses when cell17_ is
    // set.
    const std::string slot = (n == 17 || n == 18 ? "Cell" : kSlot) + std::to_string(n);
    Bind(content + slot + "/__NormalState", NormalStates[n - 1]);
  }
  // The copies follow one pattern for all twenty numbers, "Cell1Disabled" to "Cell20Disabled",
  // with no exception for 17 and 18.
  for (int n = 1; n <= kSlots; ++n)
    Bind(content + "Cell" + std::to_string(n) + "Disabled/__DisabledState", DisabledStates[n - 1]);
  BindButtons();
}

GalleryHalloweenPreviewView::GalleryHalloweenPreviewView(std::string root, int pictures)
    : AlbumPreviewView(root, pictures, false) {
  const std::string content = root_ + "/__ContentGroup/";
  // Sized before any element is declared: BindAll later writes into the declared elements, so the
  // vector must not be resized or reallocated afterwards.
  NormalStates.resize(static_cast<size_t>(pictures));
  Bind(root_, Root);
  Bind(root_ + "/__ContentGroup", ContentGroup);
  Bind(content + "BgImage", BgImage);
  for (int n = 1; n <= pictures; ++n)
    Bind(content + kSlot + std::to_string(n) + "/__NormalState", NormalStates[static_cast<size_t>(n - 1)]);
  BindButtons();
}

// ---- share pictures ----------------------------------------------------------------------

ThanksgivingShareView::ThanksgivingShareView() {
  Bind("ThanksgivingShare/__ContentGroup", __ContentGroup);
  // Each slot declares three looks, so slot 1 gives
  // "ThanksgivingShare/__ContentGroup/ThanksgivingGalleryCell1/__NormalState" and its two
  // siblings, all kept at index 0.
  for (int n = 1; n <= kSlots; ++n) {
    const std::string slot = "ThanksgivingShare/__ContentGroup/" + kSlot + std::to_string(n) + "/";
    Bind(slot + "__NormalState", NormalStates[n - 1]);
    Bind(slot + "__SelectedState", SelectedStates[n - 1]);
    Bind(slot + "__DisabledState", DisabledStates[n - 1]);
  }
}

bool ThanksgivingShareView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- Easter 2022 and Halloween albums ----------------------------------------------------

SeasonAlbumView::SeasonAlbumView(int slots, const std::string& bgButton, std::string firstCopy,
                                 std::string copySuffix)
    : slots_(slots), firstCopy_(std::move(firstCopy)), copySuffix_(std::move(copySuffix)) {
  const std::string content = "ROOT/__ContentGroup/";
  // Both lists get their final size here because BindTip declares their elements, and BindAll
  // fills them in place later.
  NormalStates.resize(static_cast<size_t>(slots));
  DisabledStates.resize(static_cast<size_t>(slots));
  Bind("ROOT", ROOT);
  Bind("ROOT/__backBtn", __backBtn);
  Bind("ROOT/__ContentGroup", __ContentGroup);
  Bind(content + bgButton, BgButton);
}

std::string SeasonAlbumView::CopyName(int n) const {
  // Gives the name the copy is bound by, which is separate from the name FindSlots looks up with
  // copySuffix_. For Halloween 2021 copy 1 is "ThanksgivingGalleryCellDisabled" and copy 2
  // "ThanksgivingGalleryCell2Disabled"; with an empty firstCopy_ copy 1 is numbered like the
  // others.
  return n == 1 && !firstCopy_.empty() ? firstCopy_ : kSlot + std::to_string(n) + "Disabled";
}

// Declares the pictures and missing looks as well as the tip. The base constructor does not call
// it, so each derived constructor must, or those fields are never filled.
void SeasonAlbumView::BindTip() {
  const std::string content = "ROOT/__ContentGroup/";
  for (int n = 1; n <= slots_; ++n)
    Bind(content + CopyName(n) + "/__DisabledState", DisabledStates[static_cast<size_t>(n - 1)]);
  for (int n = 1; n <= slots_; ++n)
    Bind(content + kSlot + std::to_string(n) + "/__NormalState", NormalStates[static_cast<size_t>(n - 1)]);
  Bind(content + "__InformationButton", __InformationButton);
  Bind(content + kTip, GalleryContentTip);
}

void SeasonAlbumView::FindSlots(int count) {
  Slots = AlbumCodeGenView::FindSlots(__ContentGroup.Get(), kSlot, "", count);
  // Sized to match Slots before the early return, so both lists can be read with the same index
  // even when the content group is absent.
  Copies.assign(Slots.size(), {});
  if (!__ContentGroup) return;
  for (int n = 1; n <= count; ++n)
    Copies[static_cast<size_t>(n - 1)] = __ContentGroup->Find(kSlot + std::to_string(n) + copySuffix_);
}

bool SeasonAlbumView::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  bool ok = BindAll(root, resetPosition);
  ok = BindSub(root, "ROOT/__ContentGroup/" + kTip, ContentTip, true) && ok;
  // The flag is set in the Easter 2022 constructor, well before a bind can run. The counter is
  // required there, so its absence fails the bind; for the other seasons it is never looked for.
  if (easter2022_) ok = BindSub(root, "Mapleleaves", Mapleleaves, true) && ok;
  FindSlots(slots_);
  return ok;
}

GalleryEaster2022View::GalleryEaster2022View() : SeasonAlbumView(20, "__BGButton", "", "Disabled") {
  easter2022_ = true;
  BindTip();
  Bind("ROOT/__cardPackageBtn", __cardPackageBtn);
  // The counter's node is declared straight into the sub-view's own field. This makes BindAll
  // report a missing node, which BindSub leaves to the parent.
  engine::Ref<engine::GameObject>& counter = Mapleleaves.gameObject;
  Bind("Mapleleaves", counter);
}

// The Halloween albums look their copies up as "…Diabled", a name their
// layouts do not use: every copy keeps its missing look as laid out.
GalleryHalloween2020View::GalleryHalloween2020View() : SeasonAlbumView(20, "__BgButton", "", "Diabled") {
  BindTip();
  Bind("ROOT/__FloatingGroup", __FloatingGroup);
  Bind("ROOT/__FloatingGroup/Halloween2020FloatingObject", FloatingObject);
}

GalleryHalloween2021View::GalleryHalloween2021View()
    : SeasonAlbumView(9, "__BgButton", "ThanksgivingGalleryCellDisabled", "Diabled") {
  BindTip();
}

// ---- Easter 2020 -------------------------------------------------------------------------

GalleryEaster2020View::GalleryEaster2020View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/CloseButton", CloseButton);
  Bind("ROOT/__ContentGroup", __ContentGroup);
  Bind("ROOT/__ContentGroup/BgButton", BgButton);
  // These slots are declared one by one, unlike those found by FindSlots, so a missing one does
  // fail the bind.
  for (int i = 0; i < kSlots; ++i) Bind("ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Slots[i]);
  Bind("ROOT/InformationButton", InformationButton);
  Bind("ROOT/InformationButton/**GalleryContentTip", GalleryContentTip);
  Bind("ROOT/CardPackageBtn", CardPackageBtn);
}

bool GalleryEaster2020View::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  bool ok = BindAll(root, resetPosition);
  // A slot that is absent was already reported through its own declaration, so its cell is passed
  // over and not reported twice.
  for (int i = 0; i < kSlots; ++i)
    if (Slots[i]) ok = BindSub(root, "ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Cells[i], true) && ok;
  ok = BindSub(root, "ROOT/InformationButton/**GalleryContentTip", ContentTip, true) && ok;
  return ok;
}

GalleryEaster2020PreviewView::GalleryEaster2020PreviewView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__ContentGroup", __ContentGroup);
  Bind("ROOT/__ContentGroup/BgButton", BgButton);
  // The same slot paths as in the album view; the two loops of FindChildren and this one must
  // build identical names.
  for (int i = 0; i < kSlots; ++i) Bind("ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Slots[i]);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/CloseButton", CloseButton);
}

bool GalleryEaster2020PreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  bool ok = BindAll(root, resetPosition);
  for (int i = 0; i < kSlots; ++i)
    if (Slots[i]) ok = BindSub(root, "ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Cells[i], true) && ok;
  return ok;
}

// ---- Xmas --------------------------------------------------------------------------------

XmasCounterView::XmasCounterView() {
  Bind("", RectTransform);
  // Several fields after one path take different components of the same node, here its Transform
  // and its RectTransform.
  Bind("__DoubleGroup", __DoubleGroupTransform, __DoubleGroupRectTransform);
  Bind("__DoubleGroup/__DoubleText", __DoubleTextTransform, __DoubleTextRectTransform, __DoubleTextTextMesh);
  Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

bool XmasCounterView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  Animator = root ? root->gameObject()->GetComponent<engine::AnimationPlayer>() : nullptr;
  return ok;
}

// The counter's name is passed in as text because CounterView() is pure virtual and must not be
// called while this base is being constructed.
GalleryXmasAlbumView::GalleryXmasAlbumView(int cells, std::string counter) : counter_(std::move(counter)) {
  const std::string content = "ROOT/__PuzzleContentGroup/";
  const std::string tip = content + kTip;
  NormalStates.resize(static_cast<size_t>(cells));
  DisabledStates.resize(static_cast<size_t>(cells));
  Cells.resize(static_cast<size_t>(cells));
  Bind("", Window);
  Bind("ROOT", ROOT);
  Bind("ROOT/backBtn", backBtn);
  Bind("ROOT/__PuzzleContentGroup", __PuzzleContentGroup);
  Bind(content + "__BgButton", __BgButton);
  for (int n = 1; n <= cells; ++n) {
    const std::string cell = content + "PuzzleCell" + std::to_string(n);
    // The cell itself is declared next to its two looks, so Cells has exactly `cells` entries and
    // an absent cell fails the bind, unlike a slot that is only looked for.
    Bind(cell, Cells[static_cast<size_t>(n - 1)]);
    Bind(cell + "/__DisabledState", DisabledStates[static_cast<size_t>(n - 1)]);
    Bind(cell + "/__NormalState", NormalStates[static_cast<size_t>(n - 1)]);
  }
  Bind(content + "__InformationButton", __InformationButton);
  Bind(tip, GalleryContentTip);
  Bind(tip + "/Root/ContentGroup", TipContentGroup);
  Bind("ROOT/__WholePuzzleImage", __WholePuzzleImage);
  Bind("ROOT/__WholePuzzleImage2", __WholePuzzleImage2);
  Bind("ROOT/cardPackageBtn", cardPackageBtn);
  Bind(counter_, Counter);
}

bool GalleryXmasAlbumView::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  bool ok = BindAll(root, resetPosition);
  ok = BindSub(root, "ROOT/__PuzzleContentGroup/" + kTip, ContentTip, true) && ok;
  // By now the object is complete, so CounterView() reaches the derived class's own counter. Its
  // path is the one declared for Counter, which reports an absent node.
  ok = BindSub(root, counter_, CounterView(), true) && ok;
  return ok;
}

GalleryXmasPreviewView::GalleryXmasPreviewView(int cells) {
  NormalStates.resize(static_cast<size_t>(cells));
  DisabledStates.resize(static_cast<size_t>(cells));
  Bind("ROOT", ROOTImage);
  for (int n = 1; n <= cells; ++n) {
    const std::string cell = "ROOT/ContentGroup/PuzzleCell" + std::to_string(n);
    Bind(cell + "/__DisabledState", DisabledStates[static_cast<size_t>(n - 1)]);
    Bind(cell + "/__NormalState", NormalStates[static_cast<size_t>(n - 1)]);
  }
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/BottomGroup/ShareButton/__ButtonText", ButtonText);
  Bind("ROOT/ReturnButton", ReturnButton);
}

bool GalleryXmasPreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  ClearSubs();
  const bool ok = BindAll(root, resetPosition);
  // The same node as ROOTImage, here as a GameObject; it is found even when the node carries no
  // image.
  ROOT = Optional(root, "ROOT");
  // The snow preview looks for 18 cells (its layout holds 16), the bell preview for its first.
  const int lookFor = NormalStates.size() > 1 ? 18 : 1;
  // Cells can be longer than the lists of looks: the snow preview has 18 entries here but 16 in
  // NormalStates and DisabledStates. A loop over Cells must check the bound before using its index
  // on those lists.
  Cells = FindSlots(Optional(root, "ROOT/ContentGroup"), "PuzzleCell", "", lookFor);
  return ok;
}

XmasShareViewBase::XmasShareViewBase(int cells) {
  // As in the other views, the sizes are fixed before the elements are declared. With one cell the
  // sole entry is "PuzzleCell1" at index 0.
  NormalStates.resize(static_cast<size_t>(cells));
  DisabledStates.resize(static_cast<size_t>(cells));
  for (int n = 1; n <= cells; ++n) {
    const std::string cell = "XmasShare/ContentGroup/PuzzleCell" + std::to_string(n);
    Bind(cell + "/__DisabledState", DisabledStates[static_cast<size_t>(n - 1)]);
    Bind(cell + "/__NormalState", NormalStates[static_cast<size_t>(n - 1)]);
  }
}

bool XmasShareViewBase::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
