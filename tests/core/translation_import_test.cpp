// The import of a whole Bible from OSIS, USFM and Zefania: fixtures of the
// 66 books with the program's chapter counts and made-up wording, written
// by the test in each format, with the traps real files hold (notes between
// words, headings, Strong's numbers, books outside the canon), and every
// refusal in each format.
#include "tools/import/translation_import.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scripture/canonical_books.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "selfhelp/composed_texts.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tools/import/book_codes.h"
#include "tools/import/import_error.h"
#include "tools/import/source_file.h"
#include "tools/import/translation_folder.h"
#include "tools/import/zip_archive.h"
#include "translation/loaded_translation.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

// The import's messages as their bytes, for comparing with a table's.
std::vector<std::string> BytesOf(const std::vector<Utf8Text>& texts) {
  std::vector<std::string> bytes;
  for (const Utf8Text& text : texts) bytes.push_back(text.bytes());
  return bytes;
}

using testing::TempDir;

// A verse as the writers render it: plain words, or the first verse with a
// note between two words that touch it.
struct FixtureVerse {
  std::string text;
  bool note_between_words = false;
  // The number the file gives it; 0: its place in the chapter.
  int number = 0;
  int Number(std::size_t index) const {
    return number != 0 ? number : static_cast<int>(index) + 1;
  }
};

struct FixtureBook {
  int index;  // in the canon
  std::vector<std::vector<FixtureVerse>> chapters;
};

int CanonChapters(int index) {
  return BookChapterCount(GetCanonicalBooks()[index]);
}

// Two verses a chapter: "Palavra <book> <chapter> <verse>", made up; and
// as many more as the composed texts quote there, for the import refuses a
// Bible without them.
std::vector<FixtureBook> Canon() {
  std::vector<FixtureBook> books;
  const auto canon = GetCanonicalBooks();
  for (int b = 0; b < kCanonicalBookCount; ++b) {
    FixtureBook book{b, {}};
    for (int c = 1; c <= CanonChapters(b); ++c) {
      book.chapters.push_back(
          {{"Palavra " + std::to_string(b) + " " + std::to_string(c) + " 1"},
           {"Palavra \xE2\x80\x9C"
            "dois\xE2\x80\x9D \xE2\x80\x94 fim"}});
    }
    for (int text = 0; text < kComposedTextCount; ++text) {
      for (const ComposedLine& line : GetComposedText(text)) {
        if (line.kind != ComposedLineKind::kPassage ||
            std::string_view(line.book) != canon[b].caption_name) {
          continue;
        }
        auto& verses = book.chapters[line.chapter - 1];
        for (const int v : line.QuotedVerses()) {
          while (static_cast<int>(verses.size()) < v) {
            verses.push_back({"Citado " + std::to_string(verses.size() + 1)});
          }
        }
      }
    }
    books.push_back(std::move(book));
  }
  books[0].chapters[0][0] = {"", true};
  return books;
}

constexpr int kMalachi = 38;

std::string Osis(const std::vector<FixtureBook>& books) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">"
      "<osisText osisIDWork=\"TST\"><header><work osisWork=\"TST\">"
      "<title>B\xC3\xAD"
      "blia de Teste</title><rights>Cr\xC3\xA9"
      "dito "
      "livre</rights></work></header>\n";
  for (const FixtureBook& book : books) {
    const std::string id = OsisBookId(book.index);
    out += "<div type=\"book\" osisID=\"" + id + "\">\n";
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      const std::string ch = id + "." + std::to_string(c + 1);
      out += "<chapter osisID=\"" + ch +
             "\"><title>Cabe\xC3\xA7"
             "alho</title>\n";
      for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
        const FixtureVerse& verse = book.chapters[c][v];
        out += "<verse osisID=\"" + ch + "." + std::to_string(verse.Number(v)) +
               "\">";
        out += verse.note_between_words
                   ? "<w lemma=\"strong:H1\">No</w> <w>princ\xC3\xADpio</w>, "
                     "<w>Deus</w><note>Uma nota.</note><w>fez</w> "
                     "<w>tudo</w>.<lb/>"
                   : "<w lemma=\"strong:H2\">" + verse.text + "</w>";
        out += "</verse>\n";
      }
      out += "</chapter>\n";
    }
    out += "</div>\n";
  }
  out +=
      "<div type=\"book\" osisID=\"Tob\"><chapter osisID=\"Tob.1\">"
      "<verse osisID=\"Tob.1.1\">Fora</verse></chapter></div>\n";
  return out + "</osisText></osis>\n";
}

std::string Zefania(const std::vector<FixtureBook>& books) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<XMLBIBLE biblename=\"Teste\"><INFORMATION><title>B\xC3\xAD"
      "blia de "
      "Teste</title><identifier>TST</identifier><rights>Cr\xC3\xA9"
      "dito "
      "livre</rights></INFORMATION>\n";
  for (const FixtureBook& book : books) {
    out += "<BIBLEBOOK bnumber=\"" + std::to_string(book.index + 1) + "\">\n";
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      out += "<CHAPTER cnumber=\"" + std::to_string(c + 1) +
             "\"><CAPTION>Cabe\xC3\xA7"
             "alho</CAPTION>\n";
      for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
        const FixtureVerse& verse = book.chapters[c][v];
        out += "<VERS vnumber=\"" + std::to_string(verse.Number(v)) + "\">";
        out += verse.note_between_words
                   ? "<gr str=\"1\">No</gr> princ\xC3\xADpio, <gr>Deus</gr>"
                     "<NOTE>Uma nota.</NOTE><gr>fez</gr> tudo.<BR/>"
                   : verse.text;
        out += "</VERS>\n";
      }
      out += "</CHAPTER>\n";
    }
    out += "</BIBLEBOOK>\n";
  }
  out +=
      "<BIBLEBOOK bnumber=\"67\" bname=\"Tobias\"><CHAPTER cnumber=\"1\">"
      "<VERS vnumber=\"1\">Fora</VERS></CHAPTER></BIBLEBOOK>\n";
  return out + "</XMLBIBLE>\n";
}

// One file a book, named as translators do.
std::vector<std::pair<std::string, std::string>> Usfm(
    const std::vector<FixtureBook>& books) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const FixtureBook& book : books) {
    const std::string code = UsfmBookCode(book.index);
    // One book begins with a line holding only a byte-order mark.
    const std::string start = book.index == kMalachi
                                  ? "\xEF\xBB\xBF\n\xEF\xBB\xBF\\id "
                                  : "\xEF\xBB\xBF\\id ";
    std::string out = start + code +
                      " Teste\n\\h Livro\n"
                      "\\toc1 Livro\n\\mt1 Livro\n";
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      out += "\\c " + std::to_string(c + 1) +
             "\n\\s1 Cabe\xC3\xA7"
             "alho\n\\p\n";
      for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
        const FixtureVerse& verse = book.chapters[c][v];
        out += "\\v " + std::to_string(verse.Number(v)) + " ";
        out += verse.note_between_words
                   ? "\\w No|strong=\"H1\"\\w* princ\xC3\xADpio, \\w Deus\\w*"
                     "\\f + \\fr 1.1 \\ft Uma nota.\\f*\\w fez\\w*\n\\q1 tudo."
                   : verse.text;
        out += "\n";
      }
    }
    files.emplace_back(std::to_string(book.index + 10) + code + ".usfm", out);
  }
  files.emplace_back("70TOB.usfm", "\\id TOB\n\\c 1\n\\p\n\\v 1 Fora\n");
  files.emplace_back("00FRT.usfm",
                     "\\id FRT\n\\mt Pref\xC3\xA1"
                     "cio\n");
  // Not a book: a licence that begins with a title.
  files.emplace_back("LICENSE.usfm",
                     "\\mt Licen\xC3\xA7"
                     "a\nLivre.\n");
  return files;
}

