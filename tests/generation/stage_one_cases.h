// What the stage-one tests share: a sentence context around a table, and a case that runs one
// pass on a table written out row by row and compares the whole table with the expected rows.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "generation/stage_one.h"
#include "tests/support/table_runner.h"

namespace esp::test {

using StageFixture = PassFixture;
using StageOnePass = void (StageOne::*)();
using PassCase = TableCase;

// The table after the pass against the expected rows, the slots freed behind the joins included.
inline void checkPass(StageOnePass pass, const TableCase& row)
{
    runTableCase(passOf(pass), row);
}

}  // namespace esp::test
