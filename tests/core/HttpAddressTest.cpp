#include "core/HttpAddress.h"

#include <QTest>

class HttpAddressTest : public QObject {
    Q_OBJECT

  private slots:
    // The stored text goes after "http://"; whatever it holds, the result is an http address
    // with a host or nothing at all.
    void onlyHttpAddressesAreMade_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected"); // empty: nothing to open
        QTest::newRow("host") << "www.tarvo.example"
                              << "http://www.tarvo.example";
        QTest::newRow("host and path") << "www.tarvo.example/au"
                                       << "http://www.tarvo.example/au";
        QTest::newRow("sub-domain") << "br.tarvo.example"
                                    << "http://br.tarvo.example";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("another scheme") << "javascript:alert(1)"
                                        << "";
        QTest::newRow("another scheme's text is a user name") << "mailto:sales@tarvo.example"
                                                              << "http://mailto:sales@tarvo.example";
        QTest::newRow("a file path is a host name") << "file:///etc/passwd"
                                                    << "http://file///etc/passwd";
        QTest::newRow("a command") << "\"; rm -rf ~"
                                   << "";
        QTest::newRow("no host") << "/etc/passwd"
                                 << "";
    }
    void onlyHttpAddressesAreMade() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        const QUrl url = httpUrlFor(address);
        QCOMPARE(url.toString(), expected);
        if (!url.isEmpty()) {
            QCOMPARE(url.scheme(), QStringLiteral("http"));
            QVERIFY(!url.host().isEmpty());
        }
    }
};

QTEST_MAIN(HttpAddressTest)
#include "HttpAddressTest.moc"
