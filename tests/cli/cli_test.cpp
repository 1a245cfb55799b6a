// The command line as a user runs it: the orvalia-cli process on the real
// data, its output checked against the data files read here line by line,
// its exit statuses, and what it loads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scripture/chapter_list.h"
#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "tests/support/damaged_program_data.h"
#include "tests/support/temp_dir.h"
#include "translation/translation_catalogue.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

const std::filesystem::path kData = ORVALIA_DATA_DIR;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Quote(std::string_view s) {
  std::string quoted = "'";
  for (char c : s) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Whether `arguments` say where the data is.
bool NamesItsData(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const auto& a) {
    return a.starts_with("--dados") || a.starts_with("--traducao");
  });
}

// Runs orvalia-cli with `arguments` in `folder`; `environment` goes before
// the command ("NAME=value ..."). A subcommand run in the build's data
// folder that does not say where its data is names that folder as a user
// must (--dados .).
Result RunCli(std::vector<std::string> arguments,
              const std::filesystem::path& folder = kData,
              const std::string& environment = "") {
  const bool subcommand =
      !arguments.empty() && (arguments[0] == "ler" || arguments[0] == "buscar");
  if (folder == kData && subcommand && !NamesItsData(arguments)) {
    arguments.insert(arguments.begin() + 1, {"--dados", "."});
  }
  testing::TempDir scratch;
  std::string command = "cd " + Quote(folder.string()) + " && " + environment +
                        " " + Quote(ORVALIA_CLI);
  for (const std::string& argument : arguments)
    command += " " + Quote(argument);
  command += " 2>" + Quote((scratch.path() / "err").string());
  Result result;
  std::FILE* pipe = popen(command.c_str(), "r");
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) {
    result.out.append(block, got);
  }
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = ReadFile(scratch.path() / "err");
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A testament file as lines without line ends, each marked as a chapter's
// heading or not: the headings are the captions of the caption file, met in
// their order.
struct DataLine {
  std::string text;  // Latin-1
  bool heading;
};

std::vector<DataLine> DataLines(const char* name) {
  const std::string text_file = std::string(name) + ".DAT";
  const std::string caption_file = std::string(name) + ".IDX";
  std::vector<std::string> captions = Lines(ReadFile(kData / caption_file));
  for (std::string& caption : captions) {
    if (!caption.empty() && caption.back() == '\r') caption.pop_back();
  }
  std::vector<DataLine> lines;
  std::size_t next_caption = 0;
  for (std::string line : Lines(ReadFile(kData / text_file))) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool heading =
        next_caption < captions.size() && line == captions[next_caption];
    if (heading) ++next_caption;
    lines.push_back({line, heading});
  }
  EXPECT_EQ(next_caption, captions.size()) << name;
  return lines;
}

// What `buscar` must list, found by a plain scan: "Livro C:V texto" for each
// verse whose text holds the term.
std::vector<std::string> ExpectedListing(const std::vector<const char*>& files,
                                         const std::string& term_utf8,
                                         bool folded) {
  std::string term = Latin1FromUtf8(Utf8View(term_utf8)).str();
  if (folded) FoldForSearch(term.data());
  std::vector<std::string> listing;
  for (const char* name : files) {
    std::string heading;
    for (const auto& [line, is_heading] : DataLines(name)) {
      if (is_heading) {
        heading = line;
        continue;
      }
      const std::size_t space = line.find(' ');
      std::string text = line.substr(space + 1);
      if (folded) FoldForSearch(text.data());
      if (text.find(term) == std::string::npos) continue;
      listing.push_back(Utf8FromLatin1(heading + ":" + line).bytes());
    }
  }
  return listing;
}

