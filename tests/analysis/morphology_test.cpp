// Tests of morphology.
