{$mode objfpc}{$H+}
uses SysUtils;
{ Frequencies and delays of numbers over a fixed set of draws. }
const
  Draws = 6;
  Balls = 6;
var
  draw: array[1..Draws, 1..Balls] of integer;
  freq: array[1..42] of integer;
  last: array[1..42] of integer;
  d, k, n, best: integer;
  line: string;

function Wrap(x: integer): integer;
begin
  while x > 42 do
    x := x - 42;
  while x < 1 do
    x := x + 42;
  Wrap := x;
end;

begin
  for d := 1 to Draws do
    for k := 1 to Balls do
      draw[d, k] := Wrap(d * 7 + k * k * 3);
  for n := 1 to 42 do
  begin
    freq[n] := 0;
    last[n] := 0;
  end;
  for d := 1 to Draws do
  begin
    line := '';
    for k := 1 to Balls do
    begin
      n := draw[d, k];
      inc(freq[n]);
      last[n] := d;
      line := line + inttostr(n);
      if k < Balls then
        line := line + '-';
    end;
    writeln('draw ', d, ': ', line);
  end;
  best := 1;
  for n := 2 to 42 do
    if freq[n] > freq[best] then
      best := n;
  writeln('most frequent: ', best, ' (', freq[best], ' times)');
  for n := 1 to 42 do
    if freq[n] > 1 then
      writeln(n:2, ' freq ', freq[n], ' delay ', Draws - last[n]);
  writeln(Wrap(234), ' ', Wrap(0), ' ', Wrap(-5), ' ', Wrap(43));
end.
