#pragma once

#include <QString>

#include <vector>

// The unknown codes met during one scan. A season file repeats the same few unknown codes on
// hundreds of lines; each distinct code is logged once, with the number of lines that had it.
class CodeWarnings {
public:
    // text is a literal of the program, such as "Unknown target area".
    void note(const char *text, QLatin1String code);
    void note(const char *text, QStringView code);
    // Logs every code noted since the last flush, in the order first met: the text, the code
    // between double quotes, then " lines: " and the count.
    void flush();
    // How many notes have been taken since this object was made.
    int noted() const { return notes; }

private:
    struct Entry {
        const char *text;
        QString code;
        int count;
    };
    template <typename Text> void add(const char *text, const Text &code);

    std::vector<Entry> entries;
    int notes = 0;
};
