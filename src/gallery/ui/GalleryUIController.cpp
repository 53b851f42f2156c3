/*
 * Runs the gallery window: album tabs, a strip of world toggles, red points and the jump to the
 * card packages. When the window is created, it wires its buttons, tabs and world strip. Each
 * opening then builds the restaurant albums at once and leaves puzzle, achievement and activity
 * albums until their tab is first switched on. Tab changes and world taps meet in SelectWorld,
 * which filters cells by m_ToggleGalleryType, so that field must be set before the call. Cells
 * come from object pools and go back when the window is released, so each cell must accept being
 * bound again. Engine objects are held through Refs that are checked before use.
 */
#include "gallery/ui/GalleryUIController.h"

#include <algorithm>
#include <optional>

#include "analytics/RMBI.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryAlbumCells.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryListCells.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"

namespace Corvane {

using G = Config::Gallery::GalleryType;
using K = Config::Gallery::GalleryCardType;
using BiEventRM9 = RMBI::BiEventRM9;

namespace {

GalleryModelManager* Model() { return GalleryModelManager::Instance(); }

using View = GalleryUIView;
// An album tab: its toggle, its red point and its list, as fields of the view.
struct Tab {
  // The type is the lookup key. The fields after it are member pointers, not objects: they are
  // resolved with _view.*(tab.field), so a single constant table works for any window's view.
  G type;
  engine::Ref<engine::Transform> View::*tab;
  engine::Ref<engine::Toggle> View::*toggle;
  engine::Ref<engine::Transform> View::*redPoint;
  engine::Ref<engine::Transform> View::*list;
};
// The order matters: UpdateRedPoint addresses entries 0, 2, 3 and 4 by index. Moving a row without
// changing those indexes would light the wrong tab's red point.
constexpr Tab kTabs[] = {
    {G::RESTAURANT, &View::__ToggleRestaurantsTransform, &View::__ToggleRestaurantsToggle,
     &View::__RedPointRestaurantsTransform, &View::__ScrollViewRestaurantsTransform},
    {G::NPC, &View::__ToggleNPCTransform, &View::__ToggleNPCToggle, &View::__RedPointNPCTransform,
     &View::__ScrollViewNPCTransform},
    {G::ACHIEVEMENT, &View::__ToggleAchievementTransform, &View::__ToggleAchievementToggle,
     &View::__RedPointAchievementTransform, &View::__ScrollViewAchievementTransform},
    {G::PUZZLE, &View::__TogglePuzzleTransform, &View::__TogglePuzzleToggle, &View::__RedPointPuzzleTransform,
     &View::__ScrollViewPuzzleTransform},
    {G::ACTIVITY, &View::__ToggleHolidayTransform, &View::__ToggleHolidayToggle, &View::__RedPointHolidayTransform,
     &View::__ScrollViewHolidayTransform},
};
// Returns null for a gallery type without a tab, so callers test the result before they use its
// fields.
const Tab* TabOf(G t) {
  for (const Tab& tab : kTabs)
    if (tab.type == t) return &tab;
  return nullptr;
}

// Takes a Ref to any component type and switches the object that carries it. An empty Ref is
// skipped, so a layout may lack the part.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

engine::Transform* Or(engine::Transform* t, engine::Transform* fallback) { return t ? t : fallback; }

// The limit is strict: a player at level 1150 sends nothing, one at 1151 does.
void SendIfLevel(BiEventRM9::GameEventType type, const std::string& data1 = {}) {
  if (ClientMgr::Instance()->MaxLevel() > 1150) RMBI::SendGameEvent(type, data1);
}

// Searches every world's restaurants and returns the first whose static data names this room. Null
// means that no restaurant owns the room, which BuildAlbumCells uses to drop restaurant albums but
// not achievement albums.
std::shared_ptr<RestaurantModel> RestaurantOfRoom(int room) {
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& r : world->Restaurants)
      if (r && r->StaticData && r->StaticData->MapRoom() == room) return r;
  }
  return nullptr;
}

// World 0 is the "all worlds" entry of the strip, so it counts as unlocked without asking
// ClientMgr.
bool WorldUnlocked(int worldId) { return worldId == 0 || ClientMgr::Instance()->IsWorldUnlocked(worldId); }

}  // namespace

// ---- album cell ----

void GalleryAlbumCellController::Init(std::shared_ptr<RestaurantModel> restaurant,
                                      std::shared_ptr<Config::RewardConfig> row) {
  // The data is replaced before the wiring check below, so a reused cell's existing tap handler
  // opens the new album.
  Restaurant = std::move(restaurant);
  Row = std::move(row);
  if (!Row) return;
  // Puzzle albums are counted by puzzle type; the others need gallery type, room and card type
  // together, because one room can have albums of several card types.
  const int owned = Row->GalleryType() == G::PUZZLE
                        ? Model()->CurrentPuzzleCards(Row->GalleryPuzzleType())
                        : Model()->CurrentCards(Row->GalleryType(), Row->GalleryMapRoom(), Row->GalleryCardType());
  std::string name = GalleryUi::Text(Row->RestaurantName());
  // Restaurant albums add the card type to the name, which tells apart albums that share a
  // restaurant.
  if (Row->GalleryType() == G::RESTAURANT)
    name += " - " + GalleryConfigManager::Instance()->GetCardTypeLocalizedName(Row->GalleryCardType());
  GalleryUi::SetText(transform(), "__NameText", name);
  // Written as owned over target: 3 cards of 9 reads "3/9".
  GalleryUi::SetText(transform(), "__CountText", std::to_string(owned) + "/" + std::to_string(Row->TotalTarget()));
  // A pooled cell is bound again on reuse: its tap is wired once.
  if (wired_) return;
  wired_ = true;
  // The handler captures the cell, not the row, and OnClick reads Row at tap time. That is why one
  // wiring is enough for all later bindings.
  engine::Ref<GalleryAlbumCellController> self(this);
  GalleryUi::OnClick(transform(), "", [self] {
    if (auto* c = self.Get()) c->OnClick();
  });
}