// The lines of chapter `heading` whose verse numbers are in [from, to].
std::vector<std::string> ExpectedVerses(const char* file,
                                        const std::string& heading_utf8,
                                        int from, int to) {
  std::vector<std::string> verses;
  bool inside = false;
  for (const auto& [line, is_heading] : DataLines(file)) {
    if (is_heading) {
      inside = Utf8FromLatin1(line).bytes() == heading_utf8;
      continue;
    }
    const int number = std::stoi(line);
    if (inside && number >= from && number <= to) {
      verses.push_back(Utf8FromLatin1(line).bytes());
    }
  }
  return verses;
}

std::vector<std::string> Join(
    std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(CliReadTest, PrintsTheVerseWithItsChapterHeading) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{
           {"ler", "jo", "3:16"}, {"ler", "Jo 3:16"}, {"ler", "João 3.16"}}) {
    const Result r = RunCli(arguments);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out),
              Join({{"João 3"}, ExpectedVerses("NOVO", "João 3", 16, 16)}));
    EXPECT_EQ(r.err, "");
  }
}

TEST(CliReadTest, PrintsSeveralPassagesAcrossChapters) {
  const Result r = RunCli({"ler", "Sl 23", "1Co 13:4-7", "Gn 1:30-2:3"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> expected =
      Join({{"Salmos 23"},
            ExpectedVerses("VELHO", "Salmos 23", 1, 999),
            {"", "1 Coríntios 13"},
            ExpectedVerses("NOVO", "1 Coríntios 13", 4, 7),
            {"", "Gênesis 1"},
            ExpectedVerses("VELHO", "Gênesis 1", 30, 999),
            {"Gênesis 2"},
            ExpectedVerses("VELHO", "Gênesis 2", 1, 3)});
  EXPECT_EQ(Lines(r.out), expected);
  EXPECT_EQ(ExpectedVerses("NOVO", "1 Coríntios 13", 4, 7).size(), 4u);
}

TEST(CliReadTest, RefusesWithOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"ler", "Jo", "30:1"},
       "orvalia: referência não reconhecida: 'Jo 30:1' (João tem 21 "
       "capítulos)\n"},
      {{"ler", "Jo 3:99"},
       "orvalia: referência não reconhecida: 'Jo 3:99' (João 3 tem 36 "
       "versículos)\n"},
      {{"ler", "Jo 3:16", "Xy 1"},
       "orvalia: referência não reconhecida: 'Xy 1' (livro 'Xy' "
       "desconhecido)\n"},
      {{"ler"}, "orvalia: falta a referência (veja orvalia ler --help)\n"},
      {{"ler", "Jo 3:16", "--dados", "/nenhuma/pasta"},
       "orvalia: a tradução em /nenhuma/pasta não pode ser usada: a pasta "
       "não existe\n"},
      {{"ler", "--x"},
       "orvalia: opção desconhecida: --x (veja orvalia ler --help)\n"},
      {{"ler", "Jo 3:16 ★"},
       "orvalia: a referência contém caracteres que não existem no texto\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const Result r = RunCli(c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

TEST(CliSearchTest, ListsWhatAPlainScanOfTheDataFinds) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<const char*> files;
    const char* term;
    bool folded;
  } cases[] = {
      {{"buscar", "Melquisedeque"}, {"VELHO", "NOVO"}, "Melquisedeque", false},
      {{"buscar", "-i", "coracao"}, {"VELHO", "NOVO"}, "coracao", true},
      {{"buscar", "CORAÇÃO", "-i", "--velho"}, {"VELHO"}, "coração", true},
      {{"buscar", "--novo", "amor", "de", "Deus"},
       {"NOVO"},
       "amor de Deus",
       false},
      {{"buscar", "--novo", "--cor=nunca", "Jesus"}, {"NOVO"}, "Jesus", false},
      // Pasted forms read as the program's fields read them.
      {{"buscar", "--novo", "filho de\u00A0Deus"},
       {"NOVO"},
       "filho de Deus",
       false},
      {{"buscar", "--velho", "corac\u0327a\u0303o"},
       {"VELHO"},
       "coração",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    const std::vector<std::string> expected =
        ExpectedListing(c.files, c.term, c.folded);
    ASSERT_FALSE(expected.empty());
    const Result r = RunCli(c.arguments);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), expected);

    std::vector<std::string> count_arguments = c.arguments;
    count_arguments.push_back("-c");
    EXPECT_EQ(RunCli(count_arguments).out,
              std::to_string(expected.size()) + "\n");
  }
  // Far more than the dialog's 3000 hits, through the last chapters.
  EXPECT_GT(ExpectedListing({"VELHO", "NOVO"}, "de", false).size(), 20000u);
  EXPECT_EQ(
      RunCli({"buscar", "-c", "de"}).out,
      std::to_string(ExpectedListing({"VELHO", "NOVO"}, "de", false).size()) +
          "\n");
}

