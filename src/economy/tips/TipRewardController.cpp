/*
 * Shows a list of rewards as rows in a pop-up bubble beside a given node. Opening the window and
 * filling it are two steps: PrivateAwake binds the layout's children, and the show methods then
 * move the bubble and pass each reward to the shared row helpers. Rewards arrive keyed by id,
 * keyed by table position or as text, and the text form is parsed into the position form.
 */
#include "economy/tips/TipRewardController.h"

#include <memory>

#include "app/AtlasUtils.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/tips/TipRewardRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::TipRewardController, TipRewardController);

namespace Corvane {

namespace {
constexpr const char* kRowText = "Text";
constexpr const char* kRowImage = "Image";
}  // namespace

TipRewardController* TipRewardController::Open() {
  return UIManager::Instance()->OpenWindow<TipRewardController>(kPath, UIWindowType::PopupTip);
}

TipRewardController::View::View() {
  Bind("TipPrompt", TipPrompt);
  Bind("TipPrompt/Input", Input);
  Bind("TipPrompt/Input/Image", Image);
  Bind("TipPrompt/Input/Image/EndlessReward", EndlessReward);
}

bool TipRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void TipRewardController::PrivateAwake() {
  // A missing reward row is logged by the bind; the tip then shows no rows.
  _view.FindChildren(transform(), true);
  // The touch check and the row methods read these references and not the view, so they have
  // nothing to work on until this has run.
  Back = _view.Input;
  TextBack = _view.Image;
  RewardTr = _view.EndlessReward;
}

engine::RectTransform* TipRewardController::GetTouchCheckRect() { return TextBack.Get(); }

engine::Transform* TipRewardController::RowFor(int n) { return tiprows::RowFor(RewardTr.Get(), n); }

void TipRewardController::MoveTo(engine::Transform* node) {
  engine::Transform* prompt = _view.TipPrompt.Get();
  if (!node || !prompt) return;
  // Takes x and y from the node but keeps the bubble's own depth: a node at (3, 5, 9) and a bubble
  // at z 2 give (3, 5, 2).
  const engine::Vector3 at = node->Position();
  prompt->SetPosition({at.x, at.y, prompt->Position().z});
}

void TipRewardController::ShowTip(const std::map<int, int>& rewards, engine::Transform* node) {
  if (rewards.empty()) {
    CloseWindow();
    return;
  }
  MoveTo(node);
  int n = 0;
  for (const auto& [id, count] : rewards) {
    std::shared_ptr<Config::RewardsConfig> row = GameConfigManager::Instance()->GetRewardConfig(id);
    // `n` advances for unknown ids too. Such an id still takes a row, with empty text and an empty
    // sprite name, and the first entry fills the template itself.
    tiprows::Fill(RowFor(n++), kRowText, kRowImage,
                  row ? Config::RewardsConfig::ParseRewardNumText(row.get(), count) : std::string(), AtlasUtils::common,
                  row ? row->Image() : std::string());
  }
}

void TipRewardController::ShowTipMsg(const CommonUtils::RewardDic& rewards, engine::Transform* node, float scale) {
  if (rewards.empty()) {
    CloseWindow();
    return;
  }
  if (engine::Transform* prompt = _view.TipPrompt.Get()) prompt->SetLocalScale({scale, scale, 1});
  MoveTo(node);
  const auto& table = GameConfigManager::Instance()->RewardsConfigs;
  int n = 0;
  for (const auto& [index, count] : rewards) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // With 50 table rows, index 50 gives null and so a row with empty text.
    const Config::RewardsConfig* row =
        table && index >= 0 && static_cast<size_t>(index) < table->size() ? (*table)[index].get() : nullptr;
    tiprows::Fill(RowFor(n++), kRowText, kRowImage,
                  row ? Config::RewardsConfig::ParseRewardNumText(index, static_cast<uint32_t>(count)) : std::string(),
                  AtlasUtils::common, row ? row->Image() : std::string());
  }
}

void TipRewardController::ShowTipMsg(const std::string& rewardConfig, engine::Transform* node) {
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardConfig, rewards, '#', ','))
    engine::Debug::LogError("[TipReward] reward text \"" + rewardConfig + "\" does not parse");
  // Runs after a failed parse as well: whatever was parsed is shown, and an empty result closes
  // the window.
  ShowTipMsg(rewards, node, 1);
}

void TipRewardController::AddReward(const std::string& atlasPath, const std::string& imageName,
                                    const std::string& countStr) {
  // Goes straight to AddCopy and not to RowFor, so the template row keeps its content and the new
  // reward gets a row of its own.
  tiprows::Fill(tiprows::AddCopy(RewardTr.Get()), kRowText, kRowImage, countStr, atlasPath, imageName);
}

}  // namespace Corvane
