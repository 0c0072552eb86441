#pragma once
// The one window of the rankings over a rating work table: the item rating the report menu
// opens (EeLaporanRatingBarang: RatingBarang over RatingBarang_Temp, a category filter) and the
// two quantity rankings no menu opens (EeLaporanJualJumlahTerjual, EeLaporanBeliJumlahDibeli:
// RatingJumlah, a category and a supplier filter). A period, the filters, the run button after a
// confirmation, the list of the ranking's work table, its printout and the export of the whole
// table. Only the run fills the list; a change of a date or a filter does nothing until the next
// run. What sets one ranking apart is its Ragam: the frame, the run button's place, the
// question, the names its failures are logged under and the rules it calls.
#include "RatingBarang.h"
#include "RatingJumlah.h"
#include "reports/JendelaLaporan.h"

#include <functional>
#include <optional>

class JendelaRating : public JendelaLaporan
{
    Q_OBJECT
public:
    struct Ragam
    {
        Bingkai bingkai;
        int kiriProses = 0; // the run button's left, in twips
        // The run's question: its text, title and default button.
        QString konfirmasi, judulKonfirmasi;
        int tombolAwal = 1;
        // Where the log says a run, a listing or an export failed.
        const char *catatanProses = nullptr, *catatanDaftar = nullptr, *catatanEkspor = nullptr;
        QList<RatingBarang::JudulKolom> kolom;
        QString judulDaftar; // the title every listing sets
        QString namaCetak;   // the print job's name
        // The rules: the run over the days of the period, the listing by the category and the
        // supplier texts (empty where the window has no supplier box), the printout and the
        // export. The run and the export take the link's right (hakTautan); a run given the
        // category and supplier texts may hand back the list it made, the same rows `daftar`
        // would read.
        std::function<std::optional<platform::ListRows>(const QDate &, const QDate &, std::optional<Hak::Kolom>,
                                                        const QString &kategori, const QString &suplier)>
            proses;
        std::function<platform::ListRows(const QString &kategori, const QString &suplier)> daftar;
        std::function<CetakLaporan::Cetakan(const RatingBarang::Cetak &)> susunCetak;
        std::function<platform::SpreadsheetResult(std::optional<Hak::Kolom>)> ekspor;
    };
    // The item rating (its rules check the right laporan26 themselves) and a quantity ranking.
    static Ragam ragamBarang();
    static Ragam ragamJumlah(RatingJumlah::Jenis jenis);

    explicit JendelaRating(const Ragam &ragam);

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The category list: "SEMUA" and every row of the category table.
    void TampilkanKATEGORI() { isiSaringan("TxtKategori"); }

    // The confirmation, then the run with the program locked.
    void CmdProses_Click();
    // The run: the work table rebuilt for the period, then listed; the main window disabled and
    // the pointer an hourglass meanwhile. A run that fails leaves the table and the list as they
    // were and says so.
    void ProsesLihat();
    void CmdEksport_Click();

    // The right of the report link that opens the window; none while no menu does.
    std::optional<Hak::Kolom> hakTautan;

    QComboBox *TxtKategori = nullptr;
    QComboBox *TxtSuplier = nullptr; // the quantity rankings only
    QPushButton *CmdProses = nullptr, *CmdEksport = nullptr;

private:
    Ragam m_ragam;
};
