/*
 * Drives the Easter, Halloween and Xmas card albums, the previews of Easter 2020 and Xmas, and the
 * pictures shared from them. PrivateAwake binds a window's view and wires its buttons;
 * OnOpenWindow then reads the album and the entry from the args and deals cards to cells by index.
 * A tap on the album picture leads to a preview once one card is owned, else to the info tip. The
 * previews here close themselves and call ShareSeasonAlbum, which fills a rendered picture through
 * Refresh. Ownership and new marks come from the one GalleryActivityModelManager, and the small
 * classes near the end only choose a variant.
 */
#include "activity/album/GallerySeasonAlbums.h"

#include <functional>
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
#include "config/LocalizedText.h"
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

// A null object is skipped, so callers can pass a view's ref or a Find result without testing it
// first.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Null counts as inactive.
bool Active(engine::GameObject* go) { return go && go->ActiveSelf(); }

engine::GameObject* NodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A bound button's tap; a button the layout lacks was logged by the bind.
template <class W>
void Wire(engine::Button* button, W* window, void (W::*fn)()) {
  if (!button) return;
  // The handler keeps a Ref and tests it on each tap instead of capturing the raw window pointer,
  // so a tap that finds the window gone does nothing.
  engine::Ref<W> self(window);
  button->onClick.Add([self, fn] {
    if (auto* w = self.Get()) (w->*fn)();
  });
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }

// A null card counts as not owned, which lets the share pictures pass list entries unchecked.
bool IsMyCard(const std::shared_ptr<Config::GalleryActivityCardConfig>& card) {
  return card && Albums().IsMyCard(card->CardId());
}

// Decides what a tap on the album picture does: true leads to the preview, false to the info tip.
// A null album and an album without cards both give false.
bool OwnsAnyCard(const std::shared_ptr<GalleryActivityModel>& model) {
  if (!model) return false;
  for (const auto& card : model->Cards())
    if (IsMyCard(card)) return true;
  return false;
}

// A null album counts as zero cards, so OnOpenWindow can size its slots before it tests the model.
int CardCount(const std::shared_ptr<GalleryActivityModel>& model) {
  return model ? static_cast<int>(model->Cards().size()) : 0;
}

// Without a dispatcher the event is dropped.
void Raise(const char* name) {
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name));
}

template <class Cell>
Cell* AttachCell(engine::GameObject* slot) {
  return slot ? slot->GetOrAddComponent<Cell>() : nullptr;
}

// The cells of the bound slots (1..bound) the layout has, in slot order.
template <class Cell, class Slots>
std::vector<engine::Ref<Cell>> AttachCells(const Slots& slots, size_t bound) {
  std::vector<engine::Ref<Cell>> cells;
  size_t i = 0;
  for (const engine::Ref<engine::GameObject>& slot : slots) {
    // `bound` counts slot positions, not cells, so a missing slot uses up one place and the cells
    // after it move up. With bound 3 and the second slot missing, the result is two cells, from
    // slots 1 and 3, and card index 1 then goes to slot 3.
    if (i++ >= bound) break;
    if (Cell* cell = AttachCell<Cell>(slot.Get())) cells.emplace_back(cell);
  }
  return cells;
}

void ToggleTip(engine::GameObject* tip) {
  if (tip) tip->SetActive(!tip->ActiveSelf());
}

// Closes `window` after the close tween on its panel `root` (at once without one).
template <class W>
void TweenThenClose(W* window, engine::GameObject* root) {
  engine::Ref<W> self(window);
  // This may run only when the tween ends, so the window is looked up again through the Ref rather
  // than through the raw pointer.
  auto finish = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (root) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

void TweenOpen(engine::GameObject* root) {
  if (root) CommonUtils::TweenOpen(root->transform());
}

// Marks every card seen and shows card k in cell k (cards past the cells: seen, shown nowhere).
template <class Cell>
void ShowCards(const std::shared_ptr<GalleryActivityModel>& model, const std::vector<engine::Ref<Cell>>& cells) {
  if (!model) return;
  const auto& cards = model->Cards();
  for (size_t k = 0; k < cards.size(); ++k) {
    // A null card is skipped but keeps its index, so the cards after it still land in their own
    // cells.
    if (!cards[k]) continue;
    Albums().SaveHasShownNewFlag(cards[k]->CardId());
    if (k < cells.size() && cells[k]) cells[k]->Init(cards[k], true);
  }
}

}  // namespace

