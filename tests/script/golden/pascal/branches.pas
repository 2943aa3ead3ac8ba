{$mode objfpc}{$H+}
{ if/else chains and case with values, lists, ranges and else. }
var
  n: integer;
  c: char;

function Kind(n: integer): string;
begin
  case n of
    0: Result := 'zero';
    1, 2, 3: Result := 'small';
    4..9: Result := 'digit';
    10, 20..29, 42: Result := 'special';
  else
    Result := 'other';
  end;
end;

begin
  for n := -1 to 12 do
    write(Kind(n), ' ');
  writeln;
  writeln(Kind(25), ' ', Kind(42), ' ', Kind(30));
  for n := 1 to 15 do
  begin
    if n mod 15 = 0 then
      write('FizzBuzz')
    else if n mod 3 = 0 then
      write('Fizz')
    else if n mod 5 = 0 then
      write('Buzz')
    else
      write(n);
    write(' ');
  end;
  writeln;
  c := 'e';
  case c of
    'a', 'e', 'i', 'o', 'u': writeln(c, ' is a vowel');
    'b'..'d', 'f'..'h': writeln(c, ' is an early consonant');
  end;
  c := 'g';
  case c of
    'a', 'e', 'i', 'o', 'u': writeln(c, ' is a vowel');
    'b'..'d', 'f'..'h': writeln(c, ' is an early consonant');
  end;
  n := 5;
  if n > 3 then
    if n > 10 then
      writeln('big')
    else
      writeln('medium');
  if (n > 0) and not (n > 100) then
    writeln('in range');
end.
