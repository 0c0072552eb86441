#pragma once
// The one seam for the clipboard: a picture (a barcode label, a chart) goes onto it as a
// bitmap, replacing whatever it held. Tests answer the seam and read what was put.
#include <QImage>
#include <functional>

namespace platform {

// Empties the clipboard and puts `image` on it as a bitmap. True only when the clipboard then
// holds a bitmap of the image's size; a clipboard the system does not give back says false.
bool copyImageToClipboard(const QImage &image);

// Test seam: while set, the responder takes every picture instead of the system clipboard and
// says whether it holds it.
using ClipboardResponder = std::function<bool(const QImage &)>;
void setClipboardResponder(ClipboardResponder responder);

} // namespace platform