// ---- Easter 2022 and Halloween -----------------------------------------------------------

const std::vector<SeasonAlbum>& SeasonAlbums() {
  // The static table is built once and not changed, so the row pointers that windows keep stay
  // valid. The fields are positional and the two bools sit side by side: floatingIcon first, then
  // easter2022Cells. Easter 2022 is therefore `false, true` and Halloween 2020 is `true, false`.
  static const std::vector<SeasonAlbum> table{
      {"GalleryEaster2022Controller", "&key.UI_Easter_2022_info", "GalleryEaster2021PreviewController",
       Back::PackageWhenActivity, false, true, "OPS_EVENT_TYPE_EASTER2022"},
      {"GalleryHalloween2020Controller", "&key.UI_Halloween_2020_info", "Halloween2020PreviewController",
       Back::Halloween2020Main, true, false, "OPS_EVENT_TYPE_HALLOWEEN2020"},
      {"GalleryHalloween2021Controller", "&key.UI_Halloween_2021_info", "Halloween2021PreviewController",
       Back::CloseAlways, false, false, "OPS_EVENT_TYPE_HALLOWEEN2021"},
  };
  return table;
}

// The match is exact and case-sensitive; an unknown class name gives null.
const SeasonAlbum* FindSeasonAlbum(std::string_view windowClass) {
  for (const SeasonAlbum& s : SeasonAlbums())
    if (s.window == windowClass) return &s;
  return nullptr;
}

namespace {
// The key of the Easter 2020 album's funnel events (its event's sender).
constexpr const char* kEaster2020Type = "OPS_EVENT_TYPE_EASTER";

// Every name but the two Halloween ones, null included, falls through to the Easter 2022 view. A
// new row in SeasonAlbums() with its own layout needs a case here as well.
std::unique_ptr<SeasonAlbumView> MakeSeasonAlbumView(const SeasonAlbum* s) {
  if (s && s->window == "GalleryHalloween2020Controller") return std::make_unique<GalleryHalloween2020View>();
  if (s && s->window == "GalleryHalloween2021Controller") return std::make_unique<GalleryHalloween2021View>();
  return std::make_unique<GalleryEaster2022View>();
}
}  // namespace

// season_ is declared before view_, so it is already set when the view is chosen from it; swapping
// the two members would break this. The class name must have a row in SeasonAlbums(), because
// Season() dereferences the pointer without a test.
GallerySeasonAlbumWindow::GallerySeasonAlbumWindow(std::string_view windowClass)
    : season_(FindSeasonAlbum(windowClass)), view_(MakeSeasonAlbumView(season_)) {}

void GallerySeasonAlbumWindow::PrivateAwake() {
  const SeasonAlbum& s = Season();
  AlbumBI::OpenGalleryFor(std::string(s.analyticsKey));
  // Has to come before the Wire and SetText calls, which read the refs bound here.
  view_->FindChildren(transform(), true);
  Wire(view_->__backBtn.Get(), this, &GallerySeasonAlbumWindow::OnBtnBack);
  // Only the Easter 2022 row has this button. It is wired but hidden, here and again on each open;
  // OnBtnBack reaches the same handler directly.
  if (s.easter2022Cells) {
    Wire(view_->__cardPackageBtn.Get(), this, &GallerySeasonAlbumWindow::OnBtnCardPackage);
    Show(NodeOf(view_->__cardPackageBtn.Get()), false);
  }
  Wire(view_->BgButton.Get(), this, &GallerySeasonAlbumWindow::OnClickShare);
  Wire(view_->__InformationButton.Get(), this, &GallerySeasonAlbumWindow::OnClickInfo);
  SetText(view_->ContentTip.__Text.Get(), Localized(s.infoKey));
}

