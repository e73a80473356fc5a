// Fonts, painting and widgets need one application object for the whole test run; the suite
// runs on the offscreen platform, so no display is needed.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[9] = "ui_tests";
    char *m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QApplication> m_application;
};

const testing::Environment *const environment
    = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
