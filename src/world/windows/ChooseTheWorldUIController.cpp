/*
 * Builds a row of world entries from the saved progress and switches the music while the window is
 * up. Waking loads the progress, creates the entries, lays the row out and only then scrolls,
 * since each step needs the one before. Opening starts the window's track and closing looks up the
 * track of the world that is current by then. Destruction clears the images first and then gives
 * back the layouts and the atlas they used.
 */
#include "world/windows/ChooseTheWorldUIController.h"

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/WorldConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/WorldProgress.h"
#include "world/windows/ChooseTheWorldItemController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ChooseTheWorldUIController, ChooseTheWorldUIController);

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Asset::ResourcesManager;

// Folder and clip share one name: "a" becomes "a/a".
std::string MusicName(const std::string& name) { return name + "/" + name; }

}  // namespace

ChooseTheWorldUIController::Bindings::Bindings() {
  Bind("Scroll View", Scroll);
  Bind("Scroll View/Viewport/Content", Content);
}

bool ChooseTheWorldUIController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ChooseTheWorldUIController::CloseWindow() {
  if (!UIManager::HasInstance()) return;
  if (UIManager::Instance()->IsWindowOpen(kPath)) UIManager::Instance()->CloseWindow(kPath, true);
}

void ChooseTheWorldUIController::PrivateAwake() {
  view_.FindChildren(gameObject()->transform(), true);
  scroll = view_.Scroll;
  itemRoot = view_.Content;

  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SELECT_WORLD_POPUP, std::to_string(ClientMgr::Instance()->CurrWorldId));
  // Has to precede the loop below, which reads ChooseWorldModel::worlds.
  ChooseWorldModel::InitFromStorage();
  if (itemRoot) {
    auto* resources = ResourcesManager::Instance();
    // Sibling places start at 1, which leaves place 0 to a child that the list already holds.
    int index = 1;
    for (const WorldProgress& wp : ChooseWorldModel::worlds) {
      engine::GameObject* entry = resources->InstantiateLayout(ChooseTheWorldItemController::kLayout, itemRoot->gameObject());
      if (entry) {
        UIRoot::LocalizePlainTexts(entry);
        auto* item = entry->AddComponent<ChooseTheWorldItemController>();
        // Runs after the plain texts were localized, so texts that Init writes do not go through
        // that pass.
        item->Init(wp);
        entry->transform()->SetSiblingIndex(index);
      }
      // Advances even when an entry could not be created, so each later world asks for the same
      // place as it would otherwise.
      ++index;
    }
    if (engine::GameObject* closing = resources->InstantiateLayout(kClosingEntryLayout, itemRoot->gameObject())) {
      UIRoot::LocalizePlainTexts(closing);
      // One past the last world: with 3 worlds the entries ask for places 1 to 3 and this one for
      // 4.
      closing->transform()->SetSiblingIndex(static_cast<int>(ChooseWorldModel::worlds.size()) + 1);
    }
    // The row is laid out now, so the scroll position below has its width to work with.
    if (auto* rect = itemRoot->gameObject()->rectTransform()) engine::LayoutRebuilder::Rebuild(rect);
  } else {
    engine::Debug::LogError("[ChooseTheWorld] the layout has no list to hold the worlds");
  }
  AudioManager::PauseAllMusic();
  ScrollToCurrWorld();
}

void ChooseTheWorldUIController::ScrollToCurrWorld() {
  if (!scroll) return;
  const int world = ClientMgr::Instance()->CurrWorldId;
  // Hand-set positions from 0 (left) to 1 (right). World 1 and any id other than 2 or 3 share the
  // left position, 0.02.
  const float position = world == 3 ? 0.67f : world == 2 ? 0.3753391f : 0.02f;
  scroll->SetHorizontalNormalizedPosition(position);
}

void ChooseTheWorldUIController::OnOpenWindow(const Args&) { AudioManager::PlayMusic(MusicName(kMusic), true); }

void ChooseTheWorldUIController::OnCloseWindow(bool) {
  // The world is read at closing time, not remembered from the opening, so a change made in
  // between decides which track plays.
  const auto row = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
  if (!row) {
    engine::Debug::LogError("[ChooseTheWorld] world " + std::to_string(ClientMgr::Instance()->CurrWorldId) +
                            " has no row; its music does not resume");
    return;
  }
  AudioManager::PlayMusic(MusicName(row->WorldBGM()), true);
}

void ChooseTheWorldUIController::OnDestroy() {
  // The images let go of their sprites before the atlas is unloaded below, so they do not keep
  // them in use. This part needs no resource manager and runs even when that is already gone.
  if (engine::GameObject* go = gameObject())
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(true))
      image->SetSprite(std::shared_ptr<engine::Sprite>());
  if (!ResourcesManager::HasInstance()) return;
  auto* resources = ResourcesManager::Instance();
  resources->ReleaseRes(ChooseTheWorldItemController::kLayout);
  resources->ReleaseRes(kClosingEntryLayout);
  resources->UnloadSpriteAtlasImmediate(ChooseTheWorldItemController::kAtlas);
  engine::SpriteAtlas::Unload(ChooseTheWorldItemController::kAtlas);
  // Comes last, once the releases above have dropped their holds, so that those assets can count
  // as unused.
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Corvane
