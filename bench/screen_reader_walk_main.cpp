// orvalia-screen-reader-walk DATA_DIR [RUNS]: what a screen reader's visit
// to the search's hit list costs after 121 hits ("amor") and after 3000
// ("de"), both in the New Testament: it asks the list for its rows and each
// row for its name, state, role and place, as a screen reader does at each
// focus change, here through Qt's accessibility interfaces in the process
// (a screen reader asks each question over the bus, a millisecond or more
// apiece). Prints the rows asked and the medians, and their ratio. Runs on
// the offscreen platform unless QT_QPA_PLATFORM names another.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/search_dialog_bench.h"
#include "platform/qt_dialog.h"
#include "search/dialog/busca_template.h"
#include "search/dialog/search_dialog.h"
#include "search/search_config.h"
#include "search/search_engine.h"

namespace orvalia {
namespace {

struct Walk {
  int hits = 0;
  int rows = 0;
  double milliseconds = 0;
};

Walk WalkAfter(const SearchConfig& config, const char* term, int runs) {
  SearchEngine engine(config);
  platform::QtDialog dialog(
      nullptr, busca::kTemplate,
      [&engine](platform::Dialog& d, const platform::Message& m) {
        return SearchDialogProc(d, m, engine);
      });
  dialog.Open();
  dialog.SetText(busca::kTermField, term);
  dialog.Notify(busca::kSearchNew, platform::Notification::kClicked);
  QApplication::processEvents();
  QWidget* list = dialog.Control(busca::kHitList);
  list->setFocus();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
  Walk walk;
  walk.hits = dialog.ItemCount(busca::kHitList);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    int rows = 0;
    for (int row = 0; row < iface->childCount(); ++row) {
      QAccessibleInterface* child = iface->child(row);
      if (child == nullptr) continue;
      (void)child->text(QAccessible::Name);
      (void)child->state();
      (void)child->role();
      (void)child->rect();
      ++rows;
    }
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    walk.rows = rows;
  }
  walk.milliseconds = bench::Median(times);
  return walk;
}

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) {
  const orvalia::bench::SearchDialogBench bench =
      orvalia::bench::StartSearchDialogBench("orvalia-screen-reader-walk", argc,
                                             argv);
  const orvalia::SearchConfig& config = bench.config;
  const int runs = bench.runs;
  QApplication application(argc, argv);
  const orvalia::Walk few = orvalia::WalkAfter(config, "amor", runs);
  const orvalia::Walk many = orvalia::WalkAfter(config, "de", runs);
  for (const orvalia::Walk* walk : {&few, &many}) {
    std::printf("%5d hits: %3d rows asked, %8.3f ms (median of %d)\n",
                walk->hits, walk->rows, walk->milliseconds, runs);
  }
  std::printf("ratio %.2f (goal: the same rows asked whatever the hits)\n",
              many.milliseconds / few.milliseconds);
  return many.rows == few.rows ? 0 : 1;
}