// The card count drives the rest of the method: the album is read first, then the view looks for
// that many slots and copies, then cells are attached, and only then are cards shown. A null album
// still goes through the binding with a count of 0 and stops before the copies are filled.
void GallerySeasonAlbumWindow::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  const SeasonAlbum& s = Season();
  if (s.easter2022Cells) {
    Show(NodeOf(view_->__cardPackageBtn.Get()), false);
    Show(view_->Mapleleaves.gameObject.Get(), false);
  }
  if (s.floatingIcon) {
    engine::GameObject* icon = view_->FloatingObject.Get();
    // The event's badge: a tap closes every window and opens the event's main window.
    if (auto* floating = AttachCell<Halloween2020FloatingObjectController>(icon))
      floating->SetData(Halloween2020FloatingObjectController::ClickOpenUI::MainUi);
    // The badge is set up whether or not the event is open, and only its visibility follows the
    // event.
    Show(icon, Halloween2020ActivityModel::Instance()->IsActivityOpened());
  }
  const auto count = static_cast<size_t>(CardCount(_model));
  // The slots are looked up here and not in PrivateAwake because their number depends on the
  // album, which is known only from the args.
  view_->FindSlots(CardCount(_model));
  // Both cell kinds end up in one list of GalleryThanksgivingCell refs, so the code after this
  // needs no case for Easter 2022. That row's cells are attached as GalleryEaster2022Cell and then
  // stored through the base type.
  auto attach = [&](const std::vector<engine::Ref<engine::GameObject>>& slots) {
    std::vector<engine::Ref<GalleryThanksgivingCell>> cells;
    if (s.easter2022Cells)
      for (auto& cell : AttachCells<GalleryEaster2022Cell>(slots, count)) cells.emplace_back(cell.Get());
    else
      cells = AttachCells<GalleryThanksgivingCell>(slots, count);
    return cells;
  };
  _cells = attach(view_->Slots);
  _cellsDisabled = attach(view_->Copies);
  ShowCards(_model, _cells);
  if (!_model) return;
  const auto& cards = _model->Cards();
  // The copies show the same cards as the slots, index for index. ShowCards has already saved the
  // new marks, so this loop only fills cells and stops at the shorter list.
  for (size_t k = 0; k < cards.size() && k < _cellsDisabled.size(); ++k)
    if (cards[k] && _cellsDisabled[k]) _cellsDisabled[k]->Init(cards[k], true);
}

void GallerySeasonAlbumWindow::OnCloseWindow(bool destroy) {
  (void)destroy;
  Raise(GalleryEventNames::kAlbumWindowClose);
}

