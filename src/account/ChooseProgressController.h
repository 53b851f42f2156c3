#pragma once
// The progress choice "Common/ChooseProgress": after a save conflict the
// player picks the device's save or the server's; each panel shows the
// save's diamonds, furthest level and last change. The chosen copy goes to
// StorageManager::ResolveProfileConfict, which keeps the other one until the
// choice is stored. The window has no close control; while it is open the
// system back key is ignored elsewhere (IsOpenWindow).
#include <optional>
#include <string>

#include "engine/Object.h"
#include "protocol/profile.proto.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

class LocalizeText;

// One save summarised from its save-map text. Missing or mistyped keys leave
// the defaults (0), so any text gives a panel.
struct ChooseProgressData {
  std::string json;
  int WorldIndex = 0;  // "StorageCook" → "maxWorld" (kept, not shown)
  int Level = 0;       // "StorageCook" → "maxLevel"
  double Time = 0;     // "StorageCommon" → "updatedAt", ms since 1970
  int DiamoNum = 0;    // "cookingDiamond" once merged, else "diamond"

  ChooseProgressData() = default;
  explicit ChooseProgressData(std::string text);
};

class ChooseProgressController : public UIWindow {
 public:
  using Profile = CorvaneKit::Network::API::Protocol::Profile;
  static constexpr const char* kPath = "Common/ChooseProgress";
  // Levels below this show the first level's world and label.
  static constexpr int kFirstShownLevel = 1012;
  static constexpr int kFallbackLevel = 1011;

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> ServerButton;      // "ChooseProgress/Progress1/Button"
    engine::Ref<LocalizeText> ServerDiamondText;   // "ChooseProgress/Progress1/Diamonds/Textcontent/Text"
    engine::Ref<LocalizeText> ServerLevelText;     // "ChooseProgress/Progress1/Level"
    engine::Ref<LocalizeText> ServerTimeText;      // "ChooseProgress/Progress1/Time"
    engine::Ref<engine::Button> LocalButton;       // "ChooseProgress/Progress2/Button"
    engine::Ref<LocalizeText> LocalDiamondText;    // "ChooseProgress/Progress2/Diamonds/Textcontent/Text"
    engine::Ref<LocalizeText> LocalLevelText;      // "ChooseProgress/Progress2/Level"
    engine::Ref<LocalizeText> LocalTimeText;       // "ChooseProgress/Progress2/Time"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // True while the window is open (the duplicate-login notice sets it too).
  static inline bool IsOpenWindow = false;

  Bindings view;
  ChooseProgressData LocalData, ServerData;

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

  void SetData(const Profile& profile);
  void ReloadUi();
  void OnClickLocalButton();
  void OnClickServerButton();

  // A panel's level text: the world name, then the level label and the
  // level's shown id when the level's map configuration is loaded.
  static std::string LevelText(int level);
  // The last change in the device's local time.
  static std::string TimeText(double ms);

  const std::optional<Profile>& ServerProfile() const { return serverProfile_; }

 private:
  void Resolve(bool useServer);
  std::optional<Profile> serverProfile_;
  bool resolved_ = false;
};

}  // namespace Corvane
