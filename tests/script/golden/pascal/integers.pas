{$mode objfpc}{$H+}
{ Integer arithmetic: div and mod with negative operands, logic on
  integers and booleans, odd, abs, sqr, inc and dec. }
var
  a, b, n: integer;
  p, q: boolean;
begin
  writeln(7 div 2, ' ', -7 div 2, ' ', 7 div -2, ' ', -7 div -2);
  writeln(7 mod 3, ' ', -7 mod 3, ' ', 7 mod -3, ' ', -7 mod -3);
  a := 12;
  b := 10;
  writeln(a and b, ' ', a or b, ' ', a xor b, ' ', not a);
  writeln(1 shl 10, ' ', 1024 shr 3);
  p := true;
  q := false;
  writeln(p and q, ' ', p or q, ' ', p xor q, ' ', not q);
  writeln((a > b) and (b > 0), ' ', (a < b) or (b = 10));
  writeln(odd(7), ' ', odd(-4), ' ', odd(0));
  writeln(abs(-15), ' ', abs(15), ' ', sqr(-9), ' ', sqr(12));
  n := 10;
  inc(n);
  writeln(n);
  inc(n, 5);
  writeln(n);
  dec(n);
  dec(n, 20);
  writeln(n);
  writeln(-a + b * 2 - (a - b) * 3, ' ', a - b - 1);
end.
