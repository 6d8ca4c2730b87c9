import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// The keys of the shown time, on every page that follows it.
Item {
    id: keys

    required property MinuteClock clock

    Shortcut {
        sequence: "Ctrl+Right"
        onActivated: keys.clock.step(15)
    }

    Shortcut {
        sequence: "Ctrl+Left"
        onActivated: keys.clock.step(-15)
    }

    Shortcut {
        sequence: "Ctrl+Up"
        onActivated: keys.clock.step(60)
    }

    Shortcut {
        sequence: "Ctrl+Down"
        onActivated: keys.clock.step(-60)
    }

    Shortcut {
        sequence: "Ctrl+Home"
        onActivated: keys.clock.showNow()
    }
}
