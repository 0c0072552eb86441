/*
 * Builds a small pick-list window from a configuration and runs its reading, adding and deleting.
 * The list is a plain copy of what PilihanBarang::baca() returns: a completed add or delete
 * rereads it instead of patching rows, and so does each activation. Failed writes return early,
 * leaving list and entry as they were. Closing hands over to the derived class through
 * setelahTutup().
 */
#include "AaBarangPilihan.h"

#include "platform/PolaJendela.h"

#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using platform::Kind;

// The box's name differs per window, so later lookups go through m_k.kotak. That is a bare
// pointer, not a copy, so the name must outlive the window, as a string literal does.
AaBarangPilihan::AaBarangPilihan(const KonfigurasiPilihan &k) : m_k(k), m_ui(this)
{
    setWindowTitle(k.judul);
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = k.lebar, .height = k.tinggi});
    m_ui.add({"LV1", Kind::List, QString(), k.daftar.x(), k.daftar.y(), k.daftar.width(), k.daftar.height()});
    m_ui.add({k.kotak, Kind::TextBox, QString(), k.isian.x(), k.isian.y(), k.isian.width(), k.isian.height()});
    m_ui.add({"CmdTambah1", Kind::Button, QStringLiteral("+"), k.kiriTambah, k.isian.y(), 375, 375});
    m_ui.add({"CmdHapus1", Kind::Button, QStringLiteral("-"), k.kiriHapus, k.isian.y(), 375, 375});
    m_ui.widget(k.kotak)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    for (const char *n : {"CmdTambah1", "CmdHapus1"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Verdana"), 8.5));

    auto *lv = m_ui.get<QTreeWidget>("LV1");
    lv->setColumnCount(2);
    lv->setHeaderLabels({QString(), k.judulKolom});
    // Column 0 holds the row number at zero width, and the fixed header keeps it from being
    // dragged open.
    lv->setColumnWidth(0, 0);
    lv->setColumnWidth(1, platform::px(k.lebarKolom));
    lv->header()->setSectionResizeMode(0, QHeaderView::Fixed);

    connect(m_ui.get<QPushButton>("CmdTambah1"), &QPushButton::clicked, this, &AaBarangPilihan::CmdTambah1_Click);
    connect(m_ui.get<QPushButton>("CmdHapus1"), &QPushButton::clicked, this, &AaBarangPilihan::CmdHapus1_Click);
    // Enter in the box adds what was typed, as "+" does; Esc closes the window, as its close box.
    connect(m_ui.get<QLineEdit>(k.kotak), &QLineEdit::returnPressed, this, &AaBarangPilihan::CmdTambah1_Click);
    auto *kunci = new PolaJendela::Pintasan(this);
    kunci->tambahTanpaPengubah(Qt::Key_Escape, {}, [this] { close(); });
    PolaJendela::padaAktif(this, [this] { IsiLV1(); });
}

void AaBarangPilihan::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    IsiLV1();
    // The window opens ready for a name to be typed.
    m_ui.widget(m_k.kotak)->setFocus();
}

// Clearing comes before the read, so a failed read leaves an empty list, not stale values.
// Clearing also drops the selection.
void AaBarangPilihan::IsiLV1()
{
    auto *lv = m_ui.get<QTreeWidget>("LV1");
    lv->clear();
    QStringList values;
    try {
        values = PilihanBarang::baca(m_k.jenis);
        // Ends a run of failures, so that a later one is reported again.
        m_gagalBaca.berhasil();
    } catch (const db::DbError &e) {
        // No list that reads as no values: the operator is told, once while the reads keep
        // failing (each activation reads again).
        m_gagalBaca.tampilkan(this, "AaBarangPilihan", QStringLiteral("Data gagal dibaca, silakan ulangi   "), e);
        return;
    }
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < values.size(); ++i)
        items << new QTreeWidgetItem(QStringList{QString::number(i + 1), values.at(i)});
    lv->addTopLevelItems(items);
}

void AaBarangPilihan::CmdTambah1_Click()
{
    auto *box = m_ui.get<QLineEdit>(m_k.kotak);
    // Trimming serves only this test: an entry of three blanks is refused, but any other goes to
    // tambah() exactly as typed.
    if (Teks::trim(box->text()).isEmpty()) {
        platform::plain(this, m_k.pesanKosong);
        box->setFocus();
        return;
    }
    try {
        PilihanBarang::tambah(m_k.jenis, box->text());
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        box->setFocus();
        return;
    } catch (const db::DbError &e) {
        // The operator's entry stays for another try.
        PesanGagal::tampilkan(this, "AaBarangPilihan", QStringLiteral("Data gagal disimpan, silakan coba lagi   "), e,
                              platform::Icon::None);
        box->setFocus();
        return;
    }
    // Reached only after a successful write, so the box is never emptied on a failure.
    IsiLV1();
    box->clear();
    // The next name goes into the box, not to the button.
    box->setFocus();
}

void AaBarangPilihan::CmdHapus1_Click()
{
    QTreeWidgetItem *item = m_ui.get<QTreeWidget>("LV1")->currentItem();
    if (!item)
        return;
    // The text is copied before the question is asked: when the dialog closes, the window can
    // become active again and IsiLV1() then deletes the item. Column 1 is the value, column 0 only
    // its number.
    const QString nilai = item->text(1);
    if (!PolaJendela::tanyaHapusNilai(this, nilai))
        return;
    int terhapus = 0;
    try {
        terhapus = PilihanBarang::hapusPertama(m_k.jenis, nilai);
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "AaBarangPilihan", QStringLiteral("Data gagal dihapus, silakan coba lagi   "), e,
                              platform::Icon::None);
        return;
    }
    // A count of 0 means the value was gone before the delete ran, which gets its own message. The
    // list is reread either way, so a row that no longer exists disappears.
    if (terhapus > 0)
        platform::info(this, m_k.pesanHapus);
    else
        platform::plain(this, nilai + QStringLiteral(" sudah tidak ada, tidak ada data yang dihapus   "));
    IsiLV1();
}

// Esc arrives here too, through close(), so both ways of closing reload the dependent windows.
void AaBarangPilihan::closeEvent(QCloseEvent *event)
{
    event->accept();
    setelahTutup();
}
