#pragma once
// One guest of a level: the timeline entry it was made from, its seat, its
// figure, its order bubble, its state from the queue to the exit and its
// patience, which falls while it waits and decides its mood and whether it
// leaves unserved. The customer manager makes customers, owns them and ticks
// them while they are on the floor.
//
// The arrival gap is the customer's own: it scales a copy of its timeline
// entry, so customers made again from the same entry (more customers, a
// restart) never compound the gap factor.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "config/MapTables.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "level/customers/OrderFrameController.h"
#include "level/pool/GamePrefabEnum.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {
namespace Config {
class CopyConfig;
class CustomerTypeConfig;
}  // namespace Config

class LevelCollection;
class Avatar;

enum class CustomerStateEnum : int {
  E_None = 0,          // made, in the queue
  E_Enter = 1,         // out of the queue, waiting for a free seat
  E_ReadyWalkIn = 2,   // a seat is free: take it this tick
  E_WalkIning = 3,     // walking to the seat
  E_Waiting = 4,       // not used
  E_WaitFinishing = 5, // at the seat: order shown, patience falling
  E_ReadyWalkOut = 6,  // done or out of patience: walks out next tick
  E_WalkOuting = 7,    // walking to the exit
  E_Exit = 8,          // gone
};

enum class PatienceStageEnum : int { E_None = 0, E_Angry = 1, E_Upset = 2, E_Normal = 3, E_Happy = 4 };

class Customer {
 public:
  enum class CustomerType : int { Normal = 0, SuperCustomer = 1 };

  // The combo effects, by (count - 3) mod 4.
  static constexpr std::array<GamePrefabEnum, 4> ComboPrefabs{GamePrefabEnum::Combo3, GamePrefabEnum::Combo2,
                                                              GamePrefabEnum::Combo4, GamePrefabEnum::Combo5};
  static constexpr std::array<GamePrefabEnum, 4> SpecialComboPrefabs{
      GamePrefabEnum::SpecialCombo3, GamePrefabEnum::SpecialCombo2, GamePrefabEnum::SpecialCombo4,
      GamePrefabEnum::SpecialCombo5};
  // The effect table entry of a combo count: (count - 3) mod 4, never negative.
  static int ComboEffectIndex(int count);

  // Index in the level, the level (may be null in tests: no patience, no
  // type row) and the timeline entry, copied.
  Customer(int index, Corvane::LevelCollection* level, const Config::TimelineCustomerInfo& entry);
  virtual ~Customer();
  Customer(const Customer&) = delete;
  Customer& operator=(const Customer&) = delete;

  // Patience of index i (whole seconds) and the factor on its arrival gap,
  // from the level's bands (PromptLocation, PatientTime, CustomerGapTime).
  static float PatienceOfIndex(const Config::CopyConfig& copy, int index);
  static float GapFactorOfIndex(const Config::CopyConfig& copy, int index);

  // The state machine; nothing at all while the patience is paused.
  void Tick(float dt);

  virtual void AddMoreTime(float time);
  // Takes a seat, makes the figure and sets the bubble up.
  virtual void InitAvatarAndOrder();
  // A served food landed (extra: served as the linked partner of a slot).
  // Ignored unless the customer waits at its seat.
  virtual void ProvideFood(int foodId, int slot, bool extra);
  // PatientTime += ServingPatience, capped at full.
  virtual void CheckAddPatientTime();
  // World position of the slot served last.
  virtual engine::Vector3 GetComboPosition();
  virtual void AddComboEffect(int count);
  virtual float GetCurrentPatienceRatio() const;
  // PatientTime / MaxPatientTime (0 without a full patience).
  // Inline: the patience checks read it several times a frame for each customer.
  float TimeLeftRatio() const { return MaxPatientTime > 0 ? PatientTime / MaxPatientTime : 0.0f; }
  // The stage of the current ratio against the type's three PatientSteps
  // (strict: a ratio equal to a step is the lower stage).
  virtual PatienceStageEnum GetCurrentPatienceStage() const;
  virtual float GetCurrentPatienceDecSpeed() const;

  CustomerType GetCustomerType() const { return _CustomerType; }
  engine::Transform* GetSeatNode() const;
  engine::Vector3 GetPosition(bool local) const;
  bool IsWalking() const;
  void StartStand();
  void RefreshPatience();
  void PausePatience() { PausePatienceNow = true; }
  void ResumePatience() { PausePatienceNow = false; }
  void SetPatientToMax();
  // State E_WaitFinishing, PatientTime = MaxPatientTime - gap.
  void ResetPatience(float gap);
  void AddMaxPatience(float patience);
  // 1 <= stage <= number of PatientSteps: the top edge of that stage.
  void SetCustomerPatience(int stage);
  void UseSmallFood();
  bool SetBigFoodEffectVisible(bool visible);
  // Straight to the seat, order shown, no walk.
  void SwitchToForce();
  void CheckExtraProvideFood(int slot);

  // The mood the figure shows for a stage while waiting, and when leaving.
  static std::string_view WaitingEmotion(PatienceStageEnum stage);
  static std::string_view LeavingEmotion(PatienceStageEnum stage, bool orderAssigned);

  // Expires when the customer is destroyed (for callbacks that outlive it).
  std::weak_ptr<int> LifeToken() const { return lifeToken_; }

  OrderFrameController* OrderController = nullptr;
  PatienceStageEnum PatienceStage = PatienceStageEnum::E_None;
  CustomerStateEnum State = CustomerStateEnum::E_None;
  std::shared_ptr<Config::CustomerTypeConfig> CustomerTypeConfig;
  // Own copy of the entry; its Time is the scaled arrival gap.
  Config::TimelineCustomerInfo TimelineInfo;
  engine::Ref<engine::Transform> SeatNode;
  std::unique_ptr<Corvane::Avatar> Avatar;
  Corvane::LevelCollection* LevelCollection = nullptr;
  float PatientTime = 0;
  float MaxPatientTime = 0;
  engine::Ref<engine::GameObject> bigFoodEffect;
  float CurrentProcess = 1.0f;
  int CustomerIndex = 0;
  bool PausePatienceNow = false;
  bool CanNotRefreshEmotion = false;
  bool IsSmallFoodNow = false;
  bool IsBigFoodNow = false;

 protected:
  CustomerType _CustomerType = CustomerType::Normal;
  // Expires with the customer; figure, flight and delay callbacks check it.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

 private:
  // The seat's bubble while this customer set it up; it forgets the customer
  // when the customer goes.
  engine::Ref<OrderFrameController> bubble_;
  void RefreshEmotion();
  void RunOutOfPatience();
  void StartWalkOut();
  void ResetIdleHintIfMine();
};

}  // namespace Corvane
