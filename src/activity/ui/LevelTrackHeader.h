#pragma once
// The header of a level event's home screen: the track level, the coins
// towards the next level with its progress bar (a gray cover until it is
// full), the level-bundle button while the token store is open, and the
// lucky-days rate. The event's main window derives from it and hands it the
// widgets of its view (BindHeader); any of them may be missing from a layout. `TModel` is the event's
// model (Instance(), maxLevel(), currentLevel(), currentCoins(),
// levelUpCoins(), GetLevelUpCoins(level), GetConst(id), tokenStoreOpened(),
// luckyDaysRewardRate(), luckyDaysActived(), levelProgress(),
// GetConstFloat(id)). The header's animations run their tweens on the window
// (`HeaderHost`) and stop calling back once it is gone. Main thread only.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "activity/ui/LevelEventHubViews.h"
#include "app/AudioManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/tween/Tween.h"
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

  // The bar and the "coins/needed" text run from `fromProgress` to
  // `toProgress` of `fromLevel`'s need over the window's constant 102.
  void PlayProgressAnimation(int fromLevel, float fromProgress, float toProgress, std::function<void()> onComplete) {
    const int needed = Model().GetLevelUpCoins(fromLevel);
    const int from = RoundHalfEven(static_cast<double>(needed) * fromProgress);
    if (m_levelProgress) m_levelProgress->SetText(Fraction(from, needed));
    UpdateLevelText(fromLevel);
    UpdateProgressValue(fromProgress);
    ShowNode(m_levelProgressEffect.Get(), true);
    const float duration = Model().GetConstFloat(102);
    engine::Ref<engine::Component> host = HeaderHost();
    const float start = m_progress ? m_progress->Value() : fromProgress;
    engine::TweenFromTo<float>(host.Get(), start, toProgress, duration, [this, host](float v) {
      if (host) UpdateProgressValue(v);
    }).WhenDone([this, host, toProgress, onComplete = std::move(onComplete)] {
      if (!host) return;
      ShowNode(m_levelProgressEffect.Get(), false);
      UpdateProgressValue(toProgress);
      if (onComplete) onComplete();
    });
    const int to = RoundHalfEven(static_cast<double>(needed) * toProgress);
    if (engine::Text* text = m_levelProgress.Get())
      engine::TweenFromTo<int>(text, from, to, duration, [text, needed](int v) { text->SetText(Fraction(v, needed)); });
    AudioManager::PlaySound("sfx_bp_levelbar");
  }

  // After a level-up: the old level's bar runs down to empty, then the new
  // level's coins fill it in half the time.
  void PlayProgressAnimationReverse(std::function<void()> onComplete) {
    const int needed = Model().GetLevelUpCoins(m_currentLevel);
    const float duration = Model().GetConstFloat(102);
    engine::Ref<engine::Component> host = HeaderHost();
    const int shown = RoundHalfEven(static_cast<double>(needed) * m_currentProgress);
    if (engine::Text* text = m_levelProgress.Get())
      engine::TweenFromTo<int>(text, shown, 0, duration, [text, needed](int v) { text->SetText(Fraction(v, needed)); });
    AudioManager::PlaySound("sfx_bp_levelbar");
    engine::TweenFromTo<float>(host.Get(), m_currentProgress, 0.f, duration, [this, host](float v) {
      if (host) UpdateProgressValue(v);
    }).WhenDone([this, host, duration, onComplete = std::move(onComplete)] {
      if (!host) return;
      ShowNode(m_levelProgressEffect.Get(), true);
      TModel& m = Model();
      const int coins = m.currentCoins();
      const int goal = m.levelUpCoins();
      if (engine::Text* text = m_levelProgress.Get())
        engine::TweenFromTo<int>(text, 0, coins, duration, [text, goal](int v) { text->SetText(Fraction(v, goal)); });
      const float target = m.levelProgress();
      engine::TweenFromTo<float>(host.Get(), 0.f, target, duration * 0.5f, [this, host](float v) {
        if (host) UpdateProgressValue(v);
      }).WhenDone([this, host, target, onComplete] {
        if (!host) return;
        ShowNode(m_levelProgressEffect.Get(), false);
        UpdateProgressValue(target);
        if (onComplete) onComplete();
      });
    });
  }

  // The level badge's level-up clip with its effect; without a clip the
  // follow-up runs at once.
  void PlayLevelUpAnimation(std::function<void()> onComplete) {
    ShowNode(m_levelUpEffect.Get(), true);
    engine::Ref<engine::Component> host = HeaderHost();
    auto done = [this, host, onComplete] {
      if (!host) return;
      ShowNode(m_levelUpEffect.Get(), false);
      ShowNode(m_levelNodeNormal.Get(), true);
      if (onComplete) onComplete();
    };
    if (m_levelUpAnim && ExtendMethods::Play(m_levelUpAnim.Get(), done)) {
      AudioManager::PlaySound("sfx_bp_iconup");
      return;
    }
    ShowNode(m_levelUpEffect.Get(), false);
    if (onComplete) onComplete();
  }

  int CurrentLevel() const { return m_currentLevel; }
  float CurrentProgress() const { return m_currentProgress; }

 protected:
  virtual ~LevelTrackHeader() = default;
  // The window the header belongs to.
  virtual engine::Component* HeaderHost() = 0;

  // Takes the header's widgets from the home screen's binding.
  void BindHeader(const LevelEventHubMainView& v) {
    m_levelProgress = v.ProgressText;
    m_level = v.LevelText;
    m_xx = v.DoubleText;
    m_levelNodeNormal = v.LevelGroup;
    m_levelNodeMax = v.LevelMax;
    m_levelUpEffect = v.LevelUpEffects;
    m_levelGrayNode = v.LevelDisable;
    m_levelProgressEffect = v.ProgressEffectHead;
    m_levelUpAnim = v.LevelGroupAnimation;
    m_progress = v.ProgressBar;
    m_btnlevelBundle = v.EXPHelpButton;
  }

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
  engine::Ref<engine::RectTransform> m_levelNodeNormal, m_levelNodeMax, m_levelUpEffect, m_levelGrayNode,
      m_levelProgressEffect;
  engine::Ref<engine::AnimationPlayer> m_levelUpAnim;
  engine::Ref<engine::Slider> m_progress;
  engine::Ref<engine::Button> m_btnlevelBundle;
};

}  // namespace Corvane
