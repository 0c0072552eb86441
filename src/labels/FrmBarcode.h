#pragma once
// The single-label window: a typed text as a Code 39 label in six sizes at once, each with its
// own "Cetak" that prints that label as one page on the default printer. A child window of the
// main window; it reads and writes nothing in the database.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>
#include <array>

class KotakLabel;
class QLineEdit;
class QPushButton;

class FrmBarcode : public QWidget, public platform::SingleForm<FrmBarcode>
{
    Q_OBJECT
public:
    FrmBarcode();
    void FormLoad();

    void Text1_Change();
    // Prints label box `n` (1 to 6) through the print canvas FrmBarcodePrint.
    void Cetak(int n);
    void CmdKeluar_Click();

    // The six label heights in twips.
    static constexpr std::array<int, 6> Tinggi = {500, 600, 700, 850, 900, 1000};

    KotakLabel *label(int n) const { return m_label.at(size_t(n - 1)); }  // 1 to 6
    QPushButton *tombolCetak(int n) const { return m_cetak.at(size_t(n - 1)); }
    const platform::FormBuilder &ui() const { return m_ui; }

    QLineEdit *Text1 = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::FormBuilder m_ui;
    std::array<KotakLabel *, 6> m_label{};
    std::array<QPushButton *, 6> m_cetak{};
};
