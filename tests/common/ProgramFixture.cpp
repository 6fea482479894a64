/*
 * Builds a copy of the program in a temporary folder. The private constructor writes voltrix.conf
 * with the fixture password, links the built program file in and creates the Program with the
 * recording dialogs. The public constructor then builds the database from the delivered SQL
 * sources plus any extra SQL. start() runs the program's start-up and, only when that succeeds,
 * records programEnded in m_ended. openDatabase opens a second connection with the same password.
 */
#include "common/ProgramFixture.h"

#include "data/DatabaseBuilder.h"

#include <QFile>
#include <QTest>

namespace {

// Reads the list file named at build time; each non-blank line is a path whose whole text becomes
// one source, in list order. A missing list or an unreadable source ends the test run.
std::vector<SqlSource> deliveredSources() {
    QFile list(QStringLiteral(VOLTRIX_DATABASE_SOURCES_FILE));
    if (!list.open(QIODevice::ReadOnly))
        qFatal("The list of database sources is missing: %s", VOLTRIX_DATABASE_SOURCES_FILE);
    std::vector<SqlSource> sources;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QFile source(QString::fromUtf8(line.trimmed()));
        if (!source.open(QIODevice::ReadOnly))
            qFatal("A database source cannot be read: %s", line.constData());
        sources.push_back({source.fileName(), QString::fromUtf8(source.readAll())});
    }
    return sources;
}

} // namespace

// m_folderPath can be taken from m_folder here because m_folder is declared first and so is
// constructed first.
ProgramFixture::ProgramFixture(NoDatabase) : m_folderPath(m_folder.path()) {
    prepareFolder();
}

ProgramFixture::ProgramFixture(const QString& extraSql) : ProgramFixture(NoDatabase{}) {
    std::vector<SqlSource> sources = deliveredSources();
    if (!extraSql.isEmpty())
        sources.push_back({QStringLiteral("fixture"), extraSql});
    // The database is built only after the folder and Program exist, under the name AppDatabase
    // expects.
    buildDatabase(m_folderPath + u'/' + AppDatabase::FileName, Password, sources);
}

std::unique_ptr<ProgramFixture> ProgramFixture::withoutDatabase() {
    // std::make_unique cannot reach the private constructor, so the object is created with new.
    return std::unique_ptr<ProgramFixture>(new ProgramFixture(NoDatabase{}));
}

void ProgramFixture::prepareFolder() {
    QFile config(m_folderPath + QStringLiteral("/voltrix.conf"));
    if (!config.open(QIODevice::WriteOnly))
        qFatal("Cannot write the fixture's voltrix.conf");
    config.write("[database]\npassword=" + Password.toUtf8() + "\n");
    config.close();
    // The version block lies in the program file; a link to the built one carries it.
    QFile::link(qEnvironmentVariable("VOLTRIX_PROGRAM_DIR") + QStringLiteral("/voltrix"),
                m_folderPath + u'/' + Program::ProgramFileName);
    m_program = std::make_unique<Program>(m_folderPath, m_dialogs);
}

ProgramFixture::~ProgramFixture() = default;

bool ProgramFixture::start() {
    if (!m_program->start())
        return false;
    // The connection is made only after a successful start, because navigator() belongs to the
    // started program.
    QObject::connect(&m_program->navigator(), &Navigator::programEnded, [this] { m_ended = true; });
    return true;
}

std::unique_ptr<AppDatabase> ProgramFixture::openDatabase() const {
    return std::make_unique<AppDatabase>(m_folderPath + u'/' + AppDatabase::FileName, Password);
}
