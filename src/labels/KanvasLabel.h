#pragma once
// The label canvas: a white picture in memory on which a barcode label is drawn. Its outer size
// is kept in twips, as the windows place it; its interior is measured in whole pixels of the
// screen, converted by the screen's logical resolution. What is drawn stays in its image, which
// the barcode windows show, print and copy. Drawing needs a running QGuiApplication (fonts).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class KanvasLabel
{
public:
    // A canvas of `dpi` pixels to the inch; 0 or less takes the screen's logical resolution.
    explicit KanvasLabel(double dpi = 0);

    // The primary screen's logical dots per inch (96 without a screen).
    static double dpiLayar();
    double dpi() const { return m_dpi; }
    double twipsPerPiksel() const { return 1440.0 / m_dpi; }

    // Outer size in twips (Width, Height). Setting one keeps what is drawn where the new size
    // still holds it; a new area is white. Negative sizes count as 0.
    double lebar() const { return m_lebar; }
    double tinggi() const { return m_tinggi; }
    void setLebar(double twips);
    void setTinggi(double twips);

    // Interior in whole pixels (ScaleWidth, ScaleHeight); the origin is its top-left corner.
    int lebarPiksel() const { return piksel(m_lebar); }
    int tinggiPiksel() const { return piksel(m_tinggi); }

    // Clears the drawing to white (Cls).
    void bersihkan();
    // A box filled in one colour from x1 to x2 and y1 to y2, in pixels; each edge falls on the
    // pixel boundary nearest to it, so a box ends where the next one begins.
    void kotak(double x1, double y1, double x2, double y2, const QColor &warna);

    // The font the canvas prints in (the windows' default, 8 points) and its text metrics in
    // pixels.
    const QFont &huruf() const { return m_huruf; }
    double tinggiTeks(const QString &teks) const;
    double lebarTeks(const QString &teks) const;

    // Where the next text is printed, its top-left point in pixels (CurrentX, CurrentY).
    double currentX = 0;
    double currentY = 0;
    // Prints `teks` at that point in the fore colour, then moves the point to the left edge of
    // the next text line.
    void cetak(const QString &teks);

    // What is drawn: the picture the windows show, print and copy, of the interior's size (null
    // while the interior is empty). Its resolution is the canvas's, so its physical size is known.
    const QImage &gambar() const { return m_gambar; }

    // The largest interior, in pixels each way: a longer text is cut there, not drawn into an
    // image without limit.
    static constexpr int PikselMaks = 16384;

private:
    void ukurUlang();
    int piksel(double twips) const;

    double m_dpi;
    double m_lebar = 0;
    double m_tinggi = 0;
    QFont m_huruf;
    QImage m_gambar;
};
