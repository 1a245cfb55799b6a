#include "tools/import/zip_archive.h"

#include <zip.h>

#include "tools/import/import_error.h"
#include "tools/import/source_file.h"

namespace orvalia {
namespace {

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

bool IsZipHead(std::string_view head) { return head.starts_with("PK\x03\x04"); }

void ZipArchive::Closer::operator()(void* archive) const {
  zip_discard(static_cast<zip_t*>(archive));
}

ZipArchive::ZipArchive(const std::filesystem::path& path)
    : path_(path.string()) {
  SourceFile file(path, kMaxSourceFileSize);
  int error = 0;
  zip_t* archive = zip_fdopen(file.fd(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    throw ImportError{path_ + ": não é um arquivo zip legível"};
  }
  file.Release();  // zip_fdopen took the descriptor
  archive_.reset(archive);
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        stat.name == nullptr) {
      continue;
    }
    const std::string name = stat.name;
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
  if (member.size > max_size) {
    throw ImportError{where + ": grande demais (mais de " +
                      std::to_string(max_size >> 20) + " MB)"};
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> file(
      zip_fopen_index(static_cast<zip_t*>(archive_.get()), member.index, 0));
  if (!file) throw ImportError{where + ": não foi possível descompactar"};
  // The stated size may lie: read in steps and never past the cap.
  std::string text;
  text.reserve(static_cast<std::size_t>(member.size));
  char step[1 << 16];
  std::size_t got = 0;
  while (got <= max_size) {
    const zip_int64_t n = zip_fread(file.get(), step, sizeof step);
    if (n < 0) throw ImportError{where + ": não foi possível descompactar"};
    if (n == 0) break;
    text.append(step, static_cast<std::size_t>(n));
    got += static_cast<std::size_t>(n);
  }
  if (got > max_size) {
    throw ImportError{where + ": grande demais (mais de " +
                      std::to_string(max_size >> 20) + " MB)"};
  }
  return text;
}

}  // namespace orvalia
