#include "scheduleindex.h"

#include "schedulerules.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Readers may be made in any thread; the lock is taken at most once a scan.
QMutex lastIndexMutex;
std::shared_ptr<const ScheduleIndex> lastIndex;

} // namespace

ScheduleIndex::ScheduleIndex(const uchar *data, qint64 size)
    : bytes(reinterpret_cast<const char *>(data), size_t(size)) {
    // A season's lines are some fifty bytes long.
    m_lines.reserve(size_t(size / 40));
}

double ScheduleIndex::frequencyOf(const uchar *field, int size) {
    // Whole numbers, by far the most common, without the general reader.
    if (size > 0 && size <= 9) {
        int value = 0;
        int i = 0;
        for (; i < size && uchar(field[i] - '0') < 10; ++i)
            value = value * 10 + (field[i] - '0');
        if (i == size)
            return value;
    }
    return ScheduleRules::readFrequency(field, size);
}

bool ScheduleIndex::holds(const uchar *data, qint64 size) const {
    return size >= 0 && size_t(size) == bytes.size() &&
           (size == 0 || std::memcmp(bytes.data(), data, size_t(size)) == 0);
}

void ScheduleIndex::makeFrequencyOrder() const {
    std::vector<double> frequencies;
    frequencies.reserve(m_lines.size());
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    for (const Line &line : m_lines)
        frequencies.push_back(frequencyOf(data + line.offset, line.frequencyBytes));
    // A frequency that is no number is never within a range: left out of the order.
    byFrequency.reserve(m_lines.size());
    for (int i = 0; i < int(frequencies.size()); ++i) {
        if (!std::isnan(frequencies[size_t(i)]))
            byFrequency.push_back(i);
    }
    // A season is written mostly by frequency already, which the sort finds in one pass.
    std::stable_sort(byFrequency.begin(), byFrequency.end(), [&frequencies](int a, int b) {
        return frequencies[size_t(a)] < frequencies[size_t(b)];
    });
    sortedFrequencies.reserve(byFrequency.size());
    for (int i : byFrequency)
        sortedFrequencies.push_back(frequencies[size_t(i)]);
}

std::pair<const int *, const int *> ScheduleIndex::linesWithin(double lowKhz,
                                                               double highKhz) const {
    std::call_once(frequencyOrderMade, [this] { makeFrequencyOrder(); });
    const auto first =
        std::lower_bound(sortedFrequencies.cbegin(), sortedFrequencies.cend(), lowKhz);
    const auto last = std::upper_bound(first, sortedFrequencies.cend(), highKhz);
    const int *begin = byFrequency.data();
    return {begin + (first - sortedFrequencies.cbegin()),
            begin + (last - sortedFrequencies.cbegin())};
}

std::shared_ptr<const ScheduleIndex> ScheduleIndex::lastOf(const uchar *data, qint64 size) {
    QMutexLocker lock(&lastIndexMutex);
    if (lastIndex && lastIndex->holds(data, size))
        return lastIndex;
    return nullptr;
}

void ScheduleIndex::keep(std::shared_ptr<const ScheduleIndex> index) {
    QMutexLocker lock(&lastIndexMutex);
    lastIndex = std::move(index);
}
