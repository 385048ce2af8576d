// Times Velmora against a reference in alternating rounds, so that both meet the same machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

template <typename Work>
double secondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

class Comparisons {
 public:
  template <typename Reference, typename Ours>
  void run(const std::string& name, int rounds, Reference reference, Ours ours) {
    std::vector<double> referenceTimes;
    std::vector<double> ourTimes;
    for (int round = 0; round < rounds; ++round) {
      // Each side goes first in every other round.
      if (round % 2 == 0) referenceTimes.push_back(secondsFor(reference));
      ourTimes.push_back(secondsFor(ours));
      if (round % 2 != 0) referenceTimes.push_back(secondsFor(reference));
    }
    const double referenceTime = median(referenceTimes);
    const double ourTime = median(ourTimes);
    std::printf("# %-32s reference %8.3f ms, ours %8.3f ms (medians of %d)\n", name.c_str(),
                referenceTime * 1e3, ourTime * 1e3, rounds);
    results_.push_back({name, referenceTime / ourTime});
  }

  void printRatios() const {
    for (const Result& result : results_)
      std::printf("%s %.2f\n", result.name.c_str(), result.ratio);
  }

 private:
  struct Result {
    std::string name;
    double ratio;
  };
  std::vector<Result> results_;
};
