/*
 * Fills the gallery's list with two kinds of cells, one for event albums and one for puzzle
 * albums, and keeps their progress, lock and download displays current. The list reaches them
 * through hooks installed here. Both kinds bind their view once and redraw from the managers on
 * events, but an event album has a download state of its own, while the puzzle cells share one
 * download model and register with it as listeners. A click opens the album when its resources are
 * present and otherwise offers the download. Callbacks hold weak references, so one that arrives
 * after its cell is gone does nothing.
 */
#include "activity/album/GalleryAlbumListCells.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryPuzzleWindows.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "analytics/RMBI.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryListCells.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using G = Config::Gallery::GalleryType;
constexpr const char* kDownloadFinish = "DOWNLOAD_FINISH";

// One clock for all event-album cells, created on first use. While the function is empty, NowMs
// reads the system clock, so passing an empty function to SetDeviceClock goes back to that.
std::function<int64_t()>& DeviceClock() {
  static std::function<int64_t()> clock;
  return clock;
}

int64_t NowMs() {
  if (DeviceClock()) return DeviceClock()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The helpers from here to SetFill accept a missing target and skip it, so callers can pass view
// fields that the layout did not fill.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(const engine::Ref<engine::Transform>& t, bool on) { Show(t ? t->gameObject() : nullptr, on); }

void SetText(engine::GameObject* go, const std::string& text) {
  if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}
void SetText(const engine::Ref<LocalizeText>& t, const std::string& text) {
  if (t) t->SetText(text);
}

void SetSlider(engine::Slider* s, float value) {
  if (s) s->SetValueWithoutNotify(value);
}

void SetFill(engine::Image* i, float value) {
  if (i) i->SetFillAmount(value);
}
void SetFill(engine::GameObject* go, float value) { SetFill(go ? go->GetComponent<engine::Image>() : nullptr, value); }

std::string L(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// The key is handed over untranslated, unlike the texts that go through L. An empty callback makes
// the window a plain notice.
void Confirm(const std::string& key, std::function<void()> ok) {
  NoticeUIData data;
  data.DescString = key;
  data.OKCallback = std::move(ok);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

GalleryModelManager* Gallery() { return GalleryModelManager::Instance(); }

}  // namespace

// Has to run before the list asks for its cells; running it again just assigns the same hooks
// anew.
void InstallGalleryAlbumCells() {
  GalleryListCells& hooks = GalleryListCells::Instance();
  hooks.fillActivityTab = [](engine::Transform* content) {
    std::vector<GalleryEventAlbumCell> made;
    for (const auto& model : GalleryActivityModelManager::Instance()->Models()) {
      auto* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(GalleryActivityCellController::kLayout,
                                                       content ? content->gameObject() : nullptr);
      // All cells use the same layout, so one failure ends the loop instead of logging once per
      // album. Cells made so far are still returned.
      if (!go) {
        engine::Debug::LogError("gallery list: no event-album cell layout");
        break;
      }
      UIRoot::LocalizePlainTexts(go);
      auto* cell = go->GetOrAddComponent<GalleryActivityCellController>();
      cell->Init(model);
      engine::Ref<GalleryActivityCellController> ref(cell);
      // The list gets the object, the puzzle type (-1 without a model) and a click action. The
      // action holds a weak reference because the list may keep it longer than the cell lives.
      made.push_back({go, model ? model->Config().GalleryPuzzleType() : -1, [ref] {
                        if (auto* c = ref.Get()) c->OnClick();
                      }});
    }
    return made;
  };
  hooks.addPuzzleCell = [](engine::GameObject* go) -> GalleryAlbumCellController* {
    return go ? go->GetOrAddComponent<GalleryPuzzleTypeCellController>() : nullptr;
  };
}

// ---- event-album cell --------------------------------------------------------------------

void GalleryActivityCellController::SetDeviceClock(std::function<int64_t()> milliseconds) {
  DeviceClock() = std::move(milliseconds);
}

// Called from both Init and Update, since either may come first. The flag is set before the work,
// so buttons and listeners are never added twice and a failed lookup is not repeated every frame.
void GalleryActivityCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  engine::Ref<GalleryActivityCellController> self(this);
  auto wire = [&](engine::Button* button, const char* what, void (GalleryActivityCellController::*fn)()) {
    // A missing button is logged and skipped; the rest of the cell still works.
    if (!button) return engine::Debug::LogError(std::string("event-album cell: no button ") + what);
    button->onClick.Add([self, fn] {
      if (auto* c = self.Get()) (c->*fn)();
    });
  };
  wire(_view.__ImageButton.Get(), "__Image", &GalleryActivityCellController::OnClick);
  wire(_view.__DownloadStateButton.Get(), "__DownloadState", &GalleryActivityCellController::OnClickDownload);
  // Without a dispatcher the buttons are wired all the same, and the cell redraws only through
  // Init, Update and its own clicks.
  if (!EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  auto refresh = [self](BaseEvent&) {
    if (auto* c = self.Get()) c->Refresh();
  };
  // These events are not filtered by album: a card granted or seen in one album makes each
  // listening event-album cell recount its own cards.
  for (const char* name :
       {"GALLERY_GET_NEW_ACTIVITY_CARD", GalleryEventNames::kAlbumWindowClose, GalleryEventNames::kCardVisited})
    tokens_.emplace_back(name, bus->AddEventListener(name, refresh));
  // The event does not say which album finished, so CheckRes looks at the disk first; the redraw
  // after it then reads the updated state.
  tokens_.emplace_back(kDownloadFinish, bus->AddEventListener(kDownloadFinish, [self](BaseEvent&) {
                         auto* c = self.Get();
                         if (!c || !c->_model) return;
                         c->_model->CheckRes();
                         c->RefreshDownloadState();
                       }));
}

// Removal needs both the event name and the token, which is why they are stored as pairs.
void GalleryActivityCellController::OnDestroy() {
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
}

void GalleryActivityCellController::Init(std::shared_ptr<GalleryActivityModel> model) {
  Bind();
  _model = std::move(model);
  if (!_model) return;
  const auto& cfg = _model->Config();
  SetText(_view.__TextNameTextMesh, L(cfg.Title()));
  if (auto* image = _view.__ImageImage.Get())
    if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(GalleryActivityCellController::kCoverAtlas,
                                                                                 cfg.CellImageName()))
      image->SetSprite(sprite);
  // The order matters: CheckRes brings the download state up to date, Refresh sets the lock, and
  // RefreshDownloadState reads both. Drawn before Refresh, the download display would follow the
  // lock left from the previous model or the layout.
  _model->CheckRes();
  Refresh();
  RefreshDownloadState();
}

// Finds the event behind this album by its key; null without a model.
ActivityModelInterface* GalleryActivityCellController::EventModel() const {
  if (!_model) return nullptr;
  const std::string& key = _model->Config().ActivityType();
  // The two Xmas phases share one key: the phase whose album this is answers.
  bool snow = false, bell = false;
  // Compares album pointers, not keys, to tell the phases apart. Snow is asked first and bell only
  // if snow does not match, so at most one flag is set. A phase without an instance is passed
  // over.
  if (key == "OPS_EVENT_TYPE_XMAS") {
    snow = XmasSnowActivityModel::HasInstance() &&
           XmasSnowActivityModel::Instance()->GetGalleryActivityModel() == _model;
    bell = !snow && XmasBellActivityModel::HasInstance() &&
           XmasBellActivityModel::Instance()->GetGalleryActivityModel() == _model;
  }
  return ActivityUtils::GetActivityModel(&key, snow, bell);
}

// Three ways to open, tried in order: the roguelike event, the album's own event, then the clock.
// Either event can open the album before its unlock time, and neither can keep it closed once that
// time has come.
bool GalleryActivityCellController::IsUnlocked() {
  if (!_model) return false;
  const std::string& key = _model->Config().ActivityType();
  if (RogueLikeActivityModel::HasInstance() && RogueLikeActivityModel::Instance()->IsGalleryActivityUnlock(key))
    return true;
  if (ActivityModelInterface* event = EventModel(); event && event->IsGalleryUnlocked()) return true;
  // Whole seconds of the device clock, taken as a signed 32-bit number.
  const auto seconds = static_cast<int32_t>(static_cast<uint32_t>(NowMs() / 1000));
  // The boundary second counts as unlocked. A clock of 1700000000500 ms gives 1700000000, which
  // opens an album whose unlock time is 1700000000 but not one of 1700000001.
  return seconds >= _model->Config().UnlockTimeSeconds();
}

// Reads the lock as drawn, not the unlock rule, so the answer is as old as the last Refresh. A
// layout without a lock node counts as not locked.
bool GalleryActivityCellController::IsLockVisible() const {
  const engine::Transform* lock = _view.__LockStateTransform.Get();
  return lock && lock->gameObject()->ActiveSelf();
}

// Redraws lock, progress and badges from the current counts. With 3 of 12 cards owned and 2 of
// them new, the slider gets 0.25 and the texts read "3/12" and "+2".
void GalleryActivityCellController::Refresh() {
  if (!_model) return;
  const bool unlocked = IsUnlocked();
  Show(_view.__LockStateTransform, !unlocked);
  auto* albums = GalleryActivityModelManager::Instance();
  const int owned = albums->MyCardsCount(_model.get());
  const int fresh = albums->NewCardsCount(_model.get());
  const int total = static_cast<int>(_model->Cards().size());
  SetSlider(_view.__SliderSlider.Get(), total < 1 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total));
  SetText(_view.__RewardProgressTxtTextMesh, std::to_string(owned) + "/" + std::to_string(total));
  // The total must be above zero, or an empty album (0 of 0) would show as completed. A locked
  // album shows neither the completed nor the reward state.
  const bool complete = unlocked && total > 0 && owned == total;
  Show(_view.__CompletedStateTransform, complete);
  Show(_view.__RewardStateTransform, unlocked && !complete);
  Show(_view.__NewCardStateTransform, fresh > 0);
  SetText(_view.__PlusNumberTextTextMesh, "+" + std::to_string(fresh));
  // The red point also waits for the unlock, while the new-card mark shows on a locked album too.
  Show(_view.__RedPointTransform, fresh > 0 && unlocked);
  // Filled but never shown.
  Show(_view.__SliderTransform, false);
  Show(_view.__RewardProgressTxtTransform, false);
}

