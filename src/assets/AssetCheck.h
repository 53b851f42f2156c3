#pragma once
// The hidden asset check: a scene that deletes the download folder, copies the
// bundles packed into the app out again and compares their md5 with the
// built-in version file, opens and tries every object of them, downloads every
// bundle of the remote version file and tries those, writing a scrolling log
// that ends in a green success or a red failure line. Nothing returns to the
// game. EnterAssetCheck counts taps on two areas: ten left and ten right,
// twice, start it. The settings window carries it. The check scene is the
// bundle packed into "Android/AssetCheck" (a scroll view with one text).
//
// A step that cannot go on (no remote version file, a failed download, a
// remote version file that lists no bundle) writes its red line and ends the
// check with the failure line rather than waiting for ever.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace CorvaneKit::Asset {

class AssetBundle;
class VersionInfo;

class AssetCheck : public engine::Behaviour {
 public:
  // Leaves the game for the check scene; on a platform without the packed
  // check scene, or with one that does not open, a confirm dialog says so
  // and nothing else happens.
  static void CheckStart();

  void Log(const std::string& value, bool refreshEndLine = false);
  void Fail(const std::string& value);
  void Warning(const std::string& value);
  void Result();

  engine::Routine Check();
  engine::Routine InitVersion();
  engine::Routine CheckInitPackage();
  engine::Routine CheckAsset(std::vector<std::string> bundleNames);
  engine::Routine DownLoadAllAsset();
  engine::Routine CheckAllAsset();
  // Scrolls the log to its last line at the end of the frame.
  engine::Routine Bottom();

  const std::string& LogText() const { return logValue; }
  bool Failed() const { return fail; }
  bool Finished() const { return finished; }

  engine::Text* text = nullptr;  // shows the log when set
  engine::Ref<engine::ScrollRect> scrollControl;  // the log's scroll view, when the scene has one
  std::shared_ptr<VersionInfo> localVersion;
  std::shared_ptr<VersionInfo> remoteVersion;

  void Start() override;

 private:
  // The running line of a phase: label, the percentage with one decimal, tail.
  void Progress(const std::string& label, double percent, const std::string& tail = "%");
  // False (and a red line) when the step may not go on.
  bool stepOk = true;
  std::string logValue;
  std::int64_t lastIndex = -1;
  std::int64_t lastLength = 0;
  bool lastRefreshEndLine = false;
  bool fail = false;
  bool finished = false;
};

// Its tap areas are the buttons of its children "Left" and "Right".
class EnterAssetCheck : public engine::Behaviour {
 public:
  static constexpr const char* kLeftArea = "Left";
  static constexpr const char* kRightArea = "Right";
  void Awake() override;
  void LeftOnClick();
  void RightOnClick();
  void Enter();
  bool Entered() const { return enter; }

  int leftCnt = 0;
  int rightCnt = 0;
  int loopTime = 1;
  bool enter = false;
};

}  // namespace CorvaneKit::Asset
