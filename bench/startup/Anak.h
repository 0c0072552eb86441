#pragma once
// What the two children of bench_startup share: the clock from the first line of their main(),
// the watch for the first paint of the window they start, and their report to the parent, one
// line: the milliseconds from main() to that paint, the peak memory and the shared objects loaded
// by then. Qt Widgets only: the bare child links nothing else.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

namespace startup {

class Anak : public QObject
{
public:
    Anak() { m_jam.start(); }

    // Watches for the first paint of a widget of the window `jendela` gives (null until it
    // exists); from then on the application runs until it is painted (20 s at most).
    void tunggu(std::function<QWidget *()> jendela)
    {
        m_jendela = std::move(jendela);
        qApp->installEventFilter(this);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
    }

    // Runs the event loop to the paint and reports; both children end alike, without tearing
    // their windows down.
    [[noreturn]] void jalankan()
    {
        QApplication::exec();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        int objek = 0;
        dl_iterate_phdr([](dl_phdr_info *, size_t, void *n) { return ++*static_cast<int *>(n), 0; }, &objek);
        std::printf("painted %.3f ms, peak %.1f MiB, objects %d\n", m_ms, double(r.ru_maxrss) / 1024.0, objek);
        std::fflush(stdout);
        _exit(m_ms >= 0 ? 0 : 1);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (m_ms < 0 && e->type() == QEvent::Paint) {
            QWidget *w = m_jendela();
            auto *widget = qobject_cast<QWidget *>(obj);
            if (w && widget && widget->window() == w && w->isVisible()) {
                m_ms = double(m_jam.nsecsElapsed()) / 1e6;
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    QElapsedTimer m_jam;
    std::function<QWidget *()> m_jendela;
    double m_ms = -1;
};

} // namespace startup
