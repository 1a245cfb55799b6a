#include "output/dialog/print_text.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/qt_dialog.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/test_printer.h"

namespace orvalia {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// The controls a printing dialog carries: a hit list (the search dialog's),
// the text view and the hidden print layout control.
constexpr ControlTemplate kControls[] = {
    {1000, ControlKind::kListBox, "", 4, 4, 120, 60,
     platform::kTabStop | platform::kBorder | platform::kNotify},
    {1001, ControlKind::kEdit, "", 4, 70, 253, 80,
     platform::kTabStop | platform::kBorder | platform::kVScroll |
         platform::kMultiLine | platform::kReadOnly},
    {1002, ControlKind::kEdit, "", 4, 150, 253, 12,
     platform::kHidden | platform::kMultiLine | platform::kReadOnly},
};
// The hit list, as the search dialog names it for a heading.
constexpr HeadingList kList{1000};

constexpr DialogTemplate kTemplate = {
    "IMPRIME", 0,         0,        0,  270,
    170,       "Imprime", "System", 10, platform::kCaption | platform::kSysMenu,
    kControls};

class PrintTextTest : public ::testing::Test {
 protected:
  PrintTextTest()
      : dialog_(nullptr, kTemplate, IgnoreMessages, nullptr, &printer_),
        on_default_printer_(nullptr, kTemplate, IgnoreMessages) {
    dialog_.AddItem(1000, "Mateus 5");
    dialog_.AddItem(1000, std::string_view("Jo\xE3o 3"));
  }

  static bool IgnoreMessages(platform::Dialog&, const platform::Message&) {
    return false;
  }

