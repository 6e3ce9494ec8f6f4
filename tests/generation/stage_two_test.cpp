// Tests of stage two.
