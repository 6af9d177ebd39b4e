#pragma once

#include "api/theme/ZantoroTheme.h"
#include "tests/platform/ui/UiTest.h"

/// A stage of 800 by 480 under the online layer's theme.
class ThemeTest : public UiTest {
protected:
    api::ZantoroTheme theme;
};
