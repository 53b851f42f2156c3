/*
 * Shows the seasonal card albums, their previews and their share pictures, driven by three static
 * tables with a row per season. An album window finds its row by its own class name, wires its
 * buttons in PrivateAwake and puts the album's cards into slots in OnOpenWindow. A tap on the
 * background opens the preview named in that row, and the preview's share button hands its share
 * name to ShareAlbum, which picks the share class from the third table. The rows are joined by
 * plain text, so a name has to be spelled the same in each table. RegisterAlbumWindows has to run
 * before classes are created by name.
 */
#include "activity/album/GalleryAlbumWindows.h"

#include <map>
#include <utility>

#include "account/share/ShareModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/tokenstore/ActivityTokenStoreController.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "level/core/ActivityType.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Rule = AlbumSeason::Rule;
using Add = AlbumSeason::AddButton;
using Pkg = AlbumSeason::Package;

// Dereferences the instance without a check, so the model must exist before an album window is
// created or opened.
ThanksgivingActivityModel& FlipCard() { return *ThanksgivingActivityModel::Instance(); }
// Live covers both the running phase and the reward phase. The Pirate rule needs the running phase
// alone, so ButtonRuleAtOpen asks the model directly for it.
bool FlipCardLive() { return FlipCard().IsActivityOpened() || FlipCard().IsActivityInReward(); }

// Null is accepted, because layouts differ by season and a node found by name may be missing.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Turns a missing component into a null node, which Show then ignores, so the two can be chained
// without a check in between.
engine::GameObject* NodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A bound button's tap; a button the layout lacks was logged by the bind.
void Wire(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

// Ignores a missing label, as Show does for nodes.
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

bool IsMyCard(int cardId) { return GalleryActivityModelManager::Instance()->IsMyCard(cardId); }

// Gives the number of slots to bind. A positive table value wins; 0 means one slot per card, so a
// season with 0 and an album of 24 cards binds 24. With 0 and no album the bound is 0 and no cell
// is made.
int SlotBound(int slots, const GalleryActivityModel* model) {
  return slots > 0 ? slots : (model ? static_cast<int>(model->Cards().size()) : 0);
}

// The bound slots 1..bound the layout has, each with a cell (attached once
// per slot object), in slot order.
template <class Cell>
std::vector<engine::Ref<Cell>> CollectCells(const std::vector<engine::Ref<engine::GameObject>>& slots, int bound) {
  // Null slots are skipped and leave no gap, so the result is packed: with slots 1, 2 and 4
  // present, index 2 holds the cell of slot 4. Callers pair this index with the card index.
  // GetOrAddComponent reuses a cell already on the slot, so opening the window again does not
  // stack a second one.
  std::vector<engine::Ref<Cell>> cells;
  for (size_t i = 0; i < slots.size() && static_cast<int>(i) < bound; ++i)
    if (engine::GameObject* slot = slots[i].Get()) cells.emplace_back(slot->GetOrAddComponent<Cell>());
  return cells;
}

// Does nothing while no dispatcher exists; asking HasInstance first keeps the call from reaching
// for one that is not there.
void Raise(const char* name) {
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name));
}

// Sends the event with the album's activity type as key and its completeness as state: 17 of 18
// cards owned gives "miss", 18 of 18 gives "own". An album without cards passes the comparison too
// and gives "own". With no album both texts stay empty, but the event is still sent.
void AlbumGameEvent(BiEventRM9::GameEventType type, const GalleryActivityModel* album) {
  std::string key, state;
  if (album) {
    key = album->Config().ActivityType();
    const int owned = GalleryActivityModelManager::Instance()->MyCardsCount(album);
    state = owned >= static_cast<int>(album->Cards().size()) ? "own" : "miss";
  }
  RMBI::SendGameEvent(type, key, state);
}

}  // namespace

// ---- open arguments, hooks, analytics ----------------------------------------------------

std::shared_ptr<GalleryActivityModel> AlbumOfArgs(const UIWindow::Args& args) {
  // The first argument carries the album. The pointer form of any_cast returns null on another
  // type instead of throwing, so a caller that passes something else gets a window without an
  // album. The stored type must match exactly: a shared_ptr to a const album is not recognised.
  if (args.empty()) return nullptr;
  if (const auto* m = std::any_cast<std::shared_ptr<GalleryActivityModel>>(&args[0])) return *m;
  return nullptr;
}

GalleryActivityEntry EntryOfArgs(const UIWindow::Args& args) {
  // The second argument tells where the album was opened from, and Gallery is the fallback for a
  // missing or unknown value. It may be the enum or a plain int, where 1 means Activity and other
  // numbers mean Gallery. OnBtnClose depends on this result.
  if (args.size() < 2) return GalleryActivityEntry::Gallery;
  if (const auto* e = std::any_cast<GalleryActivityEntry>(&args[1])) return *e;
  if (const auto* n = std::any_cast<int>(&args[1]))
    return *n == 1 ? GalleryActivityEntry::Activity : GalleryActivityEntry::Gallery;
  return GalleryActivityEntry::Gallery;
}

AlbumEventHooks& AlbumEventHooks::Instance() {
  // The hooks are filled from outside by the events. Building them on first use lets that happen
  // during static initialisation in any order.
  static AlbumEventHooks hooks;
  return hooks;
}

namespace {

// Senders by activity type. The table is built on first use, so an event may register its senders
// before this file's own statics are set up.
std::map<std::string, AlbumBI::EventAnalytics>& EventAlbumAnalytics() {
  static std::map<std::string, AlbumBI::EventAnalytics> table;
  return table;
}

// Declared ahead because EventSend below uses it before its definition.
const std::function<void()>* EventSendFor(const std::string& activityType,
                                          std::function<void()> AlbumBI::EventAnalytics::*member);

// The event's own send of `album`, when its event registered one.
const std::function<void()>* EventSend(const GalleryActivityModel* album,
                                       std::function<void()> AlbumBI::EventAnalytics::*member) {
  // Without an album there is no key to look up, so the caller falls back to the general event.
  return album ? EventSendFor(album->Config().ActivityType(), member) : nullptr;
}

// Returns the chosen sender of an event, or null when the event is not registered or has left that
// sender empty. The pointer refers into the table and is valid until the entry is replaced or
// erased, so callers use it at once and do not keep it.
const std::function<void()>* EventSendFor(const std::string& activityType,
                                          std::function<void()> AlbumBI::EventAnalytics::*member) {
  const auto it = EventAlbumAnalytics().find(activityType);
  if (it == EventAlbumAnalytics().end() || !(it->second.*member)) return nullptr;
  return &(it->second.*member);
}

}  // namespace

