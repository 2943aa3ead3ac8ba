{$mode objfpc}{$H+}
{ Constants and variables of every simple type. }
const
  Size = 6;
  Limit = Size * 7;
  Greeting = 'Ciao';
  Ratio = 2.5;
  Letter = 'Z';
  Enabled = true;
var
  i: integer;
  l: longint;
  big: int64;
  b: byte;
  w: word;
  sm: smallint;
  r: real;
  d: double;
  ok: boolean;
  c: char;
  s: string;
begin
  writeln(Size, ' ', Limit, ' ', Greeting, ' ', Letter, ' ', Enabled);
  d := Ratio;
  writeln(d);
  i := -17;
  l := 100000;
  big := 3000000000;
  b := 200;
  w := 60000;
  sm := -300;
  writeln(i, ' ', l, ' ', big, ' ', b, ' ', w, ' ', sm);
  r := 1.5;
  d := r * 4;
  writeln(r);
  writeln(d);
  r := i;
  writeln(r:0:1);
  ok := i < 0;
  writeln(ok, ' ', not ok);
  c := 'q';
  s := Greeting + ', ' + c + '!';
  writeln(s);
  s := '';
  writeln('[', s, ']', length(s));
  { a constant in an expression and an assignment to every type }
  big := big * 2 + Limit;
  writeln(big);
end.
