#pragma once
// The item entry window, for a new item and for the edit of a stored one: owned by the main
// window, which it keeps disabled while it is open. The opener decides the mode by the save
// button it shows. Besides the item's boxes it draws automatic codes, shows the margin while the
// operator types, keeps the expiry date with its no-expiry tick box, looks the supplier's name
// up, and opens the category and unit windows. Checks and writes are DataBarang's.
#include "DataBarang.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QTimer;

class AaBarangInput : public QWidget, public platform::SingleForm<AaBarangInput>
{
    Q_OBJECT
public:
    AaBarangInput();
    void FormLoad();

    // The opener's side: which save button shows, and for an edit the boxes and the list row.
    void tampilkanModeBaru();
    void tampilkanModeEdit(int barisDaftar, const QString &kodeLama);
    void isiDari(const Barang &barang);

    // Refill a list and keep the box's text (the category and unit windows call these).
    void IsiKategori();
    void IsiSatuan();
    void IsiSuplier();

    // The boxes as a record.
    Barang kumpulkan() const;

    // The commands.
    void CmdKodeAuto_Click();
    void CmdKategori_Click();
    void CmdSatuan_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();
    void Cexpired_Click(bool tercentang);

    // One tick of each 10 ms timer: the live margin and the expiry display.
    void Timer1_Timer();
    void TimerExpired_Timer();
    void Activate();

    const platform::FormBuilder &ui() const { return m_ui; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // The expiry picker while the operator types in it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void isiDaftar(const char *kotak, const QStringList &isi);
    void cariNamaSuplier();
    // The outcome of a failed save: the message and the focus; false when it was a success.
    bool laporGagal(const DataBarang::HasilSimpan &hasil);
    bool lolosPeriksa(const Barang &barang);
    // The message of a failed check and the focus in its box.
    void tunjukkan(const DataBarang::Kekurangan &kekurangan);

    platform::FormBuilder m_ui;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timerExpired = nullptr;
    int m_barisDaftar = -1;
    QString m_kodeLama;
    // A key is being handled by the expiry picker, and the picker's date was last changed by one.
    bool m_kunciExpired = false;
    bool m_expiredDiketik = false;
};