void GalleryAlbumCellController::OnClick() {
  if (!Row) return;
  GalleryUi::PlaySound("sfx_button_s");
  // Puzzle albums open through a callback registered in GalleryListCells, which may be empty; the
  // other types open the restaurant album window directly.
  if (Row->GalleryType() != G::PUZZLE) {
    GalleryRestaurantsUIController::Open(Row->GalleryMapRoom(), Row);
  } else if (const auto& open = GalleryListCells::Instance().openPuzzleAlbum) {
    open(Row);
  } else {
    engine::Debug::LogError("GalleryUI: the puzzle album window is not installed");
  }
}

// ---- world toggle ----

void GalleryUIWorldSelectToggleController::Setup() {
  // Runs its body once per toggle. A second pass would add another click listener, and each tap
  // would then select the world twice.
  if (setUp_) return;
  setUp_ = true;
  _view.FindChildren(transform(), true);
  engine::Ref<GalleryUIWorldSelectToggleController> self(this);
  if (auto* button = _view.RootButton.Get())
    button->onClick.Add([self] {
      if (auto* t = self.Get()) t->OnClick();
    });
}

void GalleryUIWorldSelectToggleController::Init(int worldId) {
  Setup();
  worldId_ = worldId;
  // Without a config row for the world, the texts keep what the layout gave them.
  if (auto row = GalleryConfigManager::Instance()->GetPictureWorldTypeConfig(worldId)) {
    const std::string title = GalleryUi::Text(row->PictureWorldName());
    for (const auto* text : {&_view.__TitleTextTextMesh, &_view.__TitleTextTextMesh_84e591b2,
                             &_view.__TitleTextTextMesh_95f6a2c3, &_view.__TitleTextTextMesh_a607b3d4})
      GalleryUi::SetPlainText(text->Get(), title);
  }
  // World 2 alone has a guide that points at its toggle, so the other toggles start no routine.
  if (worldId == 2) StartRoutine(CheckGuider());
}

// Waits for the end of the frame before it asks for the scroll, then waits 0.55 seconds so the
// strip can glide before the guide points at the toggle. The guide's callback selects the world
// first and then starts the card package guide, in that order.
engine::Routine GalleryUIWorldSelectToggleController::CheckGuider() {
  co_await engine::EndOfFrame{};
  GalleryGuides& guides = GalleryGuides::Get();
  if (guides.IsShouldShowGalleryWorld2Guider())
    if (auto* main = GalleryUIController::GetUIWindow()) main->ScrollWorldSelectTo(this);
  co_await engine::WaitForSeconds{0.55};
  engine::Ref<GalleryUIWorldSelectToggleController> self(this);
  guides.TryShowGalleryWorld2SelectWorldGuide(gameObject(), [self] {
    auto* toggle = self.Get();
    if (!toggle) return;
    toggle->OnToggleValueChanged(true);
    if (auto* main = GalleryUIController::GetUIWindow()) main->CheckGalleryWorld2CardPackageGuide();
  });
}

// Stores the state, then activates the group whose name ShownGroup returns and turns the other
// three off. Groups absent from the layout are skipped.
void GalleryUIWorldSelectToggleController::Select(bool value) {
  select_ = value;
  const std::string shown = ShownGroup();
  const std::pair<const char*, const engine::Ref<engine::Transform>*> groups[] = {
      {"__NormalIconGroup", &_view.__NormalIconGroupTransform},
      {"__SelectIconGroup", &_view.__SelectIconGroupTransform},
      {"__DisableIconGroup", &_view.__DisableIconGroupTransform},
      {"__DisableSeletIconGroup", &_view.__DisableSeletIconGroupTransform}};
  for (const auto& [name, group] : groups)
    if (auto* t = group->Get()) t->gameObject()->SetActive(shown == name);
}

// Combines two conditions into one group name. An unlocked, selected world gives
// "__SelectIconGroup"; a locked, selected one gives "__DisableSeletIconGroup". World 0 never
// reaches the disabled pair. The lock is read on each call, so a newly unlocked world changes its
// look at the next Select.
std::string GalleryUIWorldSelectToggleController::ShownGroup() const {
  const bool unlocked = WorldUnlocked(worldId_);
  if (unlocked) return select_ ? "__SelectIconGroup" : "__NormalIconGroup";
  return select_ ? "__DisableSeletIconGroup" : "__DisableIconGroup";
}

void GalleryUIWorldSelectToggleController::SetRedPoint(bool visible) {
  if (auto* t = _view.__RedPointTransform.Get()) t->gameObject()->SetActive(visible);
}

// Reads the object's own active flag rather than a stored value, so it agrees with the last
// SetRedPoint. A missing red point reads as false.
bool GalleryUIWorldSelectToggleController::RedPoint() const {
  auto* t = _view.__RedPointTransform.Get();
  return t && t->gameObject()->ActiveSelf();
}

void GalleryUIWorldSelectToggleController::OnClick() {
  if (auto* main = GalleryUIController::GetUIWindow()) {
    main->SelectWorld(worldId_);
    GalleryUi::PlaySound("sfx_gallery_switch");
  }
  // The bounce plays on every tap.
  if (engine::Transform* t = _view.RootTransform.Get()) {
    // Grows to 1.2 in 0.06 seconds and returns to 1 in 0.05, about 0.11 seconds in all.
    auto seq = engine::Sequence::Create();
    seq.Then(engine::ScaleTo(t, 1.2f, 0.06f)).Then(engine::ScaleTo(t, 1.f, 0.05f)).BindTo(t);
  }
}

// Does the same selection as a tap but without the bounce; the world 2 guide calls it with true. A
// change to off is ignored, since the newly chosen world does the work.
void GalleryUIWorldSelectToggleController::OnToggleValueChanged(bool value) {
  if (!value) return;
  if (auto* main = GalleryUIController::GetUIWindow()) {
    main->SelectWorld(worldId_);
    GalleryUi::PlaySound("sfx_gallery_switch");
  }
}

