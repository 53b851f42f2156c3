#include "activity/album/GallerySeasonAlbums.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using Back = SeasonAlbum::Back;

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }

template <class W>
void Wire(engine::GameObject* go, W* window, void (W::*fn)()) {
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  engine::Ref<W> self(window);
  button->onClick.Add([self, fn] {
    if (auto* w = self.Get()) (w->*fn)();
  });
}

void SetText(engine::GameObject* go, const std::string& text) {
  if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }

bool IsMyCard(const std::shared_ptr<Config::GalleryActivityCardConfig>& card) {
  return card && Albums().IsMyCard(card->CardId());
}

bool OwnsAnyCard(const std::shared_ptr<GalleryActivityModel>& model) {
  if (!model) return false;
  for (const auto& card : model->Cards())
    if (IsMyCard(card)) return true;
  return false;
}

int CardCount(const std::shared_ptr<GalleryActivityModel>& model) {
  return model ? static_cast<int>(model->Cards().size()) : 0;
}

void Raise(const char* name) {
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name));
}

// The paths a window's code relies on; the first one missing is logged.
bool HasAll(engine::GameObject* root, std::string_view window, std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths) {
    if (!root->Find(path)) {
      engine::Debug::LogError("album window " + std::string(window) + ": no " + std::string(path) + " in its layout");
      return false;
    }
  }
  return true;
}

template <class Cell>
Cell* AttachCell(engine::GameObject* slot) {
  return slot ? slot->GetOrAddComponent<Cell>() : nullptr;
}

void ToggleTip(engine::GameObject* tip) {
  if (tip) tip->SetActive(!tip->ActiveSelf());
}

// Closes `window` after the close tween on its node `root` (at once without one).
template <class W>
void TweenThenClose(W* window, const std::string& root) {
  engine::Ref<W> self(window);
  auto finish = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::GameObject* node = window->gameObject()->Find(root)) CommonUtils::TweenClose(node->transform(), finish);
  else finish();
}

// Marks every card seen and shows card k in cell k (cards past the cells: seen, shown nowhere).
template <class Cell>
void ShowCards(const std::shared_ptr<GalleryActivityModel>& model, const std::vector<engine::Ref<Cell>>& cells) {
  if (!model) return;
  const auto& cards = model->Cards();
  for (size_t k = 0; k < cards.size(); ++k) {
    if (!cards[k]) continue;
    Albums().SaveHasShownNewFlag(cards[k]->CardId());
    if (k < cells.size() && cells[k]) cells[k]->Init(cards[k], true);
  }
}

}  // namespace

// ---- the snowflake counter ---------------------------------------------------------------

SnowflakeView::SnowflakeView() {
  Bind("__DoubleGroup", DoubleGroup);
  Bind("__DoubleGroup/__DoubleText", DoubleText);
  Bind("__QuantityText", QuantityText);
}

bool SnowflakeView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

// ---- Easter 2022 and Halloween -----------------------------------------------------------

const std::vector<SeasonAlbum>& SeasonAlbums() {
  static const std::vector<SeasonAlbum> table{
      {"GalleryEaster2022Controller", "&key.UI_Easter_2022_info", "__BGButton", "GalleryEaster2021PreviewController",
       Back::PackageWhenActivity, false, true},
      {"GalleryHalloween2020Controller", "&key.UI_Halloween_2020_info", "__BgButton", "Halloween2020PreviewController",
       Back::Halloween2020Main, true, false},
      {"GalleryHalloween2021Controller", "&key.UI_Halloween_2021_info", "__BgButton", "Halloween2021PreviewController",
       Back::CloseAlways, false, false},
  };
  return table;
}

const SeasonAlbum* FindSeasonAlbum(std::string_view windowClass) {
  for (const SeasonAlbum& s : SeasonAlbums())
    if (s.window == windowClass) return &s;
  return nullptr;
}

GallerySeasonAlbumWindow::GallerySeasonAlbumWindow(std::string_view windowClass)
    : season_(FindSeasonAlbum(windowClass)) {}

engine::GameObject* GallerySeasonAlbumWindow::Node(std::string_view path) const { return gameObject()->Find(path); }

