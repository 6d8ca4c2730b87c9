import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The busy overlay during a schedule download: how far it has come, with and without a
// size, and a cancel that leaves the stored schedule as it was.
Item {
    id: root

    width: 480
    height: 700

    ModelStations {
        id: model
    }

    Busy {
        id: busy
        anchors.fill: parent
        visibilityDelay: 0
        schedule: model.schedule
    }

    SignalSpy {
        id: errors
        target: model
        signalName: "errorHappen"
    }

    TestCase {
        name: "DownloadProgress"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function cleanup() {
            model.schedule.cancel()
            tryVerify(function() { return !model.schedule.updating }, 5000)
            busy.stop()
        }

        function test_progressText_data() {
            return [
                { tag: "size known", received: 250000, total: 516082,
                  text: "244.1 KB of 504.0 KB" },
                { tag: "size unknown", received: 250000, total: -1, text: "244.1 KB received" },
                { tag: "nothing yet", received: 0, total: -1, text: "0 bytes received" },
            ]
        }

        function test_progressText(data) {
            compare(busy.progressText(data.received, data.total), data.text)
        }

        function test_cancelKeepsTheOldFile_data() {
            return [
                { tag: "size known", sizeKnown: true },
                { tag: "size unknown", sizeKnown: false },
            ]
        }

        function test_cancelKeepsTheOldFile(data) {
            scheduleFile.write(["9420;1400-1530;;GRC;Example Radio;GR;Eu;;;;"])
            const before = scheduleFile.checksum()
            errors.clear()
            scheduleServer.serveSlowly(model.schedule, data.sizeKnown)
            model.updateDatabase()
            busy.start()
            tryVerify(function() { return busy.visible && model.schedule.bytesReceived > 200 },
                      5000)

            const text = findNamed(busy, "progressText")
            const bar = findNamed(busy, "progressBar")
            verify(text && bar)
            tryVerify(function() {
                return text.text === busy.progressText(model.schedule.bytesReceived,
                                                       model.schedule.bytesTotal)
            })
            verify(text.text.endsWith(data.sizeKnown ? " of 504.0 KB" : " received"), text.text)
            compare(bar.visible, data.sizeKnown)
            if (data.sizeKnown)
                verify(bar.value > 0 && bar.value < 1)

            mouseClick(findNamed(busy, "cancelButton"))
            verify(!busy.visible)
            tryVerify(function() { return !model.schedule.updating }, 5000)
            wait(100)
            compare(scheduleFile.checksum(), before)
            compare(errors.count, 0)
        }
    }
}
