// The real window's folder, file and save dialogs as a user opens them: the desktop portal's (on a private
// bus), Qt's own where the desktop has no portal, in the theme's look, and a message at the window's bottom
// where Qt's own cannot be made because a QML module it needs is missing.
#include "app/app_providers.h"
#include "app/provider_container.h"
#include "di/ampora_providers.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "platform/desktop/file_chooser.h"
#include "platform/desktop/linux/portal_file_chooser.h"
#include "private_bus.h"
#include "real_window.h"
#include "services/settings/memory_settings_service.h"
#include "test_support.h"
#include "ui/fleet/fleet_model.h"
#include "ui/ui_scope.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

using namespace ampora;
using testing_support::FakeFileChooserPortal;
using testing_support::PrivateBus;

namespace {

// Where the window's dialogs are asked for: the desktop's portal, a session bus without one, or no bus.
enum class Desktop { portal, noPortal, noBus };

// What a user does to ask for a dialog.
enum class Ask { ctrlO, folderEntry, filesEntry, exportEntry };

[[nodiscard]] const char* nameOf(Ask ask)
{
    switch (ask) {
    case Ask::ctrlO:
        return "Ctrl+O";
    case Ask::folderEntry:
        return "A folder of reports…";
    case Ask::filesEntry:
        return "Report files…";
    case Ask::exportEntry:
        return "Export the list as CSV…";
    }
    return "";
}

[[nodiscard]] std::vector<QQuickItem*> itemsUnder(QQuickItem* root)
{
    std::vector<QQuickItem*> items;
    if (root == nullptr) {
        return items;
    }
    for (QQuickItem* child : root->childItems()) {
        items.push_back(child);
        const std::vector<QQuickItem*> below = itemsUnder(child);
        items.insert(items.end(), below.begin(), below.end());
    }
    return items;
}

[[nodiscard]] QQuickItem* itemWith(QQuickItem* root, const char* property, const QVariant& value)
{
    for (QQuickItem* item : itemsUnder(root)) {
        if (item->isVisible() && item->property(property) == value) {
            return item;
        }
    }
    return nullptr;
}

// The real window over two batteries and the dialogs' `desktop`, in the light or the dark theme.
class DialogsWindow {
public:
    explicit DialogsWindow(Desktop desktop, bool dark = false, const QStringList& importPaths = {})
    {
        if (desktop != Desktop::noBus) {
            bus_.emplace();
        }
        if (desktop == Desktop::portal) {
            portalBus_ = bus_->connect();
            EXPECT_TRUE(portalBus_.registerObject(testing_support::kPortalPath, &portal,
                                                  QDBusConnection::ExportAllSlots));
            EXPECT_TRUE(portalBus_.registerService(testing_support::kPortalService));
        }
        auto settings = std::make_shared<vantrel::MemorySettingsService>();
        if (dark) {
            (void)settings->setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
        }
        const QDBusConnection ours =
            bus_ ? bus_->connect() : QDBusConnection(QStringLiteral("no session bus here"));
        container_ =
            std::make_unique<vantrel::ProviderContainer>(std::vector<vantrel::ProviderContainer::Override>{
                {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
                {vantrel::settingsServiceProvider, std::shared_ptr<vantrel::SettingsService>(settings)},
                {batteryReportServiceProvider,
                 std::shared_ptr<BatteryReportService>(
                     std::make_shared<SysfsReportService>(QStringLiteral(SAMPLES_DIR "/two-batteries")))},
                {historyRecorderProvider, std::make_shared<HistoryRecorder>(QString())},
                {vantrel::fileChooserProvider,
                 std::shared_ptr<vantrel::FileChooser>(std::make_shared<vantrel::PortalFileChooser>(ours))},
            });
        vantrel::setUiContainer(container_.get());
        view = std::make_unique<QQuickView>();
        if (!importPaths.isEmpty()) {
            view->engine()->setImportPathList(importPaths);
        }
        fleet = &container_->read(fleetModelProvider);
        if (!testing_support::showRealWindow(*view)) {
            return;
        }
        // Active, as a window in front of its user is, so that its shortcuts are heard.
        view->requestActivate();
        shown = QTest::qWaitForWindowActive(view.get());
    }
    DialogsWindow(const DialogsWindow&) = delete;
    DialogsWindow& operator=(const DialogsWindow&) = delete;
    ~DialogsWindow()
    {
        view.reset();
        vantrel::setUiContainer(nullptr);
    }

    // `expression` as the home's QML reads it.
    [[nodiscard]] QVariant evaluate(const QString& expression) const
    {
        auto* home = view->rootObject()->property("homeItem").value<QObject*>();
        QQmlExpression e(qmlContext(home), home, expression);
        return e.evaluate();
    }

    [[nodiscard]] QQuickItem* find(const char* name) const
    {
        return view->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    // The item named `name` once it shows; none when it does not.
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        QQuickItem* found = nullptr;
        return QTest::qWaitFor([&] { return (found = find(name)) != nullptr && found->isVisible(); })
                   ? found
                   : nullptr;
    }

    void click(QQuickItem* target) const
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The entry of the menu that `button` opens, by its text.
    void clickEntry(const char* button, const char* menu, const QString& text) const
    {
        click(item(button));
        QObject* popup = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            popup = view->rootObject()->findChild<QObject*>(QString::fromLatin1(menu));
            return popup != nullptr && popup->property("opened").toBool();
        })) << menu;
        QQuickItem* entry = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (QQuickItem* candidate : view->rootObject()->findChildren<QQuickItem*>()) {
                if (candidate->isVisible() && candidate->property("text") == text &&
                    candidate->inherits("QQuickAbstractButton")) {
                    entry = candidate;
                    return true;
                }
            }
            return false;
        })) << text.toStdString();
        click(entry);
    }

    void ask(Ask how) const
    {
        SCOPED_TRACE(nameOf(how));
        switch (how) {
        case Ask::ctrlO:
            QTest::keyClick(view.get(), Qt::Key_O, Qt::ControlModifier);
            break;
        case Ask::folderEntry:
            clickEntry("openReportsButton", "openMenu",
                       evaluate(QStringLiteral("Fleet.texts.openFolder")).toString());
            break;
        case Ask::filesEntry:
            clickEntry("openReportsButton", "openMenu",
                       evaluate(QStringLiteral("Fleet.texts.openFiles")).toString());
            break;
        case Ask::exportEntry:
            clickEntry("exportButton", "exportMenu",
                       evaluate(QStringLiteral("Fleet.texts.exportCsv")).toString());
            break;
        }
    }

    // The list of the five reports in tests/data/fleet_view, read.
    [[nodiscard]] bool showList() const
    {
        fleet->openPaths({testing_support::dataPath("fleet_view")});
        return QTest::qWaitFor([&] { return !fleet->reading() && fleet->count() == 5; }, 10'000) &&
               item("fleetList") != nullptr;
    }

    // The popup Qt draws its own dialog of `type` in ("QQuickFolderDialogImpl"), while it shows.
    [[nodiscard]] QObject* toolkitPopup(const char* type) const
    {
        for (QObject* child : view->children()) {
            if (child->inherits(type) && child->property("visible").toBool()) {
                return child;
            }
        }
        return nullptr;
    }

    // The user's choice in the portal's dialog, sent as the portal's answer to its last question.
    bool answer(const QStringList& uris)
    {
        return testing_support::answerPortal(portalBus_, portal.handle, 0, uris);
    }

    FakeFileChooserPortal portal;
    std::unique_ptr<QQuickView> view;
    bool shown = false;
    FleetModel* fleet = nullptr;

private:
    std::optional<PrivateBus> bus_;
    QDBusConnection portalBus_{QString()};
    std::unique_ptr<vantrel::ProviderContainer> container_;
};