void GallerySeasonAlbumWindow::PrivateAwake() {
  const SeasonAlbum& s = Season();
  const std::string bg = "ROOT/__ContentGroup/" + std::string(s.bgButton);
  if (!HasAll(gameObject(), s.window, {"ROOT/__backBtn", "ROOT/__ContentGroup", bg, "ROOT/__ContentGroup/__InformationButton"}))
    return;
  if (s.easter2022Cells && !HasAll(gameObject(), s.window, {"ROOT/__cardPackageBtn", "Mapleleaves"})) return;
  if (s.floatingIcon && !HasAll(gameObject(), s.window, {"ROOT/__FloatingGroup/Halloween2020FloatingObject"})) return;
  bound_ = true;
  Wire(Node("ROOT/__backBtn"), this, &GallerySeasonAlbumWindow::OnBtnBack);
  if (s.easter2022Cells) {
    Wire(Node("ROOT/__cardPackageBtn"), this, &GallerySeasonAlbumWindow::OnBtnCardPackage);
    Show(Node("ROOT/__cardPackageBtn"), false);
  }
  Wire(Node(bg), this, &GallerySeasonAlbumWindow::OnClickShare);
  Wire(Node("ROOT/__ContentGroup/__InformationButton"), this, &GallerySeasonAlbumWindow::OnClickInfo);
  SetText(Node("ROOT/__ContentGroup/__InformationButton/**GalleryContentTip/Root/ContentGroup/__Text"),
          Localized(s.infoKey));
}

void GallerySeasonAlbumWindow::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  if (!entrySent_) {
    entrySent_ = true;
    AlbumBI::OpenGallery(_model.get());
  }
  if (!bound_) return;
  const SeasonAlbum& s = Season();
  if (s.easter2022Cells) {
    Show(Node("ROOT/__cardPackageBtn"), false);
    Show(Node("Mapleleaves"), false);
  }
  if (s.floatingIcon) {
    engine::GameObject* icon = Node("ROOT/__FloatingGroup/Halloween2020FloatingObject");
    // The event's badge: a tap closes every window and opens the event's main window.
    if (auto* floating = AttachCell<Halloween2020FloatingObjectController>(icon))
      floating->SetData(Halloween2020FloatingObjectController::ClickOpenUI::MainUi);
    Show(icon, Halloween2020ActivityModel::Instance()->IsActivityOpened());
  }
  engine::GameObject* content = Node("ROOT/__ContentGroup");
  const int count = CardCount(_model);
  auto attach = [&](engine::GameObject* slot) -> GalleryThanksgivingCell* {
    if (s.easter2022Cells) return AttachCell<GalleryEaster2022Cell>(slot);
    return AttachCell<GalleryThanksgivingCell>(slot);
  };
  _cells.clear();
  _cellsDisabled.clear();
  for (int i = 1; i <= count; ++i)
    if (auto* cell = attach(content->Find("ThanksgivingGalleryCell" + std::to_string(i)))) _cells.emplace_back(cell);
  for (int i = 1; i <= count; ++i) {
    engine::GameObject* copy = content->Find("ThanksgivingGalleryCell" + std::to_string(i) + "Disabled");
    // The Halloween 2021 layout names the first copy without its number.
    if (!copy && i == 1 && !s.easter2022Cells) copy = content->Find("ThanksgivingGalleryCellDisabled");
    if (auto* cell = attach(copy)) _cellsDisabled.emplace_back(cell);
  }
  ShowCards(_model, _cells);
  if (!_model) return;
  const auto& cards = _model->Cards();
  for (size_t k = 0; k < cards.size() && k < _cellsDisabled.size(); ++k)
    if (cards[k] && _cellsDisabled[k]) _cellsDisabled[k]->Init(cards[k], true);
}

void GallerySeasonAlbumWindow::OnCloseWindow(bool destroy) {
  (void)destroy;
  Raise(GalleryEventNames::kAlbumWindowClose);
}

