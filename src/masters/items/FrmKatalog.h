#pragma once
// The price catalogue screen: a full-screen window of its own (no owner) where an operator or a
// customer types a keyword or scans a barcode and sees each matching item's code, name, price
// for one unit and shelf location in large type; the list shown can be printed. It only reads.
// Searches, lines and the printout are KatalogHarga's.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class FrmKatalog : public QWidget, public platform::SingleForm<FrmKatalog>
{
    Q_OBJECT
public:
    FrmKatalog();
    void FormLoad();

    void Header();
    void MenampilkanHeaderFooter();
    void LakukanPencarian();
    void BiruSemuaTombol();
    void Activate();

    void CmdCari_Click();
    void CmdCetak_Click();

    // The texts of the list's visible column, top to bottom.
    QStringList teksDaftar() const;
    const platform::FormBuilder &ui() const { return m_ui; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void aturTampil();
    void warnaTutup(const QColor &warna);

    platform::FormBuilder m_ui;
};
