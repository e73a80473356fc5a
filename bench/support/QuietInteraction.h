#pragma once

#include "storage/Interaction.h"

namespace tav::bench {

// Long operations report to nobody in a benchmark: the figures are the point.
class QuietInteraction : public Interaction
{
public:
    Answer Message(const QString &, const QString &, Icon, Buttons) override { return Answer::Ok; }
    QString ChooseFile(const FileDialog &) override { return QString(); }
    void BeginBusy(const QString &, qint64) override { }
    void Progress(qint64) override { }
    void EndBusy() override { }
    bool CancelRequested() override { return false; }
    void ClearCancel() override { }
    int ChooseItem(const QString &, const QStringList &) override { return -1; }
};

} // namespace tav::bench
