{$mode objfpc}{$H+}
{ Arrays with lower bounds other than 0 and 1, and two-dimensional arrays. }
const
  Lo = -2;
  Hi = 3;
var
  a: array[Lo..Hi] of integer;
  grid: array[1..3, 5..7] of integer;
  table: array[0..2] of array[10..11] of string;
  flags: array[1..4] of boolean;
  values: array[1..3] of real;
  i, j, total: integer;
begin
  for i := Lo to Hi do
    a[i] := i * i;
  for i := Lo to Hi do
    write(a[i], ' ');
  writeln;
  for i := 1 to 3 do
    for j := 5 to 7 do
      grid[i, j] := i * 10 + j;
  total := 0;
  for i := 1 to 3 do
  begin
    for j := 5 to 7 do
    begin
      write(grid[i, j]:4);
      total := total + grid[i][j];
    end;
    writeln;
  end;
  writeln('total ', total);
  for i := 0 to 2 do
    for j := 10 to 11 do
      table[i][j] := chr(ord('a') + i) + chr(ord('0') + j - 10);
  for i := 0 to 2 do
    writeln(table[i, 10], '-', table[i, 11]);
  for i := 1 to 4 do
    flags[i] := odd(i);
  writeln(flags[1], ' ', flags[2], ' ', flags[3], ' ', flags[4]);
  values[1] := 0.5;
  values[2] := values[1] * 3;
  values[3] := values[1] + values[2];
  for i := 3 downto 1 do
    writeln(values[i]:6:2);
end.
