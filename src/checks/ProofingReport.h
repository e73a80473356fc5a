#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tav {

class IndexData;
class Interaction;
class Locators;

// The proofing report: every record of the view, one line each ("cats : diet : 12"), or
// only those whose first page lies in a range, for reading against the page proofs.
class ProofingReport
{
public:
    struct Options
    {
        // Empty texts report every record; otherwise the first page must lie in the range.
        QString fromPage;
        QString toPage;
        bool recordNumbers = true;
        // The separators marked in red, so that the fields stand out.
        bool enhancedColor = false;
    };

    struct Item
    {
        QString text; // formatted text; empty for a record outside the page range
        qint32 record = 0; // 0 when numbers are not printed or the record is left out
        bool deleted = false;
        bool marked = false;
    };

    // What the RTF file is written with beside the items.
    struct RtfLook
    {
        QString altFont1, altFont2;
        int ignoredTextColor = 0;
        int hiddenTextColor = 0;
    };

    static const QString FileName; // "Proofing Report.RTF"

    // Walks the view in its order; its current record is put back afterwards. Nothing when
    // the user cancelled.
    static std::optional<std::vector<Item>> Collect(
        IndexData &view, Locators &locators, const Options &options, Interaction &ui);

    // Writes the items that have text, one paragraph each; false, with any earlier file
    // left as it was and no partial file, when it cannot be written.
    static bool WriteRtf(const std::vector<Item> &items, const Options &options,
        const RtfLook &look, const QString &path);

    // The item text of one record's fields (Main, Sub1, Sub2, Sub3, Page).
    static QString ItemText(const QStringList &fields, bool enhancedColor);
};

} // namespace tav
