# The page's files, packed as a zip (to come).
