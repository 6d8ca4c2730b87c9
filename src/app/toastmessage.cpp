/*
 * Passes a text from native code to the interface through the show signal.
 */
#include "toastmessage.h"

ToastMessage::ToastMessage(QObject *parent)
    : QObject(parent) {}

void ToastMessage::showMessage(const QString &text) {
    emit show(text);
}