// Replaces the whole entry and does not merge: a second call that sets only shareGallery drops an
// earlier openGallery. Passing three empty senders removes the entry. Senders left empty in a kept
// entry fall back one by one to the general events.
void AlbumBI::SetEventAnalytics(const std::string& activityType, EventAnalytics analytics) {
  if (!analytics.openGallery && !analytics.viewCards && !analytics.shareGallery)
    EventAlbumAnalytics().erase(activityType);
  else
    EventAlbumAnalytics()[activityType] = std::move(analytics);
}

// A registered sender takes the place of the general event, so a tap is reported once and not
// twice. The same pattern holds for the view and share reports below.
void AlbumBI::OpenGalleryFor(const std::string& activityType) {
  if (const auto* send = EventSendFor(activityType, &EventAnalytics::openGallery)) return (*send)();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, activityType);
}
namespace {
// Works like AlbumGameEvent, but starts from an activity type and finds the album itself. When no
// album is found the type is still sent as key and the state stays empty. The shared pointer is
// held in a local so the album lives through the count.
void AlbumGameEventFor(BiEventRM9::GameEventType type, const std::string& activityType) {
  auto* albums = GalleryActivityModelManager::Instance();
  const auto album = albums->FindModel(activityType);
  std::string state;
  if (album) state = albums->MyCardsCount(album.get()) >= static_cast<int>(album->Cards().size()) ? "own" : "miss";
  RMBI::SendGameEvent(type, activityType, state);
}
}  // namespace
// Reports under the type it is given, which need not be the album on screen: the windows here pass
// a fixed type for their family.
void AlbumBI::ViewCardsFor(const std::string& activityType) {
  if (const auto* send = EventSendFor(activityType, &EventAnalytics::viewCards)) return (*send)();
  AlbumGameEventFor(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, activityType);
}
void AlbumBI::ShareGalleryFor(const std::string& activityType) {
  if (const auto* send = EventSendFor(activityType, &EventAnalytics::shareGallery)) return (*send)();
  AlbumGameEventFor(BiEventRM9::GAME_EVENT_SHARE_CARD, activityType);
}

// The versions that take an album report under that album's own activity type, unlike the fixed
// types the windows here pass to the "For" versions. A null album is allowed and sends an empty
// key.
void AlbumBI::OpenGallery(const GalleryActivityModel* album) {
  if (const auto* send = EventSend(album, &EventAnalytics::openGallery)) return (*send)();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, album ? album->Config().ActivityType() : "");
}
void AlbumBI::ViewCards(const GalleryActivityModel* album) {
  if (const auto* send = EventSend(album, &EventAnalytics::viewCards)) return (*send)();
  AlbumGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, album);
}
void AlbumBI::ShareGallery(const GalleryActivityModel* album) {
  if (const auto* send = EventSend(album, &EventAnalytics::shareGallery)) return (*send)();
  AlbumGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD, album);
}

// ---- tables ------------------------------------------------------------------------------

const std::vector<AlbumSeason>& AlbumSeasons() {
  // The first text must equal the window's class name, since the constructor looks its row up by
  // it, and the preview text must equal a row of AlbumPreviewSeasons, or the tap on the background
  // opens nothing. The number is the slot count, with 0 for one slot per card. The last text is an
  // atlas to unload on close, and empty means none.
  static const std::vector<AlbumSeason> table{
      {"GalleryThanksgivingController", "&key.UI_Thanksgiving_2019_info", 18, false, "ThanksgivingPreviewController",
       Rule::ThanksgivingAtCreate, false, true, Add::Untouched, Pkg::FlipCardMain, false, ""},
      {"GallerySpringFestivalController", "&key.UI_Spring_2020_info", 18, true,
       "GallerySpringFestivalPreviewController", Rule::SpringAtCreate, false, true, Add::Untouched, Pkg::FlipCardMain,
       false, ""},
      {"GalleryValentinesDayController", "&key.UI_Valentine_2020_info", 18, true,
       "GalleryValentinesDayPreviewController", Rule::NameAtOpen, true, false, Add::Untouched, Pkg::FlipCardMain,
       false, ""},
      {"GallerySpringPicnicController", "&key.UI_SpringPicnic_2020_info", 18, true,
       "GallerySpringPicnicPreviewController", Rule::NameAtOpen, true, false, Add::Untouched, Pkg::FlipCardMain,
       false, ""},
      {"GalleryBeachPartyController", "&key.UI_BeachParty_2020_info", 18, true, "GalleryBeachPartyPreviewController",
       Rule::NameAtOpen, true, false, Add::Untouched, Pkg::FlipCardMain, false, ""},
      {"GalleryChildrensDayController", "&key.UI_ChildrensDay_2020_info", 20, true,
       "GalleryChildrensDayPreviewController", Rule::NameAtOpen, true, false, Add::HiddenAtOpen, Pkg::FlipCardMain,
       false, ""},
      {"GalleryCircusFestivalController", "&key.UI_CircusFestival_2020_info", 20, true,
       "GalleryCircusFestivalPreviewController", Rule::NameAtOpen, true, false, Add::HiddenAtOpen, Pkg::FlipCardMain,
       false, ""},
      {"GalleryWesternController", "&key.UI_Western_2020_info", 0, true, "GalleryWesternPreviewController",
       Rule::NameAtOpen, true, false, Add::TokenStore, Pkg::FlipCardMain, false, ""},
      {"GalleryPirateController", "&key.UI_WeighAnchor_2020_info", 0, true, "GalleryPiratePreviewController",
       Rule::NameAtOpenRunning, true, false, Add::TokenStore, Pkg::CloseSelfThenFlipCard, false,
       "GalleryPirateAtlas/GalleryPirateAtlas"},
      {"GalleryChristmas2020Controller", "&key.UI_Christmas_2020_info", 18, false,
       "GalleryChristmas2020PreviewController", Rule::ChristmasAtCreate, false, false, Add::Untouched,
       Pkg::Christmas2020Main, true, ""},
      {"GalleryValentinesDay2021Controller", "&key.UI_Valentine_2021_info", 0, true,
       "GalleryValentinesDay2021PreviewController", Rule::NameAtOpen, true, false, Add::HiddenAtOpen,
       Pkg::FlipCardMainDirect, false, ""},
      {"GalleryEaster2021Controller", "&key.UI_Easter_2021_info", 0, true, "GalleryEaster2021PreviewController",
       Rule::Hidden, true, false, Add::Untouched, Pkg::CloseAll, false, ""},
      {"GalleryOcean2021Controller", "&key.UI_Ocean_2021_info", 0, true, "GalleryOcean2021PreviewController",
       Rule::Hidden, true, false, Add::Untouched, Pkg::CloseAll, false, ""},
      {"GallerySpace2021Controller", "&key.UI_Space_2021_info", 0, true, "GallerySpace2021PreviewController",
       Rule::NameAtOpen, false, false, Add::Untouched, Pkg::CloseAll, false, ""},
      {"GalleryChristmas2021Controller", "&key.UI_Christmas_2021_info", 0, false,
       "GalleryChristmas2021PreviewController", Rule::ChristmasAtCreate, false, false, Add::Untouched, Pkg::CloseSelf,
       true, ""},
  };
  return table;
}

