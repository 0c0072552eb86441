#pragma once
// An import run in a worker thread on a connection of its own to the database file, so the
// window stays responsive and shows its progress while the rows go in.
#include "ImportData.h"

#include <QObject>
#include <QString>
#include <atomic>

class QThread;

class PekerjaImport : public QObject
{
    Q_OBJECT
public:
    explicit PekerjaImport(QObject *parent = nullptr);
    ~PekerjaImport() override; // waits for a running import to end

    // Starts writing the request into the database file at `path`. False while an import runs.
    bool mulai(const QString &path, const ImportData::Permintaan &permintaan);
    bool berjalan() const;
    // Rows done so far.
    int barisSelesai() const { return m_selesai.load(); }
    // Waits for the running import to end (tests, closing).
    void tunggu();
    // The outcome of the last import, once selesai() has been emitted.
    const ImportData::Hasil &hasil() const { return m_hasil; }

Q_SIGNALS:
    // The import has ended; told on the thread that started it.
    void selesai();

private:
    void jalankan(const QString &path, const ImportData::Permintaan &permintaan);

    QThread *m_thread = nullptr;
    std::atomic<int> m_selesai{0};
    ImportData::Hasil m_hasil;
};
