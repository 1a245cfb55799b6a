// orvalia-search: one keyword search from the command line, as the search
// dialog runs it, for timing the engine against other tools.
//
//   orvalia-search [--no-tables] [--headings] [--frames] [--repeat N]
//                  old|new exact|folded <term...>
//
// Run in a folder that holds the four data files. With --no-tables only the
// testament's text file is needed: it is searched through tables of zeros,
// without its captions read or checked, which times the scan over a file
// that is no Bible (every hit then stops the search: a term found nowhere
// reads the whole file). The term is the
// remaining arguments joined by single spaces (UTF-8 here, Latin-1 inside).
// Leaves busca.dat in the folder and prints
//   started=<0|1> hits=<n> reached_end=<0|1>
// as `grep -c` prints its count; with --headings, first one
// "heading: <heading>" line per hit as the hit is listed, in UTF-8; with
// --frames one "frame: <n>" line per busy cursor frame, in their order among
// the hits. With --repeat N the same search runs N times in one engine, each
// going on where the one before stopped, as the same button clicked again
// does: one result line each, and the busca.dat of each but the last kept
// as busca.dat.1, busca.dat.2 ...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "scripture/latin1.h"
#include "search/search_config.h"
#include "search/search_engine.h"
#include "translation/loaded_translation.h"

namespace orvalia {
namespace {

void Print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Takes each hit's heading as it is listed, as a list box does, and each
// busy cursor frame, and writes those it is told to.
class HeadingPrinter : public SearchObserver {
 public:
  HeadingPrinter(bool headings, bool frames)
      : headings_(headings), frames_(frames) {}
  void OnScanStart() override {}
  void OnBusyFrame(int frame) override {
    if (frames_) Print("frame: " + std::to_string(frame) + "\n");
  }
  void OnHit(std::string_view heading) override {
    if (!headings_) return;
    Print("heading: ");
    Print(Utf8FromLatin1(heading).bytes());
    Print("\n");
  }

 private:
  const bool headings_;
  const bool frames_;
};

int Run(int argc, char** argv) {
  const std::string_view usage =
      "usage: orvalia-search [--no-tables] [--headings] [--frames] [--repeat "
      "N] old|new exact|folded <term...>\n";
  const auto take_flag = [&](std::string_view flag) {
    if (argc < 2 || std::string_view(argv[1]) != flag) return false;
    --argc;
    ++argv;
    return true;
  };
  const bool no_tables = take_flag("--no-tables");
  const bool headings = take_flag("--headings");
  const bool frames = take_flag("--frames");
  int repeat = 1;
  if (take_flag("--repeat")) {
    if (argc < 2) {
      std::fputs(usage.data(), stderr);
      return 2;
    }
    repeat = std::max(1, std::atoi(argv[1]));
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::fputs(usage.data(), stderr);
    return 2;
  }
  const std::string_view testament = argv[1];
  const std::string_view mode = argv[2];
  if ((testament != "old" && testament != "new") ||
      (mode != "exact" && mode != "folded")) {
    std::fputs(usage.data(), stderr);
    return 2;
  }
  std::string term = argv[3];
  for (int i = 4; i < argc; ++i) term.append(" ").append(argv[i]);

  // The chapter tables come from the data, as the program loads them; those
  // of the testament searched, all a search reads.
  const Testament searched =
      testament == "old" ? Testament::kOld : Testament::kNew;
  const TranslationLoad load =
      no_tables ? TranslationLoad{UnusableTranslation("."), {}}
                : LoadTranslation(".", WordingLoad::kWithout,
                                  searched == Testament::kOld ? TablesOf::kOld
                                                              : TablesOf::kNew);
  if (!load.translation) {
    std::fputs(load.error.bytes().c_str(), stderr);
    std::fputs("\n", stderr);
    return 1;
  }
  SearchEngine engine(
      MakeSearchConfig(load.translation->tables, load.translation->folder));
  engine.OpenSearchFiles();
  HeadingPrinter printer(headings, frames);
  for (int run = 1; run <= repeat; ++run) {
    const SearchOutcome outcome =
        engine.RunSearch(searched, Latin1FromUtf8(Utf8View(term)).str(),
                         mode == "exact", printer);
    Print("started=" + std::to_string(outcome.started) +
          " hits=" + std::to_string(outcome.hit_count) +
          " reached_end=" + std::to_string(outcome.reached_end) + "\n");
    if (!outcome.unopened_file.empty()) {
      std::fputs("cannot open ", stderr);
      std::fputs(outcome.unopened_file.c_str(), stderr);
      std::fputs("\n", stderr);
      return 1;
    }
    if (run < repeat) {
      std::error_code error;
      std::filesystem::copy_file(
          kResultsFileName,
          std::string(kResultsFileName) + "." + std::to_string(run),
          std::filesystem::copy_options::overwrite_existing, error);
    }
  }
  engine.CloseSearchFiles();
  return 0;
}

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) { return orvalia::Run(argc, argv); }
