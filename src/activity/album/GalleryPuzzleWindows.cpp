/*
 * Runs the puzzle album and its windows: the album with its pieces and stage reward boxes, the
 * card information window with redeem and share, the help, the preview and the share picture. A
 * reward row opens the album; the row's puzzle type gives the piece list, which is handed to the
 * cells, and a tapped cell passes the list and its own place on to the information window.
 * Ownership, new marks and claims live in the gallery model, so windows redraw from it on gallery
 * events instead of telling each other. Views are bound in PrivateAwake before the open arguments
 * are read, and listeners are held by PuzzleListening until the window closes or the object is
 * destroyed.
 */
#include "activity/album/GalleryPuzzleWindows.h"

#include <algorithm>
#include <any>
#include <exception>
#include <utility>

#include "account/share/ShareModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DebrisModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/games/spin/GallerySpinRewardController.h"
#include "gallery/ui/GalleryListCells.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using G = Config::Gallery::GalleryType;
using CardRow = std::shared_ptr<Config::CardConfig>;

GalleryModelManager* Gallery() { return GalleryModelManager::Instance(); }

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(engine::GameObject* go, const std::string& text) {
  if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// Leaves the present picture in place when the object has no image, either name is empty or the
// sprite can't be loaded, so callers may pass an empty pair.
void SetSprite(engine::GameObject* go, const std::pair<std::string, std::string>& sprite) {
  auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
  if (!image || sprite.first.empty() || sprite.second.empty()) return;
  if (auto s = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(sprite.first, sprite.second))
    image->SetSprite(s);
}

void Play(engine::GameObject* go, const char* state) {
  auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

engine::GameObject* Go(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

// The click listener keeps a Ref instead of the raw pointer, so a click that comes after the
// target is gone does nothing. Returns false when the layout has no such button.
template <class Self>
bool Wire(engine::Button* button, Self* self, void (Self::*fn)()) {
  if (!button) return false;
  engine::Ref<Self> ref(self);
  button->onClick.Add([ref, fn] {
    if (auto* s = ref.Get()) (s->*fn)();
  });
  return true;
}

void Tappable(engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

// The card row stores its debris type as a plain number that is cast straight to the model's
// enumeration, so the two numberings must stay equal.
int DebrisOf(const Config::CardConfig& card) {
  return DebrisModel::Instance()->GetValue(static_cast<DebrisModel::GalleryDebrisType>(card.GalleryDebrisType()));
}

}  // namespace

// An empty pair means the row has no completed picture; SetSprite then changes nothing.
std::pair<std::string, std::string> PuzzleCompletedSprite(const Config::RewardConfig& row) {
  const auto name = CardSprites::PuzzleCompletedSpriteName(row);
  if (!name) return {};
  return {name->atlas, name->sprite};
}

// The static local makes the body run once however many callers there are. The Open functions call
// it as well as the static below, so they work even if they are reached before that static is
// initialised.
void RegisterPuzzleWindows() {
  static const bool registered = [] {
    engine::ComponentRegistry::Register<GalleryPuzzleUIController>("GalleryPuzzleUIController");
    engine::ComponentRegistry::Register<GalleryPuzzleCardInformationController>(
        "GalleryPuzzleCardInformationController");
    engine::ComponentRegistry::Register<GalleryPuzzleHelpController>("GalleryPuzzleHelpController");
    engine::ComponentRegistry::Register<GalleryPuzzlePreviewController>("GalleryPuzzlePreviewController");
    engine::ComponentRegistry::Register<GalleryPuzzleShareController>("GalleryPuzzleShareController");
    // The gallery list cells reach the album and the help through these hooks, so they must be
    // filled before a list cell tries to open either.
    auto& hooks = GalleryListCells::Instance();
    hooks.openPuzzleAlbum = [](const std::shared_ptr<Config::RewardConfig>& row) { GalleryPuzzleUIController::Open(row); };
    hooks.openPuzzleHelp = [] { GalleryPuzzleHelpController::Open(); };
    return true;
  }();
  (void)registered;
}

// Layouts attach the puzzle classes by name from the start.
[[maybe_unused]] static const bool kPuzzleWindowsRegistered = (RegisterPuzzleWindows(), true);

// The name is stored with the token because removal needs both. With no dispatcher alive, nothing
// is registered and nothing is reported.
void PuzzleListening::Listen(const char* name, std::function<void(BaseEvent&)> fn) {
  if (EventDispatcher::HasInstance())
    tokens_.emplace_back(name, EventDispatcher::Instance()->AddEventListener(name, std::move(fn)));
}

// The tokens are dropped even when the dispatcher is already gone, so a second call is harmless
// and a later Listen starts from an empty list.
void PuzzleListening::StopListening() {
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
}

// ---- piece cell --------------------------------------------------------------------------

void GalleryPuzzleCellController::Awake() {
  engine::GameObject* image = gameObject()->Find("__PuzzleImage");
  Wire(image ? image->GetComponent<engine::Button>() : nullptr, this, &GalleryPuzzleCellController::OnClickInfo);
  engine::Ref<GalleryPuzzleCellController> self(this);
  Listen(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
    auto* c = self.Get();
    // The listener is added in Awake, before Init has given the cell a card, so an event may
    // arrive while there is none.
    if (!c || !c->_config) return;
    auto* got = dynamic_cast<GalleryGetNewCardEvent<CardRow>*>(&e);
    if (!got) return;
    // An event without a card may concern any card, so the cell redraws for it too; otherwise only
    // the cell of the named card does.
    if (!got->CardConfig || got->CardConfig->CardId() == c->_config->CardId()) c->Refresh();
  });
}

// The cell keeps the whole piece list and its zero-based place in it, not just its own card,
// because the information window pages through that list from there.
void GalleryPuzzleCellController::Init(CardRow cfg, std::vector<CardRow> cfgs, int index) {
  _config = std::move(cfg);
  _configs = std::move(cfgs);
  _index = index;
  Refresh();
}

bool GalleryPuzzleCellController::NewShown() const {
  engine::GameObject* mark = gameObject()->Find("StateGroup");
  return mark && mark->ActiveSelf();
}

void GalleryPuzzleCellController::Refresh() {
  if (!_config) return;
  const CardSpriteName sprite = CardSprites::SpriteName(*_config);
  SetSprite(gameObject()->Find("__PuzzleImage"), {sprite.atlas, sprite.sprite});
  const int id = _config->CardId();
  // The mark needs both an owned card and an unseen flag; a missing card shows none whatever its
  // flag says.
  Show(gameObject()->Find("StateGroup"), Gallery()->IsMyCard(id) && Gallery()->ShouldShowNewFlag(id));
}

void GalleryPuzzleCellController::OnClickInfo() {
  if (!_config) return;
  // The flag is saved before the redraw, since Refresh reads it back from the model and would
  // otherwise leave the mark showing.
  Gallery()->SaveHasShownNewFlag(_config->CardId());
  Refresh();
  GalleryPuzzleCardInformationController::Open(_configs, _index);
}

void GalleryPuzzleCellController::OnDestroy() {
  // New marks shown in an album go once the album closes.
  if (_config && GalleryModelManager::HasInstance()) Gallery()->SaveHasShownNewFlag(_config->CardId());
  StopListening();
}

// ---- album window ------------------------------------------------------------------------

GalleryPuzzleUIController* GalleryPuzzleUIController::Open(const std::shared_ptr<Config::RewardConfig>& config) {
  RegisterPuzzleWindows();
  // The row travels as the first open argument and is read back with any_cast, which matches the
  // exact type: passing a pointer to const or a raw pointer here would open the window without a
  // row.
  return UIManager::Instance()->OpenWindow<GalleryPuzzleUIController>(kPath, UIWindowType::PopupTip, {config});
}

void GalleryPuzzleUIController::Close() {
  if (UIManager::Instance()->GetUIWindow<GalleryPuzzleUIController>(kPath))
    UIManager::Instance()->CloseWindow(kPath, true);
}

// The paths must match the layout's child names letter by letter. Pieces and boxes are numbered
// from 1 in the layout and from 0 in the arrays, so GalleryPuzzleCell1 lands in PuzzleCells[0].
GalleryPuzzleUIView::GalleryPuzzleUIView() {
  constexpr const char* kReward = "ROOT/RewardScheduleGroup/Reward/";
  const std::string reward = kReward;
  Bind("ROOT", ROOT);
  Bind("ROOT/__backBtn", backBtn);
  Bind("ROOT/__cardPackageBtn", cardPackageBtn);
  // One child supplies both the button and the image, so hiding the whole picture also takes away
  // the way to the preview.
  Bind("ROOT/__WholePuzzleImage", WholePuzzleButton, WholePuzzleImage);
  Bind("ROOT/__WholePuzzleImage2", WholePuzzleImage2);
  Bind(reward + "__SliderFood", SliderFood);
  Bind(reward + "RewardBoxGroup/__ScheduleTextFood", ScheduleTextFood);
  Bind(reward + "__SliderFoodGiftGroup", SliderFoodGiftGroup);
  Bind(reward + "RewardBoxGroup/__ButtonReward", ButtonReward);
  Bind(reward + "RewardBoxGroup/__GalleryTipReward", GalleryTipReward);
  Bind(reward + "RewardBoxGroup/__GalleryTipReward/GalleryTipReward/Root/__rewards", rewards);
  Bind("ROOT/__PuzzleGroupContent", PuzzleGroupContent);
  for (int i = 1; i <= kPieces; ++i)
    Bind("ROOT/__PuzzleGroupContent/GalleryPuzzleCell" + std::to_string(i), PuzzleCells[i - 1]);
  for (int k = 1; k <= kBoxes; ++k) {
    const std::string box = reward + "__SliderFoodGiftGroup/__GiftCell" + std::to_string(k);
    Bind(box, GiftCells[k - 1]);
    Bind(box + "/BoxGroup/Bottom", GiftBottoms[k - 1]);
    Bind(box + "/BoxGroup/Top", GiftTops[k - 1]);
  }
}

bool GalleryPuzzleUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Stages count from 1, as in the reward calls. A stage out of range and a box the layout lacks
// both give null, which callers must check.
engine::GameObject* GalleryPuzzleUIController::Box(int k) const {
  return k >= 1 && k <= static_cast<int>(mRewardBoxList.size()) ? mRewardBoxList[k - 1].Get() : nullptr;
}

void GalleryPuzzleUIController::PrivateAwake() {
  // Has to come first: the rest of this method reads the bound children.
  _view.FindChildren(transform(), true);
  if (auto* s = _view.SliderFood.Get()) s->SetValueWithoutNotify(0);
  if (auto* t = _view.ScheduleTextFood.Get()) t->SetText("");
  engine::GameObject* row = _view.SliderFoodGiftGroup.Get();
  // The width of the box row, measured once here, is the track length along which
  // RefreshRewardStates places the boxes. If the row is missing, all boxes become null entries
  // below.
  if (row && row->rectTransform()) mRewardSliderLength = row->rectTransform()->Size().x;
  Wire(_view.backBtn.Get(), this, &GalleryPuzzleUIController::OnBtnClose);
  Wire(_view.cardPackageBtn.Get(), this, &GalleryPuzzleUIController::OnBtnCardPackage);
  Wire(_view.WholePuzzleButton.Get(), this, &GalleryPuzzleUIController::OnWholeClick);
  // A cell the layout lacks keeps its place as a null entry: piece i stays in cell i.
  for (const auto& cellRef : _view.PuzzleCells) {
    // The layout may already carry the cell class; it is added only where it doesn't.
    engine::GameObject* cell = cellRef.Get();
    _controllers.emplace_back(cell ? cell->GetOrAddComponent<GalleryPuzzleCellController>() : nullptr);
  }
  engine::Ref<GalleryPuzzleUIController> self(this);
  for (int k = 1; k <= kBoxes; ++k) {
    // A box the layout lacks keeps its place as a null entry.
    engine::GameObject* box = row ? _view.GiftCells[k - 1].Get() : nullptr;
    mRewardBoxList.emplace_back(box);
    if (auto* b = box ? box->GetComponent<engine::Button>() : nullptr)
      b->onClick.Add([self, k] {
        if (auto* w = self.Get()) w->OnClickRewardBoxClick(k);
      });
  }
}

// Once the window is active its canvas has its order: the gallery's bars go above it.
void GalleryPuzzleUIController::Start() { GalleryTopUIController::CheckSortingOrder(transform()); }

void GalleryPuzzleUIController::OnOpenWindow(const Args& objs) {
  // Cleared first so that a window opened again without a row doesn't go on with the previous
  // album.
  _config = nullptr;
  if (!objs.empty())
    if (const auto* row = std::any_cast<std::shared_ptr<Config::RewardConfig>>(&objs[0])) _config = *row;
  if (!_config) {
    engine::Debug::LogError("GalleryPuzzleUI: opened without an album row");
    return;
  }
  const auto pieces = GalleryConfigManager::Instance()->GetPuzzleConfigList(_config->GalleryPuzzleType());
  // Pairs cells and pieces up to the shorter of the two lists. With 9 cells and 8 pieces, the
  // ninth cell is left as the layout has it.
  for (size_t i = 0; i < _controllers.size() && i < pieces.size(); ++i)
    if (_controllers[i]) _controllers[i]->Init(pieces[i], pieces, static_cast<int>(i));
  // Opening the album can itself claim a reward: a stage that is already due is requested from
  // inside this call.
  RefreshRewardStates();
  RefreshWholeImage();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kAlbumWindowOpen));
  engine::Ref<GalleryPuzzleUIController> self(this);
  // Drops the listeners of an earlier opening, so a window opened twice doesn't handle each event
  // twice.
  StopListening();
  // Only the boxes and the progress are redrawn here; each piece cell listens for new cards by
  // itself.
  Listen(GalleryEventNames::kGetNewCard, [self](BaseEvent&) {
    if (auto* w = self.Get()) w->RefreshRewardStates();
  });
  // The reward layer names the row it paid as the event's first data item.
  Listen(GalleryEventNames::kAutoGetRewards, [self](BaseEvent& e) {
    auto* w = self.Get();
    if (!w || !w->_config || e.datas.empty()) return;
    const auto* paid = std::any_cast<std::shared_ptr<Config::RewardConfig>>(&e.datas.front());
    // Rows are compared by reward id, not by pointer, and a payment for another album is ignored.
    if (!paid || !*paid || (*paid)->RewardId() != w->_config->RewardId()) return;
    w->RefreshRewardStates();
    w->RefreshWholeImage();
  });
  // These two hold the open album's values for as long as the window is up; OnCloseWindow sets
  // them back to -1.
  Gallery()->biGalleryPuzzleType = _config->GalleryPuzzleType();
  Gallery()->biGalleryMapRoom = _config->GalleryMapRoom();
}

