/*
 * Holds the installed providers for the lobby's side buttons and button guides, and the defaults
 * that answer while none is installed. Callers ask SideButtons or Guides anew at each use, so a
 * provider installed later takes effect at the next question. Guide layers stack on that single
 * slot: each keeps a reference to the provider below it, and Push and Pop change which one is on
 * top.
 */
#include "lobby/buttons/LobbyButtonSeams.h"

#include <utility>

#include "engine/ProviderLayers.h"
#include "engine/Seam.h"

namespace Corvane {
namespace {

constexpr const char* kSideSeam = "LobbyButtonServices.SideButtons";
constexpr const char* kGuideSeam = "LobbyButtonServices.Guides";

// A game without Facebook, invitations or the lobby's TV reward: none of the
// three side buttons is built and their taps open nothing.
class NoSideButtonFeatures final : public ILobbySideButtonFeatures {
 public:
  bool ShouldShowFBBindingIcon() override { return Warn(); }
  bool MainUIShowInvite() override { return Warn(); }
  bool HasInviteWindow() override { return Warn(); }
  void OpenFacebookLogin(bool, const std::string&) override { Warn(); }
  void OpenInvite(const std::string&, const std::string&) override { Warn(); }
  bool IsMainSceneAdRoundAvailable() override { return Warn(); }
  void OpenTVReward() override { Warn(); }
  void BindPlacementMonitor(engine::GameObject*, const std::string&) override { Warn(); }
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override {
    Warn();
    return std::nullopt;
  }

 private:
  // Returns false so that a yes-or-no question can warn and decline in one expression.
  static bool Warn() {
    engine::WarnSeamUnfilled(kSideSeam, "no Facebook, invite or TV reward button is shown");
    return false;
  }
};

// A game without the event buttons' own guides.
class NoListButtonGuides final : public IListButtonGuides {
 public:
  bool TryStartButtonOwnGuide(int, IMainUIScrollListButton*) override { return Warn(); }
  bool LevelRushCardsActive() override { return Warn(); }
  void SendLevelRushGuideBI(const std::string&) override { Warn(); }

 private:
  static bool Warn() {
    engine::WarnSeamUnfilled(kGuideSeam, "no event button guide starts");
    return false;
  }
};

struct Installed {
  ILobbySideButtonFeatures* side = nullptr;
  IListButtonGuides* guides = nullptr;
};
// A function-local static is built at its first use, so a provider can be installed during static
// initialisation whatever the order of the source files.
Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

}  // namespace

ILobbySideButtonFeatures& LobbyButtonServices::SideButtons() {
  // The fallback is static because callers receive a reference to it, and a guide layer may keep
  // that reference as its next provider.
  static NoSideButtonFeatures fallback;
  return TheInstalled().side ? *TheInstalled().side : fallback;
}
IListButtonGuides& LobbyButtonServices::Guides() {
  static NoListButtonGuides fallback;
  return TheInstalled().guides ? *TheInstalled().guides : fallback;
}
void LobbyButtonServices::SetSideButtons(ILobbySideButtonFeatures* provider) { TheInstalled().side = provider; }
void LobbyButtonServices::SetGuides(IListButtonGuides* provider) { TheInstalled().guides = provider; }

// Only the top layer is compared. Pushing types 1, 1, 2 gives two layers, and the second guide for
// type 1 is dropped; pushing 1, 2, 1 gives three, and the newest guide for type 1 answers.
void ListButtonGuideLayer::Push(int commonListType, Guide guide) {
  auto* top = dynamic_cast<ListButtonGuideLayer*>(&LobbyButtonServices::Guides());
  if (top && top->Type() == commonListType) return;
  engine::PushNewLayer<ListButtonGuideLayer>(&LobbyButtonServices::Guides, &LobbyButtonServices::SetGuides,
                                             commonListType, std::move(guide));
}

// A layer of this type that lies below another stays where it is. Pop moves the installed pointer
// one layer down and deletes nothing.
void ListButtonGuideLayer::Pop(int commonListType) {
  auto* top = dynamic_cast<ListButtonGuideLayer*>(&LobbyButtonServices::Guides());
  if (top && top->Type() == commonListType) LobbyButtonServices::SetGuides(&top->Next());
}

}  // namespace Corvane
