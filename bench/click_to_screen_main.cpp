// orvalia-click-to-screen DATA_DIR [RUNS]: times the search that lists the
// most hits a search can list (3000, "de" in the Old Testament, exact mode)
// from the click on its button to its hit list drawn on screen, beside the
// same search run by the engine alone, and prints both medians and their
// ratio. Runs on the offscreen platform unless QT_QPA_PLATFORM names
// another; build in Release for meaningful figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/search_dialog_bench.h"
#include "platform/qt_dialog.h"
#include "search/dialog/busca_template.h"
#include "search/dialog/search_dialog.h"
#include "search/search_config.h"
#include "search/search_engine.h"

namespace orvalia {
namespace {

constexpr std::string_view kTerm = "de";
constexpr int kExpectedHits = 3000;

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class NoObserver : public SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int) override {}
  void OnHit(std::string_view) override { ++hits; }
  int hits = 0;
};

double MillisecondsOf(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The engine alone, as the dialog runs it, from the beginning each time.
double SearchAlone(const SearchConfig& config, int runs) {
  SearchEngine engine(config);
  engine.OpenSearchFiles();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    engine.ClearResumeTerms();
    NoObserver observer;
    QElapsedTimer timer;
    timer.start();
    engine.RunSearch(Testament::kOld, kTerm, /*exact=*/true, observer);
    times.push_back(MillisecondsOf(timer));
    if (observer.hits != kExpectedHits) {
      std::fprintf(stderr, "expected %d hits, got %d\n", kExpectedHits,
                   observer.hits);
      std::exit(1);
    }
  }
  engine.CloseSearchFiles();
  return bench::Median(times);
}

// The click on "Busca - Velho Testamento" until the list has been drawn.
double ClickToScreen(const SearchConfig& config, int runs,
                     int& paints_per_search) {
  SearchEngine engine(config);
  platform::QtDialog dialog(
      nullptr, busca::kTemplate,
      [&engine](platform::Dialog& d, const platform::Message& m) {
        return SearchDialogProc(d, m, engine);
      });
  dialog.Open();
  QApplication::processEvents();
  dialog.SetText(busca::kTermField, kTerm);
  auto* button = qobject_cast<QPushButton*>(dialog.Control(busca::kSearchOld));
  auto* list = qobject_cast<QListWidget*>(dialog.Control(busca::kHitList));
  PaintCounter counter;
  list->viewport()->installEventFilter(&counter);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    engine.ClearResumeTerms();  // each click searches from the beginning
    QApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer timer;
    timer.start();
    button->click();
    // Until the list has drawn what it holds now.
    do {
      QApplication::processEvents();
    } while (counter.paints == 0 && timer.elapsed() < 10000);
    times.push_back(MillisecondsOf(timer));
    paints_per_search = counter.paints;
    if (list->count() != kExpectedHits) {
      std::fprintf(stderr, "expected %d rows, got %d\n", kExpectedHits,
                   list->count());
      std::exit(1);
    }
  }
  return bench::Median(times);
}

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) {
  const orvalia::bench::SearchDialogBench bench =
      orvalia::bench::StartSearchDialogBench("orvalia-click-to-screen", argc,
                                             argv);
  const orvalia::SearchConfig& config = bench.config;
  const int runs = bench.runs;
  QApplication application(argc, argv);
  const double alone = orvalia::SearchAlone(config, runs);
  int paints = 0;
  const double click = orvalia::ClickToScreen(config, runs, paints);
  std::printf("search alone     %8.2f ms (median of %d)\n", alone, runs);
  std::printf(
      "click to screen  %8.2f ms (median of %d, %d paints of the list)\n",
      click, runs, paints);
  std::printf("ratio            %8.2f (goal: 3 or less)\n", click / alone);
  return 0;
}
