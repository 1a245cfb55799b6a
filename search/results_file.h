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
  // closed. False when the old name cannot be removed or the new file
  // cannot be created; no file is held then.
  bool Create(const std::filesystem::path& directory);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Appends one record, its '\n' written as CR LF. False when it could not
  // be stored whole (the disk is full, or the file may grow no more): the
  // part that was written is cut off again, so the file keeps the whole
  // records before it and nothing else.
  bool Append(std::string_view record);
  // The offset at which the next record begins: the file's size.
  std::int64_t Size() const { return size_; }

  // Reads from `offset` as a text-mode line read into a buffer of `limit`
  // bytes: the characters up to and including the next newline (a CR LF
  // pair arrives as '\n'), at most limit - 1 of them, then a terminating
  // zero. Returns the number of characters; 0 without a file.
  std::size_t ReadLine(std::int64_t offset, char* out, std::size_t limit) const;

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
  std::string translated_;  // the record with CR LF line ends
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_RESULTS_FILE_H_
