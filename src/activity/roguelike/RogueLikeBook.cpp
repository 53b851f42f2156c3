#include "activity/roguelike/RogueLikeBook.h"

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookController, RogueLikeBuffBookController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookCellController, RogueLikeBuffBookCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuffBookListController, RogueLikeBuffBookListController);

namespace Corvane {

namespace ui = roguelike_ui;
using Config::RogueLike::RogueLikeBuffConfigManager;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

constexpr const char* kToggles = "ROOT/BGGroup/BG/ToggleGroup/";
constexpr const char* kActiveText = "ROOT/BGGroup/BG/ToggleGroup/ToggleActive/Background/__ActiveTitleText";
constexpr const char* kActiveText2 =
    "ROOT/BGGroup/BG/ToggleGroup/ToggleActive/Background/Checkmark/__ActiveTitleText2";
constexpr const char* kGalleryText = "ROOT/BGGroup/BG/ToggleGroup/ToggleGallery/Background/__GalleryTitleText";
constexpr const char* kGalleryText2 =
    "ROOT/BGGroup/BG/ToggleGroup/ToggleGallery/Background/Checkmark/__GalleryTitleText2";

bool InHistory(int id) {
  auto record = M().GetStorage();
  return record && record->HistoryBuffs.Contains(id);
}

engine::Toggle* ToggleOf(engine::GameObject* root, const char* name) {
  engine::GameObject* go = ui::Find(root, std::string(kToggles) + name);
  return go ? go->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

// ---- window -----------------------------------------------------------------------------

RogueLikeBuffBookController* RogueLikeBuffBookController::Open(ToggleType tab) {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  auto* book = UIManager::Instance()->OpenWindow<RogueLikeBuffBookController>(folder + kLayout, UIWindowType::PopupTip);
  if (book) book->SetData(tab);
  return book;
}

RogueLikeBuffBookController* RogueLikeBuffBookController::GetWindow() {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<RogueLikeBuffBookController>(folder + kLayout);
}

void RogueLikeBuffBookController::PrivateAwake() {
  engine::Ref<RogueLikeBuffBookController> self(this);
  ui::OnClick(gameObject(), "ROOT/BGGroup/BottomGroup/ExitButton", [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  ui::Show(gameObject(), kActiveList, false);
  ui::Show(gameObject(), kGalleryList, false);
  if (engine::GameObject* active = ui::Find(gameObject(), kActiveList))
    active->GetOrAddComponent<RogueLikeBuffBookListController>()->tab = ToggleType::Active;
  if (engine::GameObject* gallery = ui::Find(gameObject(), kGalleryList))
    gallery->GetOrAddComponent<RogueLikeBuffBookListController>()->tab = ToggleType::Gallery;
  if (engine::Toggle* t = ToggleOf(gameObject(), "ToggleActive"))
    t->onValueChanged.Add([self](bool v) {
      if (auto* w = self.Get()) w->OnClickActiveToggle(v);
    });
  if (engine::Toggle* t = ToggleOf(gameObject(), "ToggleGallery"))
    t->onValueChanged.Add([self](bool v) {
      if (auto* w = self.Get()) w->OnClickGalleryToggle(v);
    });
}

void RogueLikeBuffBookController::OnOpenWindow(const Args& /*args*/) {
  if (engine::GameObject* root = ui::Find(gameObject(), "ROOT")) CommonUtils::TweenOpen(root->transform());
}

void RogueLikeBuffBookController::SetData(ToggleType tab) {
  if (tab != ToggleType::Active && tab != ToggleType::Gallery) return;
  toggleType_ = tab;
  const bool gallery = tab == ToggleType::Gallery;
  engine::Toggle* on = ToggleOf(gameObject(), gallery ? "ToggleGallery" : "ToggleActive");
  engine::Toggle* off = ToggleOf(gameObject(), gallery ? "ToggleActive" : "ToggleGallery");
  // Both toggles are set without notice and the handlers run once each, so
  // lists and labels end consistent also when a toggle was already on.
  if (off) off->SetIsOnWithoutNotify(false);
  if (on) on->SetIsOnWithoutNotify(true);
  OnClickActiveToggle(!gallery);
  OnClickGalleryToggle(gallery);
}

void RogueLikeBuffBookController::OnClickActiveToggle(bool value) {
  ui::Show(gameObject(), kActiveList, value);
  const bool first = !value;
  ui::Show(gameObject(), kActiveText, first);
  ui::Show(gameObject(), kActiveText2, !first);
  ui::Show(gameObject(), kGalleryText, !first);
  ui::Show(gameObject(), kGalleryText2, first);
}

void RogueLikeBuffBookController::OnClickGalleryToggle(bool value) {
  ui::Show(gameObject(), kGalleryList, value);
  const bool first = value;
  ui::Show(gameObject(), kActiveText, first);
  ui::Show(gameObject(), kActiveText2, !first);
  ui::Show(gameObject(), kGalleryText, !first);
  ui::Show(gameObject(), kGalleryText2, first);
}

void RogueLikeBuffBookController::OnCloseClick() {
  engine::Ref<RogueLikeBuffBookController> self(this);
  auto close = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::GameObject* root = ui::Find(gameObject(), "ROOT"))
    CommonUtils::TweenClose(root->transform(), close);
  else
    close();
}

// ---- cell -------------------------------------------------------------------------------

void RogueLikeBuffBookCellController::OnCellCreated() {
  engine::Ref<RogueLikeBuffBookCellController> self(this);
  ui::OnClick(gameObject(), "BGNormal", [self] {
    if (auto* c = self.Get()) c->OnClick();
  });
}

void RogueLikeBuffBookCellController::SetData(std::shared_ptr<Config::RogueLike::Buff> row,
                                              RogueLikeBuffBookController::ToggleType tab) {
  row_ = std::move(row);
  tab_ = tab;
  if (!row_) return;
  ui::Show(gameObject(), "BGNormal/__MaskGroup",
           tab_ == RogueLikeBuffBookController::ToggleType::Gallery && !InHistory(row_->Id()));
  ui::SetText(gameObject(), "BGNormal/__BuffDescribeText",
              ui::Loc("RogueLikeBuffBookLevelQuality" + std::to_string(row_->BuffLevel())));
  ui::SetText(gameObject(), "BGNormal/__BuffTitleText", ui::Loc(row_->BuffName()));
}

void RogueLikeBuffBookCellController::OnClick() {
  if (!row_) return;
  const std::string text = InHistory(row_->Id()) ? M().GetBuffDes(*row_) : ui::Loc("UI_upgrade_locked_text");
  if (TipBoxController* tip = TipBoxController::Open()) tip->ShowTipMsg(text, transform(), 0, 0);
}

// ---- lists ------------------------------------------------------------------------------

void RogueLikeBuffBookListController::Start() {
  const auto& all = RogueLikeBuffConfigManager::Instance().BuffList;
  BuffList.clear();
  for (const auto& row : all ? *all : std::vector<std::shared_ptr<Config::RogueLike::Buff>>{}) {
    if (!row) continue;
    if (tab == RogueLikeBuffBookController::ToggleType::Gallery || M().GetHaveBuffCount(row->Id()) >= 1)
      BuffList.push_back(row);
  }
  auto* grid = gameObject()->GetOrAddComponent<::ui::TableGridView>();
  if (BuffList.empty()) return;
  grid->SetDataSource(this);
  grid->SetDelegate(this);
  grid->ReloadData();
  grid->ScrollToCell(0);
}

void RogueLikeBuffBookListController::OnDestroy() {
  if (tmpl_) engine::Destroy(tmpl_);
  tmpl_ = nullptr;
}

int RogueLikeBuffBookListController::NumberOfCells(::ui::TableGridView&) { return static_cast<int>(BuffList.size()); }
float RogueLikeBuffBookListController::CellSize(::ui::TableGridView&, int) { return kCellSize; }
int RogueLikeBuffBookListController::CellsPerRow(::ui::TableGridView&) { return kPerRow; }
::ui::GridRowAlignment RogueLikeBuffBookListController::PartialRowAlignment(::ui::TableGridView&) {
  return ::ui::GridRowAlignment::Start;
}

::ui::TableGridCell* RogueLikeBuffBookListController::CellForIndex(::ui::TableGridView& view, int /*index*/) {
  if (::ui::TableGridCell* reused = view.DequeueReusableCell(RogueLikeBuffBookCellController::kLayout)) return reused;
  if (!tmpl_) {
    tmpl_ = ui::Instantiate(RogueLikeBuffBookCellController::kLayout, nullptr);
    if (tmpl_) tmpl_->SetActive(false);
  }
  return view.CreateCell<RogueLikeBuffBookCellController>(tmpl_, RogueLikeBuffBookCellController::kLayout);
}

void RogueLikeBuffBookListController::CellWillAppear(::ui::TableGridView&, ::ui::TableGridCell& cell, int index) {
  if (index < 0 || index >= static_cast<int>(BuffList.size())) return;
  if (auto* c = dynamic_cast<RogueLikeBuffBookCellController*>(&cell)) c->SetData(BuffList[index], tab);
}

}  // namespace Corvane