TEST(CliSearchTest, HighlightsEveryMatchWhenAsked) {
  const Result r =
      RunCli({"buscar", "--novo", "--cor=sempre", "-i", "melquisedeque"});
  ASSERT_EQ(r.status, 0);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("\x1b[01;31m\x1b[KMelquisedeque\x1b[m\x1b[K"),
              std::string::npos)
        << line;
  }
  // Not a terminal: no colour by default.
  EXPECT_EQ(RunCli({"buscar", "--novo", "Melquisedeque"}).out.find('\x1b'),
            std::string::npos);
}

TEST(CliTest, ExitStatusesAsGrepHas) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // nullptr: anything not empty
    const char* err;
  } cases[] = {
      {{"buscar", "xyzzyqq"}, 1, "", ""},
      {{"buscar", "-c", "xyzzyqq"}, 1, "0\n", ""},
      {{"buscar", "-i", "deus"}, 0, nullptr, ""},
      {{"buscar"},
       2,
       "",
       "orvalia: falta o termo (veja orvalia buscar --help)\n"},
      {{"buscar", "--cor=talvez", "x"},
       2,
       "",
       "orvalia: --cor aceita auto, sempre ou nunca\n"},
      {{"buscar", "-x", "deus"},
       2,
       "",
       "orvalia: opção desconhecida: -x (veja orvalia buscar --help)\n"},
      {{"buscar", "a\nb"},
       2,
       "",
       "orvalia: o termo não pode ter quebras de linha nem tabulações\n"},
      {{"buscar", "€"},
       2,
       "",
       "orvalia: o termo contém caracteres que não existem no texto\n"},
      {{"buscar", "--dados", "/nenhuma/pasta", "deus"},
       2,
       "",
       "orvalia: a tradução em /nenhuma/pasta não pode ser usada: a pasta "
       "não existe\n"},
      {{}, 2, "", "orvalia: falta o subcomando (veja orvalia --help)\n"},
      {{"abrir"},
       2,
       "",
       "orvalia: subcomando desconhecido: 'abrir' (veja orvalia --help)\n"},
      {{"--help"}, 0, nullptr, ""},
      {{"ler", "--help"}, 0, nullptr, ""},
      {{"buscar", "-h"}, 0, nullptr, ""},
      {{"--version"}, 0, "orvalia " ORVALIA_VERSION "\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    const Result r = RunCli(c.arguments);
    EXPECT_EQ(r.status, c.status);
    if (c.out != nullptr) {
      EXPECT_EQ(r.out, c.out);
    } else {
      EXPECT_FALSE(r.out.empty());
    }
    EXPECT_EQ(r.err, c.err);
  }
}