void GalleryPuzzleUIController::OnCloseWindow(bool) {
  if (GalleryModelManager::HasInstance()) {
    Gallery()->biGalleryPuzzleType = -1;
    Gallery()->biGalleryMapRoom = -1;
  }
  StopListening();
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kAlbumWindowClose));
}

void GalleryPuzzleUIController::OnDestroy() {
  StopListening();
  UIWindow::OnDestroy();
}

// Redraws the boxes, the slider and the progress text from the model, then requests at most one
// claim. The claim's callback runs this method again, so several due stages are paid one after
// another.
void GalleryPuzzleUIController::RefreshRewardStates() {
  if (!_config) return;
  // An exception from the row or the model ends the pass where it stands: boxes already handled
  // keep their new state, and the error is logged instead of reaching the event dispatcher.
  try {
    const int owned = Gallery()->CurrentPuzzleCards(_config->GalleryPuzzleType());
    const std::vector<int> targets = _config->TargetList();
    // The last target stands for the full track, so the targets have to rise towards it. With
    // targets 3, 6, 9 and a length of 600 the boxes go to x = 200, 400 and 600; with 4 cards owned
    // the text reads 4/9.
    const int total = targets.empty() ? 0 : targets.back();
    const auto images = _config->RewardBoxImageList();
    int claim = 0;
    for (int k = 1; k <= kBoxes; ++k) {
      engine::GameObject* box = Box(k);
      if (!box) continue;
      if (k > static_cast<int>(targets.size())) {
        box->SetActive(false);
        continue;
      }
      // Shown again first, because an earlier pass may have hidden the box for its claim; the
      // Claimed case below hides it once more.
      box->SetActive(true);
      // Each stage names two sprites, the bottom first and the top second; a stage with fewer
      // keeps the layout's pictures.
      if (static_cast<size_t>(k - 1) < images.size() && images[k - 1].size() >= 2) {
        constexpr const char* kAtlas = "UIGalleryCommonAtlas/UIGalleryCommonAtlas";
        SetSprite(Go(_view.GiftBottoms[k - 1].Get()), {kAtlas, images[k - 1][0]});
        SetSprite(Go(_view.GiftTops[k - 1].Get()), {kAtlas, images[k - 1][1]});
      }
      // A row whose last target is 0 would divide by nothing: its boxes stay at the start.
      const float x = total > 0 ? static_cast<float>(targets[k - 1]) / static_cast<float>(total) * mRewardSliderLength
                                : 0.0f;
      if (auto* rect = box->rectTransform()) rect->anchoredPosition.x = x;
      using State = GalleryRewardModel::RewardState;
      switch (Gallery()->GetRewardStateWithStage(*_config, k, owned)) {
        case State::CannotClaim:
          Play(box, "GiftCell1_nomal");
          break;
        case State::CanClaim:
          Play(box, "GiftCell1_Complete");
          // Remembers the lowest claimable stage only; higher ones wait for the next pass.
          if (claim == 0) claim = k;
          break;
        case State::Claimed:
          Play(box, "GiftCell1_Opened");
          box->SetActive(false);
          break;
      }
    }
    if (auto* s = _view.SliderFood.Get())
      s->SetValueWithoutNotify(total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total));
    if (auto* t = _view.ScheduleTextFood.Get()) t->SetText(std::to_string(owned) + "/" + std::to_string(total));
    if (claim > 0) {
      engine::Ref<GalleryPuzzleUIController> self(this);
      Gallery()->AcceptReward(_config, claim, [self] {
        if (auto* w = self.Get()) w->RefreshRewardStates();
      });
      // Hides the box as soon as the claim is requested, without waiting for the callback.
      Show(Box(claim), false);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("GalleryPuzzleUI: stage boxes not drawn: ") + e.what());
  }
}

