#pragma once

#include "checks/StatisticsReport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace tav {

// "Statistics": the items to compute, then (caption "Results") the lines computed, which
// can be printed.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // compute gives the statistics (nothing when the user cancelled); shown the choices.
    StatisticsDialog(StatisticsReport::Choice shown, QString indexName,
        std::function<std::optional<IndexStatistics>()> compute, QWidget *parent = nullptr);

    StatisticsReport::Choice Choice() const;
    // The lines shown after OK; empty before.
    const std::vector<StatisticsReport::Line> &Lines() const { return m_lines; }

private:
    void Compute();
    void Print();

    StatisticsReport::Choice m_shown;
    QString m_indexName;
    std::function<std::optional<IndexStatistics>()> m_compute;
    std::vector<std::pair<StatisticsReport::Item, QCheckBox *>> m_boxes;
    std::vector<StatisticsReport::Line> m_lines;
    QStackedWidget *m_pages;
    QLabel *m_results;
    QPushButton *m_ok;
    QPushButton *m_print;
};

} // namespace tav
