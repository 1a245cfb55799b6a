// Zefania XML: <XMLBIBLE> holds <INFORMATION> (title, identifier, rights)
// and <BIBLEBOOK bnumber="1"> with <CHAPTER cnumber="1"> and <VERS
// vnumber="1">. Books 1 to 66 are the canon in its order; higher numbers
// (the deuterocanonical books) are skipped. Notes, cross references and
// headings are left out; Strong's numbers (<gr>) keep their word.
#include <vector>

#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_readers.h"
#include "tools/import/xml_events.h"

namespace orvalia {
namespace {

// Text inside these elements is dropped; they are counted in `left_out_depth_`, so a note nested
// in another stays dropped until both close.
bool IsLeftOut(std::string_view name) {
  return name == "NOTE" || name == "XREF" || name == "CAPTION" ||
         name == "REMARK" || name == "PROLOG" || name == "MEDIA" ||
         name == "DIV";
}

// The name to show: the <title>, unless it is missing or written as an
// identifier (underscores for spaces) where the root's biblename is not.
std::string BetterName(const std::string& title, const std::string& biblename) {
  // Example: title "My_Bible" with biblename "My Bible" gives "My Bible"; both with underscores,
  // or an empty biblename, keep the title.
  if (title.empty()) return biblename;
  const bool title_is_identifier = title.find('_') != std::string::npos;
  const bool biblename_is_identifier = biblename.find('_') != std::string::npos;
  if (title_is_identifier && !biblename.empty() && !biblename_is_identifier) {
    return biblename;
  }
  return title;
}

// Builds a SourceBible from the parse events and must be given the whole document before Take is
// called.
class ZefaniaHandler : public XmlEventHandler {
 public:
  explicit ZefaniaHandler(std::string file) : file_(std::move(file)) {}

  // No element at all, an empty document, also gets this refusal.
  SourceBible Take() {
    if (!saw_root_) throw ImportError{file_ + ": não é uma Bíblia Zefania XML"};
    RemoveUsfmMarkers(bible_);
    return std::move(bible_);
  }

  void StartElement(std::string_view name, const XmlAttributes& attributes,
                    int line) override {
    line_ = line;
    // Only the first element is checked; its biblename is the shown name until INFORMATION closes.
    if (!saw_root_) {
      if (name != "XMLBIBLE") {
        throw ImportError{file_ + ": linha " + std::to_string(line) +
                          ": não é uma Bíblia Zefania XML (começa com <" +
                          std::string(name) + ">)"};
      }
      saw_root_ = true;
      biblename_ = attributes.Get("biblename");
      bible_.info.name = biblename_;
    }
    // The stack holds each start's name, so EndElement works from what was opened rather than from
    // its argument.
    open_.emplace_back(name);
    if (name == "INFORMATION") in_information_ = true;
    // Each start inside INFORMATION picks the field its text goes to; any other element there
    // picks none, and any end clears it.
    if (in_information_) {
      field_ = name == "title"        ? &title_
               : name == "identifier" ? &identifier_
               : name == "rights"     ? &rights_
                                      : nullptr;
    }
    if (IsLeftOut(name)) ++left_out_depth_;
    if (name == "BIBLEBOOK") {
      book_ = nullptr;
      const std::string number = attributes.Get("bnumber");
      const int n = ParseSourceNumber(number, 1000);
      book_ = n >= 1 && n <= kCanonicalBookCount
                  ? &bible_.Book(*FindZefaniaBook(n), file_)
                  : nullptr;
      // A book outside 1 to kCanonicalBookCount, or with an unreadable number, is skipped under
      // its bname, or as "bnumber 67" when bname is missing.
      if (book_ == nullptr) {
        const std::string book_name = attributes.Get("bname");
        bible_.Skip(book_name.empty() ? "bnumber " + number : book_name);
      }
    } else if (name == "CHAPTER") {
      chapter_ =
          Number(attributes.Get("cnumber"), kMaxSourceChapter, "capítulo");
    } else if (name == "VERS") {
      // In a skipped book neither a missing chapter nor a bad verse number is an error; its verses
      // are just not kept.
      if (book_ != nullptr && chapter_ == 0) {
        throw ImportError{Where() + ": versículo fora de um capítulo"};
      }
      const int verse =
          Number(attributes.Get("vnumber"), kMaxSourceVerse, "versículo");
      verse_ = book_ == nullptr ? nullptr
                                : &bible_.StartVerse(*book_, chapter_, verse);
      // Set so the first text after a `<gr>` start cannot join the word before it, as in
      // `<gr>God</gr><gr>created</gr>`.
      word_break_ = true;
    } else if (name == "BR") {
      Append(" ");
    } else if (name == "gr") {
      word_break_ = true;
    }
  }

  void EndElement(std::string_view name) override {
    if (open_.empty()) return;
    const std::string opened = open_.back();
    open_.pop_back();
    if (IsLeftOut(opened)) {
      --left_out_depth_;
      // The words on either side of a dropped note would otherwise join.
      word_break_ = true;
    }
    if (opened == "VERS") verse_ = nullptr;
    // A VERS after its chapter has closed then counts as outside a chapter.
    if (opened == "CHAPTER") chapter_ = 0;
    if (opened == "INFORMATION") {
      in_information_ = false;
      bible_.info.name = BetterName(title_, biblename_);
      bible_.info.abbreviation = identifier_;
      bible_.info.credit = rights_;
    }
    field_ = nullptr;
    (void)name;
  }

  void Text(std::string_view utf8) override {
    if (in_information_) {
      if (field_ != nullptr) field_->append(utf8);
      return;
    }
    if (left_out_depth_ > 0) return;
    Append(utf8);
  }

 private:
  std::string Where() const {
    return file_ + ": linha " + std::to_string(line_);
  }

  // Zero, meaning missing or out of range, is an error only in a kept book.
  int Number(const std::string& text, int max, const char* what) const {
    const int n = ParseSourceNumber(text, max);
    if (n == 0 && book_ != nullptr) {
      throw ImportError{Where() + ": número de " + what + " \"" + text +
                        "\" ausente ou fora do intervalo"};
    }
    return n;
  }

  void Append(std::string_view text) {
    if (verse_ == nullptr) return;
    // `word_break_` is cleared only when text was appended, so a break waits through text outside
    // any verse.
    AppendVerseText(*verse_, text, word_break_);
    word_break_ = false;
  }

  std::string file_;
  SourceBible bible_;
  bool saw_root_ = false;
  std::vector<std::string> open_;
  SourceBook* book_ = nullptr;
  int chapter_ = 0;
  std::string* verse_ = nullptr;
  int left_out_depth_ = 0;
  bool word_break_ = false;
  int line_ = 0;
  bool in_information_ = false;
  std::string* field_ = nullptr;
  std::string biblename_;
  std::string title_;
  std::string identifier_;
  std::string rights_;
};

}  // namespace

// An ImportError from the handler leaves through ReadXmlEvents unchanged.
SourceBible ReadZefania(const std::string& file, std::string xml) {
  ZefaniaHandler handler(file);
  ReadXmlEvents(file, std::move(xml), handler);
  return handler.Take();
}

}  // namespace orvalia
