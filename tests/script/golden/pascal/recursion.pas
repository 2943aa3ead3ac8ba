{$mode objfpc}{$H+}
{ Recursion: factorial, Fibonacci, the towers of Hanoi, Euclid. }
var
  i: integer;
  moves: integer;

function Factorial(n: integer): int64;
begin
  if n <= 1 then
    Result := 1
  else
    Result := n * Factorial(n - 1);
end;

function Fib(n: integer): integer;
begin
  if n < 2 then
    Fib := n
  else
    Fib := Fib(n - 1) + Fib(n - 2);
end;

procedure Hanoi(n: integer; source, target, spare: char);
begin
  if n = 0 then
    exit;
  Hanoi(n - 1, source, spare, target);
  moves := moves + 1;
  writeln('disc ', n, ': ', source, ' -> ', target);
  Hanoi(n - 1, spare, target, source);
end;

function Gcd(a, b: integer): integer;
begin
  if b = 0 then
    Gcd := a
  else
    Gcd := Gcd(b, a mod b);
end;

begin
  for i := 0 to 15 do
    write(Factorial(i), ' ');
  writeln;
  for i := 0 to 20 do
    write(Fib(i), ' ');
  writeln;
  moves := 0;
  Hanoi(3, 'A', 'C', 'B');
  writeln('moves: ', moves);
  writeln(Gcd(1071, 462), ' ', Gcd(17, 5));
end.
