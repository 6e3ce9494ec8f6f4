// Tests of predicate composition.
