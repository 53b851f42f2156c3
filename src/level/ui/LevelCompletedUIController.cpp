/*
 * Shows the rewards of a won level, lets the player double the coins with a rewarded video, then
 * grants everything and returns to the map. Open creates the window and Init fills it from the
 * LevelCollection, then starts two routines: the reward animation, and a chain of event pop-ups
 * that keeps the buttons disabled until it ends. A button click leads to SaveResult, whose
 * callback OnResultSaved builds the parameters for entering the world. Two members guard the
 * asynchronous parts: resultSaved_ lets rewards be granted once per fill, and initSerial_ makes
 * callbacks from an earlier fill do nothing.
 */
#include "level/ui/LevelCompletedUIController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/scenes/SceneParms.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/KeyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/ui/LevelAdPlacements.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelWindowPendants.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelCompletedUIController, LevelCompletedUIController);

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

// Path prefix of the reward cells, relative to the window's root object. The trailing slash
// matters, because cell names are appended directly.
constexpr const char* kTarget = "LevelCompletedUI/UI/MiddleBG/Target/";
constexpr int kLeaderboard = 1;      // OPS_EVENT_TYPE_LEADERBOARD
constexpr int kCollectionRank = 13;  // OPS_EVENT_TYPE_COLLECTION_RANK
constexpr const char* kShowEvents[] = {"WIN_STREAK_DES_UI_SHOW", "COMBO_MASTER_DES_UI_SHOW"};
constexpr const char* kHideEvents[] = {"WIN_STREAK_DES_UI_HIDE", "COMBO_MASTER_DES_UI_HIDE"};

// Resolves a path below root and returns nullptr when root or the path is missing. The helpers
// below accept nullptr too, so a layout without some node skips that part of the window instead of
// crashing.
engine::GameObject* Node(engine::GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  engine::Transform* found = root->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

// Depth-first search by name for nodes whose exact path is not fixed. A child is tested before its
// own descendants, so the first match in that order wins when names repeat. The root itself is
// never compared.
engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    if (child->Name() == name) return child.get();
    if (engine::GameObject* found = FindDeep(child.get(), name)) return found;
  }
  return nullptr;
}

void SetActive(engine::GameObject* node, bool active) {
  if (node) node->SetActive(active);
}

// The localized text of a node, nullptr when it has none.
LocalizeText* LabelOf(engine::GameObject* node) { return node ? node->GetComponent<LocalizeText>() : nullptr; }

// Shows an already localized text on the node's text, whichever kind it has.
void SetLabel(engine::GameObject* node, const std::string& text) {
  if (!node) return;
  if (LocalizeText* label = node->GetComponent<LocalizeText>()) label->SetText(text);
  else if (auto* plain = node->GetComponent<engine::Text>()) plain->SetText(text);
}

// Leaves the image as it is when the node or the sprite is missing, so the picture set in the
// layout stays visible.
void SetSprite(engine::GameObject* node, const std::optional<SpriteRef>& sprite) {
  if (!node || !sprite) return;
  if (auto* image = node->GetComponent<engine::Image>())
    AtlasUtils::SetAtlas(image, sprite->atlasPath, sprite->spriteName);
}

// Sends the game event whose enumerator is `name`; nothing when there is none.
bool SendNamedGameEvent(const std::string& name, const std::string& data1) {
  // The event name is assembled at run time, often with a level id in it, and Parse fails for a
  // name that has no enumerator. Callers can therefore send a name for any level without checking
  // first.
  BiEventRM9::GameEventType type{};
  if (!BiEventRM9::GameEventType_Parse(name, &type)) return false;
  RMBI::SendGameEvent(type, data1);
  return true;
}

// May yield nullptr, which is why callers test the result before they read or write the save.
StorageCook* Save() { return StorageManager::LoadedStorage<StorageCook>(); }

// A step of the chain handed to a pop-up. It runs once: when the pop-up calls
// it, or when the pop-up lets go of it without calling it, so a pop-up that
// goes away early never leaves the chain (and the buttons) hanging.
struct ChainStep {
  // The argument tells the step whether it was called properly (false) or is running because its
  // last owner let go of it (true).
  std::function<void(bool dropped)> run;
  bool done = false;
  void Run(bool dropped) {
    if (done) return;
    // Set before the step runs, so a step that calls back into this token, or destroys it, cannot
    // start the chain a second time. Moving run out also releases what it captured once the step
    // returns.
    done = true;
    if (auto step = std::move(run)) step(dropped);
  }
  ~ChainStep() { Run(true); }
};

}  // namespace

// ---- the layout's nodes ------------------------------------------------------

