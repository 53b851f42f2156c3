#pragma once
// The header of a level event's home screen: the track level, the coins
// towards the next level with its progress bar (a gray cover until it is
// full), the level-bundle button while the token store is open, and the
// lucky-days rate. The event's main window derives from it and binds the
// widgets; any of them may be missing from a layout. `TModel` is the event's
// model (Instance(), maxLevel(), currentLevel(), currentCoins(),
// levelUpCoins(), GetLevelUpCoins(level), GetConst(id), tokenStoreOpened(),
// luckyDaysRewardRate(), luckyDaysActived()). Main thread only.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

template <class TModel>
class LevelTrackHeader {
 public:
  void UpdateLevelProgress(int level, float progress) {
    UpdateLevel(level);
    UpdateProgress(level, progress);
  }

  void UpdateLevel(int level) {
    ShowNode(m_levelNodeMax.Get(), false);
    ShowNode(m_levelNodeNormal.Get(), true);
    ShowNode(m_levelUpEffect.Get(), false);
    ShowNode(m_btnlevelBundle.Get(), Model().tokenStoreOpened());
    UpdateLevelText(level);
  }

  void UpdateLevelText(int level) {
    if (m_level) m_level->SetText(std::to_string(std::min(level, Model().maxLevel())));
    m_currentLevel = level;
  }

  // The bar is full at the top level; the text is "MAX" there, the model's
  // own coins on its current level, and the share of that level's need below.
  void UpdateProgress(int level, float progress) {
    TModel& m = Model();
    UpdateProgressValue(level < m.maxLevel() ? progress : 1.f);
    if (!m_levelProgress) return;
    if (level >= m.maxLevel()) {
      m_levelProgress->SetText(ExtendMethods::FormatText(
          LocalizationManager::Instance().GetLocalizedString(m.GetConst(1)), "MAX"));
    } else if (level == m.currentLevel()) {
      m_levelProgress->SetText(Fraction(m.currentCoins(), m.levelUpCoins()));
    } else {
      const int needed = m.GetLevelUpCoins(level);
      m_levelProgress->SetText(Fraction(RoundHalfEven(static_cast<double>(needed) * progress), needed));
    }
  }

  void UpdateProgressValue(float progress) {
    if (!m_progress) return;
    m_progress->SetValue(progress);
    m_currentProgress = progress;
    ShowNode(m_levelGrayNode.Get(), progress < 1.f);
  }

  void UpdateLuckyDaysState() {
    if (!m_xx) return;
    m_xx->SetText("x" + std::to_string(Model().luckyDaysRewardRate()));
    ShowNode(m_xx->transform()->Parent(), Model().luckyDaysActived());
  }

  int CurrentLevel() const { return m_currentLevel; }
  float CurrentProgress() const { return m_currentProgress; }

 protected:
  static TModel& Model() { return *TModel::Instance(); }
  static void ShowNode(engine::Component* c, bool on) {
    if (engine::GameObject* go = c ? c->gameObject() : nullptr) go->SetActive(on);
  }
  static std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
  // Nearest integer, halves to the even one.
  static int RoundHalfEven(double v) {
    if (std::abs(v - std::trunc(v)) == 0.5) return static_cast<int>(2.0 * std::round(v / 2.0));
    return static_cast<int>(std::round(v));
  }

  int m_currentLevel = 1;
  float m_currentProgress = 0;
  engine::Ref<engine::Text> m_levelProgress, m_level, m_xx;
  engine::Ref<engine::RectTransform> m_levelNodeNormal, m_levelNodeMax, m_levelUpEffect, m_levelGrayNode;
  engine::Ref<engine::Slider> m_progress;
  engine::Ref<engine::Button> m_btnlevelBundle;
};

}  // namespace Corvane
