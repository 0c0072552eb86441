// The till's cart list: its columns, its fill from the operator's open cart, the one line a
// write changed shown in its place, the delete of a line and the clearing of the cart, and the
// list's rows read back as cart lines for the figures and the sale. The window's logic is in
// CcJual.cpp, the control table in KontrolKasir.cpp.
#include "CcJual.h"

#include "Keranjang.h"
#include "common/Catatan.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"

#include <QLineEdit>
#include <algorithm>

void CcJual::Header()
{
    auto kolom = [](const char *judul, int lebar, Qt::Alignment rata = Qt::AlignLeft) {
        return platform::ListColumn{QString::fromLatin1(judul), lebar, rata};
    };
    const Qt::Alignment kanan = Qt::AlignRight;
    LV1->setColumns({kolom("NO", 0), kolom("Kode", 2500), kolom("Nama", 5000), kolom("Jumlah", 1300, kanan),
                     kolom("Satuan", 1300), kolom("", 0), kolom("Harga", 1400, kanan), kolom("Diskon", 1400, kanan),
                     kolom("Netto", 1400, kanan), kolom("Total", 2000, kanan), kolom("", 0), kolom("", 0), kolom("", 0)});
    for (int i : {0, 5, 10, 11, 12})
        LV1->setColumnHidden(i, true);
    // The cart is banded in its light pair from the start.
    LV1->setStripes(Qt::white, QColor(225, 225, 225));
    LV1->setBands(platform::StripedList::Bands::FromStart);
}

void CcJual::TampilkanDaftarBelanjadariTEMPKASIRall()
{
    QList<BarisKeranjang> baris;
    QList<UrutanKeranjang> urutan;
    // Read before the rows: a commit of another copy in between shows at the next write.
    const std::pair<QString, qint64> versi = versiData();
    try {
        baris = Keranjang(ModVariableGlobal::strNamaUser).baca(&urutan);
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart read", e);
        return; // the list keeps what it showed
    }
    QList<QStringList> sel;
    sel.reserve(baris.size());
    for (int i = 0; i < baris.size(); ++i)
        sel.append(baris.at(i).sel(i + 1));
    LV1->setRows(std::move(sel));
    m_urutanKeranjang = std::move(urutan);
    m_barisKeranjang = LV1->rows();
    m_versiKeranjang = versi;
}

std::pair<QString, qint64> CcJual::versiData()
{
    const QSqlDatabase k = ModVariableGlobal::Koneksi();
    db::Query q = db::Query::siap(QStringLiteral("PRAGMA data_version"), k);
    if (!q.exec() || !q.next())
        return {QString(), -1};
    return {k.connectionName(), q.value(0).toLongLong()};
}

void CcJual::tampilkanBarisTertulis(const BarisTertulis &t)
{
    const std::pair<QString, qint64> versi = versiData();
    bool sama = versi.second >= 0 && versi == m_versiKeranjang && t.urutan.rowid != 0
        && m_urutanKeranjang.size() == LV1->itemCount() && LV1->rows() == m_barisKeranjang;
    if (sama) {
        // Nothing but this write changed the cart since: it holds the lines listed, and this one
        // once more if it is new (a sale or a new sale of this copy empties the cart itself).
        const bool baru = std::none_of(m_urutanKeranjang.begin(), m_urutanKeranjang.end(),
                                       [&](const UrutanKeranjang &u) { return u.rowid == t.urutan.rowid; });
        try {
            sama = Keranjang(ModVariableGlobal::strNamaUser).jumlahBaris() == m_urutanKeranjang.size() + (baru ? 1 : 0);
        } catch (const db::DbError &) {
            sama = false;
        }
    }
    if (!sama) {
        TampilkanDaftarBelanjadariTEMPKASIRall();
        return;
    }
    // A merged line leaves its place; the line goes where the cart's order puts it.
    int dari = int(m_urutanKeranjang.size());
    for (int i = 0; i < m_urutanKeranjang.size(); ++i)
        if (m_urutanKeranjang.at(i).rowid == t.urutan.rowid) {
            dari = i;
            LV1->removeRow(i);
            m_urutanKeranjang.removeAt(i);
            break;
        }
    const int ke = int(std::upper_bound(m_urutanKeranjang.begin(), m_urutanKeranjang.end(), t.urutan)
                       - m_urutanKeranjang.begin());
    LV1->insertRow(ke, t.baris.sel(ke + 1));
    m_urutanKeranjang.insert(ke, t.urutan);
    // The running numbers of the rows that moved.
    for (int i = std::min(dari, ke); i < LV1->itemCount(); ++i)
        if (LV1->text(i, 0) != QString::number(i + 1))
            LV1->setText(i, 0, QString::number(i + 1));
    // As after the list was filled anew: no line chosen (the first counts as chosen).
    LV1->setCurrentRow(-1);
    m_barisKeranjang = LV1->rows();
}

void CcJual::HapusItem(const QString &kode)
{
    try {
        Keranjang(ModVariableGlobal::strNamaUser).hapusItem(kode);
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart line delete", e);
    }
}

void CcJual::HapusDaftarBelanjaTEMPKASIR()
{
    try {
        Keranjang(ModVariableGlobal::strNamaUser).kosongkan();
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart clear", e);
        // The rows stay; the next entry into the cart shows them again.
    }
}

void CcJual::mnuHapus_Click()
{
    int baris = LV1->currentItem();
    if (baris < 0 && LV1->itemCount() > 0)
        baris = 0; // a filled list always has a selected line: the first until another is chosen
    const QString nama = baris >= 0 ? LV1->text(baris, 2) : QString();
    const QString kode = baris >= 0 ? LV1->text(baris, 1) : QString();
    const platform::Answer a = platform::ask(this, nama + QString(22, u' '), QStringLiteral("Hapus"), platform::Icon::Question);
    if (a == platform::Answer::Yes && baris >= 0) {
        HapusItem(kode);
        TampilkanDaftarBelanjadariTEMPKASIRall();
    }
    TxtKode->setFocus();
}

QList<BarisKeranjang> CcJual::barisDaftar() const
{
    QList<BarisKeranjang> baris;
    const QList<QStringList> &sel = LV1->rows();
    const int n = LV1->itemCount();
    baris.reserve(n);
    for (int i = 0; i < n; ++i)
        baris.append(BarisKeranjang::dariSel(sel.at(i)));
    return baris;
}
