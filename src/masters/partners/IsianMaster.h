#pragma once
// The master entry window, one class for the five masters: it adds a row or changes the row
// selected in its list window, in the mode its opener chose by the save button it shows. Its
// boxes, captions and messages come from the master's parameter set and layout; the customer
// entry also draws automatic codes. After a save it refills its list and closes; a save that
// fails keeps every box as typed. The main window stays disabled while it is open.
#include "DataMaster.h"

#include "platform/FormBuilder.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class JendelaMaster;

class IsianMaster : public QWidget
{
    Q_OBJECT
public:
    void FormLoad();

    const DataMaster::Definisi &definisi() const { return m_def; }
    const platform::FormBuilder &ui() const { return m_ui; }

    // The opener's side: a new row, or the change of the row stored under `kodeLama` with the
    // boxes filled from `nilai`. `daftar` is refilled after a save.
    void tampilkanModeBaru(JendelaMaster *daftar);
    void tampilkanModeEdit(JendelaMaster *daftar, const QString &kodeLama, const DataMaster::Nilai &nilai);
    bool modeBaru() const;

    // The boxes, by column (the hidden balance box included).
    DataMaster::Nilai kumpulkan() const;
    void isiKotak(const DataMaster::Nilai &nilai);
    QWidget *kotak(const QString &kolom) const;
    QString teks(const QString &kolom) const;
    void aturTeks(const QString &kolom, const QString &teks);

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();
    // The customer entry's "Auto": the next customer code into the code box.
    void CmdKodeAuto_Click();

protected:
    explicit IsianMaster(DataMaster::Tabel tabel);
    void paintEvent(QPaintEvent *event) override;

private:
    void simpan(bool baru);

    const DataMaster::Definisi &m_def;
    platform::FormBuilder m_ui;
    QPointer<JendelaMaster> m_daftar;
    QString m_kodeLama;
    QList<int> m_garis; // the heights of the two rules, twips
    QHash<QString, QWidget *> m_kotak; // the boxes by column
};