// The row's Back value matters only when the window was opened from an event. From the gallery,
// each value ends in a plain close of this window; CloseAlways does so from an event too.
void GallerySeasonAlbumWindow::OnBtnBack() {
  const bool fromEvent = _entry == GalleryActivityEntry::Activity;
  switch (Season().back) {
    case Back::PackageWhenActivity:
      if (fromEvent) return OnBtnCardPackage();
      break;
    case Back::Halloween2020Main:
      if (fromEvent) {
        // Everything is closed before the main window opens; in the other order the new window
        // would be closed with the rest.
        UIManager::Instance()->CloseAllWindows(true);
        // A hook that is set replaces the default way of opening the Halloween 2020 main window.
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

// Nothing is shared here: the tap opens the preview, which gets the same album. With no owned card
// it toggles the tip instead, and no view event is sent.
void GallerySeasonAlbumWindow::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  AlbumBI::ViewCardsFor(std::string(Season().analyticsKey));
  GalleryAlbumPreview::Open(Season().preview, _model);
}

void GallerySeasonAlbumWindow::OnClickInfo() { ToggleTip(view_->GalleryContentTip.Get()); }

// ---- Easter 2020 -------------------------------------------------------------------------

void GalleryEaster2020Window::PrivateAwake() {
  AlbumBI::OpenGalleryFor(kEaster2020Type);
  view_.FindChildren(transform(), true);
  Wire(view_.CloseButton.Get(), this, &GalleryEaster2020Window::OnBtnClose);
  Wire(view_.BgButton.Get(), this, &GalleryEaster2020Window::OnClickShare);
  Wire(view_.CardPackageBtn.Get(), this, &GalleryEaster2020Window::OnBtnCardPackage);
  Wire(view_.InformationButton.Get(), this, &GalleryEaster2020Window::OnClickInfo);
  auto& easter = *Easter2020ActivityModel::Instance();
  // The reward phase counts as live too. The button needs both conditions, so an ActivityType
  // other than 25 hides it even while the event is live.
  const bool live = easter.IsActivityOpened() || easter.IsActivityInReward();
  Show(NodeOf(view_.CardPackageBtn.Get()), live && static_cast<int>(easter.ActivityType) == 25);
  SetText(view_.ContentTip.__Text.Get(), Localized("&key.UI_Easter_2020_info"));
}

void GalleryEaster2020Window::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  // The loop below appends, so without this a second open would put new cells behind the old ones
  // and cards would go to the wrong entries.
  _cells.clear();
  // Every slot found is switched on, however many cards the album has: with 10 cards, all the
  // slots still show and those from the eleventh on get no Init. The season albums instead look up
  // only as many slots as there are cards.
  for (const auto& slot : view_.Slots)
    if (GalleryEaster2020Cell* cell = AttachCell<GalleryEaster2020Cell>(slot.Get())) {
      _cells.emplace_back(cell);
      slot->SetActive(true);
    }
  ShowCards(_model, _cells);
  TweenOpen(view_.ROOT.Get());
}

void GalleryEaster2020Window::OnCloseWindow(bool destroy) {
  (void)destroy;
  // A close of its own raised the event when it started.
  if (!closeRaised_) Raise(GalleryEventNames::kAlbumWindowClose);
  closeRaised_ = false;
}

// The close event, then the close tween on "ROOT", then the close.
void GalleryEaster2020Window::Close() {
  // A second tap during the close tween stops here, so the event and the tween are not started
  // twice.
  if (closing_) return;
  closing_ = true;
  // Tells OnCloseWindow that the event has gone out, so listeners hear one event per close. A
  // close that does not come through here leaves the flag false, and OnCloseWindow raises the
  // event itself.
  closeRaised_ = true;
  Raise(GalleryEventNames::kAlbumWindowClose);
  TweenThenClose(this, view_.ROOT.Get());
}

void GalleryEaster2020Window::OnBtnClose() {
  if (_entry == GalleryActivityEntry::Activity) return OnBtnCardPackage();
  Close();
}

// Unlike the other albums, this closes just two windows: itself, through its tween, and the
// complete-show window if there is one. The main window is opened at once, without waiting for the
// tween's callback.
void GalleryEaster2020Window::OnBtnCardPackage() {
  Close();
  const std::string showPath = std::string(Easter2020ActivityModel::kFolder) + "/Easter2020CompleteShow";
  if (auto* show = UIManager::Instance()->GetUIWindow<Easter2020CompleteShowController>(showPath))
    show->CloseWindowWithinUIMgr(true, false);
  Easter2020MainUIController::Open("album");
}

void GalleryEaster2020Window::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  AlbumBI::ViewCardsFor(kEaster2020Type);
  GalleryEaster2020PreviewWindow::Open(_model);
}

void GalleryEaster2020Window::OnClickInfo() { ToggleTip(view_.GalleryContentTip.Get()); }

// The album is the only argument, and OnOpenWindow reads it back with AlbumOfArgs. No entry is
// passed, since the preview goes nowhere but back.
UIWindow* GalleryEaster2020PreviewWindow::Open(const std::shared_ptr<GalleryActivityModel>& model) {
  return UIManager::Instance()->OpenWindow(kPath, UIWindowType::PopupTip, {model});
}

void GalleryEaster2020PreviewWindow::PrivateAwake() {
  view_.FindChildren(transform(), true);
  Wire(view_.CloseButton.Get(), this, &GalleryEaster2020PreviewWindow::OnCloseClick);
  Wire(view_.ShareButton.Get(), this, &GalleryEaster2020PreviewWindow::OnClickShare);
}

void GalleryEaster2020PreviewWindow::OnOpenWindow(const Args& args) {
  _model = AlbumOfArgs(args);
  TweenOpen(view_.ROOT.Get());
  // A limit of kSlots rather than the card count: all the slots get a cell, and the loop below
  // fills only those that have a card.
  _cells = AttachCells<GalleryEaster2020Cell>(view_.Slots, GalleryEaster2020PreviewView::kSlots);
  if (!_model) return;
  const auto& cards = _model->Cards();
  for (size_t k = 0; k < cards.size() && k < _cells.size(); ++k) {
    GalleryEaster2020Cell* cell = _cells[k].Get();
    if (!cell || !cards[k]) continue;
    // Init has to run first, because the shadow follows normalState as Init leaves it. Hiding
    // disabledState afterwards drops the missing look from the preview. No new mark is saved here;
    // the album window has done that.
    cell->Init(cards[k], true);
    Show(cell->disabledState.Get(), false);
    Show(cell->ShadowImage.Get(), Active(cell->normalState.Get()));
  }
}

