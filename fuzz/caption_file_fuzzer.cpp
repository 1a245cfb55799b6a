// The caption file reader on any file contents: always one caption per
// chapter, none longer than the limit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scripture/chapter_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // The directory is made once per process and named by its process id, so parallel fuzzing jobs
  // never share a file; every input then overwrites the same NOVO.IDX in it.
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("orvalia-caption-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  {
    std::ofstream out(dir / "NOVO.IDX", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data),
              static_cast<std::streamsize>(size));
  }
  const orvalia::ChapterList list =
      orvalia::LoadChapterList(orvalia::Testament::kNew, dir);
  // Whatever the bytes are, the list must hold kNewChapterCount captions; abort is how a fuzzer
  // reports a broken rule.
  if (list.size() != orvalia::kNewChapterCount) std::abort();
  for (const std::string& caption : list) {
    if (caption.size() > orvalia::kMaxCaptionLength) std::abort();
  }
  return 0;
}
