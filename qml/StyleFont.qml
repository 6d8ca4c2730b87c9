import QtQuick.Controls 2.15

// A control outside any window: its font is the controls style's own, before any scale.
Control {}