// Data files planted in a shared folder are never read unless the user
// names that folder: the data is the one given, else the installed one
// (none beside the build's executable).
TEST(CliTest, ReadsTheWorkingFolderOnlyWhenNamed) {
  testing::TempDir planted;
  for (const char* name : {"NOVO.DAT", "VELHO.DAT", "NOVO.IDX", "VELHO.IDX"}) {
    std::filesystem::copy_file(kData / name, planted.path() / name);
  }
  planted.Write("TRADUCAO.TXT",
                "nome=Plantada\r\nabreviatura=BLIVRE\r\ncredito=\r\n");
  const std::string not_found = "indique a pasta deles com --dados PASTA";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string said;  // in the errors; empty for none
  } cases[] = {
      {{"ler", "Ap 22:21"}, 2, not_found},
      {{"buscar", "-c", "Deus"}, 2, not_found},
      {{"buscar", "Deus"}, 2, not_found},
      {{"ler", "--traducao", "blivre", "Ap 22:21"},
       2,
       "tradução 'blivre' não encontrada (não há nenhuma)"},
      {{"ler", "--dados", ".", "Ap 22:21"}, 0, ""},
      {{"buscar", "--dados=.", "-c", "Deus"}, 0, ""},
      {{"ler", "--dados", kData.string(), "Ap 22:21"}, 0, ""},
  };
  testing::TempDir empty_home;
  const std::string environment =
      "XDG_DATA_HOME=" + Quote(empty_home.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const Result r = RunCli(c.arguments, planted.path(), environment);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.said.empty()) {
      EXPECT_EQ(r.err, "");
      EXPECT_FALSE(r.out.empty());
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
  }
}

// A data folder whose files disagree is refused whole, with one line
// naming the folder, the file and the reason: nothing of it is listed
// under references its tables would get wrong, nor counted. A search of
// one testament reads and checks that testament's files alone: the other
// one's damage cannot place its verses wrong.
TEST(CliTest, DamagedOrSpecialDataFilesAreRefusedNotHangs) {
  const std::string novo = ReadFile(kData / "NOVO.DAT");
  const std::string velho = ReadFile(kData / "VELHO.DAT");
  const struct {
    const char* name;
    std::function<void(testing::TempDir&)> damage;
    const char* reason;
    const char* damaged;  // the testament's option
  } cases[] = {
      {"NewTestamentCut",
       [&](testing::TempDir& d) {
         d.Write("NOVO.DAT", novo.substr(0, novo.find("Mateus 2") + 200));
       },
       "NOVO.DAT: o capítulo \"Mateus 3\" não foi encontrado na ordem",
       "--novo"},
      {"OldTestamentAFifo",
       [](testing::TempDir& d) {
         std::filesystem::remove(d.path() / "VELHO.DAT");
         ASSERT_EQ(mkfifo((d.path() / "VELHO.DAT").c_str(), 0600), 0);
       },
       "VELHO.DAT: não é um arquivo comum que se possa ler", "--velho"},
      {"OldIndexOfRandomBytes",
       [](testing::TempDir& d) {
         std::string bytes;
         for (int i = 0; i < 929; ++i) {
           bytes += std::string(1, static_cast<char>(0x80 + i % 97)) + "\r\n";
         }
         d.Write("VELHO.IDX", bytes);
       },
       "VELHO.DAT: o capítulo", "--velho"},
      {"OldTestamentShifted",
       [&](testing::TempDir& d) { d.Write("VELHO.DAT", "x" + velho); },
       "VELHO.DAT: o capítulo \"Gênesis 1\" não começa o arquivo", "--velho"},
      {"OldTestamentsLastChapterTooLong",
       [&](testing::TempDir& d) {
         d.Write("VELHO.DAT", velho + "1 " + std::string(10000, 'a') + "\r\n");
       },
       "VELHO.DAT: o último capítulo tem mais de 10000 bytes", "--velho"},
      {"NoCaptionFiles",
       [](testing::TempDir& d) {
         std::filesystem::remove(d.path() / "NOVO.IDX");
       },
       "NOVO.IDX: o arquivo não existe", "--novo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir data;
    for (const char* name :
         {"NOVO.DAT", "VELHO.DAT", "NOVO.IDX", "VELHO.IDX"}) {
      std::filesystem::copy_file(kData / name, data.path() / name);
    }
    c.damage(data);
    const std::string folder = data.path().string();
    const std::string said =
        "orvalia: a tradução em " + folder + " não pode ser usada: ";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"ler", "--dados", folder, "Mt 1:1"},
          std::vector<std::string>{"buscar", "--dados", folder, "Deus"},
          std::vector<std::string>{"buscar", "-c", "--dados", folder, "Deus"},
          std::vector<std::string>{"buscar", c.damaged, "--dados", folder,
                                   "Deus"},
          std::vector<std::string>{"buscar", c.damaged, "-ci", "--dados",
                                   folder, "Deus"}}) {
      const Result r = RunCli(arguments, kData, "timeout 10");
      EXPECT_EQ(r.status, 2) << arguments[1];
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(r.err.starts_with(said + c.reason)) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    const std::string other =
        std::string_view(c.damaged) == "--novo" ? "--velho" : "--novo";
    for (const char* count : {"-c", "-ci"}) {
      const Result good = RunCli({"buscar", other, count, "Deus"});
      const Result r =
          RunCli({"buscar", other, count, "--dados", folder, "Deus"}, kData,
                 "timeout 10");
      EXPECT_EQ(r.status, 0) << other << " " << r.err;
      EXPECT_EQ(r.out, good.out) << other;
    }
  }
}

