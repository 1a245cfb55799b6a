#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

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
    // A job that cannot start is not reported; the drawing that follows
    // then does nothing.
    if (!painter_.begin(&printer_)) return;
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
    if (painter_.isActive()) painter_.end();
  }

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
};

}  // namespace

std::unique_ptr<PrintTarget> OpenDefaultPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<DefaultPrinter>(info);
}

}  // namespace orvalia::platform
