#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
ClipboardResponder &responder()
{
    static ClipboardResponder r;
    return r;
}
} // namespace

bool copyImageToClipboard(const QImage &image)
{
    if (responder())
        return responder()(image);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull())
        return false;
    clipboard->clear();
    clipboard->setImage(image);
    // The system may refuse the data (no clipboard owner, a display gone): only what can be
    // read back counts as copied.
    return clipboard->image().size() == image.size();
}

void setClipboardResponder(ClipboardResponder r)
{
    responder() = std::move(r);
}

} // namespace platform
