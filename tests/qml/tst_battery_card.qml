import QtQuick
import QtTest
import Vantrel.Ui
import Ampora.Ui
import Ampora.Testing
import "contrast.js" as Contrast

TestCase {
    id: testCase
    name: "BatteryCard"
    width: 700
    height: 760
    visible: true
    when: windowShown

    readonly property string nbsp: "\u202F"

    Component {
        id: cardComponent
        BatteryCard {
            width: 600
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

    // The batteries as the controller hands them to the view, after a load of a report holding `batteries`.
    function loaded(batteries) {
        Fakes.setReport({ productName: "P", batteries: batteries })
        Ampora.controller.startLoad()
        tryCompare(Ampora.controller, "phase", AmpoPhase.Ready)
        return Ampora.report.batteries
    }

    function makeCard(battery) {
        const card = createTemporaryObject(cardComponent, testCase, { battery: loaded([battery])[0],
                                                                        strings: Ampora.strings })
        verify(card)
        waitForItemPolished(card)
        return card
    }

    function part(card, name) {
        const item = findChild(card, name)
        verify(item, name + " not found")
        return item
    }

    // The two grades whose colour is fixed, as the palette gives them in the light scheme.
    function fixedColour(grade) {
        return Ampora.shownGradeColor({ excellent: Grade.Excellent, worn: Grade.Worn }[grade], 0, false)
    }

    function gradeColour(grade) {
        return { excellent: fixedColour("excellent"), good: Theme.primary, worn: fixedColour("worn"),
                 replace: Theme.error, unknown: Theme.outline }[grade]
    }

    // A row's label or value: the text that shows it, wherever it stands among the row's children.
    function rowText(row, which) {
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.truncated !== undefined && child.text === row[which])
                return child
        }
        fail("the row " + row.label + " shows no " + which)
    }

    function gradeText(grade) {
        return { excellent: Ampora.strings.gradeExcellent, good: Ampora.strings.gradeGood,
                 worn: Ampora.strings.gradeWorn, replace: Ampora.strings.gradeReplace,
                 unknown: Ampora.strings.gradeUnknown }[grade]
    }

    // To eight bits a channel, as drawn.
    function verifyColour(actual, expected, what) {
        compare(actual.toString(), typeof expected === "string" ? expected : expected.toString(), what)
    }

    function test_health_grade_and_wear_data() {
        return [
            { tag: "84.6 rounds up, grades good", full: 846, number: "85", wear: "15.4%", grade: "good", fill: 0.846 },
            { tag: "exactly 85 is excellent", full: 850, number: "85", wear: "15%", grade: "excellent", fill: 0.85 },
            { tag: "exactly 70 is good", full: 700, number: "70", wear: "30%", grade: "good", fill: 0.7 },
            { tag: "exactly 50 is worn", full: 500, number: "50", wear: "50%", grade: "worn", fill: 0.5 },
            { tag: "49.9 reads 50 but is replace", full: 499, number: "50", wear: "50.1%", grade: "replace", fill: 0.499 },
            { tag: "100", full: 1000, number: "100", wear: "0%", grade: "excellent", fill: 1 },
            { tag: "above design is 100", full: 1300, number: "100", wear: "0%", grade: "excellent", fill: 1 },
            { tag: "wear 15.00001 keeps a decimal", design: 10000000, full: 8499999, number: "85", wear: "15.0%",
              grade: "good", fill: 0.85 },
            { tag: "no design capacity", design: null, full: 900, number: "—", wear: "—", grade: "unknown", fill: 0 },
            { tag: "zero design capacity", design: 0, full: 900, number: "—", wear: "—", grade: "unknown", fill: 0 },
            { tag: "a design no battery has", design: 10000001, full: 9000000, number: "—", wear: "—",
              grade: "unknown", fill: 0 },
            { tag: "a full charge no battery has", full: 10000001, number: "—", wear: "—", grade: "unknown", fill: 0 }
        ]
    }

    function test_health_grade_and_wear(data) {
        const card = makeCard({ manufacturer: "Sanyo", designCapacity: data.design === undefined ? 1000 : data.design,
                                fullChargeCapacity: data.full })
        const health = data.number !== "—"
        const colour = gradeColour(data.grade)
        const number = part(card, "healthNumber")
        compare(number.text, data.number)
        verifyColour(number.color, colour, "number")
        compare(part(card, "percentSign").visible, health)
        compare(part(card, "wearText").text, Ampora.strings.wearLabel + " " + data.wear)
        compare(part(card, "gradeLabel").text, gradeText(data.grade))
        verifyColour(part(card, "gradeLabel").color, colour, "badge")
        const bar = part(card, "healthBar")
        const fill = part(card, "healthBarFill")
        fuzzyCompare(fill.width, bar.width * data.fill, 0.5)
        compare(fill.visible, data.fill > 0)
        verifyColour(fill.color, colour, "bar")
        const explain = part(card, "healthExplain")
        compare(explain.visible, health)
        if (health)
            compare(explain.text, Ampora.strings.healthExplain)
    }

    // One way to write a percentage on a card, the language's: its decimal sign, its percent sign, that
    // sign's side and its space.
    function test_percentages_as_the_language_writes_them_data() {
        return [
            { tag: "de", wear: "Verschleiß 15,4\u00a0%", before: "", after: "\u00a0%" },
            { tag: "tr", wear: "Aşınma %15,4", before: "%", after: "" },
            { tag: "en", wear: "Wear 15.4%", before: "", after: "%" },
        ]
    }

    function test_percentages_as_the_language_writes_them(data) {
        Fakes.setLocale(data.tag)
        try {
            const card = makeCard({ manufacturer: "Sanyo", designCapacity: 1000, fullChargeCapacity: 846 })
            compare(part(card, "wearText").text, data.wear)
            const sign = part(card, "percentSign")
            const number = part(card, "healthNumber")
            compare(sign.text, data.before + data.after)
            // Turkish puts the sign first.
            compare(sign.x < number.x, data.before !== "")
        } finally {
            Fakes.setLocale("en")
        }
    }

    // The figures table as shown: [label, value] of every visible row, top to bottom.
    function figures(card) {
        const rows = []
        const table = part(card, "figures")
        for (let i = 0; i < table.children.length; ++i) {
            const row = table.children[i]
            if (row.visible)
                rows.push([row.label, row.value])
        }
        return rows
    }

    function test_figures_data() {
        const s = Ampora.strings
        return [
            { tag: "everything", battery: { designCapacity: 57000, fullChargeCapacity: 48150, cycleCount: 312,
                                             chemistry: "LiP" },
              rows: [[s.designCapacity, "57" + nbsp + "000 mWh"], [s.fullChargeCapacity, "48" + nbsp + "150 mWh"],
                     [s.cycleCount, "312"], [s.chemistry, "LiP"]] },
            { tag: "full charge only", battery: { fullChargeCapacity: 900 },
              rows: [[s.fullChargeCapacity, "900 mWh"], [s.cycleCount, "—"]] },
            { tag: "design only, zero cycles", battery: { designCapacity: 1234567, cycleCount: 0 },
              rows: [[s.designCapacity, "1" + nbsp + "234" + nbsp + "567 mWh"], [s.cycleCount, "0"]] },
            { tag: "nothing", battery: {}, rows: [[s.cycleCount, "—"]] },
            { tag: "charge in mAh", battery: { designCapacity: 5000, fullChargeCapacity: 4200, capacityUnit: "mAh" },
              rows: [[s.designCapacity, "5" + nbsp + "000 mAh"], [s.fullChargeCapacity, "4" + nbsp + "200 mAh"],
                     [s.cycleCount, "—"]] },
            { tag: "markup in chemistry", battery: { chemistry: "<b>Li</b>" },
              rows: [[s.cycleCount, "—"], [s.chemistry, "<b>Li</b>"]] }
        ]
    }

    function test_figures(data) {
        const card = makeCard(data.battery)
        compare(figures(card), data.rows)
    }

    function test_a_long_value_is_cut_and_its_label_keeps_its_room() {
        const card = makeCard({ chemistry: "Lithium-ion polymer, ".repeat(6) + "end" })
        const table = part(card, "figures")
        let row = null
        for (let i = 0; i < table.children.length; ++i) {
            if (table.children[i].visible && table.children[i].label === Ampora.strings.chemistry)
                row = table.children[i]
        }
        verify(row, "no chemistry row")
        const label = rowText(row, "label")
        const value = rowText(row, "value")
        compare(label.width, label.implicitWidth)
        verify(!label.truncated, "the label is cut")
        verify(value.truncated, "the value is not cut")
        verify(value.x >= label.x + label.width + 12 - 0.5, "the value runs over its label")
        verify(value.x + value.width <= row.width + 0.5, "the value runs past the card")

        // Pointing at the cut value shows all of it, as text; a value that fits has no tooltip.
        mouseMove(row, value.x + 10, row.height / 2)
        let tip = null
        tryVerify(() => (tip = findChild(row, "valueToolTip")) !== null)
        tryCompare(tip, "visible", true)
        compare(tip.text, "Lithium-ion polymer, ".repeat(6) + "end")
        compare(tip.contentItem.textFormat, Text.PlainText)
        mouseMove(testCase, 1, 1)
        tryCompare(tip, "visible", false)
        for (let i = 0; i < table.children.length; ++i) {
            const other = table.children[i]
            if (other.visible && other !== row) {
                mouseMove(other, other.width - 5, other.height / 2)
                const none = findChild(other, "valueToolTip")
                verify(none === null || !none.visible, "a value that fits has a tooltip")
            }
        }
    }

    function test_title_and_accessible_name_data() {
        return [
            { tag: "with maker", manufacturer: "Sanyo", title: () => Ampora.strings.batteryId + " · \u200eSanyo",
              name: () => Ampora.strings.batteryId + " · \u200eSanyo, 85%, " + Ampora.strings.gradeGood },
            { tag: "controls in the maker's name are shown, not obeyed", manufacturer: "Evil\u202Eelif\u001b[2J",
              title: () => Ampora.strings.batteryId + " · \u200eEvil\\u202eelif\\x1b[2J",
              name: () => Ampora.strings.batteryId + " · \u200eEvil\\u202eelif\\x1b[2J, 85%, "
                          + Ampora.strings.gradeGood },
            { tag: "a maker written right to left, digits first, keeps its order",
              manufacturer: "123 \u05e9\u05dc\u05d5\u05dd",
              title: () => Ampora.strings.batteryId + " · \u200f123 \u05e9\u05dc\u05d5\u05dd",
              name: () => Ampora.strings.batteryId + " · \u200f123 \u05e9\u05dc\u05d5\u05dd, 85%, "
                          + Ampora.strings.gradeGood },
            { tag: "without maker", manufacturer: null, title: () => Ampora.strings.batteryId,
              name: () => Ampora.strings.batteryId + ", 85%, " + Ampora.strings.gradeGood },
            { tag: "without health", manufacturer: "LG", design: null,
              title: () => Ampora.strings.batteryId + " · \u200eLG",
              name: () => Ampora.strings.batteryId + " · \u200eLG, —, " + Ampora.strings.gradeUnknown }
        ]
    }

    function test_title_and_accessible_name(data) {
        const card = makeCard({ manufacturer: data.manufacturer, designCapacity: data.design === undefined ? 1000
                                                                                                         : data.design,
                                fullChargeCapacity: 846 })
        compare(part(card, "cardTitle").text, data.title())
        compare(card.Accessible.name, data.name())
    }

    // A model too long for the card is cut, its slot never, so two batteries stay told apart; the whole line
    // is in a tooltip; a model in a right-to-left script keeps the card's alignment.
    function test_a_long_model_keeps_the_slot_in_sight() {
        const batteries = loaded([{ designCapacity: 1000, fullChargeCapacity: 900, model: "M".repeat(200), slot: "BAT0" },
                                  { designCapacity: 1000, fullChargeCapacity: 800, model: "סוללה גדולה", slot: "BAT1" }])
        const card = createTemporaryObject(cardComponent, testCase, { battery: batteries[0], strings: Ampora.strings,
                                                                     width: 400 })
        waitForItemPolished(card)
        const model = part(card, "cardModel")
        const slot = part(card, "cardSlot")
        verify(model.truncated)
        compare(slot.text, " · BAT0")
        verify(slot.visible && slot.mapToItem(card, slot.width, 0).x <= card.width, "the slot is cut off")
        mouseMove(model, 20, model.height / 2)
        let tip = null
        tryVerify(() => (tip = findChild(card, "subtitleToolTip")) !== null && tip.visible)
        compare(tip.text, "M".repeat(200) + " · BAT0")
        const hebrew = createTemporaryObject(cardComponent, testCase, { battery: batteries[1], strings: Ampora.strings,
                                                                       width: 400 })
        waitForItemPolished(hebrew)
        compare(part(hebrew, "cardModel").effectiveHorizontalAlignment, Text.AlignLeft)
        verify(part(hebrew, "cardModel").mapToItem(hebrew, 0, 0).x < 40, "the model stands at the card's far side")
    }

    function test_light_and_dark_colours() {
        const healths = { excellent: 950, good: 800, worn: 600, replace: 300, unknown: null }
        const grades = Object.keys(healths)
        const batteries = loaded(grades.map(g => ({ designCapacity: healths[g] === null ? null : 1000,
                                                      fullChargeCapacity: healths[g] ?? 500 })))
        const cards = batteries.map(b => {
            const card = createTemporaryObject(cardComponent, testCase, { battery: b, strings: Ampora.strings })
            verify(card)
            return card
        })
        // As text: a colour read from a property follows the property.
        const light = cards.map(c => part(c, "healthNumber").color.toString())
        verifyColour(light[0], fixedColour("excellent"), "excellent in light")
        verifyColour(light[2], fixedColour("worn"), "worn in light")

        Fakes.systemDark = true
        tryCompare(Theme, "dark", true)
        // The scheme colours move to their dark values; the fixed ones never move.
        for (const i of [1, 3, 4])
            tryVerify(() => !Qt.colorEqual(part(cards[i], "healthNumber").color, light[i]), 2000, grades[i])
        for (let i = 0; i < grades.length; ++i)
            verifyColour(part(cards[i], "healthNumber").color, gradeColour(grades[i]), grades[i] + " in dark")
        verifyColour(part(cards[0], "healthNumber").color, fixedColour("excellent"), "excellent in dark")
        verifyColour(part(cards[2], "healthNumber").color, fixedColour("worn"), "worn in dark")
        // The palette itself keeps them: its dark values are its light ones.
        verifyColour(Ampora.shownGradeColor(Grade.Excellent, 1, false), fixedColour("excellent"), "excellent")
        verifyColour(Ampora.shownGradeColor(Grade.Worn, 1, false), fixedColour("worn"), "worn")
    }

    // Every text of the card with the colour it is drawn in and what it is drawn on.
    function texts(card) {
        const badge = part(card, "gradeBadge")
        const out = [["badge", part(card, "gradeLabel").color, Contrast.over(badge.color, card.color)]]
        for (const name of ["cardTitle", "healthNumber", "percentSign", "wearText", "healthExplain"])
            out.push([name, part(card, name).color, card.color])
        const table = part(card, "figures")
        for (let i = 0; i < table.children.length; ++i) {
            const row = table.children[i]
            if (row.visible) {
                out.push([row.label + " label", rowText(row, "label").color, card.color])
                out.push([row.label + " value", rowText(row, "value").color, card.color])
            }
        }
        return out
    }

    function test_high_contrast_data() {
        // The muted text's colour (outline) and the fixed grade colours as they have always been.
        return [
            { tag: "light", dark: false, outline: "#767680" },
            { tag: "dark", dark: true, outline: "#90909a" }
        ]
    }

    // When the desktop asks for more contrast every text on every card reaches 4.5:1, the badge's on its
    // tint; when it stops asking, the colours are the original ones again.
    function test_high_contrast(data) {
        Fakes.systemDark = data.dark
        tryCompare(Theme, "blend", data.dark ? 1 : 0)
        const healths = { excellent: 950, good: 800, worn: 600, replace: 300, unknown: null }
        const grades = Object.keys(healths)
        const batteries = loaded(grades.map(g => ({ manufacturer: "Sanyo", designCapacity: healths[g] === null ? null : 1000,
                                                      fullChargeCapacity: healths[g] ?? 500, cycleCount: 12,
                                                      chemistry: "LiP" })))
        const cards = batteries.map(b => createTemporaryObject(cardComponent, testCase,
                                                                { battery: b, strings: Ampora.strings }))
        const standard = cards.map(c => texts(c).map(t => t[1].toString()))

        Fakes.systemHighContrast = true
        compare(Theme.highContrast, true)
        for (let i = 0; i < cards.length; ++i) {
            for (const [name, colour, ground] of texts(cards[i])) {
                const ratio = Contrast.ratio(colour, ground)
                verify(ratio >= 4.5, grades[i] + " " + name + ": " + colour + " on " + ground + " is " + ratio.toFixed(2))
            }
        }

        Fakes.systemHighContrast = false
        compare(Theme.highContrast, false)
        for (let i = 0; i < cards.length; ++i)
            compare(texts(cards[i]).map(t => t[1].toString()), standard[i], grades[i])
        verifyColour(part(cards[0], "healthNumber").color, "#2e7d32", "excellent")
        verifyColour(part(cards[2], "healthNumber").color, "#ef6c00", "worn")
        verifyColour(part(cards[2], "gradeLabel").color, "#ef6c00", "worn badge")
        verifyColour(part(cards[2], "cardTitle").color, data.outline, "title")
        verifyColour(part(cards[2], "wearText").color, data.outline, "wear")
    }
}
