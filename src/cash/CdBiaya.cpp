/*
 * Shows the expense book and keeps its filters, list and total in step. FormLoad fills the
 * category box and then passes the column layout to the base window's muat; baris reads the
 * current filters into a query, and setelahIsi derives the total from the rows the list holds.
 * Adding and editing go to CdBiayaInput, printing to the shared report code.
 */
#include "CdBiaya.h"

#include "CdBiayaInput.h"
#include "KategoriUang.h"

#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

CdBiaya::CdBiaya()
    : JendelaBukuUang({posting::Buku::Biaya, Hak::BiayaA, Hak::BiayaB, Hak::BiayaC, Qt::white, QColor(225, 225, 225)})
{
    setObjectName(QStringLiteral("CdBiaya"));
    m_ui.build({
        {"LblTunaiKredit", Kind::Label, QStringLiteral("KATEGORI"), 3600, 480, 0, 0},
        {"TxtKategori", Kind::ComboBox, QStringLiteral("SEMUA"), 3600, 720, 2055, 360},
        {"Label3", Kind::Label, QStringLiteral("TOTAL"), 8280, 480, 0, 0},
        {"TxtPengeluaran", Kind::Label, QString(), 9120, 480, 0, 0},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 2760, 7000, 1815, 375},
    });
    TxtHeader->setText(QStringLiteral("BIAYA"));
    TxtKategori = m_ui.get<QComboBox>("TxtKategori");
    TxtPengeluaran = m_ui.get<QLabel>("TxtPengeluaran");
    TxtPengeluaran->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    m_tombolBawah = {CmdCetak};
    isiSaatBerubah(TxtKategori);
    connect(CmdCetak, &QPushButton::clicked, this, &CdBiaya::CmdCetak_Click);
}

void CdBiaya::FormLoad()
{
    IsiKATEGORI2();
    Header();
}

void CdBiaya::Header()
{
    // Nine columns in the order of BukuKas::Kolom. The sixth, the income cell, has no title and
    // width 0 but must stay, or the later cells would move under the wrong headings.
    muat({{QStringLiteral("NO"), QStringLiteral("800")},
          {QStringLiteral("FAKTUR"), QStringLiteral("2300")},
          {QStringLiteral("TANGGAL"), QStringLiteral("1300")},
          {QStringLiteral("JENIS"), QStringLiteral("1800")},
          {QStringLiteral("KATEGORI"), QStringLiteral("2000")},
          {QString(), QStringLiteral("0")},
          {QStringLiteral("TOTAL BIAYA Rp."), QStringLiteral("1900")},
          {QStringLiteral("KETERANGAN"), QStringLiteral("3500")},
          {QStringLiteral("OPERATOR"), QStringLiteral("1500")}});
}

void CdBiaya::IsiKATEGORI2()
{
    // Clearing, filling and restoring the box would otherwise send its change signals, to which
    // the list's refill is tied.
    const QSignalBlocker diam(TxtKategori);
    const QString teks = TxtKategori->currentText();
    TxtKategori->clear();
    TxtKategori->addItem(QStringLiteral("SEMUA"));
    try {
        TxtKategori->addItems(KategoriUang::nilai(KategoriUang::Daftar::Biaya2));
    } catch (const db::DbError &e) {
        // A failed read is only logged; the box then offers SEMUA alone and the window stays
        // usable.
        Catatan::gagal("expense list: categories", e);
    }
    // Puts back the text saved before clear(), even when it is no longer among the categories.
    TxtKategori->setEditText(teks);
}

BukuKas::Daftar CdBiaya::baris()
{
    return BukuKas::daftarBiaya({TxtTanggal1->date(), TxtTanggal2->date(), TxtKategori->currentText(),
                              TxtOperator->currentText()});
}

void CdBiaya::setelahIsi()
{
    const int n = LV1->itemCount();
    // An empty list shows a blank total rather than a zero. Otherwise only the expense side of the
    // totals is used.
    TxtPengeluaran->setText(n == 0 ? QString()
                                   : BukuKas::tampilTotal(BukuKas::hitungTotalDaftar(LV1->storedRows(), n).keluar));
    TxtPengeluaran->adjustSize();
}

void CdBiaya::bukaEntri(std::optional<qint64> id)
{
    CdBiayaInput *input = CdBiayaInput::Load();
    if (id) {
        // The chosen row could not be shown for editing, so the entry window is unloaded unseen
        // and the list is read again.
        if (!input->tampilkanEdit(*id)) {
            CdBiayaInput::Unload();
            IsiLV1();
            return;
        }
    } else {
        input->tampilkanBaru();
    }
    platform::showOwned(input, Utama::jendela());
}

void CdBiaya::CmdCetak_Click()
{
    if (!tanyaCetak())
        return;
    CetakKas::Laporan l;
    l.varian = CetakKas::Varian::Biaya;
    // The report takes the total as displayed, so paper and window show the same figure.
    l.totalKeluar = TxtPengeluaran->text();
    cetakBuku(l);
}
