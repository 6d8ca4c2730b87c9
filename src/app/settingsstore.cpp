/*
 * Each call opens its own QSettings on the application's names, enters the "user" group, does one
 * read or write and leaves the group. No state lasts between calls.
 */
#include "settingsstore.h"

#include <QDebug>
#include <QSettings>

namespace {

const QString userGroup = QStringLiteral("user");

} // namespace

QVariant readSettings(const QString &key, const QVariant &defaultValue) {
    QSettings settings;
    settings.beginGroup(userGroup);
    const QVariant value = settings.value(key, defaultValue);
    // On an error the value got, which may be the default, is still returned.
    if (settings.status() != QSettings::NoError)
        qCritical() << "Error read settings, key:" << key << "status:" << settings.status();
    settings.endGroup();
    return value;
}

bool writeSettings(const QString &key, const QVariant &value) {
    QSettings settings;
    settings.beginGroup(userGroup);
    settings.setValue(key, value);
    bool written = true;
    if (settings.status() != QSettings::NoError) {
        qCritical() << "Error write settings, key:" << key << "status:" << settings.status();
        // The value has still been handed to the store; false only tells the caller the store
        // reported a problem.
        written = false;
    }
    settings.endGroup();
    return written;
}