// Returns null for an unknown name. A found row belongs to the static table, so windows may keep
// the pointer for their whole life.
const AlbumSeason* FindAlbumSeason(std::string_view windowClass) {
  for (const AlbumSeason& s : AlbumSeasons())
    if (s.window == windowClass) return &s;
  return nullptr;
}

// Rows of the preview windows: layout path, slot count, the share picture to ask for and the
// activity type for the share report. The Halloween previews have rows here although AlbumSeasons
// has no Halloween window.
const std::vector<AlbumPreviewSeason>& AlbumPreviewSeasons() {
  // The family's previews report the Thanksgiving album, the Christmas ones the Christmas 2020 event's.
  constexpr std::string_view kFamilyKey = AlbumBI::kThanksgivingType;
  // These are views, not copies, so the texts behind them must live as long as the static table
  // below.
  constexpr std::string_view kChristmasKey = AlbumBI::kChristmas2020Type;
  // The share text is compared letter by letter with the operation in AlbumShareSeasons, so both
  // tables must keep the same spelling, "ShareCircusFectival" included. Class name and layout may
  // differ in season: the Easter 2021 preview uses the Easter 2022 layout and share picture.
  static const std::vector<AlbumPreviewSeason> table{
      {"ThanksgivingPreviewController", "GalleryActivity/Thanksgiving/ThanksgivingPreview", false, 18,
       "ShareThanksgiving", false, kFamilyKey},
      {"GallerySpringFestivalPreviewController", "GalleryActivity/SpringFestival/GallerySpringFestivalPreview", false,
       18, "ShareSpringFestival", false, kFamilyKey},
      {"GalleryValentinesDayPreviewController", "GalleryActivity/ValentinesDay/GalleryGalleryValentinesDayPreview",
       false, 18, "ShareValentinesDay", false, kFamilyKey},
      {"GallerySpringPicnicPreviewController", "GalleryActivity/SpringPicnic/GalleryGallerySpringPicnicPreview", false,
       18, "ShareSpringPicnic", false, kFamilyKey},
      {"GalleryBeachPartyPreviewController", "GalleryActivity/BeachParty/GalleryBeachPartyPreview", false, 18,
       "ShareBeachParty", false, kFamilyKey},
      // Looks for 18 slots although the album and its share picture have 20.
      {"GalleryChildrensDayPreviewController", "GalleryActivity/ChildrensDay/GalleryChildrensDayPreview", false, 18,
       "ShareChildrensDay", false, kFamilyKey},
      {"GalleryCircusFestivalPreviewController", "GalleryActivity/CircusFestival/GalleryCircusFestivalPreview", false,
       18, "ShareCircusFectival", false, kFamilyKey},
      {"GalleryWesternPreviewController", "GalleryActivity/Western/GalleryWesternPreview", false, 0, "ShareWestern",
       false, kFamilyKey},
      {"GalleryPiratePreviewController", "GalleryActivity/Pirate/GalleryGalleryPiratePreview", false, 0, "SharePirate",
       false, kFamilyKey},
      {"GalleryChristmas2020PreviewController", "GalleryActivity/Christmas2020/GalleryChristmas2020Preview", true, 18,
       "ShareChristmas2020", false, kChristmasKey},
      {"GalleryValentinesDay2021PreviewController",
       "GalleryActivity/ValentinesDay2021/GalleryValentinesDay2021Preview", false, 0, "ShareValentinesDay2021", false,
       kFamilyKey},
      {"GalleryEaster2021PreviewController", "GalleryActivity/Easter2022/GalleryEaster2022Preview", false, 0,
       "ShareEaster2022", true, kFamilyKey},
      {"GalleryOcean2021PreviewController", "GalleryActivity/Ocean2021/GalleryOcean2021Preview", false, 0,
       "ShareOcean2021", false, kFamilyKey},
      {"GallerySpace2021PreviewController", "GalleryActivity/Space2021/GallerySpace2021Preview", false, 0,
       "ShareSpace2021", false, kFamilyKey},
      {"GalleryChristmas2021PreviewController", "GalleryActivity/Christmas2021/GalleryChristmas2021Preview", true, 0,
       "ShareChristmas2021", false, kChristmasKey},
      {"Halloween2020PreviewController", "GalleryActivity/Halloween2020/GalleryHalloween2020Preview", false, 0,
       "ShareHalloween2020", false, "OPS_EVENT_TYPE_HALLOWEEN2020"},
      {"Halloween2021PreviewController", "GalleryActivity/Halloween2021/GalleryHalloween2021Preview", false, 0,
       "ShareHalloween2021", false, "OPS_EVENT_TYPE_HALLOWEEN2021"},
  };
  return table;
}

// Returns null for an unknown name; Open reports that case and the constructor falls back to the
// template binding with 0 slots.
const AlbumPreviewSeason* FindAlbumPreviewSeason(std::string_view windowClass) {
  for (const AlbumPreviewSeason& s : AlbumPreviewSeasons())
    if (s.window == windowClass) return &s;
  return nullptr;
}

