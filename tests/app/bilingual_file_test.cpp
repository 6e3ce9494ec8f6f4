// Tests of bilingual file.
