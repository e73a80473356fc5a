#pragma once

#include "text/SearchPattern.h"

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace tav {

// Tests one field's text against the search text of Find and Replace and builds the field as
// a replacement would leave it. The search text is a plain substring, a pattern of the
// pattern language (with ".or." alternatives and "{}" groups) or a regular expression.
// Fields are searched as stored, formatting codes included. Positions count UTF-16
// characters from 1.
class PatternMatching
{
public:
    enum class Mode { Plain, Patterns, RegularExpression };

    const QString &FindWhat() const { return m_findWhat; }
    void SetFindWhat(const QString &text);
    const QString &ReplaceWith() const { return m_replaceWith; }
    void SetReplaceWith(const QString &text) { m_replaceWith = text; }
    const QString &TextToSearch() const { return m_textToSearch; }
    void SetTextToSearch(const QString &text) { m_textToSearch = text; }
    bool MatchCase() const { return m_matchCase; }
    void SetMatchCase(bool on);
    // A plain replacement takes the letter case of the text it replaces.
    bool MaintainCase() const { return m_maintainCase; }
    void SetMaintainCase(bool on) { m_maintainCase = on; }
    Mode SearchMode() const { return m_mode; }
    void SetSearchMode(Mode mode);

    // Where the search starts (0 counts as 1); after a match, where the match starts.
    int StartOffset() const { return m_startOffset; }
    void SetStartOffset(int pos1) { m_startOffset = pos1; }
    // After a match: the position of its last character (StartOffset - 1 for an empty one).
    int MatchEnd() const { return m_matchEnd; }
    // After building a replaced text: how long the text put in place of the match is.
    int ReplaceLength() const { return m_replaceLength; }

    // Why the search text cannot be searched for (a pattern of too many parts, a broken
    // regular expression); empty when it can. Such a search text matches nothing.
    QString SearchTextError();

    // Tests TextToSearch from StartOffset; on a match sets StartOffset and MatchEnd.
    bool IsMatch();
    // The last match was a negated pattern ("!smith"): it stands for the field as a whole,
    // so the field holds no further match.
    bool MatchedWholeField() const { return m_matchedWholeField; }
    // The matched characters as stored (not case-folded).
    QString MatchingText() const;
    // The text of group n (1 to 9) of the last match; empty when there is no such group.
    QString GroupText(int n) const;

    // The whole of TextToSearch with the match replaced by ReplaceWith, in the matched
    // text's case when MaintainCase is on.
    QString ReplaceText();
    // The same with "{0}" (the match) and "{1}" to "{9}" (its groups) of ReplaceWith filled
    // in; inserted texts are not examined again.
    QString ReplaceTextWithGroups();
    // The replacement the search mode calls for: with group references for patterns and
    // regular expressions, plain otherwise.
    QString Replaced();

private:
    void Compile();
    bool IsMatchPlain();
    bool IsMatchPattern();
    bool IsMatchRegularExpression();
    bool IsItAMatch(const SearchPattern &pattern, const QString &folded);
    void SetMatch(int start, int end);

    QString m_findWhat;
    QString m_replaceWith;
    QString m_textToSearch;
    bool m_matchCase = false;
    bool m_maintainCase = false;
    Mode m_mode = Mode::Plain;
    int m_startOffset = 0;
    int m_matchEnd = 0;
    int m_replaceLength = 0;
    bool m_matchedWholeField = false;

    // What the search text compiles to, built again when the text, mode or case changes.
    bool m_compiled = false;
    QString m_error;
    QString m_foldedFindWhat;
    std::vector<SearchPattern> m_alternatives;
    QRegularExpression m_expression;

    // Group texts of the last match.
    std::vector<QString> m_groups;
};

} // namespace tav
