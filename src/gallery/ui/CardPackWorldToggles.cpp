/*
 * Turns toggle changes into calls on the shop. Setup binds the view and adds the listener, and
 * Init stores the pack and the shop before running Setup itself, so either entry may come first.
 * On a tap, OnToggleChanged asks ClientMgr for the lock state afresh and answers through the
 * shop's SelectWorldId.
 */
#include "gallery/ui/CardPackWorldToggles.h"

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonTextNoticeController.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

namespace Corvane {

namespace {
bool WorldUnlocked(int worldId) {
  auto world = ClientMgr::Instance()->GetWorldModel(worldId);
  return world && world->IsUnlocked();
}
}  // namespace

void WorldSelectToggleController::Init(std::shared_ptr<Config::CardBagConfig> config, IGalleryCardShop* parent) {
  m_CardBagConfig = std::move(config);
  m_parent = parent;
  Setup();
  RefreshState();
}

void WorldSelectToggleController::Setup() {
  // Awake and Init both lead here; without the flag the listener would be added twice and one tap
  // handled twice.
  if (subscribed_) return;
  subscribed_ = true;
  _view.FindChildren(transform(), true);
  if (auto* toggle = _view.Toggle.Get()) {
    engine::Ref<WorldSelectToggleController> self(this);
    toggle->onValueChanged.Add([self](bool on) {
      if (auto* t = self.Get()) t->OnToggleChanged(on);
    });
  }
}

int WorldSelectToggleController::GetWorldId() const {
  const int world = m_CardBagConfig ? m_CardBagConfig->WorldId() : 1;
  return world < 2 ? 1 : world;
}

void WorldSelectToggleController::RefreshState() {
  GalleryUi::SetActive(transform(), "LockGourp", !WorldUnlocked(GetWorldId()));
}

void WorldSelectToggleController::OnToggleChanged(bool value) {
  // Turning off needs no answer, and before Init there is no shop to ask.
  if (!value || !m_parent) return;
  GalleryUi::PlaySound("sfx_button_s");
  const int world = GetWorldId();
  const int current = m_parent->WorldId();
  if (WorldUnlocked(world)) {
    // The switch sound marks a real change: from world 1 to 2 both sounds play, while tapping 2 on
    // world 2 plays the click alone.
    if (world != current) GalleryUi::PlaySound("sfx_button_switch_cardbag");
    m_parent->SelectWorldId(world, true);
    return;
  }
  // The locked toggle is already on by now, so the shop's own world is selected again to move the
  // mark back before the notice opens.
  m_parent->SelectWorldId(current, true);
  CommonTextNoticeController::Open(GalleryUi::Text("&key.Cardbaglocked"));
}

void WorldCommingSoonController::Setup() {
  if (subscribed_) return;
  subscribed_ = true;
  _view.FindChildren(transform(), true);
  if (auto* toggle = _view.Toggle.Get()) {
    engine::Ref<WorldCommingSoonController> self(this);
    toggle->onValueChanged.Add([self](bool on) {
      if (auto* t = self.Get()) t->OnToggleChanged(on);
    });
  }
}

void WorldCommingSoonController::OnToggleChanged(bool value) {
  if (!value) return;
  // Set without notifying, so that switching off does not run the listeners a second time.
  if (auto* toggle = _view.Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
  CommonTextNoticeController::Open(GalleryUi::Text("&key.UI_coming_soon_text"));
}

}  // namespace Corvane