void GalleryEaster2020PreviewWindow::OnCloseClick() {
  // Closing and sharing use the same flag, so the first of the two taps wins and the other is
  // ignored.
  if (closing_) return;
  closing_ = true;
  TweenThenClose(this, view_.ROOT.Get());
}

void GalleryEaster2020PreviewWindow::OnClickShare() {
  if (closing_) return;
  closing_ = true;
  // Closing may destroy this window and its members, so the album is held in a local, and nothing
  // after the close reads a member.
  auto model = _model;
  CloseWindowWithinUIMgr(true, false);
  AlbumBI::ShareGalleryFor(kEaster2020Type);
  ShareSeasonAlbum("ShareEaster2020", model, false);
}

void GalleryEaster2020ShareController::Refresh(const GalleryActivityModel& model) {
  const auto& cards = model.Cards();
  for (int i = 1; i <= GalleryEaster2020Window::kSlots; ++i) {
    // Slot names count from 1 and cards from 0, so slot 3 reads cards[2]. The range test must come
    // first: with 10 cards, slot 11 fails `11 <= 10` and cards[10] is not read. A slot past the
    // list counts as not owned.
    const bool owned = i <= static_cast<int>(cards.size()) && IsMyCard(cards[static_cast<size_t>(i - 1)]);
    const std::string slot = "ROOT/ContentGroup/GalleryCell" + std::to_string(i) + "/";
    Show(gameObject()->Find(slot + "NormalState"), owned);
    // Hidden for owned and missing cards alike, so a missing card leaves none of the four states
    // visible.
    Show(gameObject()->Find(slot + "DisabledState"), false);
    Show(gameObject()->Find(slot + "SelectedState"), false);
    Show(gameObject()->Find(slot + "ShadowImage"), owned);
  }
}

// ---- Xmas snow and bell ------------------------------------------------------------------

namespace {
// The snow share picture's slots.
constexpr int kXmasSnowShareCells = 18;
}  // namespace

GalleryXmasAlbumWindow::GalleryXmasAlbumWindow(bool bell) : bell_(bell) {
  if (bell) view_ = std::make_unique<GalleryPuzzleXmasUI2View>();
  else view_ = std::make_unique<GalleryPuzzleXmasUIView>();
}

void GalleryXmasAlbumWindow::PrivateAwake() {
  if (bell_) XmasBellActivityBI::OpenGallery();
  else XmasSnowActivityBI::OpenGallery();
  view_->FindChildren(transform(), true);
  // A generic lambda, because the bell and snow models are separate types that offer the same two
  // queries.
  auto live = [](auto& phase) { return phase.IsActivityOpened() || phase.IsActivityInReward(); };
  // Worked out once, when the window awakes, and then used for both the card package button and
  // the counter. A phase that ends while the window is open does not change them.
  links_ = (bell_ ? live(*XmasBellActivityModel::Instance()) : live(*XmasSnowActivityModel::Instance())) &&
           !XmasActivityModelHelper::NothingHappenedInRewardTime();
  Wire(view_->backBtn.Get(), this, &GalleryXmasAlbumWindow::OnCloseClick);
  Wire(view_->cardPackageBtn.Get(), this, &GalleryXmasAlbumWindow::OnBtnCardPackage);
  Wire(view_->__BgButton.Get(), this, &GalleryXmasAlbumWindow::OnClickShare);
  Show(NodeOf(view_->cardPackageBtn.Get()), links_);
  Show(view_->Counter.Get(), links_);
  if (links_) {
    auto record = bell_ ? XmasBellActivityModel::Instance()->GetStorage() : XmasSnowActivityModel::Instance()->GetStorage();
    // Both counts live in one record type, and the phase picks which one is read. Without a record
    // the counter shows 0.
    const int count = record ? (bell_ ? record->Bell() : record->Snow()) : 0;
    // The multiplier badge stays as laid out here.
    SetText(view_->CounterView().__QuantityTextTextMesh.Get(), std::to_string(count));
  }
  Wire(view_->__InformationButton.Get(), this, &GalleryXmasAlbumWindow::OnClickInfo);
  Wire(view_->Window.Get(), this, &GalleryXmasAlbumWindow::HideTip);
  // The countdown starts without a tap, so a tip that the layout shows from the start goes away by
  // itself after kTipSeconds.
  xxGalleryContentTipViewCountDown = kTipSeconds;
  SetText(view_->ContentTip.__Text.Get(), Localized("&key.UI_Xmas_2019_info"));
}

