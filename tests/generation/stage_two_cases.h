// Runs one pass of stage two on a table a test builds and compares the whole table afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "generation/stage_two.h"
#include "tests/support/table_runner.h"

namespace esp::test {

using StageTwoFixture = PassFixture;
using StageTwoPass = void (StageTwo::*)();
using StageTwoCase = TableCase;

// Compares entries 0 to the old TOP + 2, so that the slots freed behind the joins are checked too.
inline void runStageTwoCases(StageTwoPass pass, const std::vector<TableCase>& cases)
{
    runTableCases(passOf(pass), cases);
}

}  // namespace esp::test
