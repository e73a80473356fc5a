#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <vector>

namespace tav {

// One piece of parsed formatted text: either a run of text or a single code.
struct FormatElement
{
    QString Text; // the run's characters; empty for a code
    QChar Letter; // the code's letter ("biupscfyz"); null for a text run
    qint16 State = 0; // 0 off, 1 on, 2 on with the second alternate font

    bool IsCode() const { return Text.isEmpty(); }
    bool IsOnCode() const { return IsCode() && State != 0; }
    bool IsOffCode() const { return IsCode() && State == 0; }
    bool IsCodeOf(QChar letter) const { return IsCode() && Letter == letter; }
};

// Parses formatted text into runs and codes and rebuilds it in the canonical form in which
// every heading and locator is stored; also cuts well-formed pieces off either end.
class TAVFormat
{
public:
    void SetTAVText(const QString &text);
    // Normalises the parsed elements in place and returns the rebuilt text.
    QString TAVText();

    // The canonical form of text: what the record layer stores (callers trim first).
    static QString Normalize(const QString &text);

    // The text with every code deleted; ignored and hidden spans keep their content.
    static QString RemoveAllCodes(const QString &text);

    // The first or last offset visible characters of the text last set, with the codes
    // needed to open and close every attribute in force; empty when the text is shorter.
    // They work on the elements as parsed, so call them right after SetTAVText.
    QString SplitAtOffsetFromStart(qsizetype offset) const;
    QString SplitAtOffsetFromEnd(qsizetype offset) const;

    const QList<FormatElement> &Elements() const { return m_elements; }

private:
    void CloseOpenCodes();
    void DropStrayLeadingOffCodes();
    void TrimDanglingCodes();
    void DropRepeatedOffCodes();
    void DropRepeatedOnCodes();
    void DropEmptySpans();
    void OrderAdjacentCodes();
    // Elements a pass deletes, removed in one sweep at its end; no allocation when none is.
    struct DropMarks
    {
        std::vector<bool> marks;
        void Mark(qsizetype i, qsizetype size)
        {
            marks.resize(std::size_t(size));
            marks[std::size_t(i)] = true;
        }
    };
    void RemoveDropped(const DropMarks &dropped);

    QList<FormatElement> m_elements;
    // The code letters present, in the order the passes take them ("biupscfyz").
    QVarLengthArray<char16_t, 9> m_letters;
};

} // namespace tav
