/*
 * Walks the accessibility trees of the main window and the dialogs it opens through
 * MainFormFixture. It checks that operable controls have names, that frame pieces stay out of the
 * tree, and that combo boxes, links, key-check pictures and title buttons report the expected
 * roles, names, values and actions. collect and the walk lambda recurse through child interfaces
 * but stop at combo boxes, whose list and line edit are checked separately. openWindow turns a
 * window name into the call that shows it and waits for exposure. Fonts, the Qt translation and
 * message recording are set up once before all tests.
 */
#include "MainFormFixture.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "common/QtTranslation.h"
#include "info/Customize.h"
#include "info/FAbout.h"
#include "key/KeyCheck.h"
#include "keycheck/FCheck.h"
#include "product/ProductInfo.h"
#include "progress/Waiting.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

using namespace parolex;

using Names = QMap<QString, QString>;

namespace {

// What a person can operate; each of these needs a name a screen reader can say.
const QList<QAccessible::Role> interactiveRoles = {
    QAccessible::Button,   QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,
    QAccessible::ComboBox, QAccessible::EditableText, QAccessible::SpinBox,  QAccessible::Slider,
    QAccessible::Link,     QAccessible::ButtonMenu,
};

// A node counts as operable when its role is in the list above, or when it offers at least one
// action whatever its role.
bool isInteractive(QAccessibleInterface *node)
{
    if (interactiveRoles.contains(node->role()))
        return true;
    const QAccessibleActionInterface *actions = node->actionInterface();
    return actions && !actions->actionNames().isEmpty();
}

/// What a screen reader calls the control.
QString nameOf(QAccessibleInterface *node)
{
    return node->text(QAccessible::Name);
}

// Builds one entry of the failure text: object name, accessible name in quotes and role as a
// number, with "?" for nodes without a QObject.
QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(object ? object->objectName() : QStringLiteral("?"), nameOf(node))
        .arg(int(node->role()));
}

/// Walks the tree below @p node; a combo box's own parts (its list and text field) belong to it.
void collect(QAccessibleInterface *node, QStringList &unnamed, Names &names)
{
    // An invisible node is skipped together with everything below it, so hidden controls need no
    // name.
    if (node->state().invisible)
        return;
    if (isInteractive(node)) {
        const QString name = nameOf(node);
        // A name made only of whitespace counts as missing.
        if (name.trimmed().isEmpty())
            unnamed << describe(node);
        // Names are keyed by object name. QMap::insert overwrites, so of two nodes with the same
        // object name only the last one visited is kept.
        if (node->object())
            names.insert(node->object()->objectName(), name);
    }
    // A combo box's children are not visited, so its popup list and line edit are neither required
    // to have names nor added to the map.
    if (node->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        // child may return null, and such entries are skipped.
        if (QAccessibleInterface *child = node->child(i))
            collect(child, unnamed, names);
    }
}

QWidget *openWindow(MainFormFixture &f, const QString &window)
{
    // Any other name, MainForm included, leaves the main window as the result.
    QWidget *shown = f.main;
    if (window == QLatin1String("FCheck")) {
        f.forms->showKeyCheck();
        shown = shownWindow<FCheck>();
    } else if (window == QLatin1String("FAbout")) {
        f.forms->showAbout();
        shown = shownWindow<FAbout>();
    } else if (window == QLatin1String("Customize")) {
        f.forms->showCustomize();
        shown = shownWindow<Customize>();
    } else if (window == QLatin1String("Waiting")) {
        // The progress window is returned by reference and shown directly, without a show call
        // first.
        shown = &f.forms->progress();
    }
    // A window that never shows only triggers a warning, and the checks still run against it.
    if (!QTest::qWaitForWindowExposed(shown))
        qWarning("%s not exposed", qPrintable(window));
    return shown;
}

} // namespace