// Row order matters here: SeasonShare takes its row by position, so a row's place picks its share
// class. When a row is added or removed, kShareSeasons has to change with it.
const std::vector<AlbumShareSeason>& AlbumShareSeasons() {
  // Most pictures use this same root name in their layouts, whatever the season, and Refresh
  // builds its slot paths from it.
  constexpr std::string_view kSpring = "GallerySpringFestivalShare";
  static const std::vector<AlbumShareSeason> table{
      {"ThanksgivingShareController", "ShareThanksgiving", "ThanksgivingShare", 18, true},
      {"GallerySpringFestivalShareController", "ShareSpringFestival", kSpring, 18, true},
      {"GalleryValentinesDayShareController", "ShareValentinesDay", kSpring, 18, true},
      {"GallerySpringPicnicShareController", "ShareSpringPicnic", kSpring, 18, true},
      {"GalleryBeachPartyShareController", "ShareBeachParty", kSpring, 18, true},
      {"GalleryChildrensDayShareController", "ShareChildrensDay", kSpring, 20, true},
      {"GalleryCircusFestivalShareController", "ShareCircusFectival", kSpring, 20, true},
      {"GalleryWesternShareController", "ShareWestern", kSpring, 0, true},
      {"GalleryPirateShareController", "SharePirate", kSpring, 0, true},
      {"GalleryChristmas2020ShareController", "ShareChristmas2020", kSpring, 0, false},
      {"GalleryValentinesDay2021ShareController", "ShareValentinesDay2021", kSpring, 0, true},
      {"GalleryEaster2021ShareController", "ShareEaster2021", kSpring, 0, true},
      {"GalleryOcean2021ShareController", "ShareOcean2021", kSpring, 0, true},
      {"GallerySpace2021ShareController", "ShareSpace2021", kSpring, 0, true},
      {"GalleryChristmas2021ShareController", "ShareChristmas2021", kSpring, 0, false},
      // One class fills both Halloween pictures, 20 slots.
      {"GalleryHalloween2020ShareController", "ShareHalloween2020", kSpring, 20, true},
      {"GalleryHalloween2020ShareController", "ShareHalloween2021", kSpring, 20, true},
      {"GalleryEaster2022ShareController", "ShareEaster2022", kSpring, 0, true},
  };
  return table;
}

// Looks up by operation and not by controller, because the two Halloween rows share a controller
// name and differ in operation.
const AlbumShareSeason* FindAlbumShareSeason(std::string_view operation) {
  for (const AlbumShareSeason& s : AlbumShareSeasons())
    if (s.operation == operation) return &s;
  return nullptr;
}

// ---- album windows -----------------------------------------------------------------------

GalleryAlbumWindow::GalleryAlbumWindow(std::string_view windowClass)
    : season_(FindAlbumSeason(windowClass)), view_(season_ ? season_->slots : 0, season_ && season_->copies) {}

// Runs at creation, before an album is known, so it settles just what the season alone decides:
// the open report, button wiring, info text and the "AtCreate" button rules. Rules that compare
// the album's type wait for OnOpenWindow.
void GalleryAlbumWindow::PrivateAwake() {
  const AlbumSeason& s = Season();
  // The family reports the Thanksgiving album whatever it shows; the
  // Christmas albums report through the Christmas 2020 event.
  if (s.christmas) AlbumBI::OpenGalleryFor(AlbumBI::kChristmas2020Type);
  else AlbumBI::OpenGalleryFor(AlbumBI::kThanksgivingType);
  // Must come first: the wiring and Show calls below use the nodes found here and silently skip
  // the ones that are null.
  view_.FindChildren(transform(), true);
  // The handlers hold a Ref and ask it again at each tap, so a tap that arrives after the window
  // is gone does nothing instead of using a dead pointer.
  engine::Ref<GalleryAlbumWindow> self(this);
  auto call = [self](void (GalleryAlbumWindow::*fn)()) {
    return [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    };
  };
  Wire(view_.__backBtn.Get(), call(&GalleryAlbumWindow::OnBtnClose));
  Wire(view_.__cardPackageBtn.Get(), call(&GalleryAlbumWindow::OnBtnCardPackage));
  // Here 18 and 19 are values of the flip card model's ActivityType and have nothing to do with
  // the slot counts in the table. Both conditions must hold: the event is live and it is the one
  // this album belongs to.
  switch (s.rule) {
    case Rule::ThanksgivingAtCreate:
      ApplyButtonRule(FlipCardLive() && static_cast<int>(FlipCard().ActivityType) == 18);
      break;
    case Rule::SpringAtCreate:
      ApplyButtonRule(FlipCardLive() && static_cast<int>(FlipCard().ActivityType) == 19);
      break;
    case Rule::ChristmasAtCreate: {
      // An unfilled hook gives a warning and hides the button. The test of live before the call
      // also matters because calling an empty std::function throws.
      auto& live = AlbumEventHooks::Instance().christmas2020Live;
      if (!live) engine::WarnSeamUnfilled("AlbumEventHooks::christmas2020Live", "the Christmas 2020 event counts as over");
      ApplyButtonRule(live && live());
      break;
    }
    case Rule::Hidden:
      // Easter 2021 hides the button at creation too.
      if (s.window == "GalleryEaster2021Controller") Show(NodeOf(view_.__cardPackageBtn.Get()), false);
      break;
    default:
      break;
  }
  Wire(view_.__BgButton.Get(), call(&GalleryAlbumWindow::OnClickShare));
  // Comes after the switch on purpose of order: ApplyButtonRule may just have shown the counter,
  // and this hides it again for the seasons that ask for it.
  if (s.counterHiddenAtCreate) Show(view_.Mapleleaves.gameObject.Get(), false);
  Wire(view_.__InformationButton.Get(), call(&GalleryAlbumWindow::OnClickInfo));
  SetText(view_.ContentTip.__Text.Get(), LocalizationManager::Instance().GetLocalizedString(s.infoKey));
  // For other seasons the add button gets no handler, even if the layout has one.
  if (s.addButton == Add::TokenStore) Wire(view_.AddButton.Get(), call(&GalleryAlbumWindow::OnAddActivityTokenClick));
}

// Shows or hides the card package button and, for seasons whose counter follows it, the leaves
// counter as well. It is called at creation for the "AtCreate" rules and at each open for the
// rest.
void GalleryAlbumWindow::ApplyButtonRule(bool shown) {
  Show(NodeOf(view_.__cardPackageBtn.Get()), shown);
  if (!Season().counterFollows) return;
  Show(view_.Mapleleaves.gameObject.Get(), shown);
  if (shown) {
    // The count is read when the button is shown, so it is a snapshot and does not follow later
    // changes. Without a storage record it reads 0.
    auto record = FlipCard().GetStorage();
    SetText(view_.Mapleleaves.__QuantityText.Get(), std::to_string(record ? record->Leaves() : 0));
  }
}