LevelCompletedUIController::Lookups::Lookups() {
  // Builds the lists of paths to bind, split by the kind of component expected there. Each path is
  // paired with the field at the same index of the matching vector, so both must have the same
  // length.
  const std::string t = kTarget;
  const std::vector<std::string> nodes{"LevelCompletedUI",
                                       "LevelCompletedUI/Halloween",
                                       "ActivityGroup",
                                       "LevelCompletedUI/UI/__ActivityTagPoint1",
                                       "LevelCompletedUI/UI/Levelfloor/ComboIcon",
                                       "LevelCompletedUI/UI/CollectChallengePoint",
                                       t + "TargetCookerExp",
                                       t + "TargetDiamond",
                                       t + "TargetKey",
                                       t + "TargetCoin",
                                       t + "TargetCoin/Combo",
                                       t + "TargetCoinVideo",
                                       t + "TargetCoinVideo/Combo",
                                       t + "ActivityCoinCell",
                                       t + "ActivityCoinCell/X2",
                                       "Particle_System/FX_Firwork_Green",
                                       "Particle_System/FX_Firwork_Red",
                                       "Particle_System/FX_Firwork_Yellow",
                                       "Particle_System/FX_Firwork_Blue"};
  const std::vector<std::string> buttons{"LevelCompletedUI/UI/close", "LevelCompletedUI/Button/NextButton",
                                         "LevelCompletedUI/Button/NextButtonVideo",
                                         "LevelCompletedUI/Button/DoubleButton"};
  const std::vector<std::string> texts{"LevelCompletedUI/UI/Title",
                                       "LevelCompletedUI/UI/Levelfloor/ComboIcon/ComboText",
                                       "LevelCompletedUI/Button/DoubleButton/__NumberText",
                                       t + "TargetCookerExp/Text",
                                       t + "TargetDiamond/Text",
                                       t + "TargetKey/Text",
                                       t + "TargetCoin/Text",
                                       t + "TargetCoin/Combo/Text",
                                       t + "TargetCoinVideo/Text",
                                       t + "TargetCoinVideo/Combo/Text",
                                       t + "ActivityCoinCell/QuantityText"};
  const std::vector<std::string> images{t + "TargetCoin/Image", t + "TargetCoinVideo/Image",
                                        t + "ActivityCoinCell/IconImage"};
  // Bind keeps the fields' addresses: the lists never grow after this.
  nodes_.resize(nodes.size());
  buttons_.resize(buttons.size());
  texts_.resize(texts.size());
  images_.resize(images.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) Bind(nodes[i], nodes_[i]);
  for (std::size_t i = 0; i < buttons.size(); ++i) Bind(buttons[i], buttons_[i]);
  for (std::size_t i = 0; i < texts.size(); ++i) Bind(texts[i], texts_[i]);
  for (std::size_t i = 0; i < images.size(); ++i) Bind(images[i], images_[i]);
}

bool LevelCompletedUIController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- opening ----------------------------------------------------------------

LevelCompletedUIController* LevelCompletedUIController::Open(LevelCollection* lvCollection,
                                                             ComboMasterActivityChestConfig chestConfig) {
  // Creation and filling are separate steps: Init relies on the references that PrivateAwake has
  // cached, so it can only follow a successful OpenWindow. The same kPath lets GetUI find this
  // window again.
  auto* window = UIManager::Instance()->OpenWindow<LevelCompletedUIController>(kPath, UIWindowType::Normal);
  if (!window) {
    engine::Debug::LogError("LevelCompletedUIController: the window cannot be created");
    return nullptr;
  }
  window->Init(lvCollection, chestConfig);
  return window;
}

LevelCompletedUIController* LevelCompletedUIController::GetUI() {
  return UIManager::Instance()->GetUIWindow<LevelCompletedUIController>(kPath);
}

