/*
 * Runs the gallery's shop panel: it groups shop rows into tabs, fetches a tab's files when they
 * are missing and opens the chosen shop. OnOpenWindow builds the tab list and its cells, and
 * DelaySetState later gives each cell its type and download state. A tap goes through the carousel
 * to OnShopTabClick and HandleTap, which starts a download or calls SetSelectedShopType. Download
 * reports come back through listeners shared by the whole class, which outlive the panel and pass
 * them to the bound cell. ReleaseTabs gives the cells up once, on a destroying close or on
 * destruction.
 */
#include "gallery/ui/GalleryFunctionsListPanelController.h"

#include <algorithm>

#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "app/ObjectPoolManager.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "gallery/games/excavate/ExcavateWindows.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryShopCarousel.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

using ST = Config::Gallery::GalleryShopType;


// ---- the tab cell ----

GalleryFunctionsListPanelCellController* GalleryFunctionsListPanelCellController::Create(engine::Transform* parent) {
  auto* cell = ObjectPoolManager::Spawn<GalleryFunctionsListPanelCellController>(
      kLayout, parent ? parent->gameObject() : nullptr);
  if (!cell) return nullptr;
  // Setup does its work once per object, so whatever must be fresh on each reuse is reset after it
  // and not inside it.
  cell->Setup();
  // A pooled tab starts afresh: no index, type or result callback of its last panel.
  cell->ContentIndex = -1;
  cell->ShopType = Config::Gallery::GalleryShopType::None;
  cell->DownloadResult = nullptr;
  GalleryUi::SetActive(cell->_view.__DownloadStateTransform.Get(), "", false);
  cell->ShowProgress(0);
  return cell;
}

void GalleryFunctionsListPanelCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GalleryFunctionsListPanelCellController::Setup() {
  // A pooled cell comes through here on every spawn. Without this guard it would gain another
  // click listener each time, and one tap would fire several times.
  if (setUp_) return;
  setUp_ = true;
  UIRoot::LocalizePlainTexts(gameObject());
  _view.FindChildren(transform(), true);
  GalleryUi::SetActive(_view.__DownloadStateTransform.Get(), "", false);
  ShowProgress(0);
  // Wired once for the object's life; the carousel sets where the tap goes.
  engine::Ref<GalleryFunctionsListPanelCellController> self(this);
  if (auto* button = _view.Button.Get())
    button->onClick.Add([self] {
      // The index is read at the moment of the tap, because the cell is wired before it has one
      // and may get another on its next use.
      if (auto* c = self.Get(); c && c->onTap) c->onTap(c->ContentIndex);
    });
}

// Takes a rate from 0 to 1. The text drops the fraction, so 0.559 fills a little over half the bar
// and reads 55%.
void GalleryFunctionsListPanelCellController::ShowProgress(float rate) {
  if (auto* fill = _view.__ImageProgressImage.Get()) fill->SetFillAmount(rate);
  if (auto* text = _view.__TextProgressTextMesh.Get()) text->SetText(std::to_string(static_cast<int>(rate * 100)) + "%");
}

std::string GalleryFunctionsListPanelCellController::ProgressText() const {
  auto* text = _view.__TextProgressTextMesh.Get();
  return text ? text->GetText() : std::string();
}

float GalleryFunctionsListPanelCellController::ProgressFill() const {
  auto* fill = _view.__ImageProgressImage.Get();
  return fill ? fill->FillAmount() : 0.0f;
}

// Switches the cell's look only; the state that decides what a tap does lives in the listener.
// Downloading leaves the progress as it stands, so reports already shown are not wiped, while
// NeedDownload puts it back to 0. Other states are stored without touching the view.
void GalleryFunctionsListPanelCellController::SetShopState(DownloadContentState state) {
  _shopDownloadState = state;
  engine::Transform* download = _view.__DownloadStateTransform.Get();
  switch (state) {
    case DownloadContentState::NeedDownload:
      GalleryUi::SetActive(download, "", true);
      GalleryUi::SetActive(_view.__ButtonTransform.Get(), "", true);
      ShowProgress(0);
      break;
    case DownloadContentState::Downloading:
      GalleryUi::SetActive(download, "", true);
      GalleryUi::SetActive(_view.__ButtonTransform.Get(), "", false);
      break;
    case DownloadContentState::Downloaded:
      GalleryUi::SetActive(download, "", false);
      break;
    default:
      break;
  }
}

