#pragma once
// The open cart of one operator: the rows of TempKasir that carry the operator's name, one per
// item code. The till writes a line here, merges a repeated code into its line, deletes a line
// or the whole cart; its cart list shows these rows. Every operation first makes this copy the
// holder of the operator's till (KunciKasir): while another running copy holds it, each one
// throws KunciKasir::Ditolak (a db::DbError) and touches no row.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// The values an entry brings to the cart: the code box's text and the line boxes' texts as they
// stand. Numbers are read by the leading-number rule once the codec's check has passed them.
struct MasukanKeranjang
{
    QString entri;  // code box: code, or quantity "*" code
    QString nama;
    QString satuan;
    QString hargaBeli;    // unit cost
    QString hargaJual;    // typed where the sale-price permission allows
    QString diskonPersen; // typed; checked only: the line keeps the discount per unit it gives
    QString diskonRp;     // discount per unit
    QString hargaBersih;  // net price per unit
    QString laba;         // profit per unit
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
        AngkaDitolak, // a number of the entry the codec refuses (angkaDitolak names its box)
        Meluap,       // a figure of the line beyond a double's range (the discount per unit, net
                      // price, cost, total or profit)
    };
    // The boxes whose numbers an entry brings, and the first whose text the codec refuses
    // (Angka::periksaKetikan): the quantity before the "*" of the code box, the sale price, the
    // discount percent, then the figures the till fills in. nullopt when every number passes.
    enum class Kotak { Entri, HargaBeli, HargaJual, DiskonPersen, DiskonRp, HargaBersih, Laba };
    static std::optional<Kotak> angkaDitolak(const MasukanKeranjang &masukan);
    // The box's caption as the refusal names it (Angka::pesanKetikan).
    static QString namaKotak(Kotak kotak);
    // The line total as a Meluap refusal names it (Angka::pesanMeluap); the other figures go by
    // their boxes' names.
    static QString namaMeluap() { return QStringLiteral("Total"); }
    // Writes the entry: a new line, or a merge into the operator's line of the same code (the
    // quantities summed exactly; nothing when a number is refused, AngkaDitolak, or a figure
    // leaves the range, Meluap; name, prices, discount and level of the first write kept; cost,
    // total and profit recomputed from the boxes and the new quantity). The discount per unit,
    // net price and profit are worked out again from the entry's prices and percent
    // (HitungJual::hitungBaris) to find one beyond the range, whatever texts the entry brings for
    // them. Throws db::DbError when the row cannot be written; the cart is then as it was.
    // `tertulis`, when given, receives the line as stored (not for DiluarBatas); `meluap` the
    // figure a Meluap refusal names. The cart is scratch data: its writes are not waited for on
    // the disk (db::Transaksi::Coretan).
    Hasil tulis(const MasukanKeranjang &masukan, BarisTertulis *tertulis = nullptr, QString *meluap = nullptr);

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