// Falls back to 0 when the window has no canvas. CheckActivityPendant adds an offset to this value
// to place the event pendants above the window.
int LevelCompletedUIController::GetSortingOrder() const {
  const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

// Caches the nodes and components that the rest of the class uses and wires the buttons.
// References may stay empty, and later code tests them before use.
void LevelCompletedUIController::PrivateAwake() {
  engine::GameObject* root = gameObject();
  // The Lookups object is a temporary that ends with this statement. The controller's own fields
  // are filled by the separate Node calls below, so a node the class needs requires its own lookup
  // here as well as a path in the lists.
  Lookups().FindChildren(root->transform(), false);
  ROOT = Node(root, "LevelCompletedUI");
  mAniNode = ROOT;
  ActivityGroup = Node(root, "ActivityGroup");
  __ActivityTagPoint1 = Node(root, "LevelCompletedUI/UI/__ActivityTagPoint1");
  SetActive(Node(root, "LevelCompletedUI/Halloween"), false);

  // Decides which set of buttons Init shows: the plain next button, or the video pair of next and
  // double. OnRewardVideoDone later sets it to false.
  IsVideo = LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_GameWin, true);

  TitleText = LabelOf(Node(root, "LevelCompletedUI/UI/Title"));
  // A missing button is logged and returned as nullptr. The handlers are attached only to buttons
  // that exist, so an incomplete layout still opens.
  auto button = [&](std::string_view path) -> engine::Button* {
    engine::GameObject* node = Node(root, path);
    auto* b = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!b) engine::Debug::LogWarning("LevelCompletedUIController: no button at " + std::string(path));
    return b;
  };
  closeBtn = button("LevelCompletedUI/UI/close");
  nextBtn = button("LevelCompletedUI/Button/NextButton");
  videoNextBtn = button("LevelCompletedUI/Button/NextButtonVideo");
  doubleBtn = button("LevelCompletedUI/Button/DoubleButton");
  if (auto* b = closeBtn.Get()) b->onClick.Add([this] { OnClickClose(); });
  if (auto* b = nextBtn.Get()) b->onClick.Add([this] { OnClickNext(); });
  // Both next buttons share one handler, since only one of them is visible at a time and they
  // finish the level in the same way.
  if (auto* b = videoNextBtn.Get()) b->onClick.Add([this] { OnClickNext(); });
  if (auto* b = doubleBtn.Get()) {
    b->onClick.Add([this] { OnClickRewardVideo(); });
    // The ad rules count an exposure each time the button can be used while its video may play.
    LevelAdPlacements::BindRewardedVideo(b->gameObject(), RewardedVideoPositionEnum::E_GameWin);
    _buttonCoinTxetMesh = LabelOf(FindDeep(b->gameObject(), "__NumberText"));
  }

  UIAnimator = root->GetComponent<engine::Animator>();
  // A firework that is not found is still stored as an empty entry, so positions in PSObjs keep
  // matching the index drawn in RunFireworks.
  PSObjs.clear();
  for (const char* fx : {"Particle_System/FX_Firwork_Green", "Particle_System/FX_Firwork_Red",
                         "Particle_System/FX_Firwork_Yellow", "Particle_System/FX_Firwork_Blue"})
    PSObjs.emplace_back(Node(root, fx));
  _comboResult = ROOT ? Node(ROOT.Get(), "UI/Levelfloor/ComboIcon") : nullptr;
  _comboRecord = LabelOf(Node(_comboResult.Get(), "ComboText"));
  if (auto* record = _comboRecord.Get()) record->SetTerm("");

  VideoCoinTS = Node(root, std::string(kTarget) + "TargetCoinVideo");
  CoinTS = Node(root, std::string(kTarget) + "TargetCoin");
  ComboCoinTS = Node(root, std::string(kTarget) + "TargetCoin/Combo");
  ActivityCoinTS = Node(root, std::string(kTarget) + "ActivityCoinCell");

  LevelUiServices::Guides().IdleGuideExit();
  // Starts the firework timer now, so the first burst is measured from the opening of the window
  // and not from time zero.
  LastPSLifeTime = engine::Time::UnscaledTime();
}

void LevelCompletedUIController::OnOpenWindow(const Args&) {
  // Opening an already listening window must not register the handlers again, or one event would
  // call them twice. OnCloseWindow clears the flag, so the two calls stay balanced.
  if (listening_) return;
  listening_ = true;
  auto* bus = EventDispatcher::Instance();
  for (const char* name : kShowEvents)
    bus->AddEventListener(name, this, &LevelCompletedUIController::OnActivityDescriptionControllerShow);
  for (const char* name : kHideEvents)
    bus->AddEventListener(name, this, &LevelCompletedUIController::OnActivityDescriptionControllerHide);
}

void LevelCompletedUIController::OnCloseWindow(bool) {
  // Closing without a matching open, or closing twice, removes nothing. The names and handlers
  // here must mirror those in OnOpenWindow, otherwise a listener would stay registered.
  if (!listening_) return;
  listening_ = false;
  auto* bus = EventDispatcher::Instance();
  for (const char* name : kShowEvents)
    bus->RemoveEventListener(name, this, &LevelCompletedUIController::OnActivityDescriptionControllerShow);
  for (const char* name : kHideEvents)
    bus->RemoveEventListener(name, this, &LevelCompletedUIController::OnActivityDescriptionControllerHide);
}

// While an event's description is on screen, the window's content and the event pendants are
// hidden but the controller itself stays active. The matching hide event brings both back.
void LevelCompletedUIController::OnActivityDescriptionControllerShow(BaseEvent&) {
  SetActive(ROOT.Get(), false);
  SetActive(ActivityGroup.Get(), false);
}

void LevelCompletedUIController::OnActivityDescriptionControllerHide(BaseEvent&) {
  SetActive(ROOT.Get(), true);
  SetActive(ActivityGroup.Get(), true);
}

// ---- filling ------------------------------------------------------------------

