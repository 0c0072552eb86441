#pragma once
// What the two children of bench_startup share: the clock from the first line of their main(),
// the watch for the first paint of the window they start, and their report to the parent, one
// line written at that paint: the milliseconds from main() to it, the peak memory and the shared
// objects loaded by then. Qt Widgets only: the bare child links nothing else.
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

    // Runs the event loop until the paint has been reported; both children end alike, without
    // tearing their windows down.
    [[noreturn]] void jalankan()
    {
        QApplication::exec();
        _exit(m_ms >= 0 ? 0 : 1);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!m_terlukis && e->type() == QEvent::Paint) {
            QWidget *w = m_jendela();
            auto *widget = qobject_cast<QWidget *>(obj);
            if (w && widget && widget->window() == w && w->isVisible()) {
                // The window is painted when the paint it began has ended: the first event the
                // loop takes after it, ahead of what the paint queued (the program's work after
                // its first paint, such as the search index read ahead, is not waited for).
                m_terlukis = true;
                QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
            }
        }
        return false;
    }

    void customEvent(QEvent *) override
    {
        m_ms = double(m_jam.nsecsElapsed()) / 1e6;
        lapor();
        QCoreApplication::exit(0);
    }

private:
    void lapor() const
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        int objek = 0;
        dl_iterate_phdr([](dl_phdr_info *, size_t, void *n) { return ++*static_cast<int *>(n), 0; }, &objek);
        std::printf("painted %.3f ms, peak %.1f MiB, objects %d\n", m_ms, double(r.ru_maxrss) / 1024.0, objek);
        std::fflush(stdout);
    }

    QElapsedTimer m_jam;
    std::function<QWidget *()> m_jendela;
    bool m_terlukis = false;
    double m_ms = -1;
};

} // namespace startup
