-- Generic defaults computed from earlier generics through functions.
entity sub is
  generic (
    n : positive := 8;
    bits : natural := 0;
    total : natural := n * 2 + bits);
end;

architecture rtl of sub is
  function log2(x : positive) return natural is
    variable r : natural := 0;
    variable v : positive := 1;
  begin
    while v < x loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end;
  constant depth : natural := log2(n) + total;
begin
  process begin
    report "n=" & integer'image(n) & " bits=" & integer'image(bits) & " total=" & integer'image(total) &
           " depth=" & integer'image(depth);
    wait;
  end process;
end;

entity tb is end;

architecture a of tb is
  function clog2(x : positive) return natural is
  begin
    if x <= 1 then
      return 0;
    end if;
    return 1 + clog2((x + 1) / 2);
  end;
  constant width : positive := 12;
begin
  u0 : entity work.sub;
  u1 : entity work.sub generic map (n => width, bits => clog2(width));
  u2 : entity work.sub generic map (n => 5, total => clog2(1000));
end;
