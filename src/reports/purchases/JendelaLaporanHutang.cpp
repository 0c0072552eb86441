/*
 * Shows the debts of one side with three totals and prints them. The base builds the frame and the
 * status box from bingkai, the constructor adds the total labels, and IsiLV1 passes the dates and
 * status to LaporanHutang and spreads the result over list, totals and title. CetakLAPORAN
 * collects those same widgets again, so a fill has to come before a useful printout.
 */
#include "JendelaLaporanHutang.h"

#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

JendelaLaporan::Bingkai JendelaLaporanHutang::bingkai(Sisi sisi)
{
    Bingkai b;
    b.judul = LaporanHutang::teks(sisi).judul;
    b.mundur = 365;
    // The chosen text goes unchanged into the filter and into the title lookup, so rewording an
    // entry here reaches both the query and the heading.
    b.saringan = {
        {.nama = "TxtLunasBelumLunas", .label = "LblTunaiKredit", .judul = QStringLiteral("LUNAS/BELUM LUNAS"),
         .kiri = 4800, .atas = 1440, .lebar = 2055,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")},
         .pilihKeKeluar = true},
    };
    b.aktivasi = {LangkahAktif::Isi};
    return b;
}

JendelaLaporanHutang::JendelaLaporanHutang(Sisi sisi) : JendelaLaporan(bingkai(sisi)), m_sisi(sisi)
{
    TxtLunasBelumLunas = saringan("TxtLunasBelumLunas");
    const LaporanHutang::Teks &t = LaporanHutang::teks(sisi);
    const QString tabel = DaftarHutang::parameter(sisi).tabel;
    const char *const namaLabel[] = {"HHH", "Label5", "Label6"};
    // With the table name "Hutang" these become TxtHutangAwal, TxtHutangDibayar and TxtHutang. The
    // arrays own the characters that constData() points to, so they must live through the loop
    // below.
    const QByteArray namaTotal[] = {("Txt" + tabel + "Awal").toLatin1(), ("Txt" + tabel + "Dibayar").toLatin1(),
                                    ("Txt" + tabel).toLatin1()};
    for (int i = 0; i < 3; ++i) {
        const int atas = 120 + 360 * i;
        ui().add({namaLabel[i], Kind::Label, t.labelTotal[i], t.kiriLabel, atas, 3495, 300});
        // The middle row, the paid amount, has its own left edge, while the first and last share
        // kiriTotal. The rows sit at 120, 480 and 840.
        ui().add({namaTotal[i].constData(), Kind::Label, QString(), i == 1 ? t.kiriDibayar : t.kiriTotal, atas, 2400, 300});
        labelTotal[i] = ui().get<QLabel>(namaLabel[i]);
        total[i] = ui().get<QLabel>(namaTotal[i].constData());
        labelTotal[i]->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        total[i]->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, true));
        total[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PolaJendela::warnaTeks(labelTotal[i], QColor(0, 0, 255));
        PolaJendela::warnaTeks(total[i], QColor(0, 0, 255));
    }
}

void JendelaLaporanHutang::Header()
{
    QList<JudulKolom> k;
    // LaporanHutang has its own column type, so each title and width is copied into the base's
    // type, keeping the order of the cells.
    for (const LaporanHutang::JudulKolom &j : LaporanHutang::kolom(m_sisi))
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
    // A document number the column cannot hold keeps its distinguishing end in view.
    LV1->setColumnElide(LaporanHutang::KolFaktur, Qt::ElideLeft);
}

void JendelaLaporanHutang::IsiLV1()
{
    LaporanHutang::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.status = TxtLunasBelumLunas->currentText();
    LaporanHutang::HasilDaftar h;
    try {
        h = LaporanHutang::isiDaftar(m_sisi, f);
    } catch (const db::DbError &e) {
        // After a failed read the list and the totals are emptied together, but the title still
        // follows the status box, so it names the report that was asked for.
        tampilkan({});
        for (QLabel *l : total)
            l->clear();
        TxtHeader->setText(LaporanHutang::judul(m_sisi, f.status));
        bacaGagal(m_sisi == Sisi::Hutang ? "payables report fill" : "receivables report fill", e);
        return;
    }
    tampilkanBaris(std::move(h.baris));
    for (int i = 0; i < 3; ++i)
        total[i]->setText(h.total[i]);
    TxtHeader->setText(LaporanHutang::judul(m_sisi, f.status));
}

void JendelaLaporanHutang::CetakLAPORAN()
{
    LaporanHutang::Cetak c;
    // Rows, title and totals are the displayed ones, so the paper agrees with the last fill even
    // when the tables have changed since.
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.judul = TxtHeader->text();
    for (int i = 0; i < 3; ++i)
        c.total[i] = total[i]->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The shop's lines arrive only here. As c is a local held by reference, the lambda must not
    // outlive this method.
    cetakDokumen(LaporanHutang::teks(m_sisi).judul, [this, &c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanHutang::susunCetak(m_sisi, c);
    });
}
