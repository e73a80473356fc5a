/*
 * Reads the add-in menu items from the program settings file. The values of the "Add-ins" section
 * give the add-in names. Each name's own section then supplies a program and up to ten captions,
 * and every non-empty caption becomes one Addin with that program.
 */
#include "shell/AddinList.h"

#include "storage/Configuration.h"

namespace tav {

namespace {

const QString Section = QStringLiteral("Add-ins");

// The values of section, in their order.
QStringList SectionValues(Configuration &store, const QString &section)
{
    QStringList values;
    if (!store.FindSection(section))
        return values;
    const QStringList &lines = store.Lines();
    // Scans from the line FindSection leaves current up to the next line starting with '['; keys
    // are ignored, and lines with no '=', with '=' in first place, or with a blank value are
    // skipped.
    for (qsizetype i = store.CurrentLine(); i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals > 0 && !lines[i].mid(equals + 1).trimmed().isEmpty())
            values.append(lines[i].mid(equals + 1).trimmed());
    }
    return values;
}

QString EntryOf(Configuration &store, const QString &section, const QString &key)
{
    QString value;
    if (store.FindSection(section) && store.FindEntry(key, value))
        return value.trimmed();
    return {};
}

} // namespace

QList<Addin> AddinList::Read(const QString &settingsPath)
{
    QList<Addin> addins;
    Configuration store;
    // A settings file that cannot be opened gives an empty list.
    if (!store.OpenCfg(settingsPath))
        return addins;
    for (const QString &name : SectionValues(store, Section)) {
        const QString own = Section + u'\\' + name;
        const QString program = EntryOf(store, own, QStringLiteral("exe path"));
        // An add-in without "exe path" yields no items, whatever captions it has.
        if (program.isEmpty())
            continue;
        // Items follow add-in order, then digit order; gaps are allowed, so captions only under
        // menu2 and menu7 give two items.
        for (int digit = 0; digit <= 9; ++digit) {
            const QString caption = EntryOf(store, own, QStringLiteral("menu%1").arg(digit));
            if (!caption.isEmpty())
                addins.append({ caption, program });
        }
    }
    store.CloseCfg();
    return addins;
}

} // namespace tav