// ---- the window ----

GalleryUIController* GalleryUIController::GetUIWindow() {
  return UIManager::Instance()->GetUIWindow<GalleryUIController>(kPath);
}

// Null when the type has no tab or the layout has no such toggle; callers must check.
engine::Toggle* GalleryUIController::TabToggle(G t) const {
  const Tab* tab = TabOf(t);
  return tab ? (_view.*(tab->toggle)).Get() : nullptr;
}

// One-time wiring, done before OnOpenWindow fills the window with albums. Listeners added here
// must not be added again on opening.
void GalleryUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // Remembers the image's starting colour, which OnRefresh needs to tell the shown state from the
  // hidden one and to restore it.
  if (auto* image = _view.Image.Get()) _color = image->color;
  engine::Ref<GalleryUIController> self(this);
  if (auto* close = _view.__closeBtnButton.Get())
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnBtnClose();
    });
  if (auto* pack = _view.__cardPackageBtnButton.Get())
    pack->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnBtnCardPackage();
    });
  if (engine::Transform* bar = _view.__GalleryTopUITransform.Get()) {
    _galleryTopUIController = GalleryTopUIController::AddTo(bar->gameObject());
    if (auto* rect = bar->gameObject()->rectTransform()) rect->anchoredPosition = {kTopBarX, kTopBarY};
    if (_galleryTopUIController) _galleryTopUIController->SetVisible(GalleryTopUIController::DebrisBlue);
  }
  // The restaurant tab is the starting tab, so the model and the blue fragment bar are set to
  // match it before any tab change has fired.
  Model()->biGalleryType = static_cast<int>(G::RESTAURANT);
  // The tabs form one group; each tab's list shows while its tab is on.
  engine::GameObject* groupObject = GalleryUi::Child(_view.ROOTTransform.Get(), "ToggleGroup");
  // The group is found by child name. Without it, the toggles still get their list listeners but
  // are not tied to one another here.
  auto* group = groupObject ? groupObject->GetComponent<engine::ToggleGroup>() : nullptr;
  for (const Tab& tab : kTabs) {
    engine::Toggle* toggle = (_view.*(tab.toggle)).Get();
    if (!toggle) continue;
    if (group) toggle->SetGroup(group);
    // The list's Ref is copied into the listener, which outlives this loop pass.
    engine::Ref<engine::Transform> list = _view.*(tab.list);
    toggle->onValueChanged.Add([list](bool on) { Show(list, on); });
  }
  // World 0 (all worlds) first, then every world in ascending id.
  std::vector<int> worlds{0};
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels())
    if (world) worlds.push_back(world->WorldId());
  // Sorting starts after the first element so that 0 stays in front: {0, 3, 1, 2} becomes {0, 1,
  // 2, 3}.
  std::sort(worlds.begin() + 1, worlds.end());
  // The strip stops at its ends and glides to a toggle.
  ScrollViewScrollToTarget* glide = nullptr;
  if (auto* view = _view.ScrollViewScrollRect.Get()) {
    view->movementType = engine::ScrollRect::Movement::Clamped;
    glide = view->gameObject()->GetOrAddComponent<ScrollViewScrollToTarget>();
  }
  engine::Transform* strip = _view.ScrollViewScrollRectContent.Get();
  // The toggle layout stays in the resource manager's cache (released when memory is low).
  auto* res = CorvaneKit::Asset::ResourcesManager::Instance();
  // Toggles are stored in strip order, and the left and right buttons rely on it: they step to the
  // neighbouring index, not to the next world id.
  for (int id : worlds) {
    engine::GameObject* go = res->InstantiateLayout(GalleryUIWorldSelectToggleController::kLayout,
                                                    strip ? strip->gameObject() : gameObject());
    // A layout that gives no object leaves that world out of the strip, so an index in
    // m_WorldSelectToggles need not match an index in worlds.
    if (!go) continue;
    UIRoot::LocalizePlainTexts(go);
    auto* toggle = go->AddComponent<GalleryUIWorldSelectToggleController>();
    toggle->Init(id);
    m_WorldSelectToggles.emplace_back(toggle);
    if (glide) glide->AddCells(go->rectTransform());
  }
  if (auto* left = _view.LeftButtonButton.Get())
    left->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnLeftClick();
    });
  if (auto* right = _view.RightButtonButton.Get())
    right->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnRightClick();
    });
}

GalleryConfigManager* GalleryUIController::_configManager() const { return GalleryConfigManager::Instance(); }

void GalleryUIController::InitGallery(engine::Transform* content,
                                      std::vector<engine::Ref<GalleryAlbumCellController>>& list, G type,
                                      const char* path) {
  BuildAlbumCells(content, list, type, path, false);
}

void GalleryUIController::InitGalleryAchievement(engine::Transform* content,
                                                 std::vector<engine::Ref<GalleryAlbumCellController>>& list, G type,
                                                 const char* path) {
  BuildAlbumCells(content, list, type, path, true);
}

