{$mode objfpc}{$H+}
uses SysUtils;
{ The string routines and characters. }
var
  s, t: string;
  i, vowels: integer;
  c: char;
  k: integer;
begin
  s := 'Lotto Zived';
  writeln(length(s));
  writeln(copy(s, 1, 5), '|', copy(s, 7, 100), '|', copy(s, 20, 2), '|');
  writeln(pos('Zi', s), ' ', pos('zz', s), ' ', pos('o', s));
  writeln(upcase('a'), upcase('Z'), ' ', upcase(s));
  writeln(lowercase(s), ' ', uppercase('mixed Case'));
  writeln('[', trim('   padded  '), ']');
  t := s + ' ' + 'e' + '!';
  writeln(t);
  writeln(s[1], s[7], s[length(s)]);
  s[1] := 'B';
  writeln(s);
  vowels := 0;
  for i := 1 to length(s) do
    if pos(s[i], 'aeiouAEIOU') > 0 then
      vowels := vowels + 1;
  writeln('vowels ', vowels);
  writeln(ord('A'), ' ', ord('a'), ' ', chr(72), chr(105));
  t := '';
  for k := 0 to 4 do
  begin
    c := chr(ord('a') + k);
    t := t + c;
  end;
  writeln(t);
  t := '';
  for i := length(s) downto 1 do
    t := t + s[i];
  writeln(t);
  writeln('abc' < 'abd', ' ', 'b' > 'abc', ' ', 'same' = 'same');
  writeln('it''s', ' ', #65#66, ' ', 'x'#33);
end.