// Output that cannot be written is an error, as grep makes it; a reader
// that goes away ends the command quietly.
TEST(CliTest, WriteErrorsAreStatusTwoAndAClosedPipeIsQuiet) {
  testing::TempDir scratch;
  const std::string err = (scratch.path() / "err").string();
  // Runs `arguments` with its output sent on by `then` (a redirection or a
  // pipe); the shell's status of the command itself.
  auto run = [&](const std::string& arguments, const std::string& then) {
    const std::string command = "cd " + Quote(kData.string()) + " && { " +
                                Quote(ORVALIA_CLI) + " " + arguments + " 2>" +
                                Quote(err) + "; echo $? >" +
                                Quote(err + ".status") + "; } " + then;
    std::system(command.c_str());
    return std::stoi(ReadFile(err + ".status"));
  };
  for (const char* arguments :
       {"ler --dados . 'Jo 3:16'", "buscar --dados . -c de",
        "buscar --dados . de"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(run(arguments, ">/dev/full"), 2);
    EXPECT_TRUE(
        ReadFile(err).starts_with("orvalia: erro ao escrever a saída: "))
        << ReadFile(err);
  }
  // Far more than a pipe holds, of which one line is read: the command
  // ends by the pipe's signal, or with 2 where that signal is ignored,
  // saying nothing either way.
  const int piped = run("buscar --dados . de", "| head -n 1 >/dev/null");
  EXPECT_TRUE(piped == 128 + SIGPIPE || piped == 2) << piped;
  EXPECT_EQ(ReadFile(err), "");
}

// A translation folder as the import leaves one, every chapter with two
// made-up verses: "1 Texto <word> de <caption>" and "2 Fim.".
void WriteTranslation(const testing::TempDir& root, const std::string& name,
                      const std::string& abbreviation,
                      const std::string& word) {
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    std::string text;
    std::string captions;
    for (ChapterIndex c = 0; c < ChapterCount(t); ++c) {
      const std::string caption = FallbackCaption(t, c);
      captions += caption + "\r\n";
      text +=
          caption + "\r\n1 Texto " + word + " de " + caption + "\r\n2 Fim.\r\n";
    }
    root.Write(name + "/" + TextFileName(t), text);
    root.Write(name + "/" + CaptionFileName(t), captions);
  }
  root.Write(name + "/TRADUCAO.TXT", "nome=Teste " + abbreviation +
                                         "\r\nabreviatura=" + abbreviation +
                                         "\r\ncredito=\r\n");
}

