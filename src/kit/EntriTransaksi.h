#pragma once
// What the two entry windows (the till and the purchase entry) share beside their backdrop
// (LatarTransaksi): the controls the operator fills, enabled and disabled as one list; the shop's
// edit permissions of date, price and discount, read once per new entry with the window's own
// failure message; the cash and change boxes against the credit term's days and due date, with
// the "cash is enough" and "saved" panels; the drawer kick after a save; and the entry list's
// Delete key and right press, which both open the delete of a line.
#include "core/PengaturanToko.h"

#include <QList>
#include <QString>

class QAction;
class QEvent;
class QMenu;
class QRect;
class QObject;
class QWidget;

namespace platform {
class StripedList;
}

namespace EntriTransaksi {

// A control of the window that is enabled inside it (the window itself may be disabled while
// an owned window is open).
bool aktif(const QWidget *jendela, const QWidget *w);

// Every control of the list enabled, or every one disabled (a saved or viewed entry).
void aturIsian(const QList<QWidget *> &isian, bool aktif);

// The three permissions of one kind of entry, in the shop settings' terms.
struct JenisIzin
{
    PengaturanToko::Izin tanggal, harga, diskon;
};
struct Izin
{
    bool tanggal = false, harga = false, diskon = false;
};
// A missing row allows what the settings window shows for it; a row that cannot be read allows
// nothing, and the operator is told with `pesanGagal` (logged at `di`) over `jendela`.
Izin bacaIzin(QWidget *jendela, const JenisIzin &jenis, const char *di, const QString &pesanGagal);

// The boxes the terms show or hide: the days and due date of a credit entry, the cash and change
// of a cash one; and the two panels of the lower frame.
struct KotakBayar
{
    QWidget *hari = nullptr, *labelHari = nullptr, *jatuhTempo = nullptr, *labelJatuhTempo = nullptr;
    QWidget *tunai = nullptr, *labelTunai = nullptr, *kembali = nullptr, *labelKembali = nullptr;
    QWidget *cukup = nullptr, *tersimpan = nullptr;
};
// Cash terms: the days and due date hidden, the cash and change shown.
void tampilTunai(const KotakBayar &k);
// Credit terms: the due date shown, the days hidden (a typed term shows them again), the cash
// and change hidden.
void tampilKredit(const KotakBayar &k);
// The "cash is enough" and "saved" panels, each changed only when it must (seen inside `jendela`).
void tampilPanel(const KotakBayar &k, const QWidget *jendela, bool cukup, bool tersimpan);

// The drawer kick after a save: the entry is saved whatever the drawer does, so a failed kick is
// only logged and changes nothing on screen.
void bukaLaci();

// The entry list (the cart, the purchase's lines) at its place in twips, hidden until the load
// shows it, with its delete menu; the window's right press opens the menu (tekanKanan).
struct DaftarEntri
{
    platform::StripedList *daftar = nullptr;
    QMenu *menu = nullptr;
    QAction *hapus = nullptr;
};
DaftarEntri buatDaftar(QWidget *jendela, const QRect &twips);

// The entry list's key and press a window's event filter hands on. Delete pressed on the list:
// the window deletes the chosen line.
bool tombolHapus(QObject *watched, const QEvent *event, const platform::StripedList *daftar);
// A right press on the list's viewport while it holds lines opens the delete menu there and is
// taken (true); `pilihBaris`: the press first chooses the line under it, as a left press would.
bool tekanKanan(QObject *watched, QEvent *event, platform::StripedList *daftar, QMenu *menu, bool adaBaris,
                bool pilihBaris);

} // namespace EntriTransaksi