  testing::TestPrinter printer_;
  // Prints on the printer the test points printer_ at.
  platform::QtDialog dialog_;
  // Prints on the system's default printer, as the program does.
  platform::QtDialog on_default_printer_;
};

TEST_F(PrintTextTest, HeadingIsTheSelectedHitOnlyWhenAsked) {
  using Page = RecordingPrintTarget::Page;
  struct {
    const char* name;
    HeadingList heading;
    int selection;
    Page page;
  } const cases[] = {
      {"selected hit heads the text",
       kList,
       1,
       {{0, 0, "Jo\xE3o 3"}, {0, 50, "um"}, {0, 100, "dois"}}},
      {"no hit selected: no heading",
       kList,
       -1,
       {{0, 0, "um"}, {0, 50, "dois"}}},
      {"dialogs without a heading",
       kNoHeading,
       1,
       {{0, 0, "um"}, {0, 50, "dois"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_.SetSelection(1000, c.selection);
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    PrintText(dialog_, "um\r\ndois\r\n", c.heading);
    EXPECT_EQ(printer.jobs_ended(), 1);
    EXPECT_EQ(printer.pages(), std::vector<Page>{c.page});
  }
}

TEST_F(PrintTextTest, PrintsTheDisplayLinesOfTheText) {
  // A long verse wraps at 63 characters; an empty line stays a row.
  std::string verse = "1";
  for (int i = 0; i < 20; ++i) verse += " palavra";
  const std::string text = verse + "\r\n\r\n2 fim\r\n";
  RecordingPrintTarget printer;
  testing::TestPrinter::Sending sending(printer_, &printer);
  PrintText(dialog_, text);

  ASSERT_EQ(printer.pages().size(), 1u);
  const RecordingPrintTarget::Page& page = printer.pages()[0];
  ASSERT_EQ(page.size(), 4u);  // three rows of the verse, then "2 fim"
  // The spaces at a wrap stay at the end of the upper row.
  std::string first_row = "1";
  for (int i = 0; i < 7; ++i) first_row += " palavra";
  EXPECT_EQ(page[0], (PrintedText{0, 0, first_row + " "}));
  EXPECT_EQ(page[3], (PrintedText{0, 4 * 50, "2 fim"}));
}

TEST_F(PrintTextTest, ABlankTextSendsNoJob) {
  dialog_.SetSelection(1000, 1);
  for (const char* blank : {"", " ", "\r\n", "  \r\n \r\n\r\n", "\t "}) {
    for (const HeadingList heading : {kList, kNoHeading}) {
      RecordingPrintTarget printer;
      testing::TestPrinter::Sending sending(printer_, &printer);
      PrintText(dialog_, blank, heading);
      EXPECT_EQ(printer.jobs_started(), 0) << '"' << blank << '"';
    }
  }
  // One visible character is a text.
  RecordingPrintTarget printer;
  testing::TestPrinter::Sending sending(printer_, &printer);
  PrintText(dialog_, " \r\n.");
  EXPECT_EQ(printer.jobs_ended(), 1);
}

// A printer whose job never reaches the printing system.
class FailingPrintTarget : public RecordingPrintTarget {
 public:
  std::string JobFailure() const override { return "a fila recusou"; }
};

TEST_F(PrintTextTest, APrintThatCannotBeMadeIsToldWithItsReason) {
  FailingPrintTarget failing;
  struct {
    const char* name;
    PrintTarget* printer;
    const char* text;
  } const cases[] = {
      {"no default printer", nullptr,
       "N\xE3o foi poss\xEDvel imprimir: n\xE3o h\xE1 impressora padr\xE3o."},
      {"the job could not be sent", &failing,
       "N\xE3o foi poss\xEDvel imprimir: a fila recusou."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_.SetSelection(1000, 0);
    dialog_.SetText(1001, "texto");
    testing::TestPrinter::Sending sending(printer_, c.printer);
    testing::MessageBoxAnswerer answerer;
    PrintText(dialog_, "um\r\ndois\r\n", kList);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, c.text);
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);
    // The dialog is as it was.
    EXPECT_EQ(dialog_.GetSelection(1000), 0);
    EXPECT_EQ(dialog_.GetText(1001, 100), "texto");
  }
}

// ---------------------------------------------------------------------------
// Through the system's default printer. With a cups-pdf queue as the default
// (scripts/setup-cups-pdf.sh), every job becomes a PDF file.

// Where cups-pdf writes the current user's jobs: the "Out" setting of its
// configuration, ~/PDF unless set otherwise.
QString PdfOutputDir() {
  const passwd* user = getpwuid(getuid());
  const QString home =
      user != nullptr ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
  QString dir = QStringLiteral("${HOME}/PDF");
  QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
    static const QRegularExpression out(QStringLiteral(R"(^\s*Out\s+(\S+))"));
    while (!conf.atEnd()) {
      QRegularExpressionMatch match =
          out.match(QString::fromLocal8Bit(conf.readLine()));
      if (match.hasMatch()) dir = match.captured(1);
    }
  }
  dir.replace(QStringLiteral("${HOME}"), home);
  return dir;
}

// Runs a poppler tool; its output, or nullopt when it fails.
std::optional<QString> RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(tool, args);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count of a finished PDF; nullopt while it cannot be read yet.
std::optional<int> PageCount(const QString& pdf) {
  static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
  std::optional<QString> info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  if (!info) return std::nullopt;
  QRegularExpressionMatch match = pages.match(*info);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

// The top of each text row on a page of `pdf`, in points, from the words'
// boxes.
std::set<double> RowTops(const QString& pdf, int page) {
  std::set<double> tops;
  std::optional<QString> boxes =
      RunTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-f"), QString::number(page),
               QStringLiteral("-l"), QString::number(page),
               QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!boxes) return tops;
  static const QRegularExpression word(
      QStringLiteral(R"re(yMin="([\d.]+)")re"));
  for (auto it = word.globalMatch(*boxes); it.hasNext();) {
    tops.insert(std::round(it.next().captured(1).toDouble() * 10) / 10);
  }
  return tops;
}

TEST_F(PrintTextTest, PrintsOnTheDefaultPrinter) {
  // 150 lines: pages of 61, 61 and 28 rows.
  std::string text;
  for (int i = 1; i <= 150; ++i) {
    text += "Linha " + std::to_string(i) + " cora\xE7\xE3o a\xE7\xE3o\r\n";
  }

  if (QPrinterInfo::defaultPrinter().isNull()) {
    GTEST_SKIP() << "no default printer; run scripts/setup-cups-pdf.sh";
  }
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
    GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  }
  const QString dir = PdfOutputDir();
  // File times may be coarser than the clock: allow for a second.
  const QDateTime since = QDateTime::currentDateTime().addSecs(-1);

  PrintText(on_default_printer_, text);

  // Other tests may print at the same time, so the job is told apart by its
  // shape: three pages, 28 rows on the last. Wait up to a minute for the
  // printing system to deliver it.
  QString pdf;
  QStringList seen;
  for (int attempt = 0; attempt < 300 && pdf.isEmpty(); ++attempt) {
    if (attempt > 0) QThread::msleep(200);
    seen.clear();
    for (const QFileInfo& file : QDir(dir).entryInfoList(
             {QStringLiteral("Orvalia*.pdf")}, QDir::Files, QDir::Time)) {
      if (file.lastModified() < since) continue;
      std::optional<int> pages = PageCount(file.absoluteFilePath());
      seen << file.fileName() + QStringLiteral(": ") +
                  (pages ? QString::number(*pages) : QStringLiteral("?")) +
                  QStringLiteral(" pages");
      if (pages == 3 && RowTops(file.absoluteFilePath(), 3).size() == 28) {
        pdf = file.absoluteFilePath();
        break;
      }
    }
  }
  ASSERT_FALSE(pdf.isEmpty())
      << "no three-page PDF from the default printer in " << dir.toStdString()
      << "; new ones: " << seen.join(QStringLiteral(", ")).toStdString();

  // Rows 50 dots (12 points) apart: 61 on a full page.
  std::set<double> first = RowTops(pdf, 1);
  ASSERT_EQ(first.size(), 61u) << pdf.toStdString();
  EXPECT_NEAR(*first.rbegin() - *first.begin(), 60 * 12.0, 0.5);
  QFile::remove(pdf);
}

// Through CUPS, with one of the queues scripts/setup-cups-pdf.sh makes as
// this process's default printer (LPDEST, as a user's own default would be).
class ScopedDefaultPrinter {
 public:
  explicit ScopedDefaultPrinter(const char* queue) {
    if (const char* old = std::getenv("LPDEST")) previous_ = old;
    setenv("LPDEST", queue, 1);
  }
  ~ScopedDefaultPrinter() {
    if (previous_) {
      setenv("LPDEST", previous_->c_str(), 1);
    } else {
      unsetenv("LPDEST");
    }
  }
  ScopedDefaultPrinter(const ScopedDefaultPrinter&) = delete;
  ScopedDefaultPrinter& operator=(const ScopedDefaultPrinter&) = delete;

