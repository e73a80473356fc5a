#pragma once

#include <QString>

namespace tav {

// The output format; 0 to 3 write RTF, 4 and above text with the user codes. The same
// number is the generation mode.
enum OutputPreset : int {
    PresetRtf = 0,
    PresetRtfNoHeaders = 1,
    PresetRtfSpaces = 2,
    PresetRtfTabs = 3,
    PresetChicago = 4,
    PresetAnsiNiso = 5,
    PresetText = 6,
    PresetHtml = 7,
    PresetQuarkXpress = 8,
    PresetCustom = 9,
};

// Line ends written between output lines of text formats.
enum NewLineCode : int {
    NewLineCrLf = 0,
    NewLineLf = 1,
    NewLineCr = 2,
    NewLineNone = 3,
};

// The codes written instead of RTF when the output preset is a text one.
struct OutputCodes
{
    QString DocStart;
    QString DocStop;
    QString MainOn;
    QString MainOff;
    QString Sub1On;
    QString Sub1Off;
    QString Sub2On;
    QString Sub2Off;
    QString Sub3On;
    QString Sub3Off;
    QString BoldOn;
    QString BoldOff;
    QString ItalicOn;
    QString ItalicOff;
    QString UnderOn;
    QString UnderOff;
    QString SuperOn;
    QString SuperOff;
    QString SubOn;
    QString SubOff;
    QString SepStart; // around an alphabet separator
    QString SepStop;
    QString Endash; // dash of page ranges
    QString UserFileName; // extension of the output file
    int PresetCode = PresetRtf; // OutputPreset
    QString UserCodes; // the saved "<Custom>" set, see PackUserCodes
    int NewLine = NewLineCrLf; // NewLineCode
    bool HideCodesInPreviewPane = true;

    // The code fields joined with ":^" in the stored order of the "<Custom>" set.
    QString PackUserCodes() const;
    // Assigns the parts of packed to the code fields in the stored order (fields without a
    // part become empty); a text of fewer than two parts is ignored and false returned.
    bool UnpackUserCodes(const QString &packed);

    bool operator==(const OutputCodes &) const = default;
};

} // namespace tav