TEST(FileDialogsWindow, EveryDialogIsThePortalsWhereThereIsOneAndItsAnswerIsTaken)
{
    const QTemporaryDir out;
    const QString saved = out.filePath(QStringLiteral("batteries.csv"));
    const QString data = testing_support::dataPath("fleet_view");
    const struct {
        Ask ask;
        QString method;
        const char* option; // true in what the portal is asked
        QStringList uris;   // what the user picks in the portal's dialog
        int rows;           // then in the list
        QString file;       // and written
    } cases[] = {
        {Ask::ctrlO, QStringLiteral("OpenFile"), "directory", {QUrl::fromLocalFile(data).toString()}, 5, {}},
        {Ask::folderEntry,
         QStringLiteral("OpenFile"),
         "directory",
         {QUrl::fromLocalFile(data).toString()},
         5,
         {}},
        {Ask::filesEntry,
         QStringLiteral("OpenFile"),
         "multiple",
         {QUrl::fromLocalFile(data + QStringLiteral("/desk-a.xml")).toString(),
          QUrl::fromLocalFile(data + QStringLiteral("/desk-b.xml")).toString()},
         2,
         {}},
        {Ask::exportEntry,
         QStringLiteral("SaveFile"),
         nullptr,
         {QUrl::fromLocalFile(saved).toString()},
         5,
         saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.ask));
        DialogsWindow window(Desktop::portal);
        ASSERT_TRUE(window.shown);
        if (c.ask == Ask::exportEntry) {
            ASSERT_TRUE(window.showList());
        }
        window.ask(c.ask);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.portal.handle.isEmpty(); }, 10'000));
        EXPECT_EQ(window.portal.method, c.method);
        if (c.option != nullptr) {
            EXPECT_TRUE(window.portal.options.value(QString::fromLatin1(c.option)).toBool());
        }
        EXPECT_EQ(window.toolkitPopup("QQuickFolderDialogImpl"), nullptr);
        EXPECT_EQ(window.toolkitPopup("QQuickFileDialogImpl"), nullptr);
        ASSERT_TRUE(window.answer(c.uris));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window.fleet->active() && !window.fleet->reading() && window.fleet->count() == c.rows;
            },
            10'000));
        if (!c.file.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(c.file); }));
        }
    }
}

