// OSIS: books are <div type="book" osisID="Gen">, chapters <chapter
// osisID="Gen.1">, verses <verse osisID="Gen.1.1">, each either a container
// or a pair of milestones (sID ... eID). Only the words of the verses are
// kept: notes, section headings, speakers' names and the matter an export
// marks as coming before a verse are left out, and so is any text after a
// chapter's or a book's end that the verse still encloses (a glossary an
// export may append to its last verse). A title marked canonical (a psalm's
// "A Psalm of David, ...") is scripture: it begins the verse it stands in, or
// the next verse when it stands before one.
#include <vector>

#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_readers.h"
#include "tools/import/xml_events.h"

namespace orvalia {
namespace {

// Elements whose text is never Bible text.
bool IsLeftOut(std::string_view name) {
  return name == "note" || name == "speaker" || name == "figure" ||
         name == "index" || name == "catchWord" || name == "rdg" ||
         name == "header";
}

// Elements that separate what is before them from what is after them.
bool IsBlock(std::string_view name) {
  return name == "p" || name == "l" || name == "lg" || name == "lb" ||
         name == "list" || name == "item" || name == "div" || name == "table" ||
         name == "row" || name == "cell";
}

class OsisHandler : public XmlEventHandler {
 public:
  explicit OsisHandler(std::string file) : file_(std::move(file)) {}

  SourceBible Take() {
    if (!saw_root_) throw ImportError{file_ + ": não é um documento OSIS"};
    RemoveUsfmMarkers(bible_);
    return std::move(bible_);
  }

  void StartElement(std::string_view name, const XmlAttributes& attributes,
                    int line) override {
    line_ = line;
    if (!saw_root_) {
      if (name != "osis") {
        throw ImportError{file_ + ": linha " + std::to_string(line) +
                          ": não é um documento OSIS (começa com <" +
                          std::string(name) + ">)"};
      }
      saw_root_ = true;
    }
    Kind kind = Kind::kOther;
    if (name == "header") in_header_ = true;
    if (in_header_) HeaderStart(name, attributes);
    if (name == "verse") {
      kind = VerseMark(attributes);
    } else if (name == "chapter") {
      kind = ChapterMark(attributes);
    } else if (name == "div" && attributes.Get("type") == "book") {
      kind = BookMark(attributes);
    } else if (name == "div" && attributes.Get("subType") == "x-preverse") {
      // Milestones around what an export puts before a verse's own text.
      if (!attributes.Get("sID").empty()) before_verse_ = true;
      if (!attributes.Get("eID").empty()) before_verse_ = false;
    } else if (name == "title" && !in_header_ &&
               attributes.Get("canonical") == "true") {
      kind = Kind::kCanonicalTitle;
      ++canonical_title_depth_;
      word_break_ = true;
    } else if (IsLeftOut(name) || name == "title") {
      kind = Kind::kLeftOut;
      ++left_out_depth_;
    } else if (name == "w") {
      word_break_ = true;
    }
    if (IsBlock(name)) Append(" ");
    open_.push_back(kind);
  }

  void EndElement(std::string_view name) override {
    if (open_.empty()) return;
    const Kind kind = open_.back();
    open_.pop_back();
    if (in_header_) HeaderEnd(name);
    if (name == "header") in_header_ = false;
    switch (kind) {
      case Kind::kVerse:
        verse_ = nullptr;
        break;
      case Kind::kChapter:
        verse_ = nullptr;
        break;
      case Kind::kBook:
        verse_ = nullptr;
        break;
      case Kind::kLeftOut:
        --left_out_depth_;
        word_break_ = true;
        break;
      case Kind::kCanonicalTitle:
        --canonical_title_depth_;
        Append(" ");
        break;
      case Kind::kOther:
        break;
    }
    if (IsBlock(name)) Append(" ");
  }

  void Text(std::string_view utf8) override {
    if (in_header_) {
      if (header_field_ != nullptr) header_field_->append(utf8);
      return;
    }
    if (left_out_depth_ > 0) return;
    if (canonical_title_depth_ > 0) {
      if (verse_ == nullptr) {
        AppendVerseText(pending_title_, utf8, word_break_);
        word_break_ = false;
      } else {
        Append(utf8);
      }
      return;
    }
    if (before_verse_) return;
    Append(utf8);
  }

 private:
  enum class Kind {
    kOther,
    kBook,
    kChapter,
    kVerse,
    kLeftOut,
    kCanonicalTitle
  };

  std::string Where() const {
    return file_ + ": linha " + std::to_string(line_);
  }

  void Append(std::string_view text) {
    if (verse_ == nullptr) return;
    AppendVerseText(*verse_, text, word_break_);
    word_break_ = false;
  }

