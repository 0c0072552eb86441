/*
 * Lets the operator pick one supplier and passes its code to the purchase entry. Loading opens the
 * connection and lists the suppliers; searching runs the same reader with the typed text, and both
 * end either in isiBerhasil or in the shared failure report. Choosing takes the code from the
 * selected row, closes the picker and only then calls the entry, while leaving by the exit button
 * changes nothing there.
 */
#include "BbBeliSuplier.h"

#include "BbBeli.h"
#include "core/CariPihak.h"
#include "db/Sql.h"
#include "db/ModKoneksi.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"
#include "platform/PolaPemilih.h"

#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

BbBeliSuplier::BbBeliSuplier() : JendelaDaftar(Jenis::Pemilih), m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("BbBeliSuplier"), 8520, 4570);
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Cari"), 120, 4080, 615, 375},
        {"TxtCari", Kind::TextBox, QString(), 720, 4080, 3735, 420},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 4560, 4080, 2415, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 7200, 4080, 1215, 375},
    });
    // The lookups go by the names given in the table above, so build must have run first and a
    // renamed control must be renamed here too.
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    m_ui.widget("Label1")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    // The candy buttons' blue (Tahoma 9).
    for (QPushButton *b : {CmdPilih, CmdKeluar})
        TombolCandy::terapkanBiru(b);

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 120, 8175, 3855));
    LV1->setColumns({{QStringLiteral("No"), 0},
                     {QStringLiteral("Kode"), 1600},
                     {QStringLiteral("Nama "), 2500},
                     {QStringLiteral("Alamat"), 3500}});
    // The number column is hidden rather than left out, so the CariPihak column constants still
    // match the cells of each row.
    LV1->setColumnHidden(CariPihak::KolNo, true);
    LV1->setBands(platform::StripedList::Bands::None);
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &BbBeliSuplier::Pilih);
    connect(CmdKeluar, &QPushButton::clicked, this, &BbBeliSuplier::CmdKeluar_Click);
    // Takes the list and the search box, so it can run only after both have been created.
    pasang(LV1, TxtCari);
    tanpaEnterDiDaftar();
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
}

void BbBeliSuplier::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The connection is opened before the first fill, which reads the suppliers at once.
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

namespace {

QString pesanGagalBaca()
{
    return QStringLiteral("    Data suplier gagal dibaca. Silakan ulangi     ");
}

} // namespace

void BbBeliSuplier::IsiLV1()
{
    try {
        // The reader runs before setRows is entered, so when it throws, neither setRows nor
        // isiBerhasil is reached and the catch alone decides what the operator sees.
        LV1->setRows(CariPihak::daftar(CariPihak::Tabel::Suplier));
        isiBerhasil();
    } catch (const db::DbError &e) {
        // A list that cannot be read is told, not shown as no supplier.
        PesanGagal::daftarGagal(*this, "supplier picker fill", pesanGagalBaca(), e);
    }
}

void BbBeliSuplier::LakukanPencarian()
{
    try {
        LV1->setRows(CariPihak::daftar(CariPihak::Tabel::Suplier, TxtCari->text()));
        isiBerhasil();
    } catch (const db::DbError &e) {
        PesanGagal::daftarGagal(*this, "supplier picker search", pesanGagalBaca(), e);
    }
    // Runs after success and failure alike, so the operator can go on typing without clicking back
    // into the box.
    TxtCari->setFocus();
}

void BbBeliSuplier::Pilih()
{
    // Row and code are taken before Unload, while the list is still there to be read. A negative
    // row means no selection: the code stays empty, the window closes all the same, and
    // pilihSuplier is not called.
    const int baris = barisTerpilih();
    const QString kode = baris >= 0 ? LV1->text(baris, CariPihak::KolKode) : QString();
    Unload();
    // An empty list chooses nothing: the supplier stays as it was.
    if (BbBeli *beli = BbBeli::Get(); beli && baris >= 0)
        beli->pilihSuplier(kode);
}

void BbBeliSuplier::CmdKeluar_Click()
{
    Unload();
}
