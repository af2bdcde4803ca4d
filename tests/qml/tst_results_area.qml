import QtQuick
import QtTest
import QtQuick.Templates as T
import Vantrel.Ui
import Ampora.Ui
import Ampora.Testing

TestCase {
    id: testCase
    name: "ResultsArea"
    width: 1100
    height: 760
    visible: true
    when: windowShown

    readonly property var twoBatteries: ({
        productName: "ZenBook 14",
        batteries: [
            { manufacturer: "Sanyo", designCapacity: 50000, fullChargeCapacity: 45000, cycleCount: 10 },
            { manufacturer: "LG", designCapacity: 40000, fullChargeCapacity: 20000, cycleCount: 300 }
        ]
    })

    Component {
        id: areaComponent
        ResultsArea {}
    }

    TextMetrics {
        id: metrics
    }

    function init() {
        Fakes.reset()
    }

    function cleanup() {
        Fakes.reset()
    }

    // Puts the controller into `phase` ("loading", "failed" or "ready") before any area exists.
    function bringTo(phase, report, error) {
        if (phase === "loading") {
            Fakes.pending = true
        } else if (phase === "failed") {
            Fakes.setFailure(error ?? "the report tool failed")
        } else {
            Fakes.setReport(report ?? twoBatteries)
        }
        Ampora.controller.startLoad()
        tryCompare(Ampora.controller, "phase", phase === "loading" ? AmpoPhase.Loading
                   : phase === "ready" ? AmpoPhase.Ready : AmpoPhase.Failed)
    }

    function makeArea(properties) {
        const area = createTemporaryObject(areaComponent, testCase,
                                           Object.assign({ width: testCase.width, height: testCase.height },
                                                         properties ?? {}))
        verify(area)
        waitForItemPolished(area)
        return area
    }

    // Waits until everything queued so far, the area's first-load step among it, has run.
    function settle() {
        let done = false
        Qt.callLater(() => done = true)
        tryVerify(() => done)
    }

    // The named item on screen; one of a view just replaced can linger until its deferred deletion.
    function find(area, name) {
        let item = null
        tryVerify(() => {
            item = findChild(area, name)
            return item !== null && item.Window.window !== null
        }, 5000, name + " not found")
        waitForItemPolished(item)
        return item
    }

    function xIn(area, item) {
        return item.mapToItem(area, 0, 0).x
    }

    function test_loading_shows_progress_and_no_controls() {
        bringTo("loading")
        const area = makeArea()
        const view = find(area, "loadingView")
        verify(find(area, "loadingIndicator").visible)
        compare(findChild(view, "loadingText").text, Ampora.strings.loading)
        for (const name of ["retryButton", "refreshButton", "openReportButton"])
            compare(findChild(area, name), null, name)
    }

    function test_failed_shows_the_error_as_stored_and_only_retry() {
        // Markup and entities in an error must reach the screen as they are, not be interpreted.
        const error = "powercfg: <b>access</b> denied &amp; <img src=\"x\"> code 5\nsecond line"
        bringTo("failed", undefined, error)
        const area = makeArea()
        verify(find(area, "failedView"))
        const subtitle = find(area, "messageSubtitle")
        compare(subtitle.text, error)
        compare(subtitle.textFormat, Text.PlainText)
        verify(find(area, "retryButton").visible)
        compare(findChild(area, "openReportButton"), null)
        compare(findChild(area, "refreshButton"), null)
    }

    function test_failed_words_this_pcs_failure_in_the_language_and_again_when_it_changes() {
        Fakes.setToolExit(3)
        Ampora.controller.startLoad()
        tryCompare(Ampora.controller, "phase", AmpoPhase.Failed)
        const subtitle = find(makeArea(), "messageSubtitle")
        compare(subtitle.text, "The program powercfg ended with code 3 without writing a battery report")
        Fakes.setLocale("de")
        tryCompare(subtitle, "text", "Das Programm powercfg endete mit Code 3, ohne einen Batteriebericht zu schreiben")
    }

    function test_no_battery_offers_open_report_then_retry() {
        bringTo("ready", { productName: "Desktop", batteries: [] })
        const area = makeArea()
        verify(find(area, "noBatteryView"))
        const open = find(area, "openReportButton")
        const retry = find(area, "retryButton")
        verify(xIn(area, open) + open.width <= xIn(area, retry))
        compare(findChild(area, "refreshButton"), null)
        compare(findChild(area, "resultList"), null)
    }

    function test_header_title_data() {
        return [
            { tag: "product name", productName: "ZenBook 14", expected: () => "ZenBook 14" },
            { tag: "no product name", productName: null, expected: () => Ampora.strings.batteryId },
            { tag: "markup in the name", productName: "<b>Zen</b>Book &lt;", expected: () => "<b>Zen</b>Book &lt;" }
        ]
    }

    function test_header_title(data) {
        bringTo("ready", { productName: data.productName, batteries: twoBatteries.batteries })
        const area = makeArea()
        const title = find(area, "reportTitle")
        compare(title.text, data.expected())
        // Shown as plain text: as wide as the raw characters, whatever they look like.
        metrics.font = title.font
        metrics.text = title.text
        fuzzyCompare(title.implicitWidth, metrics.advanceWidth, 2)
    }

    function test_one_card_per_battery_in_order() {
        bringTo("ready", { productName: "P", batteries: [
            { manufacturer: "First", designCapacity: 1000, fullChargeCapacity: 900 },
            { manufacturer: "Second", designCapacity: 1000, fullChargeCapacity: 500 },
            { manufacturer: "Third" }
        ] })
        const area = makeArea()
        const cards = find(area, "cards")
        compare(cards.count, 3)
        let lastY = -1
        for (let i = 0; i < 3; ++i) {
            const card = cards.itemAt(i)
            verify(findChild(card, "cardTitle").text.endsWith(["First", "Second", "Third"][i]))
            verify(card.y > lastY)
            lastY = card.y
        }
    }

    function test_buttons_call_the_controller_data() {
        return [
            { tag: "retry after failure", phase: "failed", button: "retryButton", loads: 2, opens: 0 },
            { tag: "retry without battery", phase: "ready", report: { batteries: [] }, button: "retryButton",
              loads: 2, opens: 0 },
            { tag: "refresh", phase: "ready", button: "refreshButton", loads: 2, opens: 0 },
            { tag: "open report without battery", phase: "ready", report: { batteries: [] },
              button: "openReportButton", loads: 0, opens: 2 },
            { tag: "open report", phase: "ready", button: "openReportButton", loads: 0, opens: 2 }
        ]
    }

    function test_buttons_call_the_controller(data) {
        bringTo(data.phase, data.report)
        const area = makeArea()
        settle()
        const loadsBefore = Fakes.loadCalls
        // Two presses in a row; a finished load replaces the view, so the button is looked up again.
        mouseClick(find(area, data.button))
        mouseClick(find(area, data.button))
        tryCompare(Fakes, "loadCalls", loadsBefore + data.loads)
        tryCompare(Fakes, "openReportCalls", data.opens)
    }

    function test_keyboard_presses_buttons_data() {
        return [
            { tag: "retry with Return", phase: "failed", button: "retryButton", key: Qt.Key_Return, loads: 1 },
            { tag: "refresh with Space", phase: "ready", button: "refreshButton", key: Qt.Key_Space, loads: 1 },
            { tag: "open report with Enter", phase: "ready", button: "openReportButton", key: Qt.Key_Enter, opens: 1 }
        ]
    }

    function test_keyboard_presses_buttons(data) {
        bringTo(data.phase)
        const area = makeArea()
        settle()
        const loadsBefore = Fakes.loadCalls
        const button = find(area, data.button)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        tryCompare(Fakes, "loadCalls", loadsBefore + (data.loads ?? 0))
        tryCompare(Fakes, "openReportCalls", data.opens ?? 0)
    }

    function test_first_load_only_when_created_loading_data() {
        return [
            { tag: "loading", phase: "loading", starts: 1 },
            { tag: "ready", phase: "ready", starts: 0 },
            { tag: "no battery", phase: "ready", report: { batteries: [] }, starts: 0 },
            { tag: "failed", phase: "failed", starts: 0 }
        ]
    }

    function test_first_load_only_when_created_loading(data) {
        bringTo(data.phase, data.report)
        const before = Fakes.loadCalls
        makeArea()
        settle()
        compare(Fakes.loadCalls, before + data.starts)
    }

    function test_refresh_shortcuts_data() {
        return [
            { tag: "F5", key: Qt.Key_F5, modifiers: Qt.NoModifier, phase: "ready", loads: 1 },
            { tag: "Ctrl+R", key: Qt.Key_R, modifiers: Qt.ControlModifier, phase: "ready", loads: 1 },
            { tag: "F5 after failure", key: Qt.Key_F5, modifiers: Qt.NoModifier, phase: "failed", loads: 1 },
            { tag: "F5 while loading", key: Qt.Key_F5, modifiers: Qt.NoModifier, phase: "loading", loads: 0 }
        ]
    }

    function test_refresh_shortcuts(data) {
        bringTo(data.phase)
        makeArea()
        settle()
        const before = Fakes.loadCalls
        keyClick(data.key, data.modifiers)
        settle()
        compare(Fakes.loadCalls, before + data.loads)
    }

    function test_column_width_and_centre_data() {
        return [
            { tag: "wide", width: 1100, expected: 680 },
            { tag: "very wide", width: 2000, expected: 680 },
            { tag: "narrow", width: 600, expected: 552 }
        ]
    }

    function test_column_width_and_centre(data) {
        bringTo("ready")
        const area = makeArea({ width: data.width })
        const list = find(area, "resultList")
        const column = find(area, "resultColumn")
        compare(column.width, data.expected)
        fuzzyCompare(column.x, (list.width - column.width) / 2, 1)
        // The cards fill the column, never more.
        compare(find(area, "cards").itemAt(0).width, data.expected)
    }

    function test_long_product_name_keeps_one_line_and_the_buttons() {
        bringTo("ready")
        const shortArea = makeArea()
        const refreshWidth = find(shortArea, "refreshButton").width
        const openWidth = find(shortArea, "openReportButton").width
        shortArea.destroy()

        bringTo("ready", { productName: "Very long product name ".repeat(20), batteries: twoBatteries.batteries })
        const area = makeArea()
        const title = find(area, "reportTitle")
        const column = find(area, "resultColumn")
        const open = find(area, "openReportButton")
        verify(title.truncated)
        compare(title.lineCount, 1)
        compare(find(area, "refreshButton").width, refreshWidth)
        compare(open.width, openWidth)
        verify(open.mapToItem(column, open.width, 0).x <= column.width + 0.5)
    }

    // Several batteries: the line over the cards counts them and those that need attention, in the
    // interface language; a single battery has no such line.
    function test_battery_count_line_data() {
        return [
            { tag: "one", batteries: 1, text: "" },
            { tag: "two, one worn", batteries: 2, text: "2 batteries · 1 needs attention" },
            { tag: "four, two worn, Russian", batteries: 4, locale: "ru", text: "4 батареи · 2 требуют внимания" },
            { tag: "five, none worn, Polish", batteries: 5, healthy: true, locale: "pl", text: "5 baterii" }
        ]
    }

    function test_battery_count_line(data) {
        if (data.locale)
            Shell.locale.startSet(data.locale)
        const batteries = []
        for (let i = 0; i < data.batteries; ++i)
            batteries.push({ manufacturer: "M" + i, designCapacity: 50000,
                             fullChargeCapacity: data.healthy || i % 2 === 0 ? 48000 : 30000 })
        bringTo("ready", { productName: "Book", batteries: batteries })
        const area = makeArea()
        const line = find(area, "batteryCount")
        compare(line.visible, data.text !== "")
        if (data.text !== "")
            compare(line.text, data.text)
    }

    // On a small window the list says it goes on: a scroll bar in sight before any scrolling, and a fade
    // at the bottom edge until the end is reached.
    function test_more_below_is_shown_until_the_end() {
        bringTo("ready")
        const area = makeArea({ width: 680, height: 400 })
        const list = find(area, "resultList")
        verify(list.contentHeight > list.height)
        const bar = find(area, "scrollBar")
        verify(bar.visible)
        compare(bar.policy, T.ScrollBar.AlwaysOn)
        const fade = find(area, "moreBelow")
        verify(fade.visible)
        list.contentY = list.contentHeight - list.height
        tryCompare(fade, "visible", false)
    }

    // Every control Tab reaches scrolls into sight, the buttons above the cards too: scrolled down to the last
    // card, Refresh was focused out of sight with its tooltip over the header.
    function test_focus_scrolls_into_sight() {
        bringTo("ready")
        const area = makeArea({ width: 680, height: 400 })
        const list = find(area, "resultList")
        verify(list.contentHeight > list.height)
        list.contentY = list.contentHeight - list.height
        const refresh = find(area, "refreshButton")
        refresh.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => {
            const y = refresh.mapToItem(list, 0, 0).y
            return y >= 0 && y + refresh.height <= list.height
        }, 2000, "Refresh stays out of sight")
    }

    // A reload from the keyboard gives focus back to what had it, or to the first card when it is gone.
    function test_focus_comes_back_after_a_reload() {
        bringTo("ready")
        const area = makeArea()
        const refresh = find(area, "refreshButton")
        refresh.forceActiveFocus(Qt.TabFocusReason)
        Fakes.pending = true
        keyClick(Qt.Key_F5)
        tryCompare(Ampora.controller, "phase", AmpoPhase.Loading)
        Fakes.pending = false
        tryCompare(Ampora.controller, "phase", AmpoPhase.Ready)
        tryVerify(() => find(area, "refreshButton").activeFocus)
        verify(find(area, "refreshButton").visualFocus)
    }

    // F5 keeps the place: the second battery's chart is focused again, not the first's, and the list stays
    // scrolled where it was.
    function test_a_reload_keeps_the_chart_focused_and_the_scroll() {
        const samples = []
        for (let d = 200; d >= 0; d -= 10)
            samples.push({ days: d, health: 95 - d / 50, cycles: 300 - d })
        bringTo("ready", { batteries: [{ manufacturer: "Sanyo", designCapacity: 50000, fullChargeCapacity: 45000 },
                                       { manufacturer: "LG", designCapacity: 40000, fullChargeCapacity: 30000 }],
                           history: [{ battery: 0, samples: samples }, { battery: 1, samples: samples }] })
        const area = makeArea({ width: 680, height: 400 })
        const list = find(area, "resultList")
        let second = null
        tryVerify(() => (second = find(area, "cards").itemAt(1)) !== null)
        let chart = null
        tryVerify(() => (chart = findChild(second, "historyChartBox")) !== null)
        // Both cards with their charts, as a user sees them before scrolling.
        tryVerify(() => findChild(find(area, "cards").itemAt(0), "historyChartBox") !== null)
        let settled = 0
        let height = -1
        tryVerify(() => {
            settled = list.contentHeight === height ? settled + 1 : 0
            height = list.contentHeight
            return settled >= 4
        }, 5000, "the cards never settle")
        chart.forceActiveFocus(Qt.TabFocusReason)
        waitForItemPolished(list)
        const scrolled = list.contentY
        verify(scrolled > 0, "the second chart is in sight without scrolling")
        Fakes.pending = true
        keyClick(Qt.Key_F5)
        tryCompare(Ampora.controller, "phase", AmpoPhase.Loading)
        Fakes.pending = false
        tryCompare(Ampora.controller, "phase", AmpoPhase.Ready)
        const again = find(area, "resultList")
        tryVerify(() => {
            const item = area.Window.activeFocusItem
            return item && item.objectName === "historyChartBox" && area.cardOf(item).cardIndex === 1
        }, 3000, "focus is not back on the second chart")
        tryVerify(() => Math.abs(again.contentY - scrolled) < 2, 3000, "scrolled to " + again.contentY + " from " + scrolled)
    }

    function test_moment_line_data() {
        return [
            { tag: "charging", battery: { chargePercent: 44, chargeStatus: "charging" }, onMains: true,
              text: "44% · Charging · Read just now" },
            { tag: "held on mains", battery: { chargePercent: 80, chargeStatus: "notCharging" }, onMains: true,
              text: "80% · Not charging · Plugged in · Read just now" },
            { tag: "a report file says nothing of it", battery: {}, onMains: null, text: "" },
        ]
    }

    function test_moment_line(data) {
        bringTo("ready", { batteries: [Object.assign({ designCapacity: 50000, fullChargeCapacity: 45000 },
                                                     data.battery)],
                           onMains: data.onMains })
        const area = makeArea()
        const line = find(area, "momentLine")
        compare(line.visible, data.text !== "")
        if (data.text !== "")
            compare(findChild(area, "momentText").text, data.text)
    }

    // A new reading of the moment changes the line in place: the same card, its focus kept.
    function test_a_new_reading_keeps_the_cards_and_their_focus() {
        const report = { batteries: [
            { manufacturer: "Sanyo", designCapacity: 50000, fullChargeCapacity: 45000, chargePercent: 44,
              chargeStatus: "charging" },
            { manufacturer: "LG", designCapacity: 40000, fullChargeCapacity: 20000, chargePercent: 90,
              chargeStatus: "discharging" }], onMains: true }
        bringTo("ready", report)
        const area = makeArea()
        const card = find(area, "batteryCard")
        card.forceActiveFocus(Qt.TabFocusReason)
        report.batteries[0].chargePercent = 45
        Fakes.setReport(report)
        Fakes.refreshMomentary()
        tryCompare(findChild(card, "momentText"), "text", "45% · Charging · Read just now")
        compare(find(area, "batteryCard"), card)
        verify(card.activeFocus)
        compare(Fakes.loadCalls, 2)
    }
}
