#pragma once
// The small target list of one rogue-like level inside a window the caller
// owns: Target1 the main goal, Target4 the second goal, Target2 the fail kind,
// Target3 the time limit. Each row is a button that opens its tip. In the
// failed window the rows also show the scores reached and which conditions
// failed ("Yse" / "NO"). Main thread only.
#include <memory>
#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class CopyConfig;
}
class LevelCollection;

// A sprite of an atlas on `image`; a missing atlas or sprite keeps the
// layout's picture (false).
bool SetAtlasSpriteIfFound(engine::Image* image, const std::string& atlas, const std::string& sprite,
                           bool nativeSize = false);
// The same from the event's atlas.
bool SetEventSprite(engine::Image* image, const std::string& sprite, bool nativeSize = false);

class RogueLikeLevelTargets {
 public:
  // `levelCollection` only for the failed window (its result is read).
  RogueLikeLevelTargets(engine::Transform* transform, std::shared_ptr<Config::CopyConfig> levelConfig,
                        LevelCollection* levelCollection, bool isFailed);

  void Refresh();
  static void SetPassNode(engine::Transform* node, int passType);
  void SetFailedNode(engine::Transform* node, int failType) const;
  void SetGlobalLimitNode(engine::Transform* node, bool timed) const;

  // The localized tips of the rows (also what a tap shows).
  std::string Target1Tip() const;
  std::string Target2Tip() const;
  static std::string Target3Tip();
  std::string Target4Tip() const;
  static std::string PassTip(int passType, int value);
  static std::string FailTip(int failType);

  void OnClickTarget1();
  void OnClickTarget2();
  void OnClickTarget3();
  void OnClickTarget4();

  engine::Transform* Target(int n) const;

  engine::Ref<engine::Transform> transform;
  std::shared_ptr<Config::CopyConfig> CopyConfig;

 private:
  void ShowTip(engine::Transform* anchor, const std::string& text) const;

  LevelCollection* _levelCollection = nullptr;  // not owned
  bool _isFailed = false;
  engine::Ref<engine::Transform> Target1, Target2, Target3, Target4;
  engine::Ref<engine::Text> Text, Text2;
};

}  // namespace Corvane
