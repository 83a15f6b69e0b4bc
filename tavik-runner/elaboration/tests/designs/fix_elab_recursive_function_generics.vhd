-- Generics and constants from recursive functions evaluated at elaboration.
entity unit is
  generic (n : natural; fib_n : natural);
end;

architecture rtl of unit is
  function fact(k : natural) return natural is
  begin
    if k <= 1 then
      return 1;
    end if;
    return k * fact(k - 1);
  end;
  function binary(k : natural) return string is
  begin
    if k < 2 then
      return integer'image(k);
    end if;
    return binary(k / 2) & integer'image(k mod 2);
  end;
  constant f : natural := fact(n);
  constant digits : string := binary(fib_n);
  signal bits : bit_vector(1 to digits'length);
begin
  assert false report "n " & integer'image(n) & " fib " & integer'image(fib_n) & " = " & binary(fib_n) &
                      " fact " & integer'image(f) & " bits " & integer'image(bits'length) severity note;
end;

entity tb is end;

architecture a of tb is
  function fib(k : natural) return natural is
  begin
    if k < 2 then
      return k;
    end if;
    return fib(k - 1) + fib(k - 2);
  end;
begin
  g : for i in 3 to 6 generate
    u : entity work.unit generic map (n => i, fib_n => fib(i * 2));
  end generate;
end;
