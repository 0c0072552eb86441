/*
 * Builds the item picker's window and runs its searches. The search box and the page-size box both
 * lead through LakukanPencarian to tampilkanHasil, which asks CariBarangKasir for at most
 * m_halaman rows, replaces the list and moves the focus. A subclass calls muat when it loads and
 * supplies Pilih, taking the chosen code from kodeTerpilih.
 */
#include "PemilihBarang.h"

#include "CariBarangKasir.h"
#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

PemilihBarang::PemilihBarang(const QString &nama) : JendelaDaftar(Jenis::Pemilih), m_ui(this)
{
    PolaPemilih::bingkai(this, nama, 13200, 6690);
    m_ui.build({
        {"Label5", Kind::Label, QStringLiteral("Tampilkan"), 11280, 120, 1700, 260},
        {"TxtView", Kind::ComboBox, QStringLiteral("50"), 11280, 360, 1210, 330},
        {"Label2", Kind::Label, QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 6120, 3980, 260},
        {"TxtCari", Kind::TextBox, QString(), 4080, 6000, 4815, 420},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 9120, 6000, 2420, 380},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 11760, 6000, 1220, 380},
    });
    TxtView = m_ui.get<QComboBox>("TxtView");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    TxtView->addItems({"10", "20", "50", "100", "200", "300", "500", "1000", "5000", "10000", "20000", "30000",
                       "40000", "50000", "75000", "100000"});
    // Set after addItems, because filling an empty combo box can make its first entry, 10, the
    // current one.
    TxtView->setEditText(QStringLiteral("50"));
    TxtView->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    m_ui.widget("Label5")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    PolaJendela::warnaTeks(m_ui.widget("Label5"), Qt::blue);
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    // The candy buttons' blue (Tahoma 9).
    for (QPushButton *b : {CmdPilih, CmdKeluar})
        TombolCandy::terapkanBiru(b);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 960, 12860, 4940));
    LV1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    // The order must match CariBarangKasir::Kolom. The hidden NO column keeps its place, so that
    // KolKode still points at index 1.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3700},
                     {QStringLiteral("Kategori"), 2100},
                     {QStringLiteral("Stok"), 1300},
                     {QStringLiteral("Satuan"), 1300},
                     {QStringLiteral("Harga Jual"), 1600}});
    LV1->setColumnHidden(CariBarangKasir::KolNo, true);
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    PolaPemilih::saatDipilih(TxtView, [this] { TxtView_Click(); });
    // The lambda calls Pilih at click time, when the subclass's override is in place; during this
    // constructor it is still pure virtual.
    connect(CmdPilih, &QPushButton::clicked, this, [this] { Pilih(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &PemilihBarang::CmdKeluar_Click);
    pasang(LV1, TxtCari);
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
}

void PemilihBarang::muat()
{
    // Read from the box on each load, so the page size follows what the box shows rather than the
    // initial 50.
    m_halaman = CariBarangKasir::ukuranHalaman(TxtView->currentText());
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
}

void PemilihBarang::tampilkanHasil(const QString &diketik, bool fokus)
{
    // If the query fails this stays empty and the flow goes on: the old rows are cleared and, when
    // fokus is set, the cursor returns to the search box.
    QList<QStringList> baris;
    try {
        baris = CariBarangKasir::cari(diketik, m_halaman);
    } catch (const db::DbError &e) {
        Catatan::gagal(qPrintable(objectName()), e);
        // A search the database refuses lists nothing.
    }
    // Noted before the move below, after which the contents of baris can no longer be relied on.
    const bool ada = !baris.isEmpty();
    LV1->setRows(std::move(baris));
    setWindowTitle(QString());
    if (!fokus)
        return;
    if (ada)
        LV1->setFocus();
    else
        TxtCari->setFocus();
}

void PemilihBarang::LakukanPencarian()
{
    tampilkanHasil(TxtCari->text(), true);
}

void PemilihBarang::TxtView_Click()
{
    // The size is stored before searching, since the search reads m_halaman and not the box. Only
    // this method and muat change it.
    m_halaman = CariBarangKasir::ukuranHalaman(TxtView->currentText());
    LakukanPencarian();
}

void PemilihBarang::CmdKeluar_Click()
{
    hide();
}

QString PemilihBarang::kodeTerpilih() const
{
    const int baris = barisTerpilih();
    // A negative row means there is nothing to take, so a Pilih override gets an empty text in
    // that case.
    return baris >= 0 ? LV1->text(baris, CariBarangKasir::KolKode) : QString();
}
