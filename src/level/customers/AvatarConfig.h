#pragma once
// The catalogue of customer figures, as far as the level's item pool needs it:
// the ordinary figures, in their fixed order. The customers' own use of the
// catalogue (name choice, event guests) comes with the customers.
#include <string>
#include <vector>

namespace Corvane {

class AvatarConfig {
 public:
  static inline const std::vector<std::string> Names{"japanwomen",        "footballguy", "richcousin",
                                                     "sportboy",          "richlittlebrother", "gentleman",
                                                     "redhairgirl",       "oldprofessor", "oldfatwomen"};
};

}  // namespace Corvane
