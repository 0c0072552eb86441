#pragma once
// The back office: imports, exports, labels, the code generator and the home-page picture.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

class FrmBackOffice : public QWidget, public platform::SingleForm<FrmBackOffice>
{
    Q_OBJECT
public:
    FrmBackOffice();
    void FormLoad();

    // A click on one of the links A1 .. A6 (imports) or A12 .. A20 (exports), by its name.
    void KlikLink(const QString &nama);
    // Copies one whole table into a new workbook and hands it to the spreadsheet program.
    void Eksport(const QString &tabel);
    // Chooses the home-page picture and copies it to "wallpaper.jpg" in the program folder.
    void FungsiRubahWallpaper();
    // Every link back to blue.
    void BiruSemuaTombol();

    void CmdBarcode_Click();
    void CmdBarcode2_Click();
    void CmdKodeOtomatis_Click();
    void CmdKeluar_Click();

    QLabel *link(const QString &nama) const;
    // The table a link exports, or empty for an import link.
    static QString tabelEksport(const QString &link);
    static QStringList namaLink();

    QPushButton *CmdBarcode = nullptr;
    QPushButton *CmdBarcode2 = nullptr;
    QPushButton *CmdKodeOtomatis = nullptr;
    QPushButton *CmdWallpaper = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::FormBuilder m_ui;
};
