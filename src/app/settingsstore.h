#pragma once

#include <QString>
#include <QVariant>

// Access to the user's preferences in the group "user" of the application's settings store.
// A problem reported by the store is logged; the callers go on with what they got.
QVariant readSettings(const QString &key, const QVariant &defaultValue);
bool writeSettings(const QString &key, const QVariant &value);
