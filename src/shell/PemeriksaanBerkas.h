#pragma once
// The quick check of the database file the program works on, run in the background once the
// first window is painted, and the one message that tells the operator the file is damaged and
// what to do: work on a copy, not on the file itself. Each file is told once a run, whichever
// found the damage (this check, or the login reading its operators).
#include <QString>

class QWidget;

namespace PemeriksaanBerkas {

// What to do with a damaged file, as a line below the message that found it.
QString barisTindakan();
// The whole message: the file is damaged, and what to do.
QString pesanRusak();

// The file at `path` was told damaged (the login told it with its own message).
void sudahDiberitahu(const QString &path);

// After the first paint, checks the file the shared connection is open on now, on a connection
// of its own in a worker thread; a damaged file is told (once) with the message above, over the
// window the operator is working in. The check belongs to that open of the file: asked by a
// window that goes before anything is painted, or for a file closed or replaced before the paint,
// it does not start; a file closed or replaced while it runs stops it, and nothing is told.
void mulaiSetelahLukis(QWidget *jendela);

// Waits for the running checks to end and tells their results (tests).
void tunggu();

} // namespace PemeriksaanBerkas
