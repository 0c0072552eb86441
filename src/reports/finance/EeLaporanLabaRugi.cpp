/*
 * Shows the profit and loss statement of the picked period and prints it. Columns, sums, rows and
 * layout come from LaporanLabaRugi; the window passes the dates in and puts the rows in its list.
 * CetakLAPORAN prints those listed rows without computing them again, so IsiLV1 has to run before
 * it.
 */
#include "EeLaporanLabaRugi.h"

#include "LaporanLabaRugi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

JendelaLaporan::Bingkai EeLaporanLabaRugi::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN LABA RUGI");
    b.mundur = 30;
    b.lebarTetap = true;
    return b;
}

EeLaporanLabaRugi::EeLaporanLabaRugi() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanLabaRugi"));
    // The list keeps its designed width.
    LV1->setGeometry(platform::twipsRect(120, bingkai().atasDaftar, 12015, 6000));
}

void EeLaporanLabaRugi::Header()
{
    // The base class and LaporanLabaRugi each have their own JudulKolom type, so the titles and
    // widths are copied across one by one.
    QList<JudulKolom> k;
    for (const LaporanLabaRugi::JudulKolom &j : LaporanLabaRugi::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanLabaRugi::IsiLV1()
{
    // Emptied before the read, so the early return after an error leaves no statement of an
    // earlier period on view.
    tampilkan({});
    LaporanLabaRugi::Jumlah j;
    try {
        j = LaporanLabaRugi::hitung(TxtTanggal1->date(), TxtTanggal2->date());
    } catch (const db::DbError &e) {
        bacaGagal("profit and loss fill", e);
        return;
    }
    tampilkan(LaporanLabaRugi::baris(j));
}

void EeLaporanLabaRugi::CetakLAPORAN()
{
    LaporanLabaRugi::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.judul = TxtHeader->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(QStringLiteral("Laporan Laba Rugi"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanLabaRugi::susunCetak(c);
    });
}