void LevelCompletedUIController::Init(LevelCollection* levelCollection, ComboMasterActivityChestConfig chestConfig) {
  // Returns before any routine starts or any field changes. Neither the animation nor the pop-up
  // chain runs in that case.
  if (!levelCollection || !levelCollection->LevelResult) {
    engine::Debug::LogError("LevelCompletedUIController: Init without a level result; the window stays empty");
    return;
  }
  // A window kept from an earlier win drops what still runs of that win.
  StopAllRoutines();
  levelCollection_ = levelCollection;
  chestConfig_ = chestConfig;
  // Allows one grant for this win. A window reused for a second win would otherwise ignore its
  // buttons, because SaveResult left the flag set.
  resultSaved_ = false;
  coinsDoubledByVideo_ = false;
  // Invalidates what was handed out for the previous win: pop-up steps, video callbacks and a
  // suspended StartAnim compare the serial they captured with this one and stop when it differs.
  ++initSerial_;
  const LevelResult& result = *levelCollection->LevelResult;
  const int levelId = levelCollection->LevelId;
  // Keeps the amount from before any video. StartAnim counts up to it, and RefreshAfterVideo shows
  // it a second time as the bonus, so neither depends on RewardCoins changing later.
  RewardCoinsBeforeVideo = result.RewardCoins;
  engine::GameObject* root = gameObject();

  // Title and best combo.
  const std::string display = levelCollection->CopyConfig ? levelCollection->CopyConfig->DisplayID() : "";
  if (auto* title = TitleText.Get()) title->SetText(UIRoot::LocalizePlainText("&key.UI_levelstart_level_empty") + display);
  if (auto* record = _comboRecord.Get())
    record->SetText(std::to_string(levelCollection->ComboMgr ? levelCollection->ComboMgr->MaxComboRecord() : 0));

  const bool reunlock = CommonUtils::IsReunlockLevel(levelId);

  // Cooker experience.
  engine::GameObject* exp = Node(root, std::string(kTarget) + "TargetCookerExp");
  SetActive(exp, true);
  // A reunlock level shows a fixed 2 points, whatever its config says. Otherwise the config
  // supplies the number, and 0 is shown when there is no config.
  const int cookerExp = reunlock ? 2 : (levelCollection->CopyConfig ? levelCollection->CopyConfig->CookerExp() : 0);
  SetLabel(Node(exp, "Text"), std::to_string(cookerExp));

  // Diamonds.
  engine::GameObject* diamond = Node(root, std::string(kTarget) + "TargetDiamond");
  SetActive(diamond, result.RewardDiamond >= 1);
  if (result.RewardDiamond >= 1) SetLabel(Node(diamond, "Text"), std::to_string(result.RewardDiamond));

  // Event points.
  if (engine::GameObject* cell = ActivityCoinTS.Get()) {
    SetActive(Node(cell, "X2"), false);
    int points = 0;
    std::string atlas, icon;
    if (static_cast<int>(levelCollection->ActivityType) == kLeaderboard) {
      points = result.ServeCustomerCount;
      atlas = "UILeaderboard2021Atlas/UILeaderboard2021Atlas";
      icon = "UI_leaderboard_icon_prople_1";
    } else {
      curExpressCompeteSocre = LevelCompletedServices::Events().ExpressCompetePlayerScore(levelCollection);
      points = curExpressCompeteSocre;
      atlas = "UIExpressCompete2021Atlas/UIExpressCompete2021Atlas";
      icon = "UI_ExpressCompete_DotTip_Image_2";
    }
    cell->SetActive(points >= 1);
    if (points >= 1) {
      if (engine::GameObject* iconNode = Node(cell, "IconImage")) {
        if (auto* image = iconNode->GetComponent<engine::Image>()) AtlasUtils::SetAtlas(image, atlas, icon);
        if (auto* rect = iconNode->rectTransform()) rect->sizeDelta = {57, 61};
      }
      SetLabel(Node(cell, "QuantityText"), std::to_string(points));
    }
  }

  // Keys.
  engine::GameObject* key = Node(root, std::string(kTarget) + "TargetKey");
  SetActive(key, result.RewardFragment >= 1);
  if (result.RewardFragment >= 1) SetLabel(Node(key, "Text"), std::to_string(result.RewardFragment));

  // Combo coins: the animation shows them.
  const std::string comboText = "+" + std::to_string(result.ComboCoin);
  // The text is written while the node is about to be hidden, because StartAnim later only
  // activates the node. With 30 combo coins it reads +30.
  if (result.ComboCoin > 0) SetLabel(Node(ComboCoinTS.Get(), "Text"), comboText);
  SetActive(ComboCoinTS.Get(), false);
  if (engine::GameObject* videoCombo = Node(VideoCoinTS.Get(), "Combo")) {
    videoCombo->SetActive(result.ComboCoin >= 1);
    if (result.ComboCoin >= 1) SetLabel(Node(videoCombo, "Text"), comboText);
  }

  // Coins.
  const auto coinSprite = CoinModel::Instance()->GetCoinSprite(1);
  SetActive(CoinTS.Get(), true);
  SetSprite(Node(CoinTS.Get(), "Image"), coinSprite);
  // The opening number may be lower than the final reward, since the animation counts up from it.
  // CoinTextOnOpen has to agree with the first value StartAnim counts from.
  SetLabel(Node(CoinTS.Get(), "Text"), std::to_string(CoinTextOnOpen(result)));
  // Previews the total after a video: a reward of 230 coins puts 460 on the button.
  if (auto* number = _buttonCoinTxetMesh.Get()) number->SetText(std::to_string(result.RewardCoins * 2));
  // The video cell stays hidden until a video is watched. SaveResult also reads its active state
  // to pick the reason for the coin change, so it must be off at the start of each win.
  SetActive(VideoCoinTS.Get(), false);
  SetSprite(Node(VideoCoinTS.Get(), "Image"), coinSprite);
  SetLabel(Node(VideoCoinTS.Get(), "Text"), "0");

  // Collection rank.
  if (engine::GameObject* point = FindDeep(root, "CollectChallengePoint")) {
    while (point->ChildCount() > 0) engine::DestroyImmediate(point->GetChild(point->ChildCount() - 1));
    point->SetActive(false);
    if (static_cast<int>(levelCollection->ActivityType) == kCollectionRank &&
        LevelCompletedServices::Events().IsSmileCollectionRank()) {
      point->SetActive(true);
      if (engine::GameObject* show =
              CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/CollectChallenge/CollectChallengeLevelShow", point))
        SetLabel(FindDeep(show, "NumberText"), std::to_string(result.CurrentSmileCount));
      else
        engine::Debug::LogWarning("LevelCompletedUIController: no collection-rank counter layout");
    }
  }

  // Buttons.
  ShowVideoButtons(IsVideo);
  // In map 1, a level whose id ends in 1, such as 1031, gets no close button. The player can then
  // leave only through next or the video.
  const bool firstOfMap1 = levelCollection->MapId == 1 && levelId % 10 == 1;
  if (auto* b = closeBtn.Get()) b->gameObject()->SetActive(!firstOfMap1);

  if (IGameUIController* hud = levelCollection->GameUICtr) hud->ResetComboUI();
  AudioManager::StopAllMusic();
  AudioManager::PlaySound("sfx_win");

  StartRoutine(StartAnim());
  // Lets Update start driving the fireworks. StopEffect(false) belongs with it, because
  // RunFireworks switches the systems on only while stopEffect_ is false.
  CanRunPS = true;
  StopEffect(false);
  StartRoutine(CheckStart());

  // Analytics.
  SendNamedGameEvent("GAME_EVENT_LEVEL_END_UI_" + std::to_string(levelId), std::to_string(levelId));
  if (levelId == 1101) RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_LEVEL_1101_FLASE, "False");
  if (levelId % 10 == 1) {
    // Counts how far the player has come in levels whose id ends in 1. The current map's share
    // comes from the id itself: 1031 % 1000 is 31, and 31 / 10 gives 3. Ten saved results ending
    // in 1 from lower maps would raise it to 13, and the event name would end in 13_1.
    int won = (levelId % 1000) / 10;
    if (StorageCook* save = Save()) {
      for (const auto& [mapKey, data] : save->UpgradeData->MapUpgradeData) {
        int mapId = 0;
        try {
          mapId = std::stoi(mapKey);
        } catch (const std::exception&) {
          continue;  // a damaged key counts nothing
        }
        // Only maps with a lower number are counted. The current map is already covered by the
        // value derived from the level id, so including it would count its levels twice.
        if (mapId >= levelCollection->MapId || !data) continue;
        for (const auto& [levelKey, levelResult] : data->LevelResults) {
          try {
            // A level key that is not a number makes stoi throw. The catch skips just that key and
            // the loop goes on with the rest of the map.
            if (std::stoi(levelKey) % 10 == 1) ++won;
          } catch (const std::exception&) {
          }
        }
      }
    }
    SendNamedGameEvent("GAME_EVENT_FTE_COMPLETE_LEVEL_" + std::to_string(won) + "_1", "");
  }
  LevelCompletedServices::Events().ShowLeaderBoardTag(__ActivityTagPoint1.Get(), result.ServeCustomerCount);
}

