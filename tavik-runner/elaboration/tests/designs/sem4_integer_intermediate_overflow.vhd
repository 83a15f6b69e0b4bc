-- Intermediate integer results must lie in the base type's range (-2**31 to 2**31 - 1 for a type declared
-- within it), even where the whole expression would come back into range. The rows that fit print their
-- value; the generic ROW selects one row that leaves the range and stops the run (the linked designs
-- sem4_integer_intermediate_overflow_* set it). Equal to GHDL, which crashes on `lo mod -1` and `lo / -1`.
entity tb is
  generic (ROW : natural := 0);
end entity;

architecture sim of tb is
  type small is range 0 to 100;
  type wide is range -2**40 to 2**40;
  function ident(x : integer) return integer is begin return x; end function;
begin
  fits : process
    variable hi : integer := integer'high;
    variable lo : integer := integer'low;
    variable one : integer := 1;
    variable s : small := 100;
    variable w : wide := 2**40;
    variable n : natural := 46340;
  begin
    report "hi - 1 + 1 = " & integer'image((hi - one) + one);
    report "lo + 1 - 1 = " & integer'image((lo + one) - one);
    report "-(lo + 1) = " & integer'image(-(lo + one));
    report "abs (lo + 1) = " & integer'image(abs (lo + one));
    report "n * n = " & integer'image(n * n);
    report "2 ** 30 + (2 ** 30 - 1) = " & integer'image(2 ** (30 * one) + (2 ** (30 * one) - 1));
    report "lo / 1 = " & integer'image(lo / one);
    report "lo mod -1 = " & integer'image(lo mod (-one));
    report "lo rem -1 = " & integer'image(lo rem (-one));
    report "(s + 1) - 1 = " & small'image((s + 1) - 1);
    report "(w + w) - w = " & wide'image((w + w) - w);
    report "ident = " & integer'image(ident(hi) - 1 + one);
    for i in 0 to 7 loop
      hi := hi - i;
    end loop;
    report "after loop: " & integer'image(hi);
    wait;
  end process;

  overflows : process
    variable hi : integer := integer'high;
    variable lo : integer := integer'low;
    variable one : integer := 1;
    variable e : integer := 31;
    variable n : natural := 46341;
    variable s : small := 100;
  begin
    wait for 1 ns;
    case ROW is
      when 1 => report integer'image((hi + one) - one);
      when 2 => report integer'image((lo - one) + one);
      when 3 => report integer'image(-lo + lo);
      when 4 => report integer'image(abs lo - one);
      when 5 => report integer'image((n * n) / 2);
      when 6 => report integer'image((2 ** e) - 1);
      when 7 => report integer'image((lo / (-one)) - 1);
      when 8 => report small'image(small'val((integer'high - 50) + integer(s)) - 1);
      when 9 => hi := hi + 1;
      when others => null;
    end case;
    report "row " & integer'image(ROW) & " done";
    wait;
  end process;
end architecture;