// Decides whether the flip card event that is live now is the one of the album being shown, by
// comparing type names. When the event is only in its reward phase, the Western album still shows
// the button while the Pirate album, which asks for a running event, hides it. Reads _model, so
// OnOpenWindow must set that first.
bool GalleryAlbumWindow::ButtonRuleAtOpen() const {
  const AlbumSeason& s = Season();
  const bool running = FlipCard().IsActivityOpened();
  const bool live = s.rule == Rule::NameAtOpenRunning ? running : FlipCardLive();
  return live && _model && FlipCard().TypeName() == _model->Config().ActivityType();
}

void GalleryAlbumWindow::OnOpenWindow(const Args& args) {
  // Pairs with the close event, which OnCloseWindow raises, or CloseSelf for the Christmas albums.
  Raise(GalleryEventNames::kAlbumWindowOpen);
  // Model and entry are set before anything else uses them: the button rule, the slot bound and
  // later the close button all read them.
  _model = AlbumOfArgs(args);
  _entry = EntryOfArgs(args);
  const AlbumSeason& s = Season();
  // Seasons with an "AtCreate" rule keep what PrivateAwake decided. For Hidden the first half of
  // the test is false, so the button goes away without asking the event.
  if (s.rule == Rule::NameAtOpen || s.rule == Rule::NameAtOpenRunning || s.rule == Rule::Hidden) {
    ApplyButtonRule(s.rule != Rule::Hidden && ButtonRuleAtOpen());
    // The token store button depends on whether the store is open now, so it is checked at each
    // open and not at creation.
    engine::GameObject* add = NodeOf(view_.AddButton.Get());
    if (s.addButton == Add::HiddenAtOpen) Show(add, false);
    else if (s.addButton == Add::TokenStore) Show(add, ActivityTokenStoreModel::Instance()->IsOpened());
  }
  // Slots 1 to the season's bound (the album's card count for some seasons).
  const int bound = SlotBound(s.slots, _model.get());
  // The slots must be found before cells are collected, as CollectCells reads the lists this
  // fills. An album opened without a model still gets its cells when the season has a fixed count,
  // but they are not initialised.
  view_.FindSlots(bound);
  _cells = CollectCells<GalleryThanksgivingCell>(view_.Slots, bound);
  _cellsDisabled = CollectCells<GalleryThanksgivingCell>(view_.Copies, bound);
  if (_model) {
    const auto& cards = _model->Cards();
    // Runs over all cards and not just those with a cell, so the "new" flag is also saved for
    // cards beyond the slots. With 20 cards and 18 cells, the last two cards get their flag saved
    // but are not drawn. Null cards are skipped and leave their cell untouched.
    for (size_t k = 0; k < cards.size(); ++k) {
      if (!cards[k]) continue;
      GalleryActivityModelManager::Instance()->SaveHasShownNewFlag(cards[k]->CardId());
      if (k < _cells.size() && _cells[k]) _cells[k]->Init(cards[k], true);
    }
    // The copies are a second set of cells filled with the same cards in the same order. Seasons
    // without copies have an empty list, and the loop ends at once.
    for (size_t k = 0; k < cards.size() && k < _cellsDisabled.size(); ++k)
      if (cards[k] && _cellsDisabled[k]) _cellsDisabled[k]->Init(cards[k], true);
  }
  if (s.christmas)
    if (engine::GameObject* root = view_.ROOT.Get()) CommonUtils::TweenOpen(root->transform());
}


// Reached by every way of closing, so the close event is raised here unless CloseSelf did it
// already. The flag is cleared afterwards so that a later close of the same object raises its
// event again.
void GalleryAlbumWindow::OnCloseWindow(bool destroy) {
  (void)destroy;
  // The Christmas albums raised the close event when their close started.
  if (!closeRaised_) Raise(GalleryEventNames::kAlbumWindowClose);
  closeRaised_ = false;
  const AlbumSeason& s = Season();
  // The Pirate album drops its picture atlas at once.
  if (!s.unloadAtlas.empty()) CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(s.unloadAtlas);
}

