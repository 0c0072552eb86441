/*
 * Holds the combo box setup, code list, item lookup and size parsing behind the label windows.
 * Texts are written with signals blocked, so the calling window decides when to redraw. Sizes come
 * back as an optional, where no value means the present height stays.
 */
#include "PolaLabel.h"

#include "BarangLabel.h"
#include "common/Angka.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

namespace PolaLabel {

namespace {
constexpr double UkuranMaks = 14400;

void tulis(QLineEdit *kotak, const QString &teks)
{
    const QSignalBlocker diam(kotak);
    kotak->setText(teks);
}
} // namespace

void siapkanKotak(QComboBox *kotak)
{
    kotak->setMaxVisibleItems(20);
    kotak->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *daftar = qobject_cast<QListView *>(kotak->view()))
        daftar->setUniformItemSizes(true);
}

void isiDaftarKode(QComboBox *kode)
{
    QStringList semua;
    try {
        semua = BarangLabel::semuaKode();
    } catch (const db::DbError &e) {
        // An empty code list would look like a shop without items.
        PesanGagal::tampilkan(kode, "barcode label codes", QStringLiteral("    Daftar kode barang tidak dapat dibaca.    "), e,
                              platform::Icon::Warning);
    }
    // Clearing and adding entries would otherwise emit a text change for each intermediate state.
    // After a failed read the list is still emptied.
    const QSignalBlocker diam(kode);
    kode->clear();
    kode->addItems(semua);
    kode->setCurrentIndex(-1);
    kode->setEditText(QString());
}

void tampilkanDataBarang(const QString &kode, QLineEdit *nama, QLineEdit *harga)
{
    const BarangLabel::Data d = BarangLabel::cari(kode);
    if (d.hasil == BarangLabel::Data::Gagal)
        return;
    tulis(nama, d.nama);
    tulis(harga, d.harga);
}

std::optional<double> ukuran(const QString &teks)
{
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
        return std::nullopt;
    const double nilai = Angka::baca(teks);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(nilai >= 0 && nilai <= UkuranMaks))
        return std::nullopt;
    return nilai;
}

std::optional<double> terapkanUkuran(QWidget *jendela, const QString &teks, QString &diberitahu)
{
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah) {
        if (teks != diberitahu) {
            // Stored before the message opens, because closing it activates the window again and
            // brings the same text back here.
            diberitahu = teks;
            platform::plain(jendela, Angka::pesanKetikan(QStringLiteral("Ukuran")));
        }
        return std::nullopt;
    }
    // Forgetting the refused text lets it be reported again if it returns after a valid one. A
    // valid number out of range, such as 20000, also gets here and is refused without a message.
    diberitahu.clear();
    return ukuran(teks);
}

void aturJudul(QLabel *judul)
{
    judul->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 255));
    judul->setAttribute(Qt::WA_TranslucentBackground);
    // Must follow the font change, since the size is taken from the text in its current font.
    judul->adjustSize();
}

} // namespace PolaLabel