// The cell holds no shop data of its own: it asks the open panel for the icon and title at this
// index. If the panel can't be found, the index is still stored and the old look stays.
void GalleryFunctionsListPanelCellController::UpdateContent(int contentIndex) {
  ContentIndex = contentIndex;
  auto* panel = GalleryFunctionsListPanelController::GetUIWindow();
  if (!panel) return;
  const std::string icon = panel->GetShopTabAtlasName(contentIndex);
  for (engine::Image* image : {_view.__NormalImageImage.Get(), _view.__EnabledImageImage.Get()})
    if (image) image->SetSprite("UIGalleryCommonAtlas/UIGalleryCommonAtlas", icon);
  if (auto* title = _view.__TitleTextTextMesh.Get()) title->SetText(GalleryUi::Text(panel->GetShopTabName(contentIndex)));
}

void GalleryFunctionsListPanelCellController::OnDownloading(float fillAmount) { ShowProgress(fillAmount); }

void GalleryFunctionsListPanelCellController::OnDownloadFinished() {
  ShowProgress(1);
  // Passes the result to the panel's OnDownloadResult, which DelaySetState hooked up. The callback
  // is empty on a cell fresh from the pool, hence the check.
  if (DownloadResult) DownloadResult(ContentIndex, true);
  SetShopState(DownloadContentState::Downloaded);
}

void GalleryFunctionsListPanelCellController::OnDownloadResFailed() {
  ShowProgress(0);
  if (DownloadResult) DownloadResult(ContentIndex, false);
}

void GalleryFunctionsListPanelCellController::OnDownloadVersionFileFailed() { OnDownloadResFailed(); }

// ---- the class-wide download listener of a tab type ----

void GalleryFunctionsListPanelCellDownloadingListener::BindCell(GalleryFunctionsListPanelCellController* cell) {
  // Takes only a cell of the listener's own type, so the cell's ShopType must be set before this
  // call. A new cell replaces the earlier one, which is how a reopened panel picks up a running
  // download.
  if (cell && cell->ShopType == ShopType) _cell = cell;
}

void GalleryFunctionsListPanelCellDownloadingListener::OnDownloadVersionFileFailed() {
  // The state is the listener's own: it changes even when the tab is gone.
  if (ContentDownloadState == DownloadContentState::Downloading) ContentDownloadState = DownloadContentState::NeedDownload;
  if (auto* cell = _cell.Get()) cell->OnDownloadVersionFileFailed();
}

void GalleryFunctionsListPanelCellDownloadingListener::OnDownloadResFailed() {
  // Falls back to NeedDownload so that the next tap can start the download again.
  if (ContentDownloadState == DownloadContentState::Downloading) ContentDownloadState = DownloadContentState::NeedDownload;
  if (auto* cell = _cell.Get()) cell->OnDownloadResFailed();
}

void GalleryFunctionsListPanelCellDownloadingListener::OnDownloadFinished() {
  // Only a running download may move the state, so a repeated or late report leaves a settled
  // state as it is. The state changes before the cell is told, so code reached through the cell
  // already sees the new value.
  if (ContentDownloadState == DownloadContentState::Downloading) ContentDownloadState = DownloadContentState::Downloaded;
  if (auto* cell = _cell.Get()) cell->OnDownloadFinished();
}

void GalleryFunctionsListPanelCellDownloadingListener::OnDownloading(float rate) {
  if (auto* cell = _cell.Get()) cell->OnDownloading(rate);
}

// ---- class-wide state ----

std::map<ST, std::shared_ptr<GalleryFunctionsListPanelCellDownloadingListener>>&
GalleryFunctionsListPanelController::ShopState() {
  // Built on the first call and then shared by every panel, so a download begun in one panel is
  // still known to the next. Card bag and wheel start as downloaded because ShopRes lists no files
  // for them; the other three start as needing a download until DelaySetState looks for their
  // files.
  static std::map<ST, std::shared_ptr<Listener>> states = [] {
    std::map<ST, std::shared_ptr<Listener>> m;
    m[ST::CardBag] = std::make_shared<Listener>(ST::CardBag, DownloadContentState::Downloaded);
    m[ST::RotaryTable] = std::make_shared<Listener>(ST::RotaryTable, DownloadContentState::Downloaded);
    m[ST::Bingo] = std::make_shared<Listener>(ST::Bingo, DownloadContentState::NeedDownload);
    m[ST::LinkGame] = std::make_shared<Listener>(ST::LinkGame, DownloadContentState::NeedDownload);
    m[ST::ExcavateGame] = std::make_shared<Listener>(ST::ExcavateGame, DownloadContentState::NeedDownload);
    return m;
  }();
  return states;
}

