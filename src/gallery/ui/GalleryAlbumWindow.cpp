/*
 * Runs the window of one album: a shelf of its cards, a progress bar with gift boxes placed along
 * it, and the payment of reached stages. Open wraps the map room and the reward row in one
 * argument, which OnOpenWindow unpacks, so PrivateAwake must have bound the view and filled the
 * box list by then. RefreshStates is the centre: opening, new cards and automatic payments all
 * lead to it. It also pays, since a redraw that finds a claimable stage accepts it and redraws
 * again from the callback. OnCloseWindow drops the listeners and tells the rest of the gallery.
 */
#include "gallery/ui/GalleryAlbumWindow.h"

#include <any>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "app/CommonUtilsUiRoot.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using RS = GalleryRewardModel::RewardState;

// Indexed by the numeric value of RewardState, so the order here must match that enum, and a new
// state needs an entry here. The names must equal the animator's state names exactly, odd spelling
// included.
constexpr const char* kStates[] = {"GiftCell1_nomal", "GiftCell1_Complete", "GiftCell1_Opened"};

GalleryModelManager* Model() { return GalleryModelManager::Instance(); }

// Does nothing once the dispatcher is gone, so that closing the window late does not bring it
// back.
void Dispatch(const char* name) {
  if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(name));
}

}  // namespace

// One path fills all five references of a box, which is why the four boxes can be handled by the
// same loop.
void GalleryRestaurantsUIView::BindBox(const std::string& path, GiftCell& box) {
  BindAt(path, box.Transform, box.RectTransform, box.Button, box.Image, box.Animator);
}

// Ties each field to a path below the window's root. The objects are looked up later by
// FindChildren in PrivateAwake, so a path has to change together with the node it names.
GalleryRestaurantsUIView::GalleryRestaurantsUIView() {
  const std::string reward = "RewardScheduleGroup/Reward/";
  const std::string gifts = reward + "__SliderFoodGiftGroup";
  const std::string boxes = reward + "RewardBoxGroup/";
  const std::string tip = boxes + "__GalleryTipReward";
  const std::string package = "cardPackageBtnGroup/__cardPackageBtn";
  BindAt("", RectTransform, Image, Canvas);
  BindAt("ROOT", ROOTTransform, ROOTRectTransform);
  BindAt("__backBtn", __backBtnTransform, __backBtnRectTransform, __backBtnButton, __backBtnImage);
  BindAt("__ScrollView", __ScrollViewTransform, __ScrollViewRectTransform, __ScrollViewScrollRect);
  BindAt("__ScrollView/Viewport", __ScrollViewScrollRectViewport);
  BindAt("__ScrollView/Viewport/Content", __ScrollViewScrollRectContent);
  BindAt(reward + "__SliderFood", __SliderFoodTransform, __SliderFoodRectTransform, __SliderFoodSlider);
  BindAt(gifts, __SliderFoodGiftGroupTransform, __SliderFoodGiftGroupRectTransform);
  BindBox(gifts + "/__GiftCell1", __GiftCell1);
  BindBox(gifts + "/__GiftCell2", __GiftCell2);
  BindBox(gifts + "/__GiftCell3", __GiftCell3);
  BindBox(gifts + "/__GiftCell4", __GiftCell4);
  BindAt(boxes + "__ButtonReward", __ButtonRewardTransform, __ButtonRewardRectTransform);
  BindAt(boxes + "__ScheduleTextFood", __ScheduleTextFoodTransform, __ScheduleTextFoodRectTransform,
         __ScheduleTextFoodTextMesh);
  BindAt(tip, __GalleryTipRewardTransform, __GalleryTipRewardRectTransform, __GalleryTipRewardCanvas);
  BindAt(tip + "/GalleryTipReward/Root/__rewards", __rewardsTransform, __rewardsRectTransform, __rewardsImage);
  BindAt(package, __cardPackageBtnTransform, __cardPackageBtnRectTransform, __cardPackageBtnButton,
         __cardPackageBtnImage, __cardPackageBtnAnimator);
}

