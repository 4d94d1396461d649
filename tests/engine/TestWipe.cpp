#include "store/Wipe.h"

#include <QTest>

using namespace parolex;
using namespace Qt::StringLiterals;

/// Wiping a password's storage must never reach into storage that someone else still reads:
/// the result list and the clipboard share the texts of a run.
class TestWipe : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheLastCopyIsWiped_data();
    void onlyTheLastCopyIsWiped();
};

void TestWipe::onlyTheLastCopyIsWiped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shared");

    QTest::newRow("A text of its own is emptied") << u"Xy7_secret"_s << false;
    QTest::newRow("A text shared with a copy leaves the copy as it was") << u"Xy7_secret"_s << true;
    // A literal's storage is read-only: writing zeros there would crash the program.
    QTest::newRow("A literal is emptied and left as it was") << QStringLiteral("Xy7_literal") << true;
}

void TestWipe::onlyTheLastCopyIsWiped()
{
    QFETCH(QString, text);
    QFETCH(bool, shared);

    const QString expected(text.constData(), text.size()); // a deep copy, never shared
    QString wiped = text;
    if (!shared)
        text.clear();
    QByteArray bytes = wiped.toUtf8();
    const QByteArray bytesCopy = shared ? bytes : QByteArray();

    wipe(wiped);
    wipe(bytes);

    QVERIFY(wiped.isEmpty());
    QVERIFY(bytes.isEmpty());
    if (shared) {
        QCOMPARE(text, expected);
        QCOMPARE(bytesCopy, expected.toUtf8());
    }
}

QTEST_GUILESS_MAIN(TestWipe)
#include "TestWipe.moc"