void GallerySeasonAlbumWindow::OnBtnBack() {
  const bool fromEvent = _entry == GalleryActivityEntry::Activity;
  switch (Season().back) {
    case Back::PackageWhenActivity:
      if (fromEvent) return OnBtnCardPackage();
      break;
    case Back::Halloween2020Main:
      if (fromEvent) {
        UIManager::Instance()->CloseAllWindows(true);
        auto& open = AlbumEventHooks::Instance().openHalloween2020Main;
        if (open) open();
        else Halloween2020MainUIController::Open(UIWindowType::PopupTip);
        return;
      }
      break;
    case Back::CloseAlways:
      break;
  }
  CloseWindowWithinUIMgr(true, false);
}

void GallerySeasonAlbumWindow::OnBtnCardPackage() { UIManager::Instance()->CloseAllWindows(true); }

void GallerySeasonAlbumWindow::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  AlbumBI::ViewCards(_model.get());
  GalleryAlbumPreview::Open(Season().preview, _model);
}

void GallerySeasonAlbumWindow::OnClickInfo() {
  ToggleTip(Node("ROOT/__ContentGroup/__InformationButton/**GalleryContentTip"));
}

// ---- Easter 2020 -------------------------------------------------------------------------

namespace {
constexpr const char* kEasterContent = "ROOT/__ContentGroup";
constexpr const char* kEasterTip = "ROOT/InformationButton/**GalleryContentTip";

std::vector<engine::Ref<GalleryEaster2020Cell>> EasterCells(engine::GameObject* content, bool activate) {
  std::vector<engine::Ref<GalleryEaster2020Cell>> cells;
  if (!content) return cells;
  for (int i = 1; i <= GalleryEaster2020Window::kSlots; ++i) {
    engine::GameObject* slot = content->Find("**GalleryCell" + std::to_string(i));
    if (!slot) continue;
    cells.emplace_back(AttachCell<GalleryEaster2020Cell>(slot));
    if (activate) slot->SetActive(true);
  }
  return cells;
}
}  // namespace

engine::GameObject* GalleryEaster2020Window::Node(std::string_view path) const { return gameObject()->Find(path); }

void GalleryEaster2020Window::PrivateAwake() {
  if (!HasAll(gameObject(), "GalleryEaster2020Controller",
              {"ROOT", "ROOT/CloseButton", kEasterContent, "ROOT/__ContentGroup/BgButton", "ROOT/InformationButton",
               kEasterTip, "ROOT/CardPackageBtn"}))
    return;
  bound_ = true;
  Wire(Node("ROOT/CloseButton"), this, &GalleryEaster2020Window::OnBtnClose);
  Wire(Node("ROOT/__ContentGroup/BgButton"), this, &GalleryEaster2020Window::OnClickShare);
  Wire(Node("ROOT/CardPackageBtn"), this, &GalleryEaster2020Window::OnBtnCardPackage);
  Wire(Node("ROOT/InformationButton"), this, &GalleryEaster2020Window::OnClickInfo);
  auto& easter = *Easter2020ActivityModel::Instance();
  const bool live = easter.IsActivityOpened() || easter.IsActivityInReward();
  Show(Node("ROOT/CardPackageBtn"), live && static_cast<int>(easter.ActivityType) == 25);
  SetText(Node(std::string(kEasterTip) + "/Root/ContentGroup/__Text"), Localized("&key.UI_Easter_2020_info"));
}

void GalleryEaster2020Window::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  if (!entrySent_) {
    entrySent_ = true;
    AlbumBI::OpenGallery(_model.get());
  }
  if (!bound_) return;
  _cells = EasterCells(Node(kEasterContent), true);
  ShowCards(_model, _cells);
  CommonUtils::TweenOpen(Node("ROOT")->transform());
}

void GalleryEaster2020Window::OnCloseWindow(bool destroy) {
  (void)destroy;
  Raise(GalleryEventNames::kAlbumWindowClose);
}

void GalleryEaster2020Window::Close() {
  if (closing_) return;
  closing_ = true;
  TweenThenClose(this, "ROOT");
}

void GalleryEaster2020Window::OnBtnClose() {
  if (_entry == GalleryActivityEntry::Activity) return OnBtnCardPackage();
  Close();
}

