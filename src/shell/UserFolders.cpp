/*
 * Locates the per-user settings file and documents folder, and on first use fills the settings
 * file's File Locations section with default folders and creates them. FromSystem picks both
 * folders from Qt's standard paths, with fallbacks. Prepare creates the file when it is missing
 * and writes the defaults once, marking it Initialized so later calls leave the stored locations
 * alone.
 */
#include "shell/UserFolders.h"

#include "storage/AppError.h"
#include "storage/Configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString FileLocations = u"File Locations"_s;

QString WithSlash(const QString &folder)
{
    // The trailing slash lets file names be appended directly, as SettingsFilePath does.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString UserFolders::SettingsFileName()
{
    return u"TAV Index Pro.ini"_s;
}

UserFolders::UserFolders(const QString &applicationDataFolder, const QString &documentsFolder)
    : m_applicationData(WithSlash(applicationDataFolder))
    , m_documents(WithSlash(documentsFolder))
{
}

UserFolders UserFolders::FromSystem()
{
    // Named here rather than after the running program, so every tool of the product
    // finds the same file.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location means there is no writable data folder, so the program's own folder is
    // used.
    data = data.isEmpty() ? QCoreApplication::applicationDirPath() : data + u"/TAV Index"_s;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to a Documents folder under the home directory.
    if (documents.isEmpty())
        documents = QDir::homePath() + u"/Documents"_s;
    return UserFolders(data, documents);
}

QString UserFolders::SettingsFilePath() const
{
    return m_applicationData + SettingsFileName();
}

SettingsEnvironment UserFolders::Environment(int screenWidthTwips, int screenHeightTwips) const
{
    return { m_documents, u"/usr/share/hunspell/"_s, screenWidthTwips, screenHeightTwips };
}

bool UserFolders::Prepare() const
{
    const QString path = SettingsFilePath();
    QDir().mkpath(m_applicationData);
    // A missing file is created first so that OpenCfg has a file to open.
    if (!QFile::exists(path))
        Configuration().Create(path);
    Configuration store;
    // Failing to open the file is the only case that returns false.
    if (!store.OpenCfg(path))
        return false;
    try {
        QString initialized;
        // Only the exact value "True" counts; a missing section, entry or any other value rewrites
        // all six entries with defaults.
        if (store.FindSection(FileLocations) && store.FindEntry(u"Initialized"_s, initialized)
            && initialized == u"True"_s) {
            store.CloseCfg();
            return true;
        }
        const ProgramSettings defaults = ProgramSettings::Defaults(Environment());
        store.PutEntry(FileLocations, u"Initialized"_s, true);
        store.PutEntry(FileLocations, u"My Documents"_s, defaults.MyDocuments);
        store.PutEntry(FileLocations, u"Indexes"_s, defaults.IndexesFolder);
        store.PutEntry(FileLocations, u"Backups"_s, defaults.BackupsFolder);
        store.PutEntry(FileLocations, u"Templates"_s, defaults.TemplatesFolder);
        store.PutEntry(FileLocations, u"UserDictionary"_s, defaults.UserDictionary);
        // With parents: unlike other systems, a new account here may have no documents
        // folder yet.
        for (const QString &folder :
            { defaults.IndexesFolder, defaults.BackupsFolder, defaults.TemplatesFolder })
            QDir().mkpath(folder);
        // An empty user dictionary file is created when missing; a failed open is ignored.
        if (!QFile::exists(defaults.UserDictionary)) {
            QFile dictionary(defaults.UserDictionary);
            if (dictionary.open(QIODevice::WriteOnly))
                dictionary.close();
        }
        store.CloseCfg();
    } catch (const AppError &) {
        // Nothing more is written; loading the settings reports the file's trouble.
    }
    // Also true after an AppError, since only a failed open counts as failure here.
    return true;
}

} // namespace tav