// With the double-coin boost the text starts at the undoubled part without combo coins: for 230
// coins of which 30 are combo, (230 - 30) / 2 = 100. Without the boost it shows the full 230 at
// once.
int LevelCompletedUIController::CoinTextOnOpen(const LevelResult& result) {
  return result.UseDoubleCoinBoost ? (result.RewardCoins - result.ComboCoin) / 2 : result.RewardCoins;
}

// The plain next button and the video pair exclude each other, so the window never shows both next
// buttons.
void LevelCompletedUIController::ShowVideoButtons(bool isVideo) {
  if (auto* b = nextBtn.Get()) b->gameObject()->SetActive(!isVideo);
  if (auto* b = videoNextBtn.Get()) b->gameObject()->SetActive(isVideo);
  if (auto* b = doubleBtn.Get()) b->gameObject()->SetActive(isVideo);
}

// ---- the reward animation and the fireworks ------------------------------------

engine::Routine LevelCompletedUIController::StartAnim() {
  // Plays the appear state, then the stages that apply to this win. Values are copied into locals
  // first, so a video watched during the animation does not alter its numbers.
  LevelCollection* level = levelCollection_;
  if (!level || !level->LevelResult) co_return;
  const int serial = initSerial_;
  const bool doubleProfit = level->LevelResult->UseDoubleCoinBoost;
  const int combo = level->LevelResult->ComboCoin;
  const int before = RewardCoinsBeforeVideo;
  engine::Animator* animator = UIAnimator.Get();
  const std::function<void()> waited = [] {};  // an action makes PlayAnimation wait for the state
  const std::string noState;
  // Captures waited and noState by reference. Both live in the coroutine's frame, which persists
  // across each co_await, so they remain valid for the whole animation.
  auto play = [animator, &waited, &noState](const char* state) {
    return CommonUtils::PlayAnimation(animator, state, noState, waited);
  };
  LocalizeText* coinText = LabelOf(Node(CoinTS.Get(), "Text"));
  auto count = [coinText](int from, int to) { return CommonUtils::DoNumberJump(coinText, from, to, 1.0f, {}, {}); };

  co_await play("Completed_appear");
  // Init may have refilled the window while this routine was suspended. Going on would animate the
  // old win's numbers over the new ones.
  if (serial != initSerial_) co_return;
  if (doubleProfit) {
    co_await play("Completed_doubleCoin");
    // For 230 coins with 30 from the combo, the text runs from 100 to 200 here, and the combo
    // stage then takes it from 200 to 230. The first value equals the text Init wrote, so there is
    // no visible jump.
    co_await count((before - combo) / 2, before - combo);
    if (serial != initSerial_) co_return;
    if (combo >= 1) {
      SetActive(ComboCoinTS.Get(), true);
      co_await play("Completed_Combo");
      co_await count(before - combo, before);
    }
    co_await play("Completed_normal");
  } else if (combo < 1) {
    co_await play("Completed_normal");
  } else {
    // Without the boost the coin text already holds the full reward, combo included. The combo
    // stage therefore only plays its animation and does not count.
    SetActive(ComboCoinTS.Get(), true);
    co_await play("Completed_Combo");
    co_await play("Completed_normal");
  }
}

