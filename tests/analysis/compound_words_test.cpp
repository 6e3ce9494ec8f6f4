// Tests of compound words.
