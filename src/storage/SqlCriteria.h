#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tav {

// A WHERE fragment with "?" placeholders and the values bound to them, in order. Criteria
// built from user input carry the input as values, never inside the text.
struct SqlCriteria
{
    QString text;
    QVariantList values;

    bool IsEmpty() const { return text.isEmpty(); }

    // Comparison operators callers may name are checked against this list, since an
    // operator has to stand in the statement's text.
    static bool IsComparison(const QString &op)
    {
        return op == u"=" || op == u"<>" || op == u"<" || op == u"<=" || op == u">" || op == u">=";
    }
    // Appends other's text and values.
    SqlCriteria &operator+=(const SqlCriteria &other)
    {
        text += other.text;
        values += other.values;
        return *this;
    }
    SqlCriteria &operator+=(const QString &plainText)
    {
        text += plainText;
        return *this;
    }
};

} // namespace tav
