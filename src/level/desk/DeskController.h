#pragma once
// The level's desk: the component on the root node of the level's map layout.
// It creates the cooking devices, food spots, plates and work animations of
// the level on the nodes their rows name, ticks the devices and animations
// every frame, routes the player's taps to them through the touch areas under
// "ResponseArea", and moves food between its parts and the customers. Every
// search walks a component list from the start, in configuration order; the
// first part that agrees wins. Main thread only.
//
// Touch areas are layout nodes under "ResponseArea" with a rectangle (or,
// without one, a BoxCollider2D); a tap is a screen point read from the
// engine's pointer input (players, tests and the robot inject the same way),
// turned into a world point through the UI camera and then into the areas'
// own space.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CorvaneTuple.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "level/desk/BaseComponent.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskSeats.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class CookComponent;
class FoodComponent;
class PlateComponent;
class AnimComponent;
class ILevelGuide;
class Customer;
namespace Config {
class FoodConfig;
}

class DeskController : public engine::Behaviour {
 public:
  using PlateCallback = std::function<void(PlateComponent*)>;
  using FoodCallback = std::function<void(FoodComponent*)>;
  using CookCallback = std::function<void(CookComponent*)>;

  DeskController();
  ~DeskController() override;

  // Binds the desk to the level: node roots, touch areas, food spots, plates,
  // work animations, devices (in this order), then the decorations.
  void Init(Corvane::LevelCollection* levelCollection);
  // Unless paused: every device, then every work animation, then the taps.
  void Tick(float dt);
  void Pause();
  void Resume();
  // The in-place restart of the level.
  void ResetByGame();
  // Shows or hides every decoration by unlock, boost and upgrade state.
  void InitDecoration();
  // Places the entrances just outside the desk's left and right edges and
  // computes ScreenScaleRatio from where the layout put them.
  void AdjustEntrance();

  // Seats. GetEmptySeat picks and occupies one (the draw rarely takes the last
  // free seat, see DeskSeats); null when none fits.
  engine::Transform* GetEmptySeat();
  int GetEmptySeatCount() const;
  void ResetSeatByName(const std::string& seatName);
  // Draws every seat, then the middle seat, on top of their siblings.
  void TopSeats();
  void SetFixedCustomerPositionIndex(int index) { FixedCustomerPositionIndex = index; }
  void ReSetFixedCustomerPositionIndex() { FixedCustomerPositionIndex = 0; }

  // Collects this frame's taps (a zero position reads the pointer input) and
  // handles each; `force` handles a given position even while taps are off.
  void CheckClickEvent(engine::Vector2 position, bool force);
  // Handles one tap at a world point (the guide's touch mask passes world
  // points to CheckClickEvent too); areas are tested in "ResponseArea"'s space.
  void DoCheckLickEvent(engine::Vector2 point);
  // Registers `part` for the touch area `areaName` + "Level" + level, else
  // `areaName`; nothing when level < 0 or no such area exists.
  void BindResponseArea(const std::string& areaName, BaseComponent* part, int level);
  void SetAllowClickDesk(bool allow) { AllowClickDesk = allow; }
  void SetAllowDoubleClickDesk(bool allow) { AllowDoubleClickDesk = allow; }

  // Food flow between the desk's parts.
  bool AddChildFoodToPlate(int foodId, const PlateCallback& callback);
  bool Precheck_AddChildFoodToPlate(int foodId, const PlateCallback& callback = {});
  // Whether some plate could start a dish with the food now (no side effects).
  bool CanAddChildFoodToPlate(int foodId) const;
  bool AddProductionFoodToPlate(CookComponent* device, int foodId, int count, const PlateCallback& callback = {});
  bool AddProductionFoodToPlateOneByOne(CookComponent* device, int foodId, int areaId);
  bool Precheck_AddChildFoodToPlateOneByOne(int areaId);
  bool AddAndShowLimitFood(CookComponent* device, int foodId, int count, const FoodCallback& callback = {});
  bool IsLackLimitFood(int foodId, const FoodCallback& callback = {});
  bool CheckIfHasLimitFoodArea(int foodId);
  bool AddAndShowRawFood(int foodId, const CookCallback& callback = {});
  bool Precheck_AddAndShowRawFood(int foodId);
  bool AddKeepInputOrderFood(int foodId);
  bool CheckIfHasPlateArea(int foodId);
  // Some served food is still on its way to a customer.
  bool IfHasFoodFlying();

  // Serving: the least patient waiting customer whose order needs the food
  // gets it when the flying copy lands; the part is emptied at once.
  bool ProvideFoodToCustomer(int foodId, BaseComponent* part);
  bool Precheck_ProvideFoodToCustomer(int foodId, BaseComponent* part);