const std::map<ST, std::vector<std::string>>& GalleryFunctionsListPanelController::ShopRes() {
  static const std::map<ST, std::vector<std::string>> res{
      {ST::Bingo, {"spriteatlas/gallerygoldcoingameatlas.ab", "ui/gallerygoldcoingame.ab"}},
      {ST::LinkGame, {"spriteatlas/gallerysameconnectionatlas.ab", "ui/gallerysameconnection.ab"}},
      {ST::ExcavateGame, {"spriteatlas/excavateatlas.ab", "ui/excavate.ab"}},
  };
  return res;
}

// A type without listed files counts as downloaded. Otherwise all its files must exist: bingo with
// its atlas present but its ui bundle missing still gives false.
bool GalleryFunctionsListPanelController::IsResDownloaded(ST type) {
  auto it = ShopRes().find(type);
  if (it == ShopRes().end()) return true;
  for (const auto& file : it->second)
    if (!CorvaneKit::Asset::FilePathTools::IsFileExists(file)) return false;
  return true;
}

// ---- the carousel's bank ----

int GalleryFunctionListPanelBank::GetListLength() const {
  auto* panel = Panel.Get();
  return panel ? static_cast<int>(panel->mShopList.size()) : 0;
}

// Left empty because each cell fetches its own icon and title from the panel by index; the bank
// only has to supply the length.
std::string GalleryFunctionListPanelBank::GetListContent(int) const { return std::string(); }

// ---- the panel ----

GalleryFunctionsListPanelController* GalleryFunctionsListPanelController::Open(int gt, int worldId, bool forbiddern) {
  GalleryModelManager::Instance()->SendGameEventAlbumCardShop();
  // The three arguments travel by position and exact type, and OnOpenWindow reads them back the
  // same way. Change the order or a type in both places together.
  return UIManager::Instance()->OpenWindow<GalleryFunctionsListPanelController>(
      kPath, UIWindowType::PopupTip, {std::any(gt), std::any(worldId), std::any(forbiddern)});
}

GalleryFunctionsListPanelController* GalleryFunctionsListPanelController::GetUIWindow() {
  return UIManager::Instance()->GetUIWindow<GalleryFunctionsListPanelController>(kPath);
}

void GalleryFunctionsListPanelController::PrivateAwake() {
  if (engine::GameObject* top = GalleryUi::Child(transform(), "GalleryFunctionsListPanel/TopContent")) {
    topBar_ = GalleryTopUIController::Create(top->transform());
    if (topBar_) topBar_->SetVisible(GalleryTopUIController::Coin);
  }
  _view.FindChildren(transform(), true);
  engine::Ref<GalleryFunctionsListPanelController> self(this);
  GalleryUi::OnClick(_view.__CloseButtonTransform.Get(), "", [self] {
    if (auto* w = self.Get()) w->OnBtnClose();
  });
  // Stays off while the panel is open; OnCloseWindow turns it on again.
  engine::Input::SetMultiTouchEnabled(false);
}

const std::vector<std::shared_ptr<Config::BagShopConfig>>* GalleryFunctionsListPanelController::Rows(ST type,
                                                                                                    int worldId) const {
  // Gives null for an unknown type, an unknown world or an empty list, so a caller with a non-null
  // result may use front() directly. The pointer leads into mShopListConfigs and is good only
  // until OnOpenWindow rebuilds that map.
  auto t = mShopListConfigs.find(type);
  if (t == mShopListConfigs.end()) return nullptr;
  auto w = t->second.find(worldId);
  return w == t->second.end() || w->second.empty() ? nullptr : &w->second;
}

