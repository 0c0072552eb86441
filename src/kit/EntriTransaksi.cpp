/*
 * Helpers that keep no state: the calling window passes its widgets in at each call and keeps what
 * it gets back. bacaIzin() derives three flags from one settings row, and the payment functions
 * switch the boxes of one KotakBayar. For the entry list, buatDaftar() makes the list and its menu
 * as children of the window, tombolHapus() only recognises the key, and tekanKanan() opens the
 * menu itself.
 */
#include "EntriTransaksi.h"

#include "common/CahDrawer.h"
#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <exception>

namespace EntriTransaksi {

bool aktif(const QWidget *jendela, const QWidget *w)
{
    return w && w->isEnabledTo(jendela);
}

void aturIsian(const QList<QWidget *> &isian, bool aktif)
{
    for (QWidget *w : isian)
        w->setEnabled(aktif);
}

Izin bacaIzin(QWidget *jendela, const JenisIzin &jenis, const char *di, const QString &pesanGagal)
{
    std::optional<QVariantList> baris;
    try {
        // One read serves all three permissions, so they come from the same state of the row.
        baris = PengaturanToko::baris(PengaturanToko::JenisRubahTanggalHarga);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(jendela, di, pesanGagal, e);
        // A default Izin has its three flags false, so a failed read grants nothing.
        return Izin();
    }
    Izin izin;
    izin.tanggal = PengaturanToko::izinDariBaris(jenis.tanggal, baris);
    izin.harga = PengaturanToko::izinDariBaris(jenis.harga, baris);
    izin.diskon = PengaturanToko::izinDariBaris(jenis.diskon, baris);
    return izin;
}

void tampilTunai(const KotakBayar &k)
{
    for (QWidget *w : {k.hari, k.labelHari, k.jatuhTempo, k.labelJatuhTempo})
        w->hide();
    for (QWidget *w : {k.tunai, k.labelTunai, k.kembali, k.labelKembali})
        w->show();
}

void tampilKredit(const KotakBayar &k)
{
    k.hari->hide();
    k.labelHari->hide();
    k.jatuhTempo->show();
    k.labelJatuhTempo->show();
    for (QWidget *w : {k.tunai, k.labelTunai, k.kembali, k.labelKembali})
        w->hide();
}

void tampilPanel(const KotakBayar &k, const QWidget *jendela, bool cukup, bool tersimpan)
{
    // isVisibleTo() tells whether the panel would show if the window did, so the comparison also
    // holds while the window is hidden.
    if (k.cukup->isVisibleTo(jendela) != cukup)
        k.cukup->setVisible(cukup);
    if (k.tersimpan->isVisibleTo(jendela) != tersimpan)
        k.tersimpan->setVisible(tersimpan);
}

void bukaLaci()
{
    try {
        CahDrawer::BukaCashDrawer();
    } catch (const std::exception &e) {
        Catatan::gagal("cash drawer kick", e);
    }
}

DaftarEntri buatDaftar(QWidget *jendela, const QRect &twips)
{
    DaftarEntri d;
    d.daftar = new platform::StripedList(jendela);
    d.daftar->setObjectName(QStringLiteral("LV1"));
    d.daftar->setGeometry(platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    d.daftar->setContextMenuPolicy(Qt::NoContextMenu);
    d.daftar->hide();
    d.menu = new QMenu(jendela);
    d.menu->setObjectName(QStringLiteral("mnuMenu"));
    d.hapus = d.menu->addAction(QStringLiteral("Hapus"));
    d.hapus->setObjectName(QStringLiteral("mnuHapus"));
    return d;
}

bool tombolHapus(QObject *watched, const QEvent *event, const platform::StripedList *daftar)
{
    // The type is tested first because the cast is valid only for a key event.
    return event->type() == QEvent::KeyPress && watched == daftar
        && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Delete;
}

bool tekanKanan(QObject *watched, QEvent *event, platform::StripedList *daftar, QMenu *menu, bool adaBaris,
                bool pilihBaris)
{
    // Mouse presses on the list's contents reach its viewport, while keys reach the list itself;
    // hence the other object than in tombolHapus().
    if (event->type() != QEvent::MouseButtonPress || watched != daftar->viewport())
        return false;
    const auto *m = static_cast<const QMouseEvent *>(event);
    if (m->button() != Qt::RightButton || !adaBaris)
        return false;
    if (pilihBaris) {
        // position() is relative to the viewport, as indexAt() expects. A press on a filler row or
        // on no row keeps the current line, and the menu still opens.
        const QModelIndex i = daftar->indexAt(m->position().toPoint());
        if (i.isValid() && !daftar->isFiller(i.row()))
            daftar->setCurrentRow(i.row());
    }
    // popup() returns at once; a chosen action is told later by its own signal.
    menu->popup(m->globalPosition().toPoint());
    return true;
}

} // namespace EntriTransaksi