// Other seasons close at once and leave the close event to OnCloseWindow. The Christmas albums
// play a tween first, which is why their event is raised here.
void GalleryAlbumWindow::CloseSelf() {
  if (!Season().christmas) return CloseWindowWithinUIMgr(true, false);
  // The close event first, then the close tween on "ROOT"; a window already
  // gone is not closed again.
  if (!closeRaised_) {
    // Set before the event is raised, so a listener that closes the window again from inside the
    // event does not cause a second one.
    closeRaised_ = true;
    Raise(GalleryEventNames::kAlbumWindowClose);
  }
  engine::GameObject* root = view_.ROOT.Get();
  // The callback keeps the window's name and not the window, because the tween ends later and the
  // object may be gone by then.
  const std::string name = WindowName();
  auto finish = [name] { UIManager::Instance()->CloseWindow(name, true, false); };
  // A layout without a "ROOT" node has nothing to animate, so the close runs right away; without
  // this branch such a window would stay open.
  if (root) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

// An album opened from the event leads back to it: the back button then does the same as the card
// package button. Opened from the gallery, it just closes.
void GalleryAlbumWindow::OnBtnClose() {
  if (_entry == GalleryActivityEntry::Activity) return OnBtnCardPackage();
  CloseSelf();
}

// Closing comes before opening, since CloseAllWindows would otherwise take the new window down
// too. Closing may destroy this window, so the code after each close uses global objects and no
// members.
void GalleryAlbumWindow::OnBtnCardPackage() {
  switch (Season().package) {
    case Pkg::FlipCardMain:
      UIManager::Instance()->CloseAllWindows(true);
      FlipCard().OpenMainUi("album");
      break;
    case Pkg::FlipCardMainDirect: {
      UIManager::Instance()->CloseAllWindows(true);
      // Calls the window hook straight away instead of going through OpenMainUi. When the hook is
      // empty the windows are closed and nothing opens.
      auto& open = FlipCardWindows::Instance().openMain;
      if (open) open();
      break;
    }
    case Pkg::CloseSelfThenFlipCard:
      // Closes this window alone, so other open windows stay in place under the event's main
      // window.
      CloseWindowWithinUIMgr(true, false);
      FlipCard().OpenMainUi("album");
      break;
    case Pkg::CloseAll:
      UIManager::Instance()->CloseAllWindows(true);
      break;
    case Pkg::Christmas2020Main: {
      // This starts the close tween and returns, so the event window is asked for while the album
      // may still be closing.
      CloseSelf();
      auto& open = AlbumEventHooks::Instance().openChristmas2020Main;
      if (open) open();
      else engine::WarnSeamUnfilled("AlbumEventHooks::openChristmas2020Main", "the album only closes");
      break;
    }
    case Pkg::CloseSelf:
      CloseSelf();
      break;
  }
}

// True as soon as one owned card is found. Without a model, or with an album of null cards, it is
// false.
bool GalleryAlbumWindow::OwnsAnyCard() const {
  if (!_model) return false;
  for (const auto& card : _model->Cards())
    if (card && IsMyCard(card->CardId())) return true;
  return false;
}

// With no owned card there is nothing to preview, so the tap opens or closes the info tip instead
// and no view report is sent.
void GalleryAlbumWindow::OnClickShare() {
  if (!OwnsAnyCard()) return OnClickInfo();
  if (Season().christmas) AlbumBI::ViewCardsFor(AlbumBI::kChristmas2020Type);
  else AlbumBI::ViewCardsFor(AlbumBI::kThanksgivingType);
  GalleryAlbumPreview::Open(Season().preview, _model);
}

// Toggles by the node's own active state, so the tip keeps no separate flag that could get out of
// step with it.
void GalleryAlbumWindow::OnClickInfo() {
  engine::GameObject* tip = view_.GalleryContentTip.Get();
  if (tip) tip->SetActive(!tip->ActiveSelf());
}

void GalleryAlbumWindow::OnAddActivityTokenClick() { ActivityTokenStoreController::Open(); }

// ---- previews ----------------------------------------------------------------------------

namespace {
using PreviewOpener = std::function<UIWindow*(const std::string& path, const UIWindow::Args& args)>;
// Maps a preview class name to a function that opens it as its own type. The keys are views and do
// not own their text; RegisterAlbumWindows fills them from string literals, which live as long as
// the program. Keys built from a temporary string would dangle.
std::map<std::string_view, PreviewOpener>& TypedPreviewOpeners() {
  static std::map<std::string_view, PreviewOpener> openers;
  return openers;
}
}  // namespace

namespace {
// The season's preview binding: the template's, or the Easter 2022 and
// Halloween previews' own.
std::unique_ptr<AlbumPreviewView> MakePreviewView(const AlbumPreviewSeason* s) {
  // A null row is accepted and gives the template binding with 0 slots. The two Halloween views
  // take no count from the row, while the Easter 2022 view and the template do.
  const int slots = s ? s->slots : 0;
  if (s && s->window == "Halloween2020PreviewController") return std::make_unique<GalleryHalloween2020PreviewView>();
  if (s && s->window == "Halloween2021PreviewController") return std::make_unique<GalleryHalloween2021PreviewView>();
  if (s && s->easter2022View) return std::make_unique<GalleryEaster2022PreviewView>(slots);
  return std::make_unique<ThanksgivingPreviewView>(slots);
}

// The preview's share event, through the sender of its season's event: the
// family reports the Thanksgiving album, the Christmas previews the Christmas
// 2020 event's, the Halloween previews their own event's.
void SendPreviewShare(const AlbumPreviewSeason& s) { AlbumBI::ShareGalleryFor(std::string(s.analyticsKey)); }
}  // namespace

// The view is built from season_, so season_ has to be declared before view_ in the class: members
// are initialised in the order of declaration, not in the order written here.
GalleryAlbumPreview::GalleryAlbumPreview(std::string_view windowClass)
    : season_(FindAlbumPreviewSeason(windowClass)), view_(MakePreviewView(season_)) {}

// Opens the preview in one of two ways. Rows marked byPath let the manager choose the class from
// the layout path; for the others the class is given by type. An unknown name is logged and
// returns null.
UIWindow* GalleryAlbumPreview::Open(std::string_view windowClass, const std::shared_ptr<GalleryActivityModel>& model) {
  const AlbumPreviewSeason* s = FindAlbumPreviewSeason(windowClass);
  if (!s) {
    engine::Debug::LogError("no album preview " + std::string(windowClass));
    return nullptr;
  }
  const std::string path(s->path);
  if (s->byPath) return UIManager::Instance()->OpenWindow(path, UIWindowType::PopupTip, {model});
  // Typed: the season's class whatever the path's last part is.
  RegisterAlbumWindows();
  // The registration above fills this map, so an opener is there even if this is the first album
  // code to run; later calls cost just a check. A row without a registered class returns null and
  // opens nothing.
  auto it = TypedPreviewOpeners().find(s->window);
  return it == TypedPreviewOpeners().end() ? nullptr : it->second(path, {model});
}

void GalleryAlbumPreview::PrivateAwake() {
  // Comes before the wiring, which needs the buttons found here. As in the album window, the
  // handlers check their Ref at each tap.
  view_->FindChildren(transform(), true);
  engine::Ref<GalleryAlbumPreview> self(this);
  Wire(view_->ReturnButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnCloseClick();
  });
  Wire(view_->ShareButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnClickShare();
  });
}

void GalleryAlbumPreview::OnOpenWindow(const Args& args) {
  if (engine::GameObject* root = view_->Root.Get()) CommonUtils::TweenOpen(root->transform());
  _model = AlbumOfArgs(args);
  // Uses the preview's own slot count, which may differ from the album window's: the Children's
  // Day album binds 20 slots, its preview 18. With a count of 0 it follows the number of cards.
  const int bound = SlotBound(Season().slots, _model.get());
  view_->FindSlots(bound);
  _cells = CollectCells<GalleryThanksgivingCell>(view_->Slots, bound);
  // Without an album the cells exist but keep the look the layout gave them.
  if (!_model) return;
  const auto& cards = _model->Cards();
  // Stops at the shorter of the two lists, so with 20 cards and 18 cells the last two cards are
  // left out.
  for (size_t k = 0; k < cards.size() && k < _cells.size(); ++k) {
    GalleryThanksgivingCell* cell = _cells[k].Get();
    if (!cell || !cards[k]) continue;
    cell->Init(cards[k], true);
    // Must follow Init, which sets the cell up for its card; the preview then hides the disabled
    // look whatever the card's state.
    Show(cell->disabledState.Get(), false);
    // The shadow follows the normal state as Init left it, so it does not stay behind under a card
    // that is not drawn.
    if (cell->ShadowImage) Show(cell->ShadowImage.Get(), cell->normalState && cell->normalState->ActiveSelf());
  }
}

