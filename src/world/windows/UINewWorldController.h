#pragma once
// The new-world window "Common/UINewWorld": the next world's entrance picture,
// its name and the keys collected in the current world. With too few keys it
// offers to find one; with enough it unlocks the world (once), grants an hour
// of unlimited energy through "Common/RewardNWInfinityEnergy", downloads the
// new world's bundles with a progress bar and then leads into the world.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/views/UINewWorldView.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"

namespace CorvaneKit::Asset {
class DownloadInfo;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class UINewWorldController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/UINewWorld";
  using Jobs = std::vector<std::shared_ptr<CorvaneKit::Asset::DownloadInfo>>;

  // Opens the window as a pop-up for `nextWorldId`; null when it could not be opened.
  static UINewWorldController* Open(int nextWorldId, bool isGuide);

  engine::Ref<engine::Transform> mAniNode;         // "Root"
  engine::Ref<engine::Image> NewWorldImage;        // "Root/Image/NewWorldImage"
  engine::Ref<engine::Text> WorldNameText;         // "Root/Image/TitleNewWorldName"
  engine::Ref<engine::Transform> KeyStateTr;       // "Root/Image/KeyNumText"
  engine::Ref<engine::Text> KeyNumText;            // "Root/Image/KeyNumText/Number2"
  engine::Ref<engine::Button> FindButton;          // "Root/FindButton"
  engine::Ref<engine::Button> UnlockButton;        // "Root/UnlockButton"
  engine::Ref<engine::Button> DownloadButton;      // "Root/DownloadButton"
  engine::Ref<engine::Button> CloseButton;         // "Root/close"
  engine::Ref<engine::Button> GoButton;            // "Root/GoButton"
  engine::Ref<engine::Slider> DownloadingSlider;   // "Root/Downloading"
  engine::Ref<engine::Text> PercentageText;        // "Root/Downloading/FillArea/Number"
  int WantWorldId = -1;
  bool isGuide = false;

  void PrivateAwake() override;
  const UINewWorldView& view() const { return _view; }
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;

  void OnBtnFindKey();
  void OnBtnUnlock();
  void OnBtnDownload();
  void OnBtnGo();
  void OnBtnClose();
  void InitBtns();
  void HideAllButton();
  void ShowDownloadBtn();
  void ShowGoBtn();
  engine::Routine DownloadNewWorldRes();

  // Keys collected in the current world and the keys it has in all.
  int KeysCollected() const;
  int KeysNeeded() const;
  // The jobs of the running (or last) download: new ones and joined ones.
  const Jobs& AllTask() const { return allTask; }
  // The download routine ran into a failure and gave the download button back.
  bool DownloadFailed() const { return downloadResFailed || downloadVersionFileFailed; }

 private:
  UINewWorldView _view;
  void SetProgress(float value);
  Jobs allTask;
  std::map<std::string, std::string> needDownloadFiles;
  std::string nextWorldMap1ID;
  bool versionFileLoaded = false;
  bool downloadVersionFileFailed = false;
  bool resourceDownloaded = false;
  bool downloadResFailed = false;
  int resCount = 0;
  bool unlockDone_ = false;
  bool downloading_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
