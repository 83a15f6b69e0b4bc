-- Loops and generates that end at the highest or lowest value of INTEGER, NATURAL and a 64-bit integer type:
-- the parameter is not stepped past the bound, also in functions that run often enough to be compiled.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
  function count_up(h : integer) return integer is
    variable n : integer := 0;
  begin
    for i in h - 1 to h loop
      next when i = h - 1;
      n := n + 10;
    end loop;
    return n;
  end;
  function count_down(l : wide) return integer is
    variable n : integer := 0;
  begin
    for i in l + 2 downto l loop
      n := n + 1;
    end loop;
    return n;
  end;
  signal total : integer := 0;
begin
  g: for i in integer'high - 1 to integer'high generate
    process begin report "generate " & integer'image(i); wait; end process;
  end generate;
  gw: for i in wide'high - 1 to wide'high generate
    process begin report "wide generate " & wide'image(i); wait; end process;
  end generate;
  process
    variable s : integer := 0;
  begin
    for k in 1 to 3000 loop
      s := s + count_up(integer'high) + count_down(wide'low);
    end loop;
    report "s = " & integer'image(s);
    for i in natural'high - 1 to natural'high loop
      s := s + 1;
    end loop;
    report "s = " & integer'image(s);
    wait;
  end process;
end;
