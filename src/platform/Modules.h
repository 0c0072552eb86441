#pragma once
// The parts of the platform layer that the first window does not use, each in a module of its
// own beside the program (lib<name>.so), loaded the first time it is used and kept for the
// process: printing (Qt Print Support and CUPS), the bar chart (Qt Charts) and writing workbooks
// (libxlsxwriter). The program then does not load and relocate those libraries, and the many
// they bring, before its first window paints. A module uses Qt and its own library only, never
// the program's code: it takes and gives plain values through one entry function.
#include <QString>
#include <QtGlobal>

namespace platform {

// The entry `function` of the module `module`, the module loaded at the first ask; null, with
// the reason in *error, when the module or the function cannot be loaded.
QFunctionPointer moduleFunction(const char *module, const char *function, QString *error = nullptr);

// The same, as a pointer to the function's own type.
template <class F>
F *moduleEntry(const char *module, const char *function, QString *error = nullptr)
{
    return reinterpret_cast<F *>(moduleFunction(module, function, error));
}

// Whether the module has been loaded in this process.
bool moduleLoaded(const char *module);

} // namespace platform