TEST(CliTest, ReadsTheTranslationNamedByItsAbbreviation) {
  testing::TempDir data_home;
  testing::TempDir elsewhere;
  // Listed by folder name; abbreviations match whatever their case.
  WriteTranslation(data_home, "orvalia/traducoes/outra", "OUTRA-2", "alheio");
  WriteTranslation(data_home, "orvalia/traducoes/minha", "Tst", "inventado");
  // An import killed midway: a hidden work folder, never a translation.
  WriteTranslation(data_home, "orvalia/traducoes/.minha.novo-1", "VELHA",
                   "meio");
  const std::string environment =
      "XDG_DATA_HOME=" + Quote(data_home.path().string());
  const struct {
    std::vector<std::string> arguments;
    std::filesystem::path folder;
    int status;
    std::string out;
    const char* err;
  } cases[] = {
      {{"ler", "--traducao", "tst", "Rt 2"},
       elsewhere.path(),
       0,
       "Rute 2\n1 Texto inventado de Rute 2\n2 Fim.\n",
       ""},
      {{"buscar", "--traducao=TST", "inventado de Rute 2"},
       elsewhere.path(),
       0,
       "Rute 2:1 Texto inventado de Rute 2\n",
       ""},
      {{"buscar", "-c", "--traducao", "outra-2", "Texto alheio"},
       elsewhere.path(),
       0,
       "1189\n",
       ""},
      // The data in the working folder is none of them.
      {{"buscar", "--traducao", "Blivre", "-c", "Melquisedeque"},
       kData,
       2,
       "",
       "orvalia: tradução 'Blivre' não encontrada (há: Tst, OUTRA-2)\n"},
      {{"ler", "--traducao", "XYZ", "Rt 2"},
       kData,
       2,
       "",
       "orvalia: tradução 'XYZ' não encontrada (há: Tst, OUTRA-2)\n"},
      {{"ler", "--traducao", "XYZ", "Rt 2"},
       elsewhere.path(),
       2,
       "",
       "orvalia: tradução 'XYZ' não encontrada (há: Tst, OUTRA-2)\n"},
      // Started in one of them: listed once.
      {{"ler", "--traducao", "XYZ", "Rt 2"},
       data_home.path() / "orvalia/traducoes/minha",
       2,
       "",
       "orvalia: tradução 'XYZ' não encontrada (há: Tst, OUTRA-2)\n"},
      {{"ler", "--traducao", "TST", "--dados", kData.string(), "Rt 2"},
       kData,
       2,
       "",
       "orvalia: as opções --dados e --traducao não vão juntas\n"},
      {{"buscar", "x", "--traducao"},
       kData,
       2,
       "",
       "orvalia: a opção --traducao precisa de uma abreviatura\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2]);
    const Result r = RunCli(c.arguments, c.folder, environment);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// True when `text` holds a control byte other than the line ends the
// command writes itself (and, in UTF-8, no C1 character).
bool HoldsControls(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      return true;
    }
  }
  return false;
}

// A hostile data folder, file name or argument: what reaches the terminal
// shows its control characters; raw text only when asked for and not to a
// terminal (the tests' output is a pipe).
TEST(CliTest, ControlCharactersReachNoTerminal) {
  testing::TempDir root;
  // ESC clearing the screen, C1 CSI and DEL in every verse; an OSC that
  // retitles the window in Rute 2's heading.
  WriteTranslation(root, "t", "T", "\x1b[2J\x9b\x7f");
  const std::string heading = "Rute\x1b]0;t\x07 2";
  for (const char* file : {"t/VELHO.DAT", "t/VELHO.IDX"}) {
    std::string bytes = root.Read(file);
    for (std::size_t at = 0;
         (at = bytes.find("Rute 2\r", at)) != std::string::npos;) {
      bytes.replace(at, 6, heading);
      at += heading.size();
    }
    root.Write(file, bytes);
  }
  const std::string folder = (root.path() / "t").string();
  const std::string verse =
      "1 Texto \\x1b[2J\\x9b\\x7f de Rute\\x1b]0;t\\x07 2";
  const std::string raw_verse =
      "1 Texto \x1b[2J\xc2\x9b\x7f de Rute\x1b]0;t\x07 2";
  const struct {
    std::vector<std::string> arguments;
    std::string out;  // a part of the output
  } cases[] = {
      {{"ler", "--dados", folder, "Rt 2:1"},
       "Rute\\x1b]0;t\\x07 2\n" + verse + "\n"},
      {{"buscar", "--dados", folder, "Texto"}, "Rute 2:" + verse + "\n"},
      {{"buscar", "--cor=sempre", "--dados", folder, "Texto"}, "\\x9b"},
      {{"ler", "--cru", "--dados", folder, "Rt 2:1"}, raw_verse},
      {{"buscar", "--cru", "--dados", folder, "Texto"}, raw_verse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const Result r = RunCli(c.arguments);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out.substr(0, 200);
    const bool raw = c.arguments[1] == "--cru";
    if (!raw) {
      // The colour escapes are the command's own, not the data's.
      std::string out = r.out;
      for (const std::string_view own : {"\x1b[01;31m\x1b[K", "\x1b[m\x1b[K"}) {
        for (std::size_t at; (at = out.find(own)) != std::string::npos;) {
          out.erase(at, own.size());
        }
      }
      EXPECT_FALSE(HoldsControls(out)) << out.substr(0, 200);
    }
  }
  // Arguments and file names echoed in errors: a file name shows its
  // controls, an argument read as text has none left.
  const std::string missing = (root.path() / "n\x1b[2J\xc2\x9b").string();
  const struct {
    std::vector<std::string> arguments;
    std::string err;  // a part of the message
  } errors[] = {
      {{"ler", "--dados", missing, "Jo 3:16"}, "n\\x1b[2J\\x9b"},
      {{"buscar", "--dados", missing, "x"}, "n\\x1b[2J\\x9b"},
      {{"ler", "--x\x1b[2J"}, "--x[2J"},
      {{"buscar", "--x\x07\xc2\x9b"}, "--x"},
      {{"ler", "--traducao", "\x1b]0;t\x07", "Jo 3:16"}, "']0;t'"},
      {{"ler", "--dados", folder, "Xy\x1b[2J 1"}, "Xy[2J"},
      {{"\x1b[2J"}, "'[2J'"},
  };
  for (const auto& c : errors) {
    SCOPED_TRACE(c.err);
    const Result r = RunCli(c.arguments, root.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(HoldsControls(r.err)) << r.err;
  }
}

// A folder whose description records its files, one of them changed since
// (a NUL in place of a byte): every command refuses it, naming the file.
TEST(CliTest, AFolderThatDiffersFromItsRecordIsRefused) {
  testing::TempDir root;
  WriteTranslation(root, "t", "T", "palavra");
  std::string description = root.Read("t/TRADUCAO.TXT");
  for (const char* file : {"VELHO.DAT", "NOVO.DAT", "VELHO.IDX", "NOVO.IDX"}) {
    const std::string data = root.Read(std::string("t/") + file);
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x",
                  static_cast<unsigned>(DataChecksum(data)));
    description += std::string("arquivo=") + file + " " +
                   std::to_string(data.size()) + " " + sum + "\r\n";
  }
  root.Write("t/TRADUCAO.TXT", description);
  const std::string folder = (root.path() / "t").string();
  ASSERT_EQ(RunCli({"ler", "--dados", folder, "Jo 3:1"}).status, 0);
  std::string text = root.Read("t/NOVO.DAT");
  text[text.find("Texto palavra de Jo")] = '\0';
  root.Write("t/NOVO.DAT", text);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"ler", "--dados", folder, "Jo 3:1"},
        std::vector<std::string>{"buscar", "--dados", folder, "palavra"},
        std::vector<std::string>{"buscar", "-c", "--dados", folder, "x"}}) {
    const Result r = RunCli(arguments);
    EXPECT_EQ(r.status, 2) << arguments[1];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "orvalia: a tradução em " + folder +
                         " não pode ser usada: NOVO.DAT: o conteúdo do arquivo "
                         "não é o que a importação gravou\n");
  }
}

