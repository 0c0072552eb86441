/*
 * Asks for confirmation of one stock count's deletion and carries it out. The opener hands the
 * stored row to tampilkan, which only copies it into read-only boxes; the window keeps no other
 * copy, so the id box is what CmdHapus_Click later passes to StokOpname::hapus. An exception or a
 * refused deletion leaves the window open with its contents. A deletion that succeeded, or a count
 * that was already gone, refills the count list and closes the window.
 */
#include "DjStokOpnameHapus.h"

#include "DjStokOpname.h"
#include "common/Angka.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/TombolCandy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

namespace {

const QString PesanGagalHapus = QStringLiteral("Tidak bisa menghapus data stok opname   ");
const QColor Latar(200, 226, 255);

// Does nothing when DjStokOpname::Get() gives no list window, so the deletion does not depend on
// the list being open.
void isiUlangDaftar()
{
    if (DjStokOpname *daftar = DjStokOpname::Get())
        daftar->IsiLV1();
}

} // namespace

DjStokOpnameHapus::DjStokOpnameHapus() : m_ui(this)
{
    setObjectName(QStringLiteral("DjStokOpnameHapus"));
    setWindowTitle(QStringLiteral("Konfirmasi"));
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 6270, .height = 4620});
    platform::centreOnScreen(this);
    // Rows are 480 apart: the box of row n has its top at 240 + 480 * (n - 1), so row 7 is at
    // 3120, and its label starts 60 lower. A new row must also move the two buttons at 3780 and
    // fit the fixed frame height of 4620.
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Id :"), 120, 300, 1680, 300},
        {"TxtId", Kind::TextBox, QString(), 1920, 240, 3015, 360},
        {"Label2", Kind::Label, QStringLiteral("Kode :"), 120, 780, 1680, 300},
        {"TxtKode", Kind::TextBox, QString(), 1920, 720, 3015, 360},
        {"Label3", Kind::Label, QStringLiteral("Nama :"), 120, 1260, 1680, 300},
        {"TxtNama", Kind::TextBox, QString(), 1920, 1200, 4095, 360},
        {"Label4", Kind::Label, QStringLiteral("Satuan :"), 120, 1740, 1680, 300},
        {"TxtSatuan", Kind::TextBox, QString(), 1920, 1680, 1575, 360},
        {"Label5", Kind::Label, QStringLiteral("Harga Beli :"), 120, 2220, 1680, 300},
        {"TxtHargaBeli", Kind::TextBox, QString(), 1920, 2160, 1575, 360},
        {"Label6", Kind::Label, QStringLiteral("Stok Komputer :"), 120, 2700, 1680, 300},
        {"TxtStokKomputer", Kind::TextBox, QString(), 1920, 2640, 1575, 360},
        {"Label7", Kind::Label, QStringLiteral("Stok Nyata :"), 120, 3180, 1680, 300},
        {"TxtStokNyata", Kind::TextBox, QString(), 1920, 3120, 1575, 360},
        {"CmdHapus", Kind::Button, QStringLiteral("HAPUS"), 1920, 3780, 1455, 495},
        {"CmdBatal", Kind::Button, QStringLiteral("BATAL"), 3480, 3780, 1455, 495},
    });
    TxtId = m_ui.get<QLineEdit>("TxtId");
    TxtKode = m_ui.get<QLineEdit>("TxtKode");
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtSatuan = m_ui.get<QLineEdit>("TxtSatuan");
    TxtHargaBeli = m_ui.get<QLineEdit>("TxtHargaBeli");
    TxtStokKomputer = m_ui.get<QLineEdit>("TxtStokKomputer");
    TxtStokNyata = m_ui.get<QLineEdit>("TxtStokNyata");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdBatal = m_ui.get<QPushButton>("CmdBatal");

    PolaJendela::warnai(this, Latar);
    // The labels are fetched by their built names, Label1 to Label7, so this bound has to follow
    // the table above.
    for (int i = 1; i <= 7; ++i) {
        auto *l = m_ui.get<QLabel>(QByteArray("Label" + QByteArray::number(i)).constData());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    }
    for (QLineEdit *t : {TxtId, TxtKode, TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtStokNyata}) {
        t->setReadOnly(true);
        t->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaiKotak(t, Latar);
    }
    for (QPushButton *b : {CmdHapus, CmdBatal})
        TombolCandy::terapkanBiru(b);
    platform::beginTabOrder({CmdHapus, CmdBatal});

    connect(CmdHapus, &QPushButton::clicked, this, &DjStokOpnameHapus::CmdHapus_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &DjStokOpnameHapus::CmdBatal_Click);
}

// Must run before HAPUS is pressed, because the id is read back from TxtId. The other six boxes
// only let the operator recognise the count; the deletion does not read them.
void DjStokOpnameHapus::tampilkan(const StokOpname::Baris &b)
{
    TxtId->setText(b.id);
    TxtKode->setText(b.kode);
    TxtNama->setText(b.nama);
    TxtSatuan->setText(b.satuan);
    TxtHargaBeli->setText(b.hargaBeli);
    TxtStokKomputer->setText(b.stokKomputer);
    TxtStokNyata->setText(b.stokNyata);
}

void DjStokOpnameHapus::CmdHapus_Click()
{
    StokOpname::HasilPosting hasil;
    try {
        hasil = StokOpname::hapus(TxtId->text());
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: HAPUS may be pressed again, or BATAL.
        PesanGagal::tampilkan(this, "stock count delete", PesanGagalHapus, e, platform::Icon::None);
        return;
    }
    // A case that returns keeps the window open for another try or BATAL; a case that breaks goes
    // on to the refill and the close below.
    switch (hasil.hasil) {
    case StokOpname::Hasil::BarangTidakAda:
        // Without its item the difference cannot be given back: the count stays.
        platform::plain(this, QStringLiteral("Tidak dapat melakukan update data stok barang   "));
        TxtKode->setFocus();
        return;
    case StokOpname::Hasil::Meluap:
    case StokOpname::Hasil::JumlahDitolak: // a deletion types no number
        platform::plain(this, StokOpname::pesanMeluapHapus());
        return;
    case StokOpname::Hasil::TidakDitemukan:
        // Deleted meanwhile by another copy: the list no longer shows it.
        platform::plain(this, PesanGagalHapus);
        break;
    case StokOpname::Hasil::Berhasil:
        // Stock and unit come from the posting's result, not from the boxes, which still show the
        // figures recorded with the count. A new stock of 12 with the unit PCS ends the message in
        // "= 12 PCS".
        platform::info(this, QStringLiteral("Data stok (jumlah) barang berhasil di dikembalikan menjadi = ")
                       + Angka::tulis(hasil.stokBaru) + u' ' + hasil.satuan);
        platform::info(this, QStringLiteral("Data StokOpname berhasil dihapus  "));
        break;
    }
    // Reached after a success and after a count that was already gone: in both cases the list may
    // still show a row that no longer exists. Unload comes last, so nothing here uses the window
    // after it.
    isiUlangDaftar();
    Unload();
}

void DjStokOpnameHapus::CmdBatal_Click()
{
    Unload();
}
