{$mode objfpc}{$H+}
{ Procedures and functions: value, var and const parameters, results. }
var
  x, y: integer;
  s: string;

procedure Swap(var a, b: integer);
var
  t: integer;
begin
  t := a;
  a := b;
  b := t;
end;

procedure Twice(n: integer);
begin
  n := n * 2;
  writeln('inside ', n);
end;

procedure Append(var text: string; const suffix: string);
begin
  text := text + suffix;
end;

function Max(a, b: integer): integer;
begin
  if a > b then
    Max := a
  else
    Max := b;
end;

function Average(a, b: integer): real;
begin
  Result := (a + b) / 2;
end;

function Sign(n: integer): integer;
begin
  if n > 0 then
    exit(1);
  if n < 0 then
    exit(-1);
  Result := 0;
end;

procedure Report(n: integer);
begin
  if n = 0 then
  begin
    writeln('zero');
    exit;
  end;
  writeln('not zero: ', n);
end;

begin
  x := 3;
  y := 8;
  Swap(x, y);
  writeln(x, ' ', y);
  Twice(x);
  writeln('outside ', x);
  s := 'abc';
  Append(s, 'def');
  writeln(s);
  writeln(Max(x, y), ' ', Max(-1, -5));
  writeln(Average(x, y):0:1);
  writeln(Sign(-9), ' ', Sign(0), ' ', Sign(4));
  Report(0);
  Report(7);
end.
