#pragma once
// The order bubble above a seat: up to three of a customer's foods as slots, a
// three-colour patience bar, a praise mark, an event's smile and, for a linked
// pair of foods, a link between their slots. Each seat keeps one bubble for
// the whole level; every customer taking the seat calls Init on it.
//
// A slot is shown while its node is active, assigned once its index is in
// FreezedOrderFoodIndexList (a food flies to it or has landed), served once its
// FoodsMap flag is set. A served slot stays on show with its mark for 0.8 s
// (longer after a combo effect); the bubble hides itself on the frame its last
// shown slot is hidden. Timing runs on the engine's frame time. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CorvaneTuple.h"
#include "config/MapTables.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class Customer;
class LevelCollection;
enum class PatienceStageEnum : int;

class OrderFrameController : public engine::Behaviour {
 public:
  using Node = engine::GameObject;
  using NodeRef = engine::Ref<engine::GameObject>;
  using FoodConfigPtr = std::shared_ptr<Config::FoodConfig>;
  // (the food's row, the slot's node, served)
  using FoodSlot = CorvaneTuple<FoodConfigPtr, NodeRef, bool>;
  // (a served slot's node, seconds left before it is hidden)
  using CheckedDelay = CorvaneTuple<NodeRef, float>;
  // Makes the link node of a linked pair under `linkRoot` (the bubble's
  // "FoodLinkNode"), or none; the event that links foods fills it.
  using FoodLinkMaker = std::function<Node*(int activityType, Node* linkRoot)>;

  static constexpr int MaxFoodOnFrame = 3;
  // A served slot's time on show, and the linked partner's mark delay.
  static constexpr float kCheckedShowSeconds = 0.8f;
  static constexpr float kLinkedMarkDelay = 0.1f;

  static void SetFoodLinkMaker(FoodLinkMaker maker);

  // ---- set-up ----
  // Takes "FoodFrame", empties it and fills it with hidden copies of the
  // map's order pictures (the level's item pool).
  virtual void PreloadOrderFood(LevelCollection* level);
  // Sets the bubble up for a new customer and leaves it hidden.
  virtual void Init(const Config::TimelineCustomerInfo& entry, LevelCollection* level, Corvane::Customer* customer);
  // Shows more slots (in the entry's order) while fewer than three show.
  virtual void RefreshOrderFrame();

  void Show();
  void Hide();
  bool IsShow() const;

  // ---- serving ----
  // The first shown, unserved, unassigned slot holding the food; -1 for none.
  int GetFoodIndex(int foodId) const;
  // The slot exists, holds the food, is shown and not served.
  bool IsCanBeProvide(int slot, int foodId) const;
  // Assigns the slot, and its linked partner when it is one of the pair.
  void CheckAndAddFoodToFreezed(int slot);
  // The slot's node, where the flying food lands.
  Node* GetFoodNodeByIndex(int slot) const;
  // Marks the slot served when it holds the food; `extra`: served as the
  // partner of a linked pair (its mark starts 0.1 s later).
  virtual void ProvideFood(int foodId, int slot, bool extra);
  virtual void ShowFoodChecked(Node* node, int foodId, bool link);
  // Every served slot still on show gets `delay` seconds left.
  void SetFoodCheckedDelayTime(float delay);

  // ---- questions ----
  // The foods of shown, unassigned, unserved slots; empty unless the customer
  // waits at its seat.
  virtual std::vector<FoodConfigPtr> GetCanProvideFoods() const;
  // Shown and not served.
  int GetCurrentShowFoodsCount() const;
  virtual bool IsFoodAllShowOnFrame() const;
  // false: every slot is assigned. true: no slot node is shown any more.
  virtual bool IsProvideAll(bool fromUI = false) const;
  // Food ids of the assigned slots, in assignment order.
  std::vector<int> GetDoneFoods() const;

  // ---- looks ----
  void UpdateLinkNode();
  // Shows the flash; 1 s later hides it and runs `callback`.
  virtual void SplashSmallFood(std::function<void()> callback);
  virtual void SetProgress(float ratio);
  virtual void SetStage(PatienceStageEnum stage);

  // An order without bubble nodes (scoring and driver tests): the foods, one
  // slot each, all shown, none assigned. Init replaces it.
  void SetOrderFoods(std::vector<int> foods);
  // Assigns one slot (in range, not yet assigned); false otherwise.
  bool AssignSlot(int slot);

  // ---- state ----
  int CurrentShowFoodCount = 0;
  engine::Image* GreenBar = nullptr;
  engine::Image* YellowBar = nullptr;
  engine::Image* RedBar = nullptr;
  NodeRef LightTS;
  NodeRef PraiseTS;
  NodeRef LastPrivideFoodTs;
  std::vector<int> FreezedOrderFoodIndexList;
  bool IsPraise = false;
  LevelCollection* Level = nullptr;
  Config::TimelineCustomerInfo TimelineInfo;
  Corvane::Customer* Customer = nullptr;
  std::vector<FoodSlot> FoodsMap;
  NodeRef FoodFrame;
  NodeRef FoodLinkNode;
  float CurrentProcess = 1;
  NodeRef SmileTS;
  bool IsSmileCollectionRank = false;
  float SmileRatio = 0;
  std::vector<CheckedDelay> CheckedTSDelayTimeMap;
  std::vector<CheckedDelay> DelayedDeleteMap;

 protected:
  void Update() override;

  // Shared steps of the served mark: the pop, the grow-and-back, only
  // "Checked" shown, the sound and the food counter.
  void PlayCheckedMark(Node* node, int foodId);
  // Sets a slot's node up for its food and shows it with all but "Checked".
  void ShowSlotNode(Node* node, int foodId);
  // The bar image of `path` under `root`; logged when missing.
  engine::Image* FindBar(Node* root, const char* path) const;
  static void ShowOnlyBar(engine::Image* shown, engine::Image* green, engine::Image* yellow, engine::Image* red);
  static void SetBarFill(engine::Image* bar, float ratio);
  bool IsSlotShown(const FoodSlot& slot) const;
  bool IsAssigned(int slot) const;
  bool CustomerIsWaiting() const;
  bool CustomerIsSuper() const;
  // The first food of `entry` has this position: the linked pair's first slot.
  bool IsLinkedSlot(int slot) const;
  // The bubble's child at `path`, logged once per missing path.
  Node* FindChild(const char* path) const;

 private:
  static FoodLinkMaker& LinkMaker();
  bool bareOrder_ = false;  // SetOrderFoods: slots without nodes
};

}  // namespace Corvane