void GalleryPuzzleUIController::RefreshWholeImage() {
  if (!_config) return;
  const int n = _config->GalleryPuzzleType();
  // Starts as true and is cleared by the first missing piece. Null entries are skipped, and an
  // empty list counts as complete.
  bool complete = true;
  for (const auto& piece : GalleryConfigManager::Instance()->GetPuzzleConfigList(n))
    if (piece && !Gallery()->IsMyCard(piece->CardId())) complete = false;
  engine::GameObject* whole = Go(_view.WholePuzzleImage.Get());
  if (!complete) return Show(whole, false);
  Show(whole, true);
  const auto sprite = PuzzleCompletedSprite(*_config);
  SetSprite(whole, sprite);
  SetSprite(Go(_view.WholePuzzleImage2.Get()), sprite);
  // The completing animation plays once per puzzle type; later openings go to the finished state.
  // The flag is saved when the animation starts, so closing the window halfway doesn't bring it
  // back.
  if (Gallery()->IsPuzzleCompletedAnimationPlayed(n)) {
    Play(gameObject(), "GalleryPuzzle_fin");
  } else {
    Play(gameObject(), "GalleryPuzzle_complete");
    Gallery()->SavePuzzleCompletedAnimation(n);
  }
}

void GalleryPuzzleUIController::OnBtnClose() {
  AudioManager::Instance()->PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

void GalleryPuzzleUIController::OnBtnCardPackage() {
  if (_config) GalleryUtils::OpengGalleryFunctionListPanel(static_cast<int>(_config->GalleryType()), -1, false);
}

void GalleryPuzzleUIController::OnWholeClick() {
  RegisterPuzzleWindows();
  // A null row is passed on as it is; the preview then logs an error and keeps its picture.
  UIManager::Instance()->OpenWindow<GalleryPuzzlePreviewController>(GalleryPuzzlePreviewController::kPath,
                                                                    UIWindowType::PopupTip, {_config});
}

void GalleryPuzzleUIController::OnClickRewardBoxClick(int stage) {
  if (!_config) return;
  const auto targets = _config->TargetList();
  if (stage < 1 || stage > static_cast<int>(targets.size())) return;
  const auto ids = _config->RewardList();
  const auto nums = _config->RewardNumList();
  // Ids and counts are separate lists per stage, so the tip opens only when both reach this stage
  // and the box exists to anchor it.
  if (static_cast<size_t>(stage - 1) < ids.size() && static_cast<size_t>(stage - 1) < nums.size() && Box(stage)) {
    std::vector<int32_t> i(ids[stage - 1].begin(), ids[stage - 1].end());
    std::vector<int32_t> n(nums[stage - 1].begin(), nums[stage - 1].end());
    // Makes the two lists equally long: three ids with two counts give the third a count of 0, and
    // surplus counts are dropped.
    n.resize(i.size(), 0);
    CommonUtils::OpenTipReward(i, n, Box(stage)->transform(), 0.8f);
  }
  // Sent for every valid stage, even when no tip could be opened.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_REWARD, std::to_string(_config->RewardId()));
}

// ---- card information --------------------------------------------------------------------

GalleryPuzzleCardInformationView::GalleryPuzzleCardInformationView() {
  const std::string bg = "GalleryPuzzleCardInformation/BGUI/";
  Bind(bg + "__TitleText", TitleText);
  Bind(bg + "__CloseButton", CloseButton);
  Bind("__PreviousButton", PreviousButton);
  Bind("__NextButton", NextButton);
  // State2 is the redeem group, shown for a card not owned; State3 further down is the share
  // group. Refresh decides which one is visible.
  Bind(bg + "__State2", State2);
  Bind(bg + "__State2/__Button2/__CostButton2", CostButton2);
  Bind(bg + "__State2/__Button2/__CostButton2/__NumberText", NumberText);
  Bind(bg + "__State3", State3);
  Bind(bg + "__State3/__Button3/__ShareButton", ShareButton);
  Bind(bg + "TargetShowGroup/__placeholderGalleryCardCell", placeholderGalleryCardCell);
  Bind("__CardScheduleText", CardScheduleText);
}

bool GalleryPuzzleCardInformationView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryPuzzleCardInformationController* GalleryPuzzleCardInformationController::Open(std::vector<CardRow> cfgs,
                                                                                     int index) {
  RegisterPuzzleWindows();
  // The list must stay first and the zero-based index second, as exactly these types: OnOpenWindow
  // reads them by position with any_cast and leaves a member unchanged when the type differs.
  return UIManager::Instance()->OpenWindow<GalleryPuzzleCardInformationController>(kPath, UIWindowType::PopupTip,
                                                                                   {std::move(cfgs), index});
}

void GalleryPuzzleCardInformationController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The cost and the position are written by code: the layout's terms would overwrite them.
  GalleryUi::ClearTerm(_view.NumberText.Get());
  GalleryUi::ClearTerm(_view.CardScheduleText.Get());
  Wire(_view.CloseButton.Get(), this, &GalleryPuzzleCardInformationController::OnBtnClose);
  Wire(_view.PreviousButton.Get(), this, &GalleryPuzzleCardInformationController::OnClickPreCard);
  Wire(_view.NextButton.Get(), this, &GalleryPuzzleCardInformationController::OnClickNextCard);
  Wire(_view.CostButton2.Get(), this, &GalleryPuzzleCardInformationController::OnClickCostButton);
  Wire(_view.ShareButton.Get(), this, &GalleryPuzzleCardInformationController::OnClickShare);
}

