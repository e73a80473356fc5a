#pragma once

#include <QString>

namespace tav {

// Splits a locator («12», «12-15», «xi-xiv», «A12b», «2:45-47», «3~10») into volume,
// chapter, prefixes, pages and suffixes, and forms a locator string from those parts.
// Parsing never fails: a part that cannot be worked out stays empty or 0.
class Locators
{
public:
    enum class SeparatorMode : int { Input = 0, Output = 1 };

    void SeparateLocator(const QString &text);
    QString FormLocator();
    void ResetLastVolumeAndChapter();

    // True when code is one of the 19 codes of the formatted-text code table (case-blind);
    // updates the running attribute state.
    bool ProcessAttribute(const QString &code);

    static QString ReplacePageAttributes(
        const QString &page, bool bold, bool italic, bool underline);
    static QString RemovePageAttributes(
        const QString &page, bool &bold, bool &italic, bool &underline);

    // Parts of the locator last separated (or set by hand).
    const QString &Volume() const { return m_volume; }
    void SetVolume(const QString &v) { m_volume = v; }
    const QString &Chapter() const { return m_chapter; }
    void SetChapter(const QString &c) { m_chapter = c; }
    const QString &Page1() const { return m_page1; }
    void SetPage1(const QString &digits); // also sets Page1Val
    int Page1Val() const { return m_page1Val; }
    void SetPage1Val(int v) { m_page1Val = v; }
    const QString &Page1Prefix() const { return m_page1Prefix; }
    void SetPage1Prefix(const QString &p) { m_page1Prefix = p; }
    const QString &Page1Suffix() const { return m_page1Suffix; }
    void SetPage1Suffix(const QString &s) { m_page1Suffix = s; }
    const QString &Page2() const { return m_page2; }
    void SetPage2(const QString &digits); // also sets Page2Val
    int Page2Val() const { return m_page2Val; }
    void SetPage2Val(int v) { m_page2Val = v; }
    const QString &Page2Prefix() const { return m_page2Prefix; }
    void SetPage2Prefix(const QString &p) { m_page2Prefix = p; }
    const QString &Page2Suffix() const { return m_page2Suffix; }
    void SetPage2Suffix(const QString &s) { m_page2Suffix = s; }
    bool IsRomanPage() const { return m_isRomanPage; }
    void SetIsRomanPage(bool r) { m_isRomanPage = r; }

    // Configuration.
    const QString &VolumeInputSeparator() const { return m_volumeInputSeparator; }
    void SetVolumeInputSeparator(const QString &s) { m_volumeInputSeparator = s; }
    const QString &VolumeOuputSeparator() const { return m_volumeOuputSeparator; }
    void SetVolumeOuputSeparator(const QString &s) { m_volumeOuputSeparator = s; }
    const QString &ChapterInputSeparator() const { return m_chapterInputSeparator; }
    void SetChapterInputSeparator(const QString &s) { m_chapterInputSeparator = s; }
    const QString &ChapterOuputSeparator() const { return m_chapterOuputSeparator; }
    void SetChapterOuputSeparator(const QString &s) { m_chapterOuputSeparator = s; }
    const QString &Dash() const { return m_dash; }
    void SetDash(const QString &d) { m_dash = d; }
    SeparatorMode Mode() const { return m_mode; }
    void SetMode(SeparatorMode m) { m_mode = m; }
    bool CombineVolumes() const { return m_combineVolumes; }
    void SetCombineVolumes(bool c) { m_combineVolumes = c; }
    bool CombineChapters() const { return m_combineChapters; }
    void SetCombineChapters(bool c) { m_combineChapters = c; }
    bool CombineRunsOnly() const { return m_combineRunsOnly; }
    void SetCombineRunsOnly(bool c) { m_combineRunsOnly = c; }
    short Sections() const { return m_sections; }
    void SetSections(short s) { m_sections = s; }
    bool ExpandRanges() const { return m_expandRanges; }
    void SetExpandRanges(bool e) { m_expandRanges = e; }
    bool UseCombine() const { return m_useCombine; }
    void SetUseCombine(bool u) { m_useCombine = u; }

    // The dash for the index style's run-separator setting: "Dash" "-", "En dash" U+2013,
    // "To" " to ", anything else literally.
    static QString DashForRunSeparator(const QString &setting);

    // The two long-lived set-ups: data entry (input separators, everything combined and
    // expanded, "-") and generation (output separators, combine switches from the style).
    void ConfigureForEntry(const QString &volumeSeparator, const QString &chapterSeparator,
        const QString &volumeSeparatorOut, const QString &chapterSeparatorOut);
    void ConfigureForGeneration(const QString &volumeSeparator, const QString &chapterSeparator,
        const QString &volumeSeparatorOut, const QString &chapterSeparatorOut,
        const QString &runSeparator, bool combineVolumes, bool combineChapters,
        bool combineRunsOnly);

private:
    // Running state of ProcessAttribute while a locator is parsed.
    struct AttributeState
    {
        int Bold = 0;
        int Italic = 0;
        int Underline = 0;
        bool Superscript = false;
        bool Subscript = false;
        bool SmallCaps = false;
        bool Font1 = false;
        bool Font2 = false;
        bool Ignored = false;
        bool Hidden = false;
    };

    void ClearParts();
    // Reads prefix, digits and suffix of one page from text.
    void SeparatePage(const QString &text, QString &prefix, QString &digits, QString &suffix);
    void CarryOpenAttributesIntoPrefix();
    void ComputeValues();
    void ChooseVolumeAndChapter(QString &volume, QString &chapter) const;

    QString m_volumeInputSeparator = QStringLiteral(":");
    QString m_volumeOuputSeparator = QStringLiteral(":");
    QString m_chapterInputSeparator = QStringLiteral("~");
    QString m_chapterOuputSeparator = QStringLiteral(".");
    QString m_dash = QStringLiteral("-");
    SeparatorMode m_mode = SeparatorMode::Input;
    bool m_combineVolumes = false;
    bool m_combineChapters = false;
    bool m_combineRunsOnly = false;
    short m_sections = 0;
    bool m_expandRanges = false;
    QString m_lastVolume;
    QString m_lastChapter;
    QString m_volume;
    QString m_chapter;
    QString m_page1;
    int m_page1Val = 0;
    QString m_page1Prefix;
    QString m_page1Suffix;
    QString m_page2;
    int m_page2Val = 0;
    QString m_page2Prefix;
    QString m_page2Suffix;
    bool m_isRomanPage = false;
    bool m_useCombine = false;
    AttributeState m_attributes;
};

} // namespace tav
