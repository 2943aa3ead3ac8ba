{$mode objfpc}{$H+}
{ Real arithmetic and the rounding routines. }
var
  x, y, half: real;
  i: integer;
begin
  x := 7 / 2;
  writeln(x:0:2);
  i := 10;
  x := i / 4;
  writeln(x);
  half := 2.5;
  writeln(round(half), ' ', round(half + 1), ' ', round(-half), ' ', round(half - 0.1));
  x := -3.7;
  writeln(round(x), ' ', trunc(x), ' ', trunc(-x), ' ', trunc(half));
  x := 16.0;
  y := 2;
  writeln(sqrt(x):0:3, ' ', sqrt(y):0:6);
  x := -1.25;
  writeln(abs(x):0:2, ' ', sqr(x):0:4);
  x := 1.0;
  for i := 1 to 10 do
    x := x * 1.5;
  writeln(x:12:4);
  y := x - trunc(x);
  writeln(y:0:4);
  x := 0.1;
  y := 0.2;
  writeln(x + y);
  x := -123.456;
  writeln(x);
  x := 1e10;
  writeln(x);
  x := 1 / 3;
  writeln(x:10:5);
  x := 2.5e-3;
  writeln(x:0:4);
  x := 5;
  writeln(x / 2 > 2, ' ', x = 5);
end.
