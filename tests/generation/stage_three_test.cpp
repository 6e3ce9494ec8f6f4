// Tests of stage three.
