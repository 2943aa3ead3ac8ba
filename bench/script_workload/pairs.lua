-- The pair-count workload in Lua, reading the draws from the CSV that
-- `radar-cli export --format csv` writes.
local draws = {}
local first = true
for line in io.lines(arg[1]) do
  if first then
    first = false
  else
    local fields = {}
    for x in line:gmatch("[^,]+") do fields[#fields + 1] = x end
    local n = {}
    for p = 1, 6 do n[p] = tonumber(fields[p + 4]) end
    draws[#draws + 1] = n
  end
end

local count
for _ = 1, 20 do
  count = {}
  for i = 1, 42 do
    local row = {}
    for j = 1, 42 do row[j] = 0 end
    count[i] = row
  end
  for d = 1, #draws do
    local n = draws[d]
    for i = 1, 5 do
      for j = i + 1, 6 do
        local a, b = n[i], n[j]
        if a > b then a, b = b, a end
        count[a][b] = count[a][b] + 1
      end
    end
  end
end

local total = 0
for i = 1, 42 do for j = 1, 42 do total = total + count[i][j] end end
print(total .. " " .. count[1][2])
