#pragma once
// The report menu: a child window of the main window with eleven groups of text links, one per
// report or per preset filter of a report. Each link is enabled by its right (laporan1 to
// laporan33), read again at every activation; the link under the pointer turns red while the
// others stay blue. What a click opens is the link table's (TautanLaporan).
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

class EeLaporan : public QWidget, public platform::SingleForm<EeLaporan>
{
    Q_OBJECT
public:
    EeLaporan();
    void FormLoad();

    // Every link blue.
    void BiruSemuaTombol();
    // The rights check: each link enabled when the operator holds its right.
    void AturKetersediaanTombol();
    void CmdKeluar_Click();

    // A link label by its name ("A7").
    QLabel *tautan(const QString &nama) const;
    platform::FormBuilder &ui() { return m_ui; }

    QLabel *Label7 = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    platform::FormBuilder m_ui;
    QList<QLabel *> m_tautan; // in the order of TautanLaporan::semua()
};
