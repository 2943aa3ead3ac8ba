# The pair-count workload in CPython, reading the draws from the CSV that
# `radar-cli export --format csv` writes.
import sys

draws = []
with open(sys.argv[1]) as f:
    next(f)
    for line in f:
        draws.append([int(x) for x in line.split(",")[4:10]])

for _ in range(20):
    count = [[0] * 43 for _ in range(43)]
    for n in draws:
        for i in range(5):
            for j in range(i + 1, 6):
                a, b = n[i], n[j]
                if a > b:
                    a, b = b, a
                count[a][b] += 1

total = sum(sum(row) for row in count)
print(total, count[1][2])
