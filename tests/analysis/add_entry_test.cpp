// Tests of add entry.
