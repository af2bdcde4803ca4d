import QtQuick
import QtTest
import Vantrel.Ui
import Ampora.Ui
import Ampora.Testing

// The list of many reports in the real home: read, sorted, filtered, searched, a row opened and back.
TestCase {
    id: testCase
    name: "FleetView"
    width: 1400
    height: 900
    visible: true
    when: windowShown

    readonly property string folder: Qt.resolvedUrl("../data/fleet_view")

    Component {
        id: homeComponent
        AmporaHome {}
    }

    function init() {
        Fakes.reset()
    }

    function cleanup() {
        Fleet.leave()
        // Back to worst health first.
        if (Fleet.sortColumn !== FleetColumn.Health)
            Fleet.sortBy(FleetColumn.Health)
        if (!Fleet.ascending)
            Fleet.sortBy(FleetColumn.Health)
        Fakes.reset()
    }

    function openHome() {
        const home = createTemporaryObject(homeComponent, testCase, { width: testCase.width, height: testCase.height })
        verify(home)
        Fleet.open([folder])
        tryVerify(() => !Fleet.reading && Fleet.count === 5, 10000)
        const list = findChild(home, "fleetList")
        tryVerify(() => list !== null && list.count === 5)
        waitForItemPolished(list)
        return home
    }

    function computers(list) {
        const out = []
        for (let i = 0; i < list.count; ++i) {
            list.currentIndex = i
            out.push(list.currentItem.computer)
        }
        return out
    }

    function test_reading_shows_every_battery_worst_first_and_the_summary() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        compare(computers(list).slice(0, 3), ["DESK-B", "=LAB-C", "DESK-A"])
        compare(findChild(home, "fleetSummary").text,
                "3 reports read · 3 batteries · median health 65.0% · 2 below 80% · 2 unreadable · 1 repeated report left out")
        // This PC stays where it was, under the list.
        verify(!findChild(home, "fleetView").parent.parent.children[0].visible)
    }

    function test_a_heading_sorts_and_again_turns_round() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        const heading = list.headerItem
        Fleet.sortBy(FleetColumn.Computer)
        compare(computers(list).slice(0, 3), ["=LAB-C", "DESK-A", "DESK-B"])
        Fleet.sortBy(FleetColumn.Computer)
        compare(computers(list).slice(0, 3), ["DESK-B", "DESK-A", "=LAB-C"])
        verify(heading)
    }

    function test_filters_and_search() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        const summary = findChild(home, "fleetSummary")
        mouseClick(findChild(home, "filterUnreadable"))
        tryCompare(list, "count", 2)
        verify(summary.text.startsWith("2 of 5 shown · 3 reports read · "), summary.text)
        mouseClick(findChild(home, "filterUnreadable"))
        tryCompare(list, "count", 5)
        verify(summary.text.startsWith("3 reports read · "), summary.text)
        const search = findChild(home, "fleetSearch")
        search.forceActiveFocus()
        keyClick(Qt.Key_L)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        tryCompare(list, "count", 1)
        compare(computers(list), ["=LAB-C"])
        // The count's own form in a language with several.
        Fakes.setLocale("ru")
        verify(summary.text.startsWith("Показана 1 строка из 5 · "), summary.text)
        Fakes.setLocale("en")
        search.clear()
        Fleet.search = ""
        tryCompare(list, "count", 5)
        verify(summary.text.indexOf("shown") < 0, summary.text)
    }

    function test_enter_opens_the_report_and_escape_goes_back_twice() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        list.forceActiveFocus()
        list.currentIndex = 0
        keyClick(Qt.Key_Return)
        tryVerify(() => Fleet.rowOpen, 5000)
        let card = null
        tryVerify(() => (card = findChild(home, "fleetCard")) !== null)
        compare(card.battery.subtitle, "CB14-50")
        verify(card.title.indexOf("SMP") >= 0)
        // A saved report is as it was saved: no word of how this machine's history grows.
        const reason = findChild(card, "storyReason")
        tryCompare(reason, "text", "No history in this report")
        compare(findChild(card, "storyHint").visible, false)
        // When the report was made, under its title: desk-b's scan, 2 December 2026 at 09:30 UTC.
        const made = findChild(home, "openedMade")
        verify(made.visible && made.text.startsWith("Report made ") && made.text.indexOf("December 2, 2026") > 0,
               made.text)
        // The card follows the language, as the list does.
        Fakes.setLocale("ru")
        tryCompare(findChild(findChild(home, "fleetCard"), "storyReason"), "text", "В этом отчёте нет истории")
        verify(made.text.startsWith("Отчёт создан ") && made.text.indexOf("2 декабря 2026") > 0, made.text)
        Fakes.setLocale("en")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !Fleet.rowOpen)
        // The list keeps its order and its place.
        tryVerify(() => list.activeFocus)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !Fleet.active)
    }

    function test_the_thresholds_are_kept_in_the_settings() {
        openHome()
        Fleet.warnBelow = 70
        Fleet.maxCycles = 500
        compare(Fakes.setting("fleetWarnBelow"), "70")
        compare(Fakes.setting("fleetMaxCycles"), "500")
        Fleet.filterBelow = true
        tryCompare(Fleet, "count", 2)
        Fleet.filterBelow = false
        Fleet.warnBelow = 80
        Fleet.maxCycles = 1000
    }

    function test_unreadable_reports_keep_their_rows_with_the_reason() {
        const home = openHome()
        Fleet.filterUnreadable = true
        const list = findChild(home, "fleetList")
        tryCompare(list, "count", 2)
        const errors = []
        for (let i = 0; i < list.count; ++i) {
            list.currentIndex = i
            errors.push(list.currentItem.error)
        }
        compare(errors, ["this is the HTML report; save it with /xml", "unreadable report: line 8, column 47: expected '>'"])
        Fleet.filterUnreadable = false
    }

    function test_the_rows_in_view_export_as_the_command_writes_them() {
        openHome()
        Fleet.filterBelow = true
        tryCompare(Fleet, "count", 2)
        const file = Fakes.fleetOf("fleet_view/desk-b.xml", 0).toString() + "/below.csv"
        let done = null
        const watch = (ok, message) => done = { ok: ok, message: message }
        Fleet.exportDone.connect(watch)
        Fleet.exportTo(file, "csv", false)
        Fleet.exportDone.disconnect(watch)
        verify(done && done.ok, done ? done.message : "no word on the export")
        const lines = Fakes.fileText(file).trim().split("\n")
        compare(lines.length, 3)
        verify(lines[0].startsWith("source,productName,"))
        verify(lines[2].indexOf(",'=LAB-C,") >= 0, lines[2])
        Fleet.filterBelow = false
    }

    function test_cancel_stops_the_reading_and_keeps_what_it_read() {
        const home = createTemporaryObject(homeComponent, testCase, { width: testCase.width, height: testCase.height })
        const many = Fakes.fleetOf("fleet_view/desk-b.xml", 3000)
        verify(many.toString() !== "")
        Fleet.open([many])
        tryVerify(() => Fleet.readCount > 0, 10000)
        const cancel = findChild(home, "cancelReading")
        verify(cancel && cancel.visible)
        mouseClick(cancel)
        tryVerify(() => !Fleet.reading, 10000)
        verify(Fleet.count > 0 && Fleet.count < 3000, "rows: " + Fleet.count)
        verify(findChild(home, "fleetProgress").visible, "nothing says the reading stopped")
    }

    // A row closed before its report is read stays closed: the late reading is no one's.
    function test_a_row_closed_at_once_does_not_open_later() {
        openHome()
        Fleet.openRow(0)
        Fleet.closeRow()
        wait(300)
        verify(!Fleet.rowOpen)
    }

    // The chosen row stays the same battery when the order or the filter changes.
    function test_the_chosen_row_follows_its_battery() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        list.forceActiveFocus()
        list.currentIndex = 2
        compare(list.currentItem.computer, "DESK-A")
        Fleet.sortBy(FleetColumn.Computer)
        tryVerify(() => list.currentItem && list.currentItem.computer === "DESK-A")
        Fleet.search = "desk"
        tryVerify(() => list.count === 2 && list.currentItem.computer === "DESK-A")
        Fleet.search = ""
    }

    function test_thresholds_take_a_point_or_a_comma() {
        const home = openHome()
        const field = findChild(home, "warnBelow")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Comma)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Return)
        tryCompare(Fleet, "warnBelow", 72.5)
        Fleet.warnBelow = 80
    }

    // A dash is a file like any other here: the window never reads standard input; and a path that reads as
    // an address with a scheme (a Windows drive letter) is still a path, so it is read, not passed over.
    function test_names_that_look_like_something_else_are_files() {
        createTemporaryObject(homeComponent, testCase, { width: testCase.width, height: testCase.height })
        Fleet.open(["-", "C:\\Reports\\laptop.xml", "Z:/reports/laptop.xml"])
        tryVerify(() => !Fleet.reading && Fleet.count === 3, 10000)
    }

    // The folder menu and the export menu open beside their buttons, as the header's own do: over them, they
    // hid the button and, for the folder menu, the theme and language buttons beside it.
    function test_the_list_menus_open_beside_their_buttons() {
        const home = openHome()
        for (const names of [["openReportsButton", "openMenu"], ["exportButton", "exportMenu"]]) {
            const button = findChild(home, names[0])
            verify(button, names[0])
            mouseClick(button)
            let menu = null
            tryVerify(() => (menu = findChild(home, names[1])) !== null && menu.opened, 5000, names[1])
            const buttonBottom = button.mapToItem(null, 0, button.height).y
            const menuTop = menu.background.mapToItem(null, 0, 0).y
            verify(menuTop >= buttonBottom - 1, names[1] + " covers its button: " + menuTop + " < " + buttonBottom)
            keyClick(Qt.Key_Escape)
            // Gone once closed, which its exit takes a moment to be.
            tryVerify(() => findChild(home, names[1]) === null, 5000, names[1] + " stays")
            verify(Fleet.count > 0 && findChild(home, "fleetList").visible, "Escape on " + names[1] + " left the list")
        }
    }

    // A report that names neither its computer nor its product is shown by its file's name, cut in its middle
    // where it is too long, its folder over it; every such row showed the same start of a long path.
    function test_a_report_without_names_shows_its_file_name_and_its_folder() {
        const home = createTemporaryObject(homeComponent, testCase, { width: 700, height: testCase.height })
        const folder = Qt.resolvedUrl("../data/fleet_names")
        Fleet.open([folder])
        tryVerify(() => !Fleet.reading && Fleet.count === 1, 10000)
        const list = findChild(home, "fleetList")
        tryVerify(() => list.count === 1)
        list.currentIndex = 0
        const row = list.currentItem
        compare(row.computer, "a-long-name-of-a-saved-battery-report-from-the-lab.xml")
        verify(row.folder.endsWith("fleet_names"), row.folder)
        waitForItemPolished(list)
        mouseMove(row, 24, row.height / 2)
        let tip = null
        tryVerify(() => (tip = findChild(row, "folderToolTip")) !== null && tip.visible)
        compare(tip.text, row.folder)
    }
}