void GalleryEaster2020Window::OnBtnCardPackage() {
  CloseWindowWithinUIMgr(true, false);
  const std::string showPath = std::string(Easter2020ActivityModel::kFolder) + "/Easter2020CompleteShow";
  if (auto* show = UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>(showPath))
    show->CloseWindowWithinUIMgr(true, false);
  Easter2020MainUIController::Open("album");
}

void GalleryEaster2020Window::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  AlbumBI::ViewCards(_model.get());
  GalleryEaster2020PreviewWindow::Open(_model);
}

void GalleryEaster2020Window::OnClickInfo() { ToggleTip(Node(kEasterTip)); }

UIWindow* GalleryEaster2020PreviewWindow::Open(const std::shared_ptr<GalleryActivityModel>& model) {
  return UIManager::Instance()->OpenWindow(kPath, UIWindowType::PopupTip, {model});
}

void GalleryEaster2020PreviewWindow::PrivateAwake() {
  if (!HasAll(gameObject(), "GalleryEaster2020PreviewController",
              {"ROOT", kEasterContent, "ROOT/BottomGroup/ShareButton", "ROOT/CloseButton"}))
    return;
  bound_ = true;
  Wire(gameObject()->Find("ROOT/CloseButton"), this, &GalleryEaster2020PreviewWindow::OnCloseClick);
  Wire(gameObject()->Find("ROOT/BottomGroup/ShareButton"), this, &GalleryEaster2020PreviewWindow::OnClickShare);
}

void GalleryEaster2020PreviewWindow::OnOpenWindow(const Args& args) {
  _model = AlbumOfArgs(args);
  if (!bound_) return;
  CommonUtils::TweenOpen(gameObject()->Find("ROOT")->transform());
  _cells = EasterCells(gameObject()->Find(kEasterContent), false);
  if (!_model) return;
  const auto& cards = _model->Cards();
  for (size_t k = 0; k < cards.size() && k < _cells.size(); ++k) {
    GalleryEaster2020Cell* cell = _cells[k].Get();
    if (!cell || !cards[k]) continue;
    cell->Init(cards[k], true);
    Show(cell->disabledState.Get(), false);
    Show(cell->ShadowImage.Get(), Active(cell->normalState.Get()));
  }
}

void GalleryEaster2020PreviewWindow::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  TweenThenClose(this, "ROOT");
}

void GalleryEaster2020PreviewWindow::OnClickShare() {
  if (closing_) return;
  closing_ = true;
  auto model = _model;
  CloseWindowWithinUIMgr(true, false);
  AlbumBI::ShareGallery(model.get());
  ShareSeasonAlbum("ShareEaster2020", model, false);
}

void GalleryEaster2020ShareController::Refresh(const GalleryActivityModel& model) {
  const auto& cards = model.Cards();
  for (int i = 1; i <= GalleryEaster2020Window::kSlots; ++i) {
    const bool owned = i <= static_cast<int>(cards.size()) && IsMyCard(cards[static_cast<size_t>(i - 1)]);
    const std::string slot = "ROOT/ContentGroup/GalleryCell" + std::to_string(i) + "/";
    Show(gameObject()->Find(slot + "NormalState"), owned);
    Show(gameObject()->Find(slot + "DisabledState"), false);
    Show(gameObject()->Find(slot + "SelectedState"), false);
    Show(gameObject()->Find(slot + "ShadowImage"), owned);
  }
}

// ---- Xmas snow and bell ------------------------------------------------------------------

namespace {
constexpr const char* kXmasContent = "ROOT/__PuzzleContentGroup";
constexpr const char* kXmasTip = "ROOT/__PuzzleContentGroup/__InformationButton/**GalleryContentTip";
constexpr int kXmasSnowCells = 16;
constexpr int kXmasSnowPreviewCells = 18;
}  // namespace

engine::GameObject* GalleryXmasAlbumWindow::Node(std::string_view path) const { return gameObject()->Find(path); }
engine::GameObject* GalleryXmasAlbumWindow::Tip() const { return Node(kXmasTip); }

