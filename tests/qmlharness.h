#pragma once

#include <QLatin1String>
#include <QStringList>

// The objects the Quick tests' harness hands every test document, by the names the documents
// use. The lint allows these unqualified names in the tests, and no others.
namespace QmlHarness {

inline const QLatin1String urlRecorder("urlRecorder");
inline const QLatin1String scheduleFile("scheduleFile");
inline const QLatin1String scheduleServer("scheduleServer");
inline const QLatin1String fetchRecorder("fetchRecorder");
inline const QLatin1String markupName("markupName");

inline QStringList names() {
    return {urlRecorder, scheduleFile, scheduleServer, fetchRecorder, markupName};
}

} // namespace QmlHarness
