import QtQuick
import QtTest
import Vantrel.Ui
import Ampora.Ui
import Ampora.Testing

// The card's story in each of its states, through the real results area and its model.
TestCase {
    id: testCase
    name: "BatteryStory"
    width: 1100
    height: 2000
    visible: true
    when: windowShown

    Component {
        id: areaComponent
        ResultsArea {}
    }

    function init() {
        Fakes.reset()
    }

    function cleanup() {
        Fakes.reset()
    }

    // A reading every `step` days for `count` readings, health falling by `perReading` each, ending yesterday.
    function readings(count, step, first, perReading, firstCycles) {
        const out = []
        for (let i = 0; i < count; ++i) {
            out.push({ days: (count - 1 - i) * step + 1, health: first - perReading * i,
                       cycles: firstCycles !== undefined ? firstCycles + i * 3 : undefined })
        }
        return out
    }

    function battery(serial, full, extra) {
        return Object.assign({ manufacturer: "SMP", serialNumber: serial, designCapacity: 50000,
                               fullChargeCapacity: full, cycleCount: 300 }, extra ?? {})
    }

    function show(report) {
        Fakes.setReport(report)
        Ampora.controller.startLoad()
        const area = createTemporaryObject(areaComponent, testCase, { width: testCase.width, height: testCase.height })
        verify(area)
        tryVerify(() => Ampora.controller.phase === AmpoPhase.Ready && Ampora.stories.length === report.batteries.length
                        && Ampora.stories.every(s => s.state !== Story.Unknown))
        waitForItemPolished(area)
        return area
    }

    function storyOf(area, index) {
        let card = null
        tryVerify(() => {
            const cards = []
            collect(area, "batteryCard", cards)
            card = cards.find(c => c.cardIndex === index) ?? null
            return card !== null
        })
        return findChild(card, "batteryStory")
    }

    function collect(item, name, out) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name)
                out.push(item.children[i])
            collect(item.children[i], name, out)
        }
    }

    function part(story, name) {
        const item = findChild(story, name)
        verify(item, name + " not found")
        return item
    }

    function texts(story, name) {
        const found = []
        collect(story, name, found)
        return found.filter(t => t.visible).map(t => t.text)
    }

    function test_states_data() {
        return [
            { tag: "no history", history: [], state: Story.NoHistory, chart: 1,
              reason: "No history yet", hint: true, rate: "", outlook: [] },
            { tag: "too few readings", history: [{ battery: 0, samples: readings(2, 7, 95, 0.5) }],
              state: Story.TooFew, chart: 3,
              reason: "Not enough history for an outlook yet: another 2 readings and 82 days needed.", hint: true,
              rate: "", outlook: [] },
            // Two months that fall, as a saved report's did: no rate from them, and the chart is only theirs.
            { tag: "two months", history: [{ battery: 0, samples: readings(5, 15, 99.8, 0.2, 28) }],
              state: Story.TooShort, chart: 6, reason: "Not enough history for an outlook yet: another 29 days needed.",
              hint: true, rate: "", outlook: [] },
            { tag: "falling", history: [{ battery: 0, samples: readings(40, 14, 99, 0.4, 10) }],
              state: Story.Falling, chart: 41, reason: "", hint: false, rateHas: "per month",
              outlookHas: ["80%", "70%"] },
            { tag: "not falling", history: [{ battery: 0, samples: readings(30, 10, 90, -0.01) }],
              state: Story.NotFalling, chart: 31, reason: "No outlook: the health is not falling.", hint: false,
              rate: "", outlook: [] },
            { tag: "already below 80 %", full: 36000,
              history: [{ battery: 0, samples: readings(40, 14, 95, 0.6, 10) }],
              state: Story.Falling, chart: 41, reason: "", hint: false, rateHas: "per month",
              outlookHas: ["80% already reached"] },
            // Below 70 %, what is worth knowing is when it reaches 50 %, where it is due for replacing.
            { tag: "already below 70 %", full: 32000,
              history: [{ battery: 0, samples: readings(40, 14, 80, 0.4, 10) }],
              state: Story.Falling, chart: 41, reason: "", hint: false, rateHas: "per month",
              outlookHas: ["70% already reached", "50% around"] },
        ]
    }

    function test_states(data) {
        const area = show({ batteries: [battery("A1", data.full ?? 45000)], history: data.history })
        const story = storyOf(area, 0)
        compare(Ampora.stories[0].state, data.state)
        // The card's own reading ends the history.
        compare(Ampora.stories[0].chart.count, data.chart)
        // A lone reading is no line to draw.
        compare(findChild(story, "historyChartBox") !== null, data.chart > 1)
        compare(part(story, "storyReason").text, data.reason)
        compare(part(story, "storyHint").visible, data.hint)
        if (data.rateHas) {
            verify(part(story, "storyRate").text.indexOf(data.rateHas) >= 0, part(story, "storyRate").text)
            const lines = texts(story, "storyOutlook")
            for (const word of data.outlookHas)
                verify(lines.some(l => l.indexOf(word) >= 0), lines.join(" | "))
        } else {
            compare(part(story, "storyRate").visible, false)
            compare(texts(story, "storyOutlook").length, 0)
        }
        // A screen reader hears the trend in one sentence.
        if (data.chart > 1) {
            const box = part(story, "historyChartBox")
            compare(box.Accessible.name, "Capacity history")
            verify(box.Accessible.description.startsWith("Health went from"), box.Accessible.description)
        }
    }

    function test_two_batteries_keep_their_own_histories() {
        const area = show({ batteries: [battery("A1", 45000), battery("B2", 30000)],
                            history: [{ battery: 1, samples: readings(40, 14, 90, 0.5, 100) },
                                      { battery: 0, samples: readings(3, 7, 92, 0.1) }] })
        compare(Ampora.stories[0].state, Story.TooFew)
        compare(Ampora.stories[1].state, Story.Falling)
        compare(Ampora.stories[0].chart.count, 4)
        compare(Ampora.stories[1].chart.count, 41)
        compare(part(storyOf(area, 1), "storySeveral").visible, false)
    }

    function test_a_report_history_of_several_batteries_is_told_once() {
        const area = show({ batteries: [battery("A1", 45000), battery("B2", 30000)],
                            history: [{ coversSeveral: true, samples: readings(40, 14, 90, 0.5) }] })
        compare(Ampora.stories[0].state, Story.Falling)
        // The sum is not the first battery's own: its reading does not end that history.
        compare(Ampora.stories[0].chart.count, 40)
        verify(part(storyOf(area, 0), "storySeveral").visible)
        compare(Ampora.stories[1].state, Story.NoHistory)
    }

    function test_each_reading_by_keyboard_and_pointer() {
        const area = show({ batteries: [battery("A1", 45000)],
                            history: [{ battery: 0, samples: readings(20, 14, 99, 0.4, 10) }] })
        const box = part(storyOf(area, 0), "historyChartBox")
        const chart = part(box, "historyChart")
        box.forceActiveFocus(Qt.TabFocusReason)
        // Focus starts at the latest reading, the card's own.
        compare(chart.currentIndex, 20)
        keyClick(Qt.Key_Left)
        compare(chart.currentIndex, 19)
        keyClick(Qt.Key_Home)
        compare(chart.currentIndex, 0)
        const tip = part(box, "pointToolTip")
        tryCompare(tip, "visible", true)
        verify(tip.text.indexOf("99.0%") >= 0 && tip.text.indexOf("10 cycles") >= 0, tip.text)
        // The first reading's tip stays inside the chart, as the last one's does.
        tryVerify(() => tip.background.mapToItem(chart, 0, 0).x >= 0, 2000,
                  "the tip starts at " + tip.background.mapToItem(chart, 0, 0).x)
        keyClick(Qt.Key_End)
        compare(chart.currentIndex, 20)
        // With focus gone and no pointer over it, no reading stays marked; it comes back with focus.
        keyClick(Qt.Key_Left)
        box.focus = false
        compare(chart.currentIndex, -1)
        box.forceActiveFocus(Qt.TabFocusReason)
        compare(chart.currentIndex, 19)
        // The pointer picks the reading under it.
        const at = chart.positionOf(5)
        mouseMove(chart, at.x, at.y)
        tryCompare(chart, "currentIndex", 5)
    }

    function test_notes_and_age() {
        const today = new Date()
        const made = new Date(today.getFullYear() - 3, today.getMonth(), 1)
        const iso = made.getFullYear() + "-" + String(made.getMonth() + 1).padStart(2, "0") + "-01"
        const area = show({ batteries: [battery("A1", 52000, { cycleCount: null, chargeEndThreshold: 80,
                                                                manufactureDate: iso })] })
        const story = storyOf(area, 0)
        const notes = texts(story, "storyNote")
        compare(notes, ["Full charge above design: health shown as 100%", "Cycle count not reported",
                        "Charging stops at 80%"])
        verify(part(story, "storyAge").text.endsWith("· 3 years ago"), part(story, "storyAge").text)
    }

    // A design capacity of 0 is reported, and the card's line says "0 mWh": its note says what that means
    // rather than that nothing was reported.
    function test_a_design_capacity_of_zero_is_told_as_read() {
        const area = show({ batteries: [battery("Z0", 40000, { designCapacity: 0 })] })
        const notes = texts(storyOf(area, 0), "storyNote")
        verify(notes.indexOf("Design capacity reads 0, so no health can be given") >= 0, notes)
        verify(notes.indexOf("Design capacity not reported") < 0, notes)
    }

    // A figure no battery can have is given as read; a full charge of 0 is said for what it may mean.
    function test_figures_no_battery_has_are_told_as_read() {
        const area = show({ batteries: [battery("F1", 0), battery("F2", 20000000, { cycleCount: 200000 })] })
        compare(texts(storyOf(area, 0), "storyNote"),
                ["Full charge capacity reads 0: a dead battery, or a gauge that was not read"])
        compare(texts(storyOf(area, 1), "storyNote"),
                ["Full charge capacity reads 20\u202F000\u202F000 mWh, more than any battery holds, so no health can be given",
                 "Cycle count reads 200000, more than any battery lives through"])
    }

    // The text a figure was read from is quoted, its controls shown rather than obeyed.
    function test_a_figure_read_from_more_than_digits_quotes_its_text() {
        const area = show({ batteries: [battery("Q1", 45000, { designCapacity: 54002,
                                                                readFrom: { designCapacity: "\u202E-54002\u001B" } })] })
        compare(texts(storyOf(area, 0), "storyNote"),
                ["Design capacity read as 54\u202F002 mWh from \"\\u202e-54002\\x1b\""])
    }

    function test_texts_follow_the_language() {
        const area = show({ batteries: [battery("A1", 45000)],
                            history: [{ battery: 0, samples: readings(40, 14, 99, 0.4, 10) }] })
        Fakes.setLocale("ru")
        tryVerify(() => part(storyOf(area, 0), "storyRate").text.indexOf("в месяц") >= 0)
        compare(part(storyOf(area, 0), "storyHeading").text, "История ёмкости")
        Fakes.setLocale("en")
    }

    // Chinese writes the month of manufacture as a number, as its outlook does, not "三月".
    function test_the_age_in_chinese_writes_its_month_as_a_number() {
        const area = show({ batteries: [battery("A1", 45000, { manufactureDate: "2023-03-01" })] })
        Fakes.setLocale("zh")
        try {
            tryVerify(() => part(storyOf(area, 0), "storyAge").text.startsWith("生产于 2023年3月"),
                      2000, part(storyOf(area, 0), "storyAge").text)
        } finally {
            Fakes.setLocale("en")
        }
    }
}
