#pragma once
// The one base of every list window (the master lists, the document lists) and every picker:
// a striped list and a search box, with the conventions they share. A window derives from it
// (and from SingleForm<T>), builds its controls from its table, hands the list and the search
// box to pasang(), and gives the hooks it needs:
//
//   class AaSuplier : public platform::JendelaDaftar, public platform::SingleForm<AaSuplier>
//   {
//   public:
//       AaSuplier() : JendelaDaftar(Jenis::Daftar), m_ui(this)
//       {
//           m_ui.build({...});
//           pasang(m_ui.get<platform::StripedList>("LV1"), m_ui.get<QLineEdit>("TxtCari"));
//           tombolKunci(Qt::Key_T, m_ui.get<QPushButton>("CmdTambah"));   // Ctrl+T, Alt+T
//           tombolKunci(Qt::Key_K, m_ui.get<QPushButton>("CmdKeluar"));
//       }
//       void isi() override { tampilkan(DaftarSuplier::semua()); }         // IsiLV1
//       void cari(const QString &t) override { tampilkan(DaftarSuplier::cari(t)); }
//       void pilih() override { CmdRubah_Click(); }                       // a double click
//       void aturTombol() override { ... Hak::Dimiliki(Hak::SuplierA) ... }
//   };
//
// A list window (Jenis::Daftar): the search box shows "Cari..." until it takes the focus;
// Enter in it searches; each activation (the first showing included) fills the list afresh,
// puts the placeholder back and checks the buttons (saatAktif(), which a window may replace); a
// double click on an item row is pilih(); an empty list shows ten blank rows that are no items.
//
// A picker (Jenis::Pemilih): Enter in the list or a double click on it is pilih() (also with no
// row), Ctrl+P or Alt+P puts the focus into the list, Esc is tutup(), Enter in the search box
// searches, and each activation puts the focus into the search box.
//
// Both: Ctrl+letter or Alt+letter (Shift not held) presses the button given to tombolKunci()
// while it is visible and enabled; the window sees the key before its focused control.
//
// A fill or search that cannot read its rows is not an empty list: the window's hook catches the
// failure and hands it to isiGagal() (through PesanGagal::daftarGagal in src/shell, which shows
// the window's message with its reason). The list then holds no rows, not even the blank rows
// of an empty fill, and the message shows once while the failure repeats at each activation
// (closing the message box activates the window again, which refills); the operator's own
// search (Enter in the search box, mulaiCari()) is told again. A fill that reads its rows calls
// isiBerhasil().
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLineEdit;

namespace PolaJendela {
class Pintasan;
}

namespace platform {

class StripedList;

class JendelaDaftar : public QWidget
{
    Q_OBJECT
public:
    enum class Jenis { Daftar, Pemilih };

    StripedList *daftar() const { return m_daftar; }
    QLineEdit *kotakCari() const { return m_cari; }
    // The row the window acts on. A list window: the selected item row, -1 for none or a blank
    // row. A picker: the selected row, else the first of a filled list, -1 for an empty one.
    int barisTerpilih() const;

    // The text a list window's search box shows until it takes the focus.
    static QString petunjukCari();
    // The two questions of a delete from a list window ("Hapus", Yes/No, No the default), the
    // first listing the values of the row, both over the window; true only when both are
    // answered Yes.
    bool tanyaHapus(const QStringList &nilai);

    // Another window opens this one on a search: the text goes into the search box and cari()
    // runs (the till's item picker on a code it did not find).
    void mulaiCari(const QString &teks);

    // What the window does. Each does nothing unless the window gives it.
    virtual void isi() {}                    // fills the whole list (IsiLV1)
    virtual void cari(const QString &teks);  // Enter in the search box (LakukanPencarian)
    virtual void pilih() {}                  // the choice (picker) or the double click (list)
    virtual void aturTombol() {}             // the rights check of the buttons
    virtual void tutup();                    // Esc in a picker: closes the window
    // Each activation. A list window: isi(), the placeholder, aturTombol(); a picker: the focus
    // into the search box.
    virtual void saatAktif();

    // A fill or search that could not read its rows: the list is emptied (no blank rows) and
    // `beritahu` (the window's message) runs unless this failure was already told since the
    // last fill that read its rows or the operator's last search.
    void isiGagal(const std::function<void()> &beritahu);
    // A fill or search read its rows: the next failure is told again.
    void isiBerhasil() { m_gagalDiberitahu = false; }

protected:
    explicit JendelaDaftar(Jenis jenis, QWidget *parent = nullptr);
    ~JendelaDaftar() override;

    // Once the list and the search box exist (the search box may be null).
    void pasang(StripedList *daftar, QLineEdit *kotak);
    // Ctrl+key and Alt+key press the button while it is visible and enabled.
    void tombolKunci(Qt::Key key, QAbstractButton *tombol);
    // The same for an action, while `boleh` holds (always when empty).
    void kunci(Qt::Key key, std::function<void()> aksi, std::function<bool()> boleh = {});
    // The keys go on to the focused control as well (PolaJendela::Pintasan::teruskan).
    void kunciDiteruskan(bool ya);
    // The deferred first fill: isi() once, `ms` after this call, unless the window is gone.
    void isiTertunda(int ms);
    // A picker whose list takes no Enter: only the double click (and a focused button) chooses.
    void tanpaEnterDiDaftar() { m_enterMemilih = false; }
    // The document lists' resize rule, from the window's size W x H in twips: the list at 120,
    // `atasDaftar`, W - 500 wide and H - `kurangTinggi` high (never below 1000 twips); "Keluar"
    // at W - 1600, H - 1000; the search box W / 3 - 1000 wide (never below 600), centred below
    // the list at H - 1000; the other buttons keep their left, at H - 1000.
    void tataLetakBawah(QWidget *keluar, std::initializer_list<QWidget *> tombol = {}, int atasDaftar = 1560,
                        int kurangTinggi = 2700);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Jenis m_jenis;
    StripedList *m_daftar = nullptr;
    QLineEdit *m_cari = nullptr;
    PolaJendela::Pintasan *m_kunci = nullptr;
    bool m_enterMemilih = true;
    bool m_gagalDiberitahu = false;
};

} // namespace platform
