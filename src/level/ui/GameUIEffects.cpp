// The HUD's flying rewards, food buttons, boost icons and combo bars.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ScreenSafeArea.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/GameUIController.h"
#include "level/ui/GameUIWindows.h"
#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/FlyTransformEffect.h"

namespace Corvane {

namespace {

// Tutorial triggers of the food buttons.
constexpr int kTouchSmallFoodButton = 43;
constexpr int kTouchBigFoodButton = 44;

void PostGuideEvent(int trigger) {
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(trigger), 0));
}

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void PlayState(engine::Animator* animator, const char* state) {
  if (animator) animator->Play(state);
}

}  // namespace

// ---- flights ---------------------------------------------------------------------

void GameUIController::FlyAlong(engine::GameObject* clone, engine::Vector3 start, engine::Vector3 end, float a, float b,
                                float time, float delay, std::function<void()> arrived) {
  clone->SetActive(true);
  auto* fly = clone->GetOrAddComponent<FlyTransformEffect>();
  const engine::Vector2 control{start.x + a * (end.x - start.x), start.y + b * (end.y - start.y)};
  engine::Ref<engine::GameObject> self(clone);
  // The effect calls back every frame while the clone shows: hide it first.
  fly->InitData({start.x, start.y}, control, {end.x, end.y}, time, delay, [self, arrived = std::move(arrived)] {
    if (engine::GameObject* go = self.Get()) {
      if (!go->ActiveSelf()) return;
      go->SetActive(false);
    }
    if (arrived) arrived();
  });
}

void GameUIController::FlyToGoal(GamePrefabEnum kind, engine::GameObject* from, const char* sound) {
  engine::GameObject* goal = FlyGoalTS.Get();
  engine::GameObject* clone = GameItemPool::Instance()->GetClone(kind);
  auto land = [this, alive = std::weak_ptr<int>(lifeToken_), sound] {
    if (alive.expired()) return;
    AudioManager::PlaySound(sound);
    if (LevelCollection && LevelCollection->LevelResult) SetProgressValue(LevelCollection->LevelResult->CurrentScore);
  };
  if (!from || !goal || !clone) {
    // Nothing to fly (no pooled copy or no node): the goal still counts.
    land();
    return;
  }
  const float d = Distance2D(from->transform()->LocalPosition(), goal->transform()->LocalPosition());
  const float a = engine::Random::Range(-0.4f, 0.2f);
  const float b = engine::Random::Range(0.4f, 0.9f);
  FlyAlong(clone, from->transform()->Position(), goal->transform()->Position(), a, b, d / 350.0f, 0, land);
}

void GameUIController::FlyDish(Customer* customer) {
  OrderFrameController* bubble = customer ? customer->OrderController : nullptr;
  FlyToGoal(GamePrefabEnum::FlyDish, bubble ? bubble->LastPrivideFoodTs.Get() : nullptr, "sfx_get_dish");
}

void GameUIController::FlyLike(Customer* customer) {
  OrderFrameController* bubble = customer ? customer->OrderController : nullptr;
  engine::GameObject* praise = bubble ? bubble->PraiseTS.Get() : nullptr;
  if (praise) praise->SetActive(false);
  FlyToGoal(GamePrefabEnum::FlyPraise, praise, "sfx_get_like");
}

