// For every pair of numbers, the draws of the archive holding both, counted
// 20 times over; then the total and the count of the pair 1-2.
var
  count: array[1..42, 1..42] of integer;
  n: array[1..6] of integer;
  round, d, i, j, a, b, last, total: integer;
begin
  last := EstrazioniArchivio;
  for round := 1 to 20 do
  begin
    for i := 1 to 42 do
      for j := 1 to 42 do
        count[i, j] := 0;
    for d := 1 to last do
    begin
      for i := 1 to 6 do
        n[i] := Estratto(d, i);
      for i := 1 to 5 do
        for j := i + 1 to 6 do
        begin
          a := n[i];
          b := n[j];
          if a > b then
          begin
            a := n[j];
            b := n[i];
          end;
          count[a, b] := count[a, b] + 1;
        end;
    end;
  end;
  total := 0;
  for i := 1 to 42 do
    for j := 1 to 42 do
      total := total + count[i, j];
  Scrivi(inttostr(total) + ' ' + inttostr(count[1, 2]));
end.
