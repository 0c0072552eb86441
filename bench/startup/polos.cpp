// The floor of bench_startup: a bare Qt Widgets window, maximised, in a binary that links Qt
// Widgets alone, until it is first painted.
#include "Anak.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    startup::Anak anak;
    QApplication app(argc, argv);
    QMainWindow w;
    anak.tunggu([&w]() -> QWidget * { return &w; });
    w.setWindowState(Qt::WindowMaximized);
    w.show();
    anak.jalankan();
}
