// Every template on the screen the tests run on (800 pixels wide unless the
// platform is told otherwise; CTest runs these tests again at 800 and at
// 1280): each one-line static keeps its whole text on its line, in the
// width its template gives it, and the splash picture lies whole inside its
// dialog.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/importar_template.h"
#include "app/shell_resources.h"
#include "app/splash_dialog.h"
#include "platform/qt_dialog.h"
#include "platform/qt_picture.h"
#include "platform/qt_static_text.h"
#include "prophecies/dialog/profecias_template.h"
#include "prophecies/prophecy_table.h"
#include "reader/dialog/biblia_template.h"
#include "resources/pictures.h"
#include "scripture/latin1.h"
#include "search/dialog/busca_template.h"
#include "selfhelp/dialog/ajuda_template.h"
#include "selfhelp/reading_catalogue.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"

namespace orvalia {
namespace {

using platform::QtDialog;

// A text the program puts into a static while the dialog runs.
struct RunTimeText {
  int id;
  std::string text;  // Latin-1
};

struct TemplateCase {
  const char* name;
  const platform::DialogTemplate* dialog;
  std::vector<RunTimeText> texts;
};

std::vector<TemplateCase> Templates() {
  std::vector<RunTimeText> ajuda = {{ajuda::kVerseLabel, "Todos"}};
  const ReadingCatalogue catalogue =
      BuildReadingCatalogue(testing::RealTranslation().tables.old_table,
                            testing::RealTranslation().tables.new_table);
  for (const ReadingRef& reading : catalogue.entries) {
    ajuda.push_back({ajuda::kVerseLabel, reading.label});
  }
  std::vector<RunTimeText> profecias;
  for (const ProphecyEntry& entry :
       BuildProphecyTable(testing::RealTranslation().tables.old_table,
                          testing::RealTranslation().tables.new_table)) {
    profecias.push_back({profecias::kProphecyLabel, entry.prophecy.label});
    profecias.push_back({profecias::kFulfilmentLabel, entry.fulfilment.label});
  }
  const std::vector<RunTimeText> credit = {
      {resources::kIdCreditLine, CreditLine(testing::RealTranslation())}};
  return {
      {"BIBLIA",
       &biblia::kTemplate,
       {{biblia::kTestamentLabel, "VELHO TESTAMENTO"},
        {biblia::kTestamentLabel, "NOVO TESTAMENTO"}}},
      {"BUSCA",
       &busca::kTemplate,
       {{busca::kCountLine, "AGUARDE ..."},
        {busca::kCountLine, "3000 Ocorrências"_latin1},
        {busca::kModeExplanation,
         "Efetua busca precisa da(s) palavra(s) (bem mais rápido)"_latin1},
        {busca::kModeExplanation,
         "Efetua busca independente de acentos ou corpo (mais lento)"_latin1}}},
      {"AJUDA", &ajuda::kTemplate, ajuda},
      {"IMPORTAR",
       &importar::kTemplate,
       {{importar::kFileLine,
         "Arquivo: /home/usuario/Downloads/biblia-almeida.xml"},
        {importar::kRefusalLine, "Dê um nome à tradução."_latin1},
        {importar::kRefusalLine,
         "A abreviatura leva só letras, algarismos, - ou _."_latin1}}},
      {"PROFECIAS", &profecias::kTemplate, profecias},
      {"1024", &resources::kSplashWide, credit},
      {"640", &resources::kSplashNarrow, credit},
      {"ABOUT", &resources::kAbout, credit},
  };
}

std::unique_ptr<QtDialog> OpenQuiet(const platform::DialogTemplate& t) {
  auto dialog = std::make_unique<QtDialog>(
      nullptr, t,
      [](platform::Dialog&, const platform::Message&) { return false; });
  dialog->Open();
  return dialog;
}

// Checks every one-line static of the dialog as it stands.
void ExpectOneLineStaticsFit(QtDialog& dialog, const std::string& when) {
  for (const platform::ControlTemplate& control : dialog.Template().controls) {
    if (control.kind != platform::ControlKind::kStatic) continue;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->geometry() != QRect(dialog.Units().X(control.x),
                                     dialog.Units().Y(control.y),
                                     dialog.Units().X(control.width),
                                     dialog.Units().Y(control.height))) {
        continue;
      }
      SCOPED_TRACE(when + " \"" + label->text().toStdString() + "\"");
      if (!platform::IsOneLineStatic(*label, dialog.font())) continue;
      EXPECT_FALSE(label->wordWrap());
      EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()),
                label->contentsRect().width());
      EXPECT_GE(label->font().pointSizeF(), platform::kMinStaticTextPoints);
      EXPECT_LE(label->font().pointSizeF(), dialog.font().pointSizeF());
    }
  }
}