// Qt's own folder dialog stands in, drawn in the theme rather than in Material 2's pink upper case, and
// choosing a folder in it reads the folder into the list.
TEST(FileDialogsWindow, WithoutAPortalQtsOwnFolderDialogOpensInTheThemeAndReadsTheFolderChosen)
{
    const struct {
        const char* story;
        Ask ask;
        Desktop desktop;
        bool dark;
    } cases[] = {
        {"Ctrl+O on a session bus with no portal, light", Ask::ctrlO, Desktop::noPortal, false},
        {"the menu entry with no session bus, dark", Ask::folderEntry, Desktop::noBus, true},
        {"Ctrl+O with no session bus, dark", Ask::ctrlO, Desktop::noBus, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        DialogsWindow window(c.desktop, c.dark);
        ASSERT_TRUE(window.shown);
        ASSERT_EQ(window.evaluate(QStringLiteral("Theme.dark")).toBool(), c.dark);
        window.ask(c.ask);
        QObject* popup = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (popup = window.toolkitPopup("QQuickFolderDialogImpl")) != nullptr; }, 10'000));

        const auto theme = [&](const char* name) {
            return window.evaluate(QStringLiteral("Theme.") + QString::fromLatin1(name));
        };
        const auto colour = [](const QVariant& v) { return v.value<QColor>().name(QColor::HexArgb); };
        auto* background = popup->property("background").value<QQuickItem*>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(colour(background->property("color")), colour(theme("surfaceContainerHigh")));
        EXPECT_EQ(background->property("radius").toDouble(), 28);
        auto* frame = popup->property("contentItem").value<QQuickItem*>()->parentItem();
        auto* title = itemWith(frame, "text", popup->property("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("font").value<QFont>().pixelSize(),
                  theme("headlineSmall").value<QFont>().pixelSize());
        EXPECT_EQ(colour(title->property("color")), colour(theme("onSurface")));
        QQuickItem* open = itemWith(frame, "text", QStringLiteral("Open"));
        ASSERT_NE(open, nullptr);
        const QFont label = open->property("font").value<QFont>();
        EXPECT_EQ(label.capitalization(), QFont::MixedCase);
        EXPECT_EQ(label.pixelSize(), theme("labelLarge").value<QFont>().pixelSize());
        EXPECT_EQ(colour(open->property("contentItem").value<QQuickItem*>()->property("color")),
                  colour(theme("primary")));
        EXPECT_EQ(open->property("background").value<QQuickItem*>()->property("radius").toDouble(),
                  theme("buttonRadius").toDouble());
        // Every text on the dialog's own surface is the theme's: none is left for the other brightness.
        for (QQuickItem* text : itemsUnder(frame)) {
            if (text->isVisible() && text->inherits("QQuickText") &&
                !text->property("text").toString().isEmpty()) {
                const QColor color = text->property("color").value<QColor>();
                SCOPED_TRACE(text->property("text").toString().toStdString());
                EXPECT_EQ(color.lightnessF() > 0.5, c.dark);
            }
        }

        // Into tests/data, then the folder of reports picked and opened, as a user would.
        popup->setProperty("currentFolder", QUrl::fromLocalFile(QStringLiteral(DATA_DIR)));
        QQuickItem* folder = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            folder = itemWith(popup->property("contentItem").value<QQuickItem*>(), "fileName",
                              QStringLiteral("fleet_view"));
            return folder != nullptr;
        }));
        window.click(folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return open->isEnabled(); }));
        window.click(open);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.fleet->active() && !window.fleet->reading() && window.fleet->count() == 5; },
            10'000));
    }
}