// The Portuguese collections' JSON: abbreviations, a name on some books, a
// byte-order mark, no header; a book outside the canon named by its name.
std::string Json(const std::vector<FixtureBook>& books) {
  nlohmann::json out = nlohmann::json::array();
  for (const FixtureBook& book : books) {
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& chapter : book.chapters) {
      nlohmann::json verses = nlohmann::json::array();
      for (const FixtureVerse& verse : chapter) {
        verses.push_back(verse.note_between_words
                             ? "No princ\xC3\xADpio, Deus fez\ntudo."
                             : verse.text);
      }
      chapters.push_back(std::move(verses));
    }
    nlohmann::json entry = {{"abbrev", JsonBookAbbreviation(book.index)},
                            {"chapters", std::move(chapters)}};
    if (book.index % 2 == 0) {
      entry["name"] =
          Utf8FromLatin1(GetCanonicalBooks()[book.index].caption_name).bytes();
    }
    out.push_back(std::move(entry));
  }
  out.push_back(
      {{"abbrev", "tb"}, {"name", "Tobias"}, {"chapters", {{"Fora"}}}});
  return "\xEF\xBB\xBF" + out.dump();
}

struct Format {
  const char* name;
  SourceFormat format;
  // Writes the source into the folder and gives the path to import.
  std::function<std::filesystem::path(const TempDir&,
                                      const std::vector<FixtureBook>&)>
      write;
  // How it names the book outside the canon, and the files it skips.
  std::vector<std::string> skipped;
  // Whether the source carries the translation's name, abbreviation and
  // credit.
  bool has_header = true;
};

const Format kFormats[] = {
    {"Osis",
     SourceFormat::kOsis,
     [](const TempDir& dir, const std::vector<FixtureBook>& books) {
       return dir.Write("biblia.osis.xml", Osis(books));
     },
     {"Tob"}},
    {"Zefania",
     SourceFormat::kZefania,
     [](const TempDir& dir, const std::vector<FixtureBook>& books) {
       return dir.Write("biblia.xml", Zefania(books));
     },
     {"Tobias"}},
    {"Usfm",
     SourceFormat::kUsfm,
     [](const TempDir& dir, const std::vector<FixtureBook>& books) {
       for (const auto& [name, text] : Usfm(books)) {
         dir.Write("usfm/" + name, text);
       }
       return dir.path() / "usfm";
     },
     {"00FRT.usfm", "TOB", "LICENSE.usfm"},
     false},
    {"UsfmZip",
     SourceFormat::kUsfm,
     [](const TempDir& dir, const std::vector<FixtureBook>& books) {
       const std::filesystem::path path = dir.path() / "biblia.zip";
       int error = 0;
       zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, &error);
       const auto files = Usfm(books);
       for (const auto& [name, text] : files) {
         zip_source_t* source =
             zip_source_buffer(archive, text.data(), text.size(), 0);
         zip_file_add(archive, ("livros/" + name).c_str(), source, 0);
       }
       zip_add_dir(archive, "livros/vazio");
       const std::string readme = "Leia-me";
       zip_file_add(archive, "LEIAME",
                    zip_source_buffer(archive, readme.data(), readme.size(), 0),
                    0);
       zip_close(archive);  // reads the buffers, still alive here
       return path;
     },
     {"00FRT.usfm", "TOB", "LICENSE.usfm"},
     false},
    {"Json",
     SourceFormat::kJson,
     [](const TempDir& dir, const std::vector<FixtureBook>& books) {
       return dir.Write("biblia.json", Json(books));
     },
     {"Tobias"},
     false},
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class TranslationImportTest : public ::testing::TestWithParam<Format> {
 protected:
  TranslationImportResult Import(const std::vector<FixtureBook>& books) {
    TranslationImportOptions options;
    options.input = GetParam().write(source_, books);
    options.folder = out_.path() / "TST";
    return ImportTranslation(options);
  }
  std::string Read(const char* name) {
    return out_.Read(std::string("TST/") + name);
  }

  TempDir source_;
  TempDir out_;
};

TEST_P(TranslationImportTest, WritesTheCanonWithTheTextRulesAndItsHeader) {
  const TranslationImportResult result = Import(Canon());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.format, GetParam().format) << "found from the content";
  EXPECT_EQ(BytesOf(result.skipped), GetParam().skipped);

  const std::string old_text = Read("VELHO.DAT");
  // The note between "Deus" and "fez" is gone and the two words stay apart;
  // the heading and the Strong's numbers are not text; the line break inside
  // the verse is a space.
  const std::string old_start =
      "G\xEAnesis 1\r\n1 No princ\xEDpio, Deus fez tudo.\r\n"
      "2 Palavra \"dois\" - fim\r\n";
  EXPECT_EQ(old_text.substr(0, old_start.size()), old_start);
  const std::string new_text = Read("NOVO.DAT");
  const std::string new_start =
      "Mateus 1\r\n1 Palavra 39 1 1\r\n2 Palavra \"dois\" - fim\r\n";
  EXPECT_EQ(new_text.substr(0, new_start.size()), new_start);
  const std::string old_captions = Read("VELHO.IDX");
  EXPECT_EQ(std::count(old_captions.begin(), old_captions.end(), '\n'),
            kOldChapterCount);
  EXPECT_NE(old_captions.find("\r\nMalaquias 4\r\n"), std::string::npos);
  const std::string new_captions = Read("NOVO.IDX");
  EXPECT_EQ(std::count(new_captions.begin(), new_captions.end(), '\n'),
            kNewChapterCount);
  if (GetParam().has_header) {
    const auto description = ParseTranslationDescription(Read("TRADUCAO.TXT"));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->name,
              "B\xED"
              "blia de Teste");
    EXPECT_EQ(description->abbreviation, "TST");
    EXPECT_EQ(description->credit,
              "Cr\xE9"
              "dito livre");
  }
}

