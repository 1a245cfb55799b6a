// The results file busca.dat: the records of the latest search, one line per
// hit in the order found, Latin-1 text with CR LF line ends, no header, no
// heading, no position. A record is the hit line with its control
// characters removed and every literal occurrence of the term as typed
// between square brackets.
#ifndef ORVALIA_SEARCH_RESULTS_FILE_H_
#define ORVALIA_SEARCH_RESULTS_FILE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalia {

inline constexpr const char* kResultsFileName = "busca.dat";

// busca.dat in `directory` (empty: the working directory).
std::filesystem::path ResultsFilePath(const std::filesystem::path& directory);

// Deletes busca.dat if it exists (a link is removed, never followed): when
// the search dialog opens and when the program ends.
void DeleteResultsFile(const std::filesystem::path& directory = {});

// busca.dat as one search made it. The working folder may be shared with
// another window of the program or with another user, so the file is made
// anew by this search alone, never opened through a link or reused, and its
// records are read back through the handle that wrote them: whatever
// happens to the name afterwards (another search's file, a deletion) does
// not change what this search shows.
class ResultsFile {
 public:
  ResultsFile() = default;
  ~ResultsFile() { Close(); }
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;

  // Removes busca.dat from `directory`, then creates it anew, empty,
  // readable and writable by its owner only; the file held before is
  // closed. The file held is emptied instead while busca.dat is that file
  // and its only name, as it was made. False when the old name cannot be
  // removed or the new file cannot be created; no file is held then.
  bool Create(const std::filesystem::path& directory);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Appends one record, its '\n' written as CR LF. Records are gathered
  // and written in batches: a write each would cost more than the scan.
  void Append(std::string_view record);
  // True when enough is gathered for a write.
  bool BatchFull() const { return pending_.size() >= kBatchSize; }
  // Writes what was gathered. False when not all of it reached the file
  // (the disk is full, or the file may grow no more): Stored() then tells
  // how far the file got.
  bool Flush();
  // The offset at which the next record begins, counting those gathered.
  std::int64_t Size() const { return size_; }
  // The bytes that reached the file.
  std::int64_t Stored() const { return stored_; }
  // Cuts the file back to `size` bytes, so that a record only partly
  // written does not stay to read back as a cut line.
  void CutTo(std::int64_t size);

  // Reads from `offset` as a text-mode line read into a buffer of `limit`
  // bytes: the characters up to and including the next newline (a CR LF
  // pair arrives as '\n'), at most limit - 1 of them, then a terminating
  // zero. Returns the number of characters; 0 without a file. Reads only
  // what reached the file.
  std::size_t ReadLine(std::int64_t offset, char* out, std::size_t limit) const;

 private:
  static constexpr std::size_t kBatchSize = 16 * 1024;
  // More than a record's length, its marks and CR LF included.
  static constexpr std::size_t kBatchHeadroom = 4 * 1024;

  int fd_ = -1;
  std::int64_t size_ = 0;
  std::int64_t stored_ = 0;
  std::string pending_;  // gathered records, with CR LF line ends
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_RESULTS_FILE_H_
