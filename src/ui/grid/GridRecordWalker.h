#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class GridOwner;

// Walks a grid owner's records one by one, the only way a grid can learn how records lie:
// bookmarks carry no order of their own.
class GridRecordWalker
{
public:
    // The records from one bookmark to another, both included, in the order walked.
    struct Path
    {
        QStringList records;
        bool forward = true;
        bool found = false;
        // The walk gave up at the length limit before finding the target.
        bool tooLong = false;
    };

    explicit GridRecordWalker(GridOwner &owner)
        : m_owner(owner)
    {
    }

    // Positions on from and moves up to |steps| records forward (back when negative); gives
    // the record reached and, in moved, how many moves succeeded. The owner is left there.
    QString Walk(const QString &from, int steps, int *moved = nullptr);
    // Walks from from both ways at once until to is met, so that the cost follows the distance
    // between the two and not the number of records; neither way walks past limit records.
    Path PathBetween(const QString &from, const QString &to, qsizetype limit);

private:
    // One record further along path; false when the end of the records was reached.
    bool Extend(QStringList &path, bool forward);

    GridOwner &m_owner;
};

} // namespace tav
