// orvalia-click-to-screen DATA_DIR [PAIRS]: times the search that lists the
// most hits a search can list (3000, "de" in the Old Testament, exact mode)
// from the click on its button to its hit list drawn on screen, beside the
// same search run by the engine alone, the two in turn, and prints the
// medians of both (wall and processor time) and their ratios. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another; build in Release for
// meaningful figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// Processor time of the whole process (Qt's threads too), in ms.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

struct Samples {
  std::vector<double> wall;
  std::vector<double> cpu;
};

// The engine alone, as the dialog runs it, from the beginning each time.
class SearchAlone {
 public:
  explicit SearchAlone(const SearchConfig& config) : engine_(config) {
    engine_.OpenSearchFiles();
  }
  ~SearchAlone() { engine_.CloseSearchFiles(); }

  void Run(Samples& samples) {
    engine_.ClearResumeTerms();
    NoObserver observer;
    const double cpu = ProcessCpuMs();
    QElapsedTimer timer;
    timer.start();
    engine_.RunSearch(Testament::kOld, kTerm, /*exact=*/true, observer);
    samples.wall.push_back(MillisecondsOf(timer));
    samples.cpu.push_back(ProcessCpuMs() - cpu);
    if (observer.hits != kExpectedHits) {
      std::fprintf(stderr, "expected %d hits, got %d\n", kExpectedHits,
                   observer.hits);
      std::exit(1);
    }
  }

 private:
  SearchEngine engine_;
};

// The click on "Busca - Velho Testamento" until the list has been drawn.
class ClickToScreen {
 public:
  explicit ClickToScreen(const SearchConfig& config)
      : engine_(config),
        dialog_(nullptr, busca::kTemplate,
                [this](platform::Dialog& d, const platform::Message& m) {
                  return SearchDialogProc(d, m, engine_);
                }) {
    dialog_.Open();
    QApplication::processEvents();
    dialog_.SetText(busca::kTermField, kTerm);
    button_ = qobject_cast<QPushButton*>(dialog_.Control(busca::kSearchOld));
    list_ = qobject_cast<QListWidget*>(dialog_.Control(busca::kHitList));
    list_->viewport()->installEventFilter(&counter_);
  }

  void Run(Samples& samples) {
    engine_.ClearResumeTerms();  // each click searches from the beginning
    QApplication::processEvents();
    counter_.paints = 0;
    const double cpu = ProcessCpuMs();
    QElapsedTimer timer;
    timer.start();
    button_->click();
    click_cpu_.push_back(ProcessCpuMs() - cpu);
    // Until the list has drawn what it holds now.
    do {
      QApplication::processEvents();
    } while (counter_.paints == 0 && timer.elapsed() < 10000);
    samples.wall.push_back(MillisecondsOf(timer));
    samples.cpu.push_back(ProcessCpuMs() - cpu);
    paints_ = counter_.paints;
    if (list_->count() != kExpectedHits) {
      std::fprintf(stderr, "expected %d rows, got %d\n", kExpectedHits,
                   list_->count());
      std::exit(1);
    }
  }

  int paints() const { return paints_; }
  // Processor time until the click's handler returned (the search with the
  // hits handed to the list, the busy cursor's frames), of each run.
  const std::vector<double>& click_cpu() const { return click_cpu_; }

 private:
  SearchEngine engine_;
  platform::QtDialog dialog_;
  QPushButton* button_ = nullptr;
  QListWidget* list_ = nullptr;
  PaintCounter counter_;
  int paints_ = 0;
  std::vector<double> click_cpu_;
};

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) {
  const orvalia::bench::SearchDialogBench bench =
      orvalia::bench::StartSearchDialogBench("orvalia-click-to-screen", argc,
                                             argv);
  QApplication application(argc, argv);
  orvalia::SearchAlone alone(bench.config);
  orvalia::ClickToScreen click(bench.config);
  orvalia::Samples alone_times;
  orvalia::Samples click_times;
  // Once each to warm, then in turn, each pair in the other order the next
  // time, so that a change of load on the machine falls on both alike.
  orvalia::Samples warm;
  alone.Run(warm);
  click.Run(warm);
  for (int pair = 0; pair < bench.runs; ++pair) {
    if (pair % 2 == 0) {
      alone.Run(alone_times);
      click.Run(click_times);
    } else {
      click.Run(click_times);
      alone.Run(alone_times);
    }
  }
  using orvalia::bench::Median;
  const double alone_wall = Median(alone_times.wall);
  const double click_wall = Median(click_times.wall);
  const double alone_cpu = Median(alone_times.cpu);
  const double click_cpu = Median(click_times.cpu);
  std::printf("%d pairs in turn, medians   wall ms    cpu ms\n", bench.runs);
  std::printf("search alone              %8.2f  %8.2f\n", alone_wall,
              alone_cpu);
  std::printf(
      "click to screen           %8.2f  %8.2f  (%d paints of the "
      "list)\n",
      click_wall, click_cpu, click.paints());
  std::printf(
      "  of which the click       %8s  %8.2f  (until its handler returns)\n",
      "", Median(click.click_cpu()));
  std::printf("ratio                     %8.2f  %8.2f  (goal: 2.5 or less)\n",
              click_wall / alone_wall, click_cpu / alone_cpu);
  return 0;
}
