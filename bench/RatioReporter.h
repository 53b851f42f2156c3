#pragma once
// Console output plus, after the run, the ratio of each project benchmark to
// its bare floor measured in the same run (real time per iteration), so the
// figure does not depend on the machine of the day.
//
//   int main(int argc, char** argv) {
//     return benchutil::RunWithRatios(argc, argv, {{"BM_Ours/10000", "BM_Floor/10000"}});
//   }
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchutil {

struct Pair {
  std::string project;
  std::string floor;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
        secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::vector<Pair>& pairs) const {
    for (const Pair& pair : pairs) {
      auto ours = secondsPerIteration.find(pair.project);
      auto floor = secondsPerIteration.find(pair.floor);
      if (ours == secondsPerIteration.end() || floor == secondsPerIteration.end() || floor->second <= 0) continue;
      std::printf("ratio %s / %s: %.2fx (%.1f us against %.1f us)\n", pair.project.c_str(), pair.floor.c_str(),
                  ours->second / floor->second, ours->second * 1e6, floor->second * 1e6);
    }
  }

 private:
  std::map<std::string, double> secondsPerIteration;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Pair>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchutil
