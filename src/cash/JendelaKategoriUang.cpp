#include "JendelaKategoriUang.h"

#include "JendelaEntriUang.h"

#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using platform::Kind;

namespace {

const char *const NamaDaftar[] = {"LV1", "LV2"};
const char *const NamaKotak[] = {"TxtKategori1", "TxtKategori2"};
const char *const NamaTambah[] = {"CmdTambah1", "CmdTambah2"};
const char *const NamaHapus[] = {"CmdHapus1", "CmdHapus2"};

} // namespace

JendelaKategoriUang::JendelaKategoriUang(const Konfigurasi &k) : m_ui(this), m_k(k)
{
    setWindowTitle(QStringLiteral("Input kategori"));
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = k.lebar, .height = k.tinggi});
    for (int n = 0; n < 2; ++n) {
        const Panel &p = k.panel[n];
        const QRect &r = p.tempat;
        m_ui.add({NamaDaftar[n], Kind::List, QString(), r.x(), r.y(), r.width(), r.height()});
        m_ui.add({NamaKotak[n], Kind::TextBox, QString(), r.x(), p.atasKotak, 1815, 360});
        m_ui.add({NamaTambah[n], Kind::Button, QStringLiteral("+"), r.x() + 1920, p.atasKotak, 375, 375});
        m_ui.add({NamaHapus[n], Kind::Button, QStringLiteral("-"), r.x() + 2400, p.atasKotak, 375, 375});
        QTreeWidget *lv = daftar(n);
        lv->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        lv->setColumnCount(2);
        lv->setHeaderLabels({QString(), p.judul});
        lv->setColumnWidth(0, 0);
        lv->setColumnWidth(1, platform::px(2600));
        lv->header()->setSectionResizeMode(0, QHeaderView::Fixed);
        QLineEdit *box = kotak(n);
        box->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaiKotak(box, Qt::white);
        // A value is kept in a column of 250 characters.
        platform::setTypingLimit(box, 250);
        for (const char *b : {NamaTambah[n], NamaHapus[n]}) {
            auto *tombol = m_ui.get<QPushButton>(b);
            TombolCandy::terapkan(tombol, QColor(80, 153, 233), QColor(144, 192, 255), QColor(80, 153, 233));
            tombol->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
        }
        connect(m_ui.get<QPushButton>(NamaTambah[n]), &QPushButton::clicked, this, [this, n] { tambah(n); });
        connect(m_ui.get<QPushButton>(NamaHapus[n]), &QPushButton::clicked, this, [this, n] { hapus(n); });
    }
    PolaJendela::padaAktif(this, [this] {
        IsiLV1();
        IsiLV2();
    });
    // The tab order begins with the box of the first list that shows.
    platform::beginTabOrder({kotak(kotakPertama())});
}

int JendelaKategoriUang::kotakPertama() const
{
    // The expense window's first list lies beyond its right edge.
    return m_k.panel[0].tempat.x() < m_k.lebar ? 0 : 1;
}

QTreeWidget *JendelaKategoriUang::daftar(int n) const
{
    return m_ui.get<QTreeWidget>(NamaDaftar[n]);
}

QLineEdit *JendelaKategoriUang::kotak(int n) const
{
    return m_ui.get<QLineEdit>(NamaKotak[n]);
}

void JendelaKategoriUang::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The window opens with the focus in that box, so the first name typed goes there.
    kotak(kotakPertama())->setFocus();
}

void JendelaKategoriUang::isi(int n)
{
    QTreeWidget *lv = daftar(n);
    lv->clear();
    QStringList nilai;
    try {
        nilai = KategoriUang::nilai(m_k.panel[n].daftar);
        m_gagalBaca[n].berhasil();
    } catch (const db::DbError &e) {
        // No rows that would read as no categories: the operator is told, once while the reads
        // keep failing (each activation reads again).
        m_gagalBaca[n].tampilkan(this, "category list", QStringLiteral("Kategori gagal dibaca, silakan ulangi   "), e);
        return;
    }
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < nilai.size(); ++i)
        items << new QTreeWidgetItem(QStringList{QString::number(i + 1), nilai.at(i)});
    lv->addTopLevelItems(items);
    // The first row counts as chosen until the operator chooses another.
    if (!items.isEmpty())
        lv->setCurrentItem(items.first());
}

void JendelaKategoriUang::tambah(int n)
{
    QLineEdit *box = kotak(n);
    if (Teks::trim(box->text()).isEmpty()) {
        platform::plain(this, QStringLiteral("Masukkan Kategori"));
        box->setFocus();
        return;
    }
    try {
        // A value already there (in any letter case) is not stored twice, and nothing is said.
        KategoriUang::tambah(m_k.panel[n].daftar, box->text());
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        box->setFocus();
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "category add", QStringLiteral("Kategori gagal disimpan, silakan coba lagi   "),
                              e, platform::Icon::Warning);
        box->setFocus();
        return;
    }
    isi(n);
    box->clear();
    // The next name is typed at once, not into the button.
    box->setFocus();
}

void JendelaKategoriUang::hapus(int n)
{
    QTreeWidgetItem *item = daftar(n)->currentItem();
    // With no row there is no value to name or delete.
    if (!item)
        return;
    const QString nilai = item->text(1);
    if (!PolaJendela::tanyaHapusNilai(this, nilai))
        return;
    int terhapus = 0;
    try {
        terhapus = KategoriUang::hapus(m_k.panel[n].daftar, nilai);
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "category delete", QStringLiteral("Kategori gagal dihapus, silakan coba lagi   "),
                              e, platform::Icon::Warning);
        return;
    }
    if (terhapus > 0)
        platform::info(this, QStringLiteral("Kategori berhasil dihapus "));
    else
        platform::plain(this, nilai + QStringLiteral(" sudah tidak ada, tidak ada data yang dihapus   "));
    isi(n);
}

void JendelaKategoriUang::closeEvent(QCloseEvent *event)
{
    event->accept();
    QWidget::closeEvent(event);
    // The opener is enabled again as this window closes, then refills its category box.
    if (JendelaEntriUang *p = pembuka())
        p->isiKategoriMenurutArah();
}
