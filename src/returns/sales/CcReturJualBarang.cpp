#include "CcReturJualBarang.h"

#include "CcReturJual.h"
#include "DaftarReturJual.h"
#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/Tampilan.h"
#include "shell/TombolCandy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

CcReturJualBarang::CcReturJualBarang() : JendelaDaftar(Jenis::Pemilih), m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("CcReturJualBarang"), 11940, 5050);
    m_ui.build({
        {"Label2", Kind::Label, QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 4680, 3975, 255},
        {"TxtCari", Kind::TextBox, QString(), 4080, 4560, 3015, 420},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 7920, 4560, 2415, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 10560, 4560, 1215, 375},
    });
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    for (QPushButton *b : {CmdPilih, CmdKeluar})
        TombolCandy::terapkanBiru(b);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 120, 11655, 4335));
    LV1->setStripes(Qt::white, Qt::white);
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &CcReturJualBarang::Pilih);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcReturJualBarang::CmdKeluar_Click);
    pasang(LV1, TxtCari);
    tombolKunci(Qt::Key_K, CmdKeluar);
}

void CcReturJualBarang::FormLoad()
{
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

void CcReturJualBarang::Header()
{
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Faktur"), 2000},
                     {QStringLiteral("Tanggal"), 2000},
                     {QStringLiteral("PelangganKode"), 2000},
                     {QStringLiteral("PelangganNama"), 3000},
                     {QStringLiteral("T/K"), 2000}});
    LV1->setColumnHidden(0, true);
}

void CcReturJualBarang::tampilkan(const std::function<QList<QStringList>()> &baca)
{
    QList<QStringList> baris;
    try {
        baris = baca();
    } catch (const db::DbError &e) {
        Catatan::gagal("CcReturJualBarang", e); // a list that cannot be read lists nothing
    }
    LV1->setRows(std::move(baris));
}

void CcReturJualBarang::IsiLV1()
{
    tampilkan([] { return DaftarReturJual::penjualan(); });
}

void CcReturJualBarang::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    tampilkan([&] { return DaftarReturJual::cariPenjualan(teks); });
    // A second Enter chooses the selected row.
    LV1->setFocus();
    if (LV1->itemCount() > 0 && LV1->currentRow() < 0)
        LV1->setCurrentRow(0);
}

void CcReturJualBarang::Pilih()
{
    const int baris = barisTerpilih();
    const QString faktur = baris >= 0 ? LV1->text(baris, DaftarReturJual::KolomFaktur) : QString();
    Unload();
    // The box is emptied first, so the sale is looked up afresh even when it is the one shown; an
    // empty list leaves the box empty.
    if (CcReturJual *retur = CcReturJual::Get())
        retur->pilihFaktur(faktur);
}

void CcReturJualBarang::CmdKeluar_Click()
{
    Unload();
}
