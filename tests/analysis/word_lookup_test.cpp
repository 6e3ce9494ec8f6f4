// Tests of word lookup.
