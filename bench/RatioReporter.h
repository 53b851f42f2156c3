#pragma once
// The library's own output (console table by default; `--benchmark_format`
// and `--benchmark_out` / `--benchmark_out_format` work as usual) plus the
// ratio of each project benchmark to its bare floor measured in the same run
// (real time per iteration; with --benchmark_repetitions the medians), so the
// figure does not depend on the machine of the day.
//
//   int main(int argc, char** argv) {
//     return benchutil::RunWithRatios(argc, argv, {{"BM_Ours/10000", "BM_Floor/10000"}});
//   }
//
// On the console the ratios follow the table as lines of their own
// ("ratio A / B: 1.23x (...)"). In JSON and CSV the project benchmark's row
// carries them: the counter "x_floor" (the ratio) and "floor_us" (the floor's
// real time per iteration), and its label names the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace benchutil {

struct Pair {
  std::string project;
  std::string floor;
};

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  // `inner` writes the chosen format; `owned` keeps it alive when this
  // reporter made it (the library's default display reporter is its own).
  RatioReporter(benchmark::BenchmarkReporter* inner, std::unique_ptr<benchmark::BenchmarkReporter> owned,
                std::vector<Pair> pairs)
      : inner_(inner), owned_(std::move(owned)), pairs_(std::move(pairs)),
        console_(dynamic_cast<benchmark::ConsoleReporter*>(inner) != nullptr) {}

  bool ReportContext(const Context& context) override {
    // The library sets the streams on this reporter; the inner one writes there.
    inner_->SetOutputStream(&GetOutputStream());
    inner_->SetErrorStream(&GetErrorStream());
    return inner_->ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark (it holds best on
    // a busy machine); otherwise its one run does.
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations <= 0) continue;
      const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (IsMedian(run)) {
        medians_[run.run_name.str()] = perIteration;
      } else if (run.run_type == Run::RT_Iteration) {
        secondsPerIteration_[run.benchmark_name()] = perIteration;
      }
    }
    // The console table streams as it goes; machine formats wait for the
    // floors so that the project rows can carry the ratios.
    if (console_) {
      inner_->ReportRuns(runs);
    } else {
      held_.insert(held_.end(), runs.begin(), runs.end());
    }
  }

  void Finalize() override {
    if (console_) {
      inner_->Finalize();
      PrintRatioLines();
      return;
    }
    for (Run& run : held_) AddRatio(run);
    // One batch, so that a CSV header lists every counter of every row.
    if (!held_.empty()) inner_->ReportRuns(held_);
    held_.clear();
    inner_->Finalize();
  }

 private:
  static bool IsMedian(const Run& run) { return run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"; }

  // Real time per iteration of a benchmark: its median, else its run.
  bool Seconds(const std::string& name, double& seconds) const {
    if (auto m = medians_.find(name); m != medians_.end()) return seconds = m->second, true;
    if (auto r = secondsPerIteration_.find(name); r != secondsPerIteration_.end()) return seconds = r->second, true;
    return false;
  }

  // The pair whose project is `name`, with both times measured; null otherwise.
  const Pair* MeasuredPair(const std::string& name, double& ours, double& floor) const {
    for (const Pair& pair : pairs_) {
      if (pair.project != name) continue;
      if (!Seconds(pair.project, ours) || !Seconds(pair.floor, floor) || floor <= 0) return nullptr;
      return &pair;
    }
    return nullptr;
  }

  // The project's row carries the ratio: its run, or with repetitions its median.
  void AddRatio(Run& run) const {
    if (run.run_type != Run::RT_Iteration && !IsMedian(run)) return;
    double ours = 0, floor = 0;
    const Pair* pair = MeasuredPair(run.run_name.str(), ours, floor);
    if (!pair) return;
    run.counters["x_floor"] = benchmark::Counter(ours / floor);
    run.counters["floor_us"] = benchmark::Counter(floor * 1e6);
    if (!run.report_label.empty()) run.report_label += ' ';
    run.report_label += "floor: ";
    run.report_label += pair->floor;
  }

  void PrintRatioLines() const {
    std::ostream& out = GetOutputStream();
    for (const Pair& pair : pairs_) {
      double ours = 0, floor = 0;
      // Each pair's own floor (a project row may be set beside several).
      if (!Seconds(pair.project, ours) || !Seconds(pair.floor, floor) || floor <= 0) continue;
      char line[64];
      std::snprintf(line, sizeof line, ": %.2fx (%.1f us against %.1f us)\n", ours / floor, ours * 1e6, floor * 1e6);
      out << "ratio " << pair.project << " / " << pair.floor << line;
    }
    out.flush();
  }

  benchmark::BenchmarkReporter* inner_;
  std::unique_ptr<benchmark::BenchmarkReporter> owned_;
  std::vector<Pair> pairs_;
  bool console_;
  std::map<std::string, double> secondsPerIteration_;  // by full run name
  std::map<std::string, double> medians_;              // by benchmark name
  std::vector<Run> held_;
};

namespace detail {

// The value of `--name=value` (or `-name=value`) among the arguments, read
// before the library takes its flags out of them.
inline std::string FlagValue(int argc, char** argv, std::string_view name) {
  std::string value;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(2);
    else if (arg.starts_with("-")) arg.remove_prefix(1);
    else continue;
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=')
      value = std::string(arg.substr(name.size() + 1));  // the last one wins, as in the library
  }
  return value;
}

inline std::unique_ptr<benchmark::BenchmarkReporter> FileReporter(const std::string& format) {
  // The library still writes CSV on request, though it marks the class as going.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (format == "csv") return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
  if (format == "console") return std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
  return std::make_unique<benchmark::JSONReporter>();  // the library's default for files
}

}  // namespace detail

inline int RunWithRatios(int argc, char** argv, const std::vector<Pair>& pairs) {
  const std::string outFile = detail::FlagValue(argc, argv, "benchmark_out");
  const std::string outFormat = detail::FlagValue(argc, argv, "benchmark_out_format");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Honours --benchmark_format (console, json, csv) and the colour flags.
  RatioReporter display(benchmark::CreateDefaultDisplayReporter(), nullptr, pairs);
  std::unique_ptr<RatioReporter> file;
  if (!outFile.empty()) {
    auto inner = detail::FileReporter(outFormat.empty() ? "json" : outFormat);
    benchmark::BenchmarkReporter* raw = inner.get();
    file = std::make_unique<RatioReporter>(raw, std::move(inner), pairs);
  }
  benchmark::RunSpecifiedBenchmarks(&display, file.get());
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchutil
