#pragma once
// The open cart of one operator: the rows of TempKasir that carry the operator's name, one per
// item code. The till writes a line here, merges a repeated code into its line, deletes a line
// or the whole cart; its cart list shows these rows. Every operation first makes this copy the
// holder of the operator's till (KunciKasir): while another running copy holds it, each one
// throws KunciKasir::Ditolak (a db::DbError) and touches no row.
#include <QList>
#include <QString>
#include <QStringList>

// One cart line as the cart list holds it: the stored texts of TempKasir columns a to l, copied
// to the sale and held-sale lines without conversion.
struct BarisKeranjang
{
    QString kode;        // a: item code, plain
    QString nama;        // b
    QString jumlah;      // c: quantity
    QString satuan;      // d
    QString hargaBeli;   // e: line cost (unit cost times quantity)
    QString hargaJual;   // f: sale price per unit
    QString diskon;      // g: discount per unit in rupiah
    QString hargaBersih; // h: net price per unit
    QString total;       // i: line total
    QString laba;        // j: line profit
    QString level;       // k: the customer's level when the line was made
    QString labaPerUnit; // l

    // The cart list row: column 0 the running number, columns 1 to 12 a to l.
    QStringList sel(int nomor) const;
    static BarisKeranjang dariSel(const QStringList &sel);

    bool operator==(const BarisKeranjang &) const = default;
};

// The values an entry brings to the cart: the code box's text and the line boxes as they stand.
// Numbers are the boxes' texts read by the leading-number rule.
struct MasukanKeranjang
{
    QString entri;  // code box: code, or quantity "*" code
    QString nama;
    QString satuan;
    double hargaBeli = 0;   // unit cost
    double hargaJual = 0;
    double diskonRp = 0;    // discount per unit
    double hargaBersih = 0; // net price per unit
    double laba = 0;        // profit per unit
    QString level;
};

// Where a line stands in the cart: the cart lists its lines by the moment of their last write,
// then by the order the rows were made.
struct UrutanKeranjang
{
    QString waktu; // stored form, to the second
    qint64 rowid = 0;
    bool operator==(const UrutanKeranjang &) const = default;
    bool operator<(const UrutanKeranjang &o) const { return waktu != o.waktu ? waktu < o.waktu : rowid < o.rowid; }
};

// A line as the write left it in the table.
struct BarisTertulis
{
    BarisKeranjang baris;
    UrutanKeranjang urutan;
};

class Keranjang
{
public:
    explicit Keranjang(QString namaOperator) : m_operator(std::move(namaOperator)) {}

    enum class Hasil {
        Ditambah,     // a new line
        Digabung,     // the quantity added to the line of the same code
        DiluarBatas,  // the quantity, or the merged quantity, lies beyond what a line can hold
    };
    // Writes the entry: a new line, or a merge into the operator's line of the same code (the
    // quantities summed exactly; name, prices, discount and level of the first write kept; cost,
    // total and profit recomputed from the boxes and the new quantity). Throws db::DbError when
    // the row cannot be written; the cart is then as it was. `tertulis`, when given, receives the
    // line as stored (not for DiluarBatas). The cart is scratch data: its writes are not waited
    // for on the disk (db::Transaksi::Coretan).
    Hasil tulis(const MasukanKeranjang &masukan, BarisTertulis *tertulis = nullptr);

    // The operator's lines in the order they last entered the cart, and where each stands.
    // Throws db::DbError.
    QList<BarisKeranjang> baca(QList<UrutanKeranjang> *urutan = nullptr) const;
    // How many lines the operator's cart holds. Throws db::DbError.
    int jumlahBaris() const;
    // Deletes the operator's line of that code (the first, should there be more). Throws.
    void hapusItem(const QString &kode);
    // Deletes every line of the operator; other operators' carts stay. Throws db::DbError.
    void kosongkan();
    // Makes these lines, as they are and in this order, the operator's cart (a held sale taken
    // up again). All or nothing; throws db::DbError.
    void ganti(const QList<BarisKeranjang> &baris);

    const QString &namaOperator() const { return m_operator; }

private:
    QString m_operator;
};
