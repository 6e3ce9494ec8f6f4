// The bilingual result file.
