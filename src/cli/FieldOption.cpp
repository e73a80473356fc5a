/*
 * Lowercases the option's value and returns its place in main, sub1, sub2, sub3, page plus one, so
 * "SUB2" gives 3; any other name throws CliError.
 */
#include "cli/FieldOption.h"

#include "cli/CliError.h"
#include "cli/CommandContext.h"

#include <QStringList>

namespace tav {

int FieldOption::Parse(const CommandContext &context, const QString &option)
{
    static const QStringList names = { QStringLiteral("main"), QStringLiteral("sub1"),
        QStringLiteral("sub2"), QStringLiteral("sub3"), QStringLiteral("page") };
    const qsizetype at = names.indexOf(context.Value(option).toLower());
    if (at < 0)
        throw CliError(QStringLiteral("--%1: give main, sub1, sub2, sub3 or page").arg(option));
    return int(at) + 1;
}

} // namespace tav
