#pragma once
// A benchmark main for programs that run the same work through this engine
// and through a peer library: benchmarks named ".../ours/..." and the same
// name with "/peer/" are paired, and after the usual table each pair's times
// are printed with the peer's time divided by ours (above 1: ours is faster).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class PeerRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times_[run.benchmark_name()] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios(const char* peerName) const {
    std::printf("\n%-56s %12s %12s %8s\n", "same work", "ours", peerName, "ratio");
    for (const auto& [name, ours] : times_) {
      const auto at = name.find("/ours/");
      if (at == std::string::npos) continue;
      const std::string peer = name.substr(0, at) + "/peer/" + name.substr(at + 6);
      auto it = times_.find(peer);
      if (it == times_.end()) continue;
      std::string shown = name.substr(0, at) + "/" + name.substr(at + 6);
      std::printf("%-56s %10.2f us %9.2f us %7.2fx\n", shown.c_str(), ours / 1000, it->second / 1000,
                  it->second / ours);
    }
  }

 private:
  std::map<std::string, double> times_;  // nanoseconds of real time per iteration
};

inline int runWithPeerRatios(int argc, char** argv, const char* peerName) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(peerName);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
