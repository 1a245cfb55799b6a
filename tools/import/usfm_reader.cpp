// USFM: one file a book, opened by "\id GEN", chapters by "\c 1", verses by
// "\v 1". Only the words of the verses are kept: footnotes, cross
// references, figures, alternate and published numbers are left out with
// their contents, heading and introduction paragraphs (\s, \ms, \mt, \r,
// \ip ...) up to the next paragraph, and word attributes (\w
// word|strong="H1234"\w*) after their bar. A psalm's title (\d) and an
// acrostic heading (\qa, Psalm 119's Hebrew letters) are scripture: each
// begins the verse that follows it, wherever in the chapter it stands. Every
// other marker is taken for formatting: paragraph and poetry markers become a
// space, character markers (\add, \nd, \wj ...) keep their words. In a folder
// or an archive, a file that is no book of the canon (another book, front
// matter, a glossary, a licence without \id) is skipped and listed.
#include <algorithm>
#include <memory>

#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_file.h"
#include "tools/import/source_readers.h"
#include "tools/import/usfm_markers.h"
#include "tools/import/xml_events.h"
#include "tools/import/zip_archive.h"

namespace orvalia {
namespace {

// A USFM book file is far below this; a larger member of an archive is not
// one and is not unpacked.
constexpr std::uint64_t kMaxBookFileSize = 16u << 20;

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
  // `name` lists a file that is no book; `one_of_many` when the file is
  // one of a folder's or an archive's, where such a file is skipped.
  UsfmBookParser(std::string file, std::string name, std::string_view text,
                 SourceBible& bible, bool one_of_many)
      : file_(std::move(file)),
        name_(std::move(name)),
        text_(text),
        bible_(bible),
        one_of_many_(one_of_many) {}

  void Parse() {
    // Byte-order marks and blank lines before \id, however many: editors
    // add a mark to each line they save.
    while (pos_ < text_.size()) {
      if (text_.substr(pos_, 3) == "\xEF\xBB\xBF") {
        pos_ += 3;
      } else if (IsSpace(text_[pos_])) {
        Advance();
      } else {
        break;
      }
    }
    if (text_.substr(pos_, 4) != "\\id ") {
      if (one_of_many_) {
        bible_.Skip(name_);
        return;
      }
      throw ImportError{Where() + ": um livro em USFM começa com \\id"};
    }
    pos_ += 4;
    std::string code;
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) && code.size() < 8) {
      code += text_[pos_++];
    }
    const CanonicalBook* canon = FindUsfmBook(code);
    if (canon == nullptr) {
      bible_.Skip(IsPeripheral(code) ? name_ : code);
      return;
    }
    for (const SourceBook& other : bible_.books) {
      if (other.canon == canon) {
        throw ImportError{file_ + ": o livro " + code + " também está em " +
                          other.file};
      }
    }
    book_ = &bible_.Book(*canon, file_);
    left_out_paragraph_ = true;  // the rest of the \id line
    while (pos_ < text_.size()) Step();
  }

 private:
  std::string Where() const {
    return file_ + ": linha " + std::to_string(line_);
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
    if (in_title_) {
      AppendVerseText(pending_title_,
                      IsSpace(c) ? std::string_view(" ")
                                 : std::string_view(&text_[pos_ - 1], 1),
                      false);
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
      throw ImportError{Where() + ": uma barra invertida sem marcador"};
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
      chapter_ = ReadNumber(kMaxSourceChapter, "capítulo");
      verse_ = nullptr;
      left_out_paragraph_ = false;
      in_title_ = false;
    } else if (name == "v") {
      if (chapter_ == 0) {
        throw ImportError{Where() + ": versículo antes do primeiro \\c"};
      }
      const int verse = ReadNumber(kMaxSourceVerse, "versículo");
      verse_ = &bible_.StartVerse(*book_, chapter_, verse);
      left_out_paragraph_ = false;
      in_title_ = false;
      word_break_ = true;
      if (!pending_title_.empty()) {
        Append(pending_title_);
        Append(" ");
        pending_title_.clear();
      }
    } else if (name == "d" || name == "qa") {
      left_out_paragraph_ = false;
      in_title_ = true;
    } else if (IsLeftOutParagraph(name)) {
      left_out_paragraph_ = true;
      in_title_ = false;
    } else if (IsBreak(name)) {
      left_out_paragraph_ = false;
      in_title_ = false;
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
      throw ImportError{Where() + ": número de " + what + " \"" + token +
                        "\" ausente ou fora do intervalo"};
    }
    return n;
  }

  void Append(std::string_view text) {
    if (verse_ == nullptr) return;
    AppendVerseText(*verse_, text, word_break_);
    word_break_ = false;
  }

  std::string file_;
  std::string name_;
  std::string_view text_;
  SourceBible& bible_;
  bool one_of_many_;
  bool in_title_ = false;
  std::string pending_title_;  // a title (\d, \qa) waiting for its verse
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
  const ZipArchive archive(path);
  std::vector<ZipArchive::Member> members;
  for (const ZipArchive::Member& member : archive.members()) {
    if (LooksLikeUsfmName(member.name)) members.push_back(member);
  }
  std::sort(members.begin(), members.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const ZipArchive::Member& member : members) {
    const std::string text = archive.Read(member, kMaxBookFileSize);
    UsfmBookParser(archive.Where(member),
                   std::filesystem::path(member.name).filename().string(), text,
                   bible, true)
        .Parse();
  }
}

}  // namespace

SourceBible ReadUsfm(const std::filesystem::path& path) {
  SourceBible bible;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      if (LooksLikeUsfmName(entry.path().filename().string())) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      // Anything but a regular file is refused when opened, never waited on.
      const std::string text = ReadSourceFile(file, kMaxBookFileSize);
      UsfmBookParser(file.string(), file.filename().string(), text, bible, true)
          .Parse();
    }
    return bible;
  }
  const std::string text = ReadSourceFile(path);
  if (IsZipHead(text)) {
    ReadZip(path, bible);
  } else {
    UsfmBookParser(path.string(), path.filename().string(), text, bible, false)
        .Parse();
  }
  return bible;
}

}  // namespace orvalia
