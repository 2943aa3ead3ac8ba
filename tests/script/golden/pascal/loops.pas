{$mode objfpc}{$H+}
{ for to/downto, while, repeat, break, continue and exit. }
var
  i, j, sum, count: integer;

procedure FirstMultiple(step, limit: integer);
var
  k: integer;
begin
  for k := 1 to limit do
    if k mod step = 0 then
    begin
      writeln('first multiple of ', step, ': ', k);
      exit;
    end;
  writeln('no multiple of ', step, ' up to ', limit);
end;

begin
  sum := 0;
  for i := 1 to 10 do
    sum := sum + i;
  writeln('sum ', sum);
  for i := 5 downto 1 do
    write(i, ' ');
  writeln;
  for i := 3 to 1 do
    writeln('never');
  i := 1;
  while i < 100 do
    i := i * 3;
  writeln('while ', i);
  count := 0;
  repeat
    count := count + 1;
  until count * count > 50;
  writeln('repeat ', count);
  for i := 1 to 10 do
  begin
    if odd(i) then
      continue;
    if i > 8 then
      break;
    write(i, ' ');
  end;
  writeln;
  for i := 1 to 3 do
  begin
    for j := 1 to 3 do
    begin
      if j = i then
        break;
      write(i, j, ' ');
    end;
  end;
  writeln;
  j := 0;
  while true do
  begin
    j := j + 1;
    if j = 4 then
      break;
  end;
  writeln('stopped at ', j);
  FirstMultiple(7, 30);
  FirstMultiple(40, 30);
end.