// Once the window is active its canvas has its order: the gallery's bars, which
// show the debris a redeem spends, go above it.
void GalleryPuzzleCardInformationController::Start() { GalleryTopUIController::CheckSortingOrder(transform()); }

void GalleryPuzzleCardInformationController::OnOpenWindow(const Args& objs) {
  if (!objs.empty())
    if (const auto* list = std::any_cast<std::vector<CardRow>>(&objs[0])) _configs = *list;
  if (objs.size() > 1)
    if (const auto* i = std::any_cast<int>(&objs[1])) _index = *i;
  // Must stay ahead of the clamp: an empty list would give it an upper bound of -1, below its
  // lower bound, which std::clamp doesn't allow.
  if (_configs.empty()) return;
  // With 9 cards, an index of 12 becomes 8 and -1 becomes 0, so Refresh can index the list
  // directly.
  _index = std::clamp(_index, 0, static_cast<int>(_configs.size()) - 1);
  Refresh();
}

bool GalleryPuzzleCardInformationController::RedeemShown() const {
  engine::GameObject* g = _view.State2.Get();
  return g && g->ActiveSelf();
}

bool GalleryPuzzleCardInformationController::ShareShown() const {
  engine::GameObject* g = _view.State3.Get();
  return g && g->ActiveSelf();
}

