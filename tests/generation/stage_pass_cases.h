// The stage tests' names for the one table runner: a pass of a stage run on a table a test
// builds, the whole table compared afterwards, the slots freed behind the joins included.
#pragma once

#include "tests/support/table_runner.h"

namespace esp::test {

using StageFixture = PassFixture;
using PassCase = TableCase;

template <class Stage> void runPassCases(void (Stage::*pass)(), const std::vector<TableCase>& cases)
{
    runTableCases(passOf(pass), cases);
}

}  // namespace esp::test
