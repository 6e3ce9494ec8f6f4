// Tests of gloss.