void GalleryAlbumPreview::OnCloseClick() {
  // The close and share taps use one flag, so whichever comes first wins and a tap during the
  // close tween is ignored.
  if (closing_) return;
  closing_ = true;
  engine::Ref<GalleryAlbumPreview> self(this);
  // The tween may end after the window has been closed some other way, so the Ref is tested before
  // the window is used.
  auto finish = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::GameObject* root = view_->Root.Get()) CommonUtils::TweenClose(root->transform(), finish);
  else finish();
}

void GalleryAlbumPreview::OnClickShare() {
  if (closing_) return;
  closing_ = true;
  // The album and the share name are copied to locals before the close, because closing may
  // destroy this object and its members with it. The season row lives in a static table and stays
  // valid.
  auto model = _model;
  const AlbumPreviewSeason& season = Season();
  const std::string share(season.share);
  // Closes without the tween, so the preview is on its way out before the picture is shared. From
  // here on the method uses its locals and no members.
  CloseWindowWithinUIMgr(true, false);
  SendPreviewShare(season);
  ShareAlbum(share, model, false);
}

// ---- share pictures ----------------------------------------------------------------------

void GalleryAlbumShare::Refresh(const GalleryActivityModel& model) {
  // Fills the picture by switching nodes on and off under paths built from the slot number. Slots
  // count from 1 and cards from 0: slot 3 shows cards[2] and its nodes lie under
  // "ThanksgivingGalleryCell3/". That base name is the same for all seasons; just the root in
  // front of it differs.
  const AlbumShareSeason& s = Season();
  const auto& cards = model.Cards();
  const int bound = SlotBound(s.slots, &model);
  const std::string base = std::string(s.pictureRoot) + "/__ContentGroup/ThanksgivingGalleryCell";
  for (int i = 1; i <= bound; ++i) {
    // The size test comes first and guards the index: with 20 slots and 18 cards, slots 19 and 20
    // count as not owned. A slot that is not owned shows none of its states, so it stays empty in
    // the picture.
    const bool owned = i <= static_cast<int>(cards.size()) && cards[i - 1] && IsMyCard(cards[i - 1]->CardId());
    const std::string slot = base + std::to_string(i) + "/";
    Show(gameObject()->Find(slot + "__NormalState"), owned);
    Show(gameObject()->Find(slot + "__DisabledState"), false);
    Show(gameObject()->Find(slot + "__SelectedState"), false);
    // Seasons without the flag keep the layout's own shadow state, if there is one.
    if (s.shadow) Show(gameObject()->Find(slot + "ShadowImage"), owned);
  }
}

namespace {

// One share class per season: the sharing service attaches it by type.
template <int Index>
class SeasonShare final : public GalleryAlbumShare {
 public:
  // The template number is a row position, which makes each row a type of its own even though the
  // code is shared.
  const AlbumShareSeason& Season() const override { return AlbumShareSeasons()[Index]; }
};

// Starts the share for one row. Returns false when the share model knows no picture under the
// row's operation; otherwise the result is the share model's.
template <int Index>
bool ShareWith(const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  const AlbumShareSeason& s = AlbumShareSeasons()[Index];
  const ShareModel::RenderedShare* share = ShareModel::FindRenderedShare(s.operation);
  if (!share) return false;
  // Left empty for a debug share or a missing album, so the picture keeps the state of its layout.
  // Otherwise the lambda holds a copy of the shared pointer, which keeps the album alive until the
  // picture is filled, even if the preview is already gone.
  std::function<void(SeasonShare<Index>*)> fill;
  if (!debug && model)
    fill = [model](SeasonShare<Index>* c) {
      if (c) c->Refresh(*model);
    };
  return ShareModel::Instance()->ShareRenderedPicture<SeasonShare<Index>>(*share, fill);
}

// Turns a number known at run time into a template argument by trying each index in turn. Index 2
// ends up in ShareWith<2>; an index outside the sequence matches nothing and gives false.
template <int... I>
bool ShareByIndex(int index, const std::shared_ptr<GalleryActivityModel>& model, bool debug,
                  std::integer_sequence<int, I...>) {
  // The fold stops at the matching index because the comma expression yields true there, whatever
  // ShareWith returned. The share's own outcome is kept in result, so a failed share is not tried
  // again under other indexes.
  bool result = false;
  (void)((index == I ? (result = ShareWith<I>(model, debug), true) : false) || ...);
  return result;
}

template <int I>
void RegisterShare() {
  // A class that fills several pictures is registered once, under its first row.
  const auto& table = AlbumShareSeasons();
  // Row 16 has the same controller as row 15, so it returns here and the name stays bound to
  // SeasonShare<15>. Sharing row 16 still works, because ShareWith names its class by type and not
  // through the registry.
  for (int j = 0; j < I; ++j)
    if (table[j].controller == table[I].controller) return;
  engine::ComponentRegistry::Register<SeasonShare<I>>(std::string(table[I].controller));
}

template <int... I>
void RegisterShares(std::integer_sequence<int, I...>) {
  (RegisterShare<I>(), ...);
}

// Has to equal the number of rows in AlbumShareSeasons. If it is too small, the last rows are not
// registered and sharing them returns false; if it is too large, RegisterShare reads past the end
// of the table.
constexpr int kShareSeasons = 18;

}  // namespace

// Tries the table here first, then the albums of GallerySeasonAlbums, so an operation known to
// both is served by the table. An unknown operation is logged and returns false.
bool ShareAlbum(std::string_view operation, const std::shared_ptr<GalleryActivityModel>& model, bool debug) {
  const auto& table = AlbumShareSeasons();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].operation == operation)
      return ShareByIndex(static_cast<int>(i), model, debug, std::make_integer_sequence<int, kShareSeasons>{});
  if (IsSeasonAlbumShare(operation)) return ShareSeasonAlbum(operation, model, debug);
  engine::Debug::LogError("no album share " + std::string(operation));
  return false;
}

// ---- the classes -------------------------------------------------------------------------

