/*
 * Turns the general money book window into the cash book by adding a direction filter, three
 * totals and three print buttons. The base class drives it: a changed filter leads to IsiLV1(),
 * which calls baris() for the rows and then setelahIsi() for totals, title and print button.
 * Printing goes back to the base through cetakBuku(). FormLoad() has to run after construction,
 * since fills are ignored until muat() has set up the list.
 */
#include "FrmKas.h"

#include "FrmKasInput.h"

#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

FrmKas::FrmKas()
    : JendelaBukuUang({posting::Buku::Kas, Hak::KasA, Hak::KasB, Hak::KasC, QColor(204, 207, 213), Qt::white})
{
    setObjectName(QStringLiteral("FrmKas"));
    // The three print buttons are built at the same spot; setelahIsi() decides which of them is
    // seen there.
    m_ui.build({
        {"LblTunaiKredit", Kind::Label, QStringLiteral("ARAH"), 3600, 480, 0, 0},
        {"TxtPemasukanPengeluaran", Kind::ComboBox, QStringLiteral("SEMUA"), 3600, 720, 2055, 360},
        {"Label6", Kind::Label, QStringLiteral("PEMASUKAN KAS"), 8280, 240, 0, 0},
        {"TxtPemasukan", Kind::Label, QString(), 10395, 240, 1995, 240},
        {"Label3", Kind::Label, QStringLiteral("PENGELUARAN KAS"), 8280, 480, 0, 0},
        {"TxtPengeluaran", Kind::Label, QString(), 10395, 480, 1995, 240},
        {"Line1", Kind::Line, QString(), 8280, 720, 4200, 15},
        {"Label10", Kind::Label, QStringLiteral("-"), 12675, 480, 0, 0},
        {"Label8", Kind::Label, QStringLiteral("SALDO (SELISIH)"), 8280, 840, 0, 0},
        {"TxtSaldo", Kind::Label, QString(), 10395, 840, 1995, 240},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 2760, 7000, 1815, 375},
        {"CmdCetakPemasukan", Kind::Button, QStringLiteral("Cetak Pemasukan"), 2760, 7000, 1815, 375},
        {"CmdCetakPengeluaran", Kind::Button, QStringLiteral("Cetak Pengeluaran"), 2760, 7000, 1815, 375},
    });
    TxtPemasukanPengeluaran = m_ui.get<QComboBox>("TxtPemasukanPengeluaran");
    TxtPemasukanPengeluaran->addItems({QStringLiteral("SEMUA"), QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    TxtPemasukanPengeluaran->setEditText(QStringLiteral("SEMUA"));
    TxtPemasukan = m_ui.get<QLabel>("TxtPemasukan");
    TxtPengeluaran = m_ui.get<QLabel>("TxtPengeluaran");
    TxtSaldo = m_ui.get<QLabel>("TxtSaldo");
    for (QLabel *l : {TxtPemasukan, TxtPengeluaran, TxtSaldo}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));
    }
    m_ui.widget("Label10")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13, true));
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdCetakPemasukan = m_ui.get<QPushButton>("CmdCetakPemasukan");
    CmdCetakPengeluaran = m_ui.get<QPushButton>("CmdCetakPengeluaran");
    CmdCetakPemasukan->hide();
    CmdCetakPengeluaran->hide();
    // The base's resizeEvent() moves these along the bottom row with its own buttons. A button
    // missing here would stay at its built position when the window grows.
    m_tombolBawah = {CmdCetak, CmdCetakPemasukan, CmdCetakPengeluaran};
    isiSaatBerubah(TxtPemasukanPengeluaran);
    connect(CmdCetak, &QPushButton::clicked, this, &FrmKas::CmdCetak_Click);
    connect(CmdCetakPemasukan, &QPushButton::clicked, this, &FrmKas::CmdCetakPemasukan_Click);
    connect(CmdCetakPengeluaran, &QPushButton::clicked, this, &FrmKas::CmdCetakPengeluaran_Click);
}

void FrmKas::FormLoad()
{
    Header();
}

