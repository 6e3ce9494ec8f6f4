// Tests of translation driver.
