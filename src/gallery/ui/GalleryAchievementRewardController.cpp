/*
 * Steps through a list of paid cards with one reused card cell. PrivateAwake creates the cell and
 * hooks both buttons, Init stores the list and shows its first entry, and each tap on the window
 * goes through OnBtnClose to Refresh or to the close. m_ShowCardIdIndex is the next entry to show,
 * not the one on screen, because Refresh raises it after filling the cell; _config holds the card
 * on screen.
 */
#include "gallery/ui/GalleryAchievementRewardController.h"

#include <string>
#include <utility>

#include "app/CommonUtilsUiRoot.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

GalleryAchievementRewardView::GalleryAchievementRewardView() {
  const std::string insert = "GalleryAchievementReward/CardInsertPosition/";
  Bind("", _btn, _img);
  Bind(insert + "__DescriptionText", tf_DescriptionText, _txt_DescriptionText);
  Bind(insert + "__placeholder", tf_placeholder);
}

void GalleryAchievementRewardController::PrivateAwake() {
  _view.FindChildren(transform());
  // The description is set in code: it must not be localized again.
  if (auto* text = _view._txt_DescriptionText.Get()) text->SetText("");
  // The listeners hold a Ref and check it, so a tap that finds the window gone does nothing.
  engine::Ref<GalleryAchievementRewardController> self(this);
  if (auto* button = _view._btn.Get())
    ::CommonUtils::AddClickListener(button, [self] {
      if (auto* w = self.Get()) w->OnBtnClose();
    });
  // Found by the window itself: the go button.
  m_GotoButton = GalleryUi::ChildComponent<engine::Button>(transform(), "GalleryAchievementReward/AchievementButton");
  if (auto* button = m_GotoButton.Get())
    ::CommonUtils::AddClickListener(button, [self] {
      if (auto* w = self.Get()) w->OnGoto();
    });
  if (engine::Transform* place = _view.tf_placeholder.Get()) {
    if (engine::GameObject* cell =
            CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(GalleryCardCellController::kCellPath, place->gameObject())) {
      // Runs before Init fills the cell, so it works on the layout's own texts and not on those of
      // a card.
      UIRoot::LocalizePlainTexts(cell);
      _ctrl = cell->GetOrAddComponent<GalleryCardCellController>();
    }
  }
}

void GalleryAchievementRewardController::Update() {
  // The sorting order is checked once, on the first frame, and not during PrivateAwake.
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

void GalleryAchievementRewardController::Init(std::vector<EnterGalleryAchievementRewardParm> cardList) {
  m_ClaimedCardIsList = std::move(cardList);
  // Nothing to show: the window closes at once, without the closed event or the reward check of
  // OnBtnClose.
  if (m_ClaimedCardIsList.empty()) {
    CloseWindowWithinUIMgr(true, true);
    return;
  }
  m_ShowCardIdIndex = 0;
  Refresh();
}

// Returns false and changes nothing when no entry is left. With two entries, the first call shows
// entry 0 and leaves the index at 1, so the go button is hidden; the second shows entry 1 and
// leaves it at 2, so the button may show.
bool GalleryAchievementRewardController::Refresh() {
  if (m_ShowCardIdIndex < 0 || m_ShowCardIdIndex >= static_cast<int>(m_ClaimedCardIsList.size())) return false;
  const auto& entry = m_ClaimedCardIsList[static_cast<std::size_t>(m_ShowCardIdIndex)];
  _config = GalleryConfigManager::Instance()->GetCardConfig(entry.CardId);
  if (auto* cell = _ctrl.Get()) cell->Init(_config, GalleryCardCellController::DisplayType::Info, {}, -1, true, true);
  // needNum fills the placeholder in the card's text. Without a config the text is emptied, so the
  // previous card's words do not stay.
  const std::string description =
      _config ? LocalizationManager::Instance().GetLocalizedStringWithFormat(_config->CardDes(),
                                                                             std::to_string(entry.needNum))
              : std::string();
  if (auto* text = _view._txt_DescriptionText.Get()) text->SetText(description);
  GalleryGuides::Get().StartGuiderAchievement(*this);
  ++m_ShowCardIdIndex;
  // Read after the guide call above. Until that guide step is finished, the button stays hidden
  // even on the last card.
  const bool shown = m_ShowCardIdIndex >= static_cast<int>(m_ClaimedCardIsList.size()) &&
                     WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_GalleryAchievementCard);
  if (auto* button = m_GotoButton.Get()) button->gameObject()->SetActive(shown);
  return shown;
}

bool GalleryAchievementRewardController::GotoShown() const {
  const auto* button = m_GotoButton.Get();
  return button && button->gameObject()->ActiveSelf();
}

void GalleryAchievementRewardController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  // The index already points past the card on screen: with a single card it is 1 of 1, and the
  // first tap closes.
  if (m_ShowCardIdIndex < static_cast<int>(m_ClaimedCardIsList.size())) {
    Refresh();
    return;
  }
  CloseWindowWithinUIMgr(true, true);
  // Sent after the close call, so listeners run when this window has already been told to close.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kAchievementClosed));
  GalleryModelManager::Instance()->CheckCanAcceptReward();
}

void GalleryAchievementRewardController::OnGoto() {
  if (m_ClaimedCardIsList.empty()) return;
  // Takes the first card of the list, whichever one is on screen.
  const int cardId = m_ClaimedCardIsList.front().CardId;
  const auto card = GalleryConfigManager::Instance()->GetCardConfig(cardId);
  const int room = card ? card->GalleryMapRoom() : 0;
  // The world is the room number's hundreds: room 203 gives 2. A missing card, or a room below
  // 100, gives 0.
  const int world = room >= 1 ? room / 100 : 0;
  UIWindow* opened = UIManager::Instance()->OpenWindow(kGalleryPath, UIWindowType::Normal);
  // The cast gives null if the window did not open or is of another type; the selection is then
  // skipped, but the pop-up still closes.
  if (auto* gallery = dynamic_cast<GalleryUIController*>(opened))
    gallery->SelectGalleryTap(Config::Gallery::GalleryType::ACHIEVEMENT, cardId, world);
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