void GameUIController::FlySmile(Customer* customer) {
  OrderFrameController* bubble = customer ? customer->OrderController : nullptr;
  engine::GameObject* smile = bubble ? bubble->SmileTS.Get() : nullptr;
  if (smile) smile->SetActive(false);
  engine::GameObject* target = FlySmileTargetTS.Get();
  engine::GameObject* clone = GameItemPool::Instance()->GetClone(GamePrefabEnum::FlySmile);
  auto land = [this, alive = std::weak_ptr<int>(lifeToken_)] {
    if (alive.expired()) return;
    AudioManager::PlaySound("sfx_get_like");
    if (CollectionRankCount && LevelCollection && LevelCollection->LevelResult)
      CollectionRankCount->SetText(std::to_string(LevelCollection->LevelResult->CurrentSmileCount));
  };
  if (!smile || !target || !clone) {
    land();
    return;
  }
  // The flight time is measured to the goal icon, as the smile counter sits beside it.
  engine::GameObject* goal = FlyGoalTS.Get();
  const float d = Distance2D(smile->transform()->LocalPosition(),
                             goal ? goal->transform()->LocalPosition() : target->transform()->LocalPosition());
  const float a = engine::Random::Range(-0.4f, 0.2f);
  const float b = engine::Random::Range(0.4f, 0.9f);
  FlyAlong(clone, smile->transform()->Position(), target->transform()->Position(), a, b, d / 150.0f, 0, land);
}

void GameUIController::FlyCoin(Customer* customer) {
  if (!customer || !LevelCollection) return;
  // A sub-level has no buff manager and gets no coin effect. Only the
  // rogue-like levels hold a buff manager object here, so the sub-level flag
  // is what tells; the goal still shows the score the coins would have
  // brought, as the bar would otherwise wait for a flight that never comes.
  if (LevelCollection->SubLevel) {
    if (LevelCollection->LevelResult) SetProgressValue(LevelCollection->LevelResult->CurrentScore);
    return;
  }
  // While a rogue-like double-coin buff runs, the pay effect is its double variant.
  const bool doubled = LevelCollection->BuffMgr && LevelCollection->BuffMgr->IsDoubleCoinRunning();
  GameItemPool* pool = GameItemPool::Instance();
  engine::GameObject* pay = doubled ? pool->GetClone(GamePrefabEnum::DoublePay) : nullptr;
  if (!pay) pay = pool->GetClone(GamePrefabEnum::Pay);
  if (!pay) {
    engine::Debug::LogWarning("GameUIController::FlyCoin: no pay clone; the coins count without a flight");
    if (LevelCollection->LevelResult) SetProgressValue(LevelCollection->LevelResult->CurrentScore);
    return;
  }
  pay->SetActive(true);
  DressCoinEffect(pay);
  const engine::Vector3 at = customer->GetPosition(false);
  DeskController* desk = LevelCollection->DeskCtr;
  const float y = desk && desk->EffectLandingPositionTS ? desk->EffectLandingPositionTS->Position().y : at.y;
  pay->transform()->SetPosition({at.x, y, at.z});
  AudioManager::PlaySound("sfx_get_coin");

  engine::Ref<engine::GameObject> payRef(pay);
  auto flyCoins = [this, payRef, alive = std::weak_ptr<int>(lifeToken_)] {
    if (alive.expired()) return;
    engine::GameObject* payNode = payRef.Get();
    if (!payNode) return;
    payNode->SetActive(false);
    const float a = engine::Random::Range(-0.4f, 0.4f);
    const float b = engine::Random::Range(0.2f, 0.9f);
    const int count = engine::Random::Range(2, 4);
    const engine::Vector3 start = payNode->transform()->Position();
    for (int i = 0; i < count; ++i) {
      auto land = [this, alive2 = std::weak_ptr<int>(lifeToken_)] {
        if (!alive2.expired() && LevelCollection && LevelCollection->LevelResult)
          SetProgressValue(LevelCollection->LevelResult->CurrentScore);
      };
      engine::GameObject* coin = GameItemPool::Instance()->GetClone(GamePrefabEnum::FlyCoin);
      engine::GameObject* goal = FlyGoalTS.Get();
      if (!coin || !goal) {
        land();
        continue;
      }
      DressCoinEffect(coin);
      FlyAlong(coin, start, goal->transform()->Position(), a, b, 0.6f + 0.15f * static_cast<float>(i), 0, land);
    }
  };
  if (auto* animator = pay->GetComponent<engine::Animator>())
    StartRoutine(CommonUtils::PlayAnimation(animator, "CharacterCoin", "", flyCoins));
  else
    StartRoutine(CommonUtils::DelayWork(CommonUtils::GetAnimTime(nullptr, "CharacterCoin"), flyCoins));
}