void LevelCompletedUIController::Update() {
  if (CanRunPS) RunFireworks();
}

// Restarts one firework at a time, with a fresh random pause of about 1 to 1.5 seconds after each
// burst. Unscaled time keeps the show running even when the game's time scale is changed.
void LevelCompletedUIController::RunFireworks() {
  const double now = engine::Time::UnscaledTime();
  if (now - LastPSLifeTime < PSLifeTime) return;
  LastPSLifeTime = now;
  PSLifeTime = engine::Random::Range(1.0f, 1.5f);
  const int count = GameCommonConst::C_GameWinParticalSystemCount;
  // The draw is repeated until it differs from the last one, so the same firework does not fire
  // twice in a row. The test for more than one system is essential: with a single index there is
  // nothing else to draw and the loop would not end.
  int index = engine::Random::Range(0, count);
  while (count > 1 && index == LastPSIndex) index = engine::Random::Range(0, count);
  for (int i = 0; i < static_cast<int>(PSObjs.size()); ++i) {
    engine::GameObject* fx = PSObjs[i].Get();
    if (!fx) continue;
    // Switching the chosen system off and on again within the same pass is what restarts it. The
    // others are only kept in the state stopEffect_ asks for.
    if (i == index) fx->SetActive(false);
    fx->SetActive(!stopEffect_);
  }
  LastPSIndex = index;
}

// ---- the post-level chain ---------------------------------------------------------

bool LevelCompletedUIController::ButtonsInteractable() const {
  // Missing buttons are ignored, so the result is true when none of the present ones is disabled,
  // including when no button was found at all.
  for (const auto* b : {&closeBtn, &nextBtn, &videoNextBtn, &doubleBtn})
    if (auto* button = b->Get(); button && !button->interactable) return false;
  return true;
}

void LevelCompletedUIController::SetButtonsInteractable(bool value) {
  for (auto* b : {&closeBtn, &nextBtn, &videoNextBtn, &doubleBtn})
    if (auto* button = b->Get()) button->interactable = value;
}

// Wraps the next step of the chain in a callback that a pop-up can keep and copy. All copies share
// one token, so the step runs on the first call, or when the last copy is destroyed uncalled. Pass
// a plain lambda that calls a member coroutine: the token drops the lambda right after starting
// the routine, so a lambda that was itself a coroutine would lose its captures.
std::function<void()> LevelCompletedUIController::HandOff(std::function<engine::Routine()> step) {
  auto token = std::make_shared<ChainStep>();
  engine::Ref<LevelCompletedUIController> self = this;
  std::weak_ptr<int> life = life_;
  const int serial = initSerial_;
  token->run = [self, life, serial, step = std::move(step)](bool dropped) {
    // Checked before anything else, because the token can outlive the controller and be destroyed
    // by a pop-up much later. The serial test that follows covers a controller that still exists
    // but now shows another win.
    if (life.expired()) return;
    LevelCompletedUIController* window = self.Get();
    if (!window || window->initSerial_ != serial) return;  // gone, or filled again for another win
    if (dropped)
      engine::Debug::LogWarning("LevelCompletedUIController: a pop-up went without running the next step; it runs now");
    // Starting the step on the window ties it to the window's routines, so the StopAllRoutines
    // call in Init ends it together with the rest.
    window->StartRoutine(step());
  };
  return [token] { token->Run(false); };
}

engine::Routine LevelCompletedUIController::CheckStart() {
  // Begins the chain: combo master reward, event pendants, piggy bank, then CheckEnd, which
  // enables the buttons again. A new step must always pass control on, otherwise the player would
  // be left with disabled buttons.
  SetButtonsInteractable(false);
  co_await engine::WaitForSeconds{1.0f};
  co_await CheckComboMasterReward();
}

engine::Routine LevelCompletedUIController::CheckComboMasterReward() {
  co_await engine::EndOfFrame{};
  std::function<void()> next = HandOff([this] { return CheckActivityPendant(); });
  // The pop-up owns `next` once it opened; otherwise the chain goes on here.
  if (!LevelCompletedServices::Events().OpenComboMasterReward(next, levelCollection_, chestConfig_)) next();
}