  // The idle hint's search for the next useful tap: the node to point at, or
  // null. On a hit `orderCustomer` gets the customer served and, when the
  // search names a part to tap, `guideComponent` that part; on a miss both
  // are left as they were.
  engine::Transform* GetCanProduceFoodToCustomer(BaseComponent** guideComponent = nullptr,
                                                 Customer** orderCustomer = nullptr);
  // 99 for an order food, else 98 (lower keys are hinted first).
  static int GetFoodSortOrderForIdleGuide(const Config::FoodConfig& food);

  // Throws a food into the dustbin: a copy of `node`, or a pooled flying copy
  // of the food when no node is given, shrinks away; `callback` runs at the end.
  void ThrowFood(engine::Transform* node, int foodId, std::function<void()> callback = {});

  // Level-wide resets.
  void ResetBurntCookComponentByBoost();
  void SwitchToSuperCookHalfway();
  void SwitchToInstantCookHalfway();
  void BoostBuffEnd();
  void ResetSound();

  // The part of an area (devices, then food spots, then plates); null when none.
  BaseComponent* GetAreaById(int areaId);
  // World x and y of that part's node; (0, 0) when none.
  engine::Vector2 GetAreaWorldPosById(int areaId);

  engine::Transform* NPCsNode = nullptr;
  // "NPC/Entrance1" (left) and "NPC/Entrance2" (right).
  std::vector<engine::Transform*> Entrances;
  // "NPC/Seat1" to "NPC/Seat4", each with its order bubble as child 0.
  DeskSeats SeatsMap;
  // "NPC/SeatMiddle", the super customer's seat; set only in levels with one.
  engine::Transform* SeatMiddle = nullptr;
  Corvane::LevelCollection* LevelCollection = nullptr;
  std::vector<AnimComponent*> AnimComponents;
  std::vector<CookComponent*> CookComponents;
  std::vector<FoodComponent*> FoodComponents;
  std::vector<PlateComponent*> PlateComponents;
  bool IsPause = false;
  // Seat choice only; seeded from the device at Init.
  // Seeded from the level's seed when the desk is set up for a level.
  std::mt19937 Random{};
  static constexpr uint32_t kSeatStream = 1;
  engine::Transform* DustbinTS = nullptr;
  std::vector<engine::Transform*> ResponseAreas;
  engine::Transform* ResponseRoot = nullptr;
  std::map<std::string, BaseComponent*> ResponseMap;
  // The last tap that may start a double tap, on the engine's unscaled clock
  // (seconds; the frame step moves it, wall-clock changes do not); kNoClick
  // and an empty area when there is none.
  static constexpr double kNoClick = -1e30;
  double LastClickTime = kNoClick;
  std::string LastClickArea;
  // The desk's width over the distance between the entrances' inner edges as
  // laid out; customers scale their walking speed by it.
  float ScreenScaleRatio = 1.f;
  bool AllowClickDesk = true;
  // 0, or the 1-based seat the next customer must take (tutorials).
  int FixedCustomerPositionIndex = 0;
  bool AllowDoubleClickDesk = true;
  engine::Transform* EffectLandingPositionTS = nullptr;
  engine::Transform* FlyFoodRoot = nullptr;
  engine::Transform* FlyCoinRoot = nullptr;
  // Foods launched toward customers and foods landed. A flight lands exactly
  // once: when its move ends, or at once when the move was stopped without
  // ending (so a lost flight never keeps the level from ending); binding the
  // desk again lands every flight still in the air before both restart at 0.
  // Item1: launched, Item2: landed.
  CorvaneTuple<int, int> FlyFoodCounter{0, 0};

  // The level tutorial and idle hint, set by the level driver; while unset the
  // desk warns once and plays as if no tutorial ran.
  static ILevelGuide* LevelGuide;

 private:
  void OnDestroy() override;
  void InitResponseAreas();
  void InitFood();
  void InitPlate();
  void InitAnim();
  void InitCook();
  void ResetClickMemory();
  engine::Transform* FindNode(const std::string& path) const;
  void PostTouchArea(BaseComponent* part);
  bool TutorialBlocksArea(int areaId) const;
  bool TutorialAllowsFood(int areaId, int foodId) const;
  bool TripleClickOn() const;
  void InitSeats();
  void InitSuperBubble();
  // A served food on its way to its customer's order slot.
  struct Flight {
    int id = 0;
    int foodId = 0;
    engine::Ref<engine::GameObject> copy;
    engine::Tween move;
    FoodOrderMatch match;
  };
  void LandFlight(int id);
  void LandLostFlights();
  std::vector<Flight> flights_;
  int nextFlightId_ = 0;
  bool inited_ = false;
};

}  // namespace Corvane