struct Refusal {
  const char* name;
  std::function<void(std::vector<FixtureBook>&)> change;
  const char* expected;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

const Refusal kRefusals[] = {
    {"MissingBook", [](auto& books) { books.erase(books.begin() + kMalachi); },
     "falta o livro Malaquias"},
    {"OtherChapterCount",
     [](auto& books) { books[kMalachi].chapters.pop_back(); },
     "Malaquias tem 3 capítulos, o programa pede 4"},
    {"NotLatin1",
     [](auto& books) {
       books[kMalachi].chapters[1][0].text = "pre\xE2\x82\xAC";
     },
     "Malaquias 2:1: o caractere U+20AC da palavra \"pre\xE2\x82\xAC\" "
     "não tem forma em Latin-1"},
    {"OtherScript",
     [](auto& books) {
       books[kMalachi].chapters[1][0].text = "\xD0\x91\xD0\xBE\xD0\xB3";
     },
     "Malaquias 2:1: o texto está na escrita cirílica (U+0411), que o "
     "programa ainda não sabe mostrar"},
};

class TranslationRefusalTest
    : public ::testing::TestWithParam<std::tuple<Format, Refusal>> {};

// Whatever is wrong, one line names it and an existing folder stays whole.
void ExpectRefused(const TranslationImportOptions& options,
                   const std::string& expected, const TempDir& out) {
  out.Write("TST/TRADUCAO.TXT", "anterior");
  const TranslationImportResult result = ImportTranslation(options);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find(expected), std::string::npos)
      << result.error;
  EXPECT_EQ(result.error.bytes().find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(out.Read("TST/TRADUCAO.TXT"), "anterior");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary folder is left behind";
}

TEST_P(TranslationRefusalTest, StopsWithOneMessageAndWritesNothing) {
  const auto& [format, refusal] = GetParam();
  std::vector<FixtureBook> books = Canon();
  refusal.change(books);
  TempDir source;
  TempDir out;
  TranslationImportOptions options;
  options.input = format.write(source, books);
  options.folder = out.path() / "TST";
  ExpectRefused(options, refusal.expected, out);
}

INSTANTIATE_TEST_SUITE_P(Formats, TranslationImportTest,
                         ::testing::ValuesIn(kFormats), [](const auto& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Refusals, TranslationRefusalTest,
                         ::testing::Combine(::testing::ValuesIn(kFormats),
                                            ::testing::ValuesIn(kRefusals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// Malformed sources: each message names the file and the line.
struct Malformed {
  const char* name;
  const char* file;
  std::string contents;
  std::optional<SourceFormat> format;
  const char* expected;
};

void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

class MalformedSourceTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedSourceTest, NamesFileAndLine) {
  const Malformed& bad = GetParam();
  TempDir source;
  TempDir out;
  TranslationImportOptions options;
  options.input = source.Write(bad.file, bad.contents);
  options.format = bad.format;
  options.folder = out.path() / "TST";
  ExpectRefused(options, std::string(bad.file) + ": " + bad.expected, out);
}

const std::string kOsisHead =
    "<?xml version=\"1.0\"?>\n<osis><osisText>\n<div type=\"book\" "
    "osisID=\"Gen\"><chapter osisID=\"Gen.1\">\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, MalformedSourceTest,
    ::testing::Values(
        Malformed{"TruncatedOsis", "a.xml",
                  kOsisHead + "<verse osisID=\"Gen.1.1\">Um</verse>\n<verse",
                  std::nullopt,
                  "linha 5: XML malformado: uma marca que não se fecha com >"},
        Malformed{"OsisVerseNumberOutOfRange", "a.xml",
                  kOsisHead + "<verse osisID=\"Gen.1.99999\">Um</verse>",
                  std::nullopt,
                  "linha 4: número de versículo fora do intervalo"},
        Malformed{"NotOsis", "a.xml", "<?xml version=\"1.0\"?>\n<livro/>",
                  SourceFormat::kOsis, "linha 2: não é um documento OSIS"},
        Malformed{"ZefaniaBadEntity", "z.xml",
                  "<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
                  "\n<VERS vnumber=\"1\">a &nada; b</VERS>",
                  std::nullopt,
                  "linha 3: XML malformado: uma entidade (&...;) desconhecida"},
        Malformed{"ZefaniaChapterWithoutNumber", "z.xml",
                  "<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\">\n<CHAPTER>",
                  std::nullopt, "linha 3: número de capítulo \"\" ausente"},
        Malformed{"Latin1DeclaredUtf8", "l.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XMLBIBLE>\n"
                  "<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">\n"
                  "<VERS vnumber=\"1\">Jo\xE3o</VERS>",
                  std::nullopt,
                  "linha 4: o arquivo se diz UTF-8, mas tem letras em outra "
                  "codificação"},
        Malformed{"TruncatedJson", "b.json",
                  "[{\"abbrev\": \"gn\",\n\"chapters\": [[\"No", std::nullopt,
                  "linha 2: JSON malformado"},
        Malformed{"JsonBookWithoutChapters", "b.json", "[{\"abbrev\": \"gn\"}]",
                  std::nullopt, "livro 1 (gn): falta a lista \"chapters\""},
        Malformed{"JsonVerseNotText", "b.json",
                  "[{\"abbrev\": \"ex\", \"chapters\": [[\"Um\", 2]]}]",
                  std::nullopt,
                  "livro 1 (ex) capítulo 1 versículo 2: não é um texto"},
        Malformed{"UsfmVerseNumber", "g.usfm",
                  "\\id GEN\n\\c 1\n\\p\n\\v x Um\n", std::nullopt,
                  "linha 4: número de versículo \"x\" ausente ou fora do "
                  "intervalo"},
        Malformed{"UsfmVerseBeforeChapter", "g.usfm", "\\id GEN\n\\v 1 Um\n",
                  std::nullopt, "linha 2: versículo antes do primeiro \\c"},
        Malformed{"UsfmWithoutId", "g.usfm", "\\c 1\n\\v 1 Um\n",
                  SourceFormat::kUsfm, "linha 1: um livro em USFM começa"},
        Malformed{"UnknownFormat", "x.txt", "texto qualquer", std::nullopt,
                  "não é uma Bíblia em OSIS, USFM, Zefania ou JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslationFolderTest, RefusesToReplaceAFolderThatIsNotATranslation) {
  TempDir source;
  TempDir out;
  out.Write("pessoal/carta.txt", "minha");
  TranslationImportOptions options;
  options.input = source.Write("b.xml", Zefania(Canon()));
  options.folder = out.path() / "pessoal";
  const TranslationImportResult result = ImportTranslation(options);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find(options.folder.string() +
                                      ": a pasta guarda outros arquivos"),
            std::string::npos)
      << result.error;
  EXPECT_EQ(out.Read("pessoal/carta.txt"), "minha");
}

TEST(TranslationFolderTest, ReplacesAnEarlierImportAndTakesGivenNames) {
  TempDir source;
  TempDir out;
  out.Write(std::string("TST/") + kImportMarkFileName, "");
  out.Write("TST/TRADUCAO.TXT", "anterior");
  out.Write("TST/VELHO.DAT", "anterior");
  TranslationImportOptions options;
  options.input = source.Write("b.xml", Zefania(Canon()));
  options.folder = out.path() / "TST";
  options.name =
      Utf8Text(Utf8View("Minha B\xC3\xAD"
                        "blia"));
  options.abbreviation = "MB-1";
  options.credit =
      Utf8Text(Utf8View("Dom\xC3\xADnio p\xC3\xBA"
                        "blico"));
  const TranslationImportResult result = ImportTranslation(options);
  ASSERT_TRUE(result.ok) << result.error;
  const std::string description = out.Read("TST/TRADUCAO.TXT");
  EXPECT_EQ(description.rfind("nome=Minha B\xED"
                              "blia\r\nabreviatura=MB-1\r\n"
                              "credito=Dom\xEDnio p\xFA"
                              "blico\r\n",
                              0),
            0u)
      << description;
  // Then what was written, file by file.
  for (const char* file : {"VELHO.DAT", "NOVO.DAT", "VELHO.IDX", "NOVO.IDX"}) {
    const std::string data = out.Read(std::string("TST/") + file);
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x",
                  static_cast<unsigned>(DataChecksum(data)));
    EXPECT_NE(
        description.find(std::string("\r\narquivo=") + file + " " +
                         std::to_string(data.size()) + " " + sum + "\r\n"),
        std::string::npos)
        << file;
  }
  EXPECT_EQ(out.Read("TST/VELHO.DAT").substr(0, 9), "G\xEAnesis 1");
  options.abbreviation = "duas palavras";
  EXPECT_NE(ImportTranslation(options).error.bytes().find("abreviatura"),
            std::string::npos);
}

// The verse line "N text" of chapter `caption` in a data file, or "".
std::string VerseLine(const std::string& data, const std::string& caption,
                      int verse) {
  const std::size_t chapter = data.find(caption + "\r\n");
  if (chapter == std::string::npos) return "";
  const std::string start = "\r\n" + std::to_string(verse) + ' ';
  const std::size_t begin = data.find(start, chapter);
  if (begin == std::string::npos) return "";
  return data.substr(begin + 2, data.find("\r\n", begin + 2) - begin - 2);
}

// What files downloaded from the usual sources carry inside words: a DEL, a
// byte-order mark, a zero-width space, an ellipsis, a thin space, a minus
// sign, a modifier apostrophe; in USFM a line holding only a byte-order mark
// too. The verse reads plainly in every format.
TEST_P(TranslationImportTest, InvisibleAndTypographicCharactersReadPlainly) {
  std::vector<FixtureBook> books = Canon();
  books[kMalachi].chapters[1][0].text =
      "Pala\x7Fvra \xEF\xBB\xBFzero\xE2\x80\x8Blargura\n\xEF\xBB\xBF\n"
      "fim\xE2\x80\xA6 fino\xE2\x80\x89menos \xE2\x88\x92 d\xCA\xBC\xC3\xA1gua";
  const TranslationImportResult result = Import(books);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(VerseLine(Read("VELHO.DAT"), "Malaquias 2", 1),
            "1 Palavra zerolargura fim... fino menos - d'\xE1gua");
}

// A verse number given twice: the two texts are one verse, apart by a space
// (not "atardecer.Mois\xC3\xA9s"), and the import says so. A JSON Bible
// numbers its verses by their place and cannot give one twice.
TEST_P(TranslationImportTest, AVerseGivenTwiceIsJoinedAndListed) {
  if (GetParam().format == SourceFormat::kJson) GTEST_SKIP();
  std::vector<FixtureBook> books = Canon();
  books[kMalachi].chapters[1] = {
      {"ao atardecer."}, {"Mois\xC3\xA9s", false, 1}, {"dois", false, 2}};
  const TranslationImportResult result = Import(books);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(VerseLine(Read("VELHO.DAT"), "Malaquias 2", 1),
            "1 ao atardecer. Mois\xE9s");
  EXPECT_EQ(VerseLine(Read("VELHO.DAT"), "Malaquias 2", 2), "2 dois");
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_TRUE(result.warnings[0].bytes().starts_with("Malaquias 2:1: "))
      << result.warnings[0];
}

// A chapter without verses (a source that leaves one out) is imported
// empty and listed; the translation loads, and its chapter reads as its
// caption alone.
TEST_P(TranslationImportTest, AnEmptyChapterIsKeptAndListed) {
  std::vector<FixtureBook> books = Canon();
  books[kMalachi].chapters[1].clear();
  const TranslationImportResult result = Import(books);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(BytesOf(result.warnings),
            std::vector<std::string>{
                "Malaquias 2: cap\xC3\xADtulo vazio, importado sem vers\xC3\xAD"
                "culos"});
  EXPECT_NE(Read("VELHO.DAT").find("\r\nMalaquias 2\r\nMalaquias 3\r\n"),
            std::string::npos);

  const TranslationLoad load = LoadTranslation(out_.path() / "TST");
  ASSERT_TRUE(load.translation) << load.error;
  TestamentFiles files;
  OpenTestamentFiles(files, *load.translation);
  ChapterTextBuffer buffer{};
  const ChapterIndex malachi_2 = kOldChapterCount - 3;
  ASSERT_EQ(ReadChapter(files, Testament::kOld, malachi_2, buffer),
            ChapterRead::kWhole);
  EXPECT_EQ(std::string(buffer.data()), "Malaquias 2\r\n");
}

// A Bible whose writer closes an element it never opened inside a verse,
// leaves a USFM marker in the XML text, lets an element run on to the end of
// the verse, or ends a word element inside a word ("<w>give</w>n"): every
// verse stays whole, and the word too; a word after a stray backslash is
// kept.
TEST(XmlRecoveryTest, AVerseEndsOnlyWhereTheFileEndsIt) {
  struct Case {
    const char* name;
    std::function<std::string(std::vector<FixtureBook>&)> write;
  };
  const Case cases[] = {
      {"Osis",
       [](auto& books) {
         books[kMalachi].chapters[1][0].text =
             "meu nome \\nd <w>SENHOR</w></divineName> e mais\\nd* "
             "pala</w>vras<w>";
         books[kMalachi].chapters[1][1].text =
             "<list><item>lista um</item> ainda";
         return Osis(books);
       }},
      {"Zefania",
       [](auto& books) {
         books[kMalachi].chapters[1][0].text =
             "meu nome \\nd <gr>SENHOR</gr></STYLE> e mais\\nd* "
             "<gr>pala</gr>vras";
         books[kMalachi].chapters[1][1].text = "<STYLE><gr>lista um</gr> ainda";
         return Zefania(books);
       }},
  };
  for (const Case& c : cases) {
    std::vector<FixtureBook> books = Canon();
    // A backslash before a word that is no marker: the word stays.
    books[kMalachi].chapters[2][1].text = "\\43:1\\And a fome \\+wj veio\\+wj*";
    TempDir source;
    TempDir out;
    TranslationImportOptions options;
    options.input = source.Write("b.xml", c.write(books));
    options.folder = out.path() / "TST";
    const TranslationImportResult result = ImportTranslation(options);
    ASSERT_TRUE(result.ok) << c.name << ": " << result.error;
    const std::string old_text = out.Read("TST/VELHO.DAT");
    EXPECT_EQ(VerseLine(old_text, "Malaquias 2", 1),
              "1 meu nome SENHOR e mais palavras")
        << c.name;
    EXPECT_EQ(VerseLine(old_text, "Malaquias 2", 2), "2 lista um ainda")
        << c.name;
    EXPECT_EQ(VerseLine(old_text, "Malaquias 3", 1), "1 Palavra 38 3 1")
        << c.name << ": the verse after reads as before";
    EXPECT_EQ(VerseLine(old_text, "Malaquias 3", 2),
              "2 \\43:1\\And a fome veio")
        << c.name;
  }
}

// A psalm's title is scripture where the file says so: OSIS marks it
// canonical (before its verse or inside it), USFM gives it as \d. A
// heading that is not canonical stays out.
TEST(CanonicalTitleTest, BeginsThePsalmsFirstVerse) {
  constexpr int kPsalms = 18;
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempDir&)> write;
  };
  const Case cases[] = {
      {"OsisBeforeTheVerse",
       [](const TempDir& dir) {
         std::string osis = Osis(Canon());
         const std::string verse = "<verse osisID=\"Ps.3.1\">";
         osis.replace(osis.find(verse), verse.size(),
                      "<title canonical=\"true\" type=\"psalm\">Salmo de "
                      "<w>Teste</w>.</title>" +
                          verse);
         return dir.Write("b.xml", osis);
       }},
      {"OsisInsideTheVerse",
       [](const TempDir& dir) {
         std::string osis = Osis(Canon());
         const std::string verse = "<verse osisID=\"Ps.3.1\">";
         osis.replace(osis.find(verse), verse.size(),
                      verse +
                          "<div type=\"x-milestone\" subType=\"x-preverse\" "
                          "sID=\"p1\"/><title canonical=\"true\">Salmo de "
                          "Teste.</title><div type=\"x-milestone\" "
                          "subType=\"x-preverse\" eID=\"p1\"/>");
         return dir.Write("b.xml", osis);
       }},
      {"UsfmD",
       [](const TempDir& dir) {
         for (auto [name, text] : Usfm(Canon())) {
           if (name.find("PSA") != std::string::npos) {
             const std::string chapter = "\\c 3\n";
             text.insert(text.find(chapter) + chapter.size(),
                         "\\d Salmo de \\w Teste\\w*.\n");
           }
           dir.Write("usfm/" + name, text);
         }
         return dir.path() / "usfm";
       }},
  };
  for (const Case& c : cases) {
    TempDir source;
    TempDir out;
    TranslationImportOptions options;
    options.input = c.write(source);
    options.folder = out.path() / "TST";
    const TranslationImportResult result = ImportTranslation(options);
    ASSERT_TRUE(result.ok) << c.name << ": " << result.error;
    const std::string old_text = out.Read("TST/VELHO.DAT");
    EXPECT_EQ(VerseLine(old_text, "Salmos 3", 1),
              "1 Salmo de Teste. Palavra " + std::to_string(kPsalms) + " 3 1")
        << c.name;
    EXPECT_EQ(VerseLine(old_text, "Salmos 3", 2), "2 Palavra \"dois\" - fim")
        << c.name;
    EXPECT_EQ(old_text.find("Cabe\xE7"
                            "alho"),
              std::string::npos)
        << c.name;
  }
}

// Psalm 119's Hebrew letters (\qa) and a title given between verses (\d)
// stand before the verse they head; glued to the end of the verse before,
// they read as its last word.
TEST(CanonicalTitleTest, AHeadingInsideAChapterBeginsTheNextVerse) {
  TempDir source;
  for (auto [name, text] : Usfm(Canon())) {
    if (name.find("PSA") != std::string::npos) {
      for (const auto& [chapter, heading] :
           {std::pair{"\\c 3\n", "\\qa BET\n"},
            std::pair{"\\c 4\n",
                      "\\d Outro \\w t\xC3\xADtulo|strong=\"H1\"\\w*\n"}}) {
        const std::size_t second = text.find("\\v 2 ", text.find(chapter));
        text.insert(second, heading);
      }
    }
    source.Write("usfm/" + name, text);
  }
  TempDir out;
  TranslationImportOptions options;
  options.input = source.path() / "usfm";
  options.folder = out.path() / "TST";
  const TranslationImportResult result = ImportTranslation(options);
  ASSERT_TRUE(result.ok) << result.error;
  const std::string old_text = out.Read("TST/VELHO.DAT");
  EXPECT_EQ(VerseLine(old_text, "Salmos 3", 1), "1 Palavra 18 3 1");
  EXPECT_EQ(VerseLine(old_text, "Salmos 3", 2), "2 BET Palavra \"dois\" - fim");
  EXPECT_EQ(VerseLine(old_text, "Salmos 4", 1), "1 Palavra 18 4 1");
  EXPECT_EQ(VerseLine(old_text, "Salmos 4", 2),
            "2 Outro t\xEDtulo Palavra \"dois\" - fim");
}

// A Zefania or OSIS Bible still in the zip it was downloaded in.
TEST(ZippedXmlTest, IsReadAsItsOneXmlMemberSays) {
  for (const auto& [name, xml, format] :
       {std::tuple{"Zefania", Zefania(Canon()), SourceFormat::kZefania},
        std::tuple{"Osis", Osis(Canon()), SourceFormat::kOsis}}) {
    TempDir source;
    TempDir out;
    const std::filesystem::path path = source.path() / "biblia.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, &error);
    zip_file_add(archive, "biblia/biblia.xml",
                 zip_source_buffer(archive, xml.data(), xml.size(), 0), 0);
    const std::string readme = "Leia-me";
    zip_file_add(archive, "biblia/LEIAME.txt",
                 zip_source_buffer(archive, readme.data(), readme.size(), 0),
                 0);
    zip_close(archive);
    TranslationImportOptions options;
    options.input = path;
    options.folder = out.path() / "TST";
    const TranslationImportResult result = ImportTranslation(options);
    ASSERT_TRUE(result.ok) << name << ": " << result.error;
    EXPECT_EQ(result.format, format) << name;
    EXPECT_EQ(out.Read("TST/NOVO.DAT").substr(0, 10), "Mateus 1\r\n") << name;
  }
}

// What a source calls itself is made usable as an abbreviation; what the
// user types is taken as typed, or refused with what the rule is.
TEST(AbbreviationTest, TheSourcesOwnIsMadeUsableTheUsersIsChecked) {
  const struct {
    const char* identifier;  // UTF-8, in the source's header
    std::optional<std::string> typed;
    const char* expected;  // the abbreviation, or the refusal
    bool ok;
  } cases[] = {
      {"Z\xC3\x9CRCHER", std::nullopt, "ZURCHER", true},
      {"BIBLE.SPARV", std::nullopt, "BIBLE-SPARV", true},
      {"\xE2\x80\x94", std::nullopt, "biblia", true},  // from the file name
      {"TST", "Z\xC3\x9CRCHER", "letras sem acento (A a Z)", false},
  };
  for (const auto& c : cases) {
    std::string xml = Zefania(Canon());
    const std::string tag = "<identifier>TST</identifier>";
    xml.replace(xml.find(tag), tag.size(),
                "<identifier>" + std::string(c.identifier) + "</identifier>");
    TempDir source;
    TempDir out;
    TranslationImportOptions options;
    options.input = source.Write("biblia.xml", xml);
    options.folder = out.path() / "TST";
    options.abbreviation = c.typed;
    const TranslationImportResult result = ImportTranslation(options);
    ASSERT_EQ(result.ok, c.ok) << c.identifier << ": " << result.error;
    if (c.ok) {
      EXPECT_EQ(result.description.abbreviation, c.expected);
    } else {
      EXPECT_NE(result.error.bytes().find(c.expected), std::string::npos)
          << result.error;
    }
  }
}

// An archive of two XML Bibles is refused as that, not as a USFM archive
// that lacks Genesis.
TEST(ZippedXmlTest, TwoBiblesInOneArchiveAreNamed) {
  TempDir source;
  TempDir out;
  const std::string xml = Zefania(Canon());
  const std::filesystem::path path = source.path() / "biblias.zip";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, &error);
  for (const char* name : {"ara.xml", "acf.xml"}) {
    zip_file_add(archive, name,
                 zip_source_buffer(archive, xml.data(), xml.size(), 0), 0);
  }
  zip_close(archive);
  TranslationImportOptions options;
  options.input = path;
  options.folder = out.path() / "TST";
  ExpectRefused(options,
                "o arquivo zip tem 2 documentos XML (ara.xml, acf.xml), "
                "talvez uma Bíblia em cada",
                out);
}