  // "Gen.1.1" or "Gen.1.1 Gen.1.2" (a verse that holds the next ones too,
  // stored under the first).
  struct Reference {
    std::string book;
    int chapter = 0;
    int verse = 0;
  };
  Reference Parse(std::string id) const {
    const std::size_t space = id.find(' ');
    if (space != std::string::npos) id.resize(space);
    Reference ref;
    const std::size_t dot1 = id.find('.');
    ref.book = id.substr(0, dot1);
    if (dot1 == std::string::npos) return ref;
    const std::size_t dot2 = id.find('.', dot1 + 1);
    ref.chapter = ParseSourceNumber(
        std::string_view(id).substr(dot1 + 1, dot2 - dot1 - 1),
        kMaxSourceChapter);
    if (ref.chapter == 0) {
      throw ImportError{
          Where() + ": número de capítulo fora do intervalo em \"" + id + "\""};
    }
    if (dot2 == std::string::npos) return ref;
    ref.verse = ParseSourceNumber(std::string_view(id).substr(dot2 + 1),
                                  kMaxSourceVerse);
    if (ref.verse == 0) {
      throw ImportError{Where() +
                        ": número de versículo fora do intervalo em \"" + id +
                        "\""};
    }
    return ref;
  }

  SourceBook* BookOf(const std::string& osis_id) {
    const CanonicalBook* canon = FindOsisBook(osis_id);
    if (canon == nullptr) {
      bible_.Skip(osis_id);
      return nullptr;
    }
    return &bible_.Book(*canon, file_);
  }

  Kind BookMark(const XmlAttributes& attributes) {
    verse_ = nullptr;
    if (!attributes.Get("eID").empty()) {
      return Kind::kOther;
    }
    BookOf(attributes.Get("osisID"));
    return attributes.Get("sID").empty() ? Kind::kBook : Kind::kOther;
  }

  Kind ChapterMark(const XmlAttributes& attributes) {
    verse_ = nullptr;
    if (!attributes.Get("eID").empty()) return Kind::kOther;
    return attributes.Get("sID").empty() ? Kind::kChapter : Kind::kOther;
  }

  Kind VerseMark(const XmlAttributes& attributes) {
    if (!attributes.Get("eID").empty()) {
      verse_ = nullptr;
      return Kind::kOther;
    }
    const std::string id = attributes.Get("osisID");
    if (id.empty()) return Kind::kOther;
    const Reference ref = Parse(id);
    if (ref.verse == 0) {
      throw ImportError{Where() + ": o versículo \"" + id +
                        "\" names no chapter and verse"};
    }
    SourceBook* book = BookOf(ref.book);
    verse_ = book == nullptr
                 ? nullptr
                 : &bible_.StartVerse(*book, ref.chapter, ref.verse);
    // What comes before a verse ends where a verse begins: an export may
    // open that matter at the end of one verse and close it two verses on
    // (Job 5:27 to 6:2), with a whole verse between.
    before_verse_ = false;
    // Text already there comes from a verse given twice; keep it apart.
    word_break_ = true;
    if (verse_ != nullptr && !pending_title_.empty()) {
      Append(pending_title_);
      Append(" ");
    }
    pending_title_.clear();
    return attributes.Get("sID").empty() ? Kind::kVerse : Kind::kOther;
  }

  // The first <work> of the header: its title, its name and its rights.
  void HeaderStart(std::string_view name, const XmlAttributes& attributes) {
    header_field_ = nullptr;
    if (name == "work" && ++works_ == 1) {
      bible_.info.abbreviation = attributes.Get("osisWork");
    }
    if (works_ != 1) return;
    if (name == "title" && bible_.info.name.empty()) {
      header_field_ = &bible_.info.name;
    } else if (name == "rights" && bible_.info.credit.empty()) {
      header_field_ = &bible_.info.credit;
    }
  }
  void HeaderEnd(std::string_view) { header_field_ = nullptr; }

  std::string file_;
  SourceBible bible_;
  bool saw_root_ = false;
  std::vector<Kind> open_;
  std::string* verse_ = nullptr;
  int left_out_depth_ = 0;
  int canonical_title_depth_ = 0;
  std::string pending_title_;  // a canonical title before its verse
  bool before_verse_ = false;
  bool word_break_ = false;
  int line_ = 0;
  bool in_header_ = false;
  int works_ = 0;
  std::string* header_field_ = nullptr;
};

}  // namespace

SourceBible ReadOsis(const std::string& file, std::string xml) {
  OsisHandler handler(file);
  ReadXmlEvents(file, std::move(xml), handler);
  return handler.Take();
}

}  // namespace orvalia
