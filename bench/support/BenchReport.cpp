#include "bench/support/BenchReport.h"

#include "storage/IndexData.h"

#include <QTemporaryDir>

#include <cstdio>

namespace tav::bench {

double BenchReport::SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BenchReport::Print(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void BenchReport::Figure(const QString &label, const QString &value)
{
    Print(QStringLiteral("  %1 %2").arg(label, -46).arg(value));
}

QString BenchReport::Rate(qint64 count, double seconds)
{
    return QStringLiteral("%1 records/s (%2 s)")
        .arg(seconds > 0 ? static_cast<qint64>(count / seconds) : 0)
        .arg(seconds, 0, 'f', 2);
}

QString BenchReport::MiB(qint64 kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

std::optional<QList<int>> BenchReport::Sizes(int argc, char *argv[], const char *program)
{
    QString text = QStringLiteral("10000,100000,1000000");
    if (argc == 3 && QByteArray(argv[1]) == "--sizes")
        text = QString::fromLocal8Bit(argv[2]);
    else if (argc == 2 && QByteArray(argv[1]).startsWith("--sizes="))
        text = QString::fromLocal8Bit(argv[1]).mid(8);
    else if (argc != 1)
        text.clear();
    QList<int> sizes;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        sizes.append(part.trimmed().toInt(&ok));
        if (!ok || sizes.last() <= 0)
            sizes.clear();
        if (sizes.isEmpty())
            break;
    }
    if (sizes.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--sizes 10000,100000,1000000]\n", program);
        return std::nullopt;
    }
    return sizes;
}

std::optional<QString> BenchReport::NewIndex(const QTemporaryDir &folder, const QString &fileName)
{
    if (!folder.isValid()) {
        Print(QStringLiteral("  no scratch folder: %1").arg(folder.errorString()));
        return std::nullopt;
    }
    const QString path = folder.filePath(fileName);
    int status = 0;
    if (!IndexData::CreateIndexDatabase(path, status)) {
        Print(QStringLiteral("  cannot create the index - Code: %1").arg(status));
        return std::nullopt;
    }
    return path;
}

} // namespace tav::bench
