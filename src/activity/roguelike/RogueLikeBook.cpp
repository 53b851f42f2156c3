/*
 * Shows the event's buffs in a two-tab window, one tab for the owned buffs and one for the whole
 * buff table. Opening the window binds the layout, hides both lists and gives each its list
 * component; choosing a tab then shows one list and the matching titles. Each list filters the
 * buff table once when it starts and acts as its grid's data source and delegate. The grid asks it
 * for a recycled or new cell, then has it fill that cell just before it appears. Cells read
 * ownership history, descriptions and sprites from the event model, so the window keeps no buff
 * state of its own.
 */
#include "activity/roguelike/RogueLikeBook.h"

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookController, RogueLikeBuffBookController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookCellController, RogueLikeBuffBookCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookListController, RogueLikeBuffBookListController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookActiveTableViewController, RogueLikeBuffBookActiveTableViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookGalleryTableViewController,
                             RogueLikeBuffBookGalleryTableViewController);

namespace Corvane {

namespace ui = roguelike_ui;
using Config::RogueLike::RogueLikeBuffConfigManager;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }


// Reads the record's history of taken buffs, not the buffs now held. Without a record the answer
// is false, so a buff counts as never taken.
bool InHistory(int id) {
  auto record = M().GetStorage();
  return record && record->HistoryBuffs.Contains(id);
}


}  // namespace

// ---- window -----------------------------------------------------------------------------

RogueLikeBuffBookController* RogueLikeBuffBookController::Open(ToggleType tab) {
  // An empty folder means there is no layout path to build, so the result is null and callers must
  // check it.
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  auto* book = UIManager::Instance()->OpenWindow<RogueLikeBuffBookController>(folder + kLayout, UIWindowType::PopupTip);
  if (book) book->SetData(tab);
  return book;
}

// Must build the same path as Open, because the window is looked up by it.
RogueLikeBuffBookController* RogueLikeBuffBookController::GetWindow() {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<RogueLikeBuffBookController>(folder + kLayout);
}

RogueLikeBuffBookController::View::View() {
  const std::string toggles = "ROOT/BGGroup/BG/ToggleGroup/";
  Bind("ROOT", ROOT);
  Bind(toggles + "ToggleActive", ToggleActive);
  Bind(toggles + "ToggleActive/Background/__ActiveTitleText", ActiveTitleText);
  Bind(toggles + "ToggleActive/Background/Checkmark/__ActiveTitleText2", ActiveTitleText2);
  Bind(toggles + "ToggleGallery", ToggleGallery);
  Bind(toggles + "ToggleGallery/Background/__GalleryTitleText", GalleryTitleText);
  Bind(toggles + "ToggleGallery/Background/Checkmark/__GalleryTitleText2", GalleryTitleText2);
  Bind(kActiveList, ActiveList);
  Bind(kGalleryList, GalleryList);
  Bind("ROOT/BGGroup/BottomGroup/ExitButton", ExitButton);
}
bool RogueLikeBuffBookController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Binding comes first, since everything below reads the view's references. The callbacks capture a
// Ref instead of the raw pointer and check it on each call, so one that fires late finds null
// instead of a dead window.
void RogueLikeBuffBookController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<RogueLikeBuffBookController> self(this);
  ui::OnClick(_view.ExitButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  // Both lists start hidden; SetData later shows the one for the requested tab.
  ui::Show(_view.ActiveList.Get(), false);
  ui::Show(_view.GalleryList.Get(), false);
  if (engine::GameObject* active = _view.ActiveList.Get())
    active->GetOrAddComponent<RogueLikeBuffBookActiveTableViewController>();
  if (engine::GameObject* gallery = _view.GalleryList.Get())
    gallery->GetOrAddComponent<RogueLikeBuffBookGalleryTableViewController>();
  // The two tabs are one group (the layout's "ToggleGroup", their parent):
  // turning one on turns the other off, and both report the change.
  for (engine::Toggle* t : {_view.ToggleActive.Get(), _view.ToggleGallery.Get()}) {
    // A toggle that was not bound, or whose parent has no ToggleGroup, is left without a group.
    engine::Transform* parent = t ? t->transform()->Parent() : nullptr;
    if (auto* group = parent ? parent->gameObject()->GetComponent<engine::ToggleGroup>() : nullptr) t->SetGroup(group);
  }
  if (engine::Toggle* t = _view.ToggleActive.Get())
    t->onValueChanged.Add([self](bool v) {
      if (auto* w = self.Get()) w->OnClickActiveToggle(v);
    });
  if (engine::Toggle* t = _view.ToggleGallery.Get())
    t->onValueChanged.Add([self](bool v) {
      if (auto* w = self.Get()) w->OnClickGalleryToggle(v);
    });
}

