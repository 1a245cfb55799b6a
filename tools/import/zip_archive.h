// A zip archive as Bibles are downloaded: its members by name, each read
// whole up to a size cap.
#ifndef ORVALIA_TOOLS_IMPORT_ZIP_ARCHIVE_H_
#define ORVALIA_TOOLS_IMPORT_ZIP_ARCHIVE_H_

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvalia {

// All the members read from one archive hold at most this much: the
// largest Bible with notes and Strong's numbers on every word, unpacked,
// several times over.
inline constexpr std::uint64_t kMaxArchiveUnpackedSize = 128u << 20;

// True when `head` (a file's first bytes) begins a zip archive.
bool IsZipHead(std::string_view head);

class ZipArchive {
 public:
  struct Member {
    std::string name;
    std::uint64_t index;
    std::uint64_t size;
  };

  // Opens `path` as a regular file; throws an ImportError naming it when it
  // is not a readable zip archive. Reads of more than `max_unpacked` bytes
  // in all are refused.
  explicit ZipArchive(const std::filesystem::path& path,
                      std::uint64_t max_unpacked = kMaxArchiveUnpackedSize);
  ~ZipArchive();

  // The files it holds (folders left out), in the archive's order.
  const std::vector<Member>& members() const { return members_; }
  // The member's contents; throws when it holds more than `max_size` bytes,
  // would take the archive's reads past their limit, or cannot be
  // unpacked.
  std::string Read(const Member& member, std::uint64_t max_size) const;
  // "archive.zip: member" for messages.
  std::string Where(const Member& member) const;

 private:
  struct Closer {
    void operator()(void* archive) const;
  };
  std::string path_;
  std::unique_ptr<void, Closer> archive_;
  std::vector<Member> members_;
  std::uint64_t max_unpacked_;
  mutable std::uint64_t unpacked_ = 0;  // read so far
};

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_ZIP_ARCHIVE_H_
