import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// The window owns what the pages share (the list model, the page stack, the busy overlay,
// the notices and the dialogs) and hands the pages what they need when it makes them.
ApplicationWindow {
    id: applicationWindow

    // Set once the first frame is out: what is not needed to show it waits for it.
    property bool firstFrameShown: false
    // The other pages are compiled when first pushed, not at start.
    readonly property Component viewStations: Component {
        Loader {
            id: stationsLoader
            Component.onCompleted: setSource("qrc:/qml/Activity/Stations/Stations",
                                             { "stations": modelStations })
            Connections {
                target: stationsLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
                function onStationChosen(name) {
                    applicationWindow.openStation(name)
                }
            }
        }
    }
    readonly property Component viewStation: Component {
        Loader {
            id: stationLoader
            // The station the page shows, handed over when it is pushed; or a frequency's day.
            property string station
            property real frequencyKhz: 0
            Component.onCompleted: setSource("qrc:/qml/Activity/Stations/Station",
                                             { "stations": modelStations,
                                               "station": stationLoader.station,
                                               "frequencyKhz": stationLoader.frequencyKhz })
            Connections {
                target: stationLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
                function onMapRequested(site) {
                    applicationWindow.openMap(site)
                }
            }
        }
    }
    readonly property Component viewFavourites: Component {
        Loader {
            id: favouritesLoader
            Component.onCompleted: setSource("qrc:/qml/Activity/Favourites/Favourites",
                                             { "stations": modelStations })
            Connections {
                target: favouritesLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
                function onStationRequested(name) {
                    applicationWindow.openStation(name)
                }
            }
        }
    }
    readonly property Component viewSettings: Component {
        Loader {
            id: settingsLoader
            Component.onCompleted: setSource("qrc:/qml/Activity/Settings/SettingsActivity",
                                             { "stations": modelStations })
            Connections {
                target: settingsLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
            }
        }
    }
    readonly property Component viewMap: Component {
        Loader {
            id: mapLoader
            objectName: "mapPage"
            Component.onCompleted: setSource("qrc:/qml/Activity/Map/WorldMap",
                                             { "stations": modelStations })
            Connections {
                target: mapLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
            }
        }
    }
    readonly property Component viewAbout: Component {
        Loader {
            id: aboutLoader
            Component.onCompleted: setSource("qrc:/qml/Activity/About/About",
                                             { "stations": modelStations })
            Connections {
                target: aboutLoader.item
                function onBackRequested() {
                    stackView.pop()
                }
            }
        }
    }
    // The singletons whose signals the window handles. The Connections below reach them through
    // these properties: qmllint 5.15 crashes on a Connections whose target is a singleton.
    readonly property QtObject app: App
    readonly property QtObject toastMessage: ToastMessage
    // The window's dialogs, made when first needed.
    readonly property alias errorHappen: errorHappenLoader.item
    readonly property alias newVersion: newVersionLoader.item
    readonly property alias noUpdate: noUpdateLoader.item

    // Set by the product alone: the schedule is fetched and kept current without being asked.
    property bool automaticUpdates: false

    width: 480
    height: 700
    visible: true
    title: qsTr("Kelvara")
    // Every control in the window, menus and dialogs included, follows the interface scale
    // as soon as it is chosen.
    font.pixelSize: Style.fontSize

    Material.theme: Style.theme
    Material.accent: Style.accentColor
    Material.background: Style.backgroundColor
    Material.foreground: Style.foregroundColor
    Material.primary: Style.primaryColor

    // The stored size is fitted to the screen before it is used: a size from another screen,
    // or a damaged one, never makes a window larger than the screen or smaller than usable.
    Settings {
        id: windowSettings
        property real win_width: 480
        property real win_height: 700
    }

    ModelStations {
        id: modelStations
        objectName: "modelStations"
        automaticUpdates: applicationWindow.automaticUpdates
        onStartUpdateDatabase: busy.start()
        onNotice: (text) => applicationWindow.showNotice(text)
        onRebuilt: busy.stop()
        onErrorHappen: (text) => applicationWindow.showError(text)
    }

    Connections {
        target: applicationWindow.app
        function onErrorHappen(text) {
            applicationWindow.showError(text)
        }
        function onNewVersion() {
            newVersionLoader.active = true
            applicationWindow.newVersion.open()
        }
        function onNoUpdate() {
            noUpdateLoader.active = true
            applicationWindow.noUpdate.open()
        }
    }

    Connections {
        target: applicationWindow.toastMessage
        function onShow(text) {
            applicationWindow.showNotice(text)
        }
    }

    // The list stays below the other pages, as it was: coming back reads nothing and finds
    // the same rows, the same search and the same place.
    StackView {
        id: stackView
        objectName: "stackView"

        anchors.fill: parent
        anchors.margins: 0
        initialItem: viewOnTheAir
        // The tooltip that every control shares must not take the Escape that closes the
        // search or leaves the page while the pointer rests on a button; it still closes when
        // the pointer leaves. Popup.CloseOnPressOutsideParent | CloseOnReleaseOutsideParent,
        // by value and by name: qmllint 5.15 knows neither the shared tooltip nor the flags.
        // It is opaque, in the theme's colours, as the notices are. Made after the first
        // frame: asking for it makes it, and nothing of it is needed to start.
        function prepareToolTip() {
            const tip = ToolTip["toolTip"]
            tip.closePolicy = 0x02 | 0x08
            tip.background = sharedTipBackground
            tip.contentItem.color = Qt.binding(() => Style.foregroundColor)
        }

        Rectangle {
            id: sharedTipBackground
            objectName: "sharedTipBackground"
            color: Style.headingBackgroundColor
            border.color: Style.separatorColor
            radius: 2
        }
    }

    Connections {
        id: afterFirstFrame
        target: applicationWindow
        function onFrameSwapped() {
            afterFirstFrame.enabled = false
            applicationWindow.firstFrameShown = true
            stackView.prepareToolTip()
            // The tray's icon, where there is a tray: nothing of it is needed to start.
            CloseToTray.start(applicationWindow)
        }
    }

    Component {
        id: viewOnTheAir
        OnTheAir {
            id: onTheAirPage
            stations: modelStations
            windowShown: applicationWindow.firstFrameShown
            onPageRequested: (page) => applicationWindow.openPage(page)
            onStationRequested: (name) => applicationWindow.openStation(name)
            onFrequencyDayRequested: (khz) => stackView.push(applicationWindow.viewStation,
                                                             { "focus": "true",
                                                               "frequencyKhz": khz })
            StackView.onActivated: onTheAirPage.takeFocus()
        }
    }

    Busy {
        id: busy
        objectName: "busy"
        anchors.fill: parent
        schedule: modelStations.schedule
        onVisibleChanged: {
            if (!busy.visible)
                applicationWindow.restoreFocus()
        }
    }

    // The dialogs are made the first time they are needed: none of them is needed to start.
    Loader {
        id: errorHappenLoader
        active: false
        sourceComponent: ErrorMessage {
            onCloseWindowRequested: CloseToTray.quit()
            onClosed: applicationWindow.restoreFocus()
        }
    }

    Loader {
        id: newVersionLoader
        active: false
        sourceComponent: NewVersionMessage {
            onClosed: applicationWindow.restoreFocus()
        }
    }

    Loader {
        id: noUpdateLoader
        active: false
        sourceComponent: NoUpdatesMessage {
            onClosed: applicationWindow.restoreFocus()
        }
    }

    // The keys go to the page shown again, once a dialog or a menu over it has closed: the
    // list, or what the page shown gives its focus to.
    function restoreFocus() {
        if (stackView.depth === 1)
            stackView.get(0).takeFocus()
        else if (stackView.currentItem)
            stackView.currentItem.forceActiveFocus()
    }

    function showNotice(text) {
        busy.stop()
        toastManager.show(text)
    }

    function showError(text) {
        busy.stop()
        errorHappenLoader.active = true
        applicationWindow.errorHappen.openDialog(modelStations.schedule.explainFailure(text))
    }

    // The pages the list's menu offers, by the name the list asks for.
    function openPage(page) {
        const views = {
            "stations": applicationWindow.viewStations,
            "favourites": applicationWindow.viewFavourites,
            "settings": applicationWindow.viewSettings,
            "map": applicationWindow.viewMap,
            "about": applicationWindow.viewAbout
        }
        stackView.push(views[page], { "focus": "true" })
    }

    function openStation(name) {
        stackView.push(applicationWindow.viewStation, { "focus": "true", "station": name })
    }

    ToastManager {
        id: toastManager
        objectName: "toastManager"
    }

    // The list page at the bottom of the stack, which the keyboard's list commands act on.
    function showList() {
        if (stackView.depth > 1)
            stackView.pop(null)
        return stackView.get(0)
    }

    // Back one step: within the page shown (a search, a filter), then to the page below it.
    // False when there is no step back.
    function goBack() {
        if (stackView.depth === 1)
            return stackView.get(0).goBack()
        // The pages over the list are loaded: the page is the loader's item.
        const loader = stackView.currentItem
        const page = loader.item
        if (typeof page.goBack !== "function" || !page.goBack())
            stackView.pop()
        return true
    }

    Shortcut {
        sequences: [StandardKey.Find]
        onActivated: applicationWindow.showList().openSearch()
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        // The page shown stays: a station's page reads the schedule again with the list.
        onActivated: modelStations.rescan()
    }

    TimeKeys {
        clock: modelStations.clock
    }

    // Tunes the receiver to the row chosen on the list, or to the station's transmission.
    Shortcut {
        sequence: "Ctrl+T"
        onActivated: {
            // The pages over the list are loaded: the page is the loader's item.
            const loader = stackView.currentItem
            const page = stackView.depth === 1 ? stackView.get(0) : loader.item
            if (page && typeof page.tuneCurrent === "function")
                page.tuneCurrent()
        }
    }

    // The world map, with a site chosen to draw its path to the listener; -1 leaves the map's
    // choice as it is.
    function openMap(site) {
        if (stackView.currentItem.objectName !== "mapPage")
            applicationWindow.openPage("map")
        // The pages over the list are loaded: the page is the loader's item.
        const loader = stackView.currentItem
        if (site >= 0)
            loader.item.chooseSite(site)
    }

    Shortcut {
        sequence: "Ctrl+M"
        // From the list with a row picked, the map shows that row's site and its path; from a
        // station's page, the site of what is on the air or comes next.
        onActivated: {
            if (stackView.depth === 1) {
                const row = stackView.get(0).currentSourceRow()
                applicationWindow.openMap(-1)
                const map = stackView.currentItem
                if (row >= 0)
                    map.item.chooseRow(row)
                return
            }
            const loader = stackView.currentItem
            const page = loader.item
            applicationWindow.openMap(page && typeof page.currentSite === "function"
                                      ? page.currentSite() : -1)
        }
    }

    Shortcut {
        sequence: "Ctrl+U"
        onActivated: modelStations.updateDatabase()
    }

    // Quits also where closing the window would keep the application in the tray.
    Shortcut {
        sequences: ["Ctrl+Q"]
        onActivated: CloseToTray.quit()
    }

    // Escape also stops a download, as its Cancel does; the stored schedule stays.
    Shortcut {
        sequences: ["Esc"]
        onActivated: {
            if (busy.downloading) {
                modelStations.schedule.cancel()
                busy.stop()
            } else {
                applicationWindow.goBack()
            }
        }
    }

    Shortcut {
        sequences: ["Alt+Left", "Backspace"]
        onActivated: applicationWindow.goBack()
    }

    // On a phone the system's back gesture closes the window: it goes back one step instead,
    // while there is one.
    onClosing: (close) => {
        if (Qt.platform.os !== "android" && Qt.platform.os !== "ios") {
            // With a tray to come back from, the window only hides: the reminders keep coming.
            if (CloseToTray.keepRunning())
                close.accepted = false
            return
        }
        if (applicationWindow.goBack())
            close.accepted = false
    }

    Component.onCompleted: {
        // The list has the keys from the start: arrows, PgDn and End scroll at once.
        Qt.callLater(applicationWindow.restoreFocus)
        const size = Environment.fitWindow(windowSettings.win_width, windowSettings.win_height)
        applicationWindow.width = size.width
        applicationWindow.height = size.height
        windowSettings.win_width = Qt.binding(() => applicationWindow.width)
        windowSettings.win_height = Qt.binding(() => applicationWindow.height)
    }
}
