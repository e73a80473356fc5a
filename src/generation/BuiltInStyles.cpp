#include "generation/BuiltInStyles.h"

#include "generation/IndexStyle.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

void SetPrefix(LevelStyle &level, int slot, const QString &text, int condition, int locatorTest)
{
    level.Prefix[size_t(slot)] = text;
    level.PrefixCond[size_t(slot)] = condition;
    level.PrefixLocator[size_t(slot)] = locatorTest;
}

void StartsNewLine(LevelStyle &level)
{
    SetPrefix(level, 0, u"\\nl"_s, PrefixAlways, LocatorDontCare);
}

// A run-on level continues its parent's line after ": " when the parent line has no
// locators and after "; " when it has; its siblings follow after "; ".
void RunsOn(LevelStyle &level)
{
    SetPrefix(level, 0, u": "_s, PrefixStartLowerLevel, LocatorNo);
    SetPrefix(level, 1, u"; "_s, PrefixStartLowerLevel, LocatorYes);
    SetPrefix(level, 2, u"; "_s, PrefixSameLevelPrecedes, LocatorDontCare);
}

} // namespace

bool BuiltInStyles::ApplyTable(int builtInStyle, IndexStyle &style)
{
    if (builtInStyle < StyleIndented || builtInStyle > StyleRunOnLowestSubheading)
        return false;
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        LevelStyle &l = style.Levels[size_t(level)];
        l.Prefix.fill(QString());
        l.PrefixCond.fill(PrefixNever);
        l.PrefixLocator.fill(LocatorDontCare);
        l.Suffix.fill(QString());
        l.SuffixCond.fill(SuffixNever);
    }
    LevelStyle &main = style.Levels[1];
    switch (builtInStyle) {
    case StyleIndented:
        for (int level = 1; level < IndexStyle::LevelCount; ++level)
            StartsNewLine(style.Levels[size_t(level)]);
        break;
    case StyleRunOnLowestSubheading:
        StartsNewLine(main);
        for (int level = 2; level < IndexStyle::LevelCount; ++level) {
            LevelStyle &sub = style.Levels[size_t(level)];
            SetPrefix(sub, 0, u"\\nl"_s, PrefixNotLowestLevel, LocatorDontCare);
            SetPrefix(sub, 1, u": "_s, PrefixStartLowerLevel, LocatorNo);
            SetPrefix(sub, 2, u"; "_s, PrefixStartLowerLevel, LocatorYes);
            SetPrefix(sub, 3, u"; "_s, PrefixSameLevelPrecedes, LocatorDontCare);
        }
        break;
    default: {
        // Run-on first, second or third subheading: the levels above the run-on level start
        // lines of their own; deeper levels get no prefix.
        const int runOnLevel = builtInStyle + 1;
        for (int level = 1; level < runOnLevel; ++level)
            StartsNewLine(style.Levels[size_t(level)]);
        RunsOn(style.Levels[size_t(runOnLevel)]);
        break;
    }
    }
    return true;
}

} // namespace tav
