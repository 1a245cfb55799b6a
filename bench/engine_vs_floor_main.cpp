// orvalia-engine-floor DATA_DIR [ROUNDS] [PAIRS] [ONLY]: the search engine in
// process, as the search dialog runs it (busca.dat made anew, the busy
// cursor paced, every hit recorded), against the floor of any search of the
// same file: reading it with pread a 64 KiB piece at a time into one buffer
// and looking for the term's first byte with memchr, comparing the term
// wherever that byte is. Both run in turn, each pair in the other order the
// next time; per case and round the medians of processor time (of this
// thread) and of wall time, and the ratios engine / floor. busca.dat goes
// to a temporary folder. With ONLY, only the cases whose label holds it
// (to profile one of them).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/latin1.h"
#include "search/search_config.h"
#include "search/search_engine.h"
#include "translation/loaded_translation.h"

namespace orvalia {
namespace {

struct Times {
  double cpu_ms;
  double wall_ms;
};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename Work>
Times Timed(Work&& work) {
  const double cpu = ThreadCpuMs();
  const auto wall = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - wall;
  return {ThreadCpuMs() - cpu, elapsed.count()};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

class NoObserver : public SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int) override { ++frames; }
  void OnHit(std::string_view) override { ++hits; }
  int frames = 0;
  int hits = 0;
};

// The floor: places of the term (exact) in the file, found by pread and
// memchr through one 64 KiB buffer. A place cut between two pieces is not
// counted: the floor only has to read and look at every byte.
long FloorScan(int handle, std::string_view term, char* buffer) {
  constexpr std::size_t kPiece = 64 * 1024;
  long found = 0;
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(handle, buffer, kPiece, offset);
    if (got <= 0) return found;
    offset += got;
    const char* p = buffer;
    const char* const end = buffer + got;
    while (p < end) {
      const void* hit = std::memchr(p, term.front(), end - p);
      if (hit == nullptr) break;
      p = static_cast<const char*>(hit);
      if (static_cast<std::size_t>(end - p) >= term.size() &&
          std::memcmp(p, term.data(), term.size()) == 0) {
        ++found;
      }
      ++p;
    }
  }
}

struct Case {
  Testament testament;
  const char* term;  // UTF-8
  bool exact;
  const char* kind;
};

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: orvalia-engine-floor DATA_DIR [ROUNDS] "
                 "[PAIRS] [ONLY]\n");
    return 2;
  }
  const std::filesystem::path data = std::filesystem::absolute(argv[1]);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
  const std::string_view only = argc > 4 ? argv[4] : "";
  const TranslationLoad load = LoadTranslation(data, WordingLoad::kWithout);
  if (!load.translation) {
    std::fprintf(stderr, "%s\n", load.error.bytes().c_str());
    return 1;
  }
  const std::filesystem::path results =
      std::filesystem::temp_directory_path() /
      ("orvalia-engine-floor-" + std::to_string(::getpid()));
  std::filesystem::create_directories(results);
  SearchEngine engine(
      MakeSearchConfig(load.translation->tables, data, results));
  engine.OpenSearchFiles();

  const Case cases[] = {
      {Testament::kOld, "Orvalia", true, "absent"},
      {Testament::kOld, "Melquisedeque", true, "rare"},
      {Testament::kOld, "melquisedeque", false, "rare"},
      {Testament::kNew, "Orvalia", true, "absent"},
      {Testament::kNew, "Melquisedeque", true, "rare"},
      {Testament::kNew, "melquisedeque", false, "rare"},
  };
  auto buffer = std::make_unique<char[]>(64 * 1024);
  std::printf(
      "%d rounds of %d pairs, in turn; medians in ms, ratio = engine "
      "/ floor\n",
      rounds, pairs);
  std::printf("%-28s %5s %7s %7s %6s  %7s %7s %6s\n", "case", "round", "cpu",
              "floor", "ratio", "wall", "floor", "ratio");
  for (int round = 1; round <= rounds; ++round) {
    for (const Case& c : cases) {
      const std::string label =
          std::string(c.testament == Testament::kOld ? "velho " : "novo ") +
          (c.exact ? "exact " : "folded ") + c.kind + " " + c.term;
      if (label.find(only) == std::string::npos) continue;
      const std::string term = Latin1FromUtf8(Utf8View(c.term)).str();
      const std::filesystem::path file = data / TextFileName(c.testament);
      const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (handle < 0) {
        std::fprintf(stderr, "cannot open %s\n", file.c_str());
        return 1;
      }
      std::vector<double> engine_cpu, engine_wall, floor_cpu, floor_wall;
      const auto search = [&] {
        engine.ClearResumeTerms();
        NoObserver observer;
        engine.RunSearch(c.testament, term, c.exact, observer);
      };
      const auto floor = [&] { FloorScan(handle, term, buffer.get()); };
      search();  // warm
      floor();
      for (int pair = 0; pair < pairs; ++pair) {
        for (int k = 0; k < 2; ++k) {
          if ((k == 0) == (pair % 2 == 0)) {
            const Times t = Timed(search);
            engine_cpu.push_back(t.cpu_ms);
            engine_wall.push_back(t.wall_ms);
          } else {
            const Times t = Timed(floor);
            floor_cpu.push_back(t.cpu_ms);
            floor_wall.push_back(t.wall_ms);
          }
        }
      }
      ::close(handle);
      const double ec = Median(engine_cpu), fc = Median(floor_cpu);
      const double ew = Median(engine_wall), fw = Median(floor_wall);
      std::printf("%-28s %5d %7.3f %7.3f %6.2f  %7.3f %7.3f %6.2f\n",
                  label.c_str(), round, ec, fc, ec / fc, ew, fw, ew / fw);
      std::fflush(stdout);
    }
  }
  engine.CloseSearchFiles();
  std::error_code error;
  std::filesystem::remove_all(results, error);
  return 0;
}

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) { return orvalia::Run(argc, argv); }
