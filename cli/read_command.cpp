// `orvalia ler REFERÊNCIA...`: prints the passages, each chapter's heading
// followed by the verses asked for, passages apart by an empty line.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "scripture/bible_reference.h"
#include "scripture/chapter.h"
#include "scripture/chapter_text.h"
#include "scripture/chapter_verses.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia::cli {
namespace {

// Printed for --help or -h given among the arguments of `ler`, before any data is loaded.
constexpr Utf8View kReadHelp =
    "Uso: orvalia ler [--dados PASTA | --traducao ABREV] [--cru] "
    "REFERÊNCIA...\n"
    "\n"
    "Mostra os versículos das referências, cada capítulo com seu título.\n"
    "Formas aceitas: \"Jo 3:16\", \"João 3.16-18\", \"jo 3,16\", \"Sl 23\", "
    "\"1 Co 13\",\n"
    "\"1Co 13:4-7\", \"I Coríntios 13:4\", \"1ª Co 13\", \"João 3 16\",\n"
    "\"Gn 1:1-2:3\", \"Sl 23-24\", \"Rute\"; várias de uma vez, separadas\n"
    "por espaço ou ponto e vírgula. O livro vai por extenso ou abreviado (Gn, "
    "Êx,\n"
    "... Ap), sem importar maiúsculas, espaço após o número ou ponto final; "
    "os\n"
    "acentos só contam onde distinguem dois livros (Jo é João, Jó é Jó).\n"
    "\n"
    "  --dados PASTA     lê NOVO.DAT e VELHO.DAT dessa pasta\n"
    "  --traducao ABREV  lê a tradução importada ou instalada dessa "
    "abreviatura\n"
    "                    (sem distinguir maiúsculas)\n"
    "  --cru             caracteres de controle do texto tal como estão, só\n"
    "                    quando a saída não é um terminal\n"
    "\n"
    "Saída: 0 quando algo foi mostrado, 1 quando nada, 2 em erro.\n";

// The chapters read so far, each once, split into verses.
class ChapterCache {
 public:
  // Holds a reference: `files` must outlive the cache, as in RunRead, where the files are declared
  // first.
  explicit ChapterCache(const TestamentFiles& files) : files_(files) {}

  // Each testament and chapter pair is read and split once. Parsing and printing both call this,
  // so a chapter used by both is read from the file only once.
  const ChapterVerses& Get(Testament t, ChapterIndex chapter) {
    const auto key = std::make_pair(t, chapter);
    auto found = chapters_.find(key);
    if (found == chapters_.end()) {
      // The whole chapter, however long: the terminal has no view to fit.
      Chapter read = ReadWholeChapter(files_, t, chapter);
      // The entry goes into the map before it is split, because the verses are views into `bytes`.
      // Splitting the local string would leave them pointing at a string that is moved from. Map
      // nodes do not move, so the views stay valid while other chapters are added.
      Entry entry;
      entry.read = read.read;
      entry.bytes = std::move(read.text);
      found = chapters_.emplace(key, std::move(entry)).first;
      found->second.verses = SplitChapter(found->second.bytes);
    }
    return found->second.verses;
  }

  // False when the chapter's bytes could not all be read (the file ends
  // inside it, or shrank since it was opened).
  bool Readable(Testament t, ChapterIndex chapter) {
    // Creates the entry if needed, so at() below always finds it.
    Get(t, chapter);
    return chapters_.at(std::make_pair(t, chapter)).read == ChapterRead::kWhole;
  }

 private:
  struct Entry {
    // kNoFile until the entry is filled from ReadWholeChapter.
    ChapterRead read = ChapterRead::kNoFile;
    std::string bytes;
    ChapterVerses verses;  // views into bytes
  };
  const TestamentFiles& files_;
  std::map<std::pair<Testament, ChapterIndex>, Entry> chapters_;
};

// Prints one passage; false when none of its verses is in the data.
bool PrintPassage(const Passage& passage, ChapterCache& chapters, Output& out) {
  // True once any verse of any chapter of the passage has been printed.
  bool printed = false;
  for (int c = passage.first_chapter; c <= passage.last_chapter; ++c) {
    const ChapterVerses& verses =
        chapters.Get(passage.book->testament, passage.ChapterIndexOf(c));
    // Only the first chapter starts at first_verse; the others start at 0, so every verse numbered
    // 0 or more is taken.
    const int from = c == passage.first_chapter ? passage.first_verse : 0;
    // For example, with first chapter 1, first verse 1, last chapter 2 and last verse 3, chapter 1
    // runs from 1 to its last verse and chapter 2 from 0 to 3. A last verse of kWholeChapter takes
    // the chapter to its end.
    const int to =
        c == passage.last_chapter && passage.last_verse != kWholeChapter
            ? passage.last_verse
            : verses.LastNumber();
    // The heading is written only before the chapter's first verse in range, so a chapter with
    // none in range prints nothing.
    bool heading = false;
    for (const VerseLine& verse : verses.verses) {
      if (verse.number < from || verse.number > to) continue;
      if (!heading) {
        out.Latin1(verses.heading);
        out.Utf8("\n");
        heading = true;
      }
      out.Latin1(verse.line);
      out.Utf8("\n");
      printed = true;
    }
  }
  return printed;
}

}  // namespace

