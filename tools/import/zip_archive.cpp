/*
 * Opens a zip archive through libzip on the descriptor of a size-checked file, lists its file
 * members with their index and stated size, and reads any of them whole on request. Each read is
 * held both to a per-call size and to what is left of the archive-wide total, counted in
 * `unpacked_`, which is mutable so that the const `Read` can keep it. The archive handle is
 * discarded on destruction, since nothing is ever written to it.
 */
#include "tools/import/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "tools/import/import_error.h"
#include "tools/import/source_file.h"

namespace orvalia {
namespace {

// Lets a unique_ptr close an opened member on every exit from Read, including the throws.
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

// Only the local file header signature counts, so an archive with no members, which starts with
// its end record, is not recognised.
bool IsZipHead(std::string_view head) { return head.starts_with("PK\x03\x04"); }

void ZipArchive::Closer::operator()(void* archive) const {
  zip_discard(static_cast<zip_t*>(archive));
}

ZipArchive::ZipArchive(const std::filesystem::path& path,
                       std::uint64_t max_unpacked)
    : path_(path.string()), max_unpacked_(max_unpacked) {
  // The archive file itself is held to kMaxSourceFileSize before it is unpacked at all.
  SourceFile file(path, kMaxSourceFileSize);
  int error = 0;
  zip_t* archive = zip_fdopen(file.fd(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    throw ImportError{path_ + ": não é um arquivo zip legível"};
  }
  // Until here `file` still owns the descriptor, so on the throw above it is closed with `file`.
  file.Release();  // zip_fdopen took the descriptor
  archive_.reset(archive);
  // A failure here gives -1, and then no member is listed.
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        stat.name == nullptr) {
      // An entry that cannot be described is left out rather than failing the whole archive.
      continue;
    }
    const std::string name = stat.name;
    // A name ending in '/' is a folder entry.
    if (name.empty() || name.back() == '/') continue;
    members_.push_back({name, static_cast<std::uint64_t>(i), stat.size});
  }
}

ZipArchive::~ZipArchive() = default;

std::string ZipArchive::Where(const Member& member) const {
  return path_ + ": " + member.name;
}

std::string ZipArchive::Read(const Member& member,
                             std::uint64_t max_size) const {
  const std::string where = Where(member);
  // Each member within its cap, and all that is read within the archive's:
  // many members each under the cap would hold the whole import's memory.
  const std::uint64_t left = max_unpacked_ - unpacked_;
  // `left` cannot wrap, because each read adds at most `cap`, which is at most `left`. With a 128
  // MB limit, 120 MB already read and `max_size` of 50 MB, `cap` is 8 MB, and a refusal then
  // blames the archive total, not the member.
  const std::uint64_t cap = std::min(max_size, left);
  auto too_large = [&] {
    return cap < max_size
               ? ImportError{path_ +
                             ": descompactado, o arquivo zip passa de " +
                             std::to_string(max_unpacked_ >> 20) +
                             " MB, mais do que qualquer Bíblia"}
               : ImportError{where + ": grande demais (mais de " +
                             std::to_string(max_size >> 20) + " MB)"};
  };
  // The stated size refuses most oversized members before anything is unpacked.
  if (member.size > cap) throw too_large();
  std::unique_ptr<zip_file_t, ZipFileCloser> file(
      zip_fopen_index(static_cast<zip_t*>(archive_.get()), member.index, 0));
  if (!file) throw ImportError{where + ": não foi possível descompactar"};
  // The stated size may lie: read in steps and never past the cap.
  std::string text;
  text.reserve(static_cast<std::size_t>(member.size));
  char step[1 << 16];
  std::uint64_t got = 0;
  // Going on while `got` equals `cap` lets one more step show that the data runs past it; at most
  // one 64 KiB step beyond the cap is held.
  while (got <= cap) {
    const zip_int64_t n = zip_fread(file.get(), step, sizeof step);
    if (n < 0) throw ImportError{where + ": não foi possível descompactar"};
    if (n == 0) break;
    text.append(step, static_cast<std::size_t>(n));
    got += static_cast<std::uint64_t>(n);
  }
  if (got > cap) throw too_large();
  // Only a read that succeeds counts toward the archive total.
  unpacked_ += got;
  return text;
}

}  // namespace orvalia