// Shared builder for restaurant and achievement albums: it sorts the store, spawns one pooled cell
// per matching row, binds it, and links cells that share a map. The achievement flag picks the
// cell class and permits albums without a restaurant.
void GalleryUIController::BuildAlbumCells(engine::Transform* content,
                                          std::vector<engine::Ref<GalleryAlbumCellController>>& list, G type,
                                          const char* path, bool achievement) {
  // The store's list itself is sorted: later readers (the puzzle tab, the
  // stage claims) walk it in this order.
  auto& rows = _configManager()->RewardConfigs;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    // Null rows go last and two nulls compare as equal, which keeps the ordering strict as the
    // sort requires.
    if (!a || !b) return static_cast<bool>(a) && !b;
    const bool aa = a->GalleryType() == G::ACHIEVEMENT, ba = b->GalleryType() == G::ACHIEVEMENT;
    // Achievements come before all other types, then ids ascend. For example, restaurant 3,
    // achievement 9 and restaurant 1 end up as achievement 9, restaurant 1, restaurant 3.
    if (aa != ba) return aa;
    return a->ID() < b->ID();
  });
  if (rows.empty()) {
    engine::Debug::LogWarning(achievement ? "InitGalleryAchievement, reward config null"
                                          : "InitGallery, reward config null");
    return;
  }
  for (const auto& row : rows) {
    if (!row || row->GalleryType() != type) continue;
    auto restaurant = RestaurantOfRoom(row->GalleryMapRoom());
    // The general achievement album has no restaurant; a restaurant album needs one.
    if (!achievement && !restaurant) continue;
    engine::GameObject* go = ObjectPoolManager::Spawn(path, content ? content->gameObject() : gameObject());
    if (!go) continue;
    // A pooled cell may have been switched off by SelectWorld's filter in its earlier use, so it
    // is turned on explicitly.
    go->SetActive(true);
    UIRoot::LocalizePlainTexts(go);
    // GetOrAdd reuses the controller that a recycled object already carries; adding a second one
    // would leave two controllers on the same cell.
    GalleryAlbumCellController* cell = nullptr;
    if (achievement)
      cell = go->GetOrAddComponent<GalleryAchievementCellController>();
    else
      cell = go->GetOrAddComponent<GalleryRestaurantCellController>();
    cell->Init(restaurant, row);
    list.emplace_back(cell);
  }
  PairAlbumCells(list);
}

// Puzzle albums have no restaurant, so their cells are bound with null. The rows are walked in the
// store's order, which building the restaurant albums on opening has already sorted.
void GalleryUIController::InitPuzzleCells() {
  engine::Transform* content = Or(_view.__ScrollViewPuzzleScrollRectContent.Get(), transform());
  for (const auto& row : _configManager()->GetRewardConfigs()) {
    if (!row || row->GalleryType() != G::PUZZLE) continue;
    engine::GameObject* go = ObjectPoolManager::Spawn(PuzzlePath, content->gameObject());
    if (!go) continue;
    go->SetActive(true);
    UIRoot::LocalizePlainTexts(go);
    GalleryAlbumCellController* cell = nullptr;
    // A registered factory may supply its own cell class. If there is none, or it returns null,
    // the plain album cell is used.
    if (auto& puzzle = GalleryListCells::Instance().addPuzzleCell) cell = puzzle(go);
    if (!cell) cell = go->GetOrAddComponent<GalleryAlbumCellController>();
    cell->Init(nullptr, row);
    _puzzleCells.emplace_back(cell);
  }
}

void GalleryUIController::PairAlbumCells(std::vector<engine::Ref<GalleryAlbumCellController>>& list) {
  // Two cells of one restaurant map share a download: the one that started it
  // passes its progress to the other.
  auto mapOf = [](GalleryRestaurantCellController* c) {
    return c && c->Restaurant && c->Restaurant->StaticData ? std::optional<int>(c->Restaurant->StaticData->MapId())
                                                           : std::nullopt;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto* cell = dynamic_cast<GalleryRestaurantCellController*>(list[i].Get());
    const auto map = mapOf(cell);
    // Cells without a map, and those linked from the other side already, are skipped. With maps 7,
    // 8, 7 the first pass links cells 0 and 2 both ways, cell 1 finds no partner, and cell 2 is
    // passed over.
    if (!map || cell->RestaurantDownloadingListenerOfSameRestaurant.Get()) continue;
    for (std::size_t j = 0; j < list.size(); ++j) {
      if (j == i) continue;
      auto* other = dynamic_cast<GalleryRestaurantCellController*>(list[j].Get());
      if (mapOf(other) != map) continue;
      cell->RestaurantDownloadingListenerOfSameRestaurant = other;
      other->RestaurantDownloadingListenerOfSameRestaurant = cell;
      break;
    }
  }
}

void GalleryUIController::InitShelf(const std::vector<std::shared_ptr<Config::CardConfig>>& cardConfigs,
                                    engine::Transform* tf_ScrollView, engine::Toggle* toggle) {
  if (!tf_ScrollView) return;
  _npcShelf = tf_ScrollView->gameObject()->GetOrAddComponent<GalleryCardsShelfController>();
  _npcShelf->Init(cardConfigs, toggle);
}

// Called on every change of a lazy tab, off as well as on, so it first checks that the tab is on.
// Puzzle and achievement tabs count as built once their list has a cell; a build that made none is
// tried again the next time.
void GalleryUIController::BuildLazyTab(G type) {
  engine::Toggle* toggle = TabToggle(type);
  if (!toggle || !toggle->IsOn()) return;
  auto contentOf = [this](const engine::Ref<engine::Transform>& content) { return Or(content.Get(), transform()); };
  if (type == G::ACTIVITY && !activityTabBuilt_) {
    // Set before the fill, so a tab that is validly empty, or has no filler registered, is not
    // built again on each visit.
    activityTabBuilt_ = true;
    auto& fill = GalleryListCells::Instance().fillActivityTab;
    if (!fill) {
      engine::WarnSeamUnfilled("GalleryListCells::fillActivityTab", "the event-album tab stays empty");
      return;
    }
    for (GalleryEventAlbumCell& made : fill(contentOf(_view.__ScrollViewHolidayScrollRectContent))) {
      if (!made.cell) continue;
      _activityCells.emplace_back(made.cell);
      GalleryGuides::Get().StartGuiderOnGalleryActivityCell(*this, made.cell, made.albumType, std::move(made.onClick));
    }
  } else if (type == G::PUZZLE && _puzzleCells.empty())
    InitPuzzleCells();
  else if (type == G::ACHIEVEMENT && _achievementCells.empty()) {
    InitGalleryAchievement(contentOf(_view.__ScrollViewAchievementScrollRectContent), _achievementCells, G::ACHIEVEMENT,
                           AchievementPath);
    // Fewer than two albums: the guide does not start (it would mark its step unseen).
    GalleryAlbumCellController* second = _achievementCells.size() > 1 ? _achievementCells[1].Get() : nullptr;
    if (!second) return;
    engine::Ref<GalleryAlbumCellController> cell(second);
    GalleryGuides::Get().StartGuiderOn1stSubAchievement(*this, second->gameObject(), [cell] {
      if (auto* c = cell.Get()) c->OnClick();
    });
  }
}