void GameUIController::FlySmallFoodEffect(engine::Vector3 targetPos, std::function<void()> cb) {
  engine::GameObject* clone = GameItemPool::Instance()->GetClone(GamePrefabEnum::SmallFood);
  if (!clone || !SmallFoodTS) {
    engine::Debug::LogWarning("GameUIController::FlySmallFoodEffect: nothing to fly; the small food lands at once");
    if (cb) cb();
    return;
  }
  const float a = engine::Random::Range(-0.4f, 0.4f);
  const float b = engine::Random::Range(0.2f, 0.9f);
  FlyAlong(clone, SmallFoodTS->transform()->Position(), targetPos, a, b, 1.0f, 0, std::move(cb));
}

void GameUIController::FlyBigFoodEffect(std::function<void()> action) {
  engine::GameObject* clone = GameItemPool::Instance()->GetClone(GamePrefabEnum::BigFood);
  if (!clone) {
    engine::Debug::LogWarning("GameUIController::FlyBigFoodEffect: no big-food clone; the animation ends at once");
    if (action) action();
    return;
  }
  clone->SetActive(true);
  engine::GameObject* child = clone->Find("Bigfood");
  engine::Animator* animator = child ? child->GetComponent<engine::Animator>() : nullptr;
  engine::Ref<engine::GameObject> ref(clone);
  auto done = [ref, action = std::move(action)] {
    if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    if (action) action();
  };
  if (animator)
    StartRoutine(CommonUtils::PlayAnimation(animator, "Bigfood", "", done));
  else
    StartRoutine(CommonUtils::DelayWork(CommonUtils::GetAnimTime(nullptr, "Bigfood"), done));
}

// ---- food buttons ----------------------------------------------------------------

void GameUIController::OnClickSmallFood() {
  AudioManager::PlaySound("sfx_button_s");
  if (SmallFoodTS) CommonUtils::DoScale(SmallFoodTS->transform(), "SmallFoodTS", false);
  if (!LevelCollection) return;
  if (LevelUiServices::Events().WinStreakHasBuff(BoostTypeEnum::E_SmallFood) &&
      !LevelCollection->IsUseActivityTimeline()) {
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
    NoticeUIData data;
    data.HasCloseButton = false;
    data.DescString = "&key.UI_winstreak_boost_enabled";
    data.OKButtonText = "&key.UI_button_continue";
    data.OKCallback = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  PostGuideEvent(kTouchSmallFoodButton);
  if (isGameEnd_) return;
  if (GameHelper::GetBoostCount(BoostTypeEnum::E_SmallFood) > 0)
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
}

void GameUIController::OnClickBigFood() {
  AudioManager::PlaySound("sfx_button_s");
  if (BigFoodTS) CommonUtils::DoScale(BigFoodTS->transform(), "BigFoodTS", false);
  PostGuideEvent(kTouchBigFoodButton);
  if (isGameEnd_ || !LevelCollection) return;
  if (GameHelper::GetBoostCount(BoostTypeEnum::E_BigFood) > 0) {
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_BigFood);
    return;
  }
  GameUIWindows::OpenBigFoodStore(LevelCollection);
}

void GameUIController::RefreshFoodBoostUI() {
  if (SmallFoodText) SmallFoodText->SetText(std::to_string(GameHelper::GetBoostCount(BoostTypeEnum::E_SmallFood)));
  if (BigFoodText) BigFoodText->SetText(std::to_string(GameHelper::GetBoostCount(BoostTypeEnum::E_BigFood)));
}

bool GameUIController::CheckIsClickObject(engine::Transform* node, float x, float y) {
  auto* rect = dynamic_cast<engine::RectTransform*>(node);
  if (!rect) return false;
  const engine::Vector2 size = rect->Size();
  const engine::Vector3 p = rect->LocalPosition();
  return p.x - size.x / 2 <= x && x <= p.x + size.x / 2 && p.y - size.y / 2 <= y && y <= p.y + size.y / 2;
}

