// The default printer on Qt's print support, built as a module of its own
// that the program loads the first time it prints (platform/printer.cpp):
// the print support and the printing system's client libraries, with their
// own many dependencies, then cost the program's start-up nothing.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <type_traits>

#ifdef ORVALIA_HAVE_CUPS
#include <cups/cups.h>
#endif

#include "platform/print_module.h"
#include "platform/printer.h"
#include "scripture/latin1.h"

namespace orvalia::platform {

namespace {

// Name under which the printing system lists the job.
constexpr const char* kJobName = "Orvalia";

class DefaultPrinter : public PrintTarget {
 public:
  explicit DefaultPrinter(const QPrinterInfo& info)
      : printer_(info, QPrinter::HighResolution) {
    printer_.setResolution(kPrinterDotsPerInch);
    printer_.setDocName(kJobName);
    // Coordinates start at the printable area, as on a printer's own device
    // context, so text at x = 0 is not cut by the paper's unprintable edge.
    printer_.setFullPage(false);
  }

  ~DefaultPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  DefaultPrinter(const DefaultPrinter&) = delete;
  DefaultPrinter& operator=(const DefaultPrinter&) = delete;

  void StartJob() override {
    // The drawing that follows a job that cannot start does nothing; the
    // failure is told after the job's end.
    if (!painter_.begin(&printer_)) {
      failure_ = "o trabalho de impressão não pôde ser iniciado"_latin1;
      return;
    }
    QFont font(kPrinterFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kPrinterFontPoints);
    painter_.setFont(font);
    ascent_ = painter_.fontMetrics().ascent();
  }

  void DrawText(int x, int y, std::string_view latin1_text) override {
    if (!painter_.isActive()) return;
    BeginPendingPage();
    // The y given is the top of the line; Qt draws from the baseline.
    painter_.drawText(
        x, y + ascent_,
        QString::fromLatin1(latin1_text.data(),
                            static_cast<qsizetype>(latin1_text.size())));
  }

  void EndPage() override {
    if (!painter_.isActive()) return;
    // Qt opens a page only when another one follows, so the ended page is
    // remembered and the next one begins with the next drawing or page end.
    BeginPendingPage();
    page_ended_ = true;
  }

  void EndJob() override {
    if (!painter_.isActive()) return;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
      failure_ = "o trabalho não pôde ser enviado à impressora"_latin1;
    }
  }

  std::string JobFailure() const override { return failure_; }

 private:
  void BeginPendingPage() {
    if (!page_ended_) return;
    printer_.newPage();
    page_ended_ = false;
  }

  QPrinter printer_;
  QPainter painter_;
  int ascent_ = 0;
  bool page_ended_ = false;
  std::string failure_;  // Latin-1
};

// Empty when the printer takes jobs; else why not (Latin-1). Qt tells
// whether a printer exists and its state, not whether it accepts jobs:
// CUPS does.
std::string WhyPrinterTakesNoJobs(const QPrinterInfo& info) {
  const std::string name = info.printerName().toLatin1().toStdString();
#ifdef ORVALIA_HAVE_CUPS
  // Qt names an instance "queue/instance"; CUPS takes the two apart.
  const QStringList parts = info.printerName().split(QLatin1Char('/'));
  const QByteArray queue = parts.value(0).toLocal8Bit();
  const QByteArray instance = parts.value(1).toLocal8Bit();
  using Dest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;
  const Dest dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                       parts.size() > 1 ? instance.constData() : nullptr),
      [](cups_dest_t* d) { cupsFreeDests(1, d); });
  if (!dest)
    return "a impressora padrão ("_latin1 + name +
           ") não foi encontrada"_latin1;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs",
                                        dest->num_options, dest->options);
  if (accepting != nullptr && std::string_view(accepting) == "false") {
    return "a impressora padrão ("_latin1 + name +
           ") não está aceitando trabalhos"_latin1;
  }
#endif
  return {};
}

PrintTarget* OpenDefaultPrinterHere(std::string& why_not) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    why_not = "não há impressora padrão"_latin1;
    return nullptr;
  }
  why_not = WhyPrinterTakesNoJobs(info);
  if (!why_not.empty()) return nullptr;
  return new DefaultPrinter(info);
}

}  // namespace
}  // namespace orvalia::platform

extern "C" Q_DECL_EXPORT orvalia::PrintTarget* orvalia_open_default_printer(
    std::string* why_not) {
  return orvalia::platform::OpenDefaultPrinterHere(*why_not);
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&orvalia_open_default_printer),
                             orvalia::platform::PrintModuleEntry>);