void FrmKas::Header()
{
    // Each pair is a heading and a width, which muat() turns into a number with toInt(). The order
    // has to match the cells of a row, because headings and cells meet by position.
    muat({{QStringLiteral("NO"), QStringLiteral("800")},
          {QStringLiteral("FAKTUR"), QStringLiteral("2300")},
          {QStringLiteral("TANGGAL"), QStringLiteral("1300")},
          {QStringLiteral("JENIS"), QStringLiteral("1800")},
          {QStringLiteral("KATEGORI"), QStringLiteral("2000")},
          {QStringLiteral("PEMASUKAN"), QStringLiteral("1800")},
          {QStringLiteral("PENGELUARAN"), QStringLiteral("1800")},
          {QStringLiteral("KETERANGAN"), QStringLiteral("3500")},
          {QStringLiteral("OPERATOR"), QStringLiteral("1500")}});
}

// The filters are read from the controls at each call, so a refill follows what they hold at that
// moment. A DbError is left to IsiLV1(), which reports it and shows an empty list.
BukuKas::Daftar FrmKas::baris()
{
    return BukuKas::daftarKas({TxtTanggal1->date(), TxtTanggal2->date(), TxtPemasukanPengeluaran->currentText(),
                            TxtOperator->currentText()});
}

void FrmKas::setelahIsi()
{
    // The totals are added up from the rows in the list. An empty list, also after a failed read,
    // blanks them instead of showing zeros.
    if (LV1->itemCount() == 0) {
        TxtPemasukan->clear();
        TxtPengeluaran->clear();
        TxtSaldo->clear();
    } else {
        const BukuKas::Total t = BukuKas::hitungTotalDaftar(LV1->storedRows(), LV1->itemCount());
        TxtPemasukan->setText(BukuKas::tampilTotal(t.masuk));
        TxtPengeluaran->setText(BukuKas::tampilTotal(t.keluar));
        TxtSaldo->setText(BukuKas::tampilTotal(t.saldo()));
    }
    const BukuKas::Judul j = BukuKas::judul(TxtPemasukanPengeluaran->currentText());
    TxtHeader->setText(j.teks);
    // Semua, Pemasukan and Pengeluaran each show their own button and hide the other two, while
    // Tetap leaves the buttons as they were.
    if (j.tombol != BukuKas::TombolCetak::Tetap) {
        CmdCetak->setVisible(j.tombol == BukuKas::TombolCetak::Semua);
        CmdCetakPemasukan->setVisible(j.tombol == BukuKas::TombolCetak::Pemasukan);
        CmdCetakPengeluaran->setVisible(j.tombol == BukuKas::TombolCetak::Pengeluaran);
    }
}

void FrmKas::bukaEntri(std::optional<qint64> id)
{
    FrmKasInput *input = FrmKasInput::Load();
    if (id) {
        // On false the entry window is unloaded without being shown and the list is read again, so
        // it does not go on offering a row that may have changed.
        if (!input->tampilkanEdit(*id)) {
            FrmKasInput::Unload();
            IsiLV1();
            return;
        }
    } else {
        input->tampilkanBaru();
    }
    platform::showOwned(input, Utama::jendela());
}

void FrmKas::CmdCetak_Click()
{
    if (tanyaCetak())
        CetakLAPORAN(CetakKas::Varian::KasSemua);
}

void FrmKas::CmdCetakPemasukan_Click()
{
    CetakLAPORAN(CetakKas::Varian::KasPemasukan);
}

void FrmKas::CmdCetakPengeluaran_Click()
{
    CetakLAPORAN(CetakKas::Varian::KasPengeluaran);
}

// Sets just the variant and the totals; cetakBuku() adds header, title, period, rows and operator.
// The totals are copied as texts, so paper and window agree.
void FrmKas::CetakLAPORAN(CetakKas::Varian varian)
{
    CetakKas::Laporan l;
    l.varian = varian;
    l.totalMasuk = TxtPemasukan->text();
    l.totalKeluar = TxtPengeluaran->text();
    l.saldo = TxtSaldo->text();
    cetakBuku(l);
}