void GalleryFunctionsListPanelController::OnOpenWindow(const Args& objs) {
  // These values stay when an argument is missing or has another type, since any_cast on a pointer
  // gives null instead of throwing.
  int gt = -1, worldId = -1;
  bool forbiddern = false;
  if (objs.size() > 0)
    if (auto* v = std::any_cast<int>(&objs[0])) gt = *v;
  if (objs.size() > 1)
    if (auto* v = std::any_cast<int>(&objs[1])) worldId = *v;
  if (objs.size() > 2)
    if (auto* v = std::any_cast<bool>(&objs[2])) forbiddern = *v;
  mShopList.clear();
  mShopListConfigs.clear();
  const int current = ClientMgr::Instance()->CurrWorldId;
  for (const auto& row : GalleryUtils::GetBagShopConfigs(gt)) {
    if (!row) continue;
    // A row with a negative world counts for the current one: with world 2 current, a row marked
    // -1 is filed under 2, next to the rows that name world 2 themselves.
    const int world = row->WorldId() < 0 ? current : row->WorldId();
    mShopListConfigs[row->GalleryShopType()][world].push_back(row);
    // Each type gets one tab, placed where it first appears: rows of bingo, card bag and bingo
    // again give the tabs bingo, card bag.
    if (std::find(mShopList.begin(), mShopList.end(), row->GalleryShopType()) == mShopList.end())
      mShopList.push_back(row->GalleryShopType());
  }
  // A tab needs a row of the current world for its icon, title and selection.
  std::erase_if(mShopList, [&](ST type) {
    if (Rows(type, current)) return false;
    engine::Debug::LogWarning("gallery shop tab " + Config::Gallery::GalleryShopTypeName(type) +
                              " has no row for world " + std::to_string(current) + "; left out");
    return true;
  });
  engine::Transform* content = _view.__ContentTransform.Get();
  GalleryShopCarousel* carousel = Carousel();
  engine::Ref<GalleryFunctionsListPanelController> self(this);
  // The tab list has to be final by now, because the bank reports its size as the carousel's
  // length. Bank and tap listener are both in place before the first box is added.
  if (content && carousel) {
    auto* bank = content->gameObject()->AddComponent<GalleryFunctionListPanelBank>();
    bank->Panel = this;
    carousel->SetBank(bank);
    carousel->AddBoxTapListener([self](int index) {
      if (auto* w = self.Get()) w->OnShopTabClick(index);
    });
  } else {
    engine::Debug::LogError("gallery shop panel: no tab row in \"Gallery/GalleryFunctionsListPanel\"");
  }
  for (std::size_t k = 0; k < mShopList.size(); ++k) {
    auto* cell = GalleryFunctionsListPanelCellController::Create(content ? content : transform());
    if (!cell) continue;
    // Named after its shop type, so each tab can be found by name.
    cell->gameObject()->SetName("GalleryShopTab" + Config::Gallery::GalleryShopTypeName(mShopList[k]));
    Boxes.emplace_back(cell);
    if (carousel) {
      carousel->AddBox(cell, cell);
    } else {
      // Without a carousel the panel numbers the cell itself. A cell left at -1 would be skipped
      // by DelaySetState and never found by FindCell.
      cell->ContentIndex = static_cast<int>(k);
      cell->UpdateContent(cell->ContentIndex);
    }
  }
  if (mShopList.empty()) return;
  // With the flag set the panel opens with its tabs but no shop chosen. Otherwise the first tab's
  // shop opens at once, and a world of -1 stands for the current one.
  if (!forbiddern) SetSelectedShopType(mShopList.front(), worldId);
}

void GalleryFunctionsListPanelController::Update() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  CheckCardGuide();
  CheckSpinGuide();
  CheckCardPackageSelectWorld();
  // Nothing else offers the bingo tab's step, and the bingo help steps wait for it.
  CheckBingoCellGuider();
  // Put off to the end of the frame because DelaySetState passes over cells that have no index
  // yet. The Ref covers a panel that goes away in between.
  StartRoutine(CommonUtils::EndOfFrameWork([self = engine::Ref<GalleryFunctionsListPanelController>(this)] {
    if (auto* w = self.Get()) w->DelaySetState();
  }));
}

