#include "Modules.h"

#include "Processes.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <memory>

namespace platform {

namespace {

struct Loaded
{
    QMutex mutex;
    // By module name; a module that failed to load is tried again at the next ask.
    QHash<QByteArray, std::shared_ptr<QLibrary>> modules;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

} // namespace

QFunctionPointer moduleFunction(const char *module, const char *function, QString *error)
{
    Loaded &l = loaded();
    const QMutexLocker lock(&l.mutex);
    std::shared_ptr<QLibrary> &library = l.modules[QByteArray(module)];
    if (!library) {
        // Beside the program, as its helpers are; never searched for along the system's paths.
        auto candidate = std::make_shared<QLibrary>(helperPath(QStringLiteral("lib") + QLatin1String(module)
                                                               + QStringLiteral(".so")));
        if (!candidate->load()) {
            if (error)
                *error = QStringLiteral("the module %1 could not be loaded: %2")
                             .arg(QLatin1String(module), candidate->errorString());
            l.modules.remove(QByteArray(module));
            return nullptr;
        }
        // Kept loaded for the process: what it made (a chart, a print job's callback) stays valid.
        library = std::move(candidate);
    }
    const QFunctionPointer f = library->resolve(function);
    if (!f && error)
        *error = QStringLiteral("the module %1 has no %2: %3")
                     .arg(QLatin1String(module), QLatin1String(function), library->errorString());
    return f;
}

bool moduleLoaded(const char *module)
{
    Loaded &l = loaded();
    const QMutexLocker lock(&l.mutex);
    return l.modules.contains(QByteArray(module));
}

} // namespace platform