engine::Routine LevelCompletedUIController::CheckActivityPendant() {
  co_await engine::EndOfFrame{};
  const float waitEndSeconds = 0.01f;
  // Read when the pendants are about to open, so they are placed relative to the window's current
  // canvas order. An order of 100 gives 107.
  const int sortingOrder = GetSortingOrder() + 7;
  LevelWindowPendantCall call;
  call.activityGroup = ActivityGroup.Get();
  call.levelId = levelCollection_ ? levelCollection_->LevelId : 0;
  call.onCompletedWindow = true;
  call.pointsCell = ActivityCoinTS.Get();
  call.levelCollection = levelCollection_;
  // The events' pendants open in the window's fixed order; the last one hands
  // back the rest of the chain.
  co_await OpenLevelWindowPendants(call, CompletedWindowPendants(), sortingOrder,
                                   HandOff([this, waitEndSeconds] { return CheckPiggyBank(waitEndSeconds); }));
}

engine::Routine LevelCompletedUIController::CheckPiggyBank(float waitEndSeconds) {
  // Same contract as the combo master step: a true result means the pop-up now holds the callback,
  // false means the chain continues at once. Should both happen, the shared token still lets
  // CheckEnd start only once.
  std::function<void()> next = HandOff([this, waitEndSeconds] { return CheckEnd(waitEndSeconds); });
  if (!LevelCompletedServices::Events().OpenPiggyBankReward(next, levelCollection_)) next();
  co_return;
}

// Last step of the chain. The buttons become usable one frame plus waitTime after the final pop-up
// is done.
engine::Routine LevelCompletedUIController::CheckEnd(float waitTime) {
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{waitTime};
  SetButtonsInteractable(true);
}

// ---- the double-coins video ---------------------------------------------------------

void LevelCompletedUIController::OnClickRewardVideo() {
  AudioManager::PlaySound("sfx_button_s");
  // Once the result is saved the coins are already granted, so a video could no longer change
  // them.
  if (resultSaved_) return;
  engine::Ref<LevelCompletedUIController> self = this;
  std::weak_ptr<int> life = life_;
  const int serial = initSerial_;
  LevelUiServices::Ads().TryShowRewardedVideo(RewardedVideoPositionEnum::E_GameWin,
                                              [self, life, serial](bool isFinished, std::string) {
                                                // The answer may arrive long after the click, when
                                                // the window is gone or filled for another win. In
                                                // both cases it is dropped, so a video never doubles
                                                // the coins of a different level.
                                                if (life.expired()) return;
                                                LevelCompletedUIController* window = self.Get();
                                                if (window && window->initSerial_ == serial)
                                                  window->OnRewardVideoDone(isFinished);
                                              });
}

// Applies the outcome of the video. The result may have been saved while the video was pending,
// hence the repeated check.
void LevelCompletedUIController::OnRewardVideoDone(bool isFinished) {
  if (resultSaved_ || !levelCollection_ || !levelCollection_->LevelResult) return;
  try {
    // Done before looking at isFinished: a video that was broken off also removes the offer and
    // leaves the plain next button, with the coins unchanged.
    IsVideo = false;
    ShowVideoButtons(false);
    if (!isFinished) return;
    levelCollection_->LevelResult->OnWatchVideo();
    // Set before the display is refreshed. If RefreshAfterVideo throws, FinishAfterError still
    // books the coins under the ads reason, although the video cell never appeared.
    coinsDoubledByVideo_ = true;
    ClientMgr::Instance()->SetIsDoubleCoin(true);
    RefreshAfterVideo();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("LevelCompletedUIController: the window cannot show the video's coins: ") +
                            e.what());
    FinishAfterError();
  }
}

void LevelCompletedUIController::RefreshAfterVideo() {
  engine::GameObject* video = VideoCoinTS.Get();
  LocalizeText* text = LabelOf(Node(video, "Text"));
  // Thrown on purpose so that OnRewardVideoDone catches it and finishes the level. The reward has
  // already been changed at this point, so the player must not be left in a window that cannot
  // show it.
  if (!video || !text) throw std::runtime_error("the video coin node or its text is missing");
  video->SetActive(true);
  // Counts the bonus from 0 up to the amount earned before the video. With 230 coins the normal
  // cell keeps its 230 and this one adds another 230 beside it.
  StartRoutine(CommonUtils::DoNumberJump(text, 0, RewardCoinsBeforeVideo, 1.0f));
}

void LevelCompletedUIController::FinishAfterError() {
  // The level earned its rewards (doubled when the video was watched): grant
  // them, then finish the level and go back to the map.
  SaveResult([this] { OnResultSaved(!IsCompletedReunlockLevel); });
}

// ---- next, close and the grant ---------------------------------------------------------

void LevelCompletedUIController::OnClickNext() {
  AudioManager::PlaySound("sfx_button_s");
  if (resultSaved_ || !levelCollection_) return;
  // Copied before SaveResult, which closes the window and starts finishing the level. The
  // analytics call afterwards then needs only this local value.
  const int levelId = levelCollection_->LevelId;
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  LevelUiServices::Guides().ResetInLevelGuide();
  // The lambda reads IsCompletedReunlockLevel when it runs, not when it is created. SaveResult
  // sets the member before passing the callback to FinishLevel, so the value belongs to this
  // level.
  SaveResult([this] { OnResultSaved(!IsCompletedReunlockLevel); });
  SendNamedGameEvent("GAME_EVENT_LEVEL_END_UI_NEXT_" + std::to_string(levelId), std::to_string(levelId));
}

