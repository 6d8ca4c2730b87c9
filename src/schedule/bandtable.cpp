#include "bandtable.h"

#include <array>

namespace {

struct Band {
    double from;
    double to;
    const char *label;
};

constexpr Band bands[] = {
    {25670, 26100, "11 m"}, {21450, 21850, "13 m"}, {18900, 19020, "15 m"}, {17480, 17900, "16 m"},
    {15100, 15830, "19 m"}, {13570, 13870, "22 m"}, {11600, 12100, "25 m"}, {9400, 9900, "31 m"},
    {7200, 7450, "41 m"},   {5900, 6200, "49 m"},   {4750, 5060, "60 m"},   {3900, 4000, "75 m"},
    {3200, 3400, "90 m"},   {2300, 2495, "120 m"},  {530, 1700, "MW"},      {153, 279, "LW"},
};
constexpr int bandCount = int(sizeof(bands) / sizeof(bands[0]));

// Built once so that every record shares the label's storage instead of allocating it; the
// last is the heading of the transmissions outside every band.
const QString *labelStrings() {
    static const std::array<QString, bandCount + 1> labels = [] {
        std::array<QString, bandCount + 1> strings;
        for (int i = 0; i < bandCount; ++i)
            strings[i] = QString::fromLatin1(bands[i].label);
        strings[bandCount] = QStringLiteral("Other");
        return strings;
    }();
    return labels.data();
}

} // namespace

int bandIndex(double frequencyKhz) {
    // The bands do not overlap and stand from the highest down: the band that may hold the
    // frequency is the first whose lower bound is not above it.
    int low = 0;
    int high = bandCount;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (bands[middle].from > frequencyKhz)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < bandCount && frequencyKhz <= bands[low].to)
        return low;
    return -1;
}

const QString &bandLabel(double frequencyKhz) {
    static const QString none;
    const int index = bandIndex(frequencyKhz);
    return index < 0 ? none : labelStrings()[index];
}

const QString &bandLabelAt(int index) {
    return labelStrings()[qBound(0, index, bandCount)];
}

int otherBandIndex() {
    return bandCount;
}

QStringList bandLabels() {
    QStringList labels;
    for (int i = 0; i < bandCount; ++i)
        labels << labelStrings()[i];
    return labels;
}
