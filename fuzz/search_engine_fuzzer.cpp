// The search engine on any testament file: random bytes, long lines, CR
// without LF, Ctrl-Z, zero bytes. Searching, continuing and reading every
// hit back must stay within the engine's limits.
//
// At exit the target prints how many inputs reached the paths that only
// long inputs reach (a line longer than one read, the hit limit, a busy
// cursor frame), so that a short run shows whether it got there;
// scripts/fuzz checks the counts.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_engine.h"

namespace {

struct Reached {
  long inputs = 0;
  long long_lines = 0;   // a line longer than one read of the scan
  long hit_limit = 0;    // a search stopped at kMaxHits
  long busy_frames = 0;  // the busy cursor moved on
};
Reached reached;

void PrintReached() {
  std::fprintf(stderr,
               "reached: inputs=%ld long_lines=%ld hit_limit=%ld "
               "busy_frames=%ld\n",
               reached.inputs, reached.long_lines, reached.hit_limit,
               reached.busy_frames);
}

// Whether the text, up to a Ctrl-Z that ends it, holds a line longer than
// one read.
bool HasLongLine(std::string_view file) {
  file = file.substr(0, file.find('\x1A'));
  std::size_t line = 0;
  for (const char c : file) {
    line = c == '\n' ? 0 : line + 1;
    if (line > orvalia::kMaxLineLength) return true;
  }
  return false;
}

class CountingObserver : public orvalia::SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int frame) override {
    if (frame < 0 || frame > orvalia::kLastBusyFrame) {
      std::abort();
    }
    ++frames;
  }
  void OnHit(std::string_view heading) override {
    if (heading.size() >= orvalia::kHeadingReadLimit) std::abort();
    ++hits;
  }
  int hits = 0;
  int frames = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("orvalia-search-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit(PrintReached);
    return path;
  }();
  if (size < 3) return 0;
  const bool exact = data[0] & 1;
  const std::size_t term_length = std::min<std::size_t>(data[1] % 8, size - 3);
  const std::string term(reinterpret_cast<const char*>(data + 3), term_length);
  const std::string_view file(
      reinterpret_cast<const char*>(data + 3 + term_length),
      size - 3 - term_length);
  {
    std::ofstream out(dir / "NOVO.DAT", std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  // Four chapters spread over the file, the sentinel past its end, and the
  // position limit somewhere inside, as byte 2 says.
  const auto n = static_cast<std::uint32_t>(file.size());
  std::vector<std::uint32_t> table = {0};
  for (std::uint32_t part = 1; part < 4; ++part) {
    if (n * part / 4 > table.back()) table.push_back(n * part / 4);
  }
  table.push_back(n + 100);
  orvalia::SearchConfig config;
  config.directory = dir;
  config.data_directory = dir;
  config.new_testament.chapters = table;
  config.new_testament.position_limit = n * data[2] / 255;
  config.old_testament = config.new_testament;

  ++reached.inputs;
  if (HasLongLine(file)) ++reached.long_lines;
  bool hit_limit = false;
  bool busy_frames = false;

  orvalia::SearchEngine engine(config);
  engine.OpenSearchFiles();
  for (int round = 0; round < 3; ++round) {
    CountingObserver observer;
    const orvalia::SearchOutcome outcome =
        engine.RunSearch(orvalia::Testament::kNew, term, exact, observer);
    if (outcome.hit_count != observer.hits ||
        outcome.hit_count > orvalia::kMaxHits) {
      std::abort();
    }
    for (int i = 0; i < outcome.hit_count; ++i) {
      if (!engine.ReadHitText(i)) std::abort();
    }
    hit_limit |= outcome.hit_count == orvalia::kMaxHits;
    busy_frames |= observer.frames > 0;
    if (outcome.reached_end) break;
  }
  engine.CloseSearchFiles();
  reached.hit_limit += hit_limit;
  reached.busy_frames += busy_frames;
  return 0;
}
