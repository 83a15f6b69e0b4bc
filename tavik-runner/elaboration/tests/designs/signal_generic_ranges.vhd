-- Scalar signals and ports whose subtypes take their bounds from generics, and defaults computed from
-- generics and function calls: a counter that wraps at its generic bound, and a signal driven out of its
-- range at the end.
entity wrap_counter is
  generic (max : positive := 3);
  port (clk : in bit; count : out natural range 0 to max - 1 := max - 1);
end entity;
architecture rtl of wrap_counter is
  signal n : natural range 0 to max - 1 := max - 1;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if n = max - 1 then
        n <= 0;
      else
        n <= n + 1;
      end if;
    end if;
  end process;
  count <= n;
end architecture;

entity tb is
  generic (width : positive := 5);
end entity;
architecture sim of tb is
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  signal clk : bit := '0';
  signal count : natural range 0 to width - 1;
  signal limit : integer range 0 to twice(width) := twice(width) - 1;
begin
  u : entity work.wrap_counter generic map (max => width) port map (clk => clk, count => count);
  process
  begin
    report "count=" & integer'image(count) & " limit=" & integer'image(limit);
    for i in 1 to 7 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "count=" & integer'image(count);
    end loop;
    limit <= limit + 2;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
