// The translation run driver: the lookup and generation phases of each sentence.
