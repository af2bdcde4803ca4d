import QtQuick
import QtTest
import Vantrel.Ui
import Ampora.Ui
import Ampora.Testing
import "contrast.js" as Contrast

TestCase {
    id: testCase
    name: "Shell"
    width: 1100
    height: 760
    visible: true
    when: windowShown

    readonly property var nativeNames: ["English", "Русский", "Bahasa Indonesia", "Čeština", "Deutsch", "Español",
        "Français", "Italiano", "Nederlands", "Polski", "Português", "Svenska", "Türkçe", "中文", "日本語", "한국어"]
    readonly property var codes: ["en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr", "zh",
        "ja", "ko"]
    readonly property string campaign: "utm_source=ampora&utm_medium=%1&utm_campaign=v" + Shell.version

    Component {
        id: appComponent
        VantrelApp {
            width: testCase.width
            height: testCase.height
            home: "qrc:/Ampora/Ui/AmporaHome.qml"
        }
    }

    function init() {
        Fakes.reset()
        // A test that went dark has its blend back to light still running.
        tryCompare(Theme, "blend", 0)
    }

    function cleanup() {
        Fakes.reset()
    }

    // The whole window with a report of one battery already on screen, so nothing loads on creation.
    function makeApp() {
        Fakes.setReport({ productName: "ZenBook 14", batteries: [{ manufacturer: "Sanyo", designCapacity: 1000,
                                                                   fullChargeCapacity: 846, cycleCount: 3 }] })
        Ampora.controller.startLoad()
        tryCompare(Ampora.controller, "phase", AmpoPhase.Ready)
        const app = createTemporaryObject(appComponent, testCase)
        verify(app)
        tryVerify(() => app.homeItem !== null)
        waitForItemPolished(app.homeItem)
        return app
    }

    function find(app, name) {
        const item = findChild(app, name)
        verify(item, name + " not found")
        // Popups are not items and have nothing to polish.
        if (item instanceof Item)
            waitForItemPolished(item)
        return item
    }

    function openMenu(app, buttonName, menuName) {
        mouseClick(find(app, buttonName))
        const menu = find(app, menuName)
        tryCompare(menu, "opened", true)
        return menu
    }

    // The checkable entries of the language menu, top to bottom.
    function languageEntries(menu) {
        const entries = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.checkable)
                entries.push(item)
        }
        return entries
    }

    function test_theme_button_cycles_data() {
        return [
            { tag: "system", mode: "system", icon: "light_mode", tip: () => Shell.strings.switchToLight },
            { tag: "light", mode: "light", icon: "dark_mode", tip: () => Shell.strings.switchToDark },
            { tag: "dark", mode: "dark", icon: "brightness_auto", tip: () => Shell.strings.switchToSystem }
        ]
    }

    function test_theme_button_cycles(data) {
        const app = makeApp()
        const button = find(app, "themeButton")
        const order = ["system", "light", "dark"]
        for (const mode of order.slice(0, order.indexOf(data.mode)))
            mouseClick(button)
        tryCompare(Shell.themeMode, "mode", data.mode)
        compare(button.iconName, data.icon)
        compare(button.toolTip, data.tip())
        compare(Theme.dark, data.mode === "dark")
        if (data.mode !== "system")
            compare(Fakes.setting("themeMode"), data.mode)
    }

    function test_three_presses_end_on_system() {
        const app = makeApp()
        const button = find(app, "themeButton")
        for (let i = 0; i < 3; ++i)
            mouseClick(button)
        compare(Shell.themeMode.mode, "system")
        compare(Fakes.setting("themeMode"), "system")
        compare(button.iconName, "light_mode")
    }

    function test_system_mode_follows_the_desktop() {
        makeApp()
        compare(Theme.dark, false)
        Fakes.systemDark = true
        tryCompare(Theme, "dark", true)
    }

    function test_language_menu_lists_every_language_data() {
        return [
            { tag: "English", current: "en" },
            { tag: "Japanese", current: "ja" }
        ]
    }

    function test_language_menu_lists_every_language(data) {
        Shell.locale.startSet(data.current)
        const app = makeApp()
        const entries = languageEntries(openMenu(app, "languageButton", "languageMenu"))
        compare(entries.map(e => e.text), nativeNames)
        compare(entries.map(e => e.checked), codes.map(c => c === data.current))
    }

    function test_language_menu_keyboard_data() {
        return [
            { tag: "first entry", downs: 1, chosen: "en" },
            { tag: "third entry", downs: 3, chosen: "id" },
            { tag: "last entry", downs: 16, chosen: "ko" }
        ]
    }

    function test_language_menu_keyboard(data) {
        const app = makeApp()
        const menu = openMenu(app, "languageButton", "languageMenu")
        for (let i = 0; i < data.downs; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "opened", false)
        compare(Shell.locale.locale, data.chosen)
        compare(Fakes.setting("locale"), data.chosen)
    }

    function test_escape_closes_the_language_menu() {
        const app = makeApp()
        const menu = openMenu(app, "languageButton", "languageMenu")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        compare(Shell.locale.locale, "en")
    }

    function test_choosing_a_language_retexts_without_reloading() {
        const app = makeApp()
        const loads = Fakes.loadCalls
        const theme = find(app, "themeButton")
        const footer = find(app, "footer")
        const refresh = find(app, "refreshButton")
        const open = find(app, "openReportButton")
        const english = [theme.toolTip, footer.text, refresh.toolTip, open.text]

        const entries = languageEntries(openMenu(app, "languageButton", "languageMenu"))
        mouseClick(entries[codes.indexOf("de")])
        tryCompare(Shell.locale, "locale", "de")

        const german = [theme.toolTip, footer.text, find(app, "refreshButton").toolTip,
                        find(app, "openReportButton").text]
        compare(german, [Shell.strings.switchToLight, Shell.company + " — " + Shell.strings.tagline + " · "
                         + Shell.strings.feedbackLink, Ampora.strings.refresh + " (F5)", Ampora.strings.openReport])
        for (let i = 0; i < english.length; ++i)
            verify(german[i] !== english[i], "still English: " + english[i])
        compare(Qt.uiLanguage, "de")
        compare(Fakes.loadCalls, loads)
    }

    function test_footer_uses_the_feedback_address_of_the_language_data() {
        return [
            { tag: "en", code: "en", path: "/feedback/" },
            { tag: "de", code: "de", path: "/de/feedback/" },
            { tag: "ja", code: "ja", path: "/ja/feedback/" }
        ]
    }

    function test_footer_uses_the_feedback_address_of_the_language(data) {
        Shell.locale.startSet(data.code)
        const app = makeApp()
        const expected = Shell.website + data.path + "?" + campaign.arg("footer")
        const footer = find(app, "footer")
        mouseMove(footer, footer.width / 2, footer.height / 2)
        const tip = find(app, "footerToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.text, expected)
        mouseClick(footer)
        compare(Fakes.openedUrls, [expected])
    }

    function openAbout(app) {
        const menu = openMenu(app, "aboutButton", "aboutMenu")
        compare(menu.count, 1)
        compare(menu.itemAt(0).text, Shell.strings.aboutMenu)
        mouseClick(menu.itemAt(0))
        const box = find(app, "aboutBox")
        tryCompare(box, "opened", true)
        return box
    }

    function test_about_box() {
        const app = makeApp()
        const box = openAbout(app)
        compare(find(box, "aboutName").text, "Ampora")
        compare(find(box, "aboutVersion").text, "0.1.0")
        compare(find(box, "legalLine").text, "© " + new Date().getFullYear() + " " + Shell.company + " — "
                + Shell.strings.tagline)
        compare(find(box, "freeToUse").text, Shell.strings.freeToUse)
        const link = find(box, "siteLink")
        compare(link.text, Shell.website)
        mouseClick(link)
        compare(Fakes.openedUrls, [Shell.website + "?" + campaign.arg("about")])
    }

    function test_licenses_list_every_component() {
        const app = makeApp()
        const box = openAbout(app)
        mouseClick(find(box, "viewLicensesButton"))
        const page = find(app, "licensesPage")
        tryCompare(page, "opened", true)
        const list = find(page, "licenseList")
        compare(list.count, Shell.licenses.length)
        verify(list.count >= 5)
        for (let i = 0; i < list.count; ++i) {
            const entry = list.itemAtIndex(i)
            verify(entry, "entry " + i)
            compare(entry.Accessible.name, Shell.licenses[i].name + ", " + Shell.licenses[i].license)
            mouseClick(entry)
            const text = find(page, "licenseText")
            tryCompare(text, "visible", true)
            verify(text.text.length > 200, Shell.licenses[i].name + " has no licence text")
            mouseClick(find(page, "licensesBack"))
            tryCompare(list, "visible", true)
        }
    }

    // Escape steps back one level at a time: from a licence's text to the list, from the list to the about box.
    function test_escape_from_a_licence_goes_back_to_the_list() {
        const app = makeApp()
        const box = openAbout(app)
        mouseClick(find(box, "viewLicensesButton"))
        const page = find(app, "licensesPage")
        tryCompare(page, "opened", true)
        const list = find(page, "licenseList")
        mouseClick(list.itemAtIndex(1))
        tryCompare(find(page, "licenseText"), "visible", true)
        keyClick(Qt.Key_Escape)
        tryCompare(list, "visible", true)
        verify(page.opened, "Escape on a licence closed the whole page")
        compare(list.currentIndex, 1)
        keyClick(Qt.Key_Escape)
        tryCompare(page, "opened", false)
        verify(box.opened)
    }

    function test_tab_reaches_every_control_with_a_focus_ring() {
        const app = makeApp()
        const wanted = ["themeButton", "languageButton", "aboutButton", "refreshButton", "openReportButton",
                        "batteryCard", "footer"]
        const reached = []
        find(app, "themeButton").forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 20 && reached.length < wanted.length; ++i) {
            const item = testCase.Window.activeFocusItem
            verify(item, "nothing has focus")
            if (wanted.includes(item.objectName) && !reached.includes(item.objectName)) {
                const ring = findChild(item, "focusRing")
                verify(ring, item.objectName + " has no focus ring")
                verify(ring.visible && ring.border.width > 0, item.objectName + " shows no focus ring")
                reached.push(item.objectName)
            }
            keyClick(Qt.Key_Tab)
        }
        compare(reached.slice().sort(), wanted.slice().sort())
    }

    function test_keys_press_buttons_data() {
        return [
            { tag: "theme with Space", button: "themeButton", key: Qt.Key_Space,
              done: () => Shell.themeMode.mode === "light" },
            { tag: "theme with Return", button: "themeButton", key: Qt.Key_Return,
              done: () => Shell.themeMode.mode === "light" },
            { tag: "language with Enter", button: "languageButton", key: Qt.Key_Enter, menu: "languageMenu" },
            { tag: "about with Space", button: "aboutButton", key: Qt.Key_Space, menu: "aboutMenu" },
            { tag: "footer with Return", button: "footer", key: Qt.Key_Return,
              done: () => Fakes.openedUrls.length === 1 },
            { tag: "footer with Space", button: "footer", key: Qt.Key_Space,
              done: () => Fakes.openedUrls.length === 1 }
        ]
    }

    function test_keys_press_buttons(data) {
        const app = makeApp()
        find(app, data.button).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        if (data.menu)
            tryCompare(find(app, data.menu), "opened", true)
        else
            tryVerify(data.done)
    }

    // A menu taller than the room below its button opens beside it, never over it, scrolls with a hint,
    // and brings the entries the keyboard reaches into view.
    function test_a_tall_menu_fits_beside_its_button() {
        const window = testCase.Window.window
        window.height = 480
        testCase.height = 480
        tryCompare(window, "height", 480)
        try {
            const app = makeApp()
            const button = find(app, "languageButton")
            const menu = openMenu(app, "languageButton", "languageMenu")
            const buttonBottom = button.mapToItem(null, 0, button.height).y
            const menuTop = menu.background.mapToItem(null, 0, 0).y
            verify(menuTop >= buttonBottom - 1, "the menu covers its button: " + menuTop + " < " + buttonBottom)
            verify(menuTop + menu.height <= testCase.height, "the menu passes the window's edge")
            verify(menu.scrolls)
            verify(findChild(menu.contentItem, "moreBelow").visible)
            for (let i = 0; i < 16; ++i)
                keyClick(Qt.Key_Down)
            const entries = languageEntries(menu)
            const last = entries[entries.length - 1]
            const top = last.mapToItem(menu.contentItem, 0, 0).y
            verify(top >= 0 && top + last.height <= menu.contentItem.height + 1, "한국어 is out of view")
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "opened", false)
        } finally {
            testCase.height = 760
            window.height = 760
        }
    }

    // Escape gives focus back to the button that opened the menu, or the about box.
    function test_escape_gives_focus_back_to_the_opener() {
        const app = makeApp()
        const button = find(app, "languageButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        const menu = find(app, "languageMenu")
        tryCompare(menu, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        tryVerify(() => button.activeFocus && button.visualFocus)

        const about = find(app, "aboutButton")
        about.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(find(app, "aboutMenu"), "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        const box = find(app, "aboutBox")
        tryCompare(box, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(box, "opened", false)
        tryVerify(() => about.activeFocus)
    }

    // Tooltips wait for the pointer to rest, then sit under their button (or above it at the window's
    // bottom), never over it; the footer's follows the pointer.
    function test_tooltips_keep_clear_of_their_anchor() {
        const app = makeApp()
        const refresh = find(app, "refreshButton")
        mouseMove(refresh, refresh.width / 2, refresh.height / 2)
        const shown = find(refresh, "buttonToolTip")
        tryCompare(shown, "visible", true)
        compare(shown.delay, 500)
        verify(shown.y >= refresh.height, "the tooltip covers its button")
        compare(shown.text, Ampora.strings.refresh + " (F5)")

        const footer = find(app, "footer")
        mouseMove(footer, footer.width * 0.8, footer.height / 2)
        const footerTip = find(app, "footerToolTip")
        tryCompare(footerTip, "visible", true)
        verify(footerTip.y + footerTip.height <= 0, "the footer's tooltip covers the footer")
        verify(Math.abs(footerTip.x + footerTip.width / 2 - footer.width * 0.8) < 2
               || footerTip.x + footerTip.width >= footer.width - 8, "the footer's tooltip is far from the pointer")
    }

    // With no program to open it, the full report and the site say so at the window's bottom, in the
    // interface language, with where the report was saved; the message goes at its close button.
    function test_a_failed_open_is_told_in_a_snackbar() {
        Fakes.openFailure = "/home/u/.local/state/ampora/battery-report.html"
        Shell.locale.startSet("de")
        const app = makeApp()
        verify(findChild(app, "snackbar") === null) // nothing of it until there is a message
        mouseClick(find(app, "openReportButton"))
        const snackbar = find(app, "snackbar")
        tryCompare(snackbar, "shown", true)
        compare(find(snackbar, "snackbarText").text, "Der Batteriebericht konnte nicht geöffnet werden")
        compare(find(snackbar, "snackbarDetail").text,
                "Gespeichert unter /home/u/.local/state/ampora/battery-report.html")
        mouseClick(find(snackbar, "snackbarClose"))
        tryCompare(snackbar, "visible", false)

        mouseClick(find(app, "footer"))
        tryCompare(snackbar, "shown", true)
        compare(find(snackbar, "snackbarText").text, "vantrel.com konnte nicht geöffnet werden")
    }

    function test_high_contrast_reaches_every_text_of_the_shell_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    // With more contrast asked for, the shell's own texts reach 4.5:1 on what they sit on: the header's (also
    // scrolled under), the footer's, a tooltip's over whatever is under it, and a snackbar's faded detail.
    function test_high_contrast_reaches_every_text_of_the_shell(data) {
        Fakes.systemDark = data.dark
        Fakes.systemHighContrast = true
        tryCompare(Theme, "blend", data.dark ? 1 : 0)
        Fakes.openFailure = "/home/u/.local/state/ampora/battery-report.html"
        const app = makeApp()
        const expectReaches = (what, colour, ground) => {
            const r = Contrast.ratio(colour, ground)
            verify(r >= 4.5, what + ": " + colour + " on " + ground + " is " + r.toFixed(2))
        }
        for (const ground of [Theme.headerBackground, Theme.surfaceContainer]) {
            expectReaches("name", find(app, "appName").color, ground)
            expectReaches("version", find(app, "appVersion").color, ground)
        }
        expectReaches("footer", find(app, "footerText").color, Theme.footerBackground)

        const refresh = find(app, "refreshButton")
        mouseMove(refresh, refresh.width / 2, refresh.height / 2)
        const tip = find(refresh, "buttonToolTip")
        tryCompare(tip, "opacity", 1)
        for (const under of [Qt.rgba(1, 1, 1, 1), Qt.rgba(0, 0, 0, 1)])
            expectReaches("tooltip over " + under, tip.contentItem.color, Contrast.over(tip.background.color, under))

        mouseClick(find(app, "openReportButton"))
        const snackbar = find(app, "snackbar")
        tryCompare(snackbar, "opacity", 1)
        const detail = find(snackbar, "snackbarDetail")
        expectReaches("snackbar", find(snackbar, "snackbarText").color, snackbar.color)
        expectReaches("snackbar detail", Contrast.over(detail.color, snackbar.color, detail.opacity), snackbar.color)
    }
}