void GalleryXmasAlbumWindow::OnOpenWindow(const Args& args) {
  Raise(GalleryEventNames::kAlbumWindowOpen);
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  // The limit is the view's own cell list, not the card count, so spare cells are attached too but
  // get no Init.
  _cells = AttachCells<GalleryXmasCell>(view_->Cells, view_->Cells.size());
  if (!bell_) {
    ShowCards(_model, _cells);
    return;
  }
  // The bell album shows and marks its first card only.
  GalleryXmasCell* cell = _cells.empty() ? nullptr : _cells.front().Get();
  if (!_model || _model->Cards().empty() || !_model->Cards().front()) return;
  const auto& first = _model->Cards().front();
  if (cell) cell->Init(first, true);
  // Saved even when the layout gave no cell, just as ShowCards does for cards past the cells. The
  // bell album's other cards keep their new marks.
  Albums().SaveHasShownNewFlag(first->CardId());
}

void GalleryXmasAlbumWindow::OnCloseWindow(bool destroy) {
  (void)destroy;
  Raise(GalleryEventNames::kAlbumWindowClose);
}

void GalleryXmasAlbumWindow::Update() {
  // kNoHide means that no countdown runs. The exact float comparison holds because that value is
  // only ever assigned, and this return keeps it from being counted down.
  if (xxGalleryContentTipViewCountDown == kNoHide) return;
  xxGalleryContentTipViewCountDown -= engine::Time::DeltaTime();
  // The test is below zero, not at zero. From 2.0 with frames of 0.5 s the countdown goes 1.5,
  // 1.0, 0.5, 0.0, and the fifth frame, at -0.5, hides the tip.
  if (xxGalleryContentTipViewCountDown < 0) HideTip();
}

// Hiding also stops the countdown; otherwise Update would go on counting and hide the tip a second
// time.
void GalleryXmasAlbumWindow::HideTip() {
  xxGalleryContentTipViewCountDown = kNoHide;
  Show(view_->GalleryContentTip.Get(), false);
}

void GalleryXmasAlbumWindow::OnClickInfo() {
  engine::GameObject* tip = view_->GalleryContentTip.Get();
  if (!tip) return;
  // A second tap closes the tip early. Each time it opens, the full kTipSeconds start again.
  if (tip->ActiveSelf()) return HideTip();
  tip->SetActive(true);
  xxGalleryContentTipViewCountDown = kTipSeconds;
  // The tip's children are placed after the tip has been switched on; a layout without the group
  // or its LayoutGroup skips this.
  if (engine::GameObject* group = view_->TipContentGroup.Get())
    if (auto* layout = group->GetComponent<engine::LayoutGroup>()) layout->PlaceChildren();
}

void GalleryXmasAlbumWindow::OnClickShare() {
  if (!OwnsAnyCard(_model)) return OnClickInfo();
  // The tip goes before the preview opens, so it is not still showing when the player comes back.
  HideTip();
  if (bell_) XmasBellActivityBI::ViewCards();
  else XmasSnowActivityBI::ViewCards();
  GalleryXmasPreviewWindow::Open(bell_, _model);
}

// From an event, the back button does the same as the card package button and returns to that
// phase; from the gallery, it closes just this window.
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

GalleryXmasPreviewWindow::GalleryXmasPreviewWindow(bool bell) : bell_(bell) {
  if (bell) view_ = std::make_unique<XmasPreview2View>();
  else view_ = std::make_unique<XmasPreviewView>();
}

// The bool does not travel in the args: the path alone picks the variant, and the class for each
// path passes its own bool to the base constructor. Path and class must therefore agree.
UIWindow* GalleryXmasPreviewWindow::Open(bool bell, const std::shared_ptr<GalleryActivityModel>& model) {
  return UIManager::Instance()->OpenWindow(bell ? kBellPath : kSnowPath, UIWindowType::PopupTip, {model});
}

void GalleryXmasPreviewWindow::PrivateAwake() {
  view_->FindChildren(transform(), true);
  Wire(view_->ReturnButton.Get(), this, &GalleryXmasPreviewWindow::OnCloseClick);
  Wire(view_->ShareButton.Get(), this, &GalleryXmasPreviewWindow::OnClickShare);
}

