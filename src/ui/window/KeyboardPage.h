#pragma once

#include <QString>

namespace tav {

class MainActions;

// The guide's page of keyboard shortcuts, made from the menus' own actions so it always
// names the keys in force (some depend on the program options).
class KeyboardPage
{
public:
    static QString Html(const MainActions &actions);
};

} // namespace tav
