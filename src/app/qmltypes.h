#pragma once

#include <QList>
#include <QString>

// A type the documents see in the application's module.
struct QmlTypeEntry {
    QString name;
    bool singleton = false;
    // For a type the documents cannot make: the type that hands one out, and its property.
    QString maker = QString();
    QString makerProperty = QString();
};

// The one module every native type of the interface, and the style, are registered in.
constexpr char qmlModuleUri[] = "com.vostrel.Kelvara";

// Registers every native type of the interface in the module com.vostrel.Kelvara 1.0, once
// per process, and returns what it registered, in order: the application, the tests and the
// lint's type data all come from this one list.
const QList<QmlTypeEntry> &registerQmlTypes();
