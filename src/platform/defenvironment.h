#pragma once

#include <QObject>

// Enumerations of device kinds and orientations for the user interface.
class DefEnvironment : public QObject {
    Q_OBJECT
public:
    explicit DefEnvironment(QObject *parent = nullptr);

    enum class SCREEN_ORIENTATION { UNSPECIFIED = -1, LANDSCAPE = 0, PORTRAIT = 1 };
    Q_ENUM(SCREEN_ORIENTATION)

    enum class DEVICE_TYPE { PHONE = 0, TABLET = 1, DESKTOP = 2 };
    Q_ENUM(DEVICE_TYPE)
};
