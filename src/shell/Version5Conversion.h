#pragma once

#include "storage/Version5Records.h"

#include <QString>

namespace tav {

class IndexData;
class Interaction;

// Brings an index of version 5 into the current format: its records table "TAV Index v50"
// (Topic, Sub1, Sub2, Sub3, Page) and its configuration.
class Version5Conversion
{
public:
    static QString TableName(); // "TAV Index v50"
    // Status of a conversion the user stopped.
    static constexpr int Cancelled = -1;

    // Adds every record of the version-5 file at oldPath to target, converting the codes of
    // the five texts; a subheading that is a cross-reference ("see ", "see also ") moves
    // into Page. False, with the engine's code or Cancelled in status, when it could not
    // finish; the caller's transaction then takes the added records back.
    static bool ConvertV5TableToV6(
        const QString &oldPath, IndexData &target, Interaction &ui, int &status);

    // Converts the codes of the five texts (Main, Sub1, Sub2, Sub3, Page) and moves a
    // subheading that is a cross-reference into Page.
    static void ConvertTexts(Version5Records::Texts &texts);

    // The text of the configuration of the file at path ("Index_Configuration"), read
    // without writing to the file; empty when there is none.
    static QString ConfigurationText(const QString &path);
};

} // namespace tav