#define CORVANE_ALBUM_WINDOW(Name)                                                   \
  class Name final : public GalleryAlbumWindow {                                     \
   public:                                                                           \
    Name() : GalleryAlbumWindow(#Name) {}                                            \
  };
// The class name is turned into text and passed to the base class, which finds its row with it.
// The name given here must therefore match the window text of a row, letter by letter.
#define CORVANE_ALBUM_PREVIEW(Name)                                                  \
  class Name final : public GalleryAlbumPreview {                                    \
   public:                                                                           \
    Name() : GalleryAlbumPreview(#Name) {}                                           \
  };

// These classes add no behaviour; they exist so that each layout can name a type of its own. A new
// season needs a table row, a line here and a line in RegisterAlbumWindows.
CORVANE_ALBUM_WINDOW(GalleryThanksgivingController)
CORVANE_ALBUM_WINDOW(GallerySpringFestivalController)
CORVANE_ALBUM_WINDOW(GalleryValentinesDayController)
CORVANE_ALBUM_WINDOW(GallerySpringPicnicController)
CORVANE_ALBUM_WINDOW(GalleryBeachPartyController)
CORVANE_ALBUM_WINDOW(GalleryChildrensDayController)
CORVANE_ALBUM_WINDOW(GalleryCircusFestivalController)
CORVANE_ALBUM_WINDOW(GalleryWesternController)
CORVANE_ALBUM_WINDOW(GalleryPirateController)
CORVANE_ALBUM_WINDOW(GalleryChristmas2020Controller)
CORVANE_ALBUM_WINDOW(GalleryValentinesDay2021Controller)
CORVANE_ALBUM_WINDOW(GalleryEaster2021Controller)
CORVANE_ALBUM_WINDOW(GalleryOcean2021Controller)
CORVANE_ALBUM_WINDOW(GallerySpace2021Controller)
CORVANE_ALBUM_WINDOW(GalleryChristmas2021Controller)

CORVANE_ALBUM_PREVIEW(ThanksgivingPreviewController)
CORVANE_ALBUM_PREVIEW(GallerySpringFestivalPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryValentinesDayPreviewController)
CORVANE_ALBUM_PREVIEW(GallerySpringPicnicPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryBeachPartyPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryChildrensDayPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryCircusFestivalPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryWesternPreviewController)
CORVANE_ALBUM_PREVIEW(GalleryPiratePreviewController)
CORVANE_ALBUM_PREVIEW(GalleryChristmas2020PreviewController)
CORVANE_ALBUM_PREVIEW(GalleryValentinesDay2021PreviewController)
CORVANE_ALBUM_PREVIEW(GalleryEaster2021PreviewController)
CORVANE_ALBUM_PREVIEW(GalleryOcean2021PreviewController)
CORVANE_ALBUM_PREVIEW(GallerySpace2021PreviewController)
CORVANE_ALBUM_PREVIEW(GalleryChristmas2021PreviewController)
CORVANE_ALBUM_PREVIEW(Halloween2020PreviewController)
CORVANE_ALBUM_PREVIEW(Halloween2021PreviewController)

#undef CORVANE_ALBUM_WINDOW
#undef CORVANE_ALBUM_PREVIEW

void RegisterAlbumWindows() {
  // A function static, so the work is done once however often the function is called: from the
  // static at the end of the file and again from Open. Nothing inside may call
  // RegisterAlbumWindows, because entering a static's initialiser again while it runs is
  // undefined. The tables are function statics too, so they are ready even this early.
  static const bool registered = [] {
#define CORVANE_REGISTER(Name) engine::ComponentRegistry::Register<Name>(#Name);
// Previews are registered by name and also get a typed opener, which is what Open uses for rows
// that do not go by path. Both come from the same macro argument, so the registry name and the map
// key cannot drift apart.
#define CORVANE_REGISTER_PREVIEW(Name)                                                             \
  CORVANE_REGISTER(Name)                                                                           \
  TypedPreviewOpeners()[#Name] = [](const std::string& path, const UIWindow::Args& args) -> UIWindow* { \
    return UIManager::Instance()->OpenWindow<Name>(path, UIWindowType::PopupTip, args);            \
  };
    // Album windows need the registry entry alone, since no typed opener is looked up for them.
    CORVANE_REGISTER(GalleryThanksgivingController)
    CORVANE_REGISTER(GallerySpringFestivalController)
    CORVANE_REGISTER(GalleryValentinesDayController)
    CORVANE_REGISTER(GallerySpringPicnicController)
    CORVANE_REGISTER(GalleryBeachPartyController)
    CORVANE_REGISTER(GalleryChildrensDayController)
    CORVANE_REGISTER(GalleryCircusFestivalController)
    CORVANE_REGISTER(GalleryWesternController)
    CORVANE_REGISTER(GalleryPirateController)
    CORVANE_REGISTER(GalleryChristmas2020Controller)
    CORVANE_REGISTER(GalleryValentinesDay2021Controller)
    CORVANE_REGISTER(GalleryEaster2021Controller)
    CORVANE_REGISTER(GalleryOcean2021Controller)
    CORVANE_REGISTER(GallerySpace2021Controller)
    CORVANE_REGISTER(GalleryChristmas2021Controller)
    CORVANE_REGISTER_PREVIEW(ThanksgivingPreviewController)
    CORVANE_REGISTER_PREVIEW(GallerySpringFestivalPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryValentinesDayPreviewController)
    CORVANE_REGISTER_PREVIEW(GallerySpringPicnicPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryBeachPartyPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryChildrensDayPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryCircusFestivalPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryWesternPreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryPiratePreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryChristmas2020PreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryValentinesDay2021PreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryEaster2021PreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryOcean2021PreviewController)
    CORVANE_REGISTER_PREVIEW(GallerySpace2021PreviewController)
    CORVANE_REGISTER_PREVIEW(GalleryChristmas2021PreviewController)
    CORVANE_REGISTER_PREVIEW(Halloween2020PreviewController)
    CORVANE_REGISTER_PREVIEW(Halloween2021PreviewController)
#undef CORVANE_REGISTER_PREVIEW
#undef CORVANE_REGISTER
    RegisterShares(std::make_integer_sequence<int, kShareSeasons>{});
    // Passes the album windows of the table on by name; previews and share classes are not part of
    // this loop. A row added to AlbumSeasons is picked up here by itself, but its class still
    // needs its own line above.
    for (const AlbumSeason& s : AlbumSeasons()) AllowAlbumWindow(std::string(s.window));
    // Runs last, once the classes of this file have been registered.
    RegisterSeasonAlbums();
    return true;
  }();
  (void)registered;
}

// Layouts attach the album classes by name from the start.
[[maybe_unused]] static const bool kAlbumWindowsRegistered = (RegisterAlbumWindows(), true);

}  // namespace Corvane
