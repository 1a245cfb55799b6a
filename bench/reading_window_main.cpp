// orvalia-reading-window DATA_DIR [PAIRS]: times opening the reading window
// at Salmos 119 against opening the reader dialog at it, and showing
// Salmos 119 in three columns against one, each pair in turn, from the
// start to the window drawn; prints the medians and their ratios, of the
// time that passed and of the processor time the program's thread took
// (steadier on a busy machine). Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another; build in Release for meaningful figures.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/reader_dialog.h"
#include "reading/dialog/reading_window.h"
#include "scripture/canonical_books.h"
#include "translation/loaded_translation.h"

namespace orvalia {
namespace {

constexpr ChapterIndex kPsalm119 = 596;
constexpr ChapterIndex kPsalm1 = 478;
constexpr int kDefaultPairs = 21;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The time a step took, as it passed and as the thread's processor time.
struct Times {
  double wall = 0;
  double cpu = 0;
};

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

class Stopwatch {
 public:
  Stopwatch() : cpu_start_(ThreadCpuMilliseconds()) { wall_.start(); }
  Times Elapsed() const {
    return {static_cast<double>(wall_.nsecsElapsed()) / 1e6,
            ThreadCpuMilliseconds() - cpu_start_};
  }

 private:
  QElapsedTimer wall_;
  double cpu_start_;
};

struct Series {
  std::vector<double> wall, cpu;
  void Add(const Times& times) {
    wall.push_back(times.wall);
    cpu.push_back(times.cpu);
  }
};

Passage Psalm119() {
  Passage passage;
  passage.book = FindBookOfChapter(Testament::kOld, kPsalm119);
  passage.first_chapter = passage.last_chapter =
      kPsalm119 - passage.book->first_chapter + 1;
  return passage;
}

// Drawn at once, and every event it caused handled.
void Draw(QWidget& window) {
  window.repaint();
  QApplication::processEvents();
}

Times OpenReader(const LoadedTranslation& translation) {
  TestamentFiles files;
  auto buffer = std::make_unique<ChapterTextBuffer>();
  ReaderState state{translation, files, *buffer, Psalm119()};
  const Stopwatch timer;
  platform::QtDialog dialog(
      nullptr, biblia::kTemplate,
      [&state](platform::Dialog& d, const platform::Message& m) {
        return ReaderDialogProc(d, m, state);
      });
  dialog.Open();
  Draw(dialog);
  return timer.Elapsed();
}

Times OpenReadingWindow(ReadingWindowState& state) {
  state.open_at = Psalm119();
  const Stopwatch timer;
  ReadingWindow window(nullptr, state);
  window.show();
  Draw(window);
  const Times elapsed = timer.Elapsed();
  window.hide();
  return elapsed;
}

Times ShowPsalm119(ReadingWindow& window) {
  window.ShowPlace({Testament::kOld, kPsalm1, 0});
  Draw(window);
  const Stopwatch timer;
  window.ShowPlace({Testament::kOld, kPsalm119, 0});
  Draw(window);
  return timer.Elapsed();
}

// A pair's line: the medians of `first` and `second`, and their ratio.
void PrintPair(const char* first_name, const Series& first,
               const char* second_name, const Series& second) {
  std::printf("  %-24s %8.2f ms wall %8.2f ms cpu\n", first_name,
              Median(first.wall), Median(first.cpu));
  std::printf("  %-24s %8.2f ms wall %8.2f ms cpu  (%.2fx wall, %.2fx cpu)\n",
              second_name, Median(second.wall), Median(second.cpu),
              Median(second.wall) / Median(first.wall),
              Median(second.cpu) / Median(first.cpu));
}

}  // namespace
}  // namespace orvalia

int main(int argc, char** argv) {
  using namespace orvalia;
  if (argc < 2) {
    std::fprintf(stderr,
                 "uso: orvalia-reading-window PASTA_DOS_DADOS [PARES]\n");
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultPairs;
  const std::filesystem::path data = argv[1];
  // Nothing of the user's is read or written: settings in a folder of its own.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / "orvalia-reading-bench";
  std::filesystem::create_directories(scratch);
  setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
  QApplication application(argc, argv);
  TranslationLoad load = LoadTranslation(data, WordingLoad::kWithout);
  if (!load.translation) {
    std::fprintf(stderr, "%s\n", load.error.bytes().c_str());
    return 2;
  }
  const LoadedTranslation& translation = *load.translation;
  TestamentFiles files;
  ReadingWindowState state{translation, files, scratch / "leitura.conf"};
  state.plan_file = scratch / "plano.txt";
  Translation same;
  same.folder = data;
  state.translations = {same, same};

  Series reader, reading, one, three;
  for (int i = 0; i < pairs; ++i) {
    reader.Add(OpenReader(translation));
    reading.Add(OpenReadingWindow(state));
  }
  {
    state.open_at.reset();
    ReadingWindow window(nullptr, state);
    window.resize(1366, 768);
    window.show();
    Draw(window);
    for (int i = 0; i < pairs; ++i) {
      window.ChooseColumn(1, -1);
      window.ChooseColumn(2, -1);
      one.Add(ShowPsalm119(window));
      window.ChooseColumn(1, 0);
      window.ChooseColumn(2, 1);
      three.Add(ShowPsalm119(window));
    }
    window.ChooseColumn(1, -1);
    window.ChooseColumn(2, -1);
  }
  std::filesystem::remove_all(scratch);
  std::printf("Salmos 119, %d pairs, medians\n", pairs);
  PrintPair("reader dialog opened:", reader, "reading window opened:", reading);
  PrintPair("one column shown:", one, "three columns shown:", three);
  return 0;
}