// Stages count from 1, so Box(1) is the first box, while Box(0) and Box(5) give null. PrivateAwake
// dereferences the result without a check, so kBoxes must not go above 4.
const GalleryRestaurantsUIView::GiftCell* GalleryRestaurantsUIView::Box(int k) const {
  const GiftCell* boxes[] = {&__GiftCell1, &__GiftCell2, &__GiftCell3, &__GiftCell4};
  return k >= 1 && k <= 4 ? boxes[k - 1] : nullptr;
}

// Returns null without a row, or when the opened window is not of this type. The map room is
// passed beside the row because it comes from the cell's restaurant and is -1 for an album without
// one.
GalleryRestaurantsUIController* GalleryRestaurantsUIController::Open(int mapRoom,
                                                                     std::shared_ptr<Config::RewardConfig> config) {
  if (!config) return nullptr;
  return dynamic_cast<GalleryRestaurantsUIController*>(UIManager::Instance()->OpenWindow(
      kPath, UIWindowType::PopupTip, {std::any(EnterGalleryRestaurantsUIParm{mapRoom, std::move(config)})}));
}

void GalleryRestaurantsUIController::Close() {
  if (UIManager::Instance()->IsWindowOpen(kPath)) UIManager::Instance()->CloseWindow(kPath, true);
}

engine::Transform* GalleryRestaurantsUIController::Box(int stage) const {
  // The same counting from 1 as in the view, but bounded by the list that PrivateAwake fills;
  // before that every stage gives null.
  if (stage < 1 || stage > static_cast<int>(mRewardBoxList.size())) return nullptr;
  return mRewardBoxList[static_cast<std::size_t>(stage - 1)].Get();
}

void GalleryRestaurantsUIController::PrivateAwake() {
  _view.FindChildren(transform());
  if (auto* slider = _view.__SliderFoodSlider.Get()) slider->SetValue(0);
  if (auto* text = _view.__ScheduleTextFoodTextMesh.Get()) text->SetText("");
  // The width of the gift group is the length of the bar in layout units. RefreshStatesUnguarded
  // multiplies by it to place the boxes, so it has to be read before the first redraw.
  if (auto* group = _view.__SliderFoodGiftGroupRectTransform.Get()) mRewardSliderLength = group->Size().x;
  engine::Ref<GalleryRestaurantsUIController> self(this);
  for (int stage = 1; stage <= kBoxes; ++stage) {
    const GalleryRestaurantsUIView::GiftCell& box = *_view.Box(stage);
    // An entry is added even when the box was not found, so that stage n always stays at index n -
    // 1.
    mRewardBoxList.emplace_back(box.Transform);
    if (auto* button = box.Button.Get())
      ::CommonUtils::AddClickListener(button, [self, stage] {
        if (auto* w = self.Get()) w->OnClickRewardBoxClick(stage);
      });
  }
  if (auto* back = _view.__backBtnButton.Get())
    ::CommonUtils::AddClickListener(back, [self] {
      if (auto* w = self.Get()) w->OnBtnClose();
    });
  if (auto* package = _view.__cardPackageBtnButton.Get())
    ::CommonUtils::AddClickListener(package, [self] {
      if (auto* w = self.Get()) w->OnBtnCardPackage();
    });
}

