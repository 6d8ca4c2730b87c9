import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0
import "qrc:/qml/Activity/OnTheAir/"

Item {
    id: root

    width: 500
    height: 700

    ScrollbarBands {
        id: bar
        width: 60
    }

    SignalSpy {
        id: clicks
        target: bar
        signalName: "clicked"
    }

    TestCase {
        name: "ScrollbarBands"
        when: windowShown

        function test_setCurrentItem_data() {
            return [
                { tag: "11 m", band: "11 m", index: 0 },
                { tag: "120 m", band: "120 m", index: 13 },
                { tag: "MW", band: "MW", index: 14 },
                { tag: "LW", band: "LW", index: 15 },
            ]
        }

        function test_setCurrentItem(data) {
            bar.setCurrentItem(data.band)
            compare(bar.currentIndex, data.index)
        }

        function test_unknownLabelKeepsTheMark() {
            bar.setCurrentItem("MW")
            bar.setCurrentItem("")
            compare(bar.currentIndex, 14)
            bar.setCurrentItem("mw")
            compare(bar.currentIndex, 14)
        }

        function test_clickEmitsTheLabel() {
            clicks.clear()
            bar.setCurrentItem("11 m")
            wait(50)
            mouseClick(bar, bar.width / 2, Style.dpi * 2 + 3)
            compare(clicks.count, 1)
            compare(clicks.signalArguments[0][0], "11 m")
            compare(bar.currentIndex, 0)
        }
    }
}
