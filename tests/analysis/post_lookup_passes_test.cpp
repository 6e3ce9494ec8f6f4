// Tests of post lookup passes.
