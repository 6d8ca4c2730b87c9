#pragma once

#include <QObject>

// The channel through which native code posts a short notice to the user interface.
class ToastMessage : public QObject {
    Q_OBJECT
public:
    explicit ToastMessage(QObject *parent = nullptr);

    void showMessage(const QString &text);

signals:
    void show(QString text);
};