// The program's own data, described by the build, is held to its records as
// an imported translation is: each damaged copy is refused by every command
// that reads the damaged file, with the file named.
TEST(CliTest, DamagedProgramDataIsRefusedByEveryCommand) {
  for (const testing::ProgramDataDamage& damage :
       testing::ProgramDataDamages()) {
    SCOPED_TRACE(damage.name);
    testing::TempDir root;
    const std::string folder = (root.path() / "dados").string();
    testing::CopyProgramData(kData, folder);
    const std::vector<std::string> commands[] = {
        {"ler", "--dados", folder, damage.reference},
        {"buscar", "--dados", folder, "amor"},
        {"buscar", "-c", "--dados", folder, "amor"},
    };
    for (const std::vector<std::string>& arguments : commands) {
      ASSERT_EQ(RunCli(arguments).status, 0) << arguments[0] << " intact";
    }
    damage.apply(folder);
    for (const std::vector<std::string>& arguments : commands) {
      SCOPED_TRACE(arguments[1]);
      const Result r = RunCli(arguments);
      EXPECT_EQ(r.status, 2);
      EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 200);
      EXPECT_TRUE(r.err.starts_with("orvalia: a tradução em " + folder +
                                    " não pode ser usada: " + damage.file +
                                    ": "))
          << r.err;
    }
  }
}