 private:
  std::optional<std::string> previous_;
};

bool QueueExists(const QString& queue) {
  return RunTool(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue})
      .has_value();
}

TEST_F(PrintTextTest, ADefaultPrinterThatTakesNoJobIsTold) {
  if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty()) {
    GTEST_SKIP() << "CUPS is not installed";
  }
  if (!QueueExists(QStringLiteral("PDF-recusa")) ||
      !QueueExists(QStringLiteral("PDF-pausa"))) {
    GTEST_SKIP() << "no test queues (or no CUPS scheduler); run "
                    "scripts/setup-cups-pdf.sh";
  }
  struct {
    const char* queue;
    const char* box;  // nullptr: the job is sent, no message
  } const cases[] = {
      {"PDF-recusa",
       "N\xE3o foi poss\xEDvel imprimir: a impressora padr\xE3o "
       "(PDF-recusa) n\xE3o est\xE1 aceitando trabalhos."},
      {"OrvaliaSemImpressora",
       "N\xE3o foi poss\xEDvel imprimir: n\xE3o h\xE1 impressora padr\xE3o."},
      // A paused queue keeps the job for when it is started again: that is
      // the printing system's business.
      {"PDF-pausa", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    ScopedDefaultPrinter default_printer(c.queue);
    testing::MessageBoxAnswerer answerer;
    PrintText(on_default_printer_, "um\r\ndois\r\n");
    if (c.box == nullptr) {
      EXPECT_TRUE(answerer.boxes().empty());
      const std::optional<QString> held =
          RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), c.queue});
      EXPECT_TRUE(held && held->contains(QLatin1String(c.queue)));
      continue;
    }
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, c.box);
  }
  // The held job goes (the queue is there for tests alone).
  RunTool(QStringLiteral("cancel"),
          {QStringLiteral("-a"), QStringLiteral("PDF-pausa")});
}

}  // namespace
}  // namespace orvalia