void GalleryFunctionsListPanelController::DelaySetState() {
  for (const auto& ref : Boxes) {
    auto* cell = ref.Get();
    if (!cell || cell->ContentIndex < 0 || cell->ContentIndex >= static_cast<int>(mShopList.size())) continue;
    const ST type = mShopList[static_cast<std::size_t>(cell->ContentIndex)];
    // Has to come before BindCell below, which refuses a cell whose type differs from the
    // listener's.
    cell->ShopType = type;
    auto it = ShopState().find(type);
    if (it == ShopState().end()) {
      // A type outside the five tabs needs no download.
      cell->SetShopState(DownloadContentState::Downloaded);
      continue;
    }
    Listener& listener = *it->second;
    // The order of these checks matters. Files on disk win over whatever state was remembered,
    // then a download still running from an earlier panel is tied to the new cell, and anything
    // else asks for a download, even if it was marked as downloaded before.
    if (IsResDownloaded(type)) {
      listener.ContentDownloadState = DownloadContentState::Downloaded;
    } else if (listener.ContentDownloadState == DownloadContentState::Downloading) {
      listener.BindCell(cell);
    } else {
      listener.ContentDownloadState = DownloadContentState::NeedDownload;
    }
    cell->SetShopState(listener.ContentDownloadState);
    engine::Ref<GalleryFunctionsListPanelController> self(this);
    cell->DownloadResult = [self](int index, bool ok) {
      if (auto* w = self.Get()) w->OnDownloadResult(index, ok);
    };
  }
}

// Matches on the cell's own index and not on its place in Boxes, since Boxes is shorter than the
// tab list when a cell could not be created.
GalleryFunctionsListPanelCellController* GalleryFunctionsListPanelController::FindCell(int index) const {
  for (const auto& ref : Boxes)
    if (auto* cell = ref.Get(); cell && cell->ContentIndex == index) return cell;
  return nullptr;
}

void GalleryFunctionsListPanelController::OnShopTabClick(int index) {
  UIRoot* ui = UIRoot::Instance();
  engine::GameObject* shield = ui ? ui->Shield.Get() : nullptr;
  // With no shield to raise, the tap is handled on the spot. Otherwise the shield goes up now, the
  // tap is handled at the end of the frame and the shield drops a frame later.
  if (!shield) {
    HandleTap(index);
    return;
  }
  shield->SetActive(true);
  engine::Ref<GalleryFunctionsListPanelController> self(this);
  engine::Ref<engine::GameObject> shieldRef(shield);
  // Run by the UI root, which outlives the panel, so the shield always drops.
  ui->StartRoutine(CommonUtils::EndOfFrameWork([self, index] {
    if (auto* w = self.Get()) w->HandleTap(index);
  }));
  ui->StartRoutine(CommonUtils::DelayFrameWork(1, [shieldRef] {
    if (auto* s = shieldRef.Get()) s->SetActive(false);
  }));
}

void GalleryFunctionsListPanelController::HandleTap(int index) {
  if (index < 0 || index >= static_cast<int>(mShopList.size())) return;
  const ST type = mShopList[static_cast<std::size_t>(index)];
  auto it = ShopState().find(type);
  if (it == ShopState().end()) {
    engine::Debug::LogError("OnShopTabClick-->shopType=" + Config::Gallery::GalleryShopTypeName(type));
    return;
  }
  Listener& listener = *it->second;
  // The listener's state decides, not the cell's. A tap during a running download falls to the
  // default case and does nothing, so the same files are not requested twice.
  switch (listener.ContentDownloadState) {
    case DownloadContentState::NeedDownload: {
      const bool offline =
          engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
          CorvaneKit::Asset::VersionManager::Instance()->OfflineMode();
      if (offline) {
        NoticeUIData data;
        data.DescString = GalleryUi::Text("&key.UI_no_internet_tips");
        NoticeController::OpenCommonConfirmWindow(std::move(data));
        return;
      }
      // Looked up before any state changes: without a cell the type stays at NeedDownload and can
      // be tapped again.
      GalleryFunctionsListPanelCellController* cell = FindCell(index);
      if (!cell) return;
      // Must be set before DownloadRes is called, because the listener's callbacks change the
      // state only from Downloading. A failure reported straight away would otherwise go unnoticed
      // by the state.
      listener.ContentDownloadState = DownloadContentState::Downloading;
      cell->SetShopState(DownloadContentState::Downloading);
      listener.BindCell(cell);
      auto res = ShopRes().find(type);
      // The shared listener is handed over, not the cell or the panel, so the download can finish
      // and record its result after the panel has closed.
      GalleryModelManager::Instance()->DownloadRes(it->second, res == ShopRes().end() ? std::vector<std::string>{}
                                                                                      : res->second,
                                                   Config::Gallery::GalleryShopTypeName(type));
      return;
    }
    case DownloadContentState::Downloaded:
      SetSelectedShopType(type, -1);
      return;
    default:
      return;
  }
}