void GameUIController::CheckClickEvent(float x, float y) {
  if (SmallFoodTS && CheckIsClickObject(SmallFoodTS->transform(), x, y)) OnClickSmallFood();
  else if (BigFoodTS && CheckIsClickObject(BigFoodTS->transform(), x, y)) OnClickBigFood();
}

// ---- boost icons -----------------------------------------------------------------

engine::GameObject* GameUIController::BuffIcon(BoostTypeEnum type) const {
  for (const auto& [t, icon] : BuffMap)
    if (t == type) return icon.Get();
  return nullptr;
}

void GameUIController::ShowBuffIcon(BoostTypeEnum type, bool visible) {
  if (engine::GameObject* icon = BuffIcon(type)) icon->SetActive(visible);
}

void GameUIController::DoBoostAnim() {
  for (auto& [type, icon] : BuffMap) {
    if (!icon) continue;
    icon->SetActive(false);
    if (engine::GameObject* unlimited = icon->Find("BUffImage/UnlimitedState")) unlimited->SetActive(false);
  }
  const LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  if (result) {
    const std::pair<BoostTypeEnum, bool> used[] = {{BoostTypeEnum::E_SupperCook, result->UseSuperCookBoost},
                                                   {BoostTypeEnum::E_DoubleProfit, result->UseDoubleCoinBoost},
                                                   {BoostTypeEnum::E_InstantCook, result->UseInstantBoost},
                                                   {BoostTypeEnum::E_AddComboTime, result->UseAddComboTimeBoost}};
    int shown = 0;
    for (const auto& [type, isUsed] : used) {
      if (!isUsed) continue;
      const BoostTypeEnum t = type;
      auto reveal = [this, t, alive = std::weak_ptr<int>(lifeToken_)] {
        if (alive.expired()) return;
        ShowBuffIcon(t, true);
        if (t == BoostTypeEnum::E_AddComboTime) PlayState(ComboAnimator.Get(), "ComboBuff");
      };
      if (shown == 0) reveal();
      else StartRoutine(CommonUtils::DelayWork(0.2f * static_cast<float>(shown), reveal));
      ++shown;
    }
  }
  for (auto& [type, icon] : BoostBuffMap)
    if (icon) icon->SetActive(false);
  if (BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_AddComboTime))
    PlayState(ComboAnimator.Get(), "ComboBuff");
}

void GameUIController::RefreshBoostIconVisible() {
  StartFullScreenIOSDelay();
  const LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  if (!result) return;
  ShowBuffIcon(BoostTypeEnum::E_SupperCook, result->UseSuperCookBoost);
  ShowBuffIcon(BoostTypeEnum::E_DoubleProfit, result->UseDoubleCoinBoost);
  ShowBuffIcon(BoostTypeEnum::E_InstantCook, result->UseInstantBoost);
  engine::GameObject* combo = BuffIcon(BoostTypeEnum::E_AddComboTime);
  const bool wasHidden = !combo || !combo->ActiveSelf();
  if (wasHidden &&
      (result->UseAddComboTimeBoost || BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_AddComboTime)))
    PlayState(ComboAnimator.Get(), "ComboBuff");
  ShowBuffIcon(BoostTypeEnum::E_AddComboTime, result->UseAddComboTimeBoost);
}