void GalleryXmasAlbumWindow::PrivateAwake() {
  const char* name = bell_ ? "GalleryPuzzleXmasUI2Controller" : "GalleryPuzzleXmasUIController";
  const std::string counter = bell_ ? "Bell" : "Snowflake";
  if (!HasAll(gameObject(), name,
              {"ROOT", "ROOT/backBtn", kXmasContent, "ROOT/__PuzzleContentGroup/__BgButton",
               "ROOT/__PuzzleContentGroup/__InformationButton", kXmasTip, "ROOT/cardPackageBtn", counter}))
    return;
  bound_ = true;
  auto live = [](auto& phase) { return phase.IsActivityOpened() || phase.IsActivityInReward(); };
  links_ = (bell_ ? live(*XmasBellActivityModel::Instance()) : live(*XmasSnowActivityModel::Instance())) &&
           !XmasActivityModelHelper::NothingHappenedInRewardTime();
  Wire(Node("ROOT/backBtn"), this, &GalleryXmasAlbumWindow::OnCloseClick);
  Wire(Node("ROOT/cardPackageBtn"), this, &GalleryXmasAlbumWindow::OnBtnCardPackage);
  Wire(Node("ROOT/__PuzzleContentGroup/__BgButton"), this, &GalleryXmasAlbumWindow::OnClickShare);
  Show(Node("ROOT/cardPackageBtn"), links_);
  Show(Node(counter), links_);
  if (links_) {
    auto record = bell_ ? XmasBellActivityModel::Instance()->GetStorage() : XmasSnowActivityModel::Instance()->GetStorage();
    const int count = record ? (bell_ ? record->Bell() : record->Snow()) : 0;
    if (bell_) {
      SetText(Node(counter + "/__QuantityText"), std::to_string(count));
    } else {
      // The multiplier badge stays as laid out here.
      SnowflakeView snowflake;
      snowflake.FindChildren(Node(counter)->transform(), false);
      if (snowflake.QuantityText) snowflake.QuantityText->SetText(std::to_string(count));
    }
  }
  Wire(Node("ROOT/__PuzzleContentGroup/__InformationButton"), this, &GalleryXmasAlbumWindow::OnClickInfo);
  Wire(gameObject(), this, &GalleryXmasAlbumWindow::HideTip);
  xxGalleryContentTipViewCountDown = kTipSeconds;
  SetText(Node(std::string(kXmasTip) + "/Root/ContentGroup/__Text"), Localized("&key.UI_Xmas_2019_info"));
}

void GalleryXmasAlbumWindow::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  if (!entrySent_) {
    entrySent_ = true;
    AlbumBI::OpenGallery(_model.get());
  }
  if (!bound_) return;
  engine::GameObject* content = Node(kXmasContent);
  _cells.clear();
  if (!bell_) {
    for (int i = 1; i <= kXmasSnowCells; ++i)
      if (auto* cell = AttachCell<GalleryXmasCell>(content->Find("PuzzleCell" + std::to_string(i))))
        _cells.emplace_back(cell);
    ShowCards(_model, _cells);
    return;
  }
  // The bell album shows and marks its first card only.
  auto* cell = AttachCell<GalleryXmasCell>(content->Find("PuzzleCell1"));
  if (cell) _cells.emplace_back(cell);
  if (!_model || _model->Cards().empty() || !_model->Cards().front()) return;
  const auto& first = _model->Cards().front();
  if (cell) cell->Init(first, true);
  Albums().SaveHasShownNewFlag(first->CardId());
}

void GalleryXmasAlbumWindow::OnCloseWindow(bool destroy) {
  (void)destroy;
  Raise(GalleryEventNames::kAlbumWindowClose);
}

void GalleryXmasAlbumWindow::Update() {
  if (xxGalleryContentTipViewCountDown == kNoHide) return;
  xxGalleryContentTipViewCountDown -= engine::Time::DeltaTime();
  if (xxGalleryContentTipViewCountDown < 0) HideTip();
}

void GalleryXmasAlbumWindow::HideTip() {
  xxGalleryContentTipViewCountDown = kNoHide;
  Show(Tip(), false);
}