// Members each under their own cap cannot together hold more than the
// archive's: a small archive of large members is refused before it fills
// the memory.
TEST(ZippedXmlTest, AllMembersTogetherStayUnderTheArchivesCap) {
  TempDir source;
  const std::filesystem::path path = source.path() / "livros.zip";
  const std::string book(400u << 10, 'a');
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, &error);
  for (const char* name : {"1.usfm", "2.usfm", "3.usfm"}) {
    zip_file_add(archive, name,
                 zip_source_buffer(archive, book.data(), book.size(), 0), 0);
  }
  zip_close(archive);
  const ZipArchive zip(path, 1u << 20);
  ASSERT_EQ(zip.members().size(), 3u);
  EXPECT_EQ(zip.Read(zip.members()[0], 1u << 20).size(), book.size());
  EXPECT_EQ(zip.Read(zip.members()[1], 1u << 20).size(), book.size());
  try {
    zip.Read(zip.members()[2], 1u << 20);
    ADD_FAILURE() << "the third member took the archive past its cap";
  } catch (const ImportError& e) {
    EXPECT_NE(e.message.find("descompactado, o arquivo zip passa de 1 MB"),
              std::string::npos)
        << e.message;
  }
}

// A FIFO or a device named as the Bible, or standing among a folder's
// books, is refused at once: the import never waits on it.
TEST(SourceFileTest, OnlyRegularFilesAreRead) {
  TempDir source;
  TempDir out;
  ASSERT_EQ(::mkfifo((source.path() / "fila.xml").c_str(), 0600), 0);
  for (const auto& [name, file] : Usfm(Canon())) {
    source.Write("usfm/" + name, file);
  }
  std::filesystem::remove(source.path() / "usfm/11EXO.usfm");
  ASSERT_EQ(::mkfifo((source.path() / "usfm/11EXO.usfm").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path input;
    std::optional<SourceFormat> format;
  };
  const Case cases[] = {
      {source.path() / "fila.xml", std::nullopt},
      {source.path() / "fila.xml", SourceFormat::kOsis},
      {"/dev/zero", SourceFormat::kZefania},
      {source.path() / "usfm", std::nullopt},
  };
  for (const Case& c : cases) {
    TranslationImportOptions options;
    options.input = c.input;
    options.format = c.format;
    options.folder = out.path() / "TST";
    const TranslationImportResult result = ImportTranslation(options);
    EXPECT_FALSE(result.ok) << c.input;
    EXPECT_NE(result.error.bytes().find("não é um arquivo comum"),
              std::string::npos)
        << result.error;
  }
}

// A plain file past the size cap is refused before it is read, as an
// archive's member is.
TEST(SourceFileTest, APlainFilePastTheCapIsRefused) {
  TempDir source;
  const std::filesystem::path path = source.Write("grande.xml", "0123456789");
  EXPECT_EQ(ReadSourceFile(path, 10), "0123456789");
  try {
    ReadSourceFile(path, 9);
    ADD_FAILURE() << "read past the cap";
  } catch (const ImportError& error) {
    EXPECT_NE(error.message.find("grande.xml: grande demais"),
              std::string::npos)
        << error.message;
  }
}

// Zefania files whose <title> is an identifier ("Biblia_1753") and whose
// root names the Bible as people know it.
TEST(ZefaniaNameTest, TheBetterOfTitleAndBiblenameIsShown) {
  std::string xml = Zefania(Canon());
  xml.replace(xml.find("biblename=\"Teste\""), 17,
              "biblename=\"Teste (1753/1995)\"");
  const std::string title =
      "<title>B\xC3\xAD"
      "blia de Teste</title>";
  xml.replace(xml.find(title), title.size(),
              "<title>Biblia_Teste_1753</title>");
  TempDir source;
  TempDir out;
  TranslationImportOptions options;
  options.input = source.Write("b.xml", xml);
  options.folder = out.path() / "TST";
  const TranslationImportResult result = ImportTranslation(options);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.description.name, "Teste (1753/1995)");
}

