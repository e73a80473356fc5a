#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tav {

class Interaction;

// How a grid tells its user that something went wrong: a beep, and for failures a message box
// titled "Error". The grid and the helpers that do its mouse and marking work share one.
class GridAlerts
{
public:
    GridAlerts();

    // Beeps go here instead of to the system, for instance to count them.
    void SetBeepHandler(std::function<void()> beep) { m_beep = std::move(beep); }
    // Until one is given, failures only beep.
    void SetInteraction(Interaction &ui) { m_ui = &ui; }

    void Beep() const;
    // A beep and "Error <number>: <description>" of the failure, below firstLine and a blank
    // line when firstLine is given.
    void ReportError(const QString &firstLine, const std::exception_ptr &error) const;
    // A beep and the text.
    void ShowError(const QString &text) const;

private:
    std::function<void()> m_beep;
    Interaction *m_ui = nullptr;
};

} // namespace tav
