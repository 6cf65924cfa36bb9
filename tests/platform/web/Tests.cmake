# The page in the browsers: added as the page's tests are written.