void GalleryRestaurantsUIController::Update() {
  // Runs the sorting check once, in the first update instead of during binding.
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

GalleryCardsShelfController* GalleryRestaurantsUIController::InitShelf(
    std::vector<std::shared_ptr<Config::CardConfig>> cardConfigs, engine::Transform* tf_ScrollView) {
  if (!tf_ScrollView) return nullptr;
  // Reuses a shelf already on the scroll view, so opening the window again does not stack a second
  // one on it.
  auto* shelf = tf_ScrollView->gameObject()->GetOrAddComponent<GalleryCardsShelfController>();
  shelf->Init(std::move(cardConfigs), nullptr);
  return shelf;
}

void GalleryRestaurantsUIController::OnOpenWindow(const Args& objs) {
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // so a wrong call ends in the warning below.
  const auto* parm = objs.empty() ? nullptr : std::any_cast<EnterGalleryRestaurantsUIParm>(&objs.front());
  if (!parm || !parm->RewardConfig) {
    engine::Debug::LogWarning("album window: opened without an album");
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  // The copy shares ownership of the row, which keeps it alive for clicks, events and the guide
  // long after the argument list is gone.
  _parm = *parm;
  const auto& row = *_parm.RewardConfig;
  std::vector<std::shared_ptr<Config::CardConfig>> cards;
  if (auto found = GalleryConfigManager::Instance()->GetCardConfigs(row.GalleryType(), _parm.MapRoom, row.GalleryCardType()))
    cards.assign(found->begin(), found->end());
  _galleryCardsShelfController = InitShelf(std::move(cards), _view.__ScrollViewTransform.Get());
  RefreshStates();
  Dispatch(GalleryEventNames::kAlbumWindowOpen);
  // If the window is opened again without a close in between, the old listeners go first;
  // otherwise each event would redraw it twice.
  StopListening();
  auto* bus = EventDispatcher::Instance();
  engine::Ref<GalleryRestaurantsUIController> self(this);
  tokens_.emplace_back(GalleryEventNames::kGetNewCard,
                       bus->AddEventListener(GalleryEventNames::kGetNewCard, [self](BaseEvent& e) {
                         if (auto* w = self.Get()) w->OnGotNewCard(e);
                       }));
  tokens_.emplace_back(GalleryEventNames::kAutoGetRewards,
                       bus->AddEventListener(GalleryEventNames::kAutoGetRewards, [self](BaseEvent& e) {
                         if (auto* w = self.Get()) w->OnAutoGetReward(e);
                       }));
  StartRoutine(StartGuider());
  // Tells the model which album is on screen. OnCloseWindow sets both values back to -1.
  Model()->biGalleryPuzzleType = row.GalleryPuzzleType();
  Model()->biGalleryMapRoom = row.GalleryMapRoom();
}

// Redraws for any new card without looking at its album, as the redraw counts the owned cards
// afresh.
void GalleryRestaurantsUIController::OnGotNewCard(BaseEvent&) { RefreshStates(); }

// Expects the paid row as the event's first datum. Rows are compared by RewardId and not by
// pointer, so another object for the same album matches too.
void GalleryRestaurantsUIController::OnAutoGetReward(BaseEvent& e) {
  if (!_parm.RewardConfig || e.datas.empty()) return;
  const auto* paid = std::any_cast<std::shared_ptr<Config::RewardConfig>>(&e.datas.front());
  if (paid && *paid && (*paid)->RewardId() == _parm.RewardConfig->RewardId()) RefreshStates();
}

void GalleryRestaurantsUIController::StopListening() {
  if (EventDispatcher::HasInstance())
    for (const auto& [name, token] : tokens_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  tokens_.clear();
}

void GalleryRestaurantsUIController::RefreshStates() {
  // A broken row must not take the window down: log, report and keep what was drawn.
  try {
    RefreshStatesUnguarded();
  } catch (const std::exception& ex) {
    engine::Debug::LogException(ex, "album window redraw");
    CorvaneKit::BIManager::Instance().SendException(ex, 0, {});
  } catch (...) {
    const std::runtime_error ex("an exception that is no std::exception");
    engine::Debug::LogException(ex, "album window redraw");
    CorvaneKit::BIManager::Instance().SendException(ex, 0, {});
  }
}

// Draws every box, the bar and the count, then pays at most one stage. An exception on the way
// leaves the boxes before it updated and pays nothing if it comes before the payment step.
void GalleryRestaurantsUIController::RefreshStatesUnguarded() {
  if (!_parm.RewardConfig) return;
  const auto& row = _parm.RewardConfig;
  const int owned = Model()->CurrentCards(row->GalleryType(), _parm.MapRoom, row->GalleryCardType());
  const int total = row->TotalTarget();
  const auto targets = row->TargetList();
  const auto images = row->RewardBoxImageList();
  int stageToPay = 0;
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  for (int i = 0; i < kBoxes; ++i) {
    engine::Transform* box = mRewardBoxList[static_cast<std::size_t>(i)].Get();
    if (!box) continue;
    // An album may have fewer stages than the window has boxes: with three targets the fourth box
    // is hidden.
    if (i >= static_cast<int>(targets.size())) {
      box->gameObject()->SetActive(false);
      continue;
    }
    // Earlier passes may have hidden this box as claimed or unused, so each pass shows it first
    // and decides again.
    box->gameObject()->SetActive(true);
    // Both arms produce a temporary vector, which this reference keeps alive until the end of the
    // loop pass. A stage without pictures gets an empty one and keeps its current sprites.
    const auto& sprites = i < static_cast<int>(images.size()) ? images[static_cast<std::size_t>(i)]
                                                              : std::vector<std::string>{};
    const char* parts[] = {"BoxGroup/Bottom", "BoxGroup/Top"};
    // The first name is the bottom of the box and the second its top; further names are ignored,
    // and a single name changes only the bottom.
    for (std::size_t k = 0; k < 2 && k < sprites.size(); ++k)
      if (auto* image = GalleryUi::ChildComponent<engine::Image>(box, parts[k]))
        image->SetSprite(resources->GetSprite(kBoxAtlas, sprites[k]));
    const GalleryRestaurantsUIView::GiftCell& cell = *_view.Box(i + 1);
    // Each box stands where the bar will be when its target is reached. With a total of 20 and a
    // bar 400 long, targets 5, 10 and 20 land at x 100, 200 and 400; y is kept.
    if (auto* rect = cell.RectTransform.Get()) {
      // No division by an empty target: the box stays at the bar's start.
      const float x = total > 0 ? static_cast<float>(targets[static_cast<std::size_t>(i)]) / static_cast<float>(total) *
                                      mRewardSliderLength
                                : 0.0f;
      rect->anchoredPosition = {x, rect->anchoredPosition.y};
    }
    const RS state = Model()->GetRewardStateWithStage(*row, i + 1, owned);
    if (auto* animator = cell.Animator.Get()) animator->Play(kStates[static_cast<int>(state)], 0.0f);
    // Keeps the lowest claimable stage, since later ones do not replace a value that is already
    // set.
    if (state == RS::CanClaim && stageToPay == 0) stageToPay = i + 1;
    if (state == RS::Claimed) box->gameObject()->SetActive(false);
  }
  if (auto* slider = _view.__SliderFoodSlider.Get())
    slider->SetValue(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);
  if (auto* text = _view.__ScheduleTextFoodTextMesh.Get()) text->SetText(std::to_string(owned) + "/" + std::to_string(total));
  // While a guide is running nothing is paid; the stage stays claimable and is picked up by a
  // later redraw.
  if (stageToPay > 0 && !WorldGuideManager::Instance()->IsRunning) {
    engine::Ref<GalleryRestaurantsUIController> self(this);
    // The callback redraws, and that pass looks for the next stage. With stages 1 and 2 both
    // claimable, this pass pays 1, and the next pays 2 once stage 1 is reported as claimed.
    Model()->AcceptReward(row, stageToPay, [self] {
      if (auto* w = self.Get()) w->RefreshStates();
    });
    // Takes the box away at once instead of leaving it to the redraw in the callback.
    if (engine::Transform* box = Box(stageToPay)) box->gameObject()->SetActive(false);
  }
}

// Only shows what a stage contains; claiming is left to RefreshStatesUnguarded.
void GalleryRestaurantsUIController::OnClickRewardBoxClick(int stage) {
  if (!_parm.RewardConfig) return;
  const auto& row = *_parm.RewardConfig;
  const auto targets = row.TargetList();
  if (stage < 1 || stage > static_cast<int>(targets.size())) return;
  const auto ids = row.RewardList();
  const auto nums = row.RewardNumList();
  const auto index = static_cast<std::size_t>(stage - 1);
  // Ids and amounts are separate lists matched by position, so their lengths must agree. Two ids
  // with one amount would leave the second without a number, and such a stage is logged instead of
  // shown.
  if (index < ids.size() && index < nums.size() && ids[index].size() == nums[index].size()) {
    const std::vector<int32_t> rewardIds(ids[index].begin(), ids[index].end());
    const std::vector<int32_t> rewardNums(nums[index].begin(), nums[index].end());
    CommonUtils::OpenTipReward(rewardIds, rewardNums, Box(stage), 0.8f);
  } else {
    engine::Debug::LogWarning("album window: stage " + std::to_string(stage) + " of album " +
                              std::to_string(row.RewardId()) + " has no reward list");
  }
  // Sent for every valid stage that is tapped, even when its reward list could not be shown.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_REWARD, std::to_string(row.RewardId()));
}

void GalleryRestaurantsUIController::OnBtnCardPackage() {
  if (!_parm.RewardConfig) return;
  const auto& row = *_parm.RewardConfig;
  const auto world = ClientMgr::Instance()->GetWorldModel(row.GalleryMapRoom() / 100);
  // The integer division takes the world from the map room: 203 / 100 is world 2. A world that is
  // missing or still locked falls back to world 1.
  const int worldId = world && world->IsUnlocked() ? row.GalleryMapRoom() / 100 : 1;
  GalleryUtils::OpengGalleryFunctionListPanel(static_cast<int>(row.GalleryType()), worldId, false);
}

void GalleryRestaurantsUIController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

void GalleryRestaurantsUIController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  Model()->biGalleryPuzzleType = -1;
  Model()->biGalleryMapRoom = -1;
  // The listeners are removed before the close event goes out, on which the album cells redraw
  // themselves.
  StopListening();
  Dispatch(GalleryEventNames::kAlbumWindowClose);
}

// Gives the new window two frames and a short delay before the shelf is asked to scroll. Without a
// new card to scroll to, no guide starts.
engine::Routine GalleryRestaurantsUIController::StartGuider() {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.1};
  auto* shelf = _galleryCardsShelfController.Get();
  GalleryCardCellController* card = shelf ? shelf->Scroll2NewCard() : nullptr;
  if (!card) co_return;
  // The waits below span many frames in which the card may be destroyed, so it is held by a
  // reference and fetched again afterwards instead of keeping the raw pointer.
  engine::Ref<GalleryCardCellController> cardRef(card);
  // From here the routine holds back for as long as the PublicGetAwardController window is open,
  // so that the guide does not start over it.
  co_await engine::EndOfFrame{};
  while (UIManager::Instance()->IsWindowOpen(PublicGetAwardController::kPath)) co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.1};
  co_await engine::EndOfFrame{};
  card = cardRef.Get();
  if (!card || !_parm.RewardConfig) co_return;
  // The number of targets is also the number of the last stage. With no targets, or more than the
  // window has boxes, Box gives null and the guide is started without a box button.
  const int last = static_cast<int>(_parm.RewardConfig->TargetList().size());
  engine::Ref<GalleryRestaurantsUIController> self(this);
  const GalleryRestaurantsUIView::GiftCell* lastCell = _view.Box(last);
  GalleryGuides::Get().StartGuiderOnNewCard(
      *this, card->NewCardFlag(), lastCell ? lastCell->Button.Get() : nullptr, _view.__cardPackageBtnButton.Get(), [self] {
        if (auto* w = self.Get()) w->OnBtnCardPackage();
      });
}

}  // namespace Corvane