void GalleryFunctionsListPanelController::OnDownloadResult(int index, bool result) {
  if (index < 0 || index >= static_cast<int>(mShopList.size())) return;
  auto it = ShopState().find(mShopList[static_cast<std::size_t>(index)]);
  // Writes only while the download still counts as running. When the report came through the
  // listener, the state has already moved on and this returns early, so the result is not applied
  // twice.
  if (it == ShopState().end() || it->second->ContentDownloadState != DownloadContentState::Downloading) return;
  it->second->ContentDownloadState = result ? DownloadContentState::Downloaded : DownloadContentState::NeedDownload;
}

// Starts again at the type's first row and opens its window. Card bag and wheel are filled from
// that row, and without one their window opens but is not initialised. The three games take
// nothing from the rows.
void GalleryFunctionsListPanelController::SetSelectedShopType(ST shopType, int worldId) {
  mSelectedShopType = shopType;
  mSelectedIndex = 0;
  if (worldId == -1) worldId = ClientMgr::Instance()->CurrWorldId;
  const auto* rows = Rows(shopType, worldId);
  const Config::BagShopConfig* row = rows ? rows->front().get() : nullptr;
  auto* configs = GalleryConfigManager::Instance();
  switch (shopType) {
    case ST::CardBag: {
      auto* shop = GalleryCardLotteryResultController::Open();
      mShopContent = shop;
      if (shop && row) shop->Init(configs->GetCardBagConfig(row->IdNum()), row->Times(), false, worldId);
      return;
    }
    case ST::RotaryTable: {
      auto* wheel = GallerySpinController::Open();
      mShopContent = wheel;
      if (wheel && row) wheel->Init(configs->GetRotaryTableConfig(row->IdNum()));
      return;
    }
    case ST::Bingo:
      mShopContent = GalleryGoldCoinGameUIController::Open();
      return;
    case ST::LinkGame:
      mShopContent = GallerySameConnectionUIController::Open();
      return;
    case ST::ExcavateGame:
      mShopContent = ExcavateMainUIController::Open();
      return;
    default:
      return;
  }
}

// Fills the shop window that is already open with the selected row instead of opening another.
// Both the window's class and the selected type must agree, so the games, which have no row to
// show, are left untouched.
void GalleryFunctionsListPanelController::RefreshShopContent(bool clear, int worldId) {
  if (worldId == -1) worldId = ClientMgr::Instance()->CurrWorldId;
  const auto* rows = Rows(mSelectedShopType, worldId);
  if (!rows) return;
  const int n = static_cast<int>(rows->size());
  // The index may come from a world with more rows, so it is held within this one: index 3 with
  // two rows gives 1. Rows never returns an empty list, so the upper bound is at least 0.
  const auto& row = (*rows)[static_cast<std::size_t>(std::clamp(mSelectedIndex, 0, n - 1))];
  auto* configs = GalleryConfigManager::Instance();
  if (auto* spin = dynamic_cast<GallerySpinController*>(mShopContent); spin && mSelectedShopType == ST::RotaryTable) {
    spin->Init(configs->GetRotaryTableConfig(row->IdNum()));
    return;
  }
  auto* cardShop = dynamic_cast<GalleryCardLotteryResultController*>(mShopContent);
  if (cardShop && mSelectedShopType == ST::CardBag)
    cardShop->Init(configs->GetCardBagConfig(row->IdNum()), row->Times(), clear, worldId);
}

void GalleryFunctionsListPanelController::TellSpinIndex(bool increased) {
  // Only the wheel is told about the index; for the other shops this does nothing. It is called
  // after the refresh, so the wheel already holds the new row's config.
  if (mSelectedShopType != ST::RotaryTable) return;
  if (auto* spin = dynamic_cast<GallerySpinController*>(mShopContent)) spin->SetSpinIndex(mSelectedIndex, increased ? 1 : 0);
}

