/*
 * Entry point of the command-line tool. It joins the command lists of all seventeen command groups
 * into one CliApplication and runs it on the arguments after the program name. Output goes through
 * a QTextStream on stdout and errors go to stderr. The last argument tells Run whether stderr is a
 * terminal.
 */
#include "cli/CellCommands.h"
#include "cli/CheckCommands.h"
#include "cli/CliApplication.h"
#include "cli/DataEntryListCommands.h"
#include "cli/EditCommands.h"
#include "cli/ExchangeCommands.h"
#include "cli/FormatCommands.h"
#include "cli/GenerateCommands.h"
#include "cli/HistoryCommands.h"
#include "cli/IndexFileCommands.h"
#include "cli/ListTableCommands.h"
#include "cli/MaintenanceCommands.h"
#include "cli/RecordCommands.h"
#include "cli/SearchCommands.h"
#include "cli/SpellCommands.h"
#include "cli/StyleCommands.h"
#include "cli/UtilityCommands.h"
#include "cli/ViewCommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const tav::CliApplication cli(tav::IndexFileCommands::Commands()
        + tav::RecordCommands::Commands() + tav::StyleCommands::Commands()
        + tav::ListTableCommands::Commands() + tav::GenerateCommands::Commands()
        + tav::MaintenanceCommands::Commands() + tav::ExchangeCommands::Commands()
        + tav::ViewCommands::Commands() + tav::HistoryCommands::Commands()
        + tav::EditCommands::Commands() + tav::SearchCommands::Commands()
        + tav::CheckCommands::Commands() + tav::UtilityCommands::Commands()
        + tav::SpellCommands::Commands() + tav::FormatCommands::Commands()
        + tav::DataEntryListCommands::Commands() + tav::CellCommands::Commands());
    QTextStream out(stdout);
    const int status
        = cli.Run(QCoreApplication::arguments().mid(1), out, stderr, isatty(STDERR_FILENO) != 0);
    // The stream buffers its text, so it is flushed before the status from Run is returned as the
    // exit code.
    out.flush();
    return status;
}
