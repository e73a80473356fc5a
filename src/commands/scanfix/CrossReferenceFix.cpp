/*
 * Rewrites a record's page field for two cross-reference fixes. SeeToSeeAlso puts "also " after a
 * leading "see ". PlainLead removes a /i1…/i0 or /u1…/u0 code pair that wraps a leading "see also"
 * or "see". Run applies Fixed to one record as one Rewrite step.
 */
#include "commands/scanfix/CrossReferenceFix.h"

#include "shell/IndexSession.h"

#include <QStringList>

namespace tav {

namespace {

const QString SeeLead = QStringLiteral("see ");
const QString SeeAlsoLead = QStringLiteral("see also ");

QString SeeAsSeeAlso(const QString &page)
{
    // A page that does not start with "see ", or already starts with "see also ", is returned
    // unchanged.
    if (!page.startsWith(SeeLead, Qt::CaseInsensitive)
        || page.startsWith(SeeAlsoLead, Qt::CaseInsensitive))
        return page;
    // The case of "see" as typed is kept: "See X" becomes "See also X".
    return page.left(SeeLead.size()) + QStringLiteral("also ") + page.mid(SeeLead.size());
}

QString WithoutLeadCodes(const QString &page)
{
    // Longest first, so that "see also" is not taken for "see" followed by text.
    static const QStringList words = { QStringLiteral("see also"), QStringLiteral("see") };
    static const QStringList codes = { QStringLiteral("i"), QStringLiteral("u") };
    // Only a code at the very start of the page is looked at, in any letter case.
    for (const QString &code : codes) {
        const QString on = u'/' + code + u'1';
        const QString off = u'/' + code + u'0';
        if (!page.startsWith(on, Qt::CaseInsensitive))
            continue;
        for (const QString &word : words) {
            const QString rest = page.mid(on.size());
            if (!rest.startsWith(word, Qt::CaseInsensitive))
                continue;
            const QString after = rest.mid(word.size());
            // The space may stand inside or outside the formatted lead.
            if (after.startsWith(u' ' + off, Qt::CaseInsensitive))
                return rest.left(word.size()) + u' ' + after.mid(1 + off.size());
            if (after.startsWith(off, Qt::CaseInsensitive))
                return rest.left(word.size()) + after.mid(off.size());
        }
    }
    return page;
}

} // namespace

QString CrossReferenceFix::Fixed(Kind kind, const QString &page)
{
    switch (kind) {
    case Kind::SeeToSeeAlso:
        return SeeAsSeeAlso(page);
    case Kind::PlainLead:
        return WithoutLeadCodes(page);
    }
    // Reached only for a value outside the listed kinds, which leaves the page unchanged.
    return page;
}

RecordBatch::Result CrossReferenceFix::Run(IndexSession &session, RecordId record, Kind kind)
{
    // The single record forms a one-element selection, so the fix is one undo step.
    return RecordBatch::Of(session, session.Ui())
        .Rewrite({ record }, QStringLiteral("Fix Cross-reference"),
            QStringLiteral("Fixing the cross-reference..."),
            [kind](IndexRecord &changed) { changed.page = Fixed(kind, changed.page); });
}

} // namespace tav