void GalleryFunctionsListPanelController::IncreaseSelectedIndex(int worldId) {
  const auto* rows = Rows(mSelectedShopType, worldId == -1 ? ClientMgr::Instance()->CurrWorldId : worldId);
  const int n = rows ? static_cast<int>(rows->size()) : 0;
  // Wraps past the end: with three rows, index 2 goes to 0. With no rows n is 0 and the index also
  // becomes 0, after which the refresh finds nothing to show.
  mSelectedIndex = mSelectedIndex + 1 > n - 1 ? 0 : mSelectedIndex + 1;
  RefreshShopContent(false, worldId);
  TellSpinIndex(true);
}

void GalleryFunctionsListPanelController::DecreaseSelectedIndex(int worldId) {
  const auto* rows = Rows(mSelectedShopType, worldId == -1 ? ClientMgr::Instance()->CurrWorldId : worldId);
  const int n = rows ? static_cast<int>(rows->size()) : 0;
  // Wraps the other way: with three rows, index 0 goes to 2. The max keeps the index at 0 instead
  // of -1 when there are no rows.
  mSelectedIndex = mSelectedIndex - 1 < 0 ? std::max(0, n - 1) : mSelectedIndex - 1;
  RefreshShopContent(false, worldId);
  TellSpinIndex(false);
}

// Counts the worlds that have rows of this type, not the rows: two rows for world 1 and one for
// world 2 give 2.
int GalleryFunctionsListPanelController::GetShopChildSize(ST shopType) const {
  auto it = mShopListConfigs.find(shopType);
  return it == mShopListConfigs.end() ? 0 : static_cast<int>(it->second.size());
}

bool GalleryFunctionsListPanelController::IsLockState() const { return mShopContent && mShopContent->IsLockState(); }

void GalleryFunctionsListPanelController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  // A locked shop keeps the panel open. The sound comes first, so the tap is heard even when it is
  // refused.
  if (IsLockState()) return;
  if (mGalleryTopUIController) GalleryTopUIController::SetVisibleExcept(mGalleryTopUIController->transform(), true);
  CloseWindowWithinUIMgr(true, false);
  GalleryModelManager::Instance()->CheckCanAcceptReward();
  // The event carries a null card, so its listeners can't count on there being one.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>>(
      nullptr, GalleryEventNames::kGetNewCard));
}

void GalleryFunctionsListPanelController::OnCloseWindow(bool destroy) {
  // A window that is closed but kept alive holds on to its tabs; OnDestroy releases them later.
  if (destroy) ReleaseTabs();
  if (auto* main = GalleryUIController::GetUIWindow()) main->RefreshTopUI();
  engine::Input::SetMultiTouchEnabled(true);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<LeaderBoardTaskRewardChangeEvent>());
}

void GalleryFunctionsListPanelController::OnDestroy() {
  // Does nothing if a destroying close already gave the tabs up. It comes before the unload so
  // that assets used only by the tabs can go with it.
  ReleaseTabs();
  engine::Resources::UnloadUnusedAssets();
  UIWindow::OnDestroy();
}

// Runs while the window's tree still holds its tabs: on a destroying close,
// else on destruction.
void GalleryFunctionsListPanelController::ReleaseTabs() {
  // Both OnCloseWindow and OnDestroy may call this, and the flag lets only the first call act.
  // After the pool has shut down, nothing is handed back to it.
  if (tabsReleased_ || ObjectPoolManager::gShutdown) return;
  tabsReleased_ = true;
  // In low-capacity mode the cells are destroyed instead of kept for reuse, and the atlas with the
  // tab icons is unloaded too, unless the GalleryUIController window is still open.
  if (ObjectPoolManager::Instance().lowCap()) {
    GalleryFunctionsListPanelCellController::Clear();
    if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(GalleryUIController::kPath))
      if (CorvaneKit::Asset::ResourcesManager::HasInstance())
        CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(
            "UIGalleryCommonAtlas/UIGalleryCommonAtlas");
  } else {
    for (const auto& ref : Boxes)
      if (auto* cell = ref.Get()) ObjectPoolManager::Recycle(cell->gameObject());
  }
  // Carousel and Boxes both let go of the cells, since a recycled one may soon belong to another
  // panel.
  if (auto* carousel = Carousel()) carousel->ClearBoxes();
  Boxes.clear();
}

// Null when the view has no scroll transform or it lacks the component, so each caller checks the
// result.
GalleryShopCarousel* GalleryFunctionsListPanelController::Carousel() const {
  engine::Transform* list = _view.__ScrollViewTransform.Get();
  return list ? list->gameObject()->GetComponent<GalleryShopCarousel>() : nullptr;
}

