/*
 * Builds the texts shown when an index database cannot be opened, with the wording chosen by the
 * fault kind reported from storage. RepairQuestion has its own text for a damaged file and for a
 * file that is not a database, and a general text for the other kinds. DiskFull gives the notice
 * for an index opened read-only. Paragraphs are separated by a blank line written as "\r\n\r\n".
 */
#include "shell/OpenFailureTexts.h"

namespace tav {

using namespace Qt::Literals::StringLiterals;

QString OpenFailureTexts::RepairQuestion(const QString &path, DatabaseFault::Kind fault)
{
    // Only Damaged and NotADatabase return here. DiskFull and Other leave the switch and get the
    // general repair question below.
    switch (fault) {
    case DatabaseFault::Kind::Damaged:
        return u"The index database '"_s + path
            + u"' is damaged: parts of it can no longer be read.\r\n\r\nFile > File Management "
              u"> Repair recovers every record that can still be read. Would you like TAV "
              u"Index to repair it now?"_s;
    case DatabaseFault::Kind::NotADatabase:
        return u"The file '"_s + path
            + u"' is not a TAV Index database, or it is damaged so badly that it no longer "
              u"looks like one.\r\n\r\nFile > File Management > Repair recovers whatever can "
              u"still be read. Would you like TAV Index to try to repair it?"_s;
    case DatabaseFault::Kind::DiskFull:
    case DatabaseFault::Kind::Other:
        break;
    }
    // This is the fallback for every kind the switch did not return for.
    return u"TAV Index could not open the database '"_s + path
        + u"'. Possible reasons are:\r\n\r\n- The file was not created with TAV Index v6.0\r\n- "
          u"The file has become corrupt.\r\n\r\nWould you like TAV Index to try to repair this "
          u"index database?"_s;
}

QString OpenFailureTexts::DiskFull(const QString &path)
{
    return u"The disk holding the index '"_s + path
        + u"' is full, so nothing more can be stored in it.\r\n\r\nThe index is opened "
          u"read-only: it can be viewed and generated, but not changed. Free some space on the "
          u"disk and open the index again to edit it."_s;
}

} // namespace tav
