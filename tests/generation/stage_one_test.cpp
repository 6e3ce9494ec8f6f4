// Tests of stage one.
