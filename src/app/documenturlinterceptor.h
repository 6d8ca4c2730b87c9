#pragma once

#include <QQmlAbstractUrlInterceptor>

// The documents are addressed without their file suffix ("qrc:/qml/main"), while the files
// in the resource tree keep it so that they are compiled ahead of time. This maps one to
// the other for every document the engine loads.
class DocumentUrlInterceptor : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override;

    static QUrl documentFile(const QUrl &url);
};
