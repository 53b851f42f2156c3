#include "level/customers/Customer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/CommonUtilsTweenWork.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Avatar.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/OrderFrameController.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"

namespace Corvane {
namespace {

constexpr float kComboEffectSeconds = 2.0f;
constexpr float kBigFoodEffectHeight = 40.0f;

// Leading entries of PromptLocation not greater than the index.
int BandOf(const Config::CopyConfig& copy, int index) {
  int band = 0;
  for (int start : copy.PromptLocation()) {
    if (start > index) break;
    ++band;
  }
  return band;
}

GameEventDispatcher* Bus() { return GameEventDispatcher::Instance(); }

std::vector<std::string> SplitBlackList(const std::string& text) {
  std::vector<std::string> names;
  if (text.empty()) return names;
  size_t begin = 0;
  while (true) {
    const size_t hash = text.find('#', begin);
    names.push_back(text.substr(begin, hash == std::string::npos ? std::string::npos : hash - begin));
    if (hash == std::string::npos) break;
    begin = hash + 1;
  }
  return names;
}

void SetChildText(engine::GameObject* root, std::string_view path, const std::string& text) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

// A live rogue-like buff of the kind in the level.
bool LevelHasBuff(const LevelCollection* level, BuffType buff) {
  return level && level->BuffMgr && level->BuffMgr->HasBuff(buff);
}

bool LeaveFailsLevel(const LevelCollection* level) {
  if (!level || !level->CopyConfig) return false;
  const int type = level->CopyConfig->LevelFailType();
  return type == static_cast<int>(FailedType::Angry) || type == static_cast<int>(FailedType::All);
}

}  // namespace

std::weak_ptr<int> CustomerLifeToken(const Customer* customer) {
  return customer ? customer->LifeToken() : std::weak_ptr<int>();
}

int Customer::ComboEffectIndex(int count) { return ((count - 3) % 4 + 4) % 4; }

Customer::Customer(int index, Corvane::LevelCollection* level, const Config::TimelineCustomerInfo& entry)
    : TimelineInfo(entry), LevelCollection(level), CustomerIndex(index) {
  CurrentProcess = 1.0f;
  if (level && level->CopyConfig) {
    PatientTime = MaxPatientTime = PatienceOfIndex(*level->CopyConfig, index);
    // The gap is scaled on this customer's copy only (never on the shared entry).
    TimelineInfo.Time = entry.Time() * GapFactorOfIndex(*level->CopyConfig, index);
  }
  if (level)
    for (const auto& row : level->CustomerTypeConfigs)
      if (row && row->CutomerId() == 1) {
        CustomerTypeConfig = row;
        break;
      }
}

Customer::~Customer() {
  if (OrderFrameController* bubble = bubble_.Get())
    if (bubble->Customer == this) bubble->Customer = nullptr;
}

float Customer::PatienceOfIndex(const Config::CopyConfig& copy, int index) {
  const auto& patience = copy.PatientTime();
  if (index < 0 || patience.empty()) return static_cast<float>(copy.OverlappedDefaultPatience());
  const size_t band = std::min<size_t>(static_cast<size_t>(BandOf(copy, index)), patience.size() - 1);
  return static_cast<float>(patience[band]);
}

float Customer::GapFactorOfIndex(const Config::CopyConfig& copy, int index) {
  const auto& gaps = copy.CustomerGapTime();
  if (index < 0 || gaps.empty()) return 1.0f;
  const int band = BandOf(copy, index);
  if (band == 0) return gaps[0];
  // The first four customers of a band arrive without a gap.
  if (index - copy.PromptLocation()[static_cast<size_t>(band - 1)] < 4) return 0.0f;
  return gaps[std::min<size_t>(static_cast<size_t>(band), gaps.size() - 1)];
}

// ---- the state machine ----

void Customer::Tick(float dt) {
  if (PausePatienceNow) return;
  switch (State) {
    case CustomerStateEnum::E_Enter: {
      DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
      if (!desk || desk->GetEmptySeatCount() < 1) return;
      State = CustomerStateEnum::E_ReadyWalkIn;
      [[fallthrough]];
    }
    case CustomerStateEnum::E_ReadyWalkIn: {
      InitAvatarAndOrder();
      if (!SeatNode) {
        // No seat after all: wait for one as before.
        State = CustomerStateEnum::E_Enter;
        return;
      }
      if (Avatar) Avatar->TryFlipX();
      State = CustomerStateEnum::E_WalkIning;
      std::weak_ptr<int> alive = lifeToken_;
      auto arrived = [this, alive] {
        if (alive.expired() || State != CustomerStateEnum::E_WalkIning) return;
        StartStand();
        State = CustomerStateEnum::E_WaitFinishing;
        if (Avatar) Avatar->TryRevertFlipX();
      };
      if (Avatar) {
        Avatar->WalkInWithEmotion(std::string(EmotionConst::C_Normal), arrived);
      } else {
        engine::WarnSeamUnfilled("Customer::Avatar", "a customer without a figure arrives at once");
        arrived();
      }
      return;
    }
    case CustomerStateEnum::E_WaitFinishing: {
      const bool assigned = OrderController && OrderController->IsProvideAll(false);
      if (OrderController && !OrderController->IsShow()) {
        if (!assigned) {
          OrderController->Show();
          RefreshPatience();
          Bus()->Dispatch(RobotEventConst::C_CustomerOrder, static_cast<Customer*>(this));
        }
        return;
      }
      if (!IsBigFoodNow && !assigned) PatientTime -= dt * GetCurrentPatienceDecSpeed();
      RefreshPatience();
      if (PatientTime < 0) RunOutOfPatience();
      return;
    }
    case CustomerStateEnum::E_ReadyWalkOut:
      StartWalkOut();
      return;
    default:
      return;
  }
}

void Customer::RunOutOfPatience() {
  State = CustomerStateEnum::E_ReadyWalkOut;
  std::weak_ptr<int> alive = lifeToken_;
  auto endAction = [this, alive] {
    if (alive.expired()) return;
    if (OrderController) OrderController->Hide();
    Bus()->Dispatch(GameEventConst::C_OrderHalfDone, static_cast<Customer*>(this));
  };
  if (!LeaveFailsLevel(LevelCollection)) {
    endAction();
    return;
  }
  if (LevelCollection->LevelResult) LevelCollection->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Leave;
  if (ILevelGuide* guide = DeskController::LevelGuide) {
    guide->OnCustomerLeaveFailed(this, endAction);
    return;
  }
  // Without the tutorial the failure still ends the level, as the tutorial would.
  engine::WarnSeamUnfilled("DeskController::LevelGuide", "a customer who leaves ends the level at once");
  endAction();
  const bool paused = LevelCollection->SceneFsmGame && LevelCollection->SceneFsmGame->IsPause;
  if (!paused) Bus()->Dispatch(GameEventConst::C_GameEnd);
}

void Customer::StartWalkOut() {
  if (Avatar) Avatar->TryFlipX();
  Bus()->Dispatch(RobotEventConst::C_CustomerLeave, static_cast<Customer*>(this));
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (desk && SeatNode) desk->ResetSeatByName(SeatNode->gameObject()->Name());
  IsBigFoodNow = false;
  SetBigFoodEffectVisible(false);
  State = CustomerStateEnum::E_WalkOuting;
  const bool assigned = OrderController && OrderController->IsProvideAll(false);
  std::weak_ptr<int> alive = lifeToken_;
  auto left = [this, alive] {
    if (alive.expired() || State != CustomerStateEnum::E_WalkOuting) return;
    if (Avatar) {
      Avatar->TryRevertFlipX();
      Avatar->Hide();
    }
    State = CustomerStateEnum::E_Exit;
    ResetIdleHintIfMine();
  };
  if (Avatar) {
    Avatar->WalkOutWithEmotion(std::string(LeavingEmotion(PatienceStage, assigned)), left);
  } else {
    left();
  }
}

void Customer::ResetIdleHintIfMine() {
  ILevelGuide* guide = DeskController::LevelGuide;
  if (guide && guide->IdleGuideOrderCustomer() == this) guide->ResetIdleGuideComponent();
}

// ---- patience ----

float Customer::GetCurrentPatienceRatio() const { return TimeLeftRatio(); }

PatienceStageEnum Customer::GetCurrentPatienceStage() const {
  static const Config::CustomerTypeConfig kNoSteps;
  const Config::CustomerTypeConfig& type = CustomerTypeConfig ? *CustomerTypeConfig : kNoSteps;
  switch (type.MoodAt(TimeLeftRatio())) {
    case Config::CustomerMood::Happy: return PatienceStageEnum::E_Happy;
    case Config::CustomerMood::Normal: return PatienceStageEnum::E_Normal;
    case Config::CustomerMood::Upset: return PatienceStageEnum::E_Upset;
    case Config::CustomerMood::Angry: break;
  }
  return PatienceStageEnum::E_Angry;
}

float Customer::GetCurrentPatienceDecSpeed() const {
  size_t entry = 0;
  switch (GetCurrentPatienceStage()) {
    case PatienceStageEnum::E_Happy: entry = 0; break;
    case PatienceStageEnum::E_Upset: entry = 1; break;
    case PatienceStageEnum::E_Angry: entry = 2; break;
    default: return 1.0f;  // E_Normal falls by one second a second
  }
  if (!CustomerTypeConfig) return 1.0f;
  const auto& speeds = CustomerTypeConfig->DecPatienceSpeed();
  if (entry >= speeds.size()) {
    engine::WarnSeamUnfilled("CustomerTypeConfig::DecPatienceSpeed", "a missing speed falls by one second a second");
    return 1.0f;
  }
  return speeds[entry];
}

std::string_view Customer::WaitingEmotion(PatienceStageEnum stage) {
  switch (stage) {
    case PatienceStageEnum::E_Upset: return EmotionConst::C_Upset;
    case PatienceStageEnum::E_Angry: return EmotionConst::C_Angry;
    default: return EmotionConst::C_Normal;
  }
}

std::string_view Customer::LeavingEmotion(PatienceStageEnum stage, bool orderAssigned) {
  switch (stage) {
    case PatienceStageEnum::E_Happy: return EmotionConst::C_Happy;
    case PatienceStageEnum::E_Upset: return orderAssigned ? EmotionConst::C_Normal : EmotionConst::C_Upset;
    case PatienceStageEnum::E_Angry: return orderAssigned ? EmotionConst::C_Normal : EmotionConst::C_Angry;
    default: return EmotionConst::C_Normal;
  }
}

void Customer::RefreshEmotion() {
  const PatienceStageEnum stage = GetCurrentPatienceStage();
  if (OrderController) OrderController->SetStage(stage);
  if (!CanNotRefreshEmotion && Avatar) Avatar->StandWithEmotion(std::string(WaitingEmotion(stage)), {});
  PatienceStage = stage;
}

void Customer::RefreshPatience() {
  if (GetCurrentPatienceStage() != PatienceStage) RefreshEmotion();
  // The bar, the stage and the cached ratio follow the real time left, also
  // for a customer whose GetCurrentPatienceRatio reads full.
  const float ratio = TimeLeftRatio();
  if (OrderController) OrderController->SetProgress(ratio);
  CurrentProcess = ratio;
}

void Customer::CheckAddPatientTime() {
  const float serving = CustomerTypeConfig ? static_cast<float>(CustomerTypeConfig->ServingPatience()) : 0.0f;
  PatientTime = std::min(PatientTime + serving, MaxPatientTime);
}

void Customer::SetPatientToMax() {
  PatientTime = MaxPatientTime;
  RefreshPatience();
}

void Customer::ResetPatience(float gap) {
  State = CustomerStateEnum::E_WaitFinishing;
  PatientTime = MaxPatientTime - gap;
  RefreshPatience();
}

void Customer::AddMaxPatience(float patience) {
  PatientTime += patience;
  MaxPatientTime += patience;
}

void Customer::SetCustomerPatience(int stage) {
  if (!CustomerTypeConfig) return;
  const auto& steps = CustomerTypeConfig->PatientSteps();
  if (stage < 1 || static_cast<size_t>(stage) > steps.size()) return;
  PatientTime = MaxPatientTime * steps[static_cast<size_t>(stage - 1)];
  RefreshPatience();
}

void Customer::AddMoreTime(float /*time*/) {}

// ---- the figure ----

engine::Transform* Customer::GetSeatNode() const { return SeatNode.Get(); }

engine::Vector3 Customer::GetPosition(bool local) const { return Avatar ? Avatar->GetPosition(local) : engine::Vector3{}; }

bool Customer::IsWalking() const { return Avatar && Avatar->IsWalking; }

void Customer::StartStand() {
  if (Avatar) Avatar->RunStandAction();
}

void Customer::InitAvatarAndOrder() {
  DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
  if (!desk) return;
  engine::Transform* seatNode = desk->GetEmptySeat();
  engine::GameObject* seat = seatNode ? seatNode->gameObject() : nullptr;
  SeatNode = seatNode;
  if (!seat) {
    engine::Debug::LogError("[customer] no free seat for customer " + std::to_string(CustomerIndex));
    return;
  }
  const float walkSpeed = (CustomerTypeConfig ? CustomerTypeConfig->CustomerWalkSpeed() : 0.0f) * desk->ScreenScaleRatio;
  const auto& map = LevelCollection->WorldMapConfig;
  const std::vector<std::string> blackList = SplitBlackList(map ? map->CustomerBlackList() : std::string());
  const std::string name = AvatarConfig::RandomGetName(blackList, LevelCollection, this);
  LevelEvents::Get().OnInitAvatarAndOrder(name);

  auto entrance = [desk](size_t i) -> engine::GameObject* {
    return i < desk->Entrances.size() && desk->Entrances[i] ? desk->Entrances[i]->gameObject() : nullptr;
  };
  engine::GameObject* left = entrance(0);
  engine::GameObject* right = entrance(1);
  Avatar = std::make_unique<Corvane::Avatar>(seat, left, right ? right : left, name, walkSpeed, GetCustomerType(),
                                             std::string());
  desk->TopSeats();
  Avatar->SetMoveEffectVisible(LevelHasBuff(LevelCollection, BuffType::AddSpeedOfCustomer));

  engine::GameObject* bubble = seat->ChildCount() > 0 ? seat->GetChild(0) : nullptr;
  OrderController = bubble ? bubble->GetComponent<OrderFrameController>() : nullptr;
  if (!OrderController) {
    engine::Debug::LogError("[customer] seat " + seat->Name() + " has no order bubble");
    return;
  }
  const bool flip = map && map->OrderFlipX();
  const float margin = map ? static_cast<float>(map->OrderMarginX()) : 0.0f;
  bubble->transform()->SetLocalPosition({flip ? -margin : margin, 0, 0});
  bubble_ = OrderController;
  OrderController->Init(TimelineInfo, LevelCollection, this);
}

void Customer::SwitchToForce() {
  InitAvatarAndOrder();
  if (!SeatNode) {
    // No free seat: it takes one the ordinary way once a seat frees up.
    State = CustomerStateEnum::E_Enter;
    return;
  }
  State = CustomerStateEnum::E_WaitFinishing;
  if (Avatar) Avatar->ForceSetStandPosition();
  if (OrderController) OrderController->Show();
  RefreshPatience();
  Bus()->Dispatch(RobotEventConst::C_CustomerOrder, static_cast<Customer*>(this));
}

// ---- serving ----

void Customer::ProvideFood(int foodId, int slot, bool extra) {
  // A food for a customer not waiting at its seat (walking in or out) is ignored.
  if (State != CustomerStateEnum::E_WaitFinishing || !OrderController) return;
  Customer* self = this;
  Bus()->Dispatch(RobotEventConst::C_ProvideFood, foodId, self);
  OrderController->ProvideFood(foodId, slot, extra);
  Bus()->Dispatch(GameEventConst::C_ProvideFood, foodId, self);

  const bool assigned = OrderController->IsProvideAll(false);
  if (assigned && !CanNotRefreshEmotion) {
    if (LevelCollection && LevelCollection->LevelResult) LevelCollection->LevelResult->TotalPatience += CurrentProcess;
    CanNotRefreshEmotion = true;
    Bus()->Dispatch(GameEventConst::C_OrderFinish, self);
    std::weak_ptr<int> alive = lifeToken_;
    auto celebrated = [this, alive] {
      if (alive.expired() || State != CustomerStateEnum::E_WaitFinishing) return;
      State = CustomerStateEnum::E_ReadyWalkOut;
      CanNotRefreshEmotion = false;
      // Starts the walk out in the same frame.
      if (LevelCollection && LevelCollection->CustomerMgr) LevelCollection->CustomerMgr->Tick(0);
    };
    if (Avatar) {
      Avatar->StandWithEmotion(std::string(EmotionConst::C_Happy), celebrated);
    } else {
      // Without a figure the celebration lasts as long as the happy action would.
      CommonUtils::DelayedCall(GameCommonConst::C_CustomerHappyDuration, celebrated, false);
    }
  } else if (!assigned) {
    CheckAddPatientTime();
    RefreshPatience();
  }
  if (OrderController && !OrderController->IsProvideAll(true)) CheckExtraProvideFood(slot);
  ResetIdleHintIfMine();
}

void Customer::CheckExtraProvideFood(int slot) {
  if (slot < 0 || !OrderController) return;
  const int first = TimelineInfo.RelatedFoodIndex1();
  const int second = TimelineInfo.RelatedFoodIndex2();
  int other = -1;
  if (slot == first) other = second;
  else if (slot == second) other = first;
  else return;
  const auto& foods = TimelineInfo.Foods();
  if (other < 0 || static_cast<size_t>(other) >= foods.size()) return;
  const int food = foods[static_cast<size_t>(other)];
  if (OrderController->IsCanBeProvide(other, food)) ProvideFood(food, other, true);
}

// ---- effects ----

engine::Vector3 Customer::GetComboPosition() {
  engine::GameObject* slot = OrderController ? OrderController->LastPrivideFoodTs.Get() : nullptr;
  if (slot) return slot->transform()->Position();
  return GetPosition(false);
}

void Customer::AddComboEffect(int count) {
  if (!LevelCollection) return;
  auto row = LevelCollection->GetComboConfig(count);
  if (!row) return;
  if (row->GamePrefabEnum() > 0) {
    const auto& table = LevelHasBuff(LevelCollection, BuffType::AddCoinsOfCombo) ? SpecialComboPrefabs : ComboPrefabs;
    const GamePrefabEnum effect = table[static_cast<size_t>(ComboEffectIndex(count))];
    if (engine::GameObject* copy = Manager<GameItemPool>::Instance()->GetClone(effect)) {
      copy->SetActive(true);
      SetChildText(copy, "Number", "+" + std::to_string(GameHelper::GetComboReward(*LevelCollection, count)));
      SetChildText(copy, "Combo/Number_Cmobo", std::to_string(count));
      SetChildText(copy, "Combo/Number_Combo_lingt", std::to_string(count));
      copy->transform()->SetPosition(GetComboPosition());
      if (GetCustomerType() == CustomerType::Normal && OrderController)
        OrderController->SetFoodCheckedDelayTime(kComboEffectSeconds);
      engine::Ref<engine::GameObject> ref(copy);
      CommonUtils::TransformDelayWork(copy->transform(), kComboEffectSeconds, [ref] {
        if (engine::GameObject* c = ref.Get()) c->SetActive(false);
      });
    }
  }
  if (!row->Audio().empty()) AudioManager::PlaySound(row->Audio());
}

void Customer::UseSmallFood() {
  if (IsWalking()) return;
  PatientTime = MaxPatientTime;
  if (OrderController) OrderController->SplashSmallFood({});
}

bool Customer::SetBigFoodEffectVisible(bool visible) {
  if (!visible) {
    if (engine::GameObject* effect = bigFoodEffect.Get()) effect->SetActive(false);
    bigFoodEffect = nullptr;
    return true;
  }
  if (!bigFoodEffect) bigFoodEffect = Manager<GameItemPool>::Instance()->GetClone(GamePrefabEnum::Happy);
  if (engine::GameObject* effect = bigFoodEffect.Get()) {
    engine::Transform* parent = effect->transform()->Parent();
    const engine::Vector3 world = GetPosition(false);
    engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    DeskController* desk = LevelCollection ? LevelCollection->DeskCtr : nullptr;
    if (desk && desk->NPCsNode) local.y = desk->NPCsNode->LocalPosition().y + kBigFoodEffectHeight;
    effect->transform()->SetLocalPosition(local);
    effect->SetActive(true);
  }
  PatientTime = MaxPatientTime;
  if (OrderController) OrderController->SplashSmallFood([] {});
  return true;
}

}  // namespace Corvane
