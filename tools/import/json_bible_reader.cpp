// The JSON layout of the Portuguese Bible collections: one file, an array
// of books, each an object with "abbrev" ("gn", "jó", "ap") and "chapters",
// an array of chapters, each an array of verse strings (verse n at index
// n - 1); some add the book's "name", some start with a byte-order mark.
// A book is known by its abbreviation, else by its name as the program
// writes it (in any letter case); a book of neither is outside the canon,
// skipped and listed.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "scripture/latin1.h"
#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_readers.h"

namespace orvalia {
namespace {

std::string StringField(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

bool SameLetters(std::string_view a, std::string_view b) {
  auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

const CanonicalBook* CanonBook(const std::string& abbrev,
                               const std::string& name) {
  if (const CanonicalBook* book = FindJsonBook(abbrev)) return book;
  const std::string latin1_name = Latin1FromUtf8(Utf8View(name));
  for (const CanonicalBook& book : GetCanonicalBooks()) {
    if (!name.empty() && SameLetters(latin1_name, book.caption_name)) {
      return &book;
    }
  }
  return nullptr;
}

// The line of byte `offset`, for a parse error's message.
int LineAt(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace

SourceBible ReadJsonBible(const std::string& file, std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw ImportError{file + ": linha " + std::to_string(LineAt(text, e.byte)) +
                      ": JSON malformado"};
  }
  if (!json.is_array()) {
    throw ImportError{file + ": não é uma lista de livros em JSON"};
  }
  SourceBible bible;
  for (std::size_t b = 0; b < json.size(); ++b) {
    const nlohmann::json& entry = json[b];
    const std::string where = file + ": livro " + std::to_string(b + 1);
    if (!entry.is_object()) {
      throw ImportError{where +
                        ": não é um objeto com \"abbrev\" e "
                        "\"chapters\""};
    }
    const std::string abbrev = StringField(entry, "abbrev");
    const std::string name = StringField(entry, "name");
    const CanonicalBook* canon = CanonBook(abbrev, name);
    if (canon == nullptr) {
      bible.Skip(name.empty() ? abbrev : name);
      continue;
    }
    const auto chapters = entry.find("chapters");
    if (chapters == entry.end() || !chapters->is_array()) {
      throw ImportError{where + " (" + abbrev +
                        "): falta a lista \"chapters\""};
    }
    SourceBook& book = bible.Book(*canon, file);
    if (!book.chapters.empty()) {
      throw ImportError{where + " (" + abbrev +
                        "): o livro aparece duas vezes"};
    }
    for (std::size_t c = 0; c < chapters->size(); ++c) {
      const nlohmann::json& verses = (*chapters)[c];
      const std::string chapter_where =
          where + " (" + abbrev + ") capítulo " + std::to_string(c + 1);
      if (!verses.is_array()) {
        throw ImportError{chapter_where + ": não é uma lista de versículos"};
      }
      if (verses.empty()) book.chapters.resize(c + 1);  // an empty chapter
      for (std::size_t v = 0; v < verses.size(); ++v) {
        if (!verses[v].is_string()) {
          throw ImportError{chapter_where + " versículo " +
                            std::to_string(v + 1) + ": não é um texto"};
        }
        book.Verse(static_cast<int>(c + 1), static_cast<int>(v + 1)) =
            verses[v].get<std::string>();
      }
    }
  }
  return bible;
}

}  // namespace orvalia