// Gathers the references and data options, loads the translation, and checks that every chapter
// asked for can be read before anything is printed, so that an error leaves standard output empty.
int RunRead(const Arguments& arguments, const UserEnvironment& env) {
  DataChoice data;
  data.user = env;
  bool raw = false;
  std::string references;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string_view argument = arguments[i];
    // A lone "-" is not an option and is taken as part of a reference; after "--", every argument
    // is.
    if (!options_end && argument.starts_with("-") && argument.size() > 1) {
      bool error = false;
      if (argument == "--") {
        options_end = true;
        ++i;
        continue;
      }
      if (argument == "--help" || argument == "-h") {
        Output out(stdout);
        out.Utf8(kReadHelp);
        return kFound;
      }
      // TakeDataOption moves i past the option and its value itself.
      if (TakeDataOption(arguments, i, data, error)) {
        if (error) return kError;
        continue;
      }
      if (argument == kRawOption) {
        raw = true;
        ++i;
        continue;
      }
      ReportError("opção desconhecida: "_latin1 +
                  ArgumentToLatin1(Utf8View(argument)).value_or("?") +
                  " (veja orvalia ler --help)");
      return kError;
    }
    // The arguments are joined with spaces into one string for the parser, so "Jo" "3:16" and "Jo
    // 3:16" give the same reference.
    const std::optional<std::string> latin1 =
        ArgumentToLatin1(Utf8View(argument));
    if (!latin1) {
      ReportError(
          "a referência contém caracteres que não existem no texto"_latin1);
      return kError;
    }
    if (!references.empty()) references += ' ';
    references += *latin1;
    ++i;
  }
  if (references.empty()) {
    ReportError("falta a referência (veja orvalia ler --help)"_latin1);
    return kError;
  }

  const std::optional<LoadedTranslation> translation =
      LoadTranslationToRead(data);
  if (!translation) return kError;
  TestamentFiles files;
  OpenTestamentFiles(files, *translation);
  ChapterCache chapters(files);
  // The parser asks for each chapter's last verse number, which reads chapters into the cache. It
  // gets 0 when that testament's file did not open, and the open check below reports that file.
  const ReferenceParse parse =
      ParseReferences(references, [&](Testament t, ChapterIndex chapter) {
        return files.IsOpen(t) ? chapters.Get(t, chapter).LastNumber() : 0;
      });
  if (parse.refused) {
    ReportError(TerminalRefusalMessage(parse.refusal));
    return kError;
  }
  for (const Passage& passage : parse.passages) {
    const Testament t = passage.book->testament;
    const Latin1Text path =
        Latin1FromUtf8(FileNameText(translation->folder / TextFileName(t)));
    if (!files.IsOpen(t)) {
      ReportError("não foi possível abrir "_latin1 + path.str());
      return kError;
    }
    // Every chapter of every passage is checked, so a file that ends early is reported before any
    // output.
    for (int c = passage.first_chapter; c <= passage.last_chapter; ++c) {
      if (!chapters.Readable(t, passage.ChapterIndexOf(c))) {
        ReportError(std::string(passage.book->caption_name) + " " +
                    std::to_string(c) + " não pôde ser lido de "_latin1 +
                    path.str());
        return kError;
      }
    }
  }
  Output out(stdout, ControlsFor(stdout, raw));
  bool printed = false;
  for (std::size_t k = 0; k < parse.passages.size(); ++k) {
    // A blank line separates passages only after something has been printed: when the first
    // passage prints nothing and the second does, no blank line comes first.
    if (k > 0 && printed) out.Utf8("\n");
    printed = PrintPassage(parse.passages[k], chapters, out) || printed;
  }
  // Status 1 when the references parsed but none of their verses is in the data.
  return printed ? kFound : kNothingFound;
}

}  // namespace orvalia::cli
