#pragma once
// The dig-site game's tuning, "Configs/ExcavateConfig/excavate" (read as
// shipped, no remote override): the common row (bonus step floor, board price,
// steps with a bought board), the step price ladder and the pictures hidden
// on every board. A picture that is malformed, or that could find no free
// place on the 6x6 grid after some layout of the pictures before it, is
// refused at load (logged), so that every layout places every picture.
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config::Excavate {

class Common : public ConfigRecord<Common> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Bonustimes{this, "Bonustimes"};
  Column<int> NewCardPrice{this, "NewCardPrice"};
  Column<int> StepExtra{this, "StepExtra"};
  Column<int> Wintimes{this, "Wintimes"};
};

// One step purchase of the ladder; `Id` counts purchases on a board from 1.
class Config : public ConfigRecord<Config> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Step{this, "Step"};
  Column<int> CoinConsume{this, "CoinConsume"};
};

class Picture : public ConfigRecord<Picture> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> PictureName{this, "PictureName"};
  Column<int> Row{this, "Row"};
  Column<int> Col{this, "Col"};
  Column<std::vector<int>> RewardType{this, "RewardType"};
  Column<std::vector<int>> RewardCount{this, "RewardCount"};
};

class ExcavateConfigManager : public Manager<ExcavateConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/ExcavateConfig/excavate";
  static constexpr int kCells = 6;

  // Loads the shipped file; an empty or missing one is logged and changes nothing.
  void InitConfig();
  // The same from a text (tests); false when nothing was read.
  bool InitConfigFromText(const std::string& text);

  // Why a picture is refused; empty when it is well formed.
  static std::string PictureFault(const Picture& picture);

  // A missing sheet holds nothing.
  std::optional<std::vector<Common>> CommonList;
  std::optional<std::vector<Config>> ConfigList;
  std::optional<std::vector<Picture>> PictureList;
};

}  // namespace Corvane::Config::Excavate