void LevelCompletedUIController::OnClickClose() {
  AudioManager::PlaySound("sfx_button_s");
  if (resultSaved_ || !levelCollection_) return;
  LevelUiServices::Guides().ResetInLevelGuide();
  // Closing grants the same rewards as next. The difference lies in the return to the map, which
  // recommends no level here.
  SaveResult([this] { OnResultSaved(false); });
}

void LevelCompletedUIController::SaveResult(std::function<void()> callbak) {
  LevelCollection* level = levelCollection_;
  if (resultSaved_ || !level || !level->LevelResult) return;
  // Set before any reward is given, so a second click or a late video answer finds the flag and
  // cannot grant twice. When the check above fails, the callback is never called.
  resultSaved_ = true;
  LevelResult& result = *level->LevelResult;
  const int levelId = level->LevelId;
  const std::string levelText = std::to_string(levelId);

  result.SendEvent(false);
  IsCompletedReunlockLevel = CommonUtils::IsReunlockLevel(levelId);

  // Either sign is enough to book the coins as an ad reward. In that case the ad place goes into
  // data1 and the level id moves to data2, otherwise data1 holds the level id.
  const bool byVideo = coinsDoubledByVideo_ || (VideoCoinTS && VideoCoinTS->ActiveSelf());
  RMBI::ItemChangeReasonArgs coinReason(byVideo ? BiEventRM9::ITEM_CHANGE_REASON_ADS : BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  if (byVideo) {
    coinReason.data1 = LevelUiServices::Ads().GetAdRewardPlaceId(RewardedVideoPositionEnum::E_GameWin).value_or("");
    coinReason.data2 = levelText;
  } else {
    coinReason.data1 = levelText;
  }

  CloseWindowWithinUIMgr(false, false);
  LevelCompletedServices::Events().LevelRushPassed();
  CoinModel::Instance()->AddCoin(result.RewardCoins, coinReason, true);

  // A reunlock level still pays its coins, but no diamonds or keys.
  if (!IsCompletedReunlockLevel) {
    RMBI::ItemChangeReasonArgs pass(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
    pass.data1 = levelText;
    DiamondModel::Instance()->AddDiamond(result.RewardDiamond, pass, GetWay::Free, true);
    if (result.RewardFragment > 0) {
      // Written before AddKey, so the level index is in place when the keys are added. It falls
      // back to 0 without a config.
      KeyModel::KeyFlyLevelIdx = level->CopyConfig ? level->CopyConfig->Idx() : 0;
      KeyModel::Instance()->AddKey(result.RewardFragment, pass);
    }
    SendNamedGameEvent("GAME_EVENT_KEY_NUMBER_" + levelText, std::to_string(result.RewardFragment));
  }

  if (static_cast<int>(level->ActivityType) == kCollectionRank)
    LevelCompletedServices::Events().CollectionRankAddScore(result.CurrentSmileCount);
  LevelUiServices::Events().SaveResult(level);

  // Takes over the callback that leads to OnResultSaved. By now the coins, diamonds, keys and
  // event scores have been added.
  ClientMgr::Instance()->FinishLevel(levelId, std::move(callbak));
  ClientMgr::Instance()->SetIsLastLevelSuccess(true);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  // A win ends the run of failed attempts, so the counter goes back to zero.
  if (StorageCook* save = Save()) save->LevelFailTimes.Set(0);
  BattleStateModel::Instance()->SaveBattleState(*level, true);
}

// Packs the rewards and the level's identity for the map scene. It reads the same LevelResult that
// was granted, so a change made by the video is included.
void LevelCompletedUIController::OnResultSaved(bool RecommendLevel) {
  LevelCollection* level = levelCollection_;
  if (!level || !level->LevelResult) return;
  const LevelResult& result = *level->LevelResult;
  ::EnterWorldParm parm;
  parm.WorldId = ClientMgr::Instance()->CurrWorldId;
  parm.RecommendLevel = RecommendLevel;
  parm.RewardCoins = result.RewardCoins;
  parm.RewardDiamond = result.RewardDiamond;
  parm.RewardFragment = result.RewardFragment;
  parm.RewardCompletedLevelId = level->LevelId;
  parm.MapId = level->MapId;
  parm.IsCompletedReunlockLevel = IsCompletedReunlockLevel;
  // Holds its own copy of parm, so an event can keep it and call it later without needing this
  // window or the level.
  auto backToMap = [parm] { ClientMgr::Instance()->BeforeEnterWorld(parm); };
  // The order of the conditions matters: a reunlock level or an inactive level rush never reaches
  // the call that adds a star. When that call returns true, the event has taken over the return to
  // the map, and going back here as well would enter the world twice.
  if (!IsCompletedReunlockLevel && level->LevelRushActived &&
      LevelCompletedServices::Events().LevelRushAddStarAndClaim(backToMap))
    return;
  backToMap();
}

}  // namespace Corvane
