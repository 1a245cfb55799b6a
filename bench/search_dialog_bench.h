// What the benchmarks that drive the search dialog share: the data folder
// entered (the search leaves busca.dat there), the offscreen platform unless
// another one is asked for, the search configured from the data's tables as
// the program loads them, and the median of the runs.
#ifndef ORVALIA_BENCH_SEARCH_DIALOG_BENCH_H_
#define ORVALIA_BENCH_SEARCH_DIALOG_BENCH_H_

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "search/search_config.h"
#include "translation/loaded_translation.h"

namespace orvalia::bench {

struct SearchDialogBench {
  SearchConfig config;
  int runs = 21;
};

// From `NAME DATA_DIR [RUNS]`; ends the process with a message when the
// data cannot be used.
inline SearchDialogBench StartSearchDialogBench(const char* name, int argc,
                                                char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR [RUNS]\n", name);
    std::exit(2);
  }
  SearchDialogBench bench;
  if (argc > 2) bench.runs = std::max(1, std::atoi(argv[2]));
  if (::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", argv[1]);
    std::exit(2);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const TranslationLoad load = LoadTranslation(".", WordingLoad::kWithout);
  if (!load.translation) {
    std::fprintf(stderr, "%s\n", load.error.bytes().c_str());
    std::exit(1);
  }
  bench.config =
      MakeSearchConfig(load.translation->tables, load.translation->folder);
  return bench;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace orvalia::bench

#endif  // ORVALIA_BENCH_SEARCH_DIALOG_BENCH_H_