// The first row of the current world stands for the whole tab, here and in GetShopTabName. An
// index outside the list gives an empty name.
std::string GalleryFunctionsListPanelController::GetShopTabAtlasName(int index) const {
  if (index < 0 || index >= static_cast<int>(mShopList.size())) return {};
  const auto* rows = Rows(mShopList[static_cast<std::size_t>(index)], ClientMgr::Instance()->CurrWorldId);
  return rows ? rows->front()->EntranceTyperRes() : std::string();
}

std::string GalleryFunctionsListPanelController::GetShopTabName(int index) const {
  if (index < 0 || index >= static_cast<int>(mShopList.size())) return {};
  const auto* rows = Rows(mShopList[static_cast<std::size_t>(index)], ClientMgr::Instance()->CurrWorldId);
  return rows ? rows->front()->EntranceTyperName() : std::string();
}

// ---- tab guides: the guider decides whether each is due; a tap on the tab selects it ----

GalleryGuides::Action GalleryFunctionsListPanelController::SelectAction(ST type) {
  // The action holds only a Ref, so a guide that fires after the panel is gone does nothing. The
  // current world is read when the action runs, not when it is made.
  engine::Ref<GalleryFunctionsListPanelController> self(this);
  return [self, type] {
    if (auto* w = self.Get()) w->SetSelectedShopType(type, ClientMgr::Instance()->CurrWorldId);
  };
}

// Goes from type to its place in the tab list and from there to the cell with that index. Null
// when the type has no tab or its cell is missing, and the guide checks pass that null on as it
// is.
engine::GameObject* GalleryFunctionsListPanelController::GetRectInShopTab(ST type) const {
  auto it = std::find(mShopList.begin(), mShopList.end(), type);
  if (it == mShopList.end()) return nullptr;
  const int k = static_cast<int>(it - mShopList.begin());
  for (const auto& ref : Boxes)
    if (auto* cell = ref.Get(); cell && cell->ContentIndex == k) return cell->gameObject();
  return nullptr;
}

void GalleryFunctionsListPanelController::ScrollToTarget(ST type) {
  engine::GameObject* tab = GetRectInShopTab(type);
  auto* carousel = Carousel();
  if (!tab || !carousel || !carousel->content) return;
  // The box's place among the shown boxes of the row.
  engine::RectTransform* content = carousel->content.Get();
  // Hidden children don't count towards the place: in a row of hidden A, shown B and shown C, the
  // tab C is centred as 1, not 2.
  for (int i = 0, shown = 0; i < content->ChildCount(); ++i) {
    engine::GameObject* child = content->GetChild(i)->gameObject();
    if (!child->ActiveSelf()) continue;
    if (child == tab) {
      carousel->CenterOn(shown);
      return;
    }
    ++shown;
  }
}

void GalleryFunctionsListPanelController::CheckCardGuide() {
  GalleryGuides::Get().StartGuiderOnLotteryWindow(*this, GetRectInShopTab(ST::CardBag), SelectAction(ST::CardBag));
}

void GalleryFunctionsListPanelController::CheckSpinGuide() {
  GalleryGuides::Get().StartGuiderOnSpin(*this, GetRectInShopTab(ST::RotaryTable), SelectAction(ST::RotaryTable));
}

void GalleryFunctionsListPanelController::CheckCardPackageSelectWorld() {
  GalleryGuides::Get().TryShowGalleryWorld2CardShopSelectWorldBefore(GetRectInShopTab(ST::CardBag),
                                                                     SelectAction(ST::CardBag));
}

void GalleryFunctionsListPanelController::CheckBingoCellGuider() {
  engine::Ref<GalleryFunctionsListPanelController> self(this);
  // Passes functions instead of the tab itself, so the guide looks the tab up when it needs it and
  // can scroll it into view. Each one copes with a panel that has closed by then.
  GalleryGuides::Get().StartGuiderOnBingoShpCell(
      *this,
      [self](int shopType) -> engine::GameObject* {
        auto* w = self.Get();
        return w ? w->GetRectInShopTab(static_cast<ST>(shopType)) : nullptr;
      },
      SelectAction(ST::Bingo), [self] {
        if (auto* w = self.Get()) w->ScrollToTarget(ST::Bingo);
      });
}

}  // namespace Corvane
