#include "core/QuotedText.h"

#include <QTest>

class QuotedTextTest : public QObject {
    Q_OBJECT

  private slots:
    void showsControlCharactersEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text stays") << QStringLiteral("Kiln fan 2, \u00A3 budget \u20AC \\x41")
                                          << QStringLiteral("Kiln fan 2, \u00A3 budget \u20AC \\x41");
        QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral("\\x00");
        QTest::newRow("line ends and tab")
            << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\x0D\\x0Ab\\x09c");
        QTest::newRow("escape sequence")
            << QStringLiteral("\x1B]0;title\x07") << QStringLiteral("\\x1B]0;title\\x07");
        QTest::newRow("DEL and C1") << QStringLiteral("\x7F\u0080\u009B\u009F\u00A0")
                                    << QStringLiteral("\\x7F\\x80\\x9B\\x9F\u00A0");
        QTest::newRow("beyond the BMP") << QStringLiteral("\U0001F300") << QStringLiteral("\U0001F300");
    }

    void showsControlCharactersEscaped() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QuotedText::visible(text), shown);
        QCOMPARE(QuotedText::excerpt(text), shown);
    }

    // An excerpt holds at most 80 characters as shown and then the mark; a whole escape or
    // character is never split.
    void cutsAnExcerptShort_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("excerpt");
        const QString eighty(80, u'a');
        QTest::newRow("exactly the length") << eighty << eighty;
        QTest::newRow("one more") << eighty + u'b' << eighty + QStringLiteral("\u2026");
        QTest::newRow("ten million") << QString(10'000'000, u'a') << eighty + QStringLiteral("\u2026");
        QTest::newRow("escape at the end")
            << QString(77, u'a') + QChar(0x1B) << QString(77, u'a') + QStringLiteral("\u2026");
        QTest::newRow("escape just fits")
            << QString(76, u'a') + QChar(0x1B) << QString(76, u'a') + QStringLiteral("\\x1B");
        QTest::newRow("pair at the end") << QString(79, u'a') + QStringLiteral("\U0001F300")
                                         << QString(79, u'a') + QStringLiteral("\u2026");
    }

    void cutsAnExcerptShort() {
        QFETCH(QString, text);
        QFETCH(QString, excerpt);
        QCOMPARE(QuotedText::excerpt(text), excerpt);
    }

    void neverCutsAVisibleText() {
        const QString path =
            QStringLiteral("/home/engineer/") + QString(300, u'p') + QStringLiteral("\n.VLX");
        QCOMPARE(QuotedText::visible(path),
                 QStringLiteral("/home/engineer/") + QString(300, u'p') + QStringLiteral("\\x0A.VLX"));
    }
};

QTEST_GUILESS_MAIN(QuotedTextTest)
#include "QuotedTextTest.moc"
