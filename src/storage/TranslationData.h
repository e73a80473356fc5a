#pragma once

#include "storage/ListTable.h"
#include "text/SortSettings.h"

#include <QList>
#include <QString>

namespace tav {

// The translation table of an index: each Text is read as its Translation when sort keys
// are built and when headings are printed. Texts that differ only in letter case are
// separate rows.
class TranslationData : public ListTable
{
public:
    static const QString TableName; // "Translations_60"

    TranslationData();

    QString Text() const { return Key(); }
    void SetText(const QString &text) { SetKey(text); }
    QString Translation() const { return Value(); }
    void SetTranslation(const QString &translation) { SetValue(translation); }

    bool TRNFindBySortKey(const QString &comparison, const QString &value)
    {
        return FindByKey(comparison, value);
    }
    void Compress() { DeleteIncomplete(); }

    // Every row in the order entered, which is the order the sort keys apply them in.
    QList<tav::Translation> TranslationList() const;
};

} // namespace tav
