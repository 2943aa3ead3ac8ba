{$mode objfpc}{$H+}
uses SysUtils;
{ Numbers to text and back. }
var
  n: integer;
  x: real;
  s: string;
begin
  s := inttostr(12345);
  writeln(s, ' ', length(s));
  writeln(inttostr(-7) + '/' + inttostr(0));
  n := strtoint('678');
  writeln(n + 1);
  n := strtoint('-42');
  writeln(n * 2);
  writeln(strtointdef('abc', -1), ' ', strtointdef('15', -1));
  x := 2.5;
  writeln(floattostr(x));
  x := 1;
  x := x / 3;
  writeln(floattostr(x));
  x := 100;
  writeln(floattostr(x));
  x := -0.125;
  writeln(floattostr(x));
  x := 1e20;
  writeln(floattostr(x));
  x := 123456.789;
  writeln(floattostr(x));
  s := '';
  for n := 1 to 5 do
    s := s + inttostr(n * n) + ';';
  writeln(s);
end.
