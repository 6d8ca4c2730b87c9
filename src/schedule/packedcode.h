#pragma once

#include <QtGlobal>

#include <vector>

// A code of one to three characters (language and target-area codes) as one number: its
// length and its characters. Equal codes give equal numbers, so tables can be searched by
// number. Text is a QLatin1String or a QStringView; 0, which no table holds, when it has no
// packed form: empty, longer than three, or beyond Latin-1.
template <typename Text> quint32 packedCode(const Text &code) {
    if (code.size() < 1 || code.size() > 3)
        return 0;
    quint32 key = quint32(code.size()) << 24;
    for (int i = 0; i < int(code.size()); ++i) {
        const ushort unit = code.at(i).unicode();
        if (unit > 0xff)
            return 0;
        key |= quint32(unit) << (16 - 8 * i);
    }
    return key;
}

// Packed codes to small numbers (a table's row), open-addressed: a look-up is a multiply and
// a compare or two. Built once; no code packs to 0, which marks a free slot.
class PackedCodeIndex {
public:
    explicit PackedCodeIndex(int slotBits)
        : bits(slotBits)
        , keys(1u << slotBits)
        , rows(keys.size()) {}

    void insert(quint32 key, int row) {
        quint32 slot = slotOf(key);
        while (keys[slot] != 0 && keys[slot] != key)
            slot = (slot + 1) & mask();
        keys[slot] = key;
        rows[slot] = row;
    }

    // The row of the packed code, or -1.
    int find(quint32 key) const {
        if (key == 0)
            return -1;
        for (quint32 slot = slotOf(key); keys[slot] != 0; slot = (slot + 1) & mask()) {
            if (keys[slot] == key)
                return rows[slot];
        }
        return -1;
    }

private:
    quint32 mask() const { return quint32(keys.size()) - 1; }
    quint32 slotOf(quint32 key) const { return (key * 2654435761U) >> (32 - bits); }

    int bits;
    std::vector<quint32> keys;
    std::vector<int> rows;
};