/// Every control a person can operate has a name for screen readers, in every window; the
/// file pictures are buttons the keyboard reaches.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Done once for all tests; each test then builds its own fixture.
        installFonts();
        installQtTranslation();
        MessageBox::setRecording(true);
    }

    void everyInteractiveControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Names>("someNames");
        // Adds the three title-bar button names to a copy of the given map, since every row below
        // expects them.
        const auto titleBar = [](Names names) {
            names.insert(QStringLiteral("imgTitleClose"), QStringLiteral("关闭"));
            names.insert(QStringLiteral("imgTitleMinimize"), QStringLiteral("最小化"));
            names.insert(QStringLiteral("imgTitleHelp"), QStringLiteral("帮助"));
            return names;
        };
        QTest::newRow("the main window")
            << QStringLiteral("MainForm")
            << titleBar({{QStringLiteral("TOutput"), QStringLiteral("输出文件")},
                         {QStringLiteral("Tinput"), QStringLiteral("Key输入")},
                         {QStringLiteral("IOutput"), QStringLiteral("选择输出文件")},
                         {QStringLiteral("Iinput"), QStringLiteral("选择Key文件")},
                         {QStringLiteral("CoCode"), QStringLiteral("已生成的密码")},
                         {QStringLiteral("CoLong"), QStringLiteral("密码长度")},
                         {QStringLiteral("CoNum"), QStringLiteral("生成数量")},
                         {QStringLiteral("Check1"), QStringLiteral("简单模式")}});
        QTest::newRow("the key check dialog")
            << QStringLiteral("FCheck")
            << titleBar({{QStringLiteral("Text1"), QStringLiteral("Key")},
                         {QStringLiteral("Text2"), QStringLiteral("密码")},
                         {QStringLiteral("Command2"), QStringLiteral("离开")}});
        QTest::newRow("the About dialog") << QStringLiteral("FAbout")
                                          << titleBar({{QStringLiteral("A3"), product::mailAddress()},
                                                       {QStringLiteral("Label1"), product::webAddress()}});
        QTest::newRow("the service dialog") << QStringLiteral("Customize")
                                            << titleBar({{QStringLiteral("Command1"), QStringLiteral("OK")},
                                                         {QStringLiteral("Label6"), product::webAddress()},
                                                         {QStringLiteral("Label7"), product::mailAddress()}});
        // The progress window is checked only for its title-bar names.
        QTest::newRow("the progress window") << QStringLiteral("Waiting") << titleBar({});
    }

    void everyInteractiveControlHasAName()
    {
        QFETCH(QString, window);
        QFETCH(Names, someNames);
        MainFormFixture f;
        // The Key-file row and the batch frame in use, so nothing is left out as disabled.
        f.click("OptT");
        f.click("ChMui");
        QWidget *shown = openWindow(f, window);

        QStringList unnamed;
        Names names;
        // unnamed collects every nameless control, so one failure message lists them all.
        collect(QAccessible::queryAccessibleInterface(shown), unnamed, names);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // Only the listed names are compared. A key missing from names reads as an empty QString
        // and fails against any non-empty expected name.
        for (auto it = someNames.cbegin(); it != someNames.cend(); ++it)
            QCOMPARE(names.value(it.key()), it.value());
    }

    void theTreeLeavesOutWhatSaysNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the main window") << QStringLiteral("MainForm");
        QTest::newRow("the key check dialog") << QStringLiteral("FCheck");
        QTest::newRow("the About dialog") << QStringLiteral("FAbout");
        QTest::newRow("the service dialog, whose focus rests in a box outside it")
            << QStringLiteral("Customize");
        QTest::newRow("the progress window") << QStringLiteral("Waiting");
    }

    void theTreeLeavesOutWhatSaysNothing()
    {
        QFETCH(QString, window);
        MainFormFixture f;
        QWidget *shown = openWindow(f, window);
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(shown);
        QStringList seen;
        // std::function lets the lambda call itself.
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            // Each child must appear in its parent's child list, so navigation works both upward
            // and downward.
            if (node != root)
                QVERIFY(node->parent()->indexOfChild(node) >= 0);
            if (node->object())
                seen << node->object()->objectName();
            if (node->role() == QAccessible::ComboBox)
                return;
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        walk(root);
        // Frame pieces must be absent. Text3 is exempt only in About, where it holds the contact
        // text.
        for (const char *piece :
             {"imgTitleLeft", "imgTitleMain", "imgTitleRight", "imgWindowLeft", "imgWindowRight",
              "imgWindowBottom", "imgWindowBottomLeft", "imgWindowBottomRight", "Text3"}) {
            if (window != QLatin1String("FAbout") || qstrcmp(piece, "Text3") != 0)
                QVERIFY2(!seen.contains(QLatin1String(piece)), piece);
        }
        // The title buttons and the title label must all be present in the tree.
        for (const char *button : {"imgTitleHelp", "imgTitleMinimize", "imgTitleClose", "lblTitle"})
            QVERIFY2(seen.contains(QLatin1String(button)), button);

        if (window == QLatin1String("Customize")) {
            // The focus stays in the hidden box, which tells a screen reader nothing.
            QWidget *hidden = shown->findChild<QWidget *>(QStringLiteral("Text3"));
            QCOMPARE(shown->focusWidget(), hidden);
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(hidden);
            QVERIFY(box->state().invisible);
            // Both name and value are empty, so the focus rests on a node that tells a screen
            // reader nothing.
            QCOMPARE(box->text(QAccessible::Name), QString());
            QCOMPARE(box->text(QAccessible::Value), QString());
        }
    }

    void boxesKeepTheirNamesAndGiveTheirTextsAsValues()
    {
        MainFormFixture f;
        f.random.script = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9);
        QTest::mouseClick(f.control<QWidget>("CmdStart"), Qt::LeftButton);
        auto *list = f.control<QComboBox>("CoCode");
        // The start click must have filled the list, so the expected value is not empty.
        QVERIFY(!list->currentText().isEmpty());

        const struct
        {
            const char *box;
            QString name;
            QString value;
        } boxes[] = {
            {"CoCode", QStringLiteral("已生成的密码"), list->currentText()},
            {"CoLong", QStringLiteral("密码长度"), QStringLiteral("8")},
            {"CoNum", QStringLiteral("生成数量"), QStringLiteral("10")},
        };
        for (const auto &expected : boxes) {
            auto *box = f.control<QComboBox>(expected.box);
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(node->role(), QAccessible::ComboBox);
            QCOMPARE(node->text(QAccessible::Name), expected.name);
            QCOMPARE(node->text(QAccessible::Value), expected.value);
            // Only editable combo boxes have a line edit. It sits at index 1, after the list at
            // index 0, and carries the box's name.
            if (QLineEdit *field = box->lineEdit()) {
                QAccessibleInterface *fieldNode = QAccessible::queryAccessibleInterface(field);
                QCOMPARE(node->indexOfChild(fieldNode), 1);
                QCOMPARE(fieldNode->text(QAccessible::Name), expected.name);
            }
        }
    }

    void linksAndOutcomePicturesSayWhatTheyAre()
    {
        MainFormFixture f;
        f.forms->showAbout();
        for (const char *name : {"A3", "Label1"}) {
            auto *link = shownWindow<FAbout>()->findChild<QLabel *>(QLatin1String(name));
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(node->role(), QAccessible::Link);
            QCOMPARE(node->text(QAccessible::Name), link->text());
        }

        f.forms->showKeyCheck();
        FCheck *check = shownWindow<FCheck>();
        // After Command1, Image1 (the match picture) is hidden and Image2 is shown. Each picture
        // is still named by keyCheckSentence for its own outcome, hidden or not.
        check->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
        const QList<std::pair<const char *, bool>> pictures = {{"Image1", true}, {"Image2", false}};
        for (const auto &[name, match] : pictures) {
            auto *picture = check->findChild<QWidget *>(QLatin1String(name));
            QCOMPARE(picture->isVisible(), !match);
            QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name),
                     keyCheckSentence(match));
        }
    }

    void theResultListIsAListOfItsRows_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("ten passwords") << QStringLiteral("10");
        QTest::newRow("twenty thousand passwords, told without making a row of each")
            << QStringLiteral("20000");
    }

    void theResultListIsAListOfItsRows()
    {
        QFETCH(QString, count);
        MainFormFixture f;
        f.random.script = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 11);
        // The count field's edit text sets how many passwords one start click produces.
        f.control<QComboBox>("CoNum")->setEditText(count);
        QTest::mouseClick(f.control<QWidget>("CmdStart"), Qt::LeftButton);
        auto *box = f.control<QComboBox>("CoCode");
        QCOMPARE(box->count(), count.toInt());

        QAccessibleInterface *boxNode = QAccessible::queryAccessibleInterface(box);
        QAccessibleInterface *list = boxNode->child(0);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->parent(), boxNode);
        // The list reports one child per item, even for 20000 rows.
        QCOMPARE(list->childCount(), box->count());
        // Only three rows are sampled: the first, the current and the last.
        for (int row : {0, box->currentIndex(), box->count() - 1}) {
            QAccessibleInterface *item = list->child(row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), box->itemText(row));
            QCOMPARE(list->indexOfChild(item), row);
            QCOMPARE(item->parent(), list);
            // A closed list has no focused row.
            QVERIFY(!item->state().focused);
        }
        // One row past the end gives no child.
        QCOMPARE(list->child(box->count()), nullptr);

        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // While the popup is open, the current row reads as selected.
        QVERIFY(list->child(box->currentIndex())->state().selected);
        box->hidePopup();
        QTRY_VERIFY(!box->view()->isVisible());
        QVERIFY(!list->child(box->currentIndex())->state().focused);
        // After the popup closes, no row is focused and the list reports no focus child.
        QCOMPARE(list->focusChild(), nullptr);
    }

    void theTitleButtonsCanBePressedByAssistiveTechnology()
    {
        MainFormFixture f;
        f.forms->showAbout();
        QVERIFY(shownWindow<FAbout>());
        QAccessibleInterface *close = QAccessible::queryAccessibleInterface(
            shownWindow<FAbout>()->findChild<QWidget *>(QStringLiteral("imgTitleClose")));
        QCOMPARE(close->role(), QAccessible::Button);
        // Pressing through the action interface closes About just as a click would, so no About
        // window remains afterwards.
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!shownWindow<FAbout>());
    }
};

// A full widget application is needed, since every test shows windows.
QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
