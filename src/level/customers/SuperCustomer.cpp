#include "level/customers/SuperCustomer.h"

#include <cmath>
#include <string>

#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Avatar.h"
#include "level/customers/SuperOrderFrameController.h"
#include "level/desk/DeskController.h"

namespace Corvane {

using engine::Debug;

SuperCustomer::SuperCustomer(int index, Corvane::LevelCollection* level, const Config::TimelineCustomerInfo& entry)
    : Customer(index, level, entry) {
  _CustomerType = CustomerType::SuperCustomer;
  if (level && level->ActivitySpriteConfig) {
    PatientTime = MaxPatientTime = static_cast<float>(level->ActivitySpriteConfig->Lifetime());
  } else {
    // Without the event's row the ghost keeps the patience of its index.
    Debug::LogWarning("[ghost] the level has no super-customer row; the ghost keeps the ordinary patience");
  }
  StartWatch();
}

SuperCustomer::~SuperCustomer() { watch_.Kill(); }

// ---- patience ----

float SuperCustomer::GetCurrentPatienceRatio() const { return 1.0f; }

float SuperCustomer::GetCurrentPatienceDecSpeed() const { return 1.0f; }

void SuperCustomer::CheckAddPatientTime() {}

void SuperCustomer::AddMoreTime(float time) {
  State = CustomerStateEnum::E_WaitFinishing;
  PatientTime += time;
  RefreshPatience();
  StartWatch();
}

// ---- seat, figure and bubble ----

void SuperCustomer::InitAvatarAndOrder() {
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (!desk) return;
  engine::Transform* seat = desk->SeatMiddle;
  if (!seat) {
    Debug::LogError("[ghost] the desk has no middle seat; the ghost takes an ordinary seat");
    Customer::InitAvatarAndOrder();
    return;
  }
  SeatNode = seat;
  const float walkSpeed =
      (CustomerTypeConfig ? CustomerTypeConfig->CustomerWalkSpeed() : 0.0f) * desk->ScreenScaleRatio;
  engine::Transform* left = !desk->Entrances.empty() ? desk->Entrances[0] : nullptr;
  engine::Transform* right = desk->Entrances.size() > 1 ? desk->Entrances[1] : left;
  Avatar = std::make_unique<Corvane::Avatar>(seat->gameObject(), left ? left->gameObject() : nullptr,
                                             right ? right->gameObject() : nullptr, kAvatarName, walkSpeed,
                                             GetCustomerType(), std::string());
  desk->TopSeats();
  Avatar->StandPos.y = kStandY;

  engine::Transform* bubble = seat->ChildCount() > 0 ? seat->GetChild(0) : nullptr;
  OrderController = bubble ? bubble->gameObject()->GetComponent<SuperOrderFrameController>() : nullptr;
  if (!OrderController && bubble) {
    // An ordinary bubble still serves the whole order, three dishes at a time.
    OrderController = bubble->gameObject()->GetComponent<OrderFrameController>();
    if (OrderController) Debug::LogWarning("[ghost] the middle seat holds an ordinary bubble");
  }
  if (!OrderController) {
    Debug::LogError("[ghost] the middle seat has no order bubble");
    return;
  }
  OrderController->Init(TimelineInfo, LevelCollection, this);
}

// ---- serving and combos ----

void SuperCustomer::ProvideFood(int foodId, int slot, bool extra) {
  // The last dish may land while a combo's happy action holds the mood; the
  // order's finish takes over, so the ghost celebrates and leaves.
  if (comboHappy_ && OrderController && OrderController->IsProvideAll(false)) EndComboHappy(false);
  Customer::ProvideFood(foodId, slot, extra);
}

engine::Vector3 SuperCustomer::GetComboPosition() {
  engine::GameObject* icon = OrderController ? OrderController->LastPrivideFoodTs.Get() : nullptr;
  if (!icon) return Customer::GetComboPosition();
  engine::Vector3 position = icon->transform()->Position();
  // At x = 0 there is no outward direction (and no finite shift): x stays.
  if (position.x > 0) position.x += kComboShift / std::fabs(position.x);
  else if (position.x < 0) position.x -= kComboShift / std::fabs(position.x);
  return position;
}

void SuperCustomer::AddComboEffect(int comboCount) {
  Customer::AddComboEffect(comboCount);
  if (((comboCount % 4) + 4) % 4 != 3 || comboHappy_ || !Avatar) return;
  // A finished order celebrates already; its own happy action stands. The
  // combo of the last dish comes inside its serving, before the order's
  // finish: holding the mood then would cost the order its finish.
  if (CanNotRefreshEmotion || (OrderController && OrderController->IsProvideAll(false))) return;
  comboHappy_ = true;
  comboHappyFor_ = 0;
  CanNotRefreshEmotion = true;
  std::weak_ptr<int> alive = lifeToken_;
  Avatar->PlayAction(Avatar->GetHappyActionName(), [this, alive] {
    if (!alive.expired()) EndComboHappy(true);
  });
}

void SuperCustomer::EndComboHappy(bool refresh) {
  if (!comboHappy_) return;
  comboHappy_ = false;
  CanNotRefreshEmotion = false;
  if (!refresh || State != CustomerStateEnum::E_WaitFinishing) return;
  // A changed stage refreshes the mood; forget the last one so it does now.
  PatienceStage = PatienceStageEnum::E_None;
  RefreshPatience();
}

// ---- the watchdog ----

void SuperCustomer::StartWatch() {
  if (watch_.Alive()) return;
  std::weak_ptr<int> alive = lifeToken_;
  watch_ = engine::CallAfter(kWatchPeriod, [this, alive] {
    if (alive.expired()) return;
    watch_ = engine::Tween();
    // A paused level holds the figure's actions and walk; the watch waits too.
    const bool paused = LevelCollection && LevelCollection->CustomerMgr && LevelCollection->CustomerMgr->IsPaused();
    if (!paused) Watch(kWatchPeriod);
    if (State != CustomerStateEnum::E_Exit) StartWatch();
  });
}

float SuperCustomer::ExpectedWalkSeconds() const {
  if (!Avatar || !(Avatar->Speed > 0)) return 0;
  return std::fabs(Avatar->WalkOutPos.x - Avatar->StandPos.x) / Avatar->Speed;
}

void SuperCustomer::Watch(float dt) {
  constexpr float kHappyLimit = GameCommonConst::C_CustomerHappyDuration + kFinishGraceSeconds;

  if (comboHappy_) {
    comboHappyFor_ += dt;
    if (comboHappyFor_ > kHappyLimit) {
      Debug::LogWarning("[ghost] the combo's happy action never ended; the mood is released");
      EndComboHappy(true);
    }
  }

  const bool celebrating = State == CustomerStateEnum::E_WaitFinishing && CanNotRefreshEmotion && !comboHappy_;
  celebratingFor_ = celebrating ? celebratingFor_ + dt : 0;
  if (celebrating && celebratingFor_ > kHappyLimit) {
    Debug::LogWarning("[ghost] the finished order's celebration never ended; the ghost leaves");
    celebratingFor_ = 0;
    State = CustomerStateEnum::E_ReadyWalkOut;
    CanNotRefreshEmotion = false;
    if (LevelCollection && LevelCollection->CustomerMgr) LevelCollection->CustomerMgr->Tick(0);
  }

  const bool walking = State == CustomerStateEnum::E_WalkOuting;
  walkingFor_ = walking ? walkingFor_ + dt : 0;
  if (walking && walkingFor_ > ExpectedWalkSeconds() + kFinishGraceSeconds) {
    Debug::LogWarning("[ghost] the walk out never arrived; the ghost is gone");
    walkingFor_ = 0;
    if (Avatar) {
      Avatar->TryRevertFlipX();
      Avatar->Hide();
    }
    State = CustomerStateEnum::E_Exit;
  }
}

}  // namespace Corvane