// The folder the user chose: replaced only when it holds an earlier import
// and nothing else; hidden work folders of imports that died are removed,
// those of a running import and those holding anything else are not; an
// error names the chosen folder and the reason in words.
TEST(TranslationFolderTest, NothingOfTheUsersIsLost) {
  TempDir source;
  TempDir out;
  TranslationImportOptions options;
  options.input = source.Write("b.xml", Zefania(Canon()));
  options.folder = out.path() / "TST";

  out.Write("TST/TRADUCAO.TXT", "anterior");
  out.Write("TST/carta.txt", "minha");
  TranslationImportResult result = ImportTranslation(options);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find("a pasta guarda outros arquivos"),
            std::string::npos)
      << result.error;
  EXPECT_EQ(out.Read("TST/carta.txt"), "minha");
  EXPECT_EQ(out.Read("TST/TRADUCAO.TXT"), "anterior");
  std::filesystem::remove(out.path() / "TST/carta.txt");
  out.Write(std::string("TST/") + kImportMarkFileName, "");

  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);  // a process id no import has any more
  const long dead = child;
  const auto work = [&](const char* name, const char* kind, long pid) {
    return WorkFolderName(out.path() / name, kind, pid);
  };
  out.Write(work("TST", "novo", dead).string() + "/VELHO.DAT", "meio");
  out.Write(work("OUTRA", "velho", dead).string() + "/TRADUCAO.TXT", "velha");
  out.Write(work("MINHA", "novo", dead).string() + "/carta.txt", "minha");
  out.Write(work("VIVA", "novo", 1).string() + "/VELHO.DAT", "em curso");

  result = ImportTranslation(options);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(out.Read("TST/VELHO.DAT").substr(0, 9), "G\xEAnesis 1");
  EXPECT_FALSE(std::filesystem::exists(work("TST", "novo", dead)));
  EXPECT_FALSE(std::filesystem::exists(work("OUTRA", "velho", dead)));
  EXPECT_TRUE(std::filesystem::exists(work("MINHA", "novo", dead)));
  EXPECT_TRUE(std::filesystem::exists(work("VIVA", "novo", 1)));
  EXPECT_FALSE(std::filesystem::exists(work("TST", "novo", ::getpid())));

  out.Write("arquivo", "um arquivo, não uma pasta");
  options.folder = out.path() / "arquivo" / "TST";
  result = ImportTranslation(options);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error.bytes().rfind(options.folder.string() + ": ", 0), 0u)
      << result.error;
  EXPECT_EQ(result.error.bytes().find(".novo-"), std::string::npos)
      << result.error;
}

