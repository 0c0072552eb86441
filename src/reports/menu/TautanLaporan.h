#pragma once
// The report menu's links: one row per link label, with its caption, the right that enables it,
// and what a click opens: a preset link (the report window opened afresh with its main filter
// set, locked unless the text is "SEMUA" or a chart kind, and filled), a reset link (the window
// opened afresh with its defaults) or a focus link (the window brought to the front as it was
// left, or opened). Each calls its target window's own entry points (JendelaLaporan).
#include "db/Hak.h"

#include <QList>

namespace TautanLaporan {

enum class Jenis { Preset, Baru, Fokus, Tidak };

struct Tautan
{
    const char *nama;    // the link label ("A7")
    const char *caption; // its text
    Hak::Kolom hak;      // the right that enables it
    Jenis jenis;
    const char *target = nullptr;  // the report window ("EeLaporanJual")
    const char *kontrol = nullptr; // a preset: the main filter ("TxtTunaiKredit")
    const char *teks = nullptr;    // the preset text ("TUNAI")
    bool aktif = true;             // the main filter stays usable
    void (*buka)(const Tautan &) = nullptr;
};

// Every link in the order A1 to A33 (there is no A12).
const QList<Tautan> &semua();
// The link of a label, or null.
const Tautan *cari(const QString &nama);

// What a click does: nothing unless the operator holds the link's right now (read again at the
// click); then the link's opening.
void klik(const Tautan &t);

} // namespace TautanLaporan
