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
        tryVerify(() => list !== null && list.rows === 5)
        waitForItemPolished(list)
        return home
    }

    // What a cell shows: the names column stays in its own view, the others scroll in theirs.
    function cell(home, row, column) {
        const part = findChild(home, column === 0 ? "fleetNames" : "fleetList")
        part.forceLayout()
        return part.itemAtCell(Qt.point(column, row))
    }

    function computers(home) {
        const out = []
        for (let i = 0; i < Fleet.count; ++i)
            out.push(cell(home, i, 0).display)
        return out
    }

    function heading(home, column) {
        const header = findChild(home, column === 0 ? "frozenHeadings" : "fleetHeadings")
        header.forceLayout()
        return header.itemAtCell(Qt.point(column, 0))
    }

    function test_reading_shows_every_battery_worst_first_and_the_summary() {
        const home = openHome()
        compare(computers(home).slice(0, 3), ["DESK-B", "=LAB-C", "DESK-A"])
        compare(findChild(home, "fleetSummary").text,
                "3 reports read · 3 batteries · median health 65.0% · 2 below 80% · 2 unreadable · 1 repeated report left out")
        // This PC stays where it was, under the list.
        const beside = findChild(home, "fleetView").parent.parent.children
        let results = null
        for (let i = 0; i < beside.length; ++i) {
            if (beside[i] instanceof ResultsArea)
                results = beside[i]
        }
        verify(results, "no results area beside the list")
        verify(!results.visible)
    }

    function test_a_heading_sorts_and_again_turns_round() {
        const home = openHome()
        const computer = heading(home, FleetColumn.Computer)
        compare(computer.text, "Computer")
        mouseClick(computer)
        tryVerify(() => computers(home)[0] === "=LAB-C")
        compare(computers(home).slice(0, 3), ["=LAB-C", "DESK-A", "DESK-B"])
        mouseClick(computer)
        tryVerify(() => computers(home)[0] === "DESK-B")
        compare(computers(home).slice(0, 3), ["DESK-B", "DESK-A", "=LAB-C"])
        // The headings speak the language.
        Fakes.setLocale("de")
        compare(heading(home, FleetColumn.Model).text, "Modell")
        Fakes.setLocale("en")
        compare(heading(home, FleetColumn.Model).text, "Model")
    }

    function test_filters_and_search() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        const summary = findChild(home, "fleetSummary")
        mouseClick(findChild(home, "filterUnreadable"))
        tryCompare(list, "rows", 2)
        verify(summary.text.startsWith("2 of 5 shown · 3 reports read · "), summary.text)
        mouseClick(findChild(home, "filterUnreadable"))
        tryCompare(list, "rows", 5)
        verify(summary.text.startsWith("3 reports read · "), summary.text)
        const search = findChild(home, "fleetSearch")
        search.forceActiveFocus()
        keyClick(Qt.Key_L)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        tryCompare(list, "rows", 1)
        compare(computers(home), ["=LAB-C"])
        // The count's own form in a language with several.
        Fakes.setLocale("ru")
        verify(summary.text.startsWith("Показана 1 строка из 5 · "), summary.text)
        Fakes.setLocale("en")
        search.clear()
        Fleet.search = ""
        tryCompare(list, "rows", 5)
        verify(summary.text.indexOf("shown") < 0, summary.text)
    }

    function test_enter_opens_the_report_and_escape_goes_back_twice() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        list.forceActiveFocus()
        Fleet.currentIndex = 0
        keyClick(Qt.Key_Return)
        tryVerify(() => Fleet.opened.shown, 5000)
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
        verify(made.visible && made.text.startsWith("Report made ") && made.text.indexOf("December 2, 2026 at ") > 0,
               made.text)
        // The card follows the language, as the list does.
        Fakes.setLocale("ru")
        tryCompare(findChild(findChild(home, "fleetCard"), "storyReason"), "text", "В этом отчёте нет истории")
        verify(made.text.startsWith("Отчёт создан ") && made.text.indexOf("2 декабря 2026") > 0, made.text)
        Fakes.setLocale("en")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !Fleet.opened.shown)
        // The list keeps its order and its place.
        tryVerify(() => list.activeFocus)
        compare(Fleet.currentIndex, 0)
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
        tryCompare(list, "rows", 2)
        // The reason stands beside the file's name, where it is seen before any scrolling, in the error's
        // colour; a row without it looked empty.
        const errors = []
        for (let i = 0; i < 2; ++i) {
            const reason = cell(home, i, FleetColumn.Model)
            verify(reason.reason && reason.visible && reason.mapToItem(home, 0, 0).x < home.width)
            errors.push(reason.display)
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
        // Written off the UI thread, from the rows as they were: the list may change meanwhile.
        Fleet.filterBelow = false
        tryVerify(() => done !== null, 5000, "no word on the export")
        Fleet.exportDone.disconnect(watch)
        verify(done.ok, done.message)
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
        Fleet.opened.close()
        wait(300)
        verify(!Fleet.opened.shown)
    }

    // The chosen row stays the same battery when the order or the filter changes.
    function test_the_chosen_row_follows_its_battery() {
        const home = openHome()
        const list = findChild(home, "fleetList")
        list.forceActiveFocus()
        Fleet.currentIndex = 2
        compare(cell(home, Fleet.currentIndex, 0).display, "DESK-A")
        Fleet.sortBy(FleetColumn.Computer)
        tryVerify(() => cell(home, Fleet.currentIndex, 0).display === "DESK-A")
        Fleet.search = "desk"
        tryVerify(() => list.rows === 2 && cell(home, Fleet.currentIndex, 0).display === "DESK-A")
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
        tryVerify(() => list.rows === 1)
        waitForItemPolished(list)
        const name = cell(home, 0, 0)
        compare(name.display, "a-long-name-of-a-saved-battery-report-from-the-lab.xml")
        verify(name.folder.endsWith("fleet_names"), name.folder)
        mouseMove(name, 24, name.height / 2)
        let tip = null
        tryVerify(() => (tip = findChild(home, "folderToolTip")) !== null && tip.visible)
        // The name is cut in its middle in the narrow column: the whole of it, then where it lies.
        compare(tip.text, name.display + "\n" + name.folder)
        // Any cut cell shows its whole text.
        const model = cell(home, 0, FleetColumn.Model)
        mouseMove(model, model.width / 2, model.height / 2)
        tryVerify(() => (tip = findChild(home, "cellToolTip")) !== null && tip.visible && tip.text === "NN-1 EXTENDED LIFE 99 WH SIX-CELL PACK")
        compare(tip.text, "NN-1 EXTENDED LIFE 99 WH SIX-CELL PACK")
    }

    // In the smallest window every column comes into reach: the names stay in place while the others
    // scroll, by the bar under the rows, by Shift and the wheel, and by the keyboard; a cut cell shows all of
    // its text when pointed at.
    function test_every_column_is_in_reach_in_a_small_window() {
        const home = createTemporaryObject(homeComponent, testCase, { width: 680, height: 480 })
        Fleet.open([folder])
        tryVerify(() => !Fleet.reading && Fleet.count === 5, 10000)
        const list = findChild(home, "fleetList")
        const names = findChild(home, "fleetNames")
        tryVerify(() => list.rows === 5)
        waitForItemPolished(list)
        const across = findChild(home, "fleetAcross")
        verify(across.visible, "no scroll bar though the columns go on")
        const namesX = names.mapToItem(home, 0, 0).x
        // The pointer's wheel with Shift held.
        mouseWheel(list, list.width / 2, 20, 0, -120, Qt.NoButton, Qt.ShiftModifier)
        tryVerify(() => list.contentX > 0, 2000, "Shift and the wheel did not scroll across")
        // The keyboard, to the last column: the notes' heading in the window, the names where they were.
        list.forceActiveFocus()
        for (let i = 0; i < 40; ++i)
            keyClick(Qt.Key_Right)
        compare(list.contentX, list.contentWidth - list.width)
        const notes = heading(home, FleetColumn.Notes)
        const notesRight = notes.mapToItem(home, notes.width, 0).x
        verify(notesRight <= home.width + 1, "the notes end out of sight at " + notesRight)
        compare(names.mapToItem(home, 0, 0).x, namesX)
        compare(cell(home, 0, 0).display, "DESK-B")
        // A wide window has no bar, and the notes take the room that is left.
        home.width = 1900
        tryVerify(() => !across.visible)
        verify(list.contentWidth <= list.width + 1)
    }

    // Tab walks the list's controls in the order they read, each with its focus shown, and comes back to
    // the rows; the chosen row stays chosen meanwhile.
    function test_tab_walks_the_list_and_comes_back_to_the_rows() {
        const home = createTemporaryObject(homeComponent, testCase, { width: 680, height: 480 })
        Fleet.open([folder])
        tryVerify(() => !Fleet.reading && Fleet.count === 5, 10000)
        const list = findChild(home, "fleetList")
        tryVerify(() => list.rows === 5)
        waitForItemPolished(list)
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(Fleet.currentIndex, 1)
        verify(findChild(home, "rowFocusRing").parent.visible, "the rows show no focus")

        findChild(home, "fleetSearch").forceActiveFocus()
        const walked = []
        const window = home.Window.window
        for (let i = 0; i < 17; ++i) {
            keyClick(Qt.Key_Tab)
            const item = window.activeFocusItem
            walked.push(item.objectName !== "" ? item.objectName : item.text)
            if (item.Accessible.role === Accessible.ColumnHeader) {
                // Scrolled into sight, its ring drawn.
                const left = item.mapToItem(home, 0, 0).x
                verify(left >= 0 && left + item.width <= home.width + 1, item.text + " out of sight at " + left)
                verify(item.visualFocus, item.text + " shows no focus")
            }
        }
        compare(walked, ["filterBelow", "filterCycles", "filterUnreadable", "warnBelow", "maxCycles",
                         "Computer", "Model", "Battery", "Health", "Wear", "Cycles", "Design", "Full charge",
                         "Report date", "Notes", "fleetList", "exportButton"])
        compare(Fleet.currentIndex, 1)
        // And back: from the export to the rows, to the last heading, to the thresholds.
        keyClick(Qt.Key_Backtab)
        verify(list.activeFocus)
        verify(findChild(home, "rowFocusRing").parent.visible)
        keyClick(Qt.Key_Backtab)
        compare(window.activeFocusItem.text, "Notes")
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_Backtab)
        compare(window.activeFocusItem.objectName, "maxCycles")
        compare(Fleet.currentIndex, 1)
    }

    // An opened report's cards scroll what Tab reaches into sight, as this PC's do: the column is theirs.
    function test_tab_in_an_opened_report_keeps_the_focus_in_sight() {
        const home = createTemporaryObject(homeComponent, testCase, { width: 680, height: 480 })
        Fleet.open([folder])
        tryVerify(() => !Fleet.reading && Fleet.count === 5, 10000)
        Fleet.openRow(0)
        let card = null
        tryVerify(() => (card = findChild(home, "fleetCard")) !== null, 5000)
        const opened = findChild(home, "openedReport").item
        waitForItemPolished(opened)
        verify(opened.contentHeight > opened.height, "the card fits: nothing to scroll")
        const window = home.Window.window
        let reached = false
        for (let i = 0; i < 8; ++i) {
            keyClick(Qt.Key_Tab)
            const item = window.activeFocusItem
            if (!card.contains(card.mapFromItem(item, 0, 0)))
                continue
            reached = true
            const top = item.mapToItem(opened, 0, 0).y
            // Whole where it fits, its top where it does not.
            verify(top >= 0 && (item.height > opened.height ? top < opened.height / 2
                                                             : top + item.height <= opened.height + 1),
                   (item.objectName || item) + " out of sight at " + top)
        }
        verify(reached, "Tab never reached the card")
    }
}