// Draws the download button and its progress from the model's state. A visible lock wins over the
// state and hides the whole display.
void GalleryActivityCellController::RefreshDownloadState() {
  if (!_model) return;
  const engine::Ref<engine::Transform>& display = _view.__DownloadStateTransform;
  if (IsLockVisible()) return Show(display, false);
  switch (_model->State) {
    case GalleryActivityModel::NotDownloaded:
      Show(display, true);
      Show(_view.__DownLoadButtonTransform, true);
      break;
    case GalleryActivityModel::Downloading:
      Show(display, true);
      Show(_view.__DownLoadButtonTransform, false);
      break;
    case GalleryActivityModel::Downloaded:
      Show(display, false);
      return;
    default:
      // An unknown state leaves the display as it was.
      return;
  }
  const float fill = _model->FillAmount;
  // Rounds down, so 100% appears only when the fill has really reached 1; a fill of 0.375 reads
  // "37%".
  SetText(_view.__TextProgressTextMesh, std::to_string(static_cast<int>(std::floor(fill * 100))) + "%");
  SetFill(_view.__ImageImage_b718c4e5.Get(), fill);
}

void GalleryActivityCellController::Update() {
  Bind();
  _timer -= engine::Time::DeltaTime();
  // While the lock shows, Refresh runs about once a second, so the album opens on time with the
  // list on screen. Without a lock the timer stays negative and the cheap visibility check runs
  // each frame, so a lock that appears later is picked up at once.
  if (_timer <= 0) {
    _timer = 1;
    if (IsLockVisible()) Refresh();
    else _timer = -1;
  }
  if (!_model) return;
  // A running download is redrawn each frame. The flag remembers that, so the first frame after
  // the state has changed draws it once more; without it the last progress value would stay on
  // screen.
  if (_model->State == GalleryActivityModel::Downloading) {
    RefreshDownloadState();
    _downloadStateFlag = true;
  } else if (_downloadStateFlag) {
    RefreshDownloadState();
    _downloadStateFlag = false;
  }
}