void RogueLikeBuffBookController::OnOpenWindow(const Args& /*args*/) {
  if (engine::Transform* root = _view.ROOT.Get()) CommonUtils::TweenOpen(root);
}

void RogueLikeBuffBookController::SetData(ToggleType tab) {
  // A value cast from outside the enum is ignored and the current tab stays as it is.
  if (tab != ToggleType::Active && tab != ToggleType::Gallery) return;
  toggleType_ = tab;
  const bool gallery = tab == ToggleType::Gallery;
  engine::Toggle* on = (gallery ? _view.ToggleGallery : _view.ToggleActive).Get();
  engine::Toggle* off = (gallery ? _view.ToggleActive : _view.ToggleGallery).Get();
  // Both toggles are set without notice and the handlers run once each, so
  // lists and labels end consistent also when a toggle was already on.
  if (off) off->SetIsOnWithoutNotify(false);
  if (on) on->SetIsOnWithoutNotify(true);
  OnClickActiveToggle(!gallery);
  OnClickGalleryToggle(gallery);
}

// The titles get the negated value because ShowTitles expects true when the gallery is in front.
void RogueLikeBuffBookController::OnClickActiveToggle(bool value) {
  ui::Show(_view.ActiveList.Get(), value);
  ShowTitles(!value);
}

void RogueLikeBuffBookController::OnClickGalleryToggle(bool value) {
  ui::Show(_view.GalleryList.Get(), value);
  ShowTitles(value);
}

// `first` is true when the gallery tab is in front. Each tab has a title under its background and
// a second one under its checkmark, and exactly one of the two is shown. With the gallery in front
// these are ActiveTitleText and GalleryTitleText2. On a switch both toggle handlers pass the same
// value here, so their order does not matter.
void RogueLikeBuffBookController::ShowTitles(bool first) {
  ui::Show(_view.ActiveTitleText.Get(), first);
  ui::Show(_view.ActiveTitleText2.Get(), !first);
  ui::Show(_view.GalleryTitleText.Get(), !first);
  ui::Show(_view.GalleryTitleText2.Get(), first);
}

// The real close runs as the tween's callback, by which time the window may already be gone, hence
// the Ref. Without a ROOT there is nothing to animate and it closes at once.
void RogueLikeBuffBookController::OnCloseClick() {
  engine::Ref<RogueLikeBuffBookController> self(this);
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::Transform* root = _view.ROOT.Get())
    CommonUtils::TweenClose(root, close);
  else
    close();
}

// ---- cell -------------------------------------------------------------------------------

RogueLikeBuffBookCellView::RogueLikeBuffBookCellView() {
  Bind("BGNormal", BGNormal);
  Bind("BGNormal/__Buff", Buff);
  Bind("BGNormal/__Buff/__ImageBuff", ImageBuff);
  Bind("BGNormal/__BuffTitleText", BuffTitleText);
  Bind("BGNormal/__BuffDescribeText", BuffDescribeText);
  Bind("BGNormal/__MaskGroup", MaskGroup);
}

// Instantiated without a parent, so the caller owns the template and has to destroy it.
engine::GameObject* RogueLikeBuffBookCellController::GetTableViewCell() {
  engine::GameObject* tmpl = ui::Instantiate(kLayout, nullptr);
  if (tmpl) tmpl->SetActive(false);
  return tmpl;
}

void RogueLikeBuffBookCellController::OnCellCreated() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  // The view binds BGNormal as a Button, so the Image on the same object is fetched separately for
  // the level background.
  if (engine::Button* bg = view_.BGNormal.Get()) bgImage_ = bg->gameObject()->GetComponent<engine::Image>();
  engine::Ref<RogueLikeBuffBookCellController> self(this);
  ui::OnClick(view_.BGNormal.Get(), [self] {
    if (auto* c = self.Get()) c->OnClick();
  });
}

