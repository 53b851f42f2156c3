/*
 * Builds the leaderboard window, clones its rows from one hidden prototype, and keeps the player's
 * own row aligned with its place in the scrolling list. PrivateAwake resolves the bound children,
 * sets up the list, then hands the same scroll rect to the own row. From then on every scroll
 * event passes through OnScrollChange to FixLocalPosition, which uses the limits computed in
 * Setup. Closing plays a tween first and destroys the window when it ends.
 */
#include "activity/ranking/RankingListController.h"

#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/ReuseScrollView.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ReuseItemPlayer, ReuseItemPlayer);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ReuseItemSelf, ReuseItemSelf);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RankingListController, RankingListController);

namespace Corvane {

namespace {

// The player's picture cut to the avatar's 84 x 84, drawn about its centre.
void ShowPicture(engine::Image* avatar, const std::shared_ptr<engine::Texture>& picture) {
  // With no picture the avatar keeps whatever sprite it already shows.
  if (!avatar || !picture) return;
  auto sprite = engine::Sprite::FromTexture(picture, "RankingAvatar");
  sprite->region = {0, 0, 84, 84};
  sprite->size = {84, 84};
  avatar->SetSprite(sprite);
}

}  // namespace

// ---- player rows ----

ReuseItemPlayerView::ReuseItemPlayerView() {
  Bind("Text", rankText);
  Bind("Name", nameText);
  Bind("Text2", pointText);
  // One node supplies two components here, the image and the button.
  Bind("Box", boxImage, boxButton);
  Bind("Medal", medalImage);
  Bind("Line4", bgImage);
  Bind("Image", avatarImage);
}

bool ReuseItemPlayerView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ReuseItemPlayer::Awake() {
  // Every reusing list adds this row kind to its rows; only rows of the
  // ranking layout have its children.
  if (!gameObject()->Find("Name") || !gameObject()->Find("Text2")) return;
  view_.FindChildren(transform(), false);
  rankText = view_.rankText;
  nameText = view_.nameText;
  pointText = view_.pointText;
  boxImage = view_.boxImage;
  medalImage = view_.medalImage;
  bgImage = view_.bgImage;
  avatarImage = view_.avatarImage;
  boxButton = view_.boxButton;
}

void ReuseItemPlayer::OnPicLoaded(const std::string& id, const std::shared_ptr<engine::Texture>& picture) {
  // Rows are reused, so a picture may arrive after this row has moved on to another player; the id
  // check drops it.
  if (id == fbId) ShowPicture(avatarImage.Get(), picture);
}

// ---- own row ----

float ReuseItemSelf::ContentY() const { return contentRT ? contentRT->anchoredPosition.y : 0; }

// Computes the scroll limits from the rank and the current sizes, so selfRank must be set first,
// and a later change of rank or size needs another Setup. With rows 100 high, a viewport of 600
// and rank 10, lastAppearY is 900 and firstAppearY is 400: the place is fully visible while the
// content's y lies between them.
void ReuseItemSelf::Setup(engine::ScrollRect* scrollRect) {
  targetSR = scrollRect;
  contentRT = scrollRect ? scrollRect->content.Get() : nullptr;
  selfTransform = gameObject()->rectTransform();
  selfSize = selfTransform ? selfTransform->Size().y : 0;
  engine::RectTransform* port = scrollRect ? scrollRect->gameObject()->rectTransform() : nullptr;
  viewPortSize = port ? port->Size().y : 0;
  scrollSize = contentRT ? contentRT->Size().y : 0;
  lastAppearY = selfSize * static_cast<float>(selfRank - 1);
  firstAppearY = selfSize + lastAppearY - viewPortSize;
  minOffY = 0.55f * selfSize - viewPortSize;
  maxOffY = -0.5f * selfSize;
  MatchAppearPosition();
}

// Handles the two pinned cases only; between the limits it leaves the row where it is, and
// FixLocalPosition does the placing.
void ReuseItemSelf::MatchAppearPosition() {
  engine::RectTransform* self = selfTransform.Get();
  if (!self) return;
  const float y = ContentY();
  if (y > lastAppearY) self->anchoredPosition = {0, maxOffY};
  if (y < firstAppearY) self->anchoredPosition = {0, minOffY};
}

void ReuseItemSelf::FixLocalPosition(float y) {
  engine::RectTransform* self = selfTransform.Get();
  if (!self) return;
  if (firstAppearY <= y && y <= lastAppearY) {
    // Half a row is added because the position refers to the row's centre. In the example of
    // Setup, y = 650 gives -300, and y = 900 gives -50, which equals maxOffY, so the row meets its
    // upper pin without a jump.
    self->anchoredPosition = {0, -(lastAppearY - y + 0.5f * selfSize)};
    return;
  }
  MatchAppearPosition();
}

void ReuseItemSelf::OnPicLoaded(const std::string& id, const std::shared_ptr<engine::Texture>& picture) {
  if (id == fbId) ShowPicture(avatarImage.Get(), picture);
}

// ---- window ----

RankingListView::RankingListView() {
  Bind("Rankinglist", mAniNode);
  Bind("Rankinglist/LeftTime/Timetext", TimeText);
  Bind("Rankinglist/Close", closeButton);
  Bind("Rankinglist/RankContent", rankPanel);
  Bind("Rankinglist/RankContent/Viewport/Rankinglist_line_own", ownRow);
}

bool RankingListView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RankingListController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  mAniNode = view_.mAniNode;
  TimeText = view_.TimeText;
  closeButton = view_.closeButton;
  if (auto* button = closeButton.Get()) button->onClick.Add([this] { OnBtnClose(); });
  rankPanel = view_.rankPanel;
  if (engine::ScrollRect* panel = rankPanel.Get()) {
    // The row layout waits under a hidden holder; the list clones it.
    engine::GameObject* holder = engine::GameObject::Create("RowPrototype", gameObject());
    // Switched off before the layout is instantiated, so the prototype is not active under it at
    // any point.
    holder->SetActive(false);
    engine::GameObject* prototype = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kRowLayout, holder);
    auto* list = panel->gameObject()->GetOrAddComponent<ui::ReuseScrollView>();
    list->scrollRect = panel;
    if (prototype) {
      if (engine::RectTransform* rt = prototype->rectTransform()) list->itemSize = rt->Size().y;
      list->Setup(kRowCount, prototype);
    }
    scrollView = list;
    // Scroll events may come before itemSelf is assigned below; OnScrollChange tests for that.
    panel->onValueChanged.Add([this](engine::Vector2 position) { OnScrollChange(position); });
  }
  if (engine::GameObject* own = view_.ownRow.Get()) {
    itemSelf = own->GetOrAddComponent<ReuseItemSelf>();
    itemSelf->Setup(rankPanel.Get());
  }
}

// The event's own vector is ignored, because the limits are in the units of the content's anchored
// position.
void RankingListController::OnScrollChange(engine::Vector2) {
  if (ReuseItemSelf* self = itemSelf.Get()) {
    engine::RectTransform* content = self->contentRT.Get();
    self->FixLocalPosition(content ? content->anchoredPosition.y : 0);
  }
}

void RankingListController::OnBtnClose() {
  if (closing_) return;
  // Not reset, so further clicks during the tween cannot start a second close.
  closing_ = true;
  engine::Ref<RankingListController> self = this;
  auto close = [self] {
    // Tested when the tween ends, since the window may have gone by then.
    if (self) self->CloseWindowWithinUIMgr(true, false);
  };
  if (engine::Transform* panel = mAniNode.Get())
    CommonUtils::TweenClose(panel, close);
  else
    close();
}

}  // namespace Corvane
