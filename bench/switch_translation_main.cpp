// orvalia-switch-translation FOLDER_A FOLDER_B [RUNS]: times what choosing
// another translation from the menu costs the program (the translation
// loaded whole: description, both testaments' tables with every check of
// them, the composed texts' wording), the two folders in turn, against the
// time it takes to read that translation's two testament files whole into
// memory, and prints both medians and their ratio. Goal: 3 or less.
//
// The files are read into one buffer that stays from run to run, as the
// program's own memory does: a buffer taken afresh each time costs the
// yardstick its pages or not, as the C library happens to reuse them, and
// the ratio then swung from 2.3 to 3.5 with no change to the loading.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "scripture/testament.h"
#include "translation/loaded_translation.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

// Both testament files read whole into `bytes`, as a program that does
// nothing else with them would: the yardstick. False when one is missing.
bool ReadBothFiles(const std::filesystem::path& folder,
                   std::vector<char>& bytes) {
  for (orvalia::Testament t :
       {orvalia::Testament::kOld, orvalia::Testament::kNew}) {
    std::FILE* file = std::fopen((folder / TextFileName(t)).c_str(), "rb");
    if (file == nullptr) return false;
    std::error_code error;
    const auto size =
        std::filesystem::file_size(folder / TextFileName(t), error);
    if (bytes.size() < size + 1) bytes.resize(size + 1);
    const std::size_t got = std::fread(bytes.data(), 1, size + 1, file);
    std::fclose(file);
    if (got != size) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: orvalia-switch-translation FOLDER_A FOLDER_B [RUNS]\n",
               stderr);
    return 2;
  }
  const std::filesystem::path folders[] = {argv[1], argv[2]};
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 41;
  std::vector<double> loads;
  std::vector<double> reads;
  std::vector<char> bytes;
  for (int i = 0; i < runs + 2; ++i) {  // the first two warm the caches
    const std::filesystem::path& folder = folders[i % 2];
    // Each measured in turn first, so that neither finds the other's bytes
    // in the processor's caches more often.
    double load_ms = 0;
    double read_ms = 0;
    for (int part = 0; part < 2; ++part) {
      const Clock::time_point start = Clock::now();
      if ((part == 0) == (i % 4 < 2)) {
        const orvalia::TranslationLoad load = orvalia::LoadTranslation(folder);
        load_ms = MillisecondsSince(start);
        if (!load.translation) {
          std::fprintf(stderr, "%s: %s\n", folder.c_str(),
                       load.error.bytes().c_str());
          return 1;
        }
      } else {
        if (!ReadBothFiles(folder, bytes)) {
          std::fprintf(stderr, "%s: the testament files cannot be read\n",
                       folder.c_str());
          return 1;
        }
        read_ms = MillisecondsSince(start);
      }
    }
    if (i >= 2) {
      loads.push_back(load_ms);
      reads.push_back(read_ms);
    }
  }
  const double load = Median(loads);
  const double read = Median(reads);
  std::printf("switch (translation loaded)  %8.2f ms (median of %d)\n", load,
              runs);
  std::printf("both files read whole        %8.2f ms (median of %d)\n", read,
              runs);
  std::printf("ratio                        %8.2f (goal: 3 or less)\n",
              load / read);
  return 0;
}