void GameUIController::UpdateBoostBuff(float /*dt*/) {
  BoostBuffModel* model = BoostBuffModel::Instance();  // once a frame, not once per icon
  std::size_t i = 0;
  if (!model->HasAnyBoostBuff()) {
    // Nearly every frame: no timed buff runs, so an icon only has to be hidden.
    // Should hiding one start a buff, the full pass below takes the rest.
    for (; i < BoostBuffMap.size(); ++i) {
      engine::GameObject* icon = BoostBuffMap[i].second.Get();
      if (!icon || !icon->ActiveSelf()) continue;
      icon->SetActive(false);
      if (model->HasAnyBoostBuff()) {
        ++i;
        break;
      }
    }
  }
  bool anyShown = false;
  for (; i < BoostBuffMap.size(); ++i) {
    const BoostTypeEnum type = BoostBuffMap[i].first;
    engine::GameObject* icon = BoostBuffMap[i].second.Get();
    BoostBuff* buff = model->GetBuff(type);
    if (icon && icon->ActiveSelf() != (buff != nullptr)) icon->SetActive(buff != nullptr);  // no call when unchanged
    if (!buff) continue;
    anyShown = true;
    if (i < BoostBuffScrollbar.size())
      if (engine::Scrollbar* bar = BoostBuffScrollbar[i].second.Get())
        bar->SetSize(buff->totalTimer > 0 ? buff->timer / buff->totalTimer : 0.0f);
  }
  if (anyShown && !isRefreshIOS) {
    StartFullScreenIOSDelay();
    isRefreshIOS = true;
  }
}

void GameUIController::BoostBuffEnd() { PlayState(ComboAnimator.Get(), "ComboIdle"); }

void GameUIController::RefreshOnScreenOrientationChanged() {
  float x = 0;
  if (CorvaneKit::CorvaneNativeBridge::GetScreenOrientation() ==
      static_cast<std::int32_t>(engine::ScreenOrientation::LandscapeRight)) {
    const float safeAreaLeft = engine::ScreenSafeArea().x;
    auto* space = BuffObj ? dynamic_cast<engine::RectTransform*>(BuffObj->transform()) : nullptr;
    if (space) {
      const float screenX = static_cast<float>(engine::Screen::Width()) - safeAreaLeft - 50.0f;
      x = CommonUtils::ScreenToCanvasPos(space, {screenX, 0, 0}).x;
    } else {
      engine::Debug::LogWarning("GameUIController: no \"Buff\" rect to place the boost icons in; they stay at x = 0");
    }
  }
  for (auto* map : {&BuffMap, &BoostBuffMap})
    for (auto& [type, icon] : *map) {
      if (!icon) continue;
      engine::Vector3 p = icon->transform()->LocalPosition();
      icon->transform()->SetLocalPosition({x, p.y, p.z});
    }
}

void GameUIController::StartFullScreenIOSDelay() {
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS() && IsActiveAndEnabled()) StartRoutine(SetFullScreenIOSDelay());
}

engine::Routine GameUIController::SetFullScreenIOSDelay() { return PostOrientationChangedAfter(0.67); }

engine::Routine GameUIController::SetFullScreenIOS() { return PostOrientationChangedAfter(0.1); }

engine::Routine GameUIController::PostOrientationChangedAfter(double seconds) {
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{seconds};
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
}

// ---- combo bars ------------------------------------------------------------------

void GameUIController::SetComboCount(int count) {
  std::shared_ptr<Config::ComboConfig> row = LevelCollection ? LevelCollection->GetComboConfig(count) : nullptr;
  for (std::size_t i = 0; i < ComboUIs.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const bool visible = row ? row->ComboSlider() == n : n == 1;
    if (engine::Transform* t = ComboUIs[i].transform.Get()) t->gameObject()->SetActive(visible);
    if (engine::Text* text = ComboUIs[i].ComboCountText.Get()) text->SetText(std::to_string(count));
  }
  if (_onAddComboDelegate && LevelCollection && LevelCollection->ComboMgr)
    _onAddComboDelegate(LevelCollection->ComboMgr->MaxComboRecord(), true);
}

void GameUIController::SetComboProgressValue(float percent) {
  for (ComboUI& bar : ComboUIs)
    if (engine::Slider* slider = bar.ComboProgressSlider.Get()) slider->SetValueWithoutNotify(percent);
}

void GameUIController::ResetComboUI() {
  SetComboCount(0);
  SetComboProgressValue(0);
}

}  // namespace Corvane
