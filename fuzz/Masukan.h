#pragma once
// The fuzzer's bytes as the text a codec receives: UTF-8 when they are valid UTF-8 (what a box
// or the database gives), else each byte as its own character (what an older file gives).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline QString teksDari(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes)
        return utf8;
    return QString::fromLatin1(bytes);
}

// A property the codec must keep; a broken one is a finding.
#define HARUS(syarat)                                                                              \
    do {                                                                                           \
        if (!(syarat))                                                                             \
            std::abort();                                                                          \
    } while (0)
