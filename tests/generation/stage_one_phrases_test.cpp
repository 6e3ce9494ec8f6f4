// Tests of stage one phrases.
