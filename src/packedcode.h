#pragma once

#include <QtGlobal>

// A code of one to three characters (language and target-area codes) as one number: its
// length and its bytes. Equal codes give equal numbers, so tables can be searched by number.
inline quint32 packedCode(const char *code, int size) {
    quint32 key = quint32(size) << 24;
    for (int i = 0; i < size && i < 3; ++i)
        key |= quint32(uchar(code[i])) << (16 - 8 * i);
    return key;
}