void GalleryXmasAlbumWindow::OnClickInfo() {
  engine::GameObject* tip = Tip();
  if (!tip) return;
  if (tip->ActiveSelf()) return HideTip();
  tip->SetActive(true);
  xxGalleryContentTipViewCountDown = kTipSeconds;
  if (engine::GameObject* group = tip->Find("Root/ContentGroup"))
    if (auto* layout = group->GetComponent<engine::LayoutGroup>()) layout->PlaceChildren();
}

void GalleryXmasAlbumWindow::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  HideTip();
  AlbumBI::ViewCards(_model.get());
  GalleryXmasPreviewWindow::Open(bell_, _model);
}

void GalleryXmasAlbumWindow::OnCloseClick() {
  if (_entry == GalleryActivityEntry::Activity) return OnBtnCardPackage();
  CloseWindowWithinUIMgr(true, false);
}

void GalleryXmasAlbumWindow::OnBtnCardPackage() {
  UIManager::Instance()->CloseAllWindows(true);
  if (!bell_) {
    XmasMainUIController::Open("album");
    return;
  }
  XmasBellActivityBI::ShowMain(false, "album");
  XmasActivityModelHelper::EnterBellActivity();
}

UIWindow* GalleryXmasPreviewWindow::Open(bool bell, const std::shared_ptr<GalleryActivityModel>& model) {
  return UIManager::Instance()->OpenWindow(bell ? kBellPath : kSnowPath, UIWindowType::PopupTip, {model});
}

void GalleryXmasPreviewWindow::PrivateAwake() {
  if (!HasAll(gameObject(), bell_ ? "XmasPreview2Controller" : "XmasPreviewController",
              {"ROOT", "ROOT/ContentGroup", "ROOT/BottomGroup/ShareButton", "ROOT/ReturnButton"}))
    return;
  bound_ = true;
  Wire(gameObject()->Find("ROOT/ReturnButton"), this, &GalleryXmasPreviewWindow::OnCloseClick);
  Wire(gameObject()->Find("ROOT/BottomGroup/ShareButton"), this, &GalleryXmasPreviewWindow::OnClickShare);
}

void GalleryXmasPreviewWindow::OnOpenWindow(const Args& args) {
  _model = AlbumOfArgs(args);
  if (!bound_) return;
  engine::GameObject* root = gameObject()->Find("ROOT");
  CommonUtils::TweenOpen(root->transform());
  _cells.clear();
  const int slots = bell_ ? 1 : kXmasSnowPreviewCells;
  for (int i = 1; i <= slots; ++i)
    if (auto* cell = AttachCell<GalleryXmasCell>(root->Find("ContentGroup/PuzzleCell" + std::to_string(i))))
      _cells.emplace_back(cell);
  if (!_model) return;
  // Missing cards keep their missing look; no new mark is cleared here.
  const auto& cards = _model->Cards();
  for (size_t k = 0; k < cards.size() && k < _cells.size(); ++k)
    if (cards[k] && _cells[k]) _cells[k]->Init(cards[k], true);
}

void GalleryXmasPreviewWindow::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  TweenThenClose(this, "ROOT");
}

void GalleryXmasPreviewWindow::OnClickShare() {
  if (closing_) return;
  closing_ = true;
  auto model = _model;
  const bool bell = bell_;
  CloseWindowWithinUIMgr(true, false);
  AlbumBI::ShareGallery(model.get());
  ShareSeasonAlbum(bell ? "ShareXmas2" : "ShareXmas", model, false);
}

void GalleryXmasShare::Refresh(const GalleryActivityModel& model) {
  const auto& cards = model.Cards();
  for (int i = 1; i <= Slots(); ++i) {
    const bool owned = i <= static_cast<int>(cards.size()) && IsMyCard(cards[static_cast<size_t>(i - 1)]);
    const std::string slot = "XmasShare/ContentGroup/PuzzleCell" + std::to_string(i) + "/";
    Show(gameObject()->Find(slot + "__NormalState"), owned);
    Show(gameObject()->Find(slot + "__DisabledState"), !owned);
  }
}

// ---- the classes -------------------------------------------------------------------------

