-- One process drives an unresolved signal through an alias of an external name, an alias of that alias
-- and the external name itself: one source.
entity dut is
end entity;
architecture rtl of dut is
  signal count : integer := 0;
begin
  process (count)
  begin
    report "count=" & integer'image(count);
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  p : process
    alias c is <<signal .tb.u.count : integer>>;
    alias again is c;
  begin
    for i in 1 to 4 loop
      wait for 1 ns;
      case i mod 3 is
        when 1 => c <= i;
        when 2 => again <= i * 10;
        when others => <<signal .tb.u.count : integer>> <= i * 100;
      end case;
    end loop;
    wait;
  end process;
end architecture;
