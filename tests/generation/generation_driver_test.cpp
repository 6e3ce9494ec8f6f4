// Tests of generation driver.
