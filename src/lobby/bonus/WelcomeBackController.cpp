/*
 * Fills the welcome-back window from the tier row handed over on opening and starts the reward
 * flights when it closes. OnOpenWindow stores the row in m_Config; Start and OnClickClose read it
 * later, and without it they have nothing to show or fly. Opening and closing each parse the row's
 * rewards afresh, and cell i stands for reward i in both, so an icon that flies belongs to the
 * reward it showed.
 */
#include "lobby/bonus/WelcomeBackController.h"

#include <algorithm>
#include <any>
#include <string>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/bonus/ReturnBonusModel.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::WelcomeBackController, WelcomeBackController);

namespace Corvane {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
constexpr const char* kMismatch = "RewardType and RewardCount are not same !";

void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()->ActiveSelf() != shown) c->gameObject()->SetActive(shown);
}

// The position of the first reward row with the id; -1 when none.
int RewardIndexOfId(int id) {
  // ParseRewardNumText takes a row position, not a reward id: an id first found in the third row
  // gives 2. Null rows are skipped but still count as positions.
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

void WelcomeBackController::PrivateAwake() {
  // Binding comes first: the button checks below read fields that FindChildren fills, and an
  // unbound button would get no listener. m_Cells points into m_View, so the pointers hold as long
  // as the controller does.
  m_View.FindChildren(gameObject()->transform(), true);
  m_Cells = {&m_View.xxRewardCell1View, &m_View.xxRewardCell2View, &m_View.xxRewardCell3View,
             &m_View.xxRewardCell4View};
  if (m_View.CloseButtonButton) m_View.CloseButtonButton->onClick.Add([this] { OnClickClose(); });
  if (m_View.ConfirmButtonButton) m_View.ConfirmButtonButton->onClick.Add([this] { OnClickClose(); });
}

void WelcomeBackController::OnOpenWindow(const Args& objs) {
  // A window that is opened again has to answer the close buttons again.
  closing_ = false;
  m_Config = nullptr;
  if (!objs.empty()) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // argument ends in the no-tier branch.
    if (const auto* row = std::any_cast<std::shared_ptr<Config::ReturnBonusConfig>>(&objs.front())) m_Config = *row;
  }
  if (!m_Config) {
    engine::Debug::LogError("[WelcomeBack] opened without a tier; nothing to show");
    for (auto* cell : m_Cells) SetShown(cell->gameObject.Get() ? cell->gameObject->transform() : nullptr, false);
    return;
  }
  const auto rewards = ReturnBonusModel::ParseRewards(*m_Config);
  if (!rewards) {
    engine::Debug::LogError(kMismatch);
    return;
  }
  for (int i = 0; i < kCells; ++i) {
    WelcomeBackRewardCellView* cell = m_Cells[static_cast<size_t>(i)];
    engine::GameObject* node = cell->gameObject.Get();
    if (!node) continue;
    // With two rewards, cells 0 and 1 are shown and 2 and 3 hidden; a fifth reward would have no
    // cell.
    const bool shown = i < static_cast<int>(rewards->size());
    SetShown(node->transform(), shown);
    if (!shown) continue;
    const auto& reward = (*rewards)[static_cast<size_t>(i)];
    if (auto config = GameConfigManager::Instance()->GetRewardConfig(reward.id)) {
      if (cell->IconImage) AtlasUtils::SetCommonAtlas(cell->IconImage.Get(), config->Image());
      if (cell->QuantityText)
        cell->QuantityText->SetText(
            Config::RewardsConfig::ParseRewardNumText(RewardIndexOfId(reward.id), static_cast<uint32_t>(reward.count)));
    }
  }
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RETURN_BONUS_POP);
}

void WelcomeBackController::Start() {
  if (!m_Config || !m_View.ContentText) return;
  // The text names the tier's minimum of days, not the days the player was really away.
  m_View.ContentText->SetText(LocalizationManager::Instance().GetLocalizedStringWithFormat(
      "&key.UI_welcomeback_msg2", std::to_string(m_Config->MinDays())));
}

void WelcomeBackController::OnClickClose() {
  if (closing_) return;  // one close per opening, so the queue goes on once
  closing_ = true;
  if (m_Config) {
    if (const auto rewards = ReturnBonusModel::ParseRewards(*m_Config)) {
      const int shown = std::min<int>(kCells, static_cast<int>(rewards->size()));
      for (int i = 0; i < shown; ++i) {
        const auto* cell = m_Cells[static_cast<size_t>(i)];
        if (!cell->IconImage) continue;
        // The icon positions are read before the window is closed below, while the icons are still
        // in place.
        const engine::Vector3 p = cell->IconImage->gameObject()->transform()->Position();
        const auto& reward = (*rewards)[static_cast<size_t>(i)];
        ui::EffectManager::Instance()->FlyReward(reward.id, reward.count, {p.x, p.y}, kFlyTime);
      }
    } else {
      engine::Debug::LogError(kMismatch);
    }
  }
  // Reached without a row and with unreadable rewards too, so the window closes in those cases
  // without a flight.
  CloseWindowWithinUIMgr(true, true);
}

}  // namespace Corvane