// A program that reads the translation from its working folder while the
// translation is imported again goes on reading the old one whole; the
// replaced copy is removed by an import once that process has ended.
TEST(TranslationFolderTest, AReaderInTheReplacedFolderStillReadsItWhole) {
  TempDir source;
  TempDir out;
  TranslationImportOptions options;
  options.input = source.Write("b.xml", Zefania(Canon()));
  options.folder = out.path() / "TST";
  ASSERT_TRUE(ImportTranslation(options).ok);
  const std::string old_text = out.Read("TST/VELHO.DAT");
  std::vector<FixtureBook> books = Canon();
  books[0].chapters[0][1].text = "Nova";
  options.input = source.Write("b.xml", Zefania(books));
  {
    const testing::ScopedWorkingDirectory reader(out.path() / "TST");
    ASSERT_TRUE(ImportTranslation(options).ok);
    std::ifstream in("VELHO.DAT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old_text)
        << "the folder the reader is in is whole";
  }
  EXPECT_NE(out.Read("TST/VELHO.DAT"), old_text) << "the path leads to the new";
  const std::filesystem::path kept =
      WorkFolderName(options.folder, "velho", ::getpid());
  EXPECT_TRUE(std::filesystem::exists(kept));
  // Importing again keeps one old copy, not two.
  ASSERT_TRUE(ImportTranslation(options).ok);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()),
                          std::filesystem::directory_iterator()),
            2);
}