void GalleryXmasPreviewWindow::OnOpenWindow(const Args& args) {
  _model = AlbumOfArgs(args);
  TweenOpen(view_->ROOT.Get());
  _cells = AttachCells<GalleryXmasCell>(view_->Cells, view_->Cells.size());
  if (!_model) return;
  // Missing cards keep their missing look; no new mark is cleared here.
  const auto& cards = _model->Cards();
  // Stops at the shorter of the two lists, so extra cards are not shown and extra cells stay as
  // laid out.
  for (size_t k = 0; k < cards.size() && k < _cells.size(); ++k)
    if (cards[k] && _cells[k]) _cells[k]->Init(cards[k], true);
}

void GalleryXmasPreviewWindow::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  TweenThenClose(this, view_->ROOT.Get());
}

void GalleryXmasPreviewWindow::OnClickShare() {
  if (closing_) return;
  closing_ = true;
  // Both values are copied before the close, which may destroy this window; the code after it
  // works from the locals alone.
  auto model = _model;
  const bool bell = bell_;
  CloseWindowWithinUIMgr(true, false);
  if (bell) XmasBellActivityBI::ShareGallery();
  else XmasSnowActivityBI::ShareGallery();
  ShareSeasonAlbum(bell ? "ShareXmas2" : "ShareXmas", model, false);
}

// Here a missing card shows its disabled state, whereas the Easter 2020 picture leaves the slot
// empty. Slots() sets the range: the bell picture has one slot and reads cards[0] at most, even
// when the album holds more.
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
// The macro turns the class name into the string that FindSeasonAlbum looks up, so each name here
// must match the `window` field of its row letter for letter. Renaming only one of them leaves the
// window without a row.
CORVANE_SEASON_ALBUM(GalleryEaster2022Controller)
CORVANE_SEASON_ALBUM(GalleryHalloween2020Controller)
CORVANE_SEASON_ALBUM(GalleryHalloween2021Controller)
#undef CORVANE_SEASON_ALBUM

class GalleryEaster2020Controller final : public GalleryEaster2020Window {};
class GalleryEaster2020PreviewController final : public GalleryEaster2020PreviewWindow {};

// `false` picks the snow phase, `true` the bell phase; the same holds for the preview classes
// below.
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
  int Slots() const override { return kXmasSnowShareCells; }
};
class XmasShare2Controller final : public GalleryXmasShare {
 public:
  // One slot, in step with the bell album, which shows only its first card.
  int Slots() const override { return 1; }
};

namespace {
// T is the component that fills the picture and must have a Refresh taking the album. The result
// is false when no rendered picture is known for the operation.
template <class T>
bool ShareWith(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  const ShareModel::RenderedShare* share = ShareModel::FindRenderedShare(operation);
  if (!share) return false;
  std::function<void(T*)> fill;
  // In debug, or without an album, `fill` stays empty and Refresh is not called. Otherwise the
  // lambda holds its own shared_ptr, so the album outlives the preview window that started the
  // share.
  if (!debug && model)
    fill = [model](T* c) {
      if (c) c->Refresh(*model);
    };
  return ShareModel::Instance()->ShareRenderedPicture<T>(*share, fill);
}
}  // namespace

// These names must stay in step with the cases in ShareSeasonAlbum; a new picture needs an entry
// in both.
bool IsSeasonAlbumShare(std::string_view operation) {
  return operation == "ShareEaster2020" || operation == "ShareXmas" || operation == "ShareXmas2";
}

bool ShareSeasonAlbum(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  // Makes sure the share classes are registered before a picture is rendered, even if no album
  // registration has run yet. Calling it again costs nothing.
  RegisterSeasonAlbums();
  if (operation == "ShareEaster2020") return ShareWith<GalleryEaster2020ShareController>(operation, model, debug);
  if (operation == "ShareXmas") return ShareWith<XmasShareController>(operation, model, debug);
  if (operation == "ShareXmas2") return ShareWith<XmasShare2Controller>(operation, model, debug);
  return false;
}

void RegisterSeasonAlbums() {
  // The static's initializer does the work, so it runs on the first call and later calls skip it.
  // All the classes are registered, but only the six album windows are also allowed as albums; the
  // previews and share pictures are not.
  static const bool registered = [] {
// Registers each class under its own spelling, so renaming a class also changes the name it is
// found by.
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
