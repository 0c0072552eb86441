#pragma once
// The batch code generator: prefix + a seven-digit running number, written into the scratch
// table KodeOtomatis (emptied first; it holds the last batch only) and handed over as a
// spreadsheet of one code per row.
//
// A batch is written in one transaction on a connection of its own in a worker thread, so the
// window stays responsive and shows its progress while the rows go in, and a batch is either
// written whole or not at all (the previous batch then stays).
#include "platform/Spreadsheet.h"

#include "db/PekerjaLatar.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <optional>

namespace KodeOtomatisBatch {

// The largest count the seven digits can number, and the rows one worksheet holds.
inline constexpr qint64 NomorTerbesar = 9999999;
inline constexpr qint64 BarisLembarKerja = 1048576;

// The count in a box: its leading number (blanks before it ignored), cut to its whole part;
// below 1 (or no number) gives 0. Very large texts give a count above every limit.
qint64 jumlahDari(const QString &teks);
// The code of running number k: the prefix as typed and k with seven digits.
QString kode(const QString &prefix, qint64 k);
// Why a count cannot be made (the message for the operator), or nullopt when it can.
std::optional<QString> alasanTolak(qint64 jumlah);
// The same for the count as typed in the box "Jumlah": first a text the number codec refuses
// ("1e309", "NaN", "0x10", digits of another script would otherwise count 0 and empty the last
// batch without a word), then the count it reads as.
std::optional<QString> alasanTolak(const QString &teks);

// Writes a batch in a worker thread on its own connection to the database file.
class Penulis : public QObject
{
    Q_OBJECT
public:
    explicit Penulis(QObject *parent = nullptr);
    ~Penulis() override; // cancels a running batch and waits for it

    // Starts writing `jumlah` codes with `prefix` into the database file at `path`. False when a
    // batch is running already. The codes are for new items: the item entry's right BarangA is
    // required (Hak::Ditolak, nothing started).
    bool mulai(const QString &path, const QString &prefix, qint64 jumlah);
    bool berjalan() const;
    // Codes written so far in the running batch (not yet committed), and whether the old batch
    // has been emptied yet.
    qint64 ditulis() const { return m_ditulis.load(); }
    bool sudahDikosongkan() const { return m_dikosongkan.load(); }
    // Stops a running batch; its transaction is rolled back.
    void batalkan() { m_batal.store(true); }
    // Waits for the running batch to end (tests, closing).
    void tunggu();

Q_SIGNALS:
    // The batch has ended: committed when ok, else rolled back with the reason.
    void selesai(bool ok, const QString &alasan);

private:
    void jalankan(const QSqlDatabase &database, const QString &prefix, qint64 jumlah);

    db::PekerjaLatar *m_pekerja = nullptr;
    std::atomic<qint64> m_ditulis{0};
    std::atomic<bool> m_dikosongkan{false};
    std::atomic<bool> m_batal{false};
    bool m_ok = false;
    QString m_alasan;
};

// The rows of KodeOtomatis in stored order as a workbook: one code per row in the first
// column, no header row. Throws db::DbError when the codes cannot be read whole.
void isiBukuKerja(platform::Workbook &book);

} // namespace KodeOtomatisBatch