TEST(ScreenWidthTest, EveryOneLineStaticKeepsItsWholeTextOnItsLine) {
  const int screen = QGuiApplication::primaryScreen()->geometry().width();
  for (const TemplateCase& c : Templates()) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen));
    auto dialog = OpenQuiet(*c.dialog);
    ExpectOneLineStaticsFit(*dialog, "template text");
    for (const RunTimeText& text : c.texts) {
      dialog->SetText(text.id, text.text);
      ExpectOneLineStaticsFit(*dialog, "run-time text");
    }
  }
}

TEST(ScreenWidthTest, TheSearchPromptFitsInTheWidthItsTemplateGives) {
  auto dialog = OpenQuiet(busca::kTemplate);
  const QString prompt =
      QString::fromUtf8("Digite a palavra ou termo a procurar :");
  QLabel* label = nullptr;
  for (QLabel* l : dialog->findChildren<QLabel*>()) {
    if (l->text() == prompt) label = l;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->width(), dialog->Units().X(120));
  EXPECT_FALSE(label->wordWrap());
  EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(prompt),
            label->width());
  // Its right edge stays where the template puts it: the " :" is shown.
  EXPECT_EQ(label->geometry().right() + 1, dialog->Units().X(125));
}

TEST(ScreenWidthTest, TheSplashPictureLiesWholeInsideTheDialog) {
  const int screen = QGuiApplication::primaryScreen()->geometry().width();
  const platform::DialogTemplate& t = SplashTemplateFor(screen);
  auto dialog =
      testing::OpenDialog(t, testing::WithRealTranslation(&SplashDialogProc));
  EXPECT_EQ(dialog->width(), dialog->Units().X(t.width)) << "dialog size kept";

  // Drawn as it is where it fits, else smaller in its proportions.
  const platform::Picture& picture = resources::GetBitmap(126);
  const QSize room = platform::PictureRoom(dialog->size(), QPoint(25, 10));
  QImage expected = platform::ToQImage(picture);
  if (expected.width() > room.width() || expected.height() > room.height()) {
    expected =
        expected.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  const QSize drawn = expected.size();
  EXPECT_LE(25 + drawn.width(), dialog->width() - 25);
  EXPECT_LE(10 + drawn.height(), dialog->height());
  EXPECT_GT(drawn.width(), picture.width * 4 / 5) << "not needlessly small";
  // The picture's last column is drawn, inside the dialog.
  const QImage shot = dialog->grab().toImage();
  for (const QPoint at : {QPoint(drawn.width() - 1, drawn.height() / 2),
                          QPoint(drawn.width() / 2, 5), QPoint(5, 5)}) {
    EXPECT_EQ(QColor(shot.pixel(25 + at.x(), 10 + at.y())),
              QColor(expected.pixel(at)))
        << at.x() << "," << at.y();
  }
}

// The text a dialog shows, in the screen's own pixels, for every resolution
// a screen may have: the higher the resolution, the larger (never smaller)
// the text, and a wide screen at the usual resolution keeps the large fonts
// its layouts are made for.
TEST(DialogFontTest, TextGrowsWithTheScreensResolution) {
  const double kPixelRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  for (int device_width : {640, 800, 1024, 1280, 1366, 1920, 2560, 3840}) {
    double previous = 0;
    for (double ratio : kPixelRatios) {
      const int qt_width = static_cast<int>(device_width / ratio);
      const double drawn = platform::DialogFontScale(qt_width, ratio) * ratio;
      EXPECT_GE(drawn, previous) << device_width << " at " << ratio;
      previous = drawn;
    }
  }
  // 1280 pixels across at 120 and at 144 dots an inch.
  EXPECT_LT(platform::DialogFontScale(1024, 1.25) * 1.25,
            platform::DialogFontScale(853, 1.5) * 1.5);
  EXPECT_EQ(platform::DialogFontScale(1280, 1.0), platform::kLargeFontScale);
  EXPECT_EQ(platform::DialogFontScale(800, 1.0), 1.0);
}

}  // namespace
}  // namespace orvalia
