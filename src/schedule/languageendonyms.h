#pragma once

#include <QString>

// What the speakers of a language call it ("español", "deutsch", "русский"), for the search:
// a listener types the name they know, the schedule writes the English one.
namespace LanguageEndonyms {

// The names of the languages of a record's language text ("French, English" has two), one
// language's after another, each separated by a line break; empty when none is known.
QString of(const QString &languages);

// Whether the endonyms of the language named so (the schedule's English name) are known.
bool knows(const QString &language);

} // namespace LanguageEndonyms
