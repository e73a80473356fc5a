#pragma once

#include <QString>

#include <exception>

namespace tav {

// A failure that ends a generation run: the number and text the generator keeps in its
// status and reports to the user.
class GenerationError : public std::exception
{
public:
    // Numbers of the failures that do not come from the record layer.
    static constexpr int UserInterrupt = 18;
    // No records to generate from: no open index, or a preview record that is gone.
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int FileAccess = 75;
    // A failure no part of the run expected (out of memory, say).
    static constexpr int Unexpected = 51;

    GenerationError(int number, QString description)
        : m_number(number)
        , m_description(std::move(description))
    {
    }

    int Number() const { return m_number; }
    const QString &Description() const { return m_description; }
    const char *what() const noexcept override { return "generation failed"; }

private:
    int m_number;
    QString m_description;
};

} // namespace tav