#define CORVANE_SEASON_ALBUM(Name)                      \
  class Name final : public GallerySeasonAlbumWindow {  \
   public:                                              \
    Name() : GallerySeasonAlbumWindow(#Name) {}         \
  };
CORVANE_SEASON_ALBUM(GalleryEaster2022Controller)
CORVANE_SEASON_ALBUM(GalleryHalloween2020Controller)
CORVANE_SEASON_ALBUM(GalleryHalloween2021Controller)
#undef CORVANE_SEASON_ALBUM

class GalleryEaster2020Controller final : public GalleryEaster2020Window {};
class GalleryEaster2020PreviewController final : public GalleryEaster2020PreviewWindow {};

class GalleryPuzzleXmasUIController final : public GalleryXmasAlbumWindow {
 public:
  GalleryPuzzleXmasUIController() : GalleryXmasAlbumWindow(false) {}
};
class GalleryPuzzleXmasUI2Controller final : public GalleryXmasAlbumWindow {
 public:
  GalleryPuzzleXmasUI2Controller() : GalleryXmasAlbumWindow(true) {}
};
class XmasPreviewController final : public GalleryXmasPreviewWindow {
 public:
  XmasPreviewController() : GalleryXmasPreviewWindow(false) {}
};
class XmasPreview2Controller final : public GalleryXmasPreviewWindow {
 public:
  XmasPreview2Controller() : GalleryXmasPreviewWindow(true) {}
};
class XmasShareController final : public GalleryXmasShare {
 public:
  int Slots() const override { return kXmasSnowPreviewCells; }
};
class XmasShare2Controller final : public GalleryXmasShare {
 public:
  int Slots() const override { return 1; }
};

namespace {
template <class T>
bool ShareWith(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  const ShareModel::RenderedShare* share = ShareModel::FindRenderedShare(operation);
  if (!share) return false;
  std::function<void(T*)> fill;
  if (!debug && model)
    fill = [model](T* c) {
      if (c) c->Refresh(*model);
    };
  return ShareModel::Instance()->ShareRenderedPicture<T>(*share, fill);
}
}  // namespace

bool IsSeasonAlbumShare(std::string_view operation) {
  return operation == "ShareEaster2020" || operation == "ShareXmas" || operation == "ShareXmas2";
}

bool ShareSeasonAlbum(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  RegisterSeasonAlbums();
  if (operation == "ShareEaster2020") return ShareWith<GalleryEaster2020ShareController>(operation, model, debug);
  if (operation == "ShareXmas") return ShareWith<XmasShareController>(operation, model, debug);
  if (operation == "ShareXmas2") return ShareWith<XmasShare2Controller>(operation, model, debug);
  return false;
}

void RegisterSeasonAlbums() {
  static const bool registered = [] {
#define CORVANE_REGISTER(Name) engine::ComponentRegistry::Register<Name>(#Name);
    CORVANE_REGISTER(GalleryEaster2022Controller)
    CORVANE_REGISTER(GalleryHalloween2020Controller)
    CORVANE_REGISTER(GalleryHalloween2021Controller)
    CORVANE_REGISTER(GalleryEaster2020Controller)
    CORVANE_REGISTER(GalleryEaster2020PreviewController)
    CORVANE_REGISTER(GalleryPuzzleXmasUIController)
    CORVANE_REGISTER(GalleryPuzzleXmasUI2Controller)
    CORVANE_REGISTER(XmasPreviewController)
    CORVANE_REGISTER(XmasPreview2Controller)
    CORVANE_REGISTER(GalleryEaster2020ShareController)
    CORVANE_REGISTER(XmasShareController)
    CORVANE_REGISTER(XmasShare2Controller)
#undef CORVANE_REGISTER
    for (const char* album : {"GalleryEaster2022Controller", "GalleryHalloween2020Controller",
                              "GalleryHalloween2021Controller", "GalleryEaster2020Controller",
                              "GalleryPuzzleXmasUIController", "GalleryPuzzleXmasUI2Controller"})
      AllowAlbumWindow(album);
    return true;
  }();
  (void)registered;
}

}  // namespace Corvane