GallerySpinRewardCellController* GalleryPuzzleCardInformationController::Cell() const { return _controller.Get(); }

// Draws the card at _index. Opening, paging and the end of a redeem all come through here, so each
// of them also sends the view event at the bottom.
void GalleryPuzzleCardInformationController::Refresh() {
  // Cancels a redraw still waiting after a redeem; paging in that time has already drawn what is
  // needed.
  refreshIn_ = -1;
  if (_configs.empty() || !_configs[_index]) return;
  const Config::CardConfig& card = *_configs[_index];
  // The card cell is created under its anchor on the first draw and reused for later cards.
  if (auto* cell = _controller.Get()) {
    cell->Refresh(_configs[_index]);
  } else if (engine::Transform* anchor = _view.placeholderGalleryCardCell.Get()) {
    _controller = GallerySpinRewardCellController::Create(anchor, _configs[_index]);
  } else {
    engine::Debug::LogError("GalleryPuzzleCardInformation: no place for the card cell");
  }
  const bool owned = Gallery()->IsMyCard(card.CardId());
  Show(_view.State2.Get(), !owned);
  bool puzzleMissing = false;
  for (const auto& piece : GalleryConfigManager::Instance()->GetPuzzleConfigList(card.GalleryPuzzleType()))
    if (piece && !Gallery()->IsMyCard(piece->CardId())) puzzleMissing = true;
  // Sharing a single card is offered only while some piece of its puzzle is missing. For an owned
  // card of a finished puzzle, neither group shows.
  Show(_view.State3.Get(), owned && puzzleMissing);
  SetText(Go(_view.NumberText.Get()), std::to_string(card.CardChip()));
  // The index counts from 0 and the text from 1: the first of 9 cards reads 1/9.
  SetText(Go(_view.CardScheduleText.Get()), std::to_string(_index + 1) + "/" + std::to_string(_configs.size()));
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, std::to_string(card.CardId()), owned ? "own" : "miss",
                      DebrisOf(card) < card.CardChip() ? "no" : "yes");
}