// The lock is tested before the download state, so a locked album answers with the notice even
// when its bundles are on disk.
void GalleryActivityCellController::OnClick() {
  if (!_model) return;
  if (IsLockVisible()) return Confirm("&key.UI_gallery_comingsoon_tip", {});
  if (_model->State == GalleryActivityModel::Downloaded) {
    // The atlas is requested before the window opens. The false tells the window that it was
    // entered from a list, not from an event.
    CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(_model->Config().Atlas());
    OpenAlbumWindow(*_model, false);
    return;
  }
  engine::Ref<GalleryActivityCellController> self(this);
  // The answer comes later, when the cell may be gone or a download may have started by another
  // way, so both are checked again here.
  Confirm("&key.UI_gallery_card_resource", [self] {
    auto* c = self.Get();
    if (c && c->_model && c->_model->State != GalleryActivityModel::Downloading) c->OnClickDownload();
  });
}

void GalleryActivityCellController::OnClickDownload() {
  // Only an album in the not-downloaded state starts a fetch, so repeated taps during a download
  // are ignored.
  if (!_model || _model->State != GalleryActivityModel::NotDownloaded) return;
  _downloadStateFlag = false;
  _model->DownloadRes();
}

// ---- puzzle cell -------------------------------------------------------------------------

GalleryPuzzleTypeCellView::GalleryPuzzleTypeCellView() {
  // Paths start at the cell's root, with a slash for each level down. Several fields on one path
  // take different parts of the same node.
  Bind("__Image", __ImageButton, __ImageImage);
  Bind("__TextName", __TextNameText);
  Bind("__RewardState", __RewardState);
  Bind("__RewardState/__Slider", __SliderSlider);
  Bind("__RewardState/__RewardBtn", __RewardBtnButton, __RewardBtnImage, __RewardBtnAnimator);
  Bind("__RewardState/__RewardProgressTxt", __RewardProgressTxtText);
  Bind("__CompletedState", __CompletedStateImage);
  Bind("__CompletedState/__CompletedStateText", __CompletedStateTextText);
  Bind("__RedPoint", __RedPoint, __RedPointAnimator);
  Bind("__NewCardState", __NewCardState);
  Bind("__NewCardState/__PlusNumberText", __PlusNumberTextText);
  Bind("__LoadingStateGroup", __LoadingStateGroup);
  Bind("__LoadingStateGroup/__LockState", __LockStateImage);
  Bind("__LoadingStateGroup/__DownloadState", __DownloadStateButton);
}

bool GalleryPuzzleTypeCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  // Looked up apart from the bound paths, so a layout without this node does not change the
  // result.
  __RedPointDebris = root ? root->gameObject()->Find("__RedPointDebris") : nullptr;
  return bound;
}

// Runs its work once, on the first Init. The view must be bound before Init writes the name and
// the cover.
void GalleryPuzzleTypeCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  viewBound_ = _view.FindChildren(transform(), true);
  engine::Ref<GalleryPuzzleTypeCellController> self(this);
  auto wire = [&](engine::Button* button, const char* what, void (GalleryPuzzleTypeCellController::*fn)()) {
    if (!button) return engine::Debug::LogError(std::string("puzzle cell: no button ") + what);
    button->onClick.Add([self, fn] {
      if (auto* c = self.Get()) (c->*fn)();
    });
  };
  // The name and the progress are written by code: the layout's terms would overwrite them.
  GalleryUi::ClearTerm(_view.__TextNameText.Get());
  GalleryUi::ClearTerm(_view.__RewardProgressTxtText.Get());
  wire(_view.__ImageButton.Get(), "__Image", &GalleryPuzzleTypeCellController::OnClick);
  wire(_view.__DownloadStateButton.Get(), "__DownloadState", &GalleryPuzzleTypeCellController::OnBtnDownload);
}

void GalleryPuzzleTypeCellController::Listen() {
  // Init and OnEnable both call this in either order; stored tokens mean the cell already listens,
  // so no event is answered twice.
  if (!tokens_.empty() || !EventDispatcher::HasInstance()) return;
  auto* bus = EventDispatcher::Instance();
  engine::Ref<GalleryPuzzleTypeCellController> self(this);
  tokens_.emplace_back(GalleryEventNames::kGetNewCard,
                       bus->AddEventListener(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
                         auto* c = self.Get();
                         if (!c) return;
                         using Event = GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>;
                         auto* got = dynamic_cast<Event*>(&e);
                         // Only a known card of another gallery type is skipped. An event of
                         // another class, or one without a card, still refreshes, since it can't
                         // be ruled out.
                         if (!got || !got->CardConfig || got->CardConfig->GalleryType() == G::PUZZLE) c->Refresh();
                       }));
  tokens_.emplace_back(GalleryEventNames::kGetRewards,
                       bus->AddEventListener(GalleryEventNames::kGetRewards, [self](BaseEvent&) {
                         if (auto* c = self.Get()) c->Refresh();
                       }));
  tokens_.emplace_back(GalleryEventNames::kAlbumWindowClose,
                       bus->AddEventListener(GalleryEventNames::kAlbumWindowClose, [self](BaseEvent&) {
                         auto* c = self.Get();
                         // Starts the countdown in Update instead of redrawing at once; a cell
                         // that is not visible in the hierarchy ignores the event.
                         if (c && c->gameObject()->ActiveInHierarchy()) c->refreshDelay_ = 0.1f;
                       }));
}