// Runs again whenever the grid reuses the cell, so the mask, sprites and texts are all set anew. A
// null row returns early and leaves the old visuals in place, while OnClick then does nothing.
void RogueLikeBuffBookCellController::SetData(std::shared_ptr<Config::RogueLike::Buff> row,
                                              RogueLikeBuffBookController::ToggleType tab) {
  row_ = std::move(row);
  tab_ = tab;
  if (!row_) return;
  // Only the gallery masks; in the active tab this hides a mask left on.
  ui::Show(view_.MaskGroup.Get(), tab_ == RogueLikeBuffBookController::ToggleType::Gallery && !InHistory(row_->Id()));
  M().SetBuffSprite(row_.get(), view_.ImageBuff.Get(), false);
  M().SetBuffBgSprite(row_.get(), view_.Buff.Get(), false);
  // The buff level picks both the text key and the background sprite: level 2 gives
  // "RogueLikeBuffBookLevelQuality2" here and "UI_RogueLikeBuffBook_BG_Level2" below.
  ui::SetText(view_.BuffDescribeText.Get(), ui::Loc("RogueLikeBuffBookLevelQuality" + std::to_string(row_->BuffLevel())));
  ui::SetText(view_.BuffTitleText.Get(), ui::Loc(row_->BuffName()));
  SetEventSprite(bgImage_.Get(), kLevelBg + std::to_string(row_->BuffLevel()));
}

void RogueLikeBuffBookCellController::OnClick() {
  if (!row_) return;
  // Decided by the history alone, whichever tab the cell is in.
  const std::string text = InHistory(row_->Id()) ? M().GetBuffDes(*row_) : ui::Loc("UI_upgrade_locked_text");
  if (TipBoxController* tip = TipBoxController::Open()) tip->ShowTipMsg(text, transform(), 0, 0);
}

// ---- lists ------------------------------------------------------------------------------

void RogueLikeBuffBookListController::Start() {
  const auto& all = RogueLikeBuffConfigManager::Instance().BuffList;
  BuffList.clear();
  // A missing table is replaced by an empty vector, so the loop simply does not run.
  for (const auto& row : all ? *all : std::vector<std::shared_ptr<Config::RogueLike::Buff>>{}) {
    if (!row) continue;
    if (tab == RogueLikeBuffBookController::ToggleType::Gallery || M().GetHaveBuffCount(row->Id()) >= 1)
      BuffList.push_back(row);
  }
  // The leading :: is required, because inside Corvane the name ui is an alias of roguelike_ui.
  auto* grid = gameObject()->GetOrAddComponent<::ui::TableGridView>();
  // An empty active list leaves the grid unset; the gallery is always set up.
  const bool gallery = tab == RogueLikeBuffBookController::ToggleType::Gallery;
  if (BuffList.empty() && !gallery) return;
  grid->SetDataSource(this);
  grid->SetDelegate(this);
  grid->ReloadData();
  // An empty gallery has no cell 0 to scroll to.
  if (!BuffList.empty()) grid->ScrollToCell(0);
}

// The template has no parent, so it does not go away with the list and is destroyed here.
void RogueLikeBuffBookListController::OnDestroy() {
  if (tmpl_) engine::Destroy(tmpl_);
  tmpl_ = nullptr;
}

int RogueLikeBuffBookListController::NumberOfCells(::ui::TableGridView&) { return static_cast<int>(BuffList.size()); }
float RogueLikeBuffBookListController::CellSize(::ui::TableGridView&, int) { return kCellSize; }
int RogueLikeBuffBookListController::CellsPerRow(::ui::TableGridView&) { return kPerRow; }
::ui::GridRowAlignment RogueLikeBuffBookListController::PartialRowAlignment(::ui::TableGridView&) {
  // Affects a last row that is not full: 7 buffs at 3 per row give rows of 3, 3 and 1, the single
  // cell placed at the start.
  return ::ui::GridRowAlignment::Start;
}

::ui::TableGridCell* RogueLikeBuffBookListController::CellForIndex(::ui::TableGridView& view, int /*index*/) {
  // The index is not needed, as any cell fits any row and CellWillAppear fills it. The reuse key
  // here must equal the one given to CreateCell, or recycled cells would not be found.
  if (::ui::TableGridCell* reused = view.DequeueReusableCell(RogueLikeBuffBookCellController::kLayout)) return reused;
  // Loaded on first need and kept for later cells; a failed load leaves null and is tried again on
  // the next call.
  if (!tmpl_) tmpl_ = RogueLikeBuffBookCellController::GetTableViewCell();
  return view.CreateCell<RogueLikeBuffBookCellController>(tmpl_, RogueLikeBuffBookCellController::kLayout);
}

void RogueLikeBuffBookListController::CellWillAppear(::ui::TableGridView&, ::ui::TableGridCell& cell, int index) {
  if (index < 0 || index >= static_cast<int>(BuffList.size())) return;
  if (auto* c = dynamic_cast<RogueLikeBuffBookCellController*>(&cell)) c->SetData(BuffList[index], tab);
}

}  // namespace Corvane
