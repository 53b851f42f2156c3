#include "activity/album/GalleryAlbumViews.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

// The slots are sized before any is declared: the declarations hold their addresses.
GalleryAlbumView::GalleryAlbumView(int slots, bool copies) {
  const std::string content = "ROOT/__ContentGroup/";
  const std::string tip = content + "__InformationButton/**GalleryContentTip";
  Bind("ROOT", ROOT);
  Bind("ROOT/__backBtn", __backBtn);
  Bind(content + "__BgButton", __BgButton);
  Bind(content + "__InformationButton", __InformationButton);
  Bind(tip, GalleryContentTip);
  Bind(tip + "/Root/ContentGroup/__Text", TipText);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtn);
  Bind("Mapleleaves", Mapleleaves);
  Bind("Mapleleaves/__QuantityText", __QuantityText);
  Bind("Mapleleaves/AddButton", AddButton);
  Slots.resize(static_cast<size_t>(slots > 0 ? slots : 0));
  Copies.resize(copies ? Slots.size() : 0);
  for (size_t i = 0; i < Slots.size(); ++i) {
    const std::string slot = content + "ThanksgivingGalleryCell" + std::to_string(i + 1);
    Bind(slot, Slots[i]);
    if (copies) Bind(slot + "Diabled", Copies[i]);
  }
}

bool GalleryAlbumView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryAlbumPreviewView::GalleryAlbumPreviewView(const std::string& root, int slots, bool easter2022Names) {
  Bind(root, Root);
  Bind(root + "/BottomGroup/__ShareButton", __ShareButton);
  Bind(root + "/__ReturnButton", __ReturnButton);
  Slots.resize(static_cast<size_t>(slots > 0 ? slots : 0));
  for (size_t i = 0; i < Slots.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const char* name = easter2022Names && (n == 17 || n == 18) ? "Cell" : "ThanksgivingGalleryCell";
    Bind(root + "/__ContentGroup/" + name + std::to_string(n), Slots[i]);
  }
}

bool GalleryAlbumPreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GallerySeasonAlbumView::GallerySeasonAlbumView(int slots, const std::string& bgButton, const std::string& firstCopy,
                                               bool packageAndCounter, bool floatingIcon) {
  const std::string content = "ROOT/__ContentGroup/";
  const std::string tip = content + "__InformationButton/**GalleryContentTip";
  Bind("ROOT", ROOT);
  Bind("ROOT/__backBtn", __backBtn);
  Bind(content + bgButton, BgButton);
  Bind(content + "__InformationButton", __InformationButton);
  Bind(tip, GalleryContentTip);
  Bind(tip + "/Root/ContentGroup/__Text", TipText);
  if (packageAndCounter) {
    Bind("ROOT/__cardPackageBtn", __cardPackageBtn);
    Bind("Mapleleaves", Mapleleaves);
  }
  if (floatingIcon) Bind("ROOT/__FloatingGroup/Halloween2020FloatingObject", FloatingObject);
  Slots.resize(static_cast<size_t>(slots > 0 ? slots : 0));
  Copies.resize(Slots.size());
  for (size_t i = 0; i < Slots.size(); ++i) {
    const std::string slot = content + "ThanksgivingGalleryCell" + std::to_string(i + 1);
    Bind(slot, Slots[i]);
    Bind(i == 0 && !firstCopy.empty() ? content + firstCopy : slot + "Disabled", Copies[i]);
  }
}

bool GallerySeasonAlbumView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryEaster2020View::GalleryEaster2020View() {
  const std::string tip = "ROOT/InformationButton/**GalleryContentTip";
  Bind("ROOT", ROOT);
  Bind("ROOT/CloseButton", CloseButton);
  Bind("ROOT/__ContentGroup/BgButton", BgButton);
  Bind("ROOT/InformationButton", InformationButton);
  Bind(tip, GalleryContentTip);
  Bind(tip + "/Root/ContentGroup/__Text", TipText);
  Bind("ROOT/CardPackageBtn", CardPackageBtn);
  for (int i = 0; i < kSlots; ++i) Bind("ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Slots[i]);
}

bool GalleryEaster2020View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryEaster2020PreviewView::GalleryEaster2020PreviewView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/CloseButton", CloseButton);
  for (int i = 0; i < kSlots; ++i) Bind("ROOT/__ContentGroup/**GalleryCell" + std::to_string(i + 1), Slots[i]);
}

bool GalleryEaster2020PreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryXmasAlbumView::GalleryXmasAlbumView(bool bell) {
  const std::string content = "ROOT/__PuzzleContentGroup/";
  const std::string tip = content + "__InformationButton/**GalleryContentTip";
  const std::string counter = bell ? "Bell" : "Snowflake";
  Bind("", Window);
  Bind("ROOT/backBtn", backBtn);
  Bind(content + "__BgButton", __BgButton);
  Bind(content + "__InformationButton", __InformationButton);
  Bind(tip, GalleryContentTip);
  Bind(tip + "/Root/ContentGroup", TipContentGroup);
  Bind(tip + "/Root/ContentGroup/__Text", TipText);
  Bind("ROOT/cardPackageBtn", cardPackageBtn);
  Bind(counter, Counter);
  if (bell) Bind(counter + "/__QuantityText", BellQuantityText);
  Cells.resize(bell ? 1 : kSnowCells);
  for (size_t i = 0; i < Cells.size(); ++i) Bind(content + "PuzzleCell" + std::to_string(i + 1), Cells[i]);
}

bool GalleryXmasAlbumView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryXmasPreviewView::GalleryXmasPreviewView(bool bell) {
  Bind("ROOT", ROOT);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/ReturnButton", ReturnButton);
  Cells.resize(bell ? 1 : kSnowCells);
  for (size_t i = 0; i < Cells.size(); ++i) Bind("ROOT/ContentGroup/PuzzleCell" + std::to_string(i + 1), Cells[i]);
}

bool GalleryXmasPreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