// Runs on opening and again when the lottery closes. It points at the first cell in list order, so
// the restaurant albums must have been built before it is called.
void GalleryUIController::StartFirstRestaurantGuide() {
  // Without a restaurant album the guide does not start.
  GalleryAlbumCellController* first = _cells.empty() ? nullptr : _cells.front().Get();
  if (!first) return;
  engine::Ref<GalleryAlbumCellController> cell(first);
  GalleryGuides::Get().StartGuiderOn1stRestaurant(*this, first->gameObject(), [cell] {
    if (auto* c = cell.Get()) c->OnClick();
  });
}

namespace {
// The first descendant with that name, depth first.
engine::GameObject* FindDescendant(engine::GameObject* go, std::string_view name) {
  // Accepts null, so the caller can pass a missing button straight in. The start object itself is
  // not tested, and a child is checked before its own subtree.
  if (!go) return nullptr;
  for (const auto& child : go->Children()) {
    if (child->Name() == name) return child.get();
    if (auto* found = FindDescendant(child.get(), name)) return found;
  }
  return nullptr;
}
}  // namespace

void GalleryUIController::CheckGalleryWorld2CardPackageGuide() { StartRoutine(World2CardPackageGuide()); }

// Starts after the current frame ends, then points at the image inside the button rather than at
// the button itself. The callback acts as a tap on the card package button.
engine::Routine GalleryUIController::World2CardPackageGuide() {
  co_await engine::EndOfFrame{};
  engine::Ref<GalleryUIController> self(this);
  GalleryGuides::Get().TryShowGalleryWorld2CardPackageGuide(
      FindDescendant(_view.__cardPackageBtnTransform ? _view.__cardPackageBtnTransform->gameObject() : nullptr,
                     "cardPackageImage"), [self] {
        if (auto* w = self.Get()) w->OnBtnCardPackage();
      });
}

// The restaurant albums come first because their build sorts the reward rows and the
// first-restaurant guide needs a cell. Listeners follow, then guides, and last the initial tab,
// world and red points.
void GalleryUIController::OnOpenWindow(const Args&) {
  open_ = true;
  engine::Transform* root = transform();
  InitGallery(Or(_view.__ScrollViewRestaurantsScrollRectContent.Get(), root), _cells, G::RESTAURANT, RestaurantPath);
  // Puzzle and activity points get their real state from UpdateRedPoint below. The NPC point is
  // not set there, so it stays hidden after this.
  for (G t : {G::NPC, G::PUZZLE, G::ACTIVITY})
    if (const Tab* tab = TabOf(t)) Show(_view.*(tab->redPoint), false);
  // The NPC shelf follows its tab by itself.
  InitShelf(_configManager()->GetCardConfigs(G::NPC, -1).value_or(std::vector<std::shared_ptr<Config::CardConfig>>{}),
            _view.__ScrollViewNPCTransform.Get(), TabToggle(G::NPC));
  // A tab's build listener is added before its change listener, so it runs first.
  for (G t : {G::PUZZLE, G::ACHIEVEMENT, G::ACTIVITY})
    if (engine::Toggle* toggle = TabToggle(t)) {
      // The order is needed because OnToggleChange ends in SelectWorld, which filters the
      // achievement cells; they must already exist on the first visit. BuildLazyTab checks the
      // toggle itself, so the listener ignores the passed value.
      engine::Ref<GalleryUIController> self(this);
      toggle->onValueChanged.Add([self, t](bool) {
        if (auto* w = self.Get()) w->BuildLazyTab(t);
      });
    }
  auto* bus = EventDispatcher::Instance();
  engine::Ref<GalleryUIController> self(this);
  // Opening and closing an album share one handler. Each token is kept with its event name, since
  // OnCloseWindow needs both to remove the listener.
  for (const char* name : {GalleryEventNames::kAlbumWindowOpen, GalleryEventNames::kAlbumWindowClose})
    tokens_.emplace_back(name, bus->AddEventListener(name, [self](BaseEvent& e) {
      if (auto* w = self.Get()) w->OnRefresh(e);
    }));
  tokens_.emplace_back(GalleryEventNames::kLotteryClosed,
                       bus->AddEventListener(GalleryEventNames::kLotteryClosed, [self](BaseEvent& e) {
                         if (auto* w = self.Get()) w->OnLotteryClosed(e);
                       }));
  for (G t : {G::ACHIEVEMENT, G::PUZZLE, G::RESTAURANT, G::NPC, G::ACTIVITY})
    if (engine::Toggle* toggle = TabToggle(t))
      toggle->onValueChanged.Add([self, t](bool on) {
        // A switch of tabs also reports the old tab going off; only the tab going on may change
        // the current type.
        if (auto* w = self.Get(); w && on) w->OnToggleChange(t);
      });
  GalleryGuides& guides = GalleryGuides::Get();
  engine::Transform* pack = _view.__cardPackageBtnTransform.Get();
  guides.StartGuiderSayHow2Play(*this, pack ? pack->gameObject() : nullptr, [self] {
    if (auto* w = self.Get()) w->OnBtnCardPackage();
  });
  StartFirstRestaurantGuide();
  guides.StartGuiderAchievementClickTab(*this, TabToggle(G::ACHIEVEMENT));
  guides.StartGuiderActivityClickTab(*this, TabToggle(G::ACTIVITY));
  if (!guides.HasAchievementCard() && WorldGuideManager::Instance()->IsFinished(111082))
    Model()->CheckCanAcceptReward();
  // Must precede SelectWorld, which reads this field to decide which cells to filter.
  m_ToggleGalleryType = G::RESTAURANT;
  UpdateToggleBackground(G::RESTAURANT);
  SelectWorld(ClientMgr::Instance()->CurrWorldId);
  UpdateRedPoint();
  // The points were refreshed just now, so the next refresh is due a full second later.
  redPointClock_ = 0;
  SendIfLevel(BiEventRM9::GAME_EVENT_ACHIEVEMENT_COMPLETE_1STAR);
}

