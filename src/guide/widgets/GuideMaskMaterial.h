#pragma once
// The mask material that every guide mask draws with: named vector and float
// properties ("_Center", "_Silder", "_Gradient", "_Rect", "_Extend"). It is
// shared, like a material asset: a mask writes into it and every mask reads
// it when it draws. A world reset clears it. Main thread only.
#include <map>
#include <string>

#include "engine/Math.h"

namespace Corvane {

struct GuideMaskVector {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const GuideMaskVector&) const = default;
};

class GuideMaskMaterial {
 public:
  static GuideMaskMaterial& Shared();

  void SetVector(const std::string& name, GuideMaskVector value) { vectors_[name] = value; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 / (0, 0, 0, 0) for a property never written.
  GuideMaskVector GetVector(const std::string& name) const;
  float GetFloat(const std::string& name) const;

 private:
  std::map<std::string, GuideMaskVector> vectors_;
  std::map<std::string, float> floats_;
};

}  // namespace Corvane