void GalleryPuzzleCardInformationController::OnBtnClose() {
  if (Busy()) return;
  AudioManager::Instance()->PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
  // Stage claims wait while this window is open; the first waiting one is claimed now.
  Gallery()->CheckCanAcceptReward();
}

void GalleryPuzzleCardInformationController::OnClickPreCard() {
  if (_configs.empty() || Busy()) return;
  // Wraps round at the start: with 9 cards, going back from index 0 leads to 8. OnClickNextCard
  // does the reverse, from 8 to 0.
  _index = _index == 0 ? static_cast<int>(_configs.size()) - 1 : _index - 1;
  Refresh();
}

void GalleryPuzzleCardInformationController::OnClickNextCard() {
  if (_configs.empty() || Busy()) return;
  _index = _index + 1 >= static_cast<int>(_configs.size()) ? 0 : _index + 1;
  Refresh();
}

// The redeem button isn't among these, as it sits inside State2, which OnClickCostButton hides.
void GalleryPuzzleCardInformationController::SetButtonsTappable(bool on) {
  Tappable(_view.PreviousButton.Get(), on);
  Tappable(_view.NextButton.Get(), on);
  Tappable(_view.CloseButton.Get(), on);
}

// Starts a redeem without saving anything yet: the effect plays, the buttons are locked, and
// Update calls DelayExchange once the delay has run out.
void GalleryPuzzleCardInformationController::OnClickCostButton() {
  if (_configs.empty() || !_configs[_index] || Busy()) return;
  const Config::CardConfig& card = *_configs[_index];
  if (Gallery()->IsMyCard(card.CardId())) return;
  // Too little debris starts no redeem. The functions panel is tried instead, with a callback that
  // closes this window; the Ref covers the case that the window is gone by then.
  if (DebrisOf(card) < card.CardChip()) {
    engine::Ref<GalleryPuzzleCardInformationController> self(this);
    GalleryUtils::TryOpenGalleryFunctionsListPanel(
        static_cast<int>(card.GalleryType()),
        [self] {
          if (self) self->CloseWindowWithinUIMgr(true, false);
        },
        -1);
    return;
  }
  if (auto* cell = _controller.Get()) cell->ShowExchangeEffect();
  Show(_view.State2.Get(), false);
  SetButtonsTappable(false);
  exchangeIn_ = kExchangeDelay;
}

