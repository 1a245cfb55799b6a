// orvalia-minimal-qt: the least a Qt program does to show a main window with
// the program's menu, maximised and painted, then exits: the yardstick of
// bench/startup_vs_minimal.sh.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(
      QString::fromUtf8("Orvalia - Versão 2G - Distribuição Gratuita"));
  QMenu* sair = window.menuBar()->addMenu(QStringLiteral("&Sair"));
  sair->addSeparator();
  sair->addAction(QStringLiteral("&Sair do programa - Alt F4"));
  for (const char* item : {"&Auto Ajuda", "&Bíblia", "Busca Palavra &Chave",
                           "Pro&fecias", "Sobre o &Programa "}) {
    window.menuBar()->addAction(QString::fromUtf8(item));
  }
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  window.repaint();
  QApplication::processEvents();
  return 0;
}
