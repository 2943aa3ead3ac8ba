{$mode objfpc}{$H+}
{ The primes up to 100 by the sieve, and a bubble sort. }
const
  N = 100;
var
  composite: array[2..N] of boolean;
  data: array[1..10] of integer;
  i, j, t, count: integer;
  swapped: boolean;
begin
  for i := 2 to N do
    composite[i] := false;
  for i := 2 to 10 do
    if not composite[i] then
    begin
      j := i * i;
      while j <= N do
      begin
        composite[j] := true;
        j := j + i;
      end;
    end;
  count := 0;
  for i := 2 to N do
    if not composite[i] then
    begin
      write(i, ' ');
      count := count + 1;
    end;
  writeln;
  writeln(count, ' primes');
  for i := 1 to 10 do
    data[i] := (i * 37) mod 11 - 5;
  repeat
    swapped := false;
    for i := 1 to 9 do
      if data[i] > data[i + 1] then
      begin
        t := data[i];
        data[i] := data[i + 1];
        data[i + 1] := t;
        swapped := true;
      end;
  until not swapped;
  for i := 1 to 10 do
    write(data[i]:3);
  writeln;
end.
