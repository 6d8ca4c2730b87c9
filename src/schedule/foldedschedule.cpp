/*
 * Folds a schedule's lines in batches and removes duplicate texts, then searches the joined
 * distinct texts. advance reads the next batch of records, stores each folded text by line offset,
 * and adds texts not seen before to joined, recording for each distinct text where it starts and
 * which lines use it. linesMatching finds the longest sought word in joined, then tests every line
 * sharing a matching text against the full search.
 */
#include "foldedschedule.h"

#include <algorithm>
#include <cstring>

FoldedSchedule::FoldedSchedule(const QByteArray &schedule)
    : bytes(schedule) {
    total = reader.lineCount(bytes);
    folded.reserve(total);
    distinct.reserve(total);
    // Some 150 bytes a line, of which the distinct texts are a part.
    joined.reserve(total * 80);
    offsets.reserve(size_t(total));
    frequencies.reserve(size_t(total));
}

bool FoldedSchedule::advance(int lineCount) {
    if (done() || lineCount <= 0)
        return done();
    // Limits the batch to the lines still unread, so next never passes total.
    const int count = qMin(lineCount, total - next);
    const QList<StationRecord> records = reader.readEveryLine(bytes, next, count);
    next += count;
    for (const StationRecord &record : records) {
        const Text text{record.frequencyKhz, OnAirSearch::searchableText(record)};
        folded.insert(record.sourceOffset, text);
        auto known = distinct.constFind(text.text);
        // A new text gets the next distinct index, its start in joined, a line-feed ending and an
        // empty list of lines.
        if (known == distinct.cend()) {
            known = distinct.insert(text.text, int(startsInJoined.size()));
            startsInJoined.push_back(joined.size());
            joined += text.text.toUtf8();
            joined += '\n';
            linesOf.emplace_back();
        }
        // Records the line by its position in offsets and frequencies, which both grow one entry
        // per line.
        linesOf[size_t(*known)].push_back(int(offsets.size()));
        offsets.push_back(record.sourceOffset);
        frequencies.push_back(record.frequencyKhz);
    }
    return done();
}

std::vector<qint64> FoldedSchedule::linesMatching(const OnAirSearch &search) const {
    std::vector<qint64> found;
    QByteArray longest;
    // Searches for the longest word's bytes, because a longer needle gives fewer hits to check
    // against the whole search.
    for (const QString &word : search.wordsSought()) {
        const QByteArray bytes = word.toUtf8();
        if (bytes.size() > longest.size())
            longest = bytes;
    }
    // UTF-8 finds a word's bytes only where its characters stand, never across two.
    const char *const begin = joined.constData();
    const char *const end = begin + joined.size();
    const char *at = begin;
    while (at < end) {
        // With no words, for example in a frequency-only search, the current position counts as a
        // hit, so every distinct text is visited in turn.
        const void *hit = longest.isEmpty() ? at
                                            : memmem(at, size_t(end - at), longest.constData(),
                                                     size_t(longest.size()));
        if (!hit)
            break;
        const int position = int(static_cast<const char *>(hit) - begin);
        // The text holding the hit is the last one starting at or before it. With starts [0, 12,
        // 30] and a hit at 15, upper_bound points at 30 (index 2), so the text is 1.
        const size_t text =
            size_t(std::upper_bound(startsInJoined.cbegin(), startsInJoined.cend(), position) -
                   startsInJoined.cbegin()) -
            1;
        for (const int line : linesOf[text]) {
            const Text &folded = *this->folded.constFind(offsets[size_t(line)]);
            if (search.matches(frequencies[size_t(line)], folded.text))
                found.push_back(offsets[size_t(line)]);
        }
        // The text is judged: on to the next.
        if (text + 1 >= startsInJoined.size())
            break;
        // Jumps to the start of the next text, so a text with several hits is judged only once.
        at = begin + startsInJoined[text + 1];
    }
    // Texts are visited in order of first appearance and lines are grouped by text, so sorting
    // puts the offsets back in file order.
    std::sort(found.begin(), found.end());
    return found;
}
