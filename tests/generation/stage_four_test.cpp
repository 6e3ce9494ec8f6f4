// Tests of stage four.