void GalleryPuzzleTypeCellController::StopListening() {
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  // Emptying the list is also what lets Listen subscribe again on the next enable.
  tokens_.clear();
}

void GalleryPuzzleTypeCellController::OnEnable() {
  Listen();
  // Back in the list: the shared download reports to this cell again.
  if (Row && !registered_) {
    GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel().AddListener(this);
    registered_ = true;
  }
}

// The download model holds a plain pointer to this cell, so the cell must leave its list before it
// is destroyed. The flag and the emptied tokens make a second call harmless, which OnDestroy
// relies on.
void GalleryPuzzleTypeCellController::OnDisable() {
  if (registered_ && GalleryPuzzleModelManager::HasInstance())
    GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel().RemoveListener(this);
  registered_ = false;
  StopListening();
}

void GalleryPuzzleTypeCellController::OnDestroy() { OnDisable(); }

void GalleryPuzzleTypeCellController::Update() {
  // A negative delay means that nothing is pending. From 0.1 with frames of 0.04 s it goes to
  // 0.06, 0.02 and -0.02, so the redraw comes in the third frame and only once.
  if (refreshDelay_ < 0) return;
  refreshDelay_ -= engine::Time::DeltaTime();
  if (refreshDelay_ < 0) Refresh();
}

void GalleryPuzzleTypeCellController::Init(std::shared_ptr<RestaurantModel> restaurant,
                                           std::shared_ptr<Config::RewardConfig> row) {
  // Binding comes first because everything below writes into the view. With a null row the cell
  // keeps its previous look, and the other methods that need a row return early.
  Bind();
  Restaurant = std::move(restaurant);
  Row = std::move(row);
  if (!Row) return;
  if (!registered_) {
    GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel().AddListener(this);
    registered_ = true;
  }
  Listen();
  // Kept for counting the new cards in RefreshRewardsProgress, so it must be filled before the
  // Refresh at the end.
  _cardConfigs = GalleryConfigManager::Instance()->GetPuzzleConfigList(Row->GalleryPuzzleType());
  if (_view.__TextNameText) _view.__TextNameText->SetText(L(Row->RestaurantName()));
  if (auto* image = _view.__ImageImage.Get())
    if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(
            "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas", Row->RestaurantImage()))
      image->SetSprite(sprite);
  Refresh();
}

// The number of cards owned of the row's puzzle type; 0 without a row.
int GalleryPuzzleTypeCellController::Owned() const {
  return Row ? Gallery()->CurrentPuzzleCards(Row->GalleryPuzzleType()) : 0;
}

void GalleryPuzzleTypeCellController::Refresh() {
  if (!Row) return;
  RefreshRewardsProgress();
  // Puzzle albums have no lock rule here, so the layout's lock is hidden on each refresh.
  Show(_view.__LockStateImage ? _view.__LockStateImage->gameObject() : nullptr, false);
  RefreshDownloadState();
}

// Needs a row; Refresh checks that before calling. With 5 of 20 cards the slider gets 0.25 and the
// text "5/20"; at 20 of 20 the completed state replaces the reward state. A target of 0 keeps the
// reward state with an empty slider, which avoids a division by zero.
void GalleryPuzzleTypeCellController::RefreshRewardsProgress() {
  const int owned = Owned();
  const int total = Row->TotalTarget();
  Show(_view.__RedPoint.Get(), Gallery()->HasAvailableReward(*Row, owned));
  Show(_view.__RewardState.Get(), owned < total || total < 1);
  SetSlider(_view.__SliderSlider.Get(), total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total));
  if (_view.__RewardProgressTxtText)
    _view.__RewardProgressTxtText->SetText(std::to_string(owned) + "/" + std::to_string(total));
  Show(_view.__CompletedStateImage ? _view.__CompletedStateImage->gameObject() : nullptr, owned >= total && total > 0);
  // Counts cards that are both owned and still flagged as new; null entries are skipped.
  int fresh = 0;
  for (const auto& card : _cardConfigs)
    if (card && Gallery()->IsMyCard(card->CardId()) && Gallery()->ShouldShowNewFlag(card->CardId())) ++fresh;
  Show(_view.__NewCardState.Get(), fresh > 0);
  if (_view.__PlusNumberTextText) _view.__PlusNumberTextText->SetText("+" + std::to_string(fresh));
  // The cover uses the special material until the resources of this puzzle type are available,
  // then an empty name clears it.
  if (auto* image = _view.__ImageImage.Get())
    image->material = GalleryPuzzleModel::IsActivityResAvailable(Row->GalleryPuzzleType()) ? std::string() : kMaterial;
  // Lit only on the row whose reward the gallery currently wants to remind the player of.
  if (engine::GameObject* debris = _view.__RedPointDebris.Get())
    debris->SetActive(Row->ID() == Gallery()->GetRemindExchangedGalleryRewardConfigId(G::PUZZLE));
}