// The buttons stay locked until here, so _index still names the card the redeem was started for.
void GalleryPuzzleCardInformationController::DelayExchange() {
  exchangeIn_ = -1;
  if (!_configs.empty() && _configs[_index])
    Gallery()->SaveCard(_configs[_index]->CardId(), GalleryCardObtainPosition::Debris, nullptr, true);
  SetButtonsTappable(true);
  // The card is saved now but the window is redrawn later, when Update has counted this delay
  // down.
  refreshIn_ = kRefreshDelay;
}

// Both timers count down in seconds, and a negative value means idle. With 0.03 left and a frame
// of 0.04, the value falls to -0.01 and the step runs; the step sets its timer back to -1, so it
// runs once.
void GalleryPuzzleCardInformationController::Update() {
  const float dt = engine::Time::DeltaTime();
  if (exchangeIn_ >= 0) {
    exchangeIn_ -= dt;
    if (exchangeIn_ < 0) DelayExchange();
    // The redraw delay, set by DelayExchange in this same frame, starts counting with the next
    // one.
    return;
  }
  if (refreshIn_ >= 0) {
    refreshIn_ -= dt;
    if (refreshIn_ < 0) Refresh();
  }
}

void GalleryPuzzleCardInformationController::OnClickShare() {
  if (_configs.empty() || !_configs[_index] || Busy()) return;
  // The id is taken before the window closes, so the event and the share below don't depend on the
  // window's members.
  const int id = _configs[_index]->CardId();
  // Goes through the ordinary close, so the sound and the check for waiting claims happen here as
  // well.
  OnBtnClose();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD, std::to_string(id), "album");
  ShareModel::Instance()->ShareGalleryCard(id);
}

