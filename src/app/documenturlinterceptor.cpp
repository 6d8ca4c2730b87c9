/*
 * Appends ".qml" to extensionless qrc:/qml/ addresses that the engine loads as QML files. Every
 * other URL and data type passes through unchanged.
 */
#include "documenturlinterceptor.h"

#include <QFileInfo>

QUrl DocumentUrlInterceptor::intercept(const QUrl &url, DataType type) {
    return type == QmlFile ? documentFile(url) : url;
}

QUrl DocumentUrlInterceptor::documentFile(const QUrl &url) {
    if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(QLatin1String("/qml/")) ||
        !QFileInfo(url.path()).suffix().isEmpty())
        return url;
    QUrl file = url;
    file.setPath(url.path() + QStringLiteral(".qml"));
    return file;
}