// The QML modules in `from`, every one but `leftOut` (a path under `from`), as links in `into`.
void linkQmlModules(const QString& from, const QString& into, const QString& leftOut)
{
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString inner = leftOut.section(u'/', 1);
        if (entry.fileName() == leftOut.section(u'/', 0, 0)) {
            if (!inner.isEmpty()) {
                QDir(into).mkpath(entry.fileName());
                linkQmlModules(entry.filePath(), into + u'/' + entry.fileName(), inner);
            }
            continue;
        }
        ASSERT_TRUE(QFile::link(entry.filePath(), into + u'/' + entry.fileName()))
            << entry.filePath().toStdString();
    }
}

// Where Qt.labs.folderlistmodel is missing, as on a machine set up before it was named, each of the window's
// dialogs is a message at its bottom: no crash, and the list that was read stays.
TEST(FileDialogsWindow, WhereQtsDialogsCannotBeMadeEachIsAMessageAndTheListStays)
{
    const QTemporaryDir modules;
    const QString system = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    ASSERT_TRUE(QDir(system).exists(QStringLiteral("Qt/labs/folderlistmodel")));
    linkQmlModules(system, modules.path(), QStringLiteral("Qt/labs/folderlistmodel"));
    ASSERT_FALSE(QDir(modules.path()).exists(QStringLiteral("Qt/labs/folderlistmodel")));
    ASSERT_TRUE(QDir(modules.path()).exists(QStringLiteral("QtQuick/Dialogs")));
    QStringList paths = QQmlEngine().importPathList();
    ASSERT_TRUE(paths.removeAll(system) > 0);
    paths.append(modules.path());
    {
        // Once a test of this process has loaded the module, its types stay, whatever the path.
        QQmlEngine probe;
        probe.setImportPathList(paths);
        QQmlComponent component(&probe);
        component.setData("import Qt.labs.folderlistmodel\nFolderListModel {}\n", QUrl());
        if (component.isReady()) {
            GTEST_SKIP() << "an earlier test of this process loaded the module: run this one on its own";
        }
    }

    DialogsWindow window(Desktop::noBus, false, paths);
    ASSERT_TRUE(window.shown);
    ASSERT_TRUE(window.showList());
    const QString failed = window.evaluate(QStringLiteral("Shell.strings.fileDialogFailed")).toString();
    ASSERT_FALSE(failed.isEmpty());
    for (const Ask ask : {Ask::ctrlO, Ask::folderEntry, Ask::filesEntry, Ask::exportEntry}) {
        SCOPED_TRACE(nameOf(ask));
        window.ask(ask);
        QQuickItem* text = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            text = window.find("snackbarText");
            return text != nullptr && text->isVisible() && text->property("text").toString() == failed;
        })) << "no message";
        QQuickItem* detail = window.find("snackbarDetail");
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->property("text").toString().contains(QStringLiteral("Qt.labs.folderlistmodel")));
        EXPECT_EQ(window.toolkitPopup("QQuickFolderDialogImpl"), nullptr);
        EXPECT_EQ(window.toolkitPopup("QQuickFileDialogImpl"), nullptr);
        EXPECT_TRUE(window.fleet->active());
        EXPECT_EQ(window.fleet->count(), 5);
        EXPECT_TRUE(window.item("fleetList") != nullptr);
        // The next message is a new one.
        window.click(window.item("snackbarClose"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.find("snackbar")->isVisible(); }));
    }
}

} // namespace
