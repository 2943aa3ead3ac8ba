{$mode objfpc}{$H+}
{ write and writeln with widths and decimals. }
var
  i: integer;
  x: real;
  s: string;
  c: char;
  b: boolean;
begin
  i := 42;
  writeln('[', i:5, ']', '[', i:1, ']', '[', -i:6, ']');
  s := 'abc';
  writeln('[', s:6, ']', '[', s:2, ']', '[', s, ']');
  c := 'x';
  writeln('[', c:3, ']', '[', c, ']');
  b := true;
  writeln('[', b:6, ']', '[', false:7, ']', '[', b, ']');
  x := 3.14159;
  writeln('[', x:8:3, ']', '[', x:0:2, ']', '[', x:1:0, ']', '[', -x:9:4, ']');
  writeln('[', x, ']');
  writeln('[', x:12, ']');
  writeln('[', -x:15, ']');
  writeln('[', 2.5:4:0, ']', '[', 0.125:6:2, ']');
  write('no newline ');
  write(1, 2, 3);
  writeln;
  writeln;
  writeln();
  for i := 1 to 3 do
    write(i * i:4);
  writeln(' end');
end.