// Two data files of this size take the import a while to write.
constexpr std::size_t kLargeDataFile = 64u << 20;

// A child process that writes a folder of two large data files at
// `folder`: it exits 0 once they are written, else with the status
// `on_refusal` gives the import's refusal (2 for anything else thrown).
pid_t WriteLargeFolderInChild(const std::filesystem::path& folder,
                              int (*on_refusal)(const ImportError&)) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const std::string large(kLargeDataFile, 'x');
  try {
    WriteTranslationFolder(folder, {{"VELHO.DAT", large},
                                    {"NOVO.DAT", large},
                                    {"TRADUCAO.TXT", "nome=X"}});
  } catch (const ImportError& refusal) {
    ::_exit(on_refusal(refusal));
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(0);
}

// SIGTERM while the files are being written: the import finishes its step,
// and the signal ends it only once no hidden folder is left; the folder is
// then whole (or absent), never half written.
TEST(TranslationFolderTest, ASignalWhileWritingLeavesNoHiddenFolder) {
  TempDir out;
  const std::filesystem::path folder = out.path() / "TST";
  const pid_t child =
      WriteLargeFolderInChild(folder, [](const ImportError&) { return 2; });
  const std::filesystem::path work = WorkFolderName(folder, "novo", child);
  for (int i = 0; i < 100000 && !std::filesystem::exists(work) &&
                  !std::filesystem::exists(folder);
       ++i) {
    ::usleep(50);
  }
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
  }
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(work));
  if (std::filesystem::exists(folder)) {
    EXPECT_EQ(std::filesystem::file_size(folder / "NOVO.DAT"), kLargeDataFile);
  }
}

// Only a folder with the import's mark is replaced, whatever its files are
// named; a user's folder stays as it was.
TEST(TranslationFolderTest, ReplacesOnlyAFolderWithItsOwnMark) {
  const std::string mark = kImportMarkFileName;
  const struct {
    const char* name;
    std::vector<const char*> files;  // in the folder before
    bool replaced;
  } cases[] = {
      {"a user's description alone", {"TRADUCAO.TXT"}, false},
      {"every file an import writes, no mark",
       {"TRADUCAO.TXT", "VELHO.DAT", "NOVO.DAT", "VELHO.IDX", "NOVO.IDX"},
       false},
      {"an earlier import",
       {"TRADUCAO.TXT", "VELHO.DAT", ".orvalia-importacao"},
       true},
      {"an earlier import and the program's results",
       {"TRADUCAO.TXT", "busca.dat", ".orvalia-importacao"},
       true},
      {"an earlier import and a file of the user's",
       {"TRADUCAO.TXT", "carta.txt", ".orvalia-importacao"},
       false},
      {"nothing at all", {}, true},
  };
  TempDir source;
  const std::string bible = Zefania(Canon());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir out;
    std::filesystem::create_directories(out.path() / "TST");
    for (const char* file : c.files) {
      out.Write(std::string("TST/") + file, "anterior");
    }
    TranslationImportOptions options;
    options.input = source.Write("b.xml", bible);
    options.folder = out.path() / "TST";
    const TranslationImportResult result = ImportTranslation(options);
    EXPECT_EQ(result.ok, c.replaced) << result.error;
    if (c.replaced) {
      EXPECT_EQ(out.Read("TST/VELHO.DAT").substr(0, 9), "G\xEAnesis 1");
      EXPECT_TRUE(std::filesystem::exists(out.path() / "TST" / mark));
    } else {
      EXPECT_NE(result.error.bytes().find("nada foi mudado"),
                std::string::npos);
      for (const char* file : c.files) {
        EXPECT_EQ(out.Read(std::string("TST/") + file), "anterior") << file;
      }
    }
  }
  // A mark that is a link is no mark.
  TempDir out;
  out.Write("elsewhere", "");
  std::filesystem::create_directories(out.path() / "TST");
  std::filesystem::create_symlink(out.path() / "elsewhere",
                                  out.path() / "TST" / mark);
  EXPECT_FALSE(HoldsOnlyAnImport(out.path() / "TST"));
}

