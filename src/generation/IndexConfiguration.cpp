/*
 * Loads and saves an index style through the configuration store opened on the index's table. Both
 * loads go through LoadWith, which opens the store, lets a key reader fill the style, and closes
 * the store so that the defaults of missing keys are stored. Only the first failure is reported.
 * Save rewrites the style's sections from the current key list.
 */
#include "generation/IndexConfiguration.h"

#include "generation/IndexStyle.h"
#include "generation/StyleKeyReader.h"
#include "generation/StyleKeys.h"
#include "generation/Version5StyleReader.h"
#include "storage/AppError.h"
#include "storage/Configuration.h"
#include "storage/Interaction.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

QString LoadErrorMessage(const AppError &error)
{
    return u"The following error occured during loading of the index's configuration:\r\n\r\n("_s
        + QString::number(error.Number()) + u") "_s + error.Description()
        + u"\r\nProgram operation may not be as expected."_s;
}

} // namespace

QString IndexConfiguration::TableName()
{
    return u"Index_Configuration"_s;
}

QString IndexConfiguration::FieldName()
{
    return u"Data"_s;
}

IndexConfiguration::IndexConfiguration(Configuration &store)
    : m_store(store)
{
}

bool IndexConfiguration::Open(const std::shared_ptr<Database> &db)
{
    // The status goes in as Opened; its value after the call is not read.
    int status = Configuration::Opened;
    return m_store.OpenFromDatabase(db, TableName(), FieldName(), status);
}

template <typename ReadKeys>
bool IndexConfiguration::LoadWith(
    const std::shared_ptr<Database> &db, Interaction &ui, ReadKeys readKeys)
{
    if (!Open(db)) {
        ui.Message(u"TAV Index was unable to create the index configuration file. The programs "
                   u"operation will be unreliable until this problem is fixed. You should exit "
                   u"TAV Index and call for support."_s,
            u"Warning"_s, Interaction::Icon::Warning);
        return false;
    }
    // The reader records failures rather than stopping, so every key is attempted and FirstError
    // gives the earliest one.
    StyleKeyReader reader(m_store);
    readKeys(reader);
    std::optional<AppError> failure = reader.FirstError();
    // A failure while closing is reported only when no key failed, which keeps the message to the
    // single first failure.
    try {
        // Closing stores the defaults written for missing keys.
        m_store.CloseFromDatabase();
    } catch (const AppError &error) {
        if (!failure)
            failure = error;
    }
    if (failure)
        ui.Message(LoadErrorMessage(*failure), u"Warning"_s, Interaction::Icon::Warning);
    // True even after a reported failure: the store opened and the style was read as far as it
    // could be.
    return true;
}

bool IndexConfiguration::Load(
    const std::shared_ptr<Database> &db, IndexStyle &style, Interaction &ui)
{
    return LoadWith(db, ui, [&style](StyleKeyReader &reader) {
        for (const StyleKey &key : StyleKeys::Current())
            key.Read(reader, style);
    });
}

bool IndexConfiguration::LoadVersion5(
    const std::shared_ptr<Database> &db, IndexStyle &style, Interaction &ui)
{
    return LoadWith(
        db, ui, [&style](StyleKeyReader &reader) { Version5StyleReader(reader).Read(style); });
}

bool IndexConfiguration::Save(const std::shared_ptr<Database> &db, const IndexStyle &style)
{
    if (!Open(db))
        return false;
    IndexStyle stored = style;
    // Every index saved by this version has its keys made by the current sorting rules.
    stored.SP2 = true;
    // The style's sections are written afresh in their listed order, so a damaged text
    // loses its duplicate keys and stray lines; sections of other state stay as they are.
    QStringList sections;
    // Each section is listed once, compared without case, in the order the keys first name it.
    // Keys in sections A, B and a give the list A, B.
    for (const StyleKey &key : StyleKeys::Current()) {
        if (!sections.contains(key.Section(), Qt::CaseInsensitive))
            sections.append(key.Section());
    }
    // All sections are removed before any key is written, so a section shared by several keys is
    // not cleared after some of them have been written.
    for (const QString &section : sections)
        m_store.RemoveSection(section);
    for (const StyleKey &key : StyleKeys::Current())
        key.Write(m_store, stored);
    // Unlike in LoadWith, a failure to close is not caught here and reaches the caller.
    m_store.CloseFromDatabase();
    return true;
}

} // namespace tav
