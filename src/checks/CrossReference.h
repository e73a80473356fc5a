#pragma once

#include <QString>

namespace tav {

// A Page read as a cross-reference: "see X" or "see also X" (either in any case), and its
// target X as written.
struct CrossReference
{
    enum class Kind { None, See, SeeAlso };

    Kind kind = Kind::None;
    QString target;

    static CrossReference Parse(const QString &page);

    bool IsCrossReference() const { return kind != Kind::None; }
    // "see " or "see also " as it leads the page.
    QString Lead() const;
    // The form in which targets and headings are compared: printed text only (codes,
    // hidden text and ignored-text codes gone), lower-cased, trimmed.
    static QString ComparisonForm(const QString &text);
};

} // namespace tav
