"""Writes the benchmarks' script of 1,000,000 frames (the same bytes every time) to the path given:
coloured names with waits between them, framed by com_maxfps lines as the program saves them."""
import random
import sys

random.seed(1)
with open(sys.argv[1], 'wb') as f:
    f.write(b'set com_maxfps 30\r\n')
    n = 1000000
    for i in range(n):
        a = random.randint(0, 9)
        f.write(b'name "^%dGlimmer^%dquill %d"\r\n' % (a, (a + 3) % 10, i))
        if i < n - 1:
            f.write(b'wait %d\r\n' % random.randint(1, 6))
    f.write(b'set com_maxfps 125\r\n')
