// Tests of dictionary matching.
