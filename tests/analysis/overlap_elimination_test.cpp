// Tests of overlap elimination.