TEST(CliTest, WithoutAChoiceReadsTheTranslationLastChosenInTheProgram) {
  testing::TempDir data_home;
  testing::TempDir config_home;
  testing::TempDir elsewhere;
  WriteTranslation(data_home, "orvalia/traducoes/minha", "TST", "inventado");
  const std::filesystem::path chosen =
      data_home.path() / "orvalia/traducoes/minha";
  const std::string environment =
      "XDG_DATA_HOME=" + Quote(data_home.path().string()) +
      " XDG_CONFIG_HOME=" + Quote(config_home.path().string());
  const std::string from_data = RunCli({"ler", "Rt 2:1"}).out;
  ASSERT_EQ(from_data.find("inventado"), std::string::npos);
  // Outside the data folder and naming none: without a choice the
  // commands look for the installed data, which a build tree lacks.
  const std::filesystem::path outside = elsewhere.path();
  const struct {
    const char* chosen_file;  // what the program kept; nullptr: nothing
    std::vector<std::string> arguments;
    int status;
    std::string out;
  } cases[] = {
      {nullptr, {"ler", "Rt 2:1"}, 2, ""},
      {"chosen", {"ler", "Rt 2:1"}, 0, "Rute 2\n1 Texto inventado de Rute 2\n"},
      {"chosen", {"buscar", "-c", "inventado"}, 0, "1189\n"},
      // Told otherwise, the terminal reads what it is told.
      {"chosen", {"ler", "--dados", kData.string(), "Rt 2:1"}, 0, from_data},
      // A choice that is no translation any longer: as without one.
      {"gone", {"ler", "Rt 2:1"}, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen_file ? c.chosen_file : "none") + " " +
                 c.arguments.back());
    std::filesystem::remove(config_home.path() / "orvalia/traducao.conf");
    if (c.chosen_file != nullptr) {
      ASSERT_TRUE(WriteChosenTranslation(
          config_home.path() / "orvalia/traducao.conf",
          std::string(c.chosen_file) == "chosen"
              ? chosen
              : data_home.path() / "orvalia/traducoes/apagada"));
    }
    const Result r = RunCli(c.arguments, outside, environment);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(CliTest, LoadsNoQtLibrary) {
  // The dynamic linker names every library it loads into the process.
  const Result r =
      RunCli({"buscar", "-c", "-i", "coracao"}, kData, "LD_DEBUG=libs");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("libc.so"), std::string::npos) << "no loader trace";
  EXPECT_EQ(r.err.find("libQt"), std::string::npos);
}

}  // namespace
}  // namespace orvalia
