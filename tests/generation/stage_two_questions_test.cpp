// Tests of stage two questions.