// ---- help, preview, share ----------------------------------------------------------------

GalleryPuzzleHelpController* GalleryPuzzleHelpController::Open() {
  RegisterPuzzleWindows();
  return UIManager::Instance()->OpenWindow<GalleryPuzzleHelpController>(kPath, UIWindowType::PopupTip);
}

void GalleryPuzzleHelpController::PrivateAwake() {
  engine::Ref<GalleryPuzzleHelpController> self(this);
  // The button is looked up on the window's root object itself, not on a child; without it this
  // method adds no way to close.
  if (auto* b = gameObject()->GetComponent<engine::Button>())
    b->onClick.Add([self] {
      if (self) self->CloseWindowWithinUIMgr(true, false);
    });
}

GalleryPuzzlePreviewView::GalleryPuzzlePreviewView() {
  Bind("__ROOT", ROOT);
  Bind("__ROOT/__ContentGroup", ContentGroup);
  Bind("__ROOT/__ContentGroup/__WholePuzzleImage", WholePuzzleImage);
  Bind("__ROOT/BottomGroup/__ShareButton", ShareButton);
  Bind("__ROOT/BottomGroup/__ShareButton/__ButtonText", ButtonText);
  Bind("__ROOT/__ReturnButton", ReturnButton);
}

bool GalleryPuzzlePreviewView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void GalleryPuzzlePreviewController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  Wire(_view.ReturnButton.Get(), this, &GalleryPuzzlePreviewController::OnCloseClick);
  Wire(_view.ShareButton.Get(), this, &GalleryPuzzlePreviewController::OnShareClick);
}

void GalleryPuzzlePreviewController::OnOpenWindow(const Args& objs) {
  // Cleared first, so after an opening without a row the share button does nothing instead of
  // sharing the previous album.
  mRewardConfig = nullptr;
  if (!objs.empty())
    if (const auto* row = std::any_cast<std::shared_ptr<Config::RewardConfig>>(&objs[0])) mRewardConfig = *row;
  if (!mRewardConfig) return engine::Debug::LogError("GalleryPuzzlePreview: opened without an album row");
  SetSprite(Go(_view.WholePuzzleImage.Get()), PuzzleCompletedSprite(*mRewardConfig));
}

void GalleryPuzzlePreviewController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

void GalleryPuzzlePreviewController::OnShareClick() {
  if (mRewardConfig) SharePuzzleWholeImage(mRewardConfig);
}

GalleryPuzzleShareView::GalleryPuzzleShareView() {
  Bind("GalleryPuzzleShare/__ContentGroup", ContentGroup);
  Bind("GalleryPuzzleShare/__ContentGroup/__WholePuzzleImage", WholePuzzleImage);
}

bool GalleryPuzzleShareView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void GalleryPuzzleShareController::Awake() {
  // Refresh calls Awake directly, so it can run twice; the flag keeps the children from being
  // bound again.
  if (bound_) return;
  bound_ = true;
  m_View.FindChildren(transform(), true);
}

void GalleryPuzzleShareController::Refresh(const Config::RewardConfig& config) {
  // The picture may be filled before the engine has woken the component, and without the bound
  // view there would be no image to set.
  Awake();
  SetSprite(Go(m_View.WholePuzzleImage.Get()), PuzzleCompletedSprite(config));
}

bool SharePuzzleWholeImage(const std::shared_ptr<Config::RewardConfig>& config) {
  const ShareModel::RenderedShare* found = ShareModel::FindRenderedShare("SharePuzzleWholeImage");
  if (!found || !config) return false;
  // A copy, because the found entry is constant and belongs to the share table; adding to the name
  // there would carry over into the next share.
  ShareModel::RenderedShare share = *found;
  // The picture is named after the completed picture of the row.
  share.pictureName += config->CompletedPic();
  // The callback holds the row by value, which keeps it alive until the picture has been filled.
  // The result is whatever the sharing service returns.
  return ShareModel::Instance()->ShareRenderedPicture<GalleryPuzzleShareController>(
      share, [config](GalleryPuzzleShareController* c) {
        if (c) c->Refresh(*config);
      });
}

}  // namespace Corvane
