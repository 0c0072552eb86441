/*
 * mulai() resets the row counter and the outcome, then starts a thread on jalankan(), which opens
 * its own connection, runs the import and leaves the result in m_hasil. The counter is atomic
 * because it is read while the worker runs; m_hasil is a plain object, to be read only after the
 * thread has ended.
 */
#include "PekerjaImport.h"

#include "db/ModKoneksi.h"

#include <QThread>
#include <QUuid>

PekerjaImport::PekerjaImport(QObject *parent) : QObject(parent) {}

PekerjaImport::~PekerjaImport()
{
    tunggu();
}

bool PekerjaImport::berjalan() const
{
    return m_thread && m_thread->isRunning();
}

void PekerjaImport::tunggu()
{
    if (m_thread)
        m_thread->wait();
}

bool PekerjaImport::mulai(const QString &path, const ImportData::Permintaan &permintaan)
{
    if (berjalan())
        return false;
    if (m_thread) {
        // Deleting a QThread that still runs aborts the program, so the old thread must have ended
        // completely first.
        m_thread->wait();
        delete m_thread;
    }
    m_selesai.store(0);
    m_hasil = ImportData::Hasil();
    m_thread = QThread::create([this, path, permintaan] { jalankan(path, permintaan); });
    m_thread->setObjectName(QStringLiteral("Import"));
    // The outcome is told on this object's thread, after the worker has ended.
    connect(m_thread, &QThread::finished, this, [this] { Q_EMIT selesai(); });
    m_thread->start();
    return true;
}

void PekerjaImport::jalankan(const QString &path, const ImportData::Permintaan &permintaan)
{
    const QString nama = QStringLiteral("Import-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        try {
            QSqlDatabase database = ModKoneksi::bukaKoneksiTerpisah(path, nama);
            m_hasil = ImportData::jalankan(database, permintaan, &m_selesai);
            database.close();
        } catch (const ModKoneksi::KoneksiGagalError &e) {
            m_hasil.berhenti = true;
            m_hasil.alasan = e.reason();
            m_hasil.keterangan = QStringLiteral("Database tidak dapat dibuka.");
        }
    }
    // The handle lived only in the block above; removeDatabase() needs a connection that no
    // QSqlDatabase object still uses.
    QSqlDatabase::removeDatabase(nama);
}