void GalleryUIController::Update() {
  if (!open_) return;
  redPointClock_ += engine::Time::DeltaTime();
  if (redPointClock_ >= 1.0) {
    // Subtracting keeps the remainder instead of losing it: 0.99 plus a 0.03 frame gives 1.02, one
    // refresh, and 0.02 carried over. After a long frame the backlog is worked off at one refresh
    // per frame.
    redPointClock_ -= 1.0;
    UpdateRedPoint();
  }
}

// Brings the top bar, tab backgrounds, model and cells in line with the new tab. Restaurants show
// blue fragments, puzzles red ones, and the other tabs pass 0 to show none. It selects the
// player's current world again, so a world picked on the previous tab is not carried over.
void GalleryUIController::OnToggleChange(G t) {
  if (_galleryTopUIController) {
    if (t == G::RESTAURANT) _galleryTopUIController->SetVisible(GalleryTopUIController::DebrisBlue);
    else if (t == G::PUZZLE) _galleryTopUIController->SetVisible(GalleryTopUIController::DebrisRed);
    else if (t == G::NPC || t == G::ACHIEVEMENT || t == G::ACTIVITY) _galleryTopUIController->SetVisible(0);
  }
  m_ToggleGalleryType = t;
  UpdateToggleBackground(t);
  Model()->biGalleryType = static_cast<int>(t);
  SendIfLevel(BiEventRM9::GAME_EVENT_ALBUM_TAP_TAB, std::to_string(static_cast<int>(t)));
  SelectWorld(ClientMgr::Instance()->CurrWorldId);
}

// Applies the current tab's counters again without touching the world selection or sending a tab
// event.
void GalleryUIController::RefreshTopUI() {
  if (!_galleryTopUIController) return;
  const G t = m_ToggleGalleryType;
  if (t == G::RESTAURANT) _galleryTopUIController->SetVisible(GalleryTopUIController::DebrisBlue);
  else if (t == G::PUZZLE) _galleryTopUIController->SetVisible(GalleryTopUIController::DebrisRed);
  else if (t == G::NPC || t == G::ACHIEVEMENT || t == G::ACTIVITY) _galleryTopUIController->SetVisible(0);
}

// Each unselected tab shows its "Background" child and the selected one hides it.
void GalleryUIController::UpdateToggleBackground(G t) {
  for (const Tab& tab : kTabs) GalleryUi::SetActive((_view.*(tab.tab)).Get(), "Background", tab.type != t);
}

// Filters the current tab's cells, updates the strip's selection and refreshes the world red
// points. The strip is hidden on the NPC, puzzle and activity tabs, whose cells are not filtered
// here.
void GalleryUIController::SelectWorld(int worldId) {
  auto filter = [worldId](std::vector<engine::Ref<GalleryAlbumCellController>>& cells, const char* clip) {
    for (auto& ref : cells) {
      auto* cell = ref.Get();
      if (!cell || !cell->Row) continue;
      // The room's hundreds give its world: room 203 belongs to world 2. An id below 1 shows
      // everything. A room of -1 divides to 0, so such an album shows under "all worlds" and hides
      // when a real world is chosen.
      cell->gameObject()->SetActive(worldId < 1 || worldId == cell->Row->GalleryMapRoom() / 100);
      if (!cell->gameObject()->ActiveSelf()) continue;
      // Every shown cell appears again, from the clip's start.
      if (auto* animator = cell->gameObject()->GetComponent<engine::Animator>()) animator->Play(clip, 0.f);
    }
  };
  switch (m_ToggleGalleryType) {
    case G::RESTAURANT:
      Show(_view.__WorldSelectToggleGroupTransform, true);
      filter(_cells, RestaurantAppearClip);
      break;
    case G::ACHIEVEMENT:
      Show(_view.__WorldSelectToggleGroupTransform, true);
      filter(_achievementCells, AchievementAppearClip);
      break;
    case G::NPC:
    case G::PUZZLE:
    case G::ACTIVITY:
      Show(_view.__WorldSelectToggleGroupTransform, false);
      break;
    default:
      break;
  }
  auto* strip = _view.ScrollViewScrollRect.Get();
  for (auto& ref : m_WorldSelectToggles) {
    auto* toggle = ref.Get();
    if (!toggle) continue;
    toggle->Select(toggle->WorldId() == worldId);
    // Select without an argument reads the state just stored. Unselected toggles need no
    // scrolling.
    if (!toggle->Select() || !strip) continue;
    // A selected toggle not wholly inside the strip comes into view.
    const auto view = strip->gameObject()->rectTransform()->GetWorldCorners();
    const auto cell = toggle->gameObject()->rectTransform()->GetWorldCorners();
    // Corner 0 supplies the left edge and corner 2 the right. With a strip from 0 to 500, a toggle
    // from 450 to 550 sticks out on the right and is scrolled to, while one from 400 to 500 stays
    // put.
    if (view[0].x > cell[0].x || view[2].x < cell[2].x) ScrollWorldSelectTo(toggle);
  }
  UpdateWorldSelectRedPoint();
}

// Depends on the glide component that PrivateAwake adds to the strip; without it or without a
// target, nothing moves.
void GalleryUIController::ScrollWorldSelectTo(engine::RectTransform* rt) {
  engine::Transform* view = _view.ScrollViewTransform.Get();
  auto* glide = view ? view->gameObject()->GetComponent<ScrollViewScrollToTarget>() : nullptr;
  if (!glide || !rt) return;
  glide->ScrollTo(rt, 0.1f, 1);
}

void GalleryUIController::ScrollWorldSelectTo(GalleryUIWorldSelectToggleController* toggle) {
  if (toggle) ScrollWorldSelectTo(toggle->gameObject()->rectTransform());
}