// A file put into the folder while the import writes stops the import:
// it stays where it was put, beside the earlier translation, and nothing
// is hidden in a work folder.
TEST(TranslationFolderTest, AFolderChangedWhileWritingIsLeftAsItIs) {
  TempDir out;
  const std::filesystem::path folder = out.path() / "TST";
  out.Write("TST/TRADUCAO.TXT", "anterior");
  out.Write(std::string("TST/") + kImportMarkFileName, "");
  const pid_t child =
      WriteLargeFolderInChild(folder, [](const ImportError& refusal) {
        const bool said =
            refusal.message.find(
                "a pasta mudou enquanto a tradução era "
                "importada") != std::string::npos &&
            refusal.message.find("a tradução anterior continua em") !=
                std::string::npos;
        return said ? 3 : 2;
      });
  const std::filesystem::path work = WorkFolderName(folder, "novo", child);
  for (int i = 0; i < 100000 && !std::filesystem::exists(work); ++i) {
    ::usleep(50);
  }
  out.Write("TST/carta.txt", "minha");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Written before the import looked for the last time, the letter stops
  // it; written after the switch, it is in the new folder. Either way it
  // is where the user put it.
  EXPECT_TRUE(WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 0)
      << WEXITSTATUS(status);
  EXPECT_EQ(out.Read("TST/carta.txt"), "minha");
  if (WEXITSTATUS(status) == 3) {
    EXPECT_EQ(out.Read("TST/TRADUCAO.TXT"), "anterior");
  }
  EXPECT_FALSE(std::filesystem::exists(work));
  EXPECT_FALSE(std::filesystem::exists(WorkFolderName(folder, "velho", child)));
}

// A signal that would end the process, come while the files are written,
// is taken by the import: done, the import reports success; refused, it
// says which translation stands. Either way the process is not killed
// after the fact with nothing said.
TEST(TranslationFolderTest, ASignalWhileWritingLeavesTheOutcomeToReport) {
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigset_t previous;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &term, &previous), 0);
  auto pending = [] {
    sigset_t set;
    sigpending(&set);
    return sigismember(&set, SIGTERM) == 1;
  };
  TempDir out;
  const std::filesystem::path folder = out.path() / "TST";
  const FolderFiles files = {{"VELHO.DAT", std::string(4096, 'x')},
                             {"TRADUCAO.TXT", "nome=X"}};

  ASSERT_EQ(raise(SIGTERM), 0);
  ASSERT_TRUE(pending());
  EXPECT_NO_THROW(WriteTranslationFolder(folder, files));
  EXPECT_FALSE(pending()) << "taken by the import";
  EXPECT_EQ(out.Read("TST/TRADUCAO.TXT"), "nome=X");

  ASSERT_EQ(raise(SIGTERM), 0);
  std::string said;
  {
    testing::ScopedFileSizeLimit full_disk(1024);
    try {
      WriteTranslationFolder(folder, files);
    } catch (const ImportError& refusal) {
      said = refusal.message;
    }
  }
  EXPECT_FALSE(pending()) << "taken by the import";
  EXPECT_NE(said.find("; a tradução anterior continua em " + folder.string()),
            std::string::npos)
      << said;
  EXPECT_EQ(out.Read("TST/TRADUCAO.TXT"), "nome=X");
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, &previous, nullptr), 0);
}

// The checksum one bit at a time, as its definition reads.
std::uint32_t BitByBitChecksum(std::string_view bytes) {
  std::uint32_t c = ~0u;
  for (const char byte : bytes) {
    c ^= static_cast<unsigned char>(byte);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

// Every length and start around the sizes where the checksum changes its
// way of working (8-byte steps, 16-byte blocks, 64-byte lanes), in one
// piece and in two.
TEST(DataChecksumTest, AgreesWithItsDefinitionWhateverTheLengthAndSplit) {
  std::string bytes(70000, '\0');
  std::uint32_t seed = 12345;
  for (char& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<char>(seed >> 16);
  }
  const std::string_view all = bytes;
  for (std::size_t start : {0, 1, 7, 15}) {
    for (std::size_t length = 0; length <= 300; ++length) {
      const std::string_view piece = all.substr(start, length);
      ASSERT_EQ(DataChecksum(piece), BitByBitChecksum(piece))
          << start << "+" << length;
    }
    const std::string_view large = all.substr(start, 65537);
    const std::uint32_t whole = BitByBitChecksum(large);
    ASSERT_EQ(DataChecksum(large), whole) << start;
    for (std::size_t split : {1, 63, 64, 100, 4096, 65536}) {
      EXPECT_EQ(DataChecksum(large.substr(split),
                             DataChecksum(large.substr(0, split))),
                whole)
          << start << " split at " << split;
    }
  }
}

// The import records each data file's size and checksum; a folder whose
// files differ from the record is refused, naming the file, and one
// written before the record was kept is read as before.
TEST(TranslationFolderTest, FilesThatDifferFromTheRecordAreRefused) {
  // CRC-32's check value, whole and in two pieces.
  EXPECT_EQ(DataChecksum("123456789"), 0xCBF43926u);
  EXPECT_EQ(DataChecksum("6789", DataChecksum("12345")), 0xCBF43926u);
  TempDir source;
  const std::string bible = Zefania(Canon());
  const struct {
    const char* name;
    std::function<void(const TempDir&)> damage;
    const char* refusal;  // the start of the error; empty when loaded
  } cases[] = {
      {"as imported", [](const TempDir&) {}, ""},
      {"cut by one byte",
       [](const TempDir& out) {
         const std::string text = out.Read("TST/NOVO.DAT");
         out.Write("TST/NOVO.DAT", text.substr(0, text.size() - 1));
       },
       "NOVO.DAT: o arquivo tem"},
      {"a NUL in place of a byte",
       [](const TempDir& out) {
         std::string text = out.Read("TST/NOVO.DAT");
         text[text.size() / 2] = '\0';
         out.Write("TST/NOVO.DAT", text);
       },
       "NOVO.DAT: o conteúdo do arquivo não é o que a importação gravou"},
      {"captions recoded to UTF-8",
       [](const TempDir& out) {
         std::string text = out.Read("TST/VELHO.IDX");
         for (std::size_t at = 0;
              (at = text.find('\xEA', at)) != std::string::npos; at += 2) {
           text.replace(at, 1, "\xC3\xAA");
         }
         out.Write("TST/VELHO.IDX", text);
       },
       "VELHO.IDX: o arquivo tem"},
      {"written before the record, cut by one byte",
       [](const TempDir& out) {
         out.Write("TST/TRADUCAO.TXT", "nome=Velha\r\nabreviatura=V\r\n");
         const std::string text = out.Read("TST/NOVO.DAT");
         out.Write("TST/NOVO.DAT", text.substr(0, text.size() - 1));
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir out;
    TranslationImportOptions options;
    options.input = source.Write("b.xml", bible);
    options.folder = out.path() / "TST";
    ASSERT_TRUE(ImportTranslation(options).ok);
    c.damage(out);
    const TranslationLoad load =
        LoadTranslation(options.folder, WordingLoad::kWithout);
    if (*c.refusal == '\0') {
      EXPECT_TRUE(load.translation.has_value()) << load.error;
    } else {
      EXPECT_FALSE(load.translation.has_value());
      EXPECT_EQ(load.error.bytes().rfind(c.refusal, 0), 0u) << load.error;
    }
  }
}

}  // namespace
}  // namespace orvalia