void GalleryPuzzleTypeCellController::RefreshDownloadState() {
  if (!Row) return;
  GalleryPuzzleModel& model = GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel();
  // The state belongs to the shared model, while availability is asked per puzzle type. If this
  // row's resources are absent, the state goes back to NeedDownload before the switch reads it, so
  // the button is offered again.
  if (model.State == DownloadContentState::Downloaded && !GalleryPuzzleModel::IsActivityResAvailable(Row->GalleryPuzzleType()))
    model.State = DownloadContentState::NeedDownload;
  engine::Button* button = _view.__DownloadStateButton.Get();
  engine::GameObject* display = button ? button->gameObject() : nullptr;
  engine::GameObject* icon = display ? display->Find("DownLoadButton") : nullptr;
  switch (model.State) {
    case DownloadContentState::NeedDownload:
      Show(display, true);
      if (button) button->interactable = true;
      Show(icon, true);
      break;
    case DownloadContentState::Downloading:
      Show(display, true);
      // The display stays up to show progress, but the button takes no taps until the download is
      // over.
      if (button) button->interactable = false;
      Show(icon, false);
      break;
    case DownloadContentState::Downloaded:
      Show(display, false);
      if (button) button->interactable = false;
      Show(icon, false);
      break;
    default:
      break;
  }
}

void GalleryPuzzleTypeCellController::OnClick() {
  if (!Row) return;
  GalleryPuzzleModel& model = GalleryPuzzleModelManager::Instance()->GetGalleryPuzzleModel();
  // Taps are ignored while the shared download runs, even on a puzzle whose own resources are
  // already there.
  if (model.State == DownloadContentState::Downloading) return;
  // Asks for this row's resources rather than the shared state. The entry event is sent only when
  // the album really opens, not when the download is offered.
  if (GalleryPuzzleModel::IsActivityResAvailable(Row->GalleryPuzzleType())) {
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, std::to_string(Row->GalleryPuzzleType()),
                        std::to_string(Row->GalleryMapRoom()));
    GalleryPuzzleUIController::Open(Row);
    return;
  }
  engine::Ref<GalleryPuzzleTypeCellController> self(this);
  Confirm("&key.UI_gallery_puzzle_card_resource", [self] {
    if (auto* c = self.Get()) c->OnBtnDownload();
  });
}

// Reached from the button and from the confirm window. Redraws at once so that the display follows
// the new state without waiting for the first progress report.
void GalleryPuzzleTypeCellController::OnBtnDownload() {
  GalleryPuzzleModelManager::Instance()->StartDownload();
  RefreshDownloadState();
}

// Called by the shared model with a rate where 1 means done. The state is drawn first, then the
// fill and the percentage, cut to a whole number: 0.375 reads "37%".
void GalleryPuzzleTypeCellController::OnDownloading(float rate) {
  RefreshDownloadState();
  engine::GameObject* display = _view.__DownloadStateButton ? _view.__DownloadStateButton->gameObject() : nullptr;
  SetFill(display ? display->Find("Image") : nullptr, rate);
  SetText(display ? display->Find("TextProgress") : nullptr, std::to_string(static_cast<int>(rate * 100)) + "%");
}

// Success and failure both need the full Refresh, because the cover's material as well as the
// button depends on which resources are now present.
void GalleryPuzzleTypeCellController::OnDownloaded() { Refresh(); }
void GalleryPuzzleTypeCellController::OnDownloadFailed() { Refresh(); }

}  // namespace Corvane