// Moves the selection one toggle back in strip order. With worlds 0, 1, 2 and 1 selected, it
// selects 0; on the first toggle nothing changes except that the sound plays.
void GalleryUIController::OnLeftClick() {
  GalleryUi::PlaySound("sfx_button_s");
  for (std::size_t i = 0; i < m_WorldSelectToggles.size(); ++i) {
    auto* toggle = m_WorldSelectToggles[i].Get();
    if (!toggle || !toggle->Select()) continue;
    if (i > 0)
      if (auto* before = m_WorldSelectToggles[i - 1].Get()) SelectWorld(before->WorldId());
    return;
  }
}

void GalleryUIController::OnRightClick() {
  GalleryUi::PlaySound("sfx_button_s");
  for (std::size_t i = 0; i < m_WorldSelectToggles.size(); ++i) {
    auto* toggle = m_WorldSelectToggles[i].Get();
    if (!toggle || !toggle->Select()) continue;
    if (i + 1 < m_WorldSelectToggles.size())
      if (auto* after = m_WorldSelectToggles[i + 1].Get()) SelectWorld(after->WorldId());
    // Leaving here is essential: SelectWorld has just marked the next toggle as selected, so a
    // continuing loop would find it and run on to the last world.
    return;
  }
}

void GalleryUIController::SelectGalleryTap(G galleryType, int cardId, int worldId) {
  DelaySelectTap(galleryType, cardId, worldId);
}

void GalleryUIController::DelaySelectTap(G galleryType, int cardId, int worldId) {
  engine::Toggle* toggle = TabToggle(galleryType);
  if (!toggle) return;
  // Its listeners build the tab the first time and run the tab change.
  toggle->SetIsOn(true);
  // The card and world arguments matter for achievements alone; for the other tabs, switching is
  // all that is done.
  if (galleryType != G::ACHIEVEMENT) return;
  // Runs after the tab change, which selects the player's current world and would otherwise
  // override this choice. A negative id keeps that current world.
  if (worldId >= 0) SelectWorld(worldId);
  // The first album, in list order, that holds the card comes into view.
  auto holds = [cardId](GalleryAlbumCellController* cell) {
    std::vector<std::shared_ptr<Config::CardConfig>> cards;
    // A cell of another class leaves the card list empty, so it never counts as holding the card.
    if (auto* album = dynamic_cast<GalleryRestaurantCellController*>(cell)) cards = album->GetCardConfigs();
    return std::any_of(cards.begin(), cards.end(), [cardId](const auto& c) { return c && c->CardId() == cardId; });
  };
  for (auto& ref : _achievementCells) {
    auto* cell = ref.Get();
    if (!cell || !holds(cell)) continue;
    auto* view = _view.__ScrollViewAchievementScrollRect.Get();
    engine::Transform* content = _view.__ScrollViewAchievementScrollRectContent.Get();
    if (!view || !content) return;
    // Along the list's own axis (the layout's lists run vertically).
    CommonUtils::ScrollToTarget(content->gameObject()->rectTransform(), view, cell->gameObject()->rectTransform(), 10,
                                view->horizontal && !view->vertical ? 0 : 1);
    return;
  }
}

// Works out each tab's point from claimable rewards and unseen cards, then updates the world
// strip. It runs on opening and about once a second while the window is open. The costlier checks
// stop as soon as one condition holds.
void GalleryUIController::UpdateRedPoint() {
  // Tests the predicate on each known restaurant's room and ends at the first hit. Worlds,
  // restaurants and static data may be null and are skipped.
  auto walkRooms = [](auto pred) {
    for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
      if (!world) continue;
      for (const auto& r : world->Restaurants)
        if (r && r->StaticData && pred(r->StaticData->MapRoom())) return true;
    }
    return false;
  };
  GalleryModelManager* m = Model();
  bool restaurant = walkRooms([m](int room) {
    return m->IsHaveCanClaimReward(G::RESTAURANT, room, K::FOOD) || m->IsHaveCanClaimReward(G::RESTAURANT, room, K::MENU);
  });
  if (!restaurant) restaurant = m->HasAnyNewCard(G::RESTAURANT);
  bool achievement = walkRooms([m](int room) { return m->IsHaveCanClaimReward(G::ACHIEVEMENT, room, K::ACHIEVEMENT); });
  // The general achievement album uses room -1, which no walk over restaurants is meant to supply,
  // so it is asked for separately.
  if (!achievement) achievement = m->IsHaveCanClaimReward(G::ACHIEVEMENT, -1, K::ACHIEVEMENT);
  if (!achievement) achievement = m->HasAnyNewCard(G::ACHIEVEMENT);
  const bool puzzle = m->HasAnyAvailablePuzzleReward() || m->HasAnyNewCard(G::PUZZLE);
  const bool activity = m->HasAnyNewActivityCard();
  // Indexes follow kTabs: 0 restaurant, 2 achievement, 3 puzzle, 4 activity. Entry 1, the NPC tab,
  // is left out.
  Show(_view.*(kTabs[0].redPoint), restaurant);
  Show(_view.*(kTabs[2].redPoint), achievement);
  Show(_view.*(kTabs[3].redPoint), puzzle);
  Show(_view.*(kTabs[4].redPoint), activity);
  UpdateWorldSelectRedPoint();
}

// Reports what is on screen, not a fresh calculation, so the answer may be up to about a second
// old.
bool GalleryUIController::RedPointOf(G tab) const {
  const Tab* t = TabOf(tab);
  engine::Transform* point = t ? (_view.*(t->redPoint)).Get() : nullptr;
  return point && point->gameObject()->ActiveSelf();
}

