// USFM: one file a book, opened by "\id GEN", chapters by "\c 1", verses by
// "\v 1". Only the words of the verses are kept: footnotes, cross
// references, figures, alternate and published numbers are left out with
// their contents, heading and introduction paragraphs (\s, \ms, \mt, \d,
// \r, \ip ...) up to the next paragraph, and word attributes (\w
// word|strong="H1234"\w*) after their bar. Every other marker is taken for
// formatting: paragraph and poetry markers become a space, character
// markers (\add, \nd, \wj ...) keep their words.
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_readers.h"
#include "tools/import/xml_events.h"

namespace orvalia {
namespace {

// A USFM book file is far below this; a larger member of an archive is not
// one and is not unpacked.
constexpr zip_uint64_t kMaxBookFileSize = 16u << 20;

// Markers whose contents, up to their closing marker, are not Bible text.
bool IsLeftOutSpan(std::string_view marker) {
  static constexpr std::string_view kSpans[] = {
      "f", "fe", "ef", "x", "ex", "fig", "ca", "va", "vp", "cat", "rq", "jmp"};
  return std::find(std::begin(kSpans), std::end(kSpans), marker) !=
         std::end(kSpans);
}

// Paragraph markers whose paragraph is not Bible text: identification,
// titles, headings, introductions, remarks.
bool IsLeftOutParagraph(std::string_view marker) {
  std::string_view base = marker;
  while (!base.empty() && base.back() >= '0' && base.back() <= '9') {
    base.remove_suffix(1);
  }
  static constexpr std::string_view kParagraphs[] = {
      "id",  "ide", "h",    "toc", "toca", "mt",  "mte",     "ms",
      "mr",  "s",   "sr",   "r",   "d",    "sp",  "cl",      "cp",
      "rem", "sts", "usfm", "imt", "imte", "is",  "ip",      "ipi",
      "im",  "imi", "ipq",  "imq", "ipr",  "iq",  "ib",      "ili",
      "iot", "io",  "iex",  "ie",  "cd",   "lit", "restore", "periph"};
  return std::find(std::begin(kParagraphs), std::end(kParagraphs), base) !=
         std::end(kParagraphs);
}

// Paragraph and poetry markers that separate the text around them.
bool IsBreak(std::string_view marker) {
  std::string_view base = marker;
  while (!base.empty() && base.back() >= '0' && base.back() <= '9') {
    base.remove_suffix(1);
  }
  static constexpr std::string_view kBreaks[] = {
      "p",  "m",  "po",  "pr", "cls", "pmo", "pm", "pmc", "pmr", "pi", "mi",
      "nb", "pc", "ph",  "b",  "q",   "qr",  "qc", "qa",  "qm",  "qd", "lh",
      "li", "lf", "lim", "tr", "th",  "thr", "tc", "tcr", "pb"};
  return std::find(std::begin(kBreaks), std::end(kBreaks), base) !=
         std::end(kBreaks);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsPeripheral(std::string_view code) {
  static constexpr std::string_view kPeripheral[] = {
      "FRT", "BAK", "OTH", "INT", "CNC", "GLO", "TDX", "NDX"};
  return std::find(std::begin(kPeripheral), std::end(kPeripheral), code) !=
             std::end(kPeripheral) ||
         (code.size() == 3 && code.substr(0, 2) == "XX");
}

class UsfmBookParser {
 public:
  UsfmBookParser(std::string file, std::string_view text, SourceBible& bible)
      : file_(std::move(file)), text_(text), bible_(bible) {}

  void Parse() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    while (pos_ < text_.size() && IsSpace(text_[pos_])) Advance();
    if (text_.substr(pos_, 4) != "\\id ") {
      throw ImportError{Where() + ": a USFM book file begins with \\id"};
    }
    pos_ += 4;
    std::string code;
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) && code.size() < 8) {
      code += text_[pos_++];
    }
    const CanonicalBook* canon = FindUsfmBook(code);
    if (canon == nullptr) {
      if (!IsPeripheral(code)) bible_.Skip(code);
      return;
    }
    for (const SourceBook& other : bible_.books) {
      if (other.canon == canon) {
        throw ImportError{file_ + ": the book " + code + " is also in " +
                          other.file};
      }
    }
    book_ = &bible_.Book(*canon, file_);
    left_out_paragraph_ = true;  // the rest of the \id line
    while (pos_ < text_.size()) Step();
  }

 private:
  std::string Where() const {
    return file_ + ": line " + std::to_string(line_);
  }

  void Advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }

  void Step() {
    const char c = text_[pos_];
    if (c == '\\') {
      Marker();
      return;
    }
    Advance();
    if (left_out_span_ > 0 || left_out_paragraph_ || in_attributes_) return;
    if (c == '|' && character_depth_ > 0) {
      in_attributes_ = true;
      return;
    }
    if (c == '~' || IsSpace(c)) {
      Append(" ");
    } else if (c == '/' && pos_ < text_.size() && text_[pos_] == '/') {
      Advance();
      Append(" ");
    } else {
      Append(std::string_view(&text_[pos_ - 1], 1));
    }
  }

  void Marker() {
    Advance();  // the backslash
    std::string name;
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) &&
           text_[pos_] != '\\' && text_[pos_] != '*') {
      name += text_[pos_];
      Advance();
    }
    const bool closing = pos_ < text_.size() && text_[pos_] == '*';
    if (closing) Advance();
    if (!closing && pos_ < text_.size() && IsSpace(text_[pos_])) Advance();
    if (!name.empty() && name.front() == '+') name.erase(0, 1);  // nested
    if (name.empty()) {
      throw ImportError{Where() + ": a backslash without a marker"};
    }
    if (closing) {
      Close(name);
    } else {
      Open(name);
    }
  }

  void Close(const std::string& name) {
    if (IsLeftOutSpan(name)) {
      if (left_out_span_ > 0) --left_out_span_;
      word_break_ = true;
      return;
    }
    in_attributes_ = false;
    if (character_depth_ > 0) --character_depth_;
    if (name == "w") word_break_ = true;
  }

  void Open(const std::string& name) {
    // A note left open ends with its verse at the latest.
    if (name == "c" || name == "v") left_out_span_ = 0;
    if (IsLeftOutSpan(name)) {
      ++left_out_span_;
      return;
    }
    if (left_out_span_ > 0) return;  // markers inside a note
    in_attributes_ = false;
    if (name == "c") {
      chapter_ = ReadNumber(kMaxSourceChapter, "chapter");
      verse_ = nullptr;
      left_out_paragraph_ = false;
    } else if (name == "v") {
      if (chapter_ == 0) {
        throw ImportError{Where() + ": verse before the first \\c"};
      }
      const int verse = ReadNumber(kMaxSourceVerse, "verse");
      verse_ = &book_->Verse(chapter_, verse);
      left_out_paragraph_ = false;
      word_break_ = true;
    } else if (IsLeftOutParagraph(name)) {
      left_out_paragraph_ = true;
    } else if (IsBreak(name)) {
      left_out_paragraph_ = false;
      Append(" ");
    } else {
      ++character_depth_;
      if (name == "w") word_break_ = true;
    }
  }

  int ReadNumber(int max, const char* what) {
    std::string token;
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) &&
           text_[pos_] != '\\') {
      token += text_[pos_];
      Advance();
    }
    if (pos_ < text_.size() && IsSpace(text_[pos_])) Advance();
    const int n = ParseSourceNumber(token, max);
    if (n == 0) {
      throw ImportError{Where() + ": " + what + " number \"" + token +
                        "\" is missing or out of range"};
    }
    return n;
  }

  void Append(std::string_view text) {
    if (verse_ == nullptr) return;
    AppendVerseText(*verse_, text, word_break_);
    word_break_ = false;
  }

  std::string file_;
  std::string_view text_;
  SourceBible& bible_;
  std::size_t pos_ = 0;
  int line_ = 1;
  SourceBook* book_ = nullptr;
  int chapter_ = 0;
  std::string* verse_ = nullptr;
  int left_out_span_ = 0;
  bool left_out_paragraph_ = false;
  int character_depth_ = 0;
  bool in_attributes_ = false;
  bool word_break_ = false;
};

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ImportError{path.string() + ": cannot read the file"};
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool LooksLikeUsfmName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (const char* ext : {".usfm", ".sfm", ".ptx", ".txt"}) {
    const std::string_view e = ext;
    if (name.size() > e.size() &&
        name.compare(name.size() - e.size(), e.size(), e) == 0) {
      return true;
    }
  }
  return false;
}

void ReadZip(const std::filesystem::path& path, SourceBible& bible) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(
      zip_open(path.c_str(), ZIP_RDONLY, &error));
  if (!archive) {
    throw ImportError{path.string() + ": not a readable zip archive"};
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<std::pair<std::string, zip_uint64_t>> members;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 ||
        stat.name == nullptr) {
      continue;
    }
    const std::string name = stat.name;
    if (name.empty() || name.back() == '/' || !LooksLikeUsfmName(name)) {
      continue;
    }
    if (stat.size > kMaxBookFileSize) {
      throw ImportError{path.string() + ": " + name +
                        " is too large for a book file"};
    }
    members.emplace_back(name, static_cast<zip_uint64_t>(i));
  }
  std::sort(members.begin(), members.end());
  for (const auto& [name, index] : members) {
    const std::string where = path.string() + ": " + name;
    std::unique_ptr<zip_file_t, ZipFileCloser> member(
        zip_fopen_index(archive.get(), index, 0));
    if (!member) throw ImportError{where + ": cannot unpack"};
    std::string text(kMaxBookFileSize + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
      const zip_int64_t n =
          zip_fread(member.get(), text.data() + got, text.size() - got);
      if (n < 0) throw ImportError{where + ": cannot unpack"};
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got > kMaxBookFileSize) {
      throw ImportError{where + ": too large for a book file"};
    }
    text.resize(got);
    UsfmBookParser(where, text, bible).Parse();
  }
}

}  // namespace

SourceBible ReadUsfm(const std::filesystem::path& path) {
  SourceBible bible;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      if (entry.is_regular_file() &&
          LooksLikeUsfmName(entry.path().filename().string())) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const std::string text = ReadWholeFile(file);
      UsfmBookParser(file.string(), text, bible).Parse();
    }
  } else if (ReadWholeFile(path).substr(0, 4) == "PK\x03\x04") {
    ReadZip(path, bible);
  } else {
    const std::string text = ReadWholeFile(path);
    UsfmBookParser(path.string(), text, bible).Parse();
  }
  return bible;
}

}  // namespace orvalia
