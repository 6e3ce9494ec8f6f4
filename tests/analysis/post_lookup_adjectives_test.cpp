// Tests of post lookup adjectives.
