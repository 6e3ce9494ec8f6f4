// Tests of the translate commands.