void GalleryUIController::UpdateWorldSelectRedPoint() {
  const G t = m_ToggleGalleryType;
  // The strip is hidden on the remaining tabs, so its points are left as they were.
  if (t != G::RESTAURANT && t != G::ACHIEVEMENT) return;
  for (auto& ref : m_WorldSelectToggles) {
    auto* toggle = ref.Get();
    if (!toggle) continue;
    // Real worlds ask for new cards of their own. The "all worlds" toggle lights up solely on the
    // achievement tab, for a new card in the general album; on the restaurant tab its point is
    // turned off.
    if (toggle->WorldId() >= 1)
      toggle->SetRedPoint(Model()->HasAnyNewCardInWorld(t, toggle->WorldId(), K::None));
    else
      toggle->SetRedPoint(t == G::ACHIEVEMENT && Model()->HasNewCardInGeneralAchievement());
  }
}

// The guide is offered again here, since the opening attempt may have come while the lottery was
// still to be closed.
void GalleryUIController::OnLotteryClosed(BaseEvent&) { StartFirstRestaurantGuide(); }

// Flips the image between its saved colour and fully transparent on each album open or close
// event. Opening an album hides it and closing restores it, as long as the events alternate.
void GalleryUIController::OnRefresh(BaseEvent&) {
  auto* image = _view.Image.Get();
  if (!image) return;
  const engine::Color c = image->color;
  // Squared distance over the four channels; the 1e-10 limit allows a difference of about 0.00001.
  // With a saved colour of (1, 1, 1, 0.5), an unchanged image gives 0 and turns transparent; the
  // next event gives 3.25 and restores it.
  const float d = (c.r - _color.r) * (c.r - _color.r) + (c.g - _color.g) * (c.g - _color.g) +
                  (c.b - _color.b) * (c.b - _color.b) + (c.a - _color.a) * (c.a - _color.a);
  image->color = d < 1e-10f ? engine::Color(0, 0, 0, 0) : _color;
}

// Opens the card packages for the tab that is on. Achievements and restaurants pass the selected
// world, the other tabs pass world 1. With no tab on, it behaves as for restaurants.
void GalleryUIController::OnBtnCardPackage() {
  auto selectedWorld = [this] {
    for (auto& ref : m_WorldSelectToggles)
      if (auto* toggle = ref.Get(); toggle && toggle->Select()) {
        const int id = toggle->WorldId();
        auto world = ClientMgr::Instance()->GetWorldModel(id);
        // World 0 and locked worlds fall back to 1: an unlocked world 3 gives 3, a locked world 4
        // gives 1.
        return id >= 1 && world && world->IsUnlocked() ? id : 1;
      }
    return 1;
  };
  auto on = [this](G t) {
    engine::Toggle* toggle = TabToggle(t);
    return toggle && toggle->IsOn();
  };
  int gt = static_cast<int>(G::RESTAURANT);
  int world = 1;
  if (on(G::ACHIEVEMENT)) {
    gt = static_cast<int>(G::ACHIEVEMENT);
    world = selectedWorld();
  } else if (on(G::PUZZLE)) {
    gt = static_cast<int>(G::PUZZLE);
  } else if (on(G::NPC)) {
    gt = static_cast<int>(G::NPC);
  } else if (on(G::ACTIVITY)) {
    gt = static_cast<int>(G::ACTIVITY);
  } else {
    world = selectedWorld();
  }
  GalleryFunctionsListPanelController::Open(gt, world, true);
}

void GalleryUIController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

// Undoes what opening set up. The cells are released on a destroying close; otherwise they stay
// with the window.
void GalleryUIController::OnCloseWindow(bool destroy) {
  // Stops the red point updates and tells OnDestroy that the close has already run.
  open_ = false;
  if (destroy) ReleaseCells();
  Model()->biGalleryType = -1;
  GalleryGuides::Get().OnGalleryUIClosed();
  // The dispatcher may be gone during shutdown; then the tokens are just dropped.
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
  SendIfLevel(BiEventRM9::GAME_EVENT_ACHIEVEMENT_COMPLETE_1STAR_CLOSE);
}

// Covers a window destroyed without being closed first, so its listeners are still removed. After
// a destroying close, the second ReleaseCells finds the cell lists empty.
void GalleryUIController::OnDestroy() {
  if (open_) OnCloseWindow(true);
  ReleaseCells();
}

// Runs while the window's tree still holds its cells: on a destroying close,
// else on destruction.
void GalleryUIController::ReleaseCells() {
  // Activity cells and world toggles are not returned to a pool here; just the references are
  // dropped.
  _activityCells.clear();
  m_WorldSelectToggles.clear();
  // During shutdown the pools are being torn down, so cells must not be recycled into them.
  if (ObjectPoolManager::gShutdown) return;
  if (ObjectPoolManager::Instance().lowCap()) {
    // Short of memory: drop the cells' pools and this window's atlases.
    for (const char* path : {PuzzlePath, AchievementPath, RestaurantPath}) ObjectPoolManager::DestroyAllWithRes(path);
    // Images let go of their sprites before the atlases are unloaded below, so none keeps pointing
    // into an unloaded atlas. Passing true includes inactive children, such as cells hidden by the
    // world filter.
    for (auto* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
    auto* res = CorvaneKit::Asset::ResourcesManager::Instance();
    // The toggle layout was left in the cache when the strip was built; this is where it is given
    // up.
    res->ReleaseRes(GalleryUIWorldSelectToggleController::kLayout, false);
    res->ReleaseRes(ActivityCellPath, false);
    for (const char* atlas : {"GalleryAtlas/GalleryAtlas", "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas",
                              "GalleryActivityMainAtlas/GalleryActivityMainAtlas",
                              "UIGalleryCommonAtlas/UIGalleryCommonAtlas"})
      res->UnloadSpriteAtlasImmediate(atlas);
  } else {
    // The next window reuses the cells.
    for (auto* list : {&_cells, &_achievementCells, &_puzzleCells})
      for (auto& ref : *list)
        if (auto* cell = ref.Get()) ObjectPoolManager::Recycle(cell->gameObject());
  }
  // Emptied after recycling, so that a second call cannot put the same cells into the pool twice.
  _cells.clear();
  _achievementCells.clear();
  _puzzleCells.clear();
  // Comes last, when the references held by the lists are gone and more assets count as unused.
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Corvane
